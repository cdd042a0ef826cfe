/*
 * Encodes small PNG and JPEG pictures in memory with libpng and libjpeg, then checks the size,
 * pixels and errors that Texture reports after loading them. The expected colours are the ones
 * given to the encoders, so decoding is mostly measured against those libraries; one round trip
 * uses the texture's own PNG encoder. Pictures are listed top row first while textures count rows
 * from the bottom, so a comparison has to flip y. PNG pixels must match exactly, JPEG ones within
 * a tolerance. The last tests cover failed loads, settings, assets and the handles to a destroyed
 * texture.
 */
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <jpeglib.h>
#include <png.h>

#include "engine/media/material.h"
#include "engine/media/texture.h"
#include "engine/resources/assets.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::Color32;
using engine::media::FilterMode;
using engine::media::Texture;
using engine::media::TextureFormat;

// A picture whose pixels tell where they are: red grows to the right, green downwards; the top
// left pixel is marked pure blue.
std::vector<Color32> Pattern(int w, int h) {
    // For a width of 7, red goes 0, 42, 85 and so on up to 255. The max keeps a picture one pixel
    // wide or high from dividing by zero, and the alternating alpha of 100 and 101 tells
    // neighbouring columns apart.
    std::vector<Color32> px(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            px[size_t(y) * w + x] = {uint8_t(x * 255 / std::max(1, w - 1)), uint8_t(y * 255 / std::max(1, h - 1)), 40,
                                     uint8_t(100 + x % 2)};
    // Blue is 40 everywhere else, so a flipped or mirrored picture shows at once. This needs at
    // least one pixel.
    px[0] = {0, 0, 255, 255};
    return px;
}

struct PngOut {
    std::vector<uint8_t> bytes;
};

// libpng hands over the file in pieces, so each call appends. The pointer is the one given to
// png_set_write_fn.
void PngWrite(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<PngOut*>(png_get_io_ptr(png));
    out->bytes.insert(out->bytes.end(), data, data + length);
}

// Written with libpng's own writer, top row first, as files store them.
std::vector<uint8_t> WritePng(int w, int h, const std::vector<Color32>& px, bool alpha = true) {
    PngOut out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // Made before setjmp, so that a jump back from libpng doesn't skip the vector's destructor.
    std::vector<uint8_t> row(size_t(w) * 4);
    // An error inside libpng jumps back to this point, and the caller then gets an empty vector.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &out, PngWrite, nullptr);
    // The colour type has to agree with the packing below: four bytes a pixel with alpha, three
    // without.
    png_set_IHDR(png, info, w, h, 8, alpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < h; ++y) {
        size_t n = 0;
        for (int x = 0; x < w; ++x) {
            const Color32& c = px[size_t(y) * w + x];
            row[n++] = c.r;
            row[n++] = c.g;
            row[n++] = c.b;
            // Without alpha the pixels close up: two of them take 6 of the row's 8 bytes, and the
            // rest goes unused.
            if (alpha) row[n++] = c.a;
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out.bytes;
}

// Written with libjpeg: the left half one colour, the right half another.
std::vector<uint8_t> WriteJpeg(int w, int h, Color32 left, Color32 right) {
    jpeg_compress_struct cinfo;
    jpeg_error_mgr err;
    // The error handler has to be in place before jpeg_create_compress, which may already report
    // through it. The standard one ends the process on a fatal error, so there is no failure
    // result here.
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    unsigned char* mem = nullptr;
    unsigned long size = 0;
    // As mem starts out null, libjpeg allocates the buffer itself and leaves it to the caller to
    // free.
    jpeg_mem_dest(&cinfo, &mem, &size);
    cinfo.image_width = w;
    cinfo.image_height = h;
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space, so that is set first; they also set a
    // quality, so the call for 95 has to follow.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 95, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<uint8_t> row(size_t(w) * 3);
    for (int x = 0; x < w; ++x) {
        const Color32& c = x < w / 2 ? left : right;
        row[x * 3] = c.r;
        row[x * 3 + 1] = c.g;
        row[x * 3 + 2] = c.b;
    }
    // Every line of the picture is the same row; jpeg_write_scanlines advances next_scanline,
    // which ends the loop.
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&cinfo, &r, 1);
    }
    // Finishing writes out what is still buffered and settles mem and size, so the bytes can't be
    // copied before it.
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    std::vector<uint8_t> bytes(mem, mem + size);
    std::free(mem);
    return bytes;
}

void ExpectClose(Color32 a, Color32 b, int tol, const std::string& what) {
    EXPECT_NEAR(a.r, b.r, tol) << what;
    EXPECT_NEAR(a.g, b.g, tol) << what;
    EXPECT_NEAR(a.b, b.b, tol) << what;
    EXPECT_NEAR(a.a, b.a, tol) << what;
}

using TextureTest = testsupport::EngineTest;

TEST_F(TextureTest, APngDecodesToItsSizeAndPixelsWithTheBottomRowFirst) {
    // Unequal sides make swapped width and height show up.
    const int w = 7, h = 5;
    auto px = Pattern(w, h);
    Texture* t = Texture::Create(1, 1, TextureFormat::RGBA32, false);
    ASSERT_TRUE(t->LoadImage(WritePng(w, h, px)));
    EXPECT_EQ(t->width(), w);
    EXPECT_EQ(t->height(), h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) ASSERT_EQ(t->GetPixel32(x, h - 1 - y), px[size_t(y) * w + x]) << x << "," << y;
    // The top left of the file (marked blue) is the texture's top left, (0, height - 1).
    EXPECT_EQ(t->GetPixel32(0, h - 1), (Color32{0, 0, 255, 255}));
    // A byte of 255 reads as exactly 1 in the float colour.
    EXPECT_EQ(t->GetPixel(0, h - 1).b, 1.0f);
    EXPECT_EQ(t->GetPixel32(w, 0), Color32{});  // outside reads clear
}

TEST_F(TextureTest, TheTextureFormatDecidesWhatIsKept) {
    auto png = WritePng(2, 1, {{10, 20, 30, 40}, {50, 60, 70, 80}});
    Texture* rgb = Texture::Create(1, 1, TextureFormat::RGB24);
    ASSERT_TRUE(rgb->LoadImage(png));
    // RGB24 drops the file's alpha of 80, and the pixel reads back opaque.
    EXPECT_EQ(rgb->GetPixel32(1, 0), (Color32{50, 60, 70, 255}));
    Texture* alpha = Texture::Create(1, 1, TextureFormat::Alpha8);
    ASSERT_TRUE(alpha->LoadImage(png));
    // Alpha8 keeps nothing but the alpha, and the colour reads back white.
    EXPECT_EQ(alpha->GetPixel32(0, 0), (Color32{255, 255, 255, 40}));
    // A PNG without alpha reads opaque.
    Texture* rgba = Texture::Create(1, 1);
    ASSERT_TRUE(rgba->LoadImage(WritePng(2, 1, {{10, 20, 30, 40}, {50, 60, 70, 80}}, false)));
    EXPECT_EQ(rgba->GetPixel32(0, 0), (Color32{10, 20, 30, 255}));
}

TEST_F(TextureTest, AJpegDecodesToItsSizeAndColours) {
    Color32 red{200, 30, 30, 255}, blue{20, 40, 210, 255};
    Texture* t = Texture::Create(1, 1);
    ASSERT_TRUE(t->LoadImage(WriteJpeg(32, 16, red, blue))) << t->lastError();
    EXPECT_EQ(t->width(), 32);
    EXPECT_EQ(t->height(), 16);
    // Both points lie well away from the edge between the colours at x = 16, where compression may
    // mix them.
    ExpectClose(t->GetPixel32(4, 8), red, 8, "left");
    ExpectClose(t->GetPixel32(28, 8), blue, 8, "right");
}

TEST_F(TextureTest, DamagedOrOversizedPicturesFailAndLeaveTheTextureAsItWas) {
    auto png = WritePng(8, 8, Pattern(8, 8));
    auto jpeg = WriteJpeg(32, 32, {255, 0, 0, 255}, {0, 255, 0, 255});
    // Takes the bytes by value, so the whole picture stays intact for the next case.
    auto cut = [](std::vector<uint8_t> b, size_t keep) {
        b.resize(keep);
        return b;
    };
    // XOR with a value other than zero is sure to change the byte. Offset 20 falls in the height
    // within the PNG header, and 20 from the end falls in the last bytes of the pixel data, so in
    // both the chunk's checksum no longer fits.
    auto flip = [](std::vector<uint8_t> b, size_t at) {
        b[at] ^= 0x5a;
        return b;
    };
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* error;
    };
    // One pixel over on a single side is enough to be refused, and keeps the pictures small.
    const int big = engine::media::kMaxImageDimension + 1;
    std::vector<Case> cases = {
        {"no bytes", {}, "no bytes"},
        {"text", {'h', 'e', 'l', 'l', 'o'}, "neither a PNG nor a JPEG"},
        {"a PNG signature alone", cut(png, 8), "PNG"},
        {"a PNG cut in half", cut(png, png.size() / 2), "PNG"},
        {"a PNG with a damaged header", flip(png, 20), "PNG"},
        {"a PNG with damaged pixels", flip(png, png.size() - 20), "PNG"},
        {"a PNG too wide", WritePng(big, 1, std::vector<Color32>(big)), "larger than the limit of 4096"},
        {"a PNG too high", WritePng(1, big, std::vector<Color32>(big)), "larger than the limit"},
        {"a JPEG start marker alone", cut(jpeg, 3), "JPEG"},
        {"a JPEG cut short", cut(jpeg, jpeg.size() * 2 / 3), "JPEG"},
        {"a JPEG too wide", WriteJpeg(big, 8, {}, {}), "larger than the limit"},
    };
    Texture* t = Texture::Create(1, 1);
    // Real content first, so that a failed load which cleared or resized the texture would be
    // noticed. The cases share this texture, each finding it as the one before left it.
    ASSERT_TRUE(t->LoadImage(WritePng(3, 2, Pattern(3, 2))));
    auto before = t->pixels();
    for (auto& c : cases) {
        EXPECT_FALSE(t->LoadImage(c.bytes)) << c.what;
        EXPECT_NE(t->lastError().find(c.error), std::string::npos) << c.what << ": " << t->lastError();
        EXPECT_EQ(t->width(), 3) << c.what;
        EXPECT_EQ(t->height(), 2) << c.what;
        EXPECT_EQ(t->pixels(), before) << c.what;
    }
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "larger than the limit"));
    // The limit itself is fine.
    const int edge = engine::media::kMaxImageDimension;
    EXPECT_TRUE(t->LoadImage(WritePng(edge, 1, std::vector<Color32>(edge)))) << t->lastError();
    EXPECT_EQ(t->width(), edge);
}

TEST_F(TextureTest, SettingsPixelsAndAPngRoundTrip) {
    Texture* t = Texture::Create(3, 2, TextureFormat::RGBA32, true);
    EXPECT_EQ(t->filterMode, FilterMode::Bilinear);
    t->filterMode = FilterMode::Point;
    EXPECT_EQ(t->filterMode, FilterMode::Point);
    // A 3 by 2 texture has two levels, 3 by 2 and 1 by 1.
    EXPECT_EQ(t->mipmapCount(), 2);
    EXPECT_EQ(t->GetPixel32(2, 1), Color32{});
    t->SetPixel(2, 1, {1, 0.5f, 0, 1});
    // Half of 255 is 127.5, which rounds up to 128.
    EXPECT_EQ(t->GetPixel32(2, 1), (Color32{255, 128, 0, 255}));
    // Five colours for six pixels are refused.
    EXPECT_FALSE(t->SetPixels32(std::vector<Color32>(5)));
    auto png = t->EncodeToPNG();
    Texture* back = Texture::Create(1, 1);
    ASSERT_TRUE(back->LoadImage(png));
    EXPECT_EQ(back->width(), 3);
    EXPECT_EQ(back->pixels(), t->pixels());
    t->Resize(0, 9000);  // kept within the limits
    EXPECT_EQ(t->width(), 1);
    EXPECT_EQ(t->height(), engine::media::kMaxImageDimension);
}

TEST_F(TextureTest, LoadingFromAnAssetAndDestroying) {
    engine::media::Texture::Destroy(nullptr);
    engine::Assets::RegisterBytes("Textures/pic", WritePng(4, 3, Pattern(4, 3)));
    engine::Assets::RegisterBytes("Textures/broken", {1, 2, 3});
    Texture* t = Texture::Load("Textures/pic", FilterMode::Trilinear);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->width(), 4);
    EXPECT_EQ(t->filterMode, FilterMode::Trilinear);
    // Bytes that can't be decoded and a name that was never registered both give null, not an
    // empty texture.
    EXPECT_EQ(Texture::Load("Textures/broken"), nullptr);
    EXPECT_EQ(Texture::Load("Textures/none"), nullptr);

    engine::Ref<Texture> ref(t);
    auto* mat = engine::media::Material::Create("m");
    mat->mainTexture = t;
    Texture::Destroy(t);
    // Destroying empties the handle here and the one inside the material; the raw pointer t isn't
    // cleared and must not be used after this.
    EXPECT_FALSE(ref);
    EXPECT_FALSE(mat->mainTexture);
}

}  // namespace
