/*
 * Turns .hex text into a table of glyphs sorted by code point. LoadFile reads the whole file and
 * hands it to Parse, which puts each line through ParseLine, sorts the results and drops repeats;
 * Find depends on that order for its binary search. System loads the first usable file once and
 * shares it as const, so callers cannot parse over the shared table.
 */
#include "engine/ui/capture/hex_font.h"

#include <algorithm>
#include <fstream>
#include <mutex>
#include <sstream>

#include "engine/core/log.h"

namespace engine::ui::capture {

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// When this returns false, g may be half filled, so the caller must discard it.
bool ParseLine(std::string_view line, HexFont::Glyph& g) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
    size_t colon = line.find(':');
    // At most six hex digits keep the code within 24 bits, so it cannot overflow before the range
    // check.
    if (colon == std::string_view::npos || colon == 0 || colon > 6) return false;
    uint32_t code = 0;
    for (size_t i = 0; i < colon; ++i) {
        int d = HexDigit(line[i]);
        if (d < 0) return false;
        code = code * 16 + static_cast<uint32_t>(d);
    }
    if (code > 0x10FFFF) return false;
    std::string_view bits = line.substr(colon + 1);
    if (bits.size() != 32 && bits.size() != 64) return false;
    // A half-width row "18" is read as 0x18 and stored as 0x1800, which sets bits 12 and 11:
    // Pixel() then reports columns 3 and 4.
    const int digitsPerRow = static_cast<int>(bits.size()) / HexFont::kHeight;  // 2 or 4
    g.code = code;
    g.width = static_cast<uint8_t>(digitsPerRow * 4);
    for (int y = 0; y < HexFont::kHeight; ++y) {
        uint32_t row = 0;
        for (int i = 0; i < digitsPerRow; ++i) {
            int d = HexDigit(bits[static_cast<size_t>(y * digitsPerRow + i)]);
            if (d < 0) return false;
            row = row * 16 + static_cast<uint32_t>(d);
        }
        // Half-width rows sit in the high byte, so bit 15 is always the leftmost pixel.
        g.rows[y] = static_cast<uint16_t>(digitsPerRow == 2 ? row << 8 : row);
    }
    return true;
}
}  // namespace

bool HexFont::Parse(std::string_view text, std::string* error) {
    glyphs_.clear();
    skipped_ = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        // Without a final newline, end is text.size() and pos lands one past it, which ends the
        // loop.
        pos = end + 1;
        if (line.empty() || line == "\r") continue;
        Glyph g;
        if (ParseLine(line, g))
            glyphs_.push_back(g);
        else
            ++skipped_;
    }
    // The sort must be stable: repeats stay in file order, so unique keeps the glyph listed first.
    std::stable_sort(glyphs_.begin(), glyphs_.end(), [](const Glyph& a, const Glyph& b) { return a.code < b.code; });
    glyphs_.erase(
        std::unique(glyphs_.begin(), glyphs_.end(), [](const Glyph& a, const Glyph& b) { return a.code == b.code; }),
        glyphs_.end());
    if (glyphs_.empty()) {
        if (error) *error = "no glyph lines";
        return false;
    }
    return true;
}

bool HexFont::LoadFile(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = path + ": cannot be read";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        if (error) *error = path + ": cannot be read";
        return false;
    }
    std::string why;
    if (!Parse(text.str(), &why)) {
        if (error) *error = path + ": " + why;
        return false;
    }
    return true;
}

// The pointer leads into glyphs_, so it holds only until the next Parse or the end of the font.
const HexFont::Glyph* HexFont::Find(char32_t c) const {
    auto it =
        std::lower_bound(glyphs_.begin(), glyphs_.end(), c, [](const Glyph& g, char32_t v) { return g.code < v; });
    return it != glyphs_.end() && it->code == c ? &*it : nullptr;
}

const std::vector<std::string>& HexFont::SystemPaths() {
    static const std::vector<std::string> paths{"/usr/share/unifont/unifont_jp.hex", "/usr/share/unifont/unifont.hex"};
    return paths;
}

// A failed search is remembered too: the null stays for the life of the process, and the warning
// is logged once.
std::shared_ptr<const HexFont> HexFont::System() {
    static std::once_flag once;
    static std::shared_ptr<const HexFont> font;
    std::call_once(once, [] {
        for (const std::string& path : SystemPaths()) {
            auto f = std::make_shared<HexFont>();
            if (f->LoadFile(path)) {
                font = std::move(f);
                return;
            }
        }
        Log::Warning("no Unifont .hex file found (package unifont): characters outside ASCII are drawn as boxes");
    });
    return font;
}

}  // namespace engine::ui::capture
