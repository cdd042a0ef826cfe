/*
 * Turns PNG or JPEG bytes into RGBA pixels, and pixels back into PNG bytes. DecodeImage picks a
 * decoder by signature; each decoder reads the header, checks the size against the limit, and only
 * then takes pixel memory. libpng failures arrive as return values, libjpeg failures as a jump to
 * one cleanup branch, and both end in Fail with a reason.
 */
#include "engine/media/image_codec.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>

#include <jpeglib.h>
#include <png.h>

namespace engine::media {

namespace {

ImageDecode Fail(std::string error) {
    ImageDecode d;
    d.error = std::move(error);
    return d;
}

std::string TooLarge(const char* kind, unsigned w, unsigned h, int max) {
    return std::string(kind) + ": " + std::to_string(w) + " x " + std::to_string(h) +
           " pixels is larger than the limit of " + std::to_string(max) + " per side";
}

// The limit is inclusive: with 4096, a side of 4096 passes and 4097 does not. A zero side is
// refused too.
bool SizeFits(unsigned w, unsigned h, int max) { return w > 0 && h > 0 && w <= unsigned(max) && h <= unsigned(max); }

ImageDecode DecodePng(const uint8_t* data, size_t size, int maxDimension) {
    // The simplified API keeps libpng's error jumps inside the library.
    png_image img;
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&img, data, size)) {
        std::string why = img.message;
        png_image_free(&img);
        return Fail("PNG: " + why);
    }
    if (!SizeFits(img.width, img.height, maxDimension)) {
        unsigned w = img.width, h = img.height;
        png_image_free(&img);
        return Fail(TooLarge("PNG", w, h, maxDimension));
    }
    // Asking for RGBA makes libpng convert what the file holds, such as palette or grey, so four
    // bytes per pixel can be written straight into Color32.
    img.format = PNG_FORMAT_RGBA;
    Image out;
    out.width = static_cast<int>(img.width);
    out.height = static_cast<int>(img.height);
    out.pixels.resize(size_t(out.width) * size_t(out.height));
    static_assert(sizeof(Color32) == 4, "pixels are four bytes");
    // Row stride 0 means tightly packed rows, which matches pixels: a 3 x 2 picture fills 6
    // entries, 24 bytes.
    if (!png_image_finish_read(&img, nullptr, out.pixels.data(), 0, nullptr)) {
        std::string why = img.message;
        png_image_free(&img);
        return Fail("PNG: " + why);
    }
    png_image_free(&img);
    ImageDecode d;
    d.ok = true;
    d.image = std::move(out);
    return d;
}

// libjpeg reports errors by calling back; the callback jumps back to the decode. Everything
// the decode changes after setjmp lives on the heap, so nothing is left half-known by the jump.
struct JpegState {
    jpeg_decompress_struct cinfo;
    jpeg_error_mgr err;
    jpeg_progress_mgr progress;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX] = {};
    std::vector<uint8_t> rgb;
};

// Enough for any real picture; a file with endless progressive scans is cut off.
constexpr int kMaxJpegScans = 500;

// libjpeg requires that error_exit does not return, so this formats the reason into the state,
// which outlives the jump, and lands in DecodeJpeg's setjmp branch.
void JpegFail(j_common_ptr cinfo) {
    auto* s = static_cast<JpegState*>(cinfo->client_data);
    (*cinfo->err->format_message)(cinfo, s->message);
    std::longjmp(s->jump, 1);
}

// Warnings are about damaged data (a truncated file, stray bytes): the picture is refused.
void JpegMessage(j_common_ptr cinfo, int level) {
    // Level -1 marks a warning; levels from 0 up are trace messages and are ignored.
    if (level < 0) JpegFail(cinfo);
}

// Called by libjpeg while it works. Scan 500 still passes; scan 501 leaves by the same jump as
// JpegFail, with its own message.
void JpegProgress(j_common_ptr cinfo) {
    auto* d = reinterpret_cast<j_decompress_ptr>(cinfo);
    if (d->input_scan_number > kMaxJpegScans) {
        auto* s = static_cast<JpegState*>(cinfo->client_data);
        std::snprintf(s->message, sizeof s->message, "more than %d scans", kMaxJpegScans);
        std::longjmp(s->jump, 1);
    }
}

ImageDecode DecodeJpeg(const uint8_t* data, size_t size, int maxDimension) {
    auto state = std::make_unique<JpegState>();
    JpegState* s = state.get();
    s->cinfo.err = jpeg_std_error(&s->err);
    s->err.error_exit = JpegFail;
    s->err.emit_message = JpegMessage;
    // setjmp returns 0 when first called, so decoding goes on below; a longjmp from a callback
    // comes back here with 1.
    if (setjmp(s->jump)) {
        jpeg_destroy_decompress(&s->cinfo);
        return Fail(std::string("JPEG: ") + s->message);
    }
    jpeg_create_decompress(&s->cinfo);
    s->cinfo.client_data = s;
    s->progress.progress_monitor = JpegProgress;
    s->cinfo.progress = &s->progress;
    s->cinfo.mem->max_memory_to_use = 256L << 20;
    jpeg_mem_src(&s->cinfo, data, static_cast<unsigned long>(size));
    jpeg_read_header(&s->cinfo, TRUE);
    if (!SizeFits(s->cinfo.image_width, s->cinfo.image_height, maxDimension)) {
        std::snprintf(s->message, sizeof s->message, "%s",
                      TooLarge("JPEG", s->cinfo.image_width, s->cinfo.image_height, maxDimension).c_str());
        jpeg_destroy_decompress(&s->cinfo);
        return Fail(s->message);
    }
    // Has to come between reading the header, which sets a default colour space, and starting the
    // decompression, which fixes the output.
    s->cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&s->cinfo);
    const size_t w = s->cinfo.output_width, h = s->cinfo.output_height;
    const size_t stride = w * 3;
    s->rgb.resize(stride * h);
    while (s->cinfo.output_scanline < h) {
        // Rows are packed without padding: at width 5 the stride is 15, so scanline 2 starts at
        // byte 30. Reading a row advances output_scanline, which ends the loop.
        JSAMPROW row = s->rgb.data() + size_t(s->cinfo.output_scanline) * stride;
        jpeg_read_scanlines(&s->cinfo, &row, 1);
    }
    jpeg_finish_decompress(&s->cinfo);
    jpeg_destroy_decompress(&s->cinfo);

    // Built after the last libjpeg call, so no jump can skip its destructor.
    ImageDecode d;
    d.ok = true;
    d.image.width = static_cast<int>(w);
    d.image.height = static_cast<int>(h);
    d.image.pixels.resize(w * h);
    // JPEG has no alpha, so each pixel is made opaque; pixel 2 takes bytes 6, 7 and 8.
    for (size_t i = 0; i < w * h; ++i) d.image.pixels[i] = {s->rgb[i * 3], s->rgb[i * 3 + 1], s->rgb[i * 3 + 2], 255};
    return d;
}

}  // namespace

bool IsPng(const uint8_t* data, size_t size) {
    static const uint8_t sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    return data && size >= 8 && std::memcmp(data, sig, 8) == 0;
}

bool IsJpeg(const uint8_t* data, size_t size) {
    return data && size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF;
}

ImageDecode DecodeImage(const uint8_t* data, size_t size, int maxDimension) {
    if (!data || size == 0) return Fail("no bytes to decode");
    if (IsPng(data, size)) return DecodePng(data, size, maxDimension);
    if (IsJpeg(data, size)) return DecodeJpeg(data, size, maxDimension);
    return Fail("neither a PNG nor a JPEG");
}

std::vector<uint8_t> EncodePng(const Image& image) {
    if (image.width <= 0 || image.height <= 0 || image.pixels.size() != size_t(image.width) * size_t(image.height))
        return {};
    png_image img;
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    img.width = static_cast<png_uint_32>(image.width);
    img.height = static_cast<png_uint_32>(image.height);
    img.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With a null buffer libpng reports just the size needed; the second call writes, and sets
    // size to the bytes used, to which out is trimmed.
    if (!png_image_write_to_memory(&img, nullptr, &size, 0, image.pixels.data(), 0, nullptr)) return {};
    std::vector<uint8_t> out(size);
    if (!png_image_write_to_memory(&img, out.data(), &size, 0, image.pixels.data(), 0, nullptr)) return {};
    out.resize(size);
    return out;
}

}  // namespace engine::media
