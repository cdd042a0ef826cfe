#pragma once
// PNG and JPEG pictures to and from 8-bit RGBA pixels (libpng, libjpeg).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine::media {

// Pixels row by row from the top row down.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;
};

struct ImageDecode {
    bool ok = false;
    std::string error;
    Image image;
};

// The largest width or height a decode accepts: a picture that claims more is refused before
// any pixel memory is taken, so a damaged or hostile file cannot exhaust memory.
inline constexpr int kMaxImageDimension = 4096;

// Decodes a PNG or a JPEG, told apart by their signatures.
ImageDecode DecodeImage(const uint8_t* data, size_t size, int maxDimension = kMaxImageDimension);
inline ImageDecode DecodeImage(const std::vector<uint8_t>& bytes, int maxDimension = kMaxImageDimension) {
    return DecodeImage(bytes.data(), bytes.size(), maxDimension);
}

// An RGBA PNG of the image; empty when the image is empty or inconsistent.
std::vector<uint8_t> EncodePng(const Image& image);

bool IsPng(const uint8_t* data, size_t size);
bool IsJpeg(const uint8_t* data, size_t size);

}  // namespace engine::media
