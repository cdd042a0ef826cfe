#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/ui/capture/hex_font.h"
#include "engine/ui/capture/screen_capture.h"
#include "engine/ui/label.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::Color32;
using engine::ui::ScreenCapture;
using engine::ui::capture::HexFont;

// あ as a 16 × 16 glyph: a frame with one lit pixel inside it, at (3, 3). é as an 8 × 16 one: its
// left column lit.
const char* const kFont =
    "3042:FFFF80018001900180018001800180018001800180018001800180018001FFFF\n"
    "00E9:80808080808080808080808080808080\n"
    "not a glyph line\n"
    "3042:0000000000000000000000000000000000000000000000000000000000000000\n"  // listed again: ignored
    "1F600:FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF\n"
    "0041:123\n"                                  // wrong length
    "004G:00000000000000000000000000000000\r\n";  // not hex

TEST(HexFont, ReadsHalfAndFullWidthGlyphsAndSkipsTheRest) {
    HexFont font;
    std::string error;
    ASSERT_TRUE(font.Parse(kFont, &error)) << error;
    EXPECT_EQ(font.size(), 3u);
    EXPECT_EQ(font.skippedLines(), 3u);
    const HexFont::Glyph* a = font.Find(U'\u3042');
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->width, 16);
    EXPECT_TRUE(a->Pixel(0, 0) && a->Pixel(15, 0) && a->Pixel(0, 15) && a->Pixel(15, 8));
    EXPECT_TRUE(a->Pixel(3, 3));  // 0x9001 on row 3: bits 15, 12 and 0
    EXPECT_FALSE(a->Pixel(4, 4));
    EXPECT_FALSE(a->Pixel(16, 0) || a->Pixel(-1, 0) || a->Pixel(0, 16));
    const HexFont::Glyph* e = font.Find(U'\u00E9');
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->width, 8);
    EXPECT_TRUE(e->Pixel(0, 0) && e->Pixel(0, 15));
    EXPECT_FALSE(e->Pixel(1, 0) || e->Pixel(8, 0));
    ASSERT_NE(font.Find(U'\U0001F600'), nullptr);
    EXPECT_EQ(font.Find(U'A'), nullptr);
    EXPECT_EQ(font.Find(U'\u3041'), nullptr);

    HexFont empty;
    EXPECT_FALSE(empty.Parse("nothing here\n\n", &error));
    EXPECT_FALSE(empty.LoadFile("/nonexistent/unifont.hex", &error));
    EXPECT_NE(error.find("/nonexistent/unifont.hex"), std::string::npos);
}

TEST(HexFont, TheSystemFontHoldsKanaAndKanji) {
    bool installed = false;
    for (const std::string& p : HexFont::SystemPaths()) installed |= std::filesystem::exists(p);
    if (!installed) GTEST_SKIP() << "the unifont package is not installed";
    auto font = HexFont::System();
    ASSERT_TRUE(font);
    EXPECT_GT(font->size(), 50000u);
    for (char32_t c : {U'\u3042', U'\u30A2', U'\u65E5', U'\u672C', U'\u8A9E'}) {  // あ ア 日 本 語
        const HexFont::Glyph* g = font->Find(c);
        ASSERT_NE(g, nullptr) << static_cast<unsigned>(c);
        EXPECT_EQ(g->width, 16);
    }
    ASSERT_NE(font->Find(U'\u00E9'), nullptr);
    EXPECT_EQ(font->Find(U'\u00E9')->width, 8);
    EXPECT_EQ(font->Find(U'\U0010FFFD'), nullptr);
}

class HexFontCaptureTest : public testsupport::EngineTest {
protected:
    // The label's text at font size 16 from its top-left corner at the screen's centre: one glyph
    // pixel is one picture pixel.
    engine::ui::capture::Image Draw(const std::string& text) {
        if (!label) {
            label = engine::GameObject::Create("label")->AddComponent<engine::ui::Label>();
            label->SetPivot(engine::ui::Pivot::TopLeft);
            label->SetOverflowMethod(engine::ui::Label::Overflow::ResizeFreely);
        }
        label->SetText(text);
        return ScreenCapture::Render();
    }
    engine::ui::Label* label = nullptr;
    // The pixel of glyph pixel (fx, fy) of the cell that starts cellX units right of the corner.
    static Color32 At(const engine::ui::capture::Image& img, int cellX, int fx, int fy) {
        return img.At(240 + cellX + fx, 400 + fy);
    }
    const Color32 white{255, 255, 255, 255}, bg = ScreenCapture::kBackground;
};

TEST_F(HexFontCaptureTest, CharactersOutsideAsciiComeFromTheFont) {
    auto font = std::make_shared<HexFont>();
    ASSERT_TRUE(font->Parse(kFont));
    ScreenCapture::SetFont(font);
    ScreenCapture::SetOutlineFont(nullptr);  // the fallback: no outline font file
    // "Aあé": A is 12 wide (the built-in font), あ fills a 16-wide cell, é is centred in one.
    auto img = Draw("A\xE3\x81\x82\xC3\xA9");
    EXPECT_EQ(At(img, 0, 2, 0), white);  // the built-in A's top bar
    EXPECT_EQ(At(img, 12, 0, 0), white);
    EXPECT_EQ(At(img, 12, 15, 15), white);
    EXPECT_EQ(At(img, 12, 3, 3), white);
    EXPECT_EQ(At(img, 12, 4, 4), bg);
    EXPECT_EQ(At(img, 28, 3, 5), bg);  // é's cell: the glyph starts 4 in
    EXPECT_EQ(At(img, 28, 4, 5), white);
    EXPECT_EQ(At(img, 28, 5, 5), bg);
    // A character the font lacks is still a box.
    img = Draw("\xE3\x81\x81");  // ぁ
    EXPECT_EQ(At(img, 0, 2, 0), white);
    EXPECT_EQ(At(img, 0, 7, 7), bg);
    // The same text draws the same picture every time.
    EXPECT_EQ(Draw("\xE3\x81\x82").rgba, Draw("\xE3\x81\x82").rgba);
}

}  // namespace
