#pragma once
// The picture being drawn and the game's own pictures drawn on it.
//
// A Canvas is a cairo image surface (premultiplied ARGB, rows from the top). The capture's own
// fills (the hashed rectangles, the built-in fonts, texture widgets) write its pixels directly;
// the pictures of the sprite sheets and the outline-font text are painted by cairo, smoothed.
//
// The sprite sheets are the atlases the build draws from assets/art: "<sheet>.png" with its index
// "<sheet>.json", {"sprites": {"name": {"x", "y", "w", "h", "border": [left, top, right, bottom]}}}.
// A sprite is looked up by name across all the loaded sheets.
#include <cairo.h>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/capture/image.h"
#include "engine/ui/sprite.h"

namespace engine::ui::capture {

// A parallelogram on the picture, y up from the bottom: the local rectangle's bottom-left corner
// at origin, u along its bottom edge and v along its left edge.
struct PictureQuad {
    Vector2 origin, u, v;
};

// Picture pixels [x0, x1) × [y0, y1), y up from the bottom.
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

class Canvas {
public:
    Canvas(int width, int height, Color32 fill);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    cairo_t* cr() { return cr_; }
    void Clear(Color32 fill);

    // Direct access for the hand-written fills (and the window's upload, the words being ARGB):
    // call Pixels() before writing and Touched() after.
    uint8_t* Pixels();
    int stride() const { return stride_; }
    void Touched();

    // Straight RGBA, rows from the top.
    Image ToImage();

private:
    int width_, height_, stride_ = 0;
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
};

// How a sprite is drawn: the widget kit's sprite settings, as plain values.
struct SpriteLook {
    Sprite::Type type = Sprite::Type::Simple;
    Sprite::FillDirection fillDirection = Sprite::FillDirection::Radial360;
    float fillAmount = 1;
    bool invert = false;
    Sprite::Flip flip = Sprite::Flip::Nothing;
    Color tint = Color::white();
    float alpha = 1;
    // The part drawn, in fractions of the rectangle (x0, y0, x1, y1).
    Vector4 drawRegion{0, 0, 1, 1};
};

struct SheetSprite {
    int x = 0, y = 0, w = 0, h = 0;
    int left = 0, top = 0, right = 0, bottom = 0;  // nine-slice borders
};

class SpriteSheets {
public:
    SpriteSheets() = default;
    ~SpriteSheets();
    SpriteSheets(const SpriteSheets&) = delete;
    SpriteSheets& operator=(const SpriteSheets&) = delete;

    // Loads one sheet; a name already loaded keeps its first picture. False, with the reason, when
    // the picture or its index cannot be read.
    bool LoadSheet(const std::string& pngPath, const std::string& jsonPath, std::string* error = nullptr);
    // Every "<sheet>.json" of the folder with its PNG, in name order; the sheets that fail are
    // logged and skipped. Returns how many loaded.
    int LoadFolder(const std::string& folder);
    // The sheets below "art" of each asset root.
    static std::shared_ptr<SpriteSheets> FromAssetRoots(const std::vector<std::string>& roots);

    bool Has(std::string_view name) const;
    const SheetSprite* Find(std::string_view name) const;
    size_t size() const { return sprites_.size(); }
    std::vector<std::string> Names() const;

    // Draws the named sprite over a local rectangle of size width × height (widget units) that
    // lies on the picture as `quad`, inside `clip`. False when the sheets lack the name or its
    // sheet's pixels cannot be read.
    bool Draw(Canvas& canvas, std::string_view name, const PictureQuad& quad, float width, float height,
              const SpriteLook& look, const PixelBox& clip);

private:
    // A sprite's own pixels, tinted, and its nine pieces once it is drawn sliced.
    struct Cut {
        cairo_surface_t* whole = nullptr;
        std::array<cairo_surface_t*, 9> pieces{};
    };
    struct Entry {
        SheetSprite rect;
        int sheet = 0;
        Cut plain;  // untinted, the common case: kept with the entry
    };
    // Names looked up as they stand, without a copy.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    // A sheet's pixels are read on the first draw of one of its sprites: a sheet the screens do
    // not show costs nothing but its index.
    struct Sheet {
        std::string png;
        cairo_surface_t* pixels = nullptr;
        bool failed = false;
    };
    cairo_surface_t* PixelsOf(int sheet);
    // Null when the sheet's pixels cannot be read.
    Cut* CutFor(const std::string& name, Entry& e, Color32 tint);
    static void Free(Cut& cut);
    void DropCuts();

    std::vector<Sheet> sheets_;
    std::unordered_map<std::string, Entry, NameHash, std::equal_to<>> sprites_;
    std::map<std::pair<std::string, uint32_t>, Cut> cuts_;
};

// Sets the canvas's cairo matrix so user space is a rectangle of width × height units, x right and
// y down from its top-left corner, lying on the picture as `quad`.
void SetQuadMatrix(Canvas& canvas, const PictureQuad& quad, float width, float height);
// The filter for a picture painted through the current matrix: smoothed, or copied as it is when
// it lands pixel for pixel on whole pixels.
cairo_filter_t FilterFor(cairo_t* cr);
// Clips the canvas's cairo state to a pixel box.
void ClipTo(Canvas& canvas, const PixelBox& clip);

}  // namespace engine::ui::capture
