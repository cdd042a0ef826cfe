// The game's pictures and text on the screen: sprites drawn from their sheets in each of the
// sprite types, the sheets the build draws, and labels in the outline font.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/ui/capture/canvas.h"
#include "engine/ui/capture/outline_font.h"
#include "engine/ui/capture/screen_capture.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "tests/support/engine_fixture.h"

namespace {

namespace ui = engine::ui;
namespace cap = engine::ui::capture;
namespace fs = std::filesystem;
using engine::Color32;
using engine::GameObject;
using ui::ScreenCapture;
using ui::Sprite;

std::shared_ptr<cap::SpriteSheets> FixtureSheets() {
    auto sheets = std::make_shared<cap::SpriteSheets>();
    EXPECT_EQ(sheets->LoadFolder(BB_TEST_ART_DIR), 2);
    return sheets;
}

// One letter a pixel: the fixtures' flat colours, K opaque black, "." nothing drawn.
char Letter(Color32 c) {
    if (c.a == 0) return '.';
    if (c.a != 255) return '?';
    struct Named {
        Color32 c;
        char letter;
    };
    static const Named kNames[] = {{{255, 0, 0, 255}, 'R'},     {{0, 255, 0, 255}, 'G'},   {{0, 0, 255, 255}, 'B'},
                                   {{255, 255, 255, 255}, 'W'}, {{255, 255, 0, 255}, 'Y'}, {{255, 0, 255, 255}, 'M'},
                                   {{0, 0, 0, 255}, 'K'}};
    for (const Named& n : kNames)
        if (n.c == c) return n.letter;
    return '?';
}

std::vector<std::string> Letters(const cap::Image& img) {
    std::vector<std::string> rows;
    for (int y = 0; y < img.height; ++y) {
        std::string row;
        for (int x = 0; x < img.width; ++x) row.push_back(Letter(img.At(x, y)));
        rows.push_back(row);
    }
    return rows;
}

struct SpriteCase {
    const char* name;
    const char* sprite;
    cap::SpriteLook look;
    int width, height;
    std::vector<std::string> want;  // rows from the top
};

cap::SpriteLook Look(Sprite::Type type, float fill = 1, Sprite::FillDirection dir = Sprite::FillDirection::Horizontal) {
    cap::SpriteLook l;
    l.type = type;
    l.fillAmount = fill;
    l.fillDirection = dir;
    return l;
}

cap::SpriteLook With(cap::SpriteLook l, void (*change)(cap::SpriteLook&)) {
    change(l);
    return l;
}

class SpriteTypes : public ::testing::TestWithParam<SpriteCase> {};

// Each case on a canvas of its own size, the sprite filling it; compared pixel by pixel.
TEST_P(SpriteTypes, DrawPixelByPixel) {
    const SpriteCase& c = GetParam();
    auto sheets = FixtureSheets();
    cap::Canvas canvas(c.width, c.height, Color32{0, 0, 0, 0});
    const float w = static_cast<float>(c.width), h = static_cast<float>(c.height);
    ASSERT_TRUE(sheets->Draw(canvas, c.sprite, {{0, 0}, {w, 0}, {0, h}}, w, h, c.look, {0, 0, c.width, c.height}));
    EXPECT_EQ(Letters(canvas.ToImage()), c.want);
}

using Type = Sprite::Type;
using Dir = Sprite::FillDirection;
const SpriteCase kSpriteCases[] = {
    {"SimpleAtItsOwnSize", "quad", Look(Type::Simple), 4, 4, {"RRGG", "RRGG", "BBWW", "BBWW"}},
    {"SimpleMirrored",
     "quad",
     With(Look(Type::Simple), [](cap::SpriteLook& l) { l.flip = Sprite::Flip::Horizontally; }),
     4,
     4,
     {"GGRR", "GGRR", "WWBB", "WWBB"}},
    {"SimpleTinted",
     "quad",
     With(Look(Type::Simple),
          [](cap::SpriteLook& l) {
              l.tint = {1, 0, 0, 1};
          }),
     4,
     4,
     {"RRKK", "RRKK", "KKRR", "KKRR"}},
    // Corners keep their size, the edges stretch one way, the middle both.
    {"SlicedStretched",
     "frame",
     Look(Type::Sliced),
     10,
     8,
     {"RRGGGGGGRR", "RRGGGGGGRR", "BBWWWWWWMM", "BBWWWWWWMM", "BBWWWWWWMM", "BBWWWWWWMM", "RRYYYYYYRR", "RRYYYYYYRR"}},
    // Smaller than its borders: they shrink together, nothing is drawn twice or out of place.
    {"SlicedSmallerThanItsBorders", "frame", Look(Type::Sliced), 2, 2, {"RR", "RR"}},
    {"FilledEmpty", "quad", Look(Type::Filled, 0), 4, 4, {"....", "....", "....", "...."}},
    {"FilledHalfFromTheLeft", "quad", Look(Type::Filled, 0.5f), 4, 4, {"RR..", "RR..", "BB..", "BB.."}},
    {"FilledHalfFromTheRight",
     "quad",
     With(Look(Type::Filled, 0.5f), [](cap::SpriteLook& l) { l.invert = true; }),
     4,
     4,
     {"..GG", "..GG", "..WW", "..WW"}},
    {"FilledHalfFromTheBottom",
     "quad",
     Look(Type::Filled, 0.5f, Dir::Vertical),
     4,
     4,
     {"....", "....", "BBWW", "BBWW"}},
    {"FilledHalfFromTheTop",
     "quad",
     With(Look(Type::Filled, 0.5f, Dir::Vertical), [](cap::SpriteLook& l) { l.invert = true; }),
     4,
     4,
     {"RRGG", "RRGG", "....", "...."}},
    // Clockwise from the top: the first half of the turn is the right-hand side.
    {"FilledHalfRadial", "quad", Look(Type::Filled, 0.5f, Dir::Radial360), 4, 4, {"..GG", "..GG", "..WW", "..WW"}},
    {"FilledFull", "quad", Look(Type::Filled, 1), 4, 4, {"RRGG", "RRGG", "BBWW", "BBWW"}},
    {"TiledFromTheTopLeft", "tile", Look(Type::Tiled), 5, 3, {"RGRGR", "BWBWB", "RGRGR"}},
};

INSTANTIATE_TEST_SUITE_P(Sheets, SpriteTypes, ::testing::ValuesIn(kSpriteCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SpriteSheetsTest, TheBuiltSheetsHoldEachPictureWithItsSizeAndBorders) {
    auto sheets = FixtureSheets();
    EXPECT_EQ(sheets->Names(), (std::vector<std::string>{"button_wide", "frame", "quad", "ring", "tile"}));
    const cap::SheetSprite* button = sheets->Find("button_wide");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->w, 40);
    EXPECT_EQ(button->h, 20);
    // data-slice is left, top, right, bottom.
    EXPECT_EQ(button->left, 8);
    EXPECT_EQ(button->top, 6);
    EXPECT_EQ(button->right, 10);
    EXPECT_EQ(button->bottom, 4);
    EXPECT_EQ(sheets->Find("quad")->left + sheets->Find("quad")->top, 0);
    EXPECT_EQ(sheets->Find("no_such_picture"), nullptr);
    cap::Canvas canvas(4, 4, Color32{});
    EXPECT_FALSE(sheets->Draw(canvas, "no_such_picture", {{0, 0}, {4, 0}, {0, 4}}, 4, 4, {}, {0, 0, 4, 4}));
}

TEST(SpriteSheetsTest, ABrokenIndexOrAMissingPictureIsRefusedAndARectangleOutsideTheSheetLeftOut) {
    const fs::path dir = testsupport::MakeTempDir("bb-sheets");
    const std::string png = std::string(BB_TEST_ART_DIR) + "/kit.png";
    auto write = [&](const std::string& name, const std::string& text) {
        std::ofstream(dir / name) << text;
        return (dir / name).string();
    };
    cap::SpriteSheets sheets;
    std::string error;
    EXPECT_FALSE(sheets.LoadSheet(png, write("broken.json", "{\"sprites\": [1, 2"), &error));
    EXPECT_NE(error.find("not a sprite index"), std::string::npos) << error;
    EXPECT_FALSE(sheets.LoadSheet((dir / "none.png").string(), write("fine.json", "{\"sprites\": {}}"), &error));
    EXPECT_NE(error.find("cannot read the picture"), std::string::npos) << error;
    // One sprite past the sheet's edge and one with borders wider than itself.
    const std::string index = write("odd.json", R"({"sprites": {
        "past": {"x": 0, "y": 0, "w": 100000, "h": 4, "border": [0, 0, 0, 0]},
        "wide": {"x": 2, "y": 2, "w": 4, "h": 4, "border": [3, 0, 3, 0]}}})");
    engine::LogCapture log;
    EXPECT_TRUE(sheets.LoadSheet(png, index, &error));
    EXPECT_EQ(sheets.Find("past"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "past"));
    ASSERT_NE(sheets.Find("wide"), nullptr);
    EXPECT_EQ(sheets.Find("wide")->left, 0) << "borders that do not fit are dropped";
}

// The atlas tool itself: a data-slice it cannot read fails the build with the file named.
TEST(SpriteSheetsTest, TheToolRefusesABadSliceAndNamesTheFile) {
    const fs::path dir = testsupport::MakeTempDir("bb-atlas");
    fs::create_directories(dir / "bad");
    std::ofstream(dir / "bad" / "frame.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="6" height="6" data-slice="2 2 x"></svg>)";
    const std::string out = (dir / "out").string();
    const std::string cmd = std::string(BB_MAKE_ATLAS) + " " + (dir / "bad").string() + " " + out + ".png " + out +
                            ".json 2>" + (dir / "err.txt").string();
    EXPECT_NE(std::system(cmd.c_str()), 0);
    std::ifstream err(dir / "err.txt");
    std::string text((std::istreambuf_iterator<char>(err)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("frame.svg"), std::string::npos) << text;
    EXPECT_FALSE(fs::exists(out + ".png"));
    EXPECT_FALSE(fs::exists(out + ".json"));
}

class PictureCaptureTest : public testsupport::EngineTest {
protected:
    PictureCaptureTest() { ScreenCapture::SetSpriteSheets(FixtureSheets()); }
    Sprite* MakeSprite(const std::string& name, GameObject* parent, float x, float y, int w, int h) {
        auto* go = GameObject::Create(name, parent);
        go->transform().localPosition = {x, y, 0};
        auto* s = go->AddComponent<Sprite>();
        s->SetSpriteName(name);
        s->SetDimensions(w, h);
        return s;
    }
    // The pixel at a point of the virtual screen (origin in the middle, y up).
    static Color32 Pixel(const cap::Image& img, int x, int y) { return img.At(240 + x, 399 - y); }
};

TEST_F(PictureCaptureTest, SpritesWithAPictureAreDrawnFromTheirSheetAndOthersKeepTheirHashedColour) {
    MakeSprite("quad", nullptr, -100, 0, 40, 40);
    MakeSprite("not_drawn_yet", nullptr, 100, 0, 40, 40);
    auto img = ScreenCapture::Render();
    // Scaled ten times: the quarters' middles keep their colours.
    EXPECT_EQ(Pixel(img, -110, 10), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(Pixel(img, -90, 10), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(Pixel(img, -110, -10), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(Pixel(img, -90, -10), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(Pixel(img, 100, 0), ScreenCapture::SpriteColor("not_drawn_yet"));
    // Half transparent over the black background.
    ui::Sprite* half = MakeSprite("quad", nullptr, 0, 200, 40, 40);
    half->SetAlpha(0.5f);
    img = ScreenCapture::Render();
    EXPECT_NEAR(Pixel(img, -10, 210).r, 128, 1);
    EXPECT_EQ(Pixel(img, -10, 210).g, 0);
}

// A sheet whose pixels turn out unreadable when first drawn: its sprites show their colours and the
// one warning says why.
TEST_F(PictureCaptureTest, ASheetThatCannotBeReadLeavesItsSpritesInTheirColours) {
    const fs::path dir = testsupport::MakeTempDir("bb-damaged-sheet");
    std::ifstream good(std::string(BB_TEST_ART_DIR) + "/kit.png", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(good)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 64u);
    bytes.resize(40);  // the header and the start of its pixels only
    std::ofstream(dir / "kit.png", std::ios::binary) << bytes;
    fs::copy_file(std::string(BB_TEST_ART_DIR) + "/kit.json", dir / "kit.json");
    auto sheets = std::make_shared<cap::SpriteSheets>();
    ASSERT_EQ(sheets->LoadFolder(dir.string()), 1) << "the index and the header read";
    ScreenCapture::SetSpriteSheets(sheets);
    MakeSprite("quad", nullptr, 0, 0, 40, 40);
    log.Clear();
    auto img = ScreenCapture::Render();
    EXPECT_EQ(Pixel(img, 0, 0), ScreenCapture::SpriteColor("quad"));
    img = ScreenCapture::Render();
    EXPECT_EQ(Pixel(img, 0, 0), ScreenCapture::SpriteColor("quad"));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "kit.png"));
}

TEST_F(PictureCaptureTest, AClippingPanelClipsThePicturesEnteringFromAbove) {
    // A board 100 high; a block half above its top edge shows only its lower half.
    auto* board = GameObject::Create("board")->AddComponent<ui::Panel>();
    board->clipping = ui::Panel::Clipping::SoftClip;
    board->SetBaseClipRegion({0, 0, 100, 100});
    MakeSprite("quad", board->gameObject(), 0, 50, 40, 40);
    auto img = ScreenCapture::Render();
    EXPECT_EQ(Pixel(img, -10, 36), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(Pixel(img, -10, 55), ScreenCapture::kBackground);
    EXPECT_EQ(Pixel(img, 10, 65), ScreenCapture::kBackground);
}

TEST_F(PictureCaptureTest, ARotatedSpriteTurnsItsPicture) {
    Sprite* s = MakeSprite("quad", nullptr, 0, 0, 40, 40);
    s->transform().SetLocalEulerAngles({0, 0, 90});  // a quarter turn anticlockwise
    auto img = ScreenCapture::Render();
    // The top-left red quarter turns to the bottom left, the top-right green to the top left.
    EXPECT_EQ(Pixel(img, -10, -10), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(Pixel(img, -10, 10), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(Pixel(img, 10, -10), (Color32{0, 0, 255, 255}));
}

// Labels in the outline font: the system's, skipped where it is not installed.
class OutlineLabelTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        font_ = cap::OutlineFont::System();
        if (!font_) GTEST_SKIP() << "no outline font installed";
        ScreenCapture::SetOutlineFont(font_);
    }
    ui::Label* MakeLabel(const std::string& text, int size, float y) {
        auto* label = GameObject::Create("label")->AddComponent<ui::Label>();
        label->transform().localPosition = {0, y, 0};
        label->SetOverflowMethod(ui::Label::Overflow::ResizeFreely);
        label->SetFontSize(size);
        label->SetText(text);
        return label;
    }
    // The lit pixels' box and how many are partly lit, in a band of rows around y.
    struct Ink {
        int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
        int partial = 0;
        int lit = 0;
        int width() const { return x1 - x0 + 1; }
        int height() const { return y1 - y0 + 1; }
    };
    static Ink InkOf(const cap::Image& img, int yTop, int yBottom) {
        Ink ink;
        for (int y = yTop; y < yBottom; ++y)
            for (int x = 0; x < img.width; ++x) {
                Color32 c = img.At(x, y);
                // The dark edge light text gets is not its ink.
                if (std::max({c.r, c.g, c.b}) < 128) continue;
                ++ink.lit;
                if (c.r != 255) ++ink.partial;
                ink.x0 = std::min(ink.x0, x);
                ink.x1 = std::max(ink.x1, x);
                ink.y0 = std::min(ink.y0, y);
                ink.y1 = std::max(ink.y1, y);
            }
        return ink;
    }
    std::shared_ptr<cap::OutlineFont> font_;
};

struct TextCase {
    const char* name;
    const char* text;
    int size;
    // The ink's height against the font size: kanji and kana fill the em box, Latin capitals most of it.
    float minHeight, maxHeight;
};

class OutlineLabelSizes : public OutlineLabelTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(OutlineLabelSizes, DrawnAtTheirSizeAntialiased) {
    const TextCase& c = GetParam();
    ui::Label* label = MakeLabel(c.text, c.size, 0);
    auto img = ScreenCapture::Render();
    // The label's rows on the picture, with room around them.
    Ink ink = InkOf(img, 400 - c.size * 2, 400 + c.size * 2);
    ASSERT_GT(ink.lit, 0) << "nothing drawn";
    EXPECT_GT(ink.partial, 0) << "the edges are smoothed";
    EXPECT_GE(ink.height(), c.minHeight * c.size);
    EXPECT_LE(ink.height(), c.maxHeight * c.size);
    // Within the label's printed box, give or take a pixel of smoothing.
    const auto size = label->printedSize();
    EXPECT_GE(ink.x0, 240 - size.x / 2 - 1);
    EXPECT_LE(ink.x1, 240 + size.x / 2 + 1);
    EXPECT_GE(ink.y0, 400 - size.y / 2 - 1);
    EXPECT_LE(ink.y1, 400 + size.y / 2 + 1);
    // The label's colour tints it.
    label->SetColor({1, 0, 0, 1});
    img = ScreenCapture::Render();
    Ink red = InkOf(img, 400 - c.size * 2, 400 + c.size * 2);
    EXPECT_NEAR(red.width(), ink.width(), 2) << "the same glyphs, without the edge";
    for (int y = red.y0; y <= red.y1; ++y)
        for (int x = red.x0; x <= red.x1; ++x) ASSERT_EQ(img.At(x, y).g, 0);
}

const TextCase kTextCases[] = {
    {"JapaneseSmall", "\xE3\x83\x8F\xE3\x83\xBC\xE3\x83\x88\xE6\x97\xA5\xE6\x9C\xAC", 16, 0.7f, 1.05f},  // ハート日本
    {"JapaneseLarge", "\xE3\x83\x8F\xE3\x83\xBC\xE3\x83\x88\xE6\x97\xA5\xE6\x9C\xAC", 40, 0.7f, 1.05f},
    {"EnglishSmall", "HELLO", 16, 0.6f, 0.85f},
    {"EnglishLarge", "HELLO", 40, 0.6f, 0.85f},
};

INSTANTIATE_TEST_SUITE_P(Text, OutlineLabelSizes, ::testing::ValuesIn(kTextCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OutlineLabelTest, LightTextHasADarkEdgeAndDarkTextNone) {
    // Pixels of the edge's brown (red over green over blue, well below full), around the glyphs.
    auto edgePixels = [](const cap::Image& img) {
        int n = 0;
        for (int y = 360; y < 440; ++y)
            for (int x = 0; x < img.width; ++x) {
                const Color32 c = img.At(x, y);
                if (c.r > 30 && c.r < 110 && c.r > c.g && c.g > c.b) ++n;
            }
        return n;
    };
    ui::Label* label = MakeLabel("HELLO", 32, 0);
    EXPECT_GT(edgePixels(ScreenCapture::Render()), 50) << "white text reads on light paper too";
    label->SetColor({0.1f, 0.1f, 0.4f, 1});
    EXPECT_EQ(edgePixels(ScreenCapture::Render()), 0) << "dark text needs no edge";
}

TEST_F(OutlineLabelTest, TheTextIsDrawnAgainOnlyWhenItChanges) {
    ui::Label* label = MakeLabel("SCORE 100", 24, 0);
    const auto first = ScreenCapture::Render();
    EXPECT_EQ(ScreenCapture::Render().rgba, first.rgba);
    label->SetText("SCORE 200");
    const auto changed = ScreenCapture::Render();
    EXPECT_NE(changed.rgba, first.rgba);
    label->SetText("SCORE 100");
    EXPECT_EQ(ScreenCapture::Render().rgba, first.rgba);
    // Twice the size: twice the ink.
    label->SetFontSize(48);
    const auto big = ScreenCapture::Render();
    Ink small = InkOf(first, 300, 500), large = InkOf(big, 300, 500);
    EXPECT_NEAR(large.width(), 2 * small.width(), 4);
}

TEST_F(OutlineLabelTest, WithoutTheFontFileTheBuiltInFontStandsInWithOneWarning) {
    log.Clear();
    EXPECT_EQ(cap::OutlineFont::FirstOf({"/nonexistent/NoFont.ttc", "/nonexistent/Other.otf"}), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "/nonexistent/NoFont.ttc"));
    std::string error;
    EXPECT_EQ(cap::OutlineFont::Load("/nonexistent/NoFont.ttc", &error), nullptr);
    EXPECT_NE(error.find("no font"), std::string::npos) << error;

    // The same label with the font and without: only the second has the built-in font's hard edges.
    MakeLabel("HELLO", 16, 0);
    Ink outline = InkOf(ScreenCapture::Render(), 380, 420);
    ScreenCapture::SetOutlineFont(nullptr);
    Ink builtIn = InkOf(ScreenCapture::Render(), 380, 420);
    EXPECT_GT(outline.partial, 0);
    ASSERT_GT(builtIn.lit, 0);
    EXPECT_EQ(builtIn.partial, 0);
}

}  // namespace
