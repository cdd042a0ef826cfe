#pragma once
// Labels in an outline font through FreeType, antialiased: the Japanese face of Noto Sans CJK by
// default, which holds the game's kana and kanji as well as the Latin letters. Without the font
// file the capture keeps its built-in font and the Unifont glyphs (hex_font.h).
//
// A label's text is drawn once into a picture of its own at the screen's scale and painted from
// there each frame, until its text, size, colour or scale changes.
#include <cairo.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/label.h"
#include "engine/ui/text_layout.h"

namespace engine::ui::capture {

class OutlineFont {
public:
    // The face of the file (in a collection, the first whose family is the Japanese one). Null,
    // with the reason, when FreeType cannot read it.
    static std::shared_ptr<OutlineFont> Load(const std::string& path, std::string* error = nullptr);
    ~OutlineFont();
    OutlineFont(const OutlineFont&) = delete;
    OutlineFont& operator=(const OutlineFont&) = delete;

    // The files looked for, in order.
    static const std::vector<std::string>& SystemPaths();
    // The first of the paths that loads, read once per process; null when none does, with one
    // warning line saying the built-in font stands in.
    static std::shared_ptr<OutlineFont> FirstOf(const std::vector<std::string>& paths);
    static std::shared_ptr<OutlineFont> System();

    struct Glyph {
        int width = 0, height = 0;
        int left = 0, top = 0;  // from the pen, top up from the baseline
        float advance = 0;      // pixels
        std::vector<uint8_t> coverage;
        bool found = true;  // false: the font's box for a missing character
    };
    // The glyph at a size in pixels per em; kept once drawn. Hold lock() while using glyphs: the
    // system font is shared by every engine of the process.
    const Glyph& GlyphOf(char32_t c, int pixelSize);
    std::mutex& lock() { return mutex_; }
    const std::string& path() const { return path_; }
    std::string familyName() const;

private:
    OutlineFont() = default;
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::string path_;
    std::unordered_map<uint64_t, Glyph> glyphs_;
    std::mutex mutex_;
};

// A label's text drawn into a picture of its own: the surface and where its top-left corner lies
// in the label's local units, pixelsPerUnit pixels to a unit.
struct TextPicture {
    cairo_surface_t* surface = nullptr;
    int width = 0, height = 0;
    float left = 0, top = 0;
    float pixelsPerUnit = 1;

    TextPicture() = default;
    ~TextPicture();
    TextPicture(TextPicture&& o) noexcept;
    TextPicture& operator=(TextPicture&& o) noexcept;
};

// The lines of a laid-out label, each placed by its alignment within left..right from `top`
// down, in the font's own widths; the layout's colours times the tint.
TextPicture DrawText(OutlineFont& font, const TextLayout& layout, Label::Alignment alignment, float left, float right,
                     float top, Color tint, float pixelsPerUnit);

}  // namespace engine::ui::capture
