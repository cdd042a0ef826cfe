#pragma once
// Text metrics of the built-in font, colour markup and line wrapping, shared by labels (their printed
// size) and the screen capture (their glyphs).
//
// The font is a fixed-pitch one: at font size s an ASCII character is 0.75 s wide, any other
// character (drawn as a box) s wide, and a line is s high.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine::ui {

struct StyledChar {
    char32_t ch;
    Color color;
};

struct PrintedGlyph {
    char32_t ch;
    Color color;
    float x;  // from the start of the line
    float advance;
};

struct PrintedLine {
    std::vector<PrintedGlyph> glyphs;
    float width = 0;
};

struct TextLayout {
    std::vector<PrintedLine> lines;
    int fontSize = 0;
    int spacingY = 0;
    Vector2 size;  // the printed size
};

// Characters as engine/core/utf8.h counts them (ill-formed bytes read as U+FFFD).
size_t CountCharacters(std::string_view text);
// The first `count` characters.
std::string TruncateCharacters(std::string_view text, size_t count);

// With encoding on, "[RRGGBB]" and "[RRGGBBAA]" set the colour until the matching "[-]", and the
// style tags ([b], [i], [u], [s], [sub], [sup], [url=...] and their ends) are dropped.
std::vector<StyledChar> ParseMarkup(std::string_view text, Color tint, bool encoding);
std::string StripMarkup(std::string_view text);

float GlyphAdvance(char32_t c, int fontSize);

// Breaks the text into lines no wider than maxWidth (no limit when it is 0 or less), at spaces when
// a line has one, else between characters; keeps at most maxLines lines (0: any number).
TextLayout LayoutText(const std::vector<StyledChar>& chars, int fontSize, int spacingX, int spacingY, float maxWidth,
                      int maxLines, bool multiLine);

}  // namespace engine::ui
