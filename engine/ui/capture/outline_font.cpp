/*
 * Rasterises laid-out labels with FreeType into cairo surfaces of their own. Load picks a face and
 * System shares one font across the process; GlyphOf renders a character at a pixel size and
 * caches its coverage. DrawText measures each line with those glyphs, sizes a TextPicture to fit,
 * then blends an edge pass and a glyph pass into its pixels. The face's current size and the glyph
 * cache are shared state, so DrawText holds the font's lock from start to end.
 */
#include "engine/ui/capture/outline_font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>

#include "engine/core/log.h"

namespace engine::ui::capture {

// The face belongs to the library, so it is released first. Load's early returns rely on this
// destructor to free whatever was opened by then.
struct OutlineFont::Impl {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    // The pixel size last set on the face, 0 before the first; GlyphOf uses it to avoid setting
    // the same size again.
    int size = 0;
    ~Impl() {
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

std::shared_ptr<OutlineFont> OutlineFont::Load(const std::string& path, std::string* error) {
    auto fail = [&](const std::string& why) -> std::shared_ptr<OutlineFont> {
        if (error) *error = why;
        return nullptr;
    };
    std::shared_ptr<OutlineFont> font(new OutlineFont());
    font->impl_ = std::make_unique<Impl>();
    font->path_ = path;
    Impl& f = *font->impl_;
    if (FT_Init_FreeType(&f.library) != 0) return fail("FreeType does not start");
    FT_Face probe = nullptr;
    // Index -1 opens no particular face: FreeType only checks the format and reports how many
    // faces the file holds.
    if (FT_New_Face(f.library, path.c_str(), -1, &probe) != 0) return fail("no font at " + path);
    const FT_Long faces = probe->num_faces;
    FT_Done_Face(probe);
    // In a collection the Japanese face has the Japanese forms of the shared kanji.
    FT_Long chosen = 0;
    // A face that does not open is passed over; when no family name contains " JP", face 0 is
    // used.
    for (FT_Long i = 0; i < faces; ++i) {
        FT_Face face = nullptr;
        if (FT_New_Face(f.library, path.c_str(), i, &face) != 0) continue;
        const bool japanese = face->family_name && std::strstr(face->family_name, " JP") != nullptr;
        FT_Done_Face(face);
        if (japanese) {
            chosen = i;
            break;
        }
    }
    if (FT_New_Face(f.library, path.c_str(), chosen, &f.face) != 0) return fail("cannot open the face of " + path);
    if (!FT_IS_SCALABLE(f.face)) return fail(path + " is not an outline font");
    return font;
}

// Defined here because the unique_ptr needs the complete Impl to delete it.
OutlineFont::~OutlineFont() = default;

std::string OutlineFont::familyName() const {
    return impl_ && impl_->face && impl_->face->family_name ? impl_->face->family_name : "";
}

const std::vector<std::string>& OutlineFont::SystemPaths() {
    static const std::vector<std::string> paths = {
        "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc",
        "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    };
    return paths;
}

// Each file's own error is dropped; the warning names only the first path.
std::shared_ptr<OutlineFont> OutlineFont::FirstOf(const std::vector<std::string>& paths) {
    std::string error;
    for (const std::string& p : paths)
        if (auto font = Load(p, &error)) return font;
    Log::Warning("no outline font (" + (paths.empty() ? std::string("none given") : paths.front()) +
                 "): labels are drawn in the built-in font");
    return nullptr;
}

std::shared_ptr<OutlineFont> OutlineFont::System() {
    static std::once_flag once;
    static std::shared_ptr<OutlineFont> font;
    std::call_once(once, [] { font = FirstOf(SystemPaths()); });
    return font;
}

// The caller must hold lock(), which is not taken here. The reference survives later insertions
// but not the clearing of the cache, so don't keep it across another call.
const OutlineFont::Glyph& OutlineFont::GlyphOf(char32_t c, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, 512);
    // Size in the high half, character in the low: size 32 and U+3042 give 0x2000003042.
    const uint64_t key = (static_cast<uint64_t>(pixelSize) << 32) | static_cast<uint64_t>(c);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    // Sizes come and go with scale tweens: past a bound the glyphs are drawn anew.
    if (glyphs_.size() > 16384) glyphs_.clear();
    // The entry is stored before rendering, so a glyph that fails is cached as well, with no
    // coverage and a zero advance, and is not tried again.
    Glyph& g = glyphs_[key];
    FT_Face face = impl_->face;
    if (impl_->size != pixelSize) {
        FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
        impl_->size = pixelSize;
    }
    const FT_UInt index = FT_Get_Char_Index(face, static_cast<FT_ULong>(c));
    // Index 0 is the font's missing-character glyph; it is still rendered below and only marked as
    // not found.
    g.found = index != 0;
    if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT) != 0 || FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0)
        return g;
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bm = slot->bitmap;
    // FreeType gives the advance in 1/64 pixel: 1664 becomes 26.
    g.advance = static_cast<float>(slot->advance.x) / 64.0f;
    if (bm.pixel_mode != FT_PIXEL_MODE_GRAY) return g;
    g.width = static_cast<int>(bm.width);
    g.height = static_cast<int>(bm.rows);
    g.left = slot->bitmap_left;
    g.top = slot->bitmap_top;
    g.coverage.resize(static_cast<size_t>(g.width) * g.height);
    // Rows are copied one by one because the bitmap's pitch may differ from its width, while
    // coverage is packed.
    for (int y = 0; y < g.height; ++y)
        std::memcpy(&g.coverage[static_cast<size_t>(y) * g.width], bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch,
                    static_cast<size_t>(g.width));
    return g;
}

TextPicture::~TextPicture() {
    if (surface) cairo_surface_destroy(surface);
}

// The member initialisers have already set surface to null, so the assignment finds nothing to
// destroy.
TextPicture::TextPicture(TextPicture&& o) noexcept { *this = std::move(o); }

TextPicture& TextPicture::operator=(TextPicture&& o) noexcept {
    if (this != &o) {
        if (surface) cairo_surface_destroy(surface);
        surface = o.surface;
        // The surface has one owner; clearing the source keeps its destructor from destroying it a
        // second time.
        o.surface = nullptr;
        width = o.width;
        height = o.height;
        left = o.left;
        top = o.top;
        pixelsPerUnit = o.pixelsPerUnit;
    }
    return *this;
}

namespace {
// Where the baseline sits below the top of a line, in ems: the CJK faces' ideographic box fills
// the line from 0.88 em above the baseline to 0.12 em below.
constexpr float kAscent = 0.88f;
}  // namespace

namespace {
// The dark brown of the pictures' outlines.
constexpr float kEdgeInk[3] = {0.29f, 0.2f, 0.15f};
}  // namespace

// Takes font.lock() itself, and the mutex is not recursive, so the caller must not already hold
// it. With no lines or a font size of zero or less, the result has a null surface.
TextPicture DrawText(OutlineFont& font, const TextLayout& layout, Label::Alignment alignment, float left, float right,
                     float top, Color tint, float pixelsPerUnit) {
    TextPicture pic;
    std::lock_guard<std::mutex> hold(font.lock());
    const float k = pixelsPerUnit > 0 ? pixelsPerUnit : 1.0f;
    const float fs = static_cast<float>(layout.fontSize);
    const int em = std::max(1, static_cast<int>(std::lround(fs * k)));
    if (layout.lines.empty() || fs <= 0) return pic;

    // Each line's pen positions in pixels from its own start, and its width.
    struct Placed {
        std::vector<float> pen;
        float width = 0;
        float x0 = 0;  // units, in the label
    };
    std::vector<Placed> placed(layout.lines.size());
    float minX = 0, maxX = 0;
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        const PrintedLine& line = layout.lines[i];
        Placed& p = placed[i];
        float x = 0;
        for (size_t j = 0; j < line.glyphs.size(); ++j) {
            const PrintedGlyph& g = line.glyphs[j];
            p.pen.push_back(x);
            x += font.GlyphOf(g.ch, em).advance;
            // Only the gap the layout left beyond its own advance is kept. With glyphs at x 0 and
            // 12, an advance of 10 and k = 2, that is 2 units, so 4 pixels are added to this
            // font's advance.
            if (j + 1 < line.glyphs.size()) x += (line.glyphs[j + 1].x - g.x - g.advance) * k;  // letter spacing
        }
        p.width = x;
        const float w = x / k;
        p.x0 = alignment == Label::Alignment::Left     ? left
               : alignment == Label::Alignment::Center ? (left + right) / 2 - w / 2
                                                       : right - w;
        // The first line sets both bounds outright; otherwise the initial zeros would stretch the
        // picture to x = 0.
        if (i == 0 || p.x0 < minX) minX = p.x0;
        if (i == 0 || p.x0 + w > maxX) maxX = p.x0 + w;
    }
    // Room for the strokes that reach past the pen and the line box.
    const int pad = std::max(2, em / 4);
    // With fs = 20, spacingY = 4 and k = 2, em is 40, pad 10 and the step 48; the baselines fall
    // on rows 10 + 35 = 45 and 10 + 83 = 93.
    const float lineStep = (fs + static_cast<float>(layout.spacingY)) * k;
    pic.pixelsPerUnit = k;
    pic.left = minX - static_cast<float>(pad) / k;
    // Label units run upwards, so padding above the text raises top, while the surface's rows run
    // down.
    pic.top = top + static_cast<float>(pad) / k;
    pic.width = static_cast<int>(std::ceil((maxX - minX) * k)) + 2 * pad;
    pic.height = static_cast<int>(std::ceil(lineStep * static_cast<float>(layout.lines.size()))) + 2 * pad;
    pic.surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pic.width, pic.height);
    // Cairo returns an error surface rather than null, so a caller has to check the status, not
    // just the pointer.
    if (cairo_surface_status(pic.surface) != CAIRO_STATUS_SUCCESS) return pic;
    // Cairo requires a flush before its pixels are touched directly and mark_dirty afterwards.
    cairo_surface_flush(pic.surface);
    uint8_t* data = cairo_image_surface_get_data(pic.surface);
    const int stride = cairo_image_surface_get_stride(pic.surface);

    // Light text gets a dark edge first, so it reads on the light paper of the windows as well as on
    // dark pictures; the glyphs go over it.
    const int edge = std::max(1, em / 14);
    auto paint = [&](bool edgePass) {
        for (size_t i = 0; i < layout.lines.size(); ++i) {
            const PrintedLine& line = layout.lines[i];
            const Placed& p = placed[i];
            const int baseline =
                pad + static_cast<int>(std::lround(static_cast<float>(i) * lineStep + kAscent * fs * k));
            const float startX = static_cast<float>(pad) + (p.x0 - minX) * k;
            for (size_t j = 0; j < line.glyphs.size(); ++j) {
                const PrintedGlyph& pg = line.glyphs[j];
                // The pen positions already include the space's advance.
                if (pg.ch == ' ') continue;
                const OutlineFont::Glyph& g = font.GlyphOf(pg.ch, em);
                float r = pg.color.r * tint.r, gr = pg.color.g * tint.g, b = pg.color.b * tint.b;
                float a = std::clamp(pg.color.a, 0.0f, 1.0f);
                const int reach = edgePass ? edge : 0;
                if (edgePass) {
                    // Weighted brightness decides, after tinting: white gives 1 and gets an edge,
                    // while a grey of 0.5 falls below 0.6 and gets none.
                    if (0.299f * r + 0.587f * gr + 0.114f * b < 0.6f) continue;
                    r = kEdgeInk[0], gr = kEdgeInk[1], b = kEdgeInk[2];
                    a *= 0.85f;
                }
                // top counts upwards from the baseline, so it is subtracted to find the glyph's
                // first row.
                const int ox = static_cast<int>(std::lround(startX + p.pen[j])) + g.left, oy = baseline - g.top;
                for (int y = -reach; y < g.height + reach; ++y) {
                    const int py = oy + y;
                    if (py < 0 || py >= pic.height) continue;
                    uint8_t* row = data + static_cast<ptrdiff_t>(py) * stride;
                    for (int x = -reach; x < g.width + reach; ++x) {
                        const int px = ox + x;
                        if (px < 0 || px >= pic.width) continue;
                        // The edge takes the strongest coverage within its reach.
                        uint8_t cov = 0;
                        // In the glyph pass reach is 0, so this reads just the pixel's own
                        // coverage. In the edge pass it scans a square: an edge of 2 looks at 5 ×
                        // 5 neighbours.
                        for (int dy = -reach; dy <= reach; ++dy)
                            for (int dx = -reach; dx <= reach; ++dx) {
                                const int gx = x + dx, gy = y + dy;
                                if (gx < 0 || gy < 0 || gx >= g.width || gy >= g.height) continue;
                                cov = std::max(cov, g.coverage[static_cast<size_t>(gy) * g.width + gx]);
                            }
                        if (cov == 0) continue;
                        // Over what the glyphs before left, premultiplied.
                        const float sa = a * cov / 255.0f;
                        uint32_t d;
                        std::memcpy(&d, row + px * 4, 4);
                        // White at full alpha with coverage 128 over an empty pixel gives 128 in
                        // all four channels, colour already multiplied by alpha as ARGB32
                        // requires.
                        auto over = [sa](float s, uint32_t dst) {
                            return static_cast<uint32_t>(
                                std::lround(std::clamp(s * sa * 255.0f + dst * (1 - sa), 0.0f, 255.0f)));
                        };
                        const uint32_t out = (over(1, d >> 24) << 24) | (over(r, (d >> 16) & 0xFF) << 16) |
                                             (over(gr, (d >> 8) & 0xFF) << 8) | over(b, d & 0xFF);
                        std::memcpy(row + px * 4, &out, 4);
                    }
                }
            }
        }
    };
    // The edge pass covers the whole label before any glyph is painted; done glyph by glyph, one
    // letter's edge could darken the letter before it.
    paint(true);
    paint(false);
    cairo_surface_mark_dirty(pic.surface);
    return pic;
}

}  // namespace engine::ui::capture
