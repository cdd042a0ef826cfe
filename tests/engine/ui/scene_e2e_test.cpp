// A screen built in a test as a scene builder builds one: a camera, a layout root, a panel with
// a background sprite, a title label and a button, a window that opens with a tween, and a
// scrolling list. It is tweened, touched by scripted input and captured, all headless.
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/input/camera.h"
#include "engine/input/collider.h"
#include "engine/input/input_script.h"
#include "engine/media/image_codec.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/capture/screen_capture.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/recording.h"

namespace {

namespace ui = engine::ui;
using engine::Color32;
using engine::GameObject;
using engine::Vector2;
using testsupport::Calls;
using ui::ScreenCapture;

// Writes down the touch messages its object gets.
class Recorder : public testsupport::Recording {
    ENGINE_COMPONENT(Recorder)
public:
    static void RegisterMessages(engine::MessageTable& t) {
        t.Add("OnPress", &Recorder::OnPress);
        t.Add("OnClick", &Recorder::OnClick);
    }
    void OnPress(bool down) { Record(down ? "OnPress(true)" : "OnPress(false)"); }
    void OnClick() { Record("OnClick"); }
};

// Opens the window with a scale tween when the button asks, and counts the finished openings.
class WindowOpener : public engine::Behaviour {
    ENGINE_COMPONENT(WindowOpener)
public:
    engine::Ref<GameObject> window;
    int opened = 0;
    int finished = 0;
    static void RegisterMessages(engine::MessageTable& t) {
        t.Add("Open", &WindowOpener::Open);
        t.Add("OpenFinished", &WindowOpener::OpenFinished);
    }
    void Open() {
        ++opened;
        window->SetActive(true);
        window->transform().localScale = {0.1f, 0.1f, 0.1f};
        engine::tween::ScaleTo(window, {.x = 1.0f,
                                        .y = 1.0f,
                                        .z = 1.0f,
                                        .time = 0.5f,
                                        .ease = engine::tween::Ease::Linear,
                                        .onComplete = "OpenFinished",
                                        .onCompleteTarget = gameObject()});
    }
    void OpenFinished() { ++finished; }
};

// The camera of size 1 shows the layout root scaled by 2 / 800: on the 480 x 800 device, layout
// (x, y) is screen pixel (240 + x, 400 + y).
class SceneE2ETest : public testsupport::EngineTest {
protected:
    static constexpr engine::Color kNavy{0, 0, 0.5f, 1};

    SceneE2ETest() {
        ScreenCapture::SetSpriteSheets(nullptr);  // each sprite in the colour made from its name
        engine::BuildScope build;
        auto* camGo = GameObject::Create("Camera");
        camGo->tag = "MainCamera";
        camera = camGo->AddComponent<engine::input::Camera>();
        camera->orthographicSize = 1;
        camera->backgroundColor = kNavy;
        root = GameObject::Create("UI Root");
        root->transform().localScale = {2.0f / 800, 2.0f / 800, 2.0f / 800};
        panel = root->AddComponent<ui::Panel>();

        opener = GameObject::Create("manager")->AddComponent<WindowOpener>();
        button = MakeSprite("btn_play", root, {0, -200}, 160, 60, 5, true)->gameObject()->AddComponent<ui::Button>();
        button->onClick.Add({opener->gameObject(), "Open"});
        // Made after the button on the same plane: without the widgets' depths it would be hit first.
        background = MakeSprite("bg_main", root, {0, 0}, 400, 600, 0, true)->gameObject();

        title = GameObject::Create("title", root)->AddComponent<ui::Label>();
        title->transform().localPosition = {-100, 300, 0};
        title->SetPivot(ui::Pivot::TopLeft);
        title->SetOverflowMethod(ui::Label::Overflow::ResizeFreely);
        title->SetDepth(2);
        title->SetText("PLAY");

        window = GameObject::Create("window", root);
        window->AddComponent<ui::Panel>()->SetDepth(1);
        MakeSprite("window_frame", window, {0, 100}, 300, 200, 0, false);
        window->SetActive(false);
        opener->window = window;
    }

    ui::Sprite* MakeSprite(const std::string& name, GameObject* parent, Vector2 pos, int w, int h, int depth,
                           bool touchable) {
        auto* go = GameObject::Create(name, parent);
        go->transform().localPosition = {pos.x, pos.y, 0};
        auto* s = go->AddComponent<ui::Sprite>();
        s->SetSpriteName(name);
        s->SetDimensions(w, h);
        s->SetDepth(depth);
        if (touchable) {
            go->AddComponent<engine::input::BoxCollider>()->size = {static_cast<float>(w), static_cast<float>(h), 0};
            go->AddComponent<Recorder>()->out = &calls;
        }
        return s;
    }

    void Script(const std::string& text, int frames) {
        auto r = engine::input::InstallScript(text);
        ASSERT_TRUE(r.ok) << r.error;
        Frames(frames);
    }
    // A tap at a layout point.
    std::string Tap(Vector2 layout) {
        std::string at = std::to_string(240 + layout.x) + " " + std::to_string(400 + layout.y);
        return "1 down " + at + "\n2 up " + at + "\n";
    }
    // The picture pixel that shows a layout point.
    static Color32 Pixel(const ui::capture::Image& img, Vector2 layout) {
        int x = static_cast<int>(std::floor(240 + layout.x));
        int yUp = static_cast<int>(std::floor(400 + layout.y));
        return img.At(x, 799 - yUp);
    }

    Calls calls;
    engine::input::Camera* camera = nullptr;
    GameObject* root = nullptr;
    ui::Panel* panel = nullptr;
    WindowOpener* opener = nullptr;
    ui::Button* button = nullptr;
    GameObject* background = nullptr;
    ui::Label* title = nullptr;
    GameObject* window = nullptr;
};

constexpr engine::Color SceneE2ETest::kNavy;

TEST_F(SceneE2ETest, TheScreenIsCapturedThroughTheCamera) {
    ScreenCapture::SetOutlineFont(nullptr);  // the title's "P" in the built-in font's pixels
    auto img = ScreenCapture::Render();
    const Color32 navy{0, 0, 128, 255}, white{255, 255, 255, 255};
    EXPECT_EQ(Pixel(img, {0, 0}), ScreenCapture::SpriteColor("bg_main"));
    EXPECT_EQ(Pixel(img, {0, -200}), ScreenCapture::SpriteColor("btn_play"));
    EXPECT_EQ(Pixel(img, {79, -171}), ScreenCapture::SpriteColor("btn_play"));
    EXPECT_EQ(Pixel(img, {81, -171}), ScreenCapture::SpriteColor("bg_main"));
    // Outside the background the camera's colour shows; the closed window shows nothing.
    EXPECT_EQ(Pixel(img, {-230, 390}), navy);
    EXPECT_EQ(Pixel(img, {140, 180}), ScreenCapture::SpriteColor("bg_main"));
    // "P": a lit top row of four font pixels (2 layout units each), the fifth dark.
    EXPECT_EQ(Pixel(img, {-100 + 1, 300 - 1}), white);
    EXPECT_EQ(Pixel(img, {-100 + 7, 300 - 1}), white);
    EXPECT_EQ(Pixel(img, {-100 + 9, 300 - 1}), ScreenCapture::SpriteColor("bg_main"));

    // The picture written to disk is the same, through the one PNG encoder.
    std::string path = dataDir() + "/shots/title.png";
    std::string error;
    ASSERT_TRUE(ScreenCapture::WriteFile(path, &error)) << error;
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto decoded = engine::media::DecodeImage(bytes);
    ASSERT_TRUE(decoded.ok) << decoded.error;
    ASSERT_EQ(decoded.image.width, 480);
    ASSERT_EQ(decoded.image.height, 800);
    EXPECT_EQ(decoded.image.pixels[size_t(799 - 200) * 480 + 240], ScreenCapture::SpriteColor("btn_play"));
    EXPECT_EQ(decoded.image.pixels[0], navy);
}

TEST_F(SceneE2ETest, ATappedButtonOpensTheWindowWithATween) {
    ScreenCapture::SetOutlineFont(nullptr);  // the title's "P" in the built-in font's pixels
    Script(Tap({0, -200}), 1);
    EXPECT_EQ(button->state(), ui::Button::State::Pressed);
    Frames(1);
    EXPECT_EQ(calls, (Calls{"btn_play.OnPress(true)", "btn_play.OnPress(false)", "btn_play.OnClick"}))
        << "the button lies above the background on the same plane";
    EXPECT_EQ(button->state(), ui::Button::State::Normal);
    EXPECT_EQ(opener->opened, 1);
    EXPECT_TRUE(engine::tween::IsRunning(window));

    Frames(2);
    auto img = ScreenCapture::Render();
    EXPECT_EQ(Pixel(img, {0, 10}), ScreenCapture::SpriteColor("window_frame"));
    EXPECT_EQ(Pixel(img, {140, 180}), ScreenCapture::SpriteColor("bg_main")) << "still small";
    ASSERT_TRUE(eng().RunUntil([&] { return opener->finished == 1; }, 120));
    img = ScreenCapture::Render();
    EXPECT_EQ(Pixel(img, {140, 180}), ScreenCapture::SpriteColor("window_frame"));
    EXPECT_EQ(Pixel(img, {-100 + 1, 300 - 1}), (Color32{255, 255, 255, 255})) << "the title still shows";
    EXPECT_EQ(Pixel(img, {0, -200}), ScreenCapture::SpriteColor("btn_play"));
}

TEST_F(SceneE2ETest, ASwitchedOffButtonLetsTouchesThroughToWhatLiesBehind) {
    button->SetIsEnabled(false);
    EXPECT_FALSE(button->collider()->enabled());
    Script(Tap({0, -200}), 3);
    EXPECT_EQ(calls, (Calls{"bg_main.OnPress(true)", "bg_main.OnPress(false)", "bg_main.OnClick"}));
    EXPECT_EQ(opener->opened, 0);
    EXPECT_EQ(button->state(), ui::Button::State::Disabled);

    calls.clear();
    button->SetIsEnabled(true);
    Script(Tap({0, -200}), 3);
    EXPECT_EQ(calls, (Calls{"btn_play.OnPress(true)", "btn_play.OnPress(false)", "btn_play.OnClick"}));
    EXPECT_EQ(opener->opened, 1);
}

TEST_F(SceneE2ETest, AButtonBuiltSwitchedOffHasItsColliderOff) {
    GameObject* go = nullptr;
    {
        engine::BuildScope build;
        go = GameObject::Create("btn_later", root);
        auto* b = go->AddComponent<ui::Button>();
        b->SetIsEnabled(false);  // before the collider is there
        go->AddComponent<engine::input::BoxCollider>();
    }
    EXPECT_FALSE(go->GetComponent<engine::input::BoxCollider>()->enabled());
}

TEST_F(SceneE2ETest, OnADifferentDeviceTheSameLayoutIsTouchedAndCapturedAlike) {
    auto before = ScreenCapture::Render();
    engine::Application::facts().screenWidth = 960;
    engine::Application::facts().screenHeight = 1600;
    auto after = ScreenCapture::Render();
    EXPECT_EQ(Pixel(after, {0, -200}), ScreenCapture::SpriteColor("btn_play"));
    EXPECT_EQ(Pixel(after, {79, -171}), ScreenCapture::SpriteColor("btn_play"));
    EXPECT_EQ(Pixel(after, {-100 + 9, 300 - 1}), ScreenCapture::SpriteColor("bg_main"));
    EXPECT_EQ(Pixel(after, {-100 + 7, 300 - 1}), Pixel(before, {-100 + 7, 300 - 1}));
    // Device pixels: the button's centre is at (480, 400).
    Script("1 down 480 400\n2 up 480 400\n", 3);
    EXPECT_EQ(opener->opened, 1);
}

// The list: a 200 x 200 clipping window over five rows of 100, each row a touchable item that
// passes its drags to the scroll view.
class ScrollListTest : public SceneE2ETest {
protected:
    ScrollListTest() {
        engine::BuildScope build;
        background->SetActive(false);
        button->gameObject()->SetActive(false);
        title->gameObject()->SetActive(false);
        list = GameObject::Create("list", root);
        auto* p = list->AddComponent<ui::Panel>();
        p->SetDepth(2);
        p->clipping = ui::Panel::Clipping::SoftClip;
        p->SetBaseClipRegion({0, 0, 200, 200});
        view = list->AddComponent<ui::ScrollView>();
        view->movement = ui::ScrollView::Movement::Vertical;
        view->dragEffect = ui::ScrollView::DragEffect::None;
        for (int i = 0; i < 5; ++i) {
            auto* s = MakeSprite("row" + std::to_string(i), list, {0, 50.0f - 100.0f * i}, 200, 100, 0, true);
            s->gameObject()->AddComponent<ui::DragScrollView>();
        }
    }
    GameObject* list = nullptr;
    ui::ScrollView* view = nullptr;
};

TEST_F(ScrollListTest, DraggingTheListByTouchScrollsItAndTheCaptureShowsIt) {
    auto img = ScreenCapture::Render();
    EXPECT_EQ(Pixel(img, {0, 50}), ScreenCapture::SpriteColor("row0"));
    EXPECT_EQ(Pixel(img, {0, -60}), ScreenCapture::SpriteColor("row1"));
    EXPECT_EQ(Pixel(img, {0, 120}), (Color32{0, 0, 128, 255})) << "clipped";

    // Up by 60 pixels: 30 at once past the drag threshold, then 30 more.
    Script("1 down 240 420\n2 move 240 450\n3 move 240 480\n4 up 240 480\n", 5);
    EXPECT_EQ(calls, (Calls{"row0.OnPress(true)", "row0.OnPress(false)"})) << "a drag is not a click";
    EXPECT_NEAR(list->transform().localPosition.y, 60, 1e-3f);
    EXPECT_NEAR(list->GetComponent<ui::Panel>()->clipOffset().y, -60, 1e-3f);
    EXPECT_FALSE(view->isDragging());

    img = ScreenCapture::Render();
    EXPECT_EQ(Pixel(img, {0, 80}), ScreenCapture::SpriteColor("row0"));
    EXPECT_EQ(Pixel(img, {0, 50}), ScreenCapture::SpriteColor("row1"));
    EXPECT_EQ(Pixel(img, {0, -60}), ScreenCapture::SpriteColor("row2"));
    EXPECT_EQ(Pixel(img, {0, 120}), (Color32{0, 0, 128, 255})) << "the window stays in place";

    // A frozen list ignores the same drag.
    view->frozen = true;
    Script("1 down 240 420\n2 move 240 450\n3 move 240 480\n4 up 240 480\n", 5);
    EXPECT_NEAR(list->transform().localPosition.y, 60, 1e-3f);
}

// Which of two overlapping touchable sprites on one plane a tap reaches, against which one the
// capture shows on top there: they must agree.
TEST_F(SceneE2ETest, OnOnePlaneTheSpriteDrawnOnTopIsTheOneTouched) {
    background->SetActive(false);
    button->gameObject()->SetActive(false);
    struct Case {
        const char* what;
        int panelA, depthA, panelB, depthB;  // equal panel depths: one panel holds both
        const char* expected;
    };
    const Case cases[] = {
        {"higher widget depth, made first", 0, 5, 0, 1, "a"},
        {"higher widget depth, made last", 0, 1, 0, 5, "b"},
        {"higher panel beats higher widget depth", 3, 0, 1, 50, "a"},
        {"lower panel loses despite its widget depth", 1, 50, 3, 0, "b"},
        {"equal depths: the later made", 0, 2, 0, 2, "b"},
    };
    for (auto& c : cases) {
        calls.clear();
        auto* holderA = GameObject::Create("panelA", root);
        holderA->AddComponent<ui::Panel>()->SetDepth(c.panelA);
        GameObject* holderB = holderA;
        if (c.panelB != c.panelA) {
            holderB = GameObject::Create("panelB", root);
            holderB->AddComponent<ui::Panel>()->SetDepth(c.panelB);
        }
        MakeSprite("a", holderA, {-100, 100}, 120, 120, c.depthA, true);
        MakeSprite("b", holderB, {-80, 120}, 120, 120, c.depthB, true);
        auto img = ScreenCapture::Render();
        EXPECT_EQ(Pixel(img, {-90, 110}), ScreenCapture::SpriteColor(c.expected)) << c.what;
        Script(Tap({-90, 110}), 3);
        ASSERT_FALSE(calls.empty()) << c.what;
        EXPECT_EQ(calls.front(), std::string(c.expected) + ".OnPress(true)") << c.what;
        engine::DestroyImmediate(holderA);
        if (holderB != holderA) engine::DestroyImmediate(holderB);
    }
}

}  // namespace
