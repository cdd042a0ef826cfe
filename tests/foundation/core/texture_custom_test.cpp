#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/media/image_codec.h"
#include "engine/media/media_service.h"
#include "engine/resources/assets.h"
#include "foundation/core/TextureCustom.h"
#include "tests/support/engine_fixture.h"

namespace {

using Brivo::TextureCustom;
using engine::Color32;
using engine::media::FilterMode;
using engine::media::Texture;
using engine::media::TextureFormat;

// A w x h PNG, top row first as files store it; the top left pixel is marked and the rest told
// apart by their position.
std::vector<uint8_t> MakePng(int w, int h) {
    engine::media::Image img;
    img.width = w;
    img.height = h;
    img.pixels.resize(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.pixels[size_t(y) * w + x] = {uint8_t(x * 10), uint8_t(y * 10), 90, 128};
    img.pixels[0] = {255, 0, 0, 255};
    return engine::media::EncodePng(img);
}

class TextureCustomTest : public testsupport::EngineTest {
protected:
    size_t Assets() { return engine::media::MediaService::Get().assetCount(); }
};

TEST_F(TextureCustomTest, APngDecodesToItsSizeWithTheFilterAndWithoutMipmaps) {
    const auto png = MakePng(5, 3);
    ASSERT_FALSE(png.empty());
    for (FilterMode filter : {FilterMode::Point, FilterMode::Bilinear, FilterMode::Trilinear}) {
        Texture* t = TextureCustom::BytesToTexture(png, TextureFormat::RGBA32, filter);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->width(), 5);
        EXPECT_EQ(t->height(), 3);
        EXPECT_EQ(t->format(), TextureFormat::RGBA32);
        EXPECT_FALSE(t->mipmap());
        EXPECT_EQ(t->filterMode, filter);
        // The file's top left is the texture's top left.
        EXPECT_EQ(t->GetPixel32(0, 2), (Color32{255, 0, 0, 255}));
        EXPECT_EQ(t->GetPixel32(4, 0), (Color32{40, 20, 90, 128}));
    }
}

TEST_F(TextureCustomTest, TheRequestedFormatIsKept) {
    const auto png = MakePng(2, 1);
    struct Case {
        TextureFormat format;
        Color32 topLeft;
        Color32 other;
    };
    for (const Case& c : {Case{TextureFormat::RGBA32, {255, 0, 0, 255}, {10, 0, 90, 128}},
                          Case{TextureFormat::ARGB32, {255, 0, 0, 255}, {10, 0, 90, 128}},
                          Case{TextureFormat::RGB24, {255, 0, 0, 255}, {10, 0, 90, 255}},
                          Case{TextureFormat::Alpha8, {255, 255, 255, 255}, {255, 255, 255, 128}}}) {
        Texture* t = TextureCustom::BytesToTexture(png, c.format, FilterMode::Point);
        ASSERT_NE(t, nullptr) << int(c.format);
        EXPECT_EQ(t->format(), c.format);
        EXPECT_EQ(t->GetPixel32(0, 0), c.topLeft) << int(c.format);
        EXPECT_EQ(t->GetPixel32(1, 0), c.other) << int(c.format);
    }
}

// Every form that takes a bytes asset: the asset forms decode as 32-bit RGBA unless told.
TEST_F(TextureCustomTest, EveryAssetFormDecodesAPresentAssetAndGivesNothingForAnAbsentOne) {
    engine::Assets::RegisterBytes("Textures/help_1", MakePng(4, 6));
    using AssetForm = std::function<Texture*(const TextureCustom::BytesAsset&, FilterMode)>;
    struct Form {
        const char* name;
        AssetForm call;
        TextureFormat format;
    };
    const std::vector<Form> forms = {
        {"ToTexture", [](auto& a, FilterMode f) { return TextureCustom::ToTexture(a, f); }, TextureFormat::RGBA32},
        {"ToTexture with a format",
         [](auto& a, FilterMode f) { return TextureCustom::ToTexture(a, TextureFormat::RGB24, f); },
         TextureFormat::RGB24},
        {"BytesToTexture of an asset", [](auto& a, FilterMode f) { return TextureCustom::BytesToTexture(a, f); },
         TextureFormat::RGBA32},
        {"TextDataToTexture", [](auto& a, FilterMode f) { return TextureCustom::TextDataToTexture(a, f); },
         TextureFormat::RGBA32},
    };
    for (const Form& form : forms) {
        Texture* t = form.call(engine::Assets::LoadBytes("Textures/help_1"), FilterMode::Bilinear);
        ASSERT_NE(t, nullptr) << form.name;
        EXPECT_EQ(t->width(), 4) << form.name;
        EXPECT_EQ(t->height(), 6) << form.name;
        EXPECT_EQ(t->format(), form.format) << form.name;
        EXPECT_EQ(t->filterMode, FilterMode::Bilinear) << form.name;

        const size_t before = Assets();
        EXPECT_EQ(form.call(engine::Assets::LoadBytes("Textures/missing"), FilterMode::Bilinear), nullptr) << form.name;
        EXPECT_EQ(form.call(std::nullopt, FilterMode::Bilinear), nullptr) << form.name;
        EXPECT_EQ(form.call(std::vector<uint8_t>{}, FilterMode::Bilinear), nullptr) << form.name;
        EXPECT_EQ(Assets(), before) << form.name;
    }
    // The bytes form without a format is 32-bit RGBA too.
    Texture* t = TextureCustom::BytesToTexture(MakePng(2, 2), FilterMode::Trilinear);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->format(), TextureFormat::RGBA32);
    EXPECT_EQ(t->filterMode, FilterMode::Trilinear);
}

// Bytes that do not decode give nothing, with the reason logged, and leave no blank texture
// behind in the engine.
TEST_F(TextureCustomTest, DamagedOrOversizedBytesGiveNothing) {
    const auto png = MakePng(8, 8);
    auto cut = [](std::vector<uint8_t> b, size_t keep) {
        b.resize(keep);
        return b;
    };
    auto flip = [](std::vector<uint8_t> b, size_t at) {
        b[at] ^= 0x5a;
        return b;
    };
    const int big = engine::media::kMaxImageDimension + 1;
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* logged;  // nullptr: nothing to decode, so nothing logged
    };
    const std::vector<Case> cases = {
        {"no bytes", {}, nullptr},
        {"one byte", {0x89}, "neither a PNG nor a JPEG"},
        {"text", {'{', '}'}, "neither a PNG nor a JPEG"},
        {"a PNG signature alone", cut(png, 8), "PNG"},
        {"a PNG cut in half", cut(png, png.size() / 2), "PNG"},
        {"a PNG with a damaged header", flip(png, 20), "PNG"},
        {"a JPEG start marker and noise", {0xFF, 0xD8, 0xFF, 0x00, 0x13, 0x37}, "JPEG"},
        {"a PNG wider than the limit", MakePng(big, 1), "larger than the limit"},
    };
    for (const Case& c : cases) {
        log.Clear();
        const size_t before = Assets();
        EXPECT_EQ(TextureCustom::BytesToTexture(c.bytes, TextureFormat::RGBA32, FilterMode::Bilinear), nullptr)
            << c.what;
        EXPECT_EQ(TextureCustom::ToTexture(TextureCustom::BytesAsset(c.bytes), FilterMode::Bilinear), nullptr)
            << c.what;
        EXPECT_EQ(Assets(), before) << c.what;
        if (c.logged)
            EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.logged)) << c.what;
        else
            EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0) << c.what;
    }
    // The limit itself decodes.
    const int edge = engine::media::kMaxImageDimension;
    Texture* t = TextureCustom::BytesToTexture(MakePng(edge, 1), FilterMode::Point);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->width(), edge);
}

TEST_F(TextureCustomTest, ATextureGivenBackIsFreedByDestroy) {
    Texture* t = TextureCustom::BytesToTexture(MakePng(2, 2), FilterMode::Bilinear);
    ASSERT_NE(t, nullptr);
    engine::Ref<Texture> ref(t);
    const size_t before = Assets();
    Texture::Destroy(t);
    EXPECT_FALSE(ref);
    EXPECT_EQ(Assets(), before - 1);
}

}  // namespace
