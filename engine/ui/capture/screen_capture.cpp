/*
 * Draws the scene's interface widgets in software into a picture of fixed size, and writes that
 * picture as a PNG or as a text listing of what it shows. A capture asks for the current views,
 * collects and sorts each view's widgets with their clips, then paints them back to front, some by
 * direct pixel writes and some through cairo. The listing walks the same sorted widgets, so the
 * two agree. Fonts, sprite sheets, label pictures and the canvas live in one engine service
 * between captures, looked up or made at first use. Screen positions count y up from the bottom,
 * while the canvas stores its rows from the top, and the conversion sits in one pixel accessor.
 */
#include "engine/ui/capture/screen_capture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>
#include <unordered_map>

#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/camera.h"
#include "engine/media/texture.h"
#include "engine/routine/routine.h"
#include "engine/ui/capture/bitmap_font.h"
#include "engine/ui/capture/canvas.h"
#include "engine/ui/capture/outline_font.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "engine/ui/texture_widget.h"

namespace engine::ui {

namespace fs = std::filesystem;
using capture::Image;

namespace {

// A label's text drawn once, kept until what it shows changes.
struct CachedText {
    // The raw bytes of all that the text picture was drawn from, compared whole, so two different
    // texts can't be mistaken for each other as they could with a hash.
    std::string key;
    capture::TextPicture picture;
    // The render count when the label was last drawn. With 5 here the entry outlives renders 6 and
    // 7 and is dropped at the end of render 8, since 5 + 2 < 8.
    uint64_t used = 0;
};

// State shared by all captures of the engine. Each "Set" flag tells "not looked up yet" from
// "looked up and absent", so a missing font is not searched for again at each capture, and a null
// passed to a setter stays null until the matching reset.
class CaptureService : public EngineService {
public:
    // Empty means that the views come from the scene's cameras.
    ScreenCapture::ViewSource source;
    bool fontSet = false;
    std::shared_ptr<const capture::HexFont> font;
    const capture::HexFont* Font() {
        if (!fontSet) {
            font = capture::HexFont::System();
            fontSet = true;
        }
        return font.get();
    }
    bool outlineSet = false;
    std::shared_ptr<capture::OutlineFont> outline;
    capture::OutlineFont* Outline() {
        if (!outlineSet) {
            outline = capture::OutlineFont::System();
            outlineSet = true;
        }
        return outline.get();
    }
    bool sheetsSet = false;
    std::shared_ptr<capture::SpriteSheets> sheets;
    capture::SpriteSheets* Sheets() {
        if (!sheetsSet) {
            sheets = capture::SpriteSheets::FromAssetRoots(Engine::Current().assetRoots());
            sheetsSet = true;
        }
        return sheets.get();
    }
    // Counts calls of RenderInto. It is the clock by which unused label pictures age.
    uint64_t renders = 0;
    // Keyed by the label's instance id. The pictures hold text in the outline font, so whatever
    // changes that font must also clear this map.
    std::unordered_map<uint64_t, CachedText> texts;
    // The captures' canvas, kept from one to the next.
    std::unique_ptr<capture::Canvas> canvas;
};

// A pixel rectangle [x0, x1) × [y0, y1), y up from the bottom.
struct PixelRect {
    // The default is the whole picture, which PixelsOf uses as its outer limit.
    int x0 = 0, y0 = 0, x1 = ScreenCapture::kWidth, y1 = ScreenCapture::kHeight;
    // Intersecting two rectangles that don't meet gives crossed edges, such as x0 = 50 and x1 =
    // 20. The test is >= so that these count as empty too.
    bool empty() const { return x0 >= x1 || y0 >= y1; }
    PixelRect Intersect(const PixelRect& o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
};

// The upright box round four corners, in half-open pixel ranges. An edge at 10.5 gives ceil(10.0)
// = 10 on either side: as a left edge it takes pixel 10, as a right edge it leaves it out, so two
// boxes that touch share no pixel.
PixelRect BoundsOf(const std::array<Vector2, 4>& p) {
    float minx = p[0].x, maxx = p[0].x, miny = p[0].y, maxy = p[0].y;
    for (auto& v : p) {
        minx = std::min(minx, v.x);
        maxx = std::max(maxx, v.x);
        miny = std::min(miny, v.y);
        maxy = std::max(maxy, v.y);
    }
    // Pixels whose centres fall inside.
    return {static_cast<int>(std::ceil(minx - 0.5f)), static_cast<int>(std::ceil(miny - 0.5f)),
            static_cast<int>(std::ceil(maxx - 0.5f)), static_cast<int>(std::ceil(maxy - 0.5f))};
}

// A parallelogram on the picture: origin at local (0, 0) of a rectangle, u and v its two sides.
struct Quad {
    Vector2 origin, u, v;
    float det = 0;
    std::array<Vector2, 4> corners() const { return {origin, origin + u, origin + u + v, origin + v}; }
};

// The picture quad of a local rectangle of a transform.
bool MakeQuad(const CaptureView& view, const Transform& t, float left, float bottom, float right, float top, Quad& q) {
    // Three corners are enough, as the transform and view are taken to keep parallel lines
    // parallel; the fourth follows as origin + u + v.
    Vector2 o = view.WorldToScreen(t.TransformPoint({left, bottom, 0}));
    Vector2 r = view.WorldToScreen(t.TransformPoint({right, bottom, 0}));
    Vector2 u = view.WorldToScreen(t.TransformPoint({left, top, 0}));
    q.origin = o;
    q.u = r - o;
    q.v = u - o;
    // The signed area of the quad, negative when it is mirrored. ForEachPixel divides by it, so a
    // quad may be used only after this function returned true; false means it is flat, seen edge
    // on or scaled to nothing.
    q.det = q.u.x * q.v.y - q.u.y * q.v.x;
    return std::fabs(q.det) > 1e-6f;
}

// Rounds half away from zero, as lround does, without the library call: this runs per pixel.
uint8_t ToByte(float v) {
    // For 0.5 the product is 127.5, the cast gives 127 and the remaining 0.5 adds one: 128. The
    // clamp comes first so that the result fits a byte.
    float y = Mathf::Clamp01(v) * 255.0f;
    int i = static_cast<int>(y);
    return static_cast<uint8_t>(i + (y - static_cast<float>(i) >= 0.5f));
}

// The canvas's pixels for the hand-written fills: premultiplied ARGB words, rows from the top.
struct Pixels {
    uint8_t* data = nullptr;
    size_t stride = 0;
    int height = 0;
    uint8_t* At(int x, int yUp) const {
        // Row 0 in memory is the top one, so yUp = 0 maps to row height - 1. Nothing is checked
        // here: x and yUp must already be clipped to the canvas.
        return data + static_cast<size_t>(height - 1 - yUp) * stride + static_cast<size_t>(x) * 4;
    }
};

// Packs one pixel as a whole 32-bit word, alpha in the top byte, which matches cairo's ARGB32 in
// either byte order. The channels must already be multiplied by alpha.
uint32_t Word(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    return (static_cast<uint32_t>(a) << 24) | (static_cast<uint32_t>(r) << 16) | (static_cast<uint32_t>(g) << 8) | b;
}

// x and yUp lie inside the picture (the callers clip to it).
void Blend(Pixels& img, int x, int yUp, Color c) {
    // The colour comes in with plain channels, not multiplied by its alpha; the multiplication
    // happens in the mix below.
    if (c.a <= 0) return;
    uint8_t* d = img.At(x, yUp);
    // At full alpha nothing of the old pixel remains, so it isn't read at all.
    if (c.a >= 1) {
        const uint32_t w = Word(ToByte(c.r), ToByte(c.g), ToByte(c.b), 255);
        std::memcpy(d, &w, 4);
        return;
    }
    uint32_t w;
    std::memcpy(&w, d, 4);
    float a = c.a;
    // Source over destination. The stored channel already carries its own alpha, so it is weighted
    // by 1 - a alone. White at a = 0.5 over opaque black gives 0.5, stored as 128, and the alpha
    // becomes 0.5 + 0.5 = 1, stored as 255. The mask lets the caller pass a shifted word without
    // cutting out the byte.
    auto mix = [a](float s, uint32_t dst) { return ToByte(s * a + (dst & 0xFF) / 255.0f * (1 - a)); };
    w = Word(mix(c.r, w >> 16), mix(c.g, w >> 8), mix(c.b, w), ToByte(a + (w >> 24) / 255.0f * (1 - a)));
    std::memcpy(d, &w, 4);
}

// Calls fn(x, yUp, a, b) for each picture pixel whose centre lies in the quad, with the
// fractions of that centre.
template <class Fn>
void ForEachPixel(const Quad& q, const PixelRect& clip, Fn&& fn) {
    // The box only limits the search; for a turned quad the test in the inner loop decides which
    // of its pixels lie inside.
    PixelRect r = BoundsOf(q.corners()).Intersect(clip);
    if (r.empty()) return;
    // The fractions are linear in the pixel: a = (dx v.y - dy v.x) / det, b = (u.x dy - u.y dx) / det.
    const float inv = 1.0f / q.det;
    // For an origin of (10, 20), u = (4, 0) and v = (0, 2), det is 8 and a grows by 2 / 8 = 0.25
    // per pixel. Pixel 10 has its centre at 0.5 from the origin, hence a = 0.125. The part that
    // depends on y is computed once per row.
    const float aPerX = q.v.y * inv, aPerY = -q.v.x * inv;
    const float bPerX = -q.u.y * inv, bPerY = q.u.x * inv;
    for (int y = r.y0; y < r.y1; ++y) {
        const float dy = y + 0.5f - q.origin.y;
        const float aRow = dy * aPerY, bRow = dy * bPerY;
        for (int x = r.x0; x < r.x1; ++x) {
            const float dx = x + 0.5f - q.origin.x;
            const float a = dx * aPerX + aRow, b = dx * bPerX + bRow;
            // Half open like the pixel ranges: a centre right on the edge between two adjoining
            // quads belongs to one of them, so translucent neighbours don't blend twice there.
            if (a >= 0 && a < 1 && b >= 0 && b < 1) fn(x, y, a, b);
        }
    }
}

// Blends shade(a, b) over the pixels of a quad where it gives a colour.
template <class Shade>
void ShadeQuad(Pixels& img, const Quad& q, const PixelRect& clip, Shade&& shade) {
    // An empty result from shade leaves the pixel as it was, which is how a texture's cut-off
    // region stays untouched.
    ForEachPixel(q, clip, [&](int x, int y, float a, float b) {
        if (std::optional<Color> c = shade(a, b)) Blend(img, x, y, *c);
    });
}

// Fills the part of a quad where keep(a, b) holds. An opaque colour is written as it is.
template <class Keep>
void FillQuad(Pixels& img, const Quad& q, const PixelRect& clip, Color c, Keep&& keep) {
    // The colour is the same for the whole quad, so its alpha picks the path once, and an opaque
    // fill packs its word a single time before the loop.
    if (c.a <= 0) return;
    if (c.a < 1) {
        ForEachPixel(q, clip, [&](int x, int y, float a, float b) {
            if (keep(a, b)) Blend(img, x, y, c);
        });
        return;
    }
    const uint32_t px = Word(ToByte(c.r), ToByte(c.g), ToByte(c.b), 255);
    ForEachPixel(q, clip, [&](int x, int y, float a, float b) {
        if (keep(a, b)) std::memcpy(img.At(x, y), &px, 4);
    });
}

// The picture pixels whose centres lie in a rectangle (from the bottom-left corner).
PixelRect PixelsOf(const Rect& r) {
    PixelRect p{static_cast<int>(std::ceil(r.xMin() - 0.5f)), static_cast<int>(std::ceil(r.yMin() - 0.5f)),
                static_cast<int>(std::ceil(r.xMax() - 0.5f)), static_cast<int>(std::ceil(r.yMax() - 0.5f))};
    // A camera's rectangle may reach past the picture. Cutting it here is what keeps the later
    // pixel writes in bounds, since each clip is narrowed from this one.
    return p.Intersect(PixelRect{});
}

// The view's area narrowed by every clipping panel above the widget, on the picture.
PixelRect ClipFor(const CaptureView& view, const GameObject* go, PixelRect clip) {
    // The walk starts at the widget's own object, so a clipping panel on that object counts as
    // well.
    for (const GameObject* g = go; g; g = g->parent()) {
        auto* p = g->GetComponent<Panel>();
        if (!p || !p->hasClipping()) continue;
        // Centre in x and y, size in z and w: (0, 0, 200, 100) spans -100 to 100 across and -50 to
        // 50 up.
        Vector4 r = p->finalClipRegion();
        Quad q;
        const Transform& t = g->transform();
        // A clipping panel that is flat on the picture has no inside, so the result is an empty
        // clip and the widget is dropped.
        if (!MakeQuad(view, t, r.x - r.z / 2, r.y - r.w / 2, r.x + r.z / 2, r.y + r.w / 2, q)) return {0, 0, 0, 0};
        // Clips are upright rectangles: a turned panel clips to the box round its quad, not to its
        // slanted edges.
        clip = clip.Intersect(BoundsOf(q.corners()));
    }
    return clip;
}

Color Tinted(Color32 base, Color tint, float alpha) {
    // The alphas of base and tint are left out; callers pass the widget's final alpha instead.
    return {base.r / 255.0f * tint.r, base.g / 255.0f * tint.g, base.b / 255.0f * tint.b, alpha};
}

// Tells whether the point at fractions (a, b) from the bottom-left belongs to the filled part.
// Flipping is undone first, so the fill is measured in the sprite's own direction: with a
// horizontal fill of 0.25 and a horizontal flip, a = 0.9 becomes 0.1 and is filled, so the fill
// grows from the right.
bool InFill(const Sprite& s, float a, float b) {
    if (s.flip == Sprite::Flip::Horizontally || s.flip == Sprite::Flip::Both) a = 1 - a;
    if (s.flip == Sprite::Flip::Vertically || s.flip == Sprite::Flip::Both) b = 1 - b;
    if (s.type != Sprite::Type::Filled) return true;
    float fill = s.fillAmount();
    if (fill >= 1) return true;
    if (fill <= 0) return false;
    float f = 0;
    switch (s.fillDirection) {
        case Sprite::FillDirection::Horizontal: f = a; break;
        case Sprite::FillDirection::Vertical: f = b; break;
        // The angle round the bottom-left corner, clockwise from straight up: 0 on the left edge,
        // 0.5 on the diagonal, 1 on the bottom edge.
        case Sprite::FillDirection::Radial90: f = std::atan2(a, b) / (Mathf::PI / 2); break;
        // The angle round the middle of the bottom edge, from left to right. Straight up, at a =
        // 0.5, atan2 gives 0 and f is 0.5.
        case Sprite::FillDirection::Radial180: f = (std::atan2(a - 0.5f, b) + Mathf::PI / 2) / Mathf::PI; break;
        case Sprite::FillDirection::Radial360: {
            float th = std::atan2(a - 0.5f, b - 0.5f);  // clockwise from the top
            // atan2 returns negative angles for the left half; a full turn is added so that f runs
            // on from 0.5 to 1. The middle of the right edge gives a quarter turn, 0.25.
            if (th < 0) th += 2 * Mathf::PI;
            f = th / (2 * Mathf::PI);
            break;
        }
    }
    // Inverting keeps the amount but takes it from the other end: with fill = 0.25 the points from
    // 0.75 upwards are filled.
    return s.invert ? f >= 1 - fill : f < fill;
}

void DrawRect(Pixels& img, const CaptureView& view, const Widget& w, const PixelRect& clip, Color c,
              const Sprite* sprite) {
    auto corners = w.localCorners();
    Quad q;
    if (!MakeQuad(view, w.gameObject()->transform(), corners[0].x, corners[0].y, corners[2].x, corners[2].y, q)) return;
    Vector4 dr = w.drawRegion();
    // The drawn region holds left, bottom, right and top as fractions of the rectangle. Values
    // beyond 0 and 1 cut nothing, so they count as whole.
    const bool whole = dr.x <= 0 && dr.y <= 0 && dr.z >= 1 && dr.w >= 1;
    // Flipping needs no test here, because mirroring a rectangle of one colour that is completely
    // filled changes nothing.
    if (whole && (!sprite || sprite->type != Sprite::Type::Filled || sprite->fillAmount() >= 1)) {
        // The common case, every pixel of the quad: no test per pixel.
        FillQuad(img, q, clip, c, [](float, float) { return true; });
        return;
    }
    FillQuad(img, q, clip, c, [&](float a, float b) {
        // The region is tested on the unflipped fractions; InFill flips only its own copies of
        // them.
        if (a < dr.x || a >= dr.z || b < dr.y || b >= dr.w) return false;
        return sprite ? InFill(*sprite, a, b) : true;
    });
}

// The texture's pixels over the rectangle, nearest pixel, tinted; the drawn region cuts it.
void DrawTexture(Pixels& img, const CaptureView& view, const TextureWidget& w, const media::Texture& tex,
                 const PixelRect& clip, Color tint, float alpha) {
    auto corners = w.localCorners();
    Quad q;
    if (!MakeQuad(view, w.gameObject()->transform(), corners[0].x, corners[0].y, corners[2].x, corners[2].y, q)) return;
    Vector4 dr = w.drawRegion();
    const int tw = tex.width(), th = tex.height();
    ShadeQuad(img, q, clip, [&](float a, float b) -> std::optional<Color> {
        if (a < dr.x || a >= dr.z || b < dr.y || b >= dr.w) return std::nullopt;
        // a is below 1, but the product can still round up to tw in float; the minimum keeps the
        // last column in range.
        int x = std::min(tw - 1, static_cast<int>(a * tw));
        int y = std::min(th - 1, static_cast<int>(b * th));
        Color32 t = tex.GetPixel32(x, y);  // bottom row first, as b counts
        // The channels stay unmultiplied by alpha, as Blend expects. The texture's alpha scales
        // with the widget's.
        return Color{t.r / 255.0f * tint.r, t.g / 255.0f * tint.g, t.b / 255.0f * tint.b, t.a / 255.0f * alpha};
    });
}

void DrawLabel(Pixels& img, const CaptureView& view, const Label& label, const PixelRect& clip, float alpha,
               const capture::HexFont* font) {
    const TextLayout& layout = label.Layout();
    // A font size of zero would make each glyph cell flat, so such a label ends here.
    if (layout.lines.empty() || layout.fontSize <= 0) return;
    auto corners = label.localCorners();
    float l = corners[0].x, b = corners[0].y, r = corners[2].x, t = corners[2].y;
    float fs = static_cast<float>(layout.fontSize);
    float h = layout.size.y;
    // Relies on the pivots being numbered in threes from the top: 0 to 2 hang from the top edge, 3
    // to 5 are centred, 6 to 8 stand on the bottom edge.
    int row = static_cast<int>(label.pivot()) / 3;
    // The top of the whole text block. Centred in a box from 0 to 100, a text 40 high starts at 50
    // + 20 = 70 and ends at 30.
    float top = row == 0 ? t : row == 1 ? (t + b) / 2 + h / 2 : b + h;
    Label::Alignment align = label.effectiveAlignment();
    Color tint = label.color();
    const Transform& tr = label.gameObject()->transform();
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        const PrintedLine& line = layout.lines[i];
        // Lines go down by font size plus spacing: with 20 and 4 the third line starts 48 below
        // the first.
        float lineTop = top - static_cast<float>(i) * (fs + layout.spacingY);
        // Each line is placed by its own width. Whatever is neither left nor centre is set to the
        // right.
        float x0 = align == Label::Alignment::Left     ? l
                   : align == Label::Alignment::Center ? (l + r) / 2 - line.width / 2
                                                       : r - line.width;
        for (const PrintedGlyph& g : line.glyphs) {
            if (g.ch == ' ') continue;
            bool ascii = capture::HasGlyph(g.ch);
            Quad q;
            // Each glyph gets a quad of its own through the label's transform, so turned and
            // scaled text needs no special case.
            if (!MakeQuad(view, tr, x0 + g.x, lineTop - fs, x0 + g.x + g.advance, lineTop, q)) continue;
            Color c{g.color.r * tint.r, g.color.g * tint.g, g.color.b * tint.b, g.color.a * alpha};
            if (ascii) {
                FillQuad(img, q, clip, c, [&](float a, float bb) {
                    // bb counts up from the bottom while glyph rows count down from the top, hence
                    // 1 - bb.
                    return capture::GlyphPixel(g.ch, static_cast<int>(a * capture::kCellWidth),
                                               static_cast<int>((1 - bb) * capture::kCellHeight));
                });
            } else if (const capture::HexFont::Glyph* glyph = font ? font->Find(g.ch) : nullptr) {
                // The cell is as wide as it is high: a full-width glyph fills it, a half-width one
                // is centred in it.
                const float inset = glyph->width == 16 ? 0.0f : 0.25f;
                FillQuad(img, q, clip, c, [&](float a, float bb) {
                    // A half-width glyph covers a from 0.25 to 0.75: at 0.5 the column is (0.5 -
                    // 0.25) * 16 = 4. The floor matters left of the inset, where a = 0.24 must
                    // give column -1; a plain cast would give 0 and repeat the first column.
                    return glyph->Pixel(static_cast<int>(std::floor((a - inset) * 16)),
                                        static_cast<int>((1 - bb) * capture::HexFont::kHeight));
                });
            } else {
                // A box in place of a character the fonts lack.
                FillQuad(img, q, clip, c, [&](float a, float bb) {
                    // Both directions use the cell height as their grid, so the outline lies on
                    // columns 1 and 6 and rows 0 and 6 of the same grid.
                    int fx = static_cast<int>(a * capture::kCellHeight);
                    int fy = static_cast<int>((1 - bb) * capture::kCellHeight);
                    bool inX = fx >= 1 && fx <= 6, inY = fy >= 0 && fy <= 6;
                    return inX && inY && (fx == 1 || fx == 6 || fy == 0 || fy == 6);
                });
            }
        }
    }
}

// One widget to draw. The panel's depth and id are copied in for sorting, both 0 without a panel;
// the clip is filled in only after the sort.
struct DrawItem {
    Widget* widget;
    int panelDepth;
    uint64_t panelId;
    PixelRect clip;
};

// Overwrites instead of blending, so a translucent clear colour replaces what earlier views drew
// in this area. r must lie inside the canvas.
void Clear(Pixels& img, const PixelRect& r, Color c) {
    const float a = Mathf::Clamp01(c.a);
    const uint32_t px = Word(ToByte(c.r * a), ToByte(c.g * a), ToByte(c.b * a), ToByte(a));
    for (int y = r.y0; y < r.y1; ++y) {
        uint8_t* row = img.At(r.x0, y);
        for (int x = r.x0; x < r.x1; ++x, row += 4) std::memcpy(row, &px, 4);
    }
}

// The widgets a view draws, in drawing order, each with its clip: the one list both the picture
// and its listing come from.
std::vector<DrawItem> Drawn(const CaptureView& view, const PixelRect& area) {
    std::vector<DrawItem> items;
    if (area.empty()) return items;
    for (Widget* w : FindAll<Widget>()) {
        if (!w->isVisible() || !view.Shows(*w->gameObject())) continue;
        if (auto* s = dynamic_cast<Sprite*>(w); s && s->spriteName().empty()) continue;
        if (auto* l = dynamic_cast<Label*>(w); l && (l->Layout().lines.empty() || l->Layout().fontSize <= 0)) continue;
        // A widget of another kind has nothing to draw, and would otherwise show up in neither
        // picture nor listing but still be sorted and clipped.
        if (!dynamic_cast<Sprite*>(w) && !dynamic_cast<Label*>(w) && !dynamic_cast<TextureWidget*>(w)) continue;
        Panel* p = w->panel();
        items.push_back({w, p ? p->depth() : 0, p ? p->instanceId() : 0, {}});
    }
    // The panel id comes before the widget depth, so two panels of equal depth are drawn one after
    // the other instead of interleaving their widgets. The instance id settles the remaining ties,
    // so the order doesn't hang on the order in which FindAll returns them.
    std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.panelDepth != b.panelDepth) return a.panelDepth < b.panelDepth;
        if (a.panelId != b.panelId) return a.panelId < b.panelId;
        if (a.widget->depth() != b.widget->depth()) return a.widget->depth() < b.widget->depth();
        return a.widget->instanceId() < b.widget->instanceId();
    });
    std::erase_if(items, [&](DrawItem& it) {
        it.clip = ClipFor(view, it.widget->gameObject(), area);
        if (it.clip.empty()) return true;
        // Wholly outside its clip (off the screen, scrolled out of its panel): nothing of it shows.
        auto corners = it.widget->localCorners();
        Quad q;
        // A flat quad makes this condition false, so the widget stays in the list; the drawing
        // functions skip it themselves.
        return MakeQuad(view, it.widget->gameObject()->transform(), corners[0].x, corners[0].y, corners[2].x,
                        corners[2].y, q) &&
               BoundsOf(q.corners()).Intersect(it.clip).empty();
    });
    return items;
}

template <class T>
void Append(std::string& key, const T& v) {
    // Copies the bytes of the value as they lie in memory. It suits only plain types without
    // padding, where equal values have equal bytes.
    key.append(reinterpret_cast<const char*>(&v), sizeof v);
}

// The label in the outline font: its text picture, drawn anew only when the text, its colours,
// its size or its scale on the picture changed.
void DrawOutlineLabel(capture::Canvas& canvas, CaptureService& svc, const CaptureView& view, const Label& label,
                      const PixelRect& clip, float alpha, capture::OutlineFont& font) {
    // The text block is placed by the same rules as in DrawLabel; a change to one needs the same
    // change in the other.
    const TextLayout& layout = label.Layout();
    auto corners = label.localCorners();
    const float l = corners[0].x, b = corners[0].y, r = corners[2].x, t = corners[2].y;
    const float h = layout.size.y;
    const int row = static_cast<int>(label.pivot()) / 3;
    const float top = row == 0 ? t : row == 1 ? (t + b) / 2 + h / 2 : b + h;
    const Transform& tr = label.gameObject()->transform();
    // Two points one local unit apart measure the label's scale on the picture, whatever its
    // rotation.
    const Vector2 o = view.WorldToScreen(tr.TransformPoint({0, 0, 0}));
    const Vector2 x1 = view.WorldToScreen(tr.TransformPoint({1, 0, 0}));
    // Picture pixels per unit, in sixteenths, so a scale tween redraws the text at a few sizes.
    const float along = std::sqrt((x1.x - o.x) * (x1.x - o.x) + (x1.y - o.y) * (x1.y - o.y));
    // A measured 1.03 becomes round(16.48) / 16 = 1. The lower limit of 1/16 keeps the scale above
    // zero for a label shrunk to almost nothing.
    const float k = std::max(1.0f, std::round(along * 16)) / 16;
    const Color tint = label.color();
    const Label::Alignment align = label.effectiveAlignment();

    std::string key;
    // Position, rotation and alpha are deliberately absent from the key: they are applied when the
    // finished picture is painted, so moving or fading a label reuses it.
    for (float v : {k, l, r, top, tint.r, tint.g, tint.b, static_cast<float>(layout.spacingY)}) Append(key, v);
    Append(key, layout.fontSize);
    Append(key, align);
    for (const PrintedLine& line : layout.lines) {
        // Marks where each line begins, so the same glyphs broken into lines differently give
        // another key.
        key.push_back('\n');
        for (const PrintedGlyph& g : line.glyphs) {
            Append(key, g.ch);
            Append(key, g.color);
            Append(key, g.x);
        }
    }
    CachedText& cached = svc.texts[label.instanceId()];
    // An entry without a surface, whether new or from a drawing that gave none, is drawn again
    // even if its key matches.
    if (cached.key != key || !cached.picture.surface) {
        cached.picture = capture::DrawText(font, layout, align, l, r, top, tint, k);
        cached.key = std::move(key);
    }
    // Set before the early return below, so a label faded to zero keeps its picture as long as it
    // is still among the drawn widgets.
    cached.used = svc.renders;
    const capture::TextPicture& pic = cached.picture;
    if (!pic.surface || alpha <= 0) return;
    Quad q;
    const float kk = pic.pixelsPerUnit;
    // The quad comes from the picture's own extent, not from the label's rectangle. Its size in
    // pixels is divided by the pixels per unit to get back to local units.
    if (!MakeQuad(view, tr, pic.left, pic.top - pic.height / kk, pic.left + pic.width / kk, pic.top, q)) return;
    capture::PictureQuad pq{q.origin, q.u, q.v};
    // Upright and unscaled: on whole pixels, so the glyphs stay as FreeType drew them.
    if (q.u.y == 0 && q.v.x == 0 && std::fabs(q.u.x - pic.width) < 0.01f && std::fabs(q.v.y - pic.height) < 0.01f) {
        // An origin of 10.3 moves to 10. Left between pixels, each glyph edge would be resampled
        // and blurred.
        pq.origin.x = std::round(pq.origin.x);
        pq.origin.y = std::round(pq.origin.y);
    }
    cairo_t* cr = canvas.cr();
    // The clip and the matrix set below belong to this label alone; the matching restore keeps
    // them from the next widget.
    cairo_save(cr);
    capture::ClipTo(canvas, {clip.x0, clip.y0, clip.x1, clip.y1});
    capture::SetQuadMatrix(canvas, pq, static_cast<float>(pic.width), static_cast<float>(pic.height));
    cairo_set_source_surface(cr, pic.surface, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), capture::FilterFor(cr));
    // Fading is applied here to the finished picture as a whole, which is why alpha needs no part
    // in the key.
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

capture::SpriteLook LookOf(const Sprite& s, float alpha) {
    capture::SpriteLook look;
    look.type = s.type;
    look.fillDirection = s.fillDirection;
    look.fillAmount = s.fillAmount();
    look.invert = s.invert;
    look.flip = s.flip;
    look.tint = s.color();
    // Handed in separately from the tint, since it is the widget's final alpha and not that of its
    // own colour.
    look.alpha = alpha;
    look.drawRegion = s.drawRegion();
    return look;
}

void DrawView(capture::Canvas& canvas, CaptureService& svc, const CaptureView& view) {
    const PixelRect area = PixelsOf(view.area());
    if (area.empty()) return;
    // The hand-written fills write the canvas's pixels; cairo paints between them.
    auto handWritten = [&canvas](auto&& draw) {
        // The pixel pointer is fetched anew for each fill and Touched is called after it, because
        // cairo must be told when the memory of its surface is read or written directly.
        Pixels px{canvas.Pixels(), static_cast<size_t>(canvas.stride()), canvas.height()};
        draw(px);
        canvas.Touched();
    };
    // Done before any widget, and only inside this view's area, so views beside it keep their
    // pixels.
    if (std::optional<Color> c = view.clearColor()) handWritten([&](Pixels& px) { Clear(px, area, *c); });
    capture::SpriteSheets* sheets = svc.Sheets();
    capture::OutlineFont* outline = svc.Outline();
    const capture::HexFont* font = svc.Font();
    for (auto& it : Drawn(view, area)) {
        Widget* w = it.widget;
        const PixelRect& clip = it.clip;
        float alpha = w->finalAlpha();
        if (auto* s = dynamic_cast<Sprite*>(w)) {
            auto corners = w->localCorners();
            Quad q;
            // A picture when the sheets have one (nothing when the quad is flat); else, and when its
            // sheet cannot be read, its hashed colour, so it shows and is told apart.
            bool drawn = false;
            if (sheets && sheets->Has(s->spriteName())) {
                drawn =
                    !MakeQuad(view, w->gameObject()->transform(), corners[0].x, corners[0].y, corners[2].x,
                              corners[2].y, q) ||
                    sheets->Draw(canvas, s->spriteName(), {q.origin, q.u, q.v}, corners[2].x - corners[0].x,
                                 corners[2].y - corners[0].y, LookOf(*s, alpha), {clip.x0, clip.y0, clip.x1, clip.y1});
            }
            if (drawn) continue;
            handWritten([&](Pixels& px) {
                DrawRect(px, view, *w, clip, Tinted(ScreenCapture::SpriteColor(s->spriteName()), w->color(), alpha), s);
            });
        } else if (auto* l = dynamic_cast<Label*>(w)) {
            // The bitmap fonts serve only when there is no outline font.
            if (outline)
                DrawOutlineLabel(canvas, svc, view, *l, clip, alpha, *outline);
            else
                handWritten([&](Pixels& px) { DrawLabel(px, view, *l, clip, alpha, font); });
        } else if (auto* tw = dynamic_cast<TextureWidget*>(w)) {
            handWritten([&](Pixels& px) {
                if (const media::Texture* tex = tw->mainTexture()) {
                    DrawTexture(px, view, *tw, *tex, clip, w->color(), alpha);
                } else {
                    // The prefix gives a textureless widget another hash input than a sprite that
                    // bears the same name.
                    Color32 base = ScreenCapture::SpriteColor("texture:" + tw->gameObject()->name);
                    DrawRect(px, view, *w, clip, Tinted(base, w->color(), alpha), nullptr);
                }
            });
        }
    }
}

// Names from the object's root down to it, joined by "/".
std::string ObjectPath(const GameObject* go) {
    std::vector<const GameObject*> chain;
    // Collected from the object upwards and then read backwards, so the root comes first, as in
    // "Root/Shop/Buy".
    for (const GameObject* g = go; g; g = g->parent()) chain.push_back(g);
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!path.empty()) path.push_back('/');
        path += (*it)->name;
    }
    return path;
}

// In double quotes, with the quote, the backslash and the control characters escaped, so each
// widget stays one line.
std::string Quoted(std::string_view text) {
    std::string out = "\"";
    for (char ch : text) {
        switch (ch) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                // The cast matters where char is signed: bytes of a UTF-8 character would be
                // negative there, fall below 0x20 and be escaped. As it is, they pass through
                // unchanged.
                if (static_cast<unsigned char>(ch) < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\x%02x", static_cast<unsigned char>(ch));
                    out += buf;
                } else {
                    out.push_back(ch);
                }
        }
    }
    out.push_back('"');
    return out;
}

// A file written beside its place, then moved over it.
bool MoveIntoPlace(const std::string& temp, const fs::path& target, const std::string& what, std::string* error) {
    // temp lies in the target's folder, so the rename stays on one file system and a reader finds
    // either the old file or the complete new one. If it fails, the temporary file is removed and
    // the target is left alone.
    std::error_code ec;
    fs::rename(temp, target, ec);
    if (!ec) return true;
    fs::remove(temp, ec);
    if (error) *error = "cannot move the " + what + " to " + target.string();
    return false;
}

// The path is taken by value because the coroutine outlives the call that started it; a reference
// would dangle after the wait. Nobody waits for its result, so a failure can only be logged.
Routine WriteAtEndOfFrame(std::string path) {
    co_await EndOfFrame{};
    std::string error;
    if (!ScreenCapture::WriteFile(path, &error)) Log::Error("screen capture failed: " + error);
}

}  // namespace

// A view that doesn't override this covers the whole picture.
Rect CaptureView::area() const { return {0, 0, ScreenCapture::kWidth, ScreenCapture::kHeight}; }

Vector2 VirtualScreenView::WorldToScreen(Vector3 world) const {
    // orthographicSize is half the visible height in world units: when it equals half the picture
    // height, one unit is one pixel. Zero or less falls back to that same scale instead of
    // dividing by zero.
    float k = orthographicSize > 0 ? (ScreenCapture::kHeight / 2.0f) / orthographicSize : 1.0f;
    return {(world.x - centre.x) * k + ScreenCapture::kWidth / 2.0f,
            (world.y - centre.y) * k + ScreenCapture::kHeight / 2.0f};
}

namespace {
// Device pixels to picture pixels along each axis.
Vector2 DeviceToPicture() {
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    // A screen twice as wide as the picture gives 0.5. A size of zero, as without a window, gives
    // 1 and avoids the division.
    return {w > 0 ? ScreenCapture::kWidth / w : 1.0f, h > 0 ? ScreenCapture::kHeight / h : 1.0f};
}
}  // namespace

// The camera may go away while the view is still held, so each method asks the handle again and
// copes with null.
CameraView::CameraView(input::Camera* camera, bool clears) : camera_(camera), clears_(clears) {}

bool CameraView::Shows(const GameObject& go) const {
    const input::Camera* c = camera_.get();
    if (!c) return false;
    // The range check comes before the shift, which is undefined for a negative count or one above
    // 31.
    if (go.layer < 0 || go.layer > 31 || !(static_cast<unsigned>(c->cullingMask) & (1u << go.layer))) return false;
    // Only the object's own position is held against the near and far planes, not the corners of
    // its widget.
    float z = c->WorldToScreenPoint(go.transform().position()).z;
    return z >= c->nearClipPlane && z <= c->farClipPlane;
}

Vector2 CameraView::WorldToScreen(Vector3 world) const {
    const input::Camera* c = camera_.get();
    if (!c) return {};
    Vector3 p = c->WorldToScreenPoint(world);
    Vector2 k = DeviceToPicture();
    return {p.x * k.x, p.y * k.y};
}

Rect CameraView::area() const {
    const input::Camera* c = camera_.get();
    // An empty area makes both the drawing and the listing of a vanished camera's view end without
    // a widget.
    if (!c) return {};
    Rect r = c->pixelRect();
    Vector2 k = DeviceToPicture();
    return {r.x * k.x, r.y * k.y, r.width * k.x, r.height * k.y};
}

std::optional<Color> CameraView::clearColor() const {
    const input::Camera* c = camera_.get();
    if (!clears_ || !c) return std::nullopt;
    return c->backgroundColor;
}

std::vector<std::shared_ptr<const CaptureView>> ScreenCapture::CameraViews() {
    std::vector<std::shared_ptr<const CaptureView>> views;
    // views.empty() is true for the first camera alone, so that one clears its area and the others
    // draw over what is already there.
    for (input::Camera* c : input::Camera::allCameras())
        views.push_back(std::make_shared<CameraView>(c, views.empty()));
    return views;
}

void ScreenCapture::SetViewSource(ViewSource source) {
    Engine::Current().GetService<CaptureService>().source = std::move(source);
}

// With no source set, the next capture goes back to the cameras.
void ScreenCapture::ResetViewSource() { SetViewSource(nullptr); }

std::string CameraView::Describe() const {
    const input::Camera* c = camera_.get();
    return c ? "camera " + Quoted(ObjectPath(c->gameObject())) : "camera (gone)";
}

namespace {
// The views of the current screen, in drawing order.
std::vector<std::shared_ptr<const CaptureView>> CurrentViews() {
    std::vector<std::shared_ptr<const CaptureView>> views;
    auto& svc = Engine::Current().GetService<CaptureService>();
    if (svc.source)
        views = svc.source();
    else
        views = ScreenCapture::CameraViews();
    // The plain screen view stands in only when there are no cameras. A source that returns no
    // views is taken at its word, and the picture stays bare.
    if (!svc.source && views.empty()) views.push_back(std::make_shared<VirtualScreenView>());
    return views;
}
}  // namespace

// The canvas must be at least kWidth by kHeight: clips are cut to that size, not to the canvas's
// own, and the pixel writes don't check.
void ScreenCapture::RenderInto(capture::Canvas& canvas) {
    auto& svc = Engine::Current().GetService<CaptureService>();
    // Counted up before drawing, so labels drawn now carry the current number when old texts are
    // dropped at the end.
    ++svc.renders;
    canvas.Clear(kBackground);
    for (auto& v : CurrentViews())
        if (v) DrawView(canvas, svc, *v);
    // The text of labels no longer drawn is let go.
    std::erase_if(svc.texts, [&](const auto& e) { return e.second.used + 2 < svc.renders; });
}

// The canvas is made at the first capture and reused. RenderInto clears it, so nothing of the
// previous picture shows through.
Image ScreenCapture::Render() {
    auto& svc = Engine::Current().GetService<CaptureService>();
    if (!svc.canvas) svc.canvas = std::make_unique<capture::Canvas>(kWidth, kHeight, kBackground);
    RenderInto(*svc.canvas);
    return svc.canvas->ToImage();
}

std::string ScreenCapture::Listing() {
    std::string out;
    int n = 0;
    for (auto& v : CurrentViews()) {
        // A source may hand out null views; they are skipped and take no number.
        if (!v) continue;
        out += "view " + std::to_string(++n) + ": " + v->Describe() + "\n";
        for (const DrawItem& it : Drawn(*v, PixelsOf(v->area()))) {
            const Widget* w = it.widget;
            // Where a touch at the widget's centre lands, so input scripts can be written from a listing.
            const Vector2 at = v->WorldToScreen(w->gameObject()->transform().position());
            // These are the pixels of the object's transform position, y up from the bottom. A
            // line reads like: sprite "Root/Buy" at 320,48 "button".
            const std::string path = Quoted(ObjectPath(w->gameObject())) + " at " +
                                     std::to_string(static_cast<int>(std::lround(at.x))) + "," +
                                     std::to_string(static_cast<int>(std::lround(at.y)));
            if (auto* s = dynamic_cast<const Sprite*>(w)) {
                out += "sprite " + path + " " + Quoted(s->spriteName()) + "\n";
            } else if (auto* l = dynamic_cast<const Label*>(w)) {
                out += "label " + path + " " + Quoted(l->text()) + "\n";
            } else if (auto* tw = dynamic_cast<const TextureWidget*>(w)) {
                const media::Texture* tex = tw->mainTexture();
                out += "texture " + path + " " + Quoted(tex ? tex->name : std::string()) + "\n";
            }
        }
    }
    return out;
}

std::string ScreenCapture::ListingPath(const std::string& picturePath) {
    fs::path p(picturePath);
    // For a picture itself named a.txt the listing becomes a.txt.txt, so it doesn't overwrite the
    // picture. Otherwise a.png gives a.txt.
    if (p.extension() == ".txt") return picturePath + ".txt";
    return p.replace_extension(".txt").string();
}

bool ScreenCapture::WriteListingFile(const std::string& path, std::string* error) {
    if (path.empty()) {
        if (error) *error = "no path";
        return false;
    }
    std::error_code ec;
    fs::path target(path);
    // A failure here isn't reported by itself; opening the file below then fails and reports it.
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    const std::string temp = path + ".part";
    const std::string text = Listing();
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    bool ok = f && std::fwrite(text.data(), 1, text.size(), f) == text.size();
    // Buffered data may reach the disk only on closing, so a full disk can show up here first. The
    // file counts as written only if this succeeds too.
    if (f && std::fclose(f) != 0) ok = false;
    if (!ok) {
        fs::remove(temp, ec);
        if (error) *error = "cannot write the listing " + temp;
        return false;
    }
    return MoveIntoPlace(temp, target, "listing", error);
}

void ScreenCapture::SetFont(std::shared_ptr<const capture::HexFont> font) {
    auto& svc = Engine::Current().GetService<CaptureService>();
    svc.font = std::move(font);
    // Set for a null font as well, which switches the lookup off: characters outside the built-in
    // cells then show as boxes.
    svc.fontSet = true;
}

void ScreenCapture::SetOutlineFont(std::shared_ptr<capture::OutlineFont> font) {
    auto& svc = Engine::Current().GetService<CaptureService>();
    svc.outline = std::move(font);
    svc.outlineSet = true;
    // The text key doesn't name the font, so pictures drawn with the previous one would still
    // match and be used again.
    svc.texts.clear();
}

void ScreenCapture::ResetOutlineFont() {
    auto& svc = Engine::Current().GetService<CaptureService>();
    svc.outline.reset();
    // The next use looks the system font up again, and the cached texts go for the same reason as
    // in SetOutlineFont.
    svc.outlineSet = false;
    svc.texts.clear();
}

void ScreenCapture::SetSpriteSheets(std::shared_ptr<capture::SpriteSheets> sheets) {
    auto& svc = Engine::Current().GetService<CaptureService>();
    svc.sheets = std::move(sheets);
    svc.sheetsSet = true;
}

void ScreenCapture::ResetSpriteSheets() {
    auto& svc = Engine::Current().GetService<CaptureService>();
    svc.sheets.reset();
    svc.sheetsSet = false;
}

capture::SpriteSheets* ScreenCapture::Sheets() { return Engine::Current().GetService<CaptureService>().Sheets(); }

// Runs the three lookups now and ignores their results, so the first capture doesn't have to bear
// the loading.
void ScreenCapture::LoadPictures() {
    auto& svc = Engine::Current().GetService<CaptureService>();
    svc.Sheets();
    svc.Outline();
    svc.Font();
}

void ScreenCapture::ResetFont() {
    auto& svc = Engine::Current().GetService<CaptureService>();
    svc.font.reset();
    svc.fontSet = false;
}

bool ScreenCapture::WriteFile(const std::string& path, std::string* error) {
    if (path.empty()) {
        if (error) *error = "no path";
        return false;
    }
    std::error_code ec;
    fs::path target(path);
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    std::string temp = path + ".part";
    // WritePng fills in the error. The partial file is removed, and an earlier picture at the
    // target stays as it was.
    if (!capture::WritePng(Render(), temp, error)) {
        fs::remove(temp, ec);
        return false;
    }
    return MoveIntoPlace(temp, target, "picture", error);
}

// Turns a path given by the game into one inside the data folder, or returns nothing. The text is
// checked first, part by part, then the real location on disk.
std::optional<std::string> ScreenCapture::ResolveGamePath(std::string_view path) {
    // A zero byte would end the path early in C file functions, so the file opened would differ
    // from the one checked.
    if (path.empty() || path.find('\0') != std::string_view::npos) return std::nullopt;
    if (path[0] == '/' || path[0] == '\\' || path[0] == '~') return std::nullopt;
    if (path.size() > 1 && path[1] == ':') return std::nullopt;          // a drive letter
    if (path.back() == '/' || path.back() == '\\') return std::nullopt;  // a folder, not a file
    std::string joined;
    size_t start = 0;
    // Splits at both kinds of slash and drops empty and "." parts: "shots//./a.png" becomes
    // "shots/a.png". After the last part start is size + 1, which ends the loop.
    while (start <= path.size()) {
        size_t end = path.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view part = path.substr(start, end - start);
        // Refused wherever it stands, even in "a/../b", which would stay inside.
        if (part == "..") return std::nullopt;
        if (!part.empty() && part != ".") {
            if (!joined.empty()) joined.push_back('/');
            joined.append(part);
        }
        start = end + 1;
    }
    if (joined.empty()) return std::nullopt;
    std::string base = Application::persistentDataPath();
    std::string full = base + "/" + joined;
    // A link inside the folder must not lead out of it either.
    std::error_code ec;
    // The weak form resolves links in the part of the path that exists and accepts a tail that
    // doesn't, as the picture is usually not there yet.
    fs::path canonBase = fs::weakly_canonical(base, ec);
    if (ec) return std::nullopt;
    fs::path canonFull = fs::weakly_canonical(full, ec);
    if (ec) return std::nullopt;
    auto rel = canonFull.lexically_relative(canonBase);
    // A location outside the base gives a relative path that begins with "..", and one that can't
    // be related to it gives an empty path.
    if (rel.empty() || *rel.begin() == "..") return std::nullopt;
    return full;
}

bool ScreenCapture::CaptureScreenshot(const std::string& path) {
    auto resolved = ResolveGamePath(path);
    if (!resolved) {
        Log::Error("screen capture refused: the path \"" + path + "\" must stay inside the data folder");
        return false;
    }
    // The capture waits for the end of the frame, so true means only that it was started. A later
    // failure to write appears in the log.
    Engine::Current().routines().Start(nullptr, WriteAtEndOfFrame(*resolved));
    return true;
}

Color32 ScreenCapture::SpriteColor(std::string_view spriteName) {
    // A 32-bit FNV-1a hash of the name, so a sprite keeps its colour from run to run.
    uint32_t h = 2166136261u;
    for (unsigned char c : spriteName) {
        h ^= c;
        h *= 16777619u;
    }
    // Extra mixing, so that names differing only in their last character still differ in all three
    // bytes used below.
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    // Kept off the black background.
    auto channel = [](uint32_t v) { return static_cast<uint8_t>(64 + (v & 0xFF) * 191 / 255); };
    // Each byte of the hash is scaled to 64 to 255: 0 gives 64 + 0, and 255 gives 64 + 191 = 255.
    return {channel(h), channel(h >> 8), channel(h >> 16), 255};
}

}  // namespace engine::ui
