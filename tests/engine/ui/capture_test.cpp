#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include <png.h>

#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/input/camera.h"
#include "engine/media/texture.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/capture/screen_capture.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "engine/ui/texture_widget.h"
#include "tests/support/engine_fixture.h"

namespace {

namespace ui = engine::ui;
namespace fs = std::filesystem;
using engine::Color32;
using engine::GameObject;
using ui::ScreenCapture;

// The picture pixel that shows a world point of the default view (x right, y up, origin in the middle).
struct At {
    float x, y;
};

class CaptureTest : public testsupport::EngineTest {
protected:
    // Every sprite in its colour made from its name, whatever pictures the game has.
    CaptureTest() { ScreenCapture::SetSpriteSheets(nullptr); }
    ui::Panel* MakePanel(const std::string& name, int depth, GameObject* parent = nullptr) {
        auto* p = GameObject::Create(name, parent)->AddComponent<ui::Panel>();
        p->SetDepth(depth);
        return p;
    }
    ui::Sprite* MakeSprite(const std::string& spriteName, GameObject* parent, float x, float y, int w, int h,
                           int depth = 0) {
        auto* go = GameObject::Create(spriteName, parent);
        go->transform().localPosition = {x, y, 0};
        auto* s = go->AddComponent<ui::Sprite>();
        s->SetSpriteName(spriteName);
        s->SetDimensions(w, h);
        s->SetDepth(depth);
        return s;
    }
    static Color32 Pixel(const engine::ui::capture::Image& img, At p) {
        int x = static_cast<int>(std::floor(p.x + 240));
        int yUp = static_cast<int>(std::floor(p.y + 400));
        return img.At(x, 799 - yUp);
    }
    static Color32 Mix(Color32 c, float r, float g, float b) {
        auto ch = [](uint8_t v, float k) { return static_cast<uint8_t>(std::lround(v * k)); };
        return {ch(c.r, r), ch(c.g, g), ch(c.b, b), 255};
    }
};

TEST_F(CaptureTest, SpriteColoursComeFromTheirNames) {
    Color32 a = ScreenCapture::SpriteColor("block_1_1");
    EXPECT_EQ(a, ScreenCapture::SpriteColor("block_1_1"));
    EXPECT_NE(a, ScreenCapture::SpriteColor("block_1_2"));
    EXPECT_NE(a, ScreenCapture::SpriteColor("block_2_1"));
    for (const char* n : {"", "a", "bg_s_1", "num_0"}) {
        Color32 c = ScreenCapture::SpriteColor(n);
        EXPECT_GE(std::max({c.r, c.g, c.b}), 64) << n;  // never lost on the black background
        EXPECT_EQ(c.a, 255);
    }
}

TEST_F(CaptureTest, AKnownLayoutHasTheExpectedColoursAtKnownPixels) {
    auto* back = MakePanel("back", 0);
    auto* front = MakePanel("front", 1);
    // Back panel: two overlapping sprites; the higher widget depth is drawn over the lower.
    auto* low = MakeSprite("low", back->gameObject(), 0, 0, 100, 100, 5);
    MakeSprite("high", back->gameObject(), 40, 40, 100, 100, 6);
    // Front panel: its widget is drawn over the back panel's despite its lower widget depth.
    MakeSprite("front", front->gameObject(), -100, 100, 60, 60, 0);
    MakeSprite("under", back->gameObject(), -100, 100, 60, 60, 99);
    // A tinted and a half-transparent sprite.
    auto* red = MakeSprite("tinted", back->gameObject(), 150, -200, 40, 40);
    red->SetColor({1, 0, 0, 1});
    auto* half = MakeSprite("half", back->gameObject(), -150, -200, 40, 40);
    half->SetAlpha(0.5f);
    // Hidden ones draw nothing.
    MakeSprite("off", back->gameObject(), 150, 300, 40, 40)->SetEnabled(false);
    MakeSprite("inactive", back->gameObject(), -150, 300, 40, 40)->gameObject()->SetActive(false);
    MakeSprite("", back->gameObject(), 0, 300, 40, 40);

    auto img = ScreenCapture::Render();
    ASSERT_EQ(img.width, 480);
    ASSERT_EQ(img.height, 800);
    const Color32 bg = ScreenCapture::kBackground;
    EXPECT_EQ(Pixel(img, {-40, -40}), ScreenCapture::SpriteColor("low"));
    EXPECT_EQ(Pixel(img, {20, 20}), ScreenCapture::SpriteColor("high"));
    EXPECT_EQ(Pixel(img, {80, 80}), ScreenCapture::SpriteColor("high"));
    EXPECT_EQ(Pixel(img, {100, -40}), bg);
    EXPECT_EQ(Pixel(img, {-100, 100}), ScreenCapture::SpriteColor("front"));
    Color32 base = ScreenCapture::SpriteColor("tinted");
    EXPECT_EQ(Pixel(img, {150, -200}), (Color32{base.r, 0, 0, 255}));
    // Half over black; rounding may differ by one step.
    Color32 blended = Pixel(img, {-150, -200}), want = Mix(ScreenCapture::SpriteColor("half"), 0.5f, 0.5f, 0.5f);
    EXPECT_NEAR(blended.r, want.r, 1);
    EXPECT_NEAR(blended.g, want.g, 1);
    EXPECT_NEAR(blended.b, want.b, 1);
    EXPECT_EQ(Pixel(img, {150, 300}), bg);
    EXPECT_EQ(Pixel(img, {-150, 300}), bg);
    EXPECT_EQ(Pixel(img, {0, 300}), bg);
    // The edges: a 100-wide sprite at the centre covers x -50 .. 49.
    EXPECT_EQ(Pixel(img, {-50, -40}), ScreenCapture::SpriteColor("low"));
    EXPECT_EQ(Pixel(img, {-51, -40}), bg);

    // Raising the low sprite's depth brings it to the front.
    low->SetDepth(7);
    img = ScreenCapture::Render();
    EXPECT_EQ(Pixel(img, {20, 20}), ScreenCapture::SpriteColor("low"));
    // A panel made invisible takes its widgets along.
    front->SetEnabled(false);
    img = ScreenCapture::Render();
    EXPECT_EQ(Pixel(img, {-100, 100}), ScreenCapture::SpriteColor("under"));
    back->SetAlpha(0);
    img = ScreenCapture::Render();
    EXPECT_EQ(Pixel(img, {20, 20}), bg);
}

TEST_F(CaptureTest, PanelsClipTheirWidgets) {
    auto* panel = MakePanel("list", 0);
    panel->clipping = ui::Panel::Clipping::SoftClip;
    panel->SetBaseClipRegion({0, 0, 100, 100});
    MakeSprite("row", panel->gameObject(), 0, 0, 300, 40);
    auto img = ScreenCapture::Render();
    EXPECT_EQ(Pixel(img, {0, 0}), ScreenCapture::SpriteColor("row"));
    EXPECT_EQ(Pixel(img, {49, 0}), ScreenCapture::SpriteColor("row"));
    EXPECT_EQ(Pixel(img, {51, 0}), ScreenCapture::kBackground);
    EXPECT_EQ(Pixel(img, {-120, 0}), ScreenCapture::kBackground);
    // Scrolled by 80: the window stays, the row moves under it.
    panel->transform().localPosition = {80, 0, 0};
    panel->SetClipOffset({-80, 0});
    img = ScreenCapture::Render();
    EXPECT_EQ(Pixel(img, {-40, 0}), ScreenCapture::SpriteColor("row"));
    EXPECT_EQ(Pixel(img, {60, 0}), ScreenCapture::kBackground);
    // A nested clipping panel clips within its parent's region.
    auto* inner = MakePanel("inner", 1, panel->gameObject());
    inner->clipping = ui::Panel::Clipping::SoftClip;
    inner->SetBaseClipRegion({-80, 0, 20, 100});
    MakeSprite("cell", inner->gameObject(), -80, 0, 200, 40);
    img = ScreenCapture::Render();
    EXPECT_EQ(Pixel(img, {0, 0}), ScreenCapture::SpriteColor("cell"));
    EXPECT_EQ(Pixel(img, {-20, 0}), ScreenCapture::SpriteColor("row"));
}

TEST_F(CaptureTest, FilledAndScaledSprites) {
    auto* gauge = MakeSprite("gauge", nullptr, 0, 0, 200, 20);
    gauge->type = ui::Sprite::Type::Filled;
    gauge->fillDirection = ui::Sprite::FillDirection::Horizontal;
    gauge->SetFillAmount(0.25f);
    auto img = ScreenCapture::Render();
    EXPECT_EQ(Pixel(img, {-90, 0}), ScreenCapture::SpriteColor("gauge"));
    EXPECT_EQ(Pixel(img, {-40, 0}), ScreenCapture::kBackground);
    gauge->invert = true;
    img = ScreenCapture::Render();
    EXPECT_EQ(Pixel(img, {-90, 0}), ScreenCapture::kBackground);
    EXPECT_EQ(Pixel(img, {90, 0}), ScreenCapture::SpriteColor("gauge"));
    // A mirrored gauge fills from the other side.
    gauge->invert = false;
    gauge->flip = ui::Sprite::Flip::Horizontally;
    img = ScreenCapture::Render();
    EXPECT_EQ(Pixel(img, {90, 0}), ScreenCapture::SpriteColor("gauge"));

    // A window squashed flat by a scale tween shows nothing; turned a quarter it stands upright.
    auto* bar = MakeSprite("bar", nullptr, 0, 200, 200, 20);
    bar->transform().localScale = {1, 0.00001f, 1};
    img = ScreenCapture::Render();
    EXPECT_EQ(Pixel(img, {0, 200}), ScreenCapture::kBackground);
    bar->transform().localScale = {1, 1, 1};
    bar->transform().SetLocalEulerAngles({0, 0, 90});
    img = ScreenCapture::Render();
    EXPECT_EQ(Pixel(img, {0, 290}), ScreenCapture::SpriteColor("bar"));
    EXPECT_EQ(Pixel(img, {90, 200}), ScreenCapture::kBackground);
}

TEST_F(CaptureTest, LabelsShowTheirTextInTheBuiltInFont) {
    // Font size 16: one font pixel is 2 units; "A" starts at the label's top-left corner (0, 0).
    auto* go = GameObject::Create("label");
    auto* label = go->AddComponent<ui::Label>();
    label->SetPivot(ui::Pivot::TopLeft);
    label->SetOverflowMethod(ui::Label::Overflow::ResizeFreely);
    label->SetText("A[00FF00]H[-]\xE3\x81\x82");  // A, a green H, and a character the font lacks
    ScreenCapture::SetFont(nullptr);              // no font for the characters outside ASCII: boxes
    ScreenCapture::SetOutlineFont(nullptr);       // the built-in font, as without the outline font file
    auto img = ScreenCapture::Render();
    const Color32 white{255, 255, 255, 255}, bg = ScreenCapture::kBackground;
    auto fontPixel = [](float cellX, int fx, int fy) { return At{cellX + fx * 2 + 1, -(fy * 2 + 1.0f)}; };
    // "A": .###. on the top row, #...# below it.
    EXPECT_EQ(Pixel(img, fontPixel(0, 0, 0)), bg);
    EXPECT_EQ(Pixel(img, fontPixel(0, 1, 0)), white);
    EXPECT_EQ(Pixel(img, fontPixel(0, 2, 0)), white);
    EXPECT_EQ(Pixel(img, fontPixel(0, 0, 1)), white);
    EXPECT_EQ(Pixel(img, fontPixel(0, 2, 1)), bg);
    EXPECT_EQ(Pixel(img, fontPixel(0, 2, 3)), white);  // the bar
    // "H" in green, 12 units on: #...# on the top row, ##### in the middle.
    EXPECT_EQ(Pixel(img, fontPixel(12, 0, 0)), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(Pixel(img, fontPixel(12, 2, 0)), bg);
    EXPECT_EQ(Pixel(img, fontPixel(12, 2, 3)), (Color32{0, 255, 0, 255}));
    // The box of the missing character: its outline, and nothing inside.
    EXPECT_EQ(Pixel(img, fontPixel(24, 1, 0)), white);
    EXPECT_EQ(Pixel(img, fontPixel(24, 6, 3)), white);
    EXPECT_EQ(Pixel(img, fontPixel(24, 3, 3)), bg);
    // The label's colour tints the text.
    label->SetColor({1, 0, 0, 1});
    img = ScreenCapture::Render();
    EXPECT_EQ(Pixel(img, fontPixel(0, 1, 0)), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(Pixel(img, fontPixel(12, 0, 0)), bg);  // green times red
}

TEST_F(CaptureTest, CentredAndRightAlignedLines) {
    auto* go = GameObject::Create("label");
    go->transform().localPosition = {0, 100, 0};
    auto* label = go->AddComponent<ui::Label>();
    label->SetDimensions(120, 16);
    label->SetOverflowMethod(ui::Label::Overflow::ClampContent);
    label->SetPivot(ui::Pivot::Center);
    label->SetText("I");  // the middle column of "I" is lit on every row
    ScreenCapture::SetOutlineFont(nullptr);
    auto img = ScreenCapture::Render();
    // Centred: the 12-wide cell sits at -6 .. 6, its lit column at font x 2 (units -2 .. 0).
    EXPECT_EQ(Pixel(img, {-1, 100 + 8 - 3}), (Color32{255, 255, 255, 255}));
    label->SetPivot(ui::Pivot::Right);
    img = ScreenCapture::Render();
    EXPECT_EQ(Pixel(img, {-12 + 5, 100 + 8 - 3}), (Color32{255, 255, 255, 255}));
}

TEST_F(CaptureTest, TextureWidgetsAndOtherViews) {
    auto* tex = GameObject::Create("screenshot")->AddComponent<ui::TextureWidget>();
    tex->SetDimensions(50, 50);
    auto img = ScreenCapture::Render();
    EXPECT_EQ(Pixel(img, {0, 0}), ScreenCapture::SpriteColor("texture:screenshot"));

    // A camera looking elsewhere, zoomed in twice.
    struct Zoomed : ui::VirtualScreenView {
        Zoomed() {
            centre = {100, 0};
            orthographicSize = 200;
        }
    };
    ScreenCapture::SetViewSource(
        [] { return std::vector<std::shared_ptr<const ui::CaptureView>>{std::make_shared<Zoomed>()}; });
    img = ScreenCapture::Render();
    // World (0, 0) is now 200 pixels left of the middle; the 50-wide texture is 100 pixels wide.
    EXPECT_EQ(img.At(240 - 200 + 40, 400), ScreenCapture::SpriteColor("texture:screenshot"));
    EXPECT_EQ(img.At(240 - 200 + 60, 400), ScreenCapture::kBackground);
    EXPECT_EQ(img.At(240, 400), ScreenCapture::kBackground);
    ScreenCapture::ResetViewSource();
    img = ScreenCapture::Render();
    EXPECT_EQ(Pixel(img, {0, 0}), ScreenCapture::SpriteColor("texture:screenshot"));
}

TEST_F(CaptureTest, ATextureWidgetShowsItsTexturesPixels) {
    // 2 x 2 pixels, bottom row first: red, green / blue, half-transparent white.
    auto* texture = engine::media::Texture::Create(2, 2);
    texture->SetPixel(0, 0, {1, 0, 0, 1});
    texture->SetPixel(1, 0, {0, 1, 0, 1});
    texture->SetPixel(0, 1, {0, 0, 1, 1});
    texture->SetPixel(1, 1, {1, 1, 1, 0.5f});
    auto* tex = GameObject::Create("photo")->AddComponent<ui::TextureWidget>();
    tex->SetMainTexture(texture);
    tex->SetDimensions(100, 100);
    auto img = ScreenCapture::Render();
    EXPECT_EQ(Pixel(img, {-25, -25}), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(Pixel(img, {25, -25}), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(Pixel(img, {-25, 25}), (Color32{0, 0, 255, 255}));
    Color32 half = Pixel(img, {25, 25});
    EXPECT_NEAR(half.r, 128, 1);
    EXPECT_NEAR(half.g, 128, 1);
    // The widget's colour tints it.
    tex->SetColor({0, 1, 1, 1});
    img = ScreenCapture::Render();
    EXPECT_EQ(Pixel(img, {-25, -25}), ScreenCapture::kBackground);
    EXPECT_EQ(Pixel(img, {25, -25}), (Color32{0, 255, 0, 255}));
    // A destroyed texture leaves the widget's placeholder.
    tex->SetColor({1, 1, 1, 1});
    engine::Destroy(texture);
    Frames(1);
    EXPECT_EQ(tex->mainTexture(), nullptr);
    EXPECT_EQ(tex->textureWidth(), 0);
    img = ScreenCapture::Render();
    EXPECT_EQ(Pixel(img, {-25, -25}), ScreenCapture::SpriteColor("texture:photo"));
}

// Cameras of size 1 over layout roots scaled by 2 / 800: one layout unit is one pixel of the picture.
class CameraCaptureTest : public CaptureTest {
protected:
    engine::input::Camera* MakeCamera(const std::string& name, engine::Vector3 pos, float depth) {
        auto* go = GameObject::Create(name);
        go->transform().localPosition = pos;
        auto* c = go->AddComponent<engine::input::Camera>();
        c->orthographicSize = 1;
        c->depth = depth;
        return c;
    }
    GameObject* MakeRoot(const std::string& name, engine::Vector3 pos) {
        auto* go = GameObject::Create(name);
        go->transform().localPosition = pos;
        go->transform().localScale = {2.0f / 800, 2.0f / 800, 2.0f / 800};
        return go;
    }
};

TEST_F(CameraCaptureTest, EachCameraDrawsWhatItShowsIntoItsViewport) {
    auto* main = MakeCamera("main", {0, 0, 0}, 0);
    main->backgroundColor = {0.2f, 0.4f, 0.6f, 1};
    auto* world = MakeRoot("world", {0, 0, 0});
    MakeSprite("ground", world, 0, -300, 480, 200);
    auto* fx = MakeSprite("fx", world, 0, 0, 100, 100);
    fx->gameObject()->layer = 5;
    // An overlay camera drawn above, over the right half of the screen, looking at a root of its own
    // elsewhere in the world; it sees layer 5 alone.
    auto* overlay = MakeCamera("overlay", {10, 0, 0}, 1);
    overlay->rect = {0.5f, 0, 0.5f, 1};
    overlay->cullingMask = 1 << 5;
    overlay->backgroundColor = {1, 0, 1, 1};  // the upper camera does not clear
    auto* hud = MakeRoot("hud", {10, 0, 0});
    MakeSprite("hud_star", hud, 0, 0, 40, 40)->gameObject()->layer = 5;
    MakeSprite("hud_hidden", hud, -50, 300, 40, 40);  // layer 0: not for the overlay

    const Color32 sky{51, 102, 153, 255};
    main->cullingMask = ~(1 << 5);
    auto img = ScreenCapture::Render();
    EXPECT_EQ(Pixel(img, {0, -300}), ScreenCapture::SpriteColor("ground"));
    EXPECT_EQ(Pixel(img, {-30, 0}), sky) << "the main camera does not see layer 5";
    EXPECT_EQ(Pixel(img, {-200, 300}), sky);
    // The overlay's viewport is 240 pixels wide, its camera centred on it: the star at x 120 + 240.
    EXPECT_EQ(img.At(360, 400), ScreenCapture::SpriteColor("hud_star"));
    EXPECT_EQ(img.At(300, 400), sky);
    EXPECT_EQ(Pixel(img, {70, 300}), sky) << "hud_hidden is culled";
    // Left of the overlay's viewport the star is cut off even where the overlay would draw it.
    overlay->transform().localPosition = {10 + 0.3f, 0, 0};  // the star moves 120 pixels left
    img = ScreenCapture::Render();
    EXPECT_EQ(img.At(245, 400), ScreenCapture::SpriteColor("hud_star"));
    EXPECT_EQ(img.At(235, 400), sky);

    // Seen by the main camera once its mask lets layer 5 through.
    main->cullingMask = engine::input::kAllLayers;
    img = ScreenCapture::Render();
    EXPECT_EQ(Pixel(img, {-30, 0}), ScreenCapture::SpriteColor("fx"));
    // Beyond the far clip plane nothing is drawn.
    main->farClipPlane = 5;
    fx->transform().localPosition.z = 10 / (2.0f / 800);
    img = ScreenCapture::Render();
    EXPECT_EQ(Pixel(img, {-30, 0}), sky);

    // A disabled camera draws nothing; with no camera left the virtual screen is drawn.
    overlay->SetEnabled(false);
    main->gameObject()->SetActive(false);
    img = ScreenCapture::Render();
    EXPECT_EQ(img.At(240, 400), ScreenCapture::kBackground) << "the roots are tiny on the virtual screen";
    EXPECT_EQ(img.At(10, 10), ScreenCapture::kBackground);
}

// Reads a PNG back with libpng's simple reader.
bool ReadPng(const std::string& path, int& w, int& h, std::vector<uint8_t>& rgba) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
    image.format = PNG_FORMAT_RGBA;
    rgba.resize(PNG_IMAGE_SIZE(image));
    bool ok = png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr) != 0;
    w = static_cast<int>(image.width);
    h = static_cast<int>(image.height);
    png_image_free(&image);
    return ok;
}

TEST_F(CaptureTest, WriteFileWritesThePictureAsPng) {
    MakeSprite("block_3_1", nullptr, 0, 0, 100, 100);
    std::string path = dataDir() + "/shots/deep/frame.png";
    std::string error;
    ASSERT_TRUE(ScreenCapture::WriteFile(path, &error)) << error;
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
    ASSERT_TRUE(ReadPng(path, w, h, rgba));
    EXPECT_EQ(w, 480);
    EXPECT_EQ(h, 800);
    auto expected = ScreenCapture::Render();
    EXPECT_EQ(rgba, expected.rgba);
    EXPECT_FALSE(fs::exists(path + ".part"));
    // A path that cannot be written is an error, not a crash.
    fs::create_directories(dataDir() + "/taken");
    EXPECT_FALSE(ScreenCapture::WriteFile(dataDir() + "/taken", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(ScreenCapture::WriteFile("", &error));
}

// The listing names what the picture is drawn from, in the order it is drawn: panel depth first,
// then widget depth; what draws nothing is left out.
TEST_F(CaptureTest, TheListingNamesTheDrawnWidgetsInDrawingOrder) {
    auto* back = MakePanel("back", 0);
    auto* front = MakePanel("front", 1);
    MakeSprite("high", back->gameObject(), 40, 40, 100, 100, 6);
    MakeSprite("low", back->gameObject(), 0, 0, 100, 100, 5);
    MakeSprite("front", front->gameObject(), -100, 100, 60, 60, 0);
    MakeSprite("off", back->gameObject(), 150, 300, 40, 40)->SetEnabled(false);
    MakeSprite("inactive", back->gameObject(), -150, 300, 40, 40)->gameObject()->SetActive(false);
    MakeSprite("", back->gameObject(), 0, 300, 40, 40);
    auto* clip = MakePanel("clip", 2);
    clip->clipping = ui::Panel::Clipping::SoftClip;
    clip->SetBaseClipRegion({0, 0, 100, 100});
    MakeSprite("clipped", clip->gameObject(), 300, 0, 40, 40);  // wholly outside its panel's window
    auto* label = GameObject::Create("caption", back->gameObject())->AddComponent<ui::Label>();
    label->SetDepth(9);
    label->SetText("Say \"hi\"\nback\\slash");
    GameObject::Create("empty", back->gameObject())->AddComponent<ui::Label>()->SetDepth(10);

    EXPECT_EQ(ScreenCapture::Listing(),
              "view 1: virtual screen\n"
              "sprite \"back/low\" at 240,400 \"low\"\n"
              "sprite \"back/high\" at 280,440 \"high\"\n"
              "label \"back/caption\" at 240,400 \"Say \\\"hi\\\"\\nback\\\\slash\"\n"
              "sprite \"front/front\" at 140,500 \"front\"\n");
    // A widget that moves into view is listed from then on.
    GameObject::Find("clipped")->transform().localPosition = {0, 0, 0};
    EXPECT_NE(ScreenCapture::Listing().find("sprite \"clip/clipped\" at 240,400 \"clipped\"\n"), std::string::npos);
}

TEST_F(CaptureTest, TheListingIsWrittenBesideThePicture) {
    for (auto [picture, listing] : {std::pair{"shots/frame.png", "shots/frame.txt"},
                                    std::pair{"frame", "frame.txt"},
                                    std::pair{"a.b/frame.png", "a.b/frame.txt"},
                                    std::pair{"notes.txt", "notes.txt.txt"}})
        EXPECT_EQ(ScreenCapture::ListingPath(picture), listing) << picture;
    MakeSprite("block_3_1", nullptr, 0, 0, 100, 100);
    const std::string path = dataDir() + "/shots/deep/frame.txt";
    std::string error;
    ASSERT_TRUE(ScreenCapture::WriteListingFile(path, &error)) << error;
    std::ifstream in(path);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(text, ScreenCapture::Listing());
    EXPECT_FALSE(fs::exists(path + ".part"));
    fs::create_directories(dataDir() + "/taken");
    EXPECT_FALSE(ScreenCapture::WriteListingFile(dataDir() + "/taken", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(ScreenCapture::WriteListingFile("", &error));
}

TEST_F(CaptureTest, GameCapturePathsStayInsideTheDataFolder) {
    struct Case {
        std::string path;
        bool accepted;
    };
    const Case cases[] = {
        {"SS/2026-04-01-12-00-00.png", true},
        {"./SS//shot.png", true},
        {"shot.png", true},
        {"/tmp/shot.png", false},
        {"../shot.png", false},
        {"SS/../../shot.png", false},
        {"SS\\..\\..\\shot.png", false},
        {"C:/shot.png", false},
        {"~/shot.png", false},
        {"", false},
        {"SS/", false},
        {std::string("SS/a\0b.png", 10), false},
    };
    const std::string base = engine::Application::persistentDataPath();
    for (auto& c : cases) {
        auto r = ScreenCapture::ResolveGamePath(c.path);
        EXPECT_EQ(r.has_value(), c.accepted) << c.path;
        if (r) {
            EXPECT_EQ(r->rfind(base + "/", 0), 0u) << *r;
        }
    }
    // A link inside the folder that leads out of it is refused too.
    std::error_code ec;
    fs::create_directory_symlink(fs::temp_directory_path(), base + "/out", ec);
    if (!ec) {
        EXPECT_FALSE(ScreenCapture::ResolveGamePath("out/shot.png").has_value());
    }
}

TEST_F(CaptureTest, AGameCaptureIsWrittenAtTheEndOfTheFrame) {
    MakeSprite("bg_s_1", nullptr, 0, 0, 480, 800);
    EXPECT_FALSE(ScreenCapture::CaptureScreenshot("../escape.png"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "inside the data folder"));
    ASSERT_TRUE(ScreenCapture::CaptureScreenshot("SS/shot.png"));
    std::string file = engine::Application::persistentDataPath() + "/SS/shot.png";
    EXPECT_FALSE(fs::exists(file));
    Frames(1);
    ASSERT_TRUE(fs::exists(file));
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
    ASSERT_TRUE(ReadPng(file, w, h, rgba));
    EXPECT_EQ(rgba[0], ScreenCapture::SpriteColor("bg_s_1").r);
}

// A small screen made in a test: tweened, touched and captured, all headless.
class Opener : public engine::Behaviour {
    ENGINE_COMPONENT(Opener)
public:
    engine::Ref<GameObject> window;
    int finished = 0;
    static void RegisterMessages(engine::MessageTable& t) {
        t.Add("Open", &Opener::Open);
        t.Add("OpenTweenComplete", &Opener::OpenTweenComplete);
    }
    void Open(const std::string& style) {
        window->SetActive(true);
        window->transform().localScale = {0.1f, 0.1f, 0.1f};
        namespace tw = engine::tween;
        tw::ScaleTo(window, {.x = 1.0f,
                             .y = 1.0f,
                             .z = 1.0f,
                             .time = 0.5f,
                             .ease = style == "back" ? tw::Ease::OutBack : tw::Ease::Linear,
                             .onComplete = "OpenTweenComplete",
                             .onCompleteTarget = gameObject()});
    }
    void OpenTweenComplete() { ++finished; }
};

TEST_F(CaptureTest, AScreenCanBeTweenedTouchedAndCaptured) {
    auto* root = MakePanel("root", 0);
    auto* manager = GameObject::Create("manager")->AddComponent<Opener>();
    auto* window = GameObject::Create("window", root->gameObject());
    auto* frame = MakeSprite("window_frame", window, 0, 0, 300, 200);
    auto* title = GameObject::Create("title", window)->AddComponent<ui::Label>();
    title->SetPivot(ui::Pivot::TopLeft);
    title->SetOverflowMethod(ui::Label::Overflow::ResizeFreely);
    title->SetDepth(1);
    title->SetText("OK");
    window->SetActive(false);
    manager->window = window;
    auto* buttonGo = MakeSprite("btn_open", root->gameObject(), 0, -300, 160, 60)->gameObject();
    auto* button = buttonGo->AddComponent<ui::Button>();
    button->onClick.Add({manager->gameObject(), "Open", "back"});
    ScreenCapture::SetOutlineFont(nullptr);  // the title's "O" in the built-in font's pixels

    auto img = ScreenCapture::Render();
    EXPECT_EQ(Pixel(img, {100, 50}), ScreenCapture::kBackground);
    EXPECT_EQ(Pixel(img, {0, -300}), ScreenCapture::SpriteColor("btn_open"));

    // The input part sends the press and the click to the button's object.
    engine::SendMessage(buttonGo, "OnPress", true);
    engine::SendMessage(buttonGo, "OnPress", false);
    engine::SendMessage(buttonGo, "OnClick");
    EXPECT_TRUE(engine::tween::IsRunning(window));
    Frames(2);
    img = ScreenCapture::Render();
    EXPECT_EQ(Pixel(img, {100, 50}), ScreenCapture::kBackground);  // still small
    EXPECT_EQ(Pixel(img, {0, 0}), ScreenCapture::SpriteColor("window_frame"));
    ASSERT_TRUE(eng().RunUntil([&] { return manager->finished == 1; }, 120));
    img = ScreenCapture::Render();
    EXPECT_EQ(Pixel(img, {100, 50}), ScreenCapture::SpriteColor("window_frame"));
    EXPECT_EQ(Pixel(img, {3, -1}), (Color32{255, 255, 255, 255}));  // the "O" of the title
    EXPECT_EQ(frame->finalAlpha(), 1.0f);
}

}  // namespace
