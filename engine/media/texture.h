#pragma once
// Textures: pictures in memory, made empty or decoded from PNG or JPEG bytes.
//
// A texture is a media asset (media_service.h): made through Create or Load, kept by the
// engine, referred to by Ref<Texture>, and freed by Destroy (every ref reads empty at once) or by
// engine::Destroy (at the end of the frame) and engine::DestroyImmediate.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/media/image_codec.h"
#include "engine/media/media_asset.h"

namespace engine::media {

enum class TextureFormat : int { Alpha8 = 1, RGB24 = 3, RGBA32 = 4, ARGB32 = 5 };
enum class FilterMode : int { Point = 0, Bilinear = 1, Trilinear = 2 };

class Texture : public MediaAsset {
public:
    // A texture of the given size, every pixel clear (0, 0, 0, 0); sizes below 1 become 1.
    static Texture* Create(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipmap = false);
    // A texture decoded from the bytes asset at path; nothing when it is missing or undecodable.
    static Texture* Load(std::string_view path, FilterMode filter = FilterMode::Bilinear);
    // Frees it; nothing for nullptr.
    static void Destroy(Texture* texture);

    std::string name;
    FilterMode filterMode = FilterMode::Bilinear;

    int width() const { return width_; }
    int height() const { return height_; }
    TextureFormat format() const { return format_; }
    bool mipmap() const { return mipmap_; }
    int mipmapCount() const;

    // Decodes a PNG or JPEG into this texture, which takes the picture's size. The format is
    // kept: RGB24 drops the alpha, Alpha8 keeps only it. On failure (damaged data, or wider or
    // higher than kMaxImageDimension) the texture is left as it was, the reason is logged and
    // kept in lastError(), and the result is false.
    bool LoadImage(const std::vector<uint8_t>& bytes);
    const std::string& lastError() const { return lastError_; }
    // An RGBA PNG of the pixels.
    std::vector<uint8_t> EncodeToPNG() const;

    // Pixel (0, 0) is the bottom left; rows go up. Out of range reads clear and writes nothing.
    Color32 GetPixel32(int x, int y) const;
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color c);
    // Every pixel, bottom row first.
    const std::vector<Color32>& pixels() const { return pixels_; }
    // Needs width() x height() pixels; false otherwise.
    bool SetPixels32(const std::vector<Color32>& pixels);
    // A new size, every pixel clear.
    void Resize(int width, int height);
    // The pixels as an Image (top row first), as the image codec takes them.
    Image ToImage() const;

private:
    Texture(int width, int height, TextureFormat format, bool mipmap);
    Color32 Convert(Color32 c) const;

    int width_ = 1, height_ = 1;
    TextureFormat format_ = TextureFormat::RGBA32;
    bool mipmap_ = false;
    std::vector<Color32> pixels_;
    std::string lastError_;
};

}  // namespace engine::media
