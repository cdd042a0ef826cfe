#pragma once
// The capture's built-in font: 5 × 7 glyphs of printable ASCII in a 6 × 8 cell. Other characters
// have no glyph and are drawn as boxes.
#include <cstdint>

namespace engine::ui::capture {

constexpr int kGlyphWidth = 5;
constexpr int kGlyphHeight = 7;
constexpr int kCellWidth = 6;   // font pixels per ASCII character
constexpr int kCellHeight = 8;  // font pixels per line

// Whether the glyph of c has its pixel at (x, y), counted from the glyph's top-left corner.
// False for characters without a glyph.
bool GlyphPixel(char32_t c, int x, int y);
bool HasGlyph(char32_t c);

}  // namespace engine::ui::capture
