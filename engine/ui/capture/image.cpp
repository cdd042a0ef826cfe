/*
 * Keeps a picture as tightly packed RGBA bytes and writes it out as a PNG. At and Set share one
 * offset formula and check their bounds; WritePng checks the buffer's size, copies it into the
 * encoder's picture and saves the encoded bytes.
 */
#include "engine/ui/capture/image.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/media/image_codec.h"

namespace engine::ui::capture {

Image::Image(int w, int h, Color32 fill) : width(w < 0 ? 0 : w), height(h < 0 ? 0 : h) {
    // The cast comes first so the product is computed in size_t and not in int.
    rgba.resize(static_cast<size_t>(width) * height * 4);
    for (size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = fill.r;
        rgba[i + 1] = fill.g;
        rgba[i + 2] = fill.b;
        rgba[i + 3] = fill.a;
    }
}

Color32 Image::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {};
    // In a picture 10 wide, (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Image::Set(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

bool WritePng(const Image& image, const std::string& path, std::string* error) {
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    // The fields are public and can drift apart; the memcpy below needs rgba to be exactly this
    // long.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4)
        return fail("the picture is empty");
    // One PNG encoder for the engine: the media part's.
    media::Image pixels;
    pixels.width = image.width;
    pixels.height = image.height;
    pixels.pixels.resize(static_cast<size_t>(image.width) * image.height);
    static_assert(sizeof(Color32) == 4, "a pixel is four bytes, r g b a");
    std::memcpy(pixels.pixels.data(), image.rgba.data(), image.rgba.size());
    std::vector<uint8_t> png = media::EncodePng(pixels);
    if (png.empty()) return fail("cannot encode the picture as PNG");

    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return fail("cannot open " + path + ": " + std::strerror(errno));
    bool written = std::fwrite(png.data(), 1, png.size(), f) == png.size();
    int writeErr = errno;
    bool flushed = std::fflush(f) == 0;
    if (!flushed) writeErr = errno;
    // Buffered bytes may fail only at the flush or the close, so all three results count. The file
    // is closed even after a failed write, and a close error is reported only if nothing failed
    // earlier.
    bool closed = std::fclose(f) == 0;
    if (!closed && written && flushed) writeErr = errno;
    if (!written || !flushed || !closed) return fail("cannot write " + path + ": " + std::strerror(writeErr));
    return true;
}

}  // namespace engine::ui::capture
