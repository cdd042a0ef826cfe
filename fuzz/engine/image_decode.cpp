// Picture decoding (textures from PNG and JPEG bytes): damaged or hostile bytes fail cleanly,
// and what decodes survives a PNG round trip unchanged.
#include <cstddef>
#include <cstdint>

#include "engine/media/image_codec.h"
#include "fuzz/engine/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace engine::media;
    // A small cap keeps each run quick; the cap is checked by the same code at any size.
    constexpr int kCap = 512;
    ImageDecode d = DecodeImage(data, size, kCap);
    if (!d.ok) {
        if (d.error.empty()) fuzzsupport::Broken("a failed decode says why");
        return 0;
    }
    const Image& img = d.image;
    if (img.width < 1 || img.height < 1 || img.width > kCap || img.height > kCap)
        fuzzsupport::Broken("a decoded picture is within the cap");
    if (img.pixels.size() != size_t(img.width) * size_t(img.height)) fuzzsupport::Broken("one pixel per cell");
    std::vector<uint8_t> png = EncodePng(img);
    if (png.empty()) fuzzsupport::Broken("a decoded picture encodes");
    ImageDecode back = DecodeImage(png, kCap);
    if (!back.ok || back.image.width != img.width || back.image.height != img.height || back.image.pixels != img.pixels)
        fuzzsupport::Broken("the PNG round trip keeps every pixel");
    return 0;
}
