/*
 * Turns a string into coloured characters, then into wrapped lines of placed glyphs. ParseMarkup
 * decodes the text and walks it with a colour stack that MarkupAt pushes to and pops from.
 * LayoutText breaks such characters into lines by their summed advances, and Measure sets the x
 * positions once the lines are final. After decoding, indexes count code points, not bytes.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>

#include "engine/core/utf8.h"

namespace engine::ui {

size_t CountCharacters(std::string_view text) { return utf8::Count(text); }

std::string TruncateCharacters(std::string_view text, size_t count) {
    return std::string(utf8::Substring(text, 0, count));
}

namespace {

int Hex(char32_t c) {
    if (c >= '0' && c <= '9') return static_cast<int>(c - '0');
    if (c >= 'a' && c <= 'f') return static_cast<int>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') return static_cast<int>(c - 'A' + 10);
    return -1;
}

// The caller ensures that digits is 6 or 8 and that they all lie within s. The colour is written
// after every digit has parsed, so a failure leaves out unchanged.
bool ParseHexColor(const std::u32string& s, size_t from, size_t digits, Color& out) {
    int v[8];
    for (size_t k = 0; k < digits; ++k) {
        v[k] = Hex(s[from + k]);
        if (v[k] < 0) return false;
    }
    out.r = (v[0] * 16 + v[1]) / 255.0f;
    out.g = (v[2] * 16 + v[3]) / 255.0f;
    out.b = (v[4] * 16 + v[5]) / 255.0f;
    if (digits == 8) out.a = (v[6] * 16 + v[7]) / 255.0f;
    return true;
}

// The length of a markup tag at i (the brackets included), 0 when there is none.
size_t MarkupAt(const std::u32string& s, size_t i, std::vector<Color>& stack) {
    if (s[i] != '[') return 0;
    size_t close = s.find(U']', i + 1);
    if (close == std::u32string::npos) return 0;
    size_t len = close - i - 1;
    std::u32string tag = s.substr(i + 1, len);
    if (tag == U"-") {
        // The bottom entry is the tint and stays, so surplus end tags are swallowed and
        // stack.back() remains valid.
        if (stack.size() > 1) stack.pop_back();
        return len + 2;
    }
    static const std::u32string styles[] = {U"b",   U"/b",   U"i",   U"/i",   U"u",    U"/u", U"s", U"/s",
                                            U"sub", U"/sub", U"sup", U"/sup", U"/url", U"c",  U"/c"};
    for (auto& st : styles)
        if (tag == st) return len + 2;
    if (tag.rfind(U"url=", 0) == 0) return len + 2;
    if (len == 6 || len == 8) {
        Color c = stack.back();
        float keepAlpha = c.a;
        if (ParseHexColor(s, i + 1, len, c)) {
            // Six digits keep the alpha in force. With eight, the tag's alpha is scaled by the
            // tint's: 80 under a tint alpha of 0.5 gives 128 / 255 * 0.5, about 0.25.
            if (len == 6)
                c.a = keepAlpha;
            else
                c.a *= stack.front().a;
            stack.push_back(c);
            return len + 2;
        }
    }
    // For an unknown tag the bracket is printed as ordinary text, and parsing goes on with the
    // next character.
    return 0;
}

}  // namespace

std::vector<StyledChar> ParseMarkup(std::string_view text, Color tint, bool encoding) {
    std::u32string s = utf8::Decode(text);
    std::vector<StyledChar> out;
    out.reserve(s.size());
    std::vector<Color> stack{tint};
    for (size_t i = 0; i < s.size();) {
        if (encoding) {
            if (size_t n = MarkupAt(s, i, stack)) {
                i += n;
                continue;
            }
        }
        out.push_back({s[i], stack.back()});
        ++i;
    }
    return out;
}

std::string StripMarkup(std::string_view text) {
    std::string out;
    for (auto& c : ParseMarkup(text, Color::white(), true)) utf8::Append(out, c.ch);
    return out;
}

float GlyphAdvance(char32_t c, int fontSize) {
    bool narrow = c >= 0x20 && c < 0x7F;
    // At size 20 an "A" advances 15 and an accented letter 20.
    return fontSize * (narrow ? 0.75f : 1.0f);
}

namespace {

void Measure(PrintedLine& line, int spacingX) {
    float x = 0;
    for (auto& g : line.glyphs) {
        g.x = x;
        x += g.advance + spacingX;
    }
    // The loop adds spacing after the last glyph too, so it is taken off again: three advances of
    // 15 with spacing 2 make 49.
    line.width = line.glyphs.empty() ? 0 : x - spacingX;
}

}  // namespace

TextLayout LayoutText(const std::vector<StyledChar>& chars, int fontSize, int spacingX, int spacingY, float maxWidth,
                      int maxLines, bool multiLine) {
    TextLayout out;
    out.fontSize = fontSize;
    out.spacingY = spacingY;
    if (fontSize <= 0) return out;
    std::vector<PrintedLine> lines(1);
    auto width = [&](const PrintedLine& l) {
        float w = 0;
        for (auto& g : l.glyphs) w += g.advance + spacingX;
        return l.glyphs.empty() ? 0.0f : w - spacingX;
    };
    for (const StyledChar& sc : chars) {
        char32_t c = sc.ch;
        // Dropping the carriage return makes a CR LF pair a single line break.
        if (c == '\r') continue;
        if (c == '\n') {
            if (multiLine) {
                lines.emplace_back();
                continue;
            }
            c = ' ';
        }
        if (c == '\t') c = ' ';
        PrintedGlyph g{c, sc.color, 0, GlyphAdvance(c, fontSize)};
        PrintedLine& cur = lines.back();
        // An empty line accepts a glyph of any width, so a tiny maxWidth still places one per
        // line. The 0.01 absorbs rounding in the summed widths.
        if (maxWidth > 0 && !cur.glyphs.empty() && width(cur) + spacingX + g.advance > maxWidth + 0.01f) {
            if (c == ' ') {
                lines.emplace_back();  // the space that breaks the line is dropped
                continue;
            }
            auto& gl = cur.glyphs;
            auto space = std::find_if(gl.rbegin(), gl.rend(), [](const PrintedGlyph& p) { return p.ch == ' '; });
            PrintedLine next;
            // base() - 1 points at the last space itself. When "ab cd" overflows on "e", "ab"
            // stays, the space is dropped and the next line becomes "cde". A space at the very
            // start is not used, as the line would be left empty.
            if (space != gl.rend() && space.base() - 1 != gl.begin()) {
                auto at = space.base() - 1;
                next.glyphs.assign(at + 1, gl.end());
                gl.erase(at, gl.end());
            }
            // Growing the vector can invalidate cur and gl, so the glyph is added through
            // lines.back() afterwards.
            lines.push_back(std::move(next));
        }
        lines.back().glyphs.push_back(g);
    }
    // Cut before measuring, so the printed size covers the kept lines alone.
    if (maxLines > 0 && static_cast<int>(lines.size()) > maxLines) lines.resize(maxLines);
    float w = 0;
    for (auto& l : lines) {
        Measure(l, spacingX);
        w = std::max(w, l.width);
    }
    bool empty = lines.size() == 1 && lines[0].glyphs.empty();
    if (empty) lines.clear();
    int n = static_cast<int>(lines.size());
    // Spacing goes between lines only: three lines at size 20 with spacing 4 are 68 high.
    out.size = {w, n == 0 ? 0.0f : static_cast<float>(n * fontSize + (n - 1) * spacingY)};
    out.lines = std::move(lines);
    return out;
}

}  // namespace engine::ui
