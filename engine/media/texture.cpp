/*
 * Holds a picture as Color32 values, bottom row first, whatever its TextureFormat. LoadImage,
 * SetPixel and SetPixels32 pass their colours through Convert, which applies the format's limits
 * at writing time, so reads need no conversion. Create hands new textures to MediaService, and
 * Destroy releases them there. The pixel accessors rely on pixels_ holding width_ * height_
 * entries, so a change of size must change all three together.
 */
#include "engine/media/texture.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/log.h"
#include "engine/media/media_service.h"
#include "engine/resources/assets.h"

namespace engine::media {

namespace {
int ClampSize(int v, const char* what) {
    if (v >= 1 && v <= kMaxImageDimension) return v;
    int c = std::clamp(v, 1, kMaxImageDimension);
    Log::Warning(std::string("texture ") + what + " " + std::to_string(v) + " is outside 1.." +
                 std::to_string(kMaxImageDimension) + "; using " + std::to_string(c));
    return c;
}

// Rounds to the nearest step rather than cutting off: 0.5 is 127.5 and becomes 128.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f)); }
}  // namespace

// pixels_ is sized from the clamped members, which works because width_ and height_ are declared
// before it.
Texture::Texture(int width, int height, TextureFormat format, bool mipmap)
    : width_(ClampSize(width, "width")),
      height_(ClampSize(height, "height")),
      format_(format),
      mipmap_(mipmap),
      pixels_(size_t(width_) * size_t(height_)) {}

Texture* Texture::Create(int width, int height, TextureFormat format, bool mipmap) {
    // The constructor is private, out of reach of std::make_unique, hence the plain new.
    return MediaService::Get().Adopt(std::unique_ptr<Texture>(new Texture(width, height, format, mipmap)));
}

Texture* Texture::Load(std::string_view path, FilterMode filter) {
    auto bytes = Assets::LoadBytes(path);
    if (!bytes) return nullptr;
    // A trial decode comes first, so bad bytes return before a texture is created and adopted.
    // LoadImage then decodes them again and replaces the 1 by 1 placeholder.
    auto decoded = DecodeImage(*bytes);
    if (!decoded.ok) {
        Log::Warning("texture " + std::string(path) + ": " + decoded.error);
        return nullptr;
    }
    Texture* t = Create(1, 1);
    t->LoadImage(*bytes);
    t->name = std::string(path);
    t->filterMode = filter;
    return t;
}

void Texture::Destroy(Texture* texture) {
    if (texture) MediaService::Get().Release(texture);
}

// Counts halvings of the longer side down to 1: 256 x 64 gives 9, and 5 goes 5, 2, 1 for 3.
// pixels_ holds the full size level alone.
int Texture::mipmapCount() const {
    if (!mipmap_) return 1;
    int n = 1;
    for (int s = std::max(width_, height_); s > 1; s /= 2) ++n;
    return n;
}

Color32 Texture::Convert(Color32 c) const {
    switch (format_) {
        case TextureFormat::RGB24: return {c.r, c.g, c.b, 255};
        case TextureFormat::Alpha8: return {255, 255, 255, c.a};
        default: return c;
    }
}

bool Texture::LoadImage(const std::vector<uint8_t>& bytes) {
    auto decoded = DecodeImage(bytes);
    // Returns before size or pixels are touched, which is what keeps the old picture on failure.
    if (!decoded.ok) {
        lastError_ = decoded.error;
        Log::Warning("texture " + (name.empty() ? std::string("(unnamed)") : name) + ": " + decoded.error);
        return false;
    }
    lastError_.clear();
    const Image& img = decoded.image;
    width_ = img.width;
    height_ = img.height;
    pixels_.resize(img.pixels.size());
    // Files store the top row first; textures keep the bottom row first.
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            pixels_[size_t(height_ - 1 - y) * width_ + x] = Convert(img.pixels[size_t(y) * width_ + x]);
    return true;
}

Image Texture::ToImage() const {
    Image img;
    img.width = width_;
    img.height = height_;
    img.pixels.resize(pixels_.size());
    // The same flip as in LoadImage, which undoes itself: in a picture 4 high, row 0 comes from
    // row 3.
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            img.pixels[size_t(y) * width_ + x] = pixels_[size_t(height_ - 1 - y) * width_ + x];
    return img;
}

std::vector<uint8_t> Texture::EncodeToPNG() const { return EncodePng(ToImage()); }

Color32 Texture::GetPixel32(int x, int y) const {
    // Both axes are tested because x == width_ would otherwise read the first pixel of the row
    // above.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    return pixels_[size_t(y) * width_ + x];
}

Color Texture::GetPixel(int x, int y) const {
    Color32 c = GetPixel32(x, y);
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

void Texture::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[size_t(y) * width_ + x] = Convert({ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)});
}

bool Texture::SetPixels32(const std::vector<Color32>& pixels) {
    if (pixels.size() != pixels_.size()) return false;
    for (size_t i = 0; i < pixels.size(); ++i) pixels_[i] = Convert(pixels[i]);
    return true;
}

void Texture::Resize(int width, int height) {
    width_ = ClampSize(width, "width");
    height_ = ClampSize(height, "height");
    // assign overwrites the old pixels too; resize would keep them, laid out for the former width.
    pixels_.assign(size_t(width_) * size_t(height_), Color32{});
}

}  // namespace engine::media
