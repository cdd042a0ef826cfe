/*
 * Draws sprites cut from picture sheets onto a cairo surface and hands the result out as plain
 * RGBA. Loading a sheet reads its JSON index and the PNG's header; the pixels are decoded on the
 * first draw that needs them. Draw then takes a cached, tinted copy of the sprite, sets up clips
 * and a matrix on the canvas's context and paints it stretched, sliced, tiled or partly filled.
 * Quads and clip boxes come with y up, while cairo's y runs down, so ClipTo and SetQuadMatrix turn
 * them over by the canvas height. Surfaces are freed by hand, by the object that keeps them.
 */
#include "engine/ui/capture/canvas.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/log.h"

namespace engine::ui::capture {

namespace fs = std::filesystem;

// Sizes below 1 become 1, so the surface has at least one pixel. The row stride is cairo's choice
// and can exceed width * 4, so it is asked for rather than computed.
Canvas::Canvas(int width, int height, Color32 fill) : width_(std::max(width, 1)), height_(std::max(height, 1)) {
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_);
    cr_ = cairo_create(surface_);
    stride_ = cairo_image_surface_get_stride(surface_);
    Clear(fill);
}

// Replaces every pixel, whatever clip is set: the clip is lifted inside the save and comes back
// with the restore. The SOURCE operator stores the fill with its alpha; the default operator would
// blend a translucent fill over the old picture.
void Canvas::Clear(Color32 fill) {
    cairo_save(cr_);
    cairo_reset_clip(cr_);
    cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cr_, fill.r / 255.0, fill.g / 255.0, fill.b / 255.0, fill.a / 255.0);
    cairo_paint(cr_);
    cairo_restore(cr_);
}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

// Flushes first, so that drawing cairo still holds back is in the memory returned. Rows lie
// stride_ bytes apart, top row first, as premultiplied ARGB words. After writing through the
// pointer call Touched, or cairo may go on using what it remembers of the old pixels.
uint8_t* Canvas::Pixels() {
    cairo_surface_flush(surface_);
    return cairo_image_surface_get_data(surface_);
}

void Canvas::Touched() { cairo_surface_mark_dirty(surface_); }

// Makes a tightly packed copy, top row first, with straight instead of premultiplied alpha.
Image Canvas::ToImage() {
    static_assert(std::endian::native == std::endian::little, "the words are read as little-endian bytes");
    Image img;
    img.width = width_;
    img.height = height_;
    img.rgba.resize(static_cast<size_t>(width_) * height_ * 4);
    const uint8_t* data = Pixels();
    for (int y = 0; y < height_; ++y) {
        const uint8_t* row = data + static_cast<size_t>(y) * stride_;
        uint8_t* out = &img.rgba[static_cast<size_t>(y) * width_ * 4];
        for (int x = 0; x < width_; ++x, row += 4, out += 4) {
            uint32_t px;
            std::memcpy(&px, row, 4);
            const uint32_t a = px >> 24;
            // Opaque pixels need no division, so they take the short way with one word copy.
            if (a == 255) {
                // ARGB as a word to R, G, B, A bytes: swap red and blue.
                const uint32_t rgba = (px & 0xFF00FF00u) | ((px >> 16) & 0xFFu) | ((px & 0xFFu) << 16);
                std::memcpy(out, &rgba, 4);
                continue;
            }
            uint32_t r = (px >> 16) & 0xFF, g = (px >> 8) & 0xFF, b = px & 0xFF;
            // Alpha 0 would divide by zero, so such a pixel keeps its stored channels. Otherwise a
            // / 2 rounds to nearest: red 64 at alpha 128 gives (64 * 255 + 64) / 128 = 128. The
            // cap at 255 covers a channel larger than its alpha, which would not fit a byte.
            if (a != 0) {
                // Back from premultiplied, rounded.
                r = std::min<uint32_t>((r * 255 + a / 2) / a, 255);
                g = std::min<uint32_t>((g * 255 + a / 2) / a, 255);
                b = std::min<uint32_t>((b * 255 + a / 2) / a, 255);
            }
            out[0] = static_cast<uint8_t>(r);
            out[1] = static_cast<uint8_t>(g);
            out[2] = static_cast<uint8_t>(b);
            out[3] = static_cast<uint8_t>(a);
        }
    }
    return img;
}

// Smoothed, unless the picture lands pixel for pixel on whole pixels: then copied as it is, which
// is the same picture and much quicker.
cairo_filter_t FilterFor(cairo_t* cr) {
    // The matrix is read as it stands now, so the caller sets its translation and scale first. A
    // mirrored picture has -1 on the diagonal and is smoothed, even at its own size.
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    auto whole = [](double v) { return std::fabs(v - std::round(v)) < 1e-3; };
    const bool same = std::fabs(m.xx - 1) < 1e-4 && std::fabs(m.yy - 1) < 1e-4 && std::fabs(m.xy) < 1e-6 &&
                      std::fabs(m.yx) < 1e-6 && whole(m.x0) && whole(m.y0);
    return same ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_BILINEAR;
}

namespace {

// Clamps to 0..1 and rounds to nearest: 0.5 gives 127.5 and so 128, and 1.5 gives 255.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// A copy of part of a surface, each channel times the tint (the pixels are premultiplied, so
// the colour channels scale alone).
cairo_surface_t* CopyPart(cairo_surface_t* from, int x, int y, int w, int h, Color32 tint) {
    // The caller owns the returned surface. Its size is at least 1 × 1, while the tint loop below
    // runs over the asked w and h.
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(w, 1), std::max(h, 1));
    cairo_t* cr = cairo_create(out);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, from, -x, -y);
    cairo_paint(cr);
    cairo_destroy(cr);
    // A white tint changes nothing, so the copy is ready. The tint's alpha is not used here;
    // transparency is applied when painting.
    if (tint.r == 255 && tint.g == 255 && tint.b == 255) return out;
    cairo_surface_flush(out);
    uint8_t* data = cairo_image_surface_get_data(out);
    const int stride = cairo_image_surface_get_stride(out);
    for (int row = 0; row < h; ++row) {
        uint8_t* p = data + static_cast<size_t>(row) * stride;
        for (int col = 0; col < w; ++col, p += 4) {
            uint32_t px;
            std::memcpy(&px, p, 4);
            // Integer division rounds down: a channel of 200 under a tint of 128 becomes 200 * 128
            // / 255 = 100. The factor is at most 1, so a channel that was within its alpha stays
            // within it, as premultiplied pixels need.
            const uint32_t r = ((px >> 16) & 0xFF) * tint.r / 255, g = ((px >> 8) & 0xFF) * tint.g / 255,
                           b = (px & 0xFF) * tint.b / 255;
            px = (px & 0xFF000000u) | (r << 16) | (g << 8) | b;
            std::memcpy(p, &px, 4);
        }
    }
    cairo_surface_mark_dirty(out);
    return out;
}

// Paints a whole surface of sw × sh pixels stretched over a user rectangle; its edge pixels
// extend past it, so a stretched picture never takes in what lies beside it.
void PaintStretched(cairo_t* cr, cairo_surface_t* src, int sw, int sh, double x, double y, double w, double h,
                    float alpha) {
    if (!src || w <= 0 || h <= 0 || sw <= 0 || sh <= 0) return;
    cairo_save(cr);
    // The clip is what bounds the painting: with the edge pixels extended, the paint below would
    // otherwise cover everything around the rectangle too.
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, w / sw, h / sh);
    cairo_set_source_surface(cr, src, 0, 0);
    // Extend and filter belong to the source pattern, which setting the source has just made anew,
    // so they are set after it. The filter is also chosen after the scale, when the matrix maps
    // picture pixels to canvas pixels.
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(cairo_get_source(cr), FilterFor(cr));
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

// The part of a filled sprite that shows, in user space (y down).
void ClipFill(cairo_t* cr, const SpriteLook& look, double w, double h) {
    // Expects an amount between 0 and 1. Horizontal at 0.25 of width 80 shows x from 0 to 20, and
    // inverted from 60 to 80.
    const double f = look.fillAmount;
    switch (look.fillDirection) {
        case Sprite::FillDirection::Horizontal: cairo_rectangle(cr, look.invert ? (1 - f) * w : 0, 0, f * w, h); break;
        case Sprite::FillDirection::Vertical:  // from the bottom up, or the top down inverted
            cairo_rectangle(cr, 0, look.invert ? 0 : (1 - f) * h, w, f * h);
            break;
        default: {
            // A pie, clockwise on the screen: a quarter from the bottom-left corner, a half from
            // the bottom middle, the whole turn from the centre starting at the top.
            double cx = w / 2, cy = h / 2, start = -Mathf::PI / 2, span = 2 * Mathf::PI;
            if (look.fillDirection == Sprite::FillDirection::Radial90) {
                cx = 0;
                cy = h;
                span = Mathf::PI / 2;
            } else if (look.fillDirection == Sprite::FillDirection::Radial180) {
                cy = h;
                start = Mathf::PI;
                span = Mathf::PI;
            }
            // Angles grow clockwise because y points down. A whole turn at 0.25 runs from the top
            // to the right, the top-right quarter; inverted it starts three quarters on, at the
            // left, and ends at the top, the top-left quarter.
            const double from = start + (look.invert ? (1 - f) * span : 0);
            cairo_move_to(cr, cx, cy);
            // The radius reaches past the farthest corner from any of the three centres, so the
            // arc itself does not cut into the picture.
            cairo_arc(cr, cx, cy, 2 * (w + h), from, from + f * span);
            cairo_close_path(cr);
            break;
        }
    }
    cairo_clip(cr);
}

}  // namespace

// Narrows the current clip to a box given in canvas pixels with y up, so y1 becomes the upper
// edge. An empty or reversed box clips everything away. It leaves the identity matrix behind and
// the clip in force, so call it between a save and a restore and set the drawing matrix
// afterwards.
void ClipTo(Canvas& canvas, const PixelBox& clip) {
    cairo_t* cr = canvas.cr();
    cairo_identity_matrix(cr);
    cairo_rectangle(cr, clip.x0, canvas.height() - clip.y1, std::max(0, clip.x1 - clip.x0),
                    std::max(0, clip.y1 - clip.y0));
    cairo_clip(cr);
}

// Maps a width × height rectangle with y down onto the quad: (0, 0) goes to its top-left corner,
// origin + v, and (0, height) to origin. With canvas height 200, origin (10, 20) and v (0, 50),
// the top-left lands on (10, 130) and the bottom-left on (10, 180). Width and height must not be
// zero, which Drawable checks beforehand.
void SetQuadMatrix(Canvas& canvas, const PictureQuad& q, float width, float height) {
    cairo_matrix_t m;
    cairo_matrix_init(&m, q.u.x / width, -q.u.y / width, -q.v.x / height, q.v.y / height, q.origin.x + q.v.x,
                      canvas.height() - q.origin.y - q.v.y);
    cairo_set_matrix(canvas.cr(), &m);
}

namespace {
// Whether cairo can use the quad as a matrix: a singular one would put the context in error.
bool Drawable(const PictureQuad& q, float width, float height) {
    // Written as a negation so that NaN is turned down as well as zero and negative sizes.
    if (!(width > 0) || !(height > 0)) return false;
    const double det = (static_cast<double>(q.u.x) * q.v.y - static_cast<double>(q.u.y) * q.v.x) / (width * height);
    return std::isfinite(det) && std::fabs(det) > 1e-9 && std::isfinite(q.origin.x) && std::isfinite(q.origin.y);
}
}  // namespace

// The plain copies live in the sprite entries and the tinted ones in cuts_, so both places are
// emptied before the sheets go.
SpriteSheets::~SpriteSheets() {
    DropCuts();
    for (auto& [name, e] : sprites_) Free(e.plain);
    for (Sheet& s : sheets_)
        if (s.pixels) cairo_surface_destroy(s.pixels);
}

void SpriteSheets::Free(Cut& cut) {
    if (cut.whole) cairo_surface_destroy(cut.whole);
    for (cairo_surface_t* p : cut.pieces)
        if (p) cairo_surface_destroy(p);
    // Resetting the pointers lets the same cut be filled again, and keeps a second Free from
    // destroying the surfaces twice.
    cut = {};
}

void SpriteSheets::DropCuts() {
    for (auto& [key, cut] : cuts_) Free(cut);
    cuts_.clear();
}

// Returns false, with the reason in error if given, when the index or the PNG header cannot be
// used; nothing is registered then. A bad single sprite does not fail the sheet.
bool SpriteSheets::LoadSheet(const std::string& pngPath, const std::string& jsonPath, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    std::ifstream in(jsonPath, std::ios::binary);
    if (!in) return fail("cannot read " + jsonPath);
    std::stringstream text;
    text << in.rdbuf();
    // Parsing without exceptions: malformed text gives a discarded value, which the next check
    // turns into a failure.
    nlohmann::json index = nlohmann::json::parse(text.str(), nullptr, false);
    if (index.is_discarded() || !index.is_object() || !index.contains("sprites") || !index["sprites"].is_object())
        return fail(jsonPath + " is not a sprite index");
    // The size from the PNG's header; its pixels are read when first drawn.
    std::ifstream png(pngPath, std::ios::binary);
    // These bytes hold the signature (0 to 7), the length and type of the first chunk (8 to 15),
    // then width at 16 and height at 20, both big-endian.
    unsigned char head[24] = {};
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!png.read(reinterpret_cast<char*>(head), sizeof head) || std::memcmp(head, kSignature, 8) != 0 ||
        std::memcmp(head + 12, "IHDR", 4) != 0)
        return fail("cannot read the picture " + pngPath);
    auto bigEndian = [&](int at) {
        return static_cast<int64_t>(head[at]) << 24 | head[at + 1] << 16 | head[at + 2] << 8 | head[at + 3];
    };
    const int64_t sw = bigEndian(16), sh = bigEndian(20);
    const int sheetIndex = static_cast<int>(sheets_.size());
    sheets_.push_back({pngPath});
    for (auto& [name, v] : index["sprites"].items()) {
        auto num = [&](const char* key) {
            // A missing or non-integer number becomes -1, which the rectangle check below rejects.
            return v.contains(key) && v[key].is_number_integer() ? v[key].get<int>() : -1;
        };
        SheetSprite r{num("x"), num("y"), num("w"), num("h")};
        // A rectangle outside the sheet would read past its pixels: the sprite is left out.
        if (r.x < 0 || r.y < 0 || r.w <= 0 || r.h <= 0 || r.x + r.w > sw || r.y + r.h > sh) {
            Log::Warning("sprite \"" + name + "\" of " + jsonPath + " lies outside its sheet; left out");
            continue;
        }
        // The order is left, top, right, bottom. Borders that are negative or together exceed the
        // sprite are ignored, and the sprite is still kept.
        if (v.contains("border") && v["border"].is_array() && v["border"].size() == 4) {
            std::array<int, 4> b{};
            for (size_t i = 0; i < 4; ++i) b[i] = v["border"][i].is_number_integer() ? v["border"][i].get<int>() : 0;
            if (b[0] >= 0 && b[1] >= 0 && b[2] >= 0 && b[3] >= 0 && b[0] + b[2] <= r.w && b[1] + b[3] <= r.h) {
                r.left = b[0];
                r.top = b[1];
                r.right = b[2];
                r.bottom = b[3];
            }
        }
        // The first sprite of a name stays; a later one of the same name is dropped without a
        // message.
        sprites_.try_emplace(name, Entry{r, sheetIndex, {}});
    }
    return true;
}

int SpriteSheets::LoadFolder(const std::string& folder) {
    std::vector<fs::path> indexes;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec))
        if (e.path().extension() == ".json") indexes.push_back(e.path());
    // Directory order is unspecified, and since the first sprite of a name wins, sorting makes the
    // winner the same on each run.
    std::sort(indexes.begin(), indexes.end());
    int loaded = 0;
    for (const fs::path& json : indexes) {
        fs::path png = json;
        png.replace_extension(".png");
        std::string error;
        if (LoadSheet(png.string(), json.string(), &error))
            ++loaded;
        else
            Log::Warning("sprite sheet skipped: " + error);
    }
    return loaded;
}

std::shared_ptr<SpriteSheets> SpriteSheets::FromAssetRoots(const std::vector<std::string>& roots) {
    auto sheets = std::make_shared<SpriteSheets>();
    // Earlier roots take precedence over later ones for sprites of the same name. Roots without an
    // art folder are passed over.
    for (const std::string& root : roots) {
        std::error_code ec;
        if (fs::is_directory(root + "/art", ec)) sheets->LoadFolder(root + "/art");
    }
    return sheets;
}

bool SpriteSheets::Has(std::string_view name) const { return sprites_.find(name) != sprites_.end(); }

const SheetSprite* SpriteSheets::Find(std::string_view name) const {
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : &it->second.rect;
}

std::vector<std::string> SpriteSheets::Names() const {
    std::vector<std::string> out;
    for (auto& [name, e] : sprites_) out.push_back(name);
    std::sort(out.begin(), out.end());
    return out;
}

// Returns the decoded sheet, still owned by sheets_, or null if it cannot be read. A failure is
// remembered, so the file is tried and the warning logged once, not on every draw.
cairo_surface_t* SpriteSheets::PixelsOf(int sheet) {
    Sheet& s = sheets_[sheet];
    if (!s.pixels && !s.failed) {
        cairo_surface_t* pixels = cairo_image_surface_create_from_png(s.png.c_str());
        if (cairo_surface_status(pixels) == CAIRO_STATUS_SUCCESS) {
            s.pixels = pixels;
        } else {
            // Cairo reports a failed read through an error surface rather than null, and that
            // object has to be released too.
            cairo_surface_destroy(pixels);
            s.failed = true;
            Log::Warning("cannot read the picture sheet " + s.png + ": its sprites are drawn in their colours");
        }
    }
    return s.pixels;
}

// Gives the cached copy of a sprite in a tint, making it on first use, or null when the sheet has
// no pixels. White copies stay with the sprite's entry and do not count towards the bound. A
// tinted result is good only until a later call that drops the cuts.
SpriteSheets::Cut* SpriteSheets::CutFor(const std::string& name, Entry& e, Color32 tint) {
    if (tint.r == 255 && tint.g == 255 && tint.b == 255) {
        if (!e.plain.whole) {
            cairo_surface_t* pixels = PixelsOf(e.sheet);
            if (!pixels) return nullptr;
            e.plain.whole = CopyPart(pixels, e.rect.x, e.rect.y, e.rect.w, e.rect.h, tint);
        }
        return &e.plain;
    }
    cairo_surface_t* pixels = PixelsOf(e.sheet);
    if (!pixels) return nullptr;
    // Tints come and go with tweens: past a bound the copies start over rather than pile up.
    constexpr size_t kMaxCuts = 2048;
    // Dropping comes before the lookup, since it would free the very cut about to be returned.
    if (cuts_.size() >= kMaxCuts) DropCuts();
    const uint32_t key = (static_cast<uint32_t>(tint.r) << 16) | (static_cast<uint32_t>(tint.g) << 8) | tint.b;
    Cut& cut = cuts_[{name, key}];
    if (!cut.whole) cut.whole = CopyPart(pixels, e.rect.x, e.rect.y, e.rect.w, e.rect.h, tint);
    return &cut;
}

// True means the sprite is dealt with, even if nothing of it shows; false means its name is
// unknown or its sheet unreadable, and nothing was drawn.
bool SpriteSheets::Draw(Canvas& canvas, std::string_view name, const PictureQuad& quad, float width, float height,
                        const SpriteLook& look, const PixelBox& clip) {
    auto it = sprites_.find(name);
    if (it == sprites_.end()) return false;
    Entry& e = it->second;
    const SheetSprite& s = e.rect;
    if (look.alpha <= 0 || !Drawable(quad, width, height)) return true;
    if (clip.x0 >= clip.x1 || clip.y0 >= clip.y1) return true;
    const bool filled = look.type == Sprite::Type::Filled;
    if (filled && look.fillAmount <= 0) return true;
    const Vector4 dr = look.drawRegion;
    if (dr.z <= dr.x || dr.w <= dr.y) return true;

    // The tint's alpha plays no part in the copy, so a fading sprite reuses one cut; look.alpha is
    // applied while painting.
    Cut* found = CutFor(it->first, e, {ToByte(look.tint.r), ToByte(look.tint.g), ToByte(look.tint.b), 255});
    if (!found) return false;
    Cut& cut = *found;
    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    ClipTo(canvas, clip);
    SetQuadMatrix(canvas, quad, width, height);
    const double w = width, h = height;
    if (dr.x > 0 || dr.y > 0 || dr.z < 1 || dr.w < 1) {
        // The region is left, bottom, right, top as fractions with y up. For (0, 0.5, 1, 1) and a
        // height of 100 the rectangle starts at y 0 and is 50 high: the top half.
        cairo_rectangle(cr, dr.x * w, (1 - dr.w) * h, (dr.z - dr.x) * w, (dr.w - dr.y) * h);
        cairo_clip(cr);
    }
    // Mirrors by mapping x to w - x. The draw region was clipped before this and stays in place,
    // whereas the fill clip below comes after it and is mirrored with the picture.
    if (look.flip == Sprite::Flip::Horizontally || look.flip == Sprite::Flip::Both) {
        cairo_translate(cr, w, 0);
        cairo_scale(cr, -1, 1);
    }
    if (look.flip == Sprite::Flip::Vertically || look.flip == Sprite::Flip::Both) {
        cairo_translate(cr, 0, h);
        cairo_scale(cr, 1, -1);
    }
    if (filled && look.fillAmount < 1) ClipFill(cr, look, w, h);

    const bool bordered = s.left + s.top + s.right + s.bottom > 0;
    if (look.type == Sprite::Type::Sliced && bordered) {
        // Borders keep their size; they shrink together when the widget is smaller than both.
        const double kx = s.left + s.right > w ? w / (s.left + s.right) : 1.0;
        const double ky = s.top + s.bottom > h ? h / (s.top + s.bottom) : 1.0;
        const int sx[4] = {0, s.left, s.w - s.right, s.w}, sy[4] = {0, s.top, s.h - s.bottom, s.h};
        const double dx[4] = {0, s.left * kx, w - s.right * kx, w}, dy[4] = {0, s.top * ky, h - s.bottom * ky, h};
        // Whole pixels per piece, so neighbouring pieces leave no seam between them.
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col) {
                const int pw = sx[col + 1] - sx[col], ph = sy[row + 1] - sy[row];
                if (pw <= 0 || ph <= 0) continue;
                // Each piece is a surface of its own, so that extending its edges repeats its own
                // pixels and not its neighbour's. It is cut from the already tinted copy, hence
                // the white tint here, and kept in the cut for later draws.
                cairo_surface_t*& piece = cut.pieces[row * 3 + col];
                if (!piece) piece = CopyPart(cut.whole, sx[col], sy[row], pw, ph, {255, 255, 255, 255});
                PaintStretched(cr, piece, pw, ph, dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row],
                               look.alpha);
            }
    } else if (look.type == Sprite::Type::Tiled) {
        // The picture repeats at its own size from the top-left corner.
        cairo_rectangle(cr, 0, 0, w, h);
        cairo_clip(cr);
        cairo_set_source_surface(cr, cut.whole, 0, 0);
        cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_REPEAT);
        cairo_pattern_set_filter(cairo_get_source(cr), FilterFor(cr));
        cairo_paint_with_alpha(cr, look.alpha);
    } else {
        // Simple and filled sprites end here, and so do sliced ones without borders.
        PaintStretched(cr, cut.whole, s.w, s.h, 0, 0, w, h, look.alpha);
    }
    // Also undoes the clips, the matrix and the antialias setting, so the next draw starts from
    // the caller's state.
    cairo_restore(cr);
    return true;
}

}  // namespace engine::ui::capture
