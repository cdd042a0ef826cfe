#pragma once
// A bitmap font in GNU Unifont's .hex form: one glyph a line, "CODE:BITS", CODE the code point in
// hex, BITS 32 hex digits (8 × 16 pixels, a half-width glyph) or 64 (16 × 16, a full-width one),
// rows from the top, the leftmost pixel in the highest bit. The screen capture draws the
// characters the built-in font lacks (kana, kanji, accented letters) from it, so pictures show
// them instead of boxes, identically wherever the same font file is installed.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui::capture {

class HexFont {
public:
    static constexpr int kHeight = 16;

    struct Glyph {
        char32_t code = 0;
        uint8_t width = 0;         // 8 or 16
        uint16_t rows[kHeight]{};  // bit 15 is the leftmost pixel
        bool Pixel(int x, int y) const {
            return x >= 0 && x < width && y >= 0 && y < kHeight && ((rows[y] >> (15 - x)) & 1);
        }
    };

    // Reads the text of a .hex file. Lines that are not glyphs are skipped; a code point listed
    // twice keeps its first glyph. False, with the reason, when no line is a glyph.
    bool Parse(std::string_view text, std::string* error = nullptr);
    bool LoadFile(const std::string& path, std::string* error = nullptr);

    // The glyph of c, or null when the font lacks it.
    const Glyph* Find(char32_t c) const;
    size_t size() const { return glyphs_.size(); }
    // Lines that were skipped as not glyphs.
    size_t skippedLines() const { return skipped_; }

    // The font files looked for, in order: Unifont's Japanese build first (its kanji have the
    // Japanese forms), then the plain one.
    static const std::vector<std::string>& SystemPaths();
    // The first of SystemPaths() that loads, read once per process on first use; null when none
    // does (characters without a glyph are then drawn as boxes).
    static std::shared_ptr<const HexFont> System();

private:
    std::vector<Glyph> glyphs_;  // by code point
    size_t skipped_ = 0;
};

}  // namespace engine::ui::capture
