// The window with SDL's dummy video driver: no display needed. Events are pushed into SDL's queue
// as the system would deliver them.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/display/window.h"
#include "engine/input/camera.h"
#include "engine/input/collider.h"
#include "engine/input/input.h"
#include "engine/input/input_recorder.h"
#include "engine/input/input_script.h"
#include "engine/input/input_service.h"
#include "engine/ui/capture/canvas.h"
#include "engine/ui/capture/screen_capture.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::Vector2;
using engine::input::Input;
using engine::input::Key;
using engine::input::TouchPhase;

// Writes down the moments and the widget messages it is sent.
class Watcher : public engine::Behaviour {
    ENGINE_COMPONENT(Watcher)
public:
    std::vector<std::string>* out = nullptr;
    static void RegisterMessages(engine::MessageTable& t) { t.Add("OnClick", &Watcher::OnClick); }
    void OnClick() { out->push_back(std::to_string(engine::Time::frameCount()) + " click"); }
    void OnAppPause(bool paused) override { out->push_back(paused ? "pause" : "resume"); }
    void OnAppQuit() override {
        out->push_back("quit");
        engine::Engine::Current().store().SetInt("seen quit", 1);
    }
};

class WindowTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        std::string error;
        window = engine::display::Window::Open({"test", 800}, &error);
        ASSERT_TRUE(window) << error;
    }
    void TearDown() override { window.reset(); }

    void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    void Mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.windowID = window->id();
            e.motion.x = x;
            e.motion.y = y;
            e.motion.state = SDL_BUTTON_LMASK;
        } else {
            e.button.windowID = window->id();
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.x = x;
            e.button.y = y;
        }
        Push(e);
    }
    void KeyEvent(Uint32 type, SDL_Keycode sym) {
        SDL_Event e{};
        e.type = type;
        e.key.windowID = window->id();
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = sym;
        Push(e);
    }
    void WindowEvent(SDL_WindowEventID what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = window->id();
        e.window.event = static_cast<Uint8>(what);
        Push(e);
    }
    // One frame of the window loop: events, then the frame (when the game runs one).
    bool Frame() {
        bool run = window->PollEvents();
        if (run) eng().Step();
        return run;
    }
    std::string Touches() {
        std::string s;
        for (auto& t : Input::touches())
            s += std::to_string(t.fingerId) + ":" + std::to_string(static_cast<int>(t.phase)) + "@" +
                 std::to_string(t.position.x) + "," + std::to_string(t.position.y) + " ";
        return s;
    }

    std::unique_ptr<engine::display::Window> window;
};

TEST_F(WindowTest, WindowPointsMapOntoTheDeviceScreenWithTheAspectKept) {
    struct Case {
        int w, h;
        float x, y;
        bool inside;
        Vector2 device;
    };
    // Device screen 480 x 800, origin at the bottom left; a window point is a pixel, read at its centre.
    const Case cases[] = {
        {480, 800, 0, 0, true, {0.5f, 799.5f}},
        {480, 800, 239.5f, 399.5f, true, {240, 400}},
        {240, 400, 119.5f, 199.5f, true, {240, 400}},
        {240, 400, 0, 399, true, {1, 1}},
        // Wider than the picture: bars left and right, the picture 480 wide in the middle.
        {880, 800, 199.5f, 0, true, {0, 799.5f}},
        {880, 800, 100, 400, false, {}},
        // Taller: bars above and below.
        {480, 1000, 239.5f, 50, false, {}},
        {480, 1000, 239.5f, 499.5f, true, {240, 400}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " at " + std::to_string(c.x) + "," +
                     std::to_string(c.y));
        SDL_SetWindowSize(SDL_GetWindowFromID(window->id()), c.w, c.h);
        auto at = window->ToDevice(c.x, c.y, false);
        ASSERT_EQ(at.has_value(), c.inside);
        if (c.inside) {
            EXPECT_FLOAT_EQ(at->x, c.device.x);
            EXPECT_FLOAT_EQ(at->y, c.device.y);
        } else {
            // Clamped to the picture's edge while a finger is down.
            auto clamped = window->ToDevice(c.x, c.y, true);
            ASSERT_TRUE(clamped);
            EXPECT_TRUE(clamped->x >= 0 && clamped->x <= 480 && clamped->y >= 0 && clamped->y <= 800);
        }
    }
}

TEST_F(WindowTest, MousePressDragAndReleaseAreFingerZeroFrameByFrame) {
    // A press, two drags and a release all waiting before one frame: a frame takes one event of
    // the finger, so they arrive over three frames, the drags merged into one move.
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 700);
    Mouse(SDL_MOUSEMOTION, 110, 690);
    Mouse(SDL_MOUSEMOTION, 120, 680);
    Mouse(SDL_MOUSEBUTTONUP, 120, 680);
    ASSERT_TRUE(Frame());
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{100.5f, 99.5f}));
    EXPECT_TRUE(Input::pointerDown());
    ASSERT_TRUE(Frame());
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{120.5f, 119.5f}));
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{20, 20}));
    ASSERT_TRUE(Frame());
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::pointerUp());
    ASSERT_TRUE(Frame());
    EXPECT_EQ(Input::touchCount(), 0) << Touches();
    // A release with no press before it, and a press on the bars, are nothing.
    Mouse(SDL_MOUSEBUTTONUP, 10, 10);
    ASSERT_TRUE(Frame());
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(WindowTest, AClickReachesTheWidgetUnderThePointer) {
    // A camera of size 1 over a root scaled by 2/800: layout units are device pixels around the
    // screen's centre. A 100 x 50 button sits 100 units right of it.
    std::vector<std::string> calls;
    {
        engine::BuildScope build;
        engine::GameObject::Create("camera")->AddComponent<engine::input::Camera>();
        auto* root = engine::GameObject::Create("root");
        root->transform().localScale = {2.0f / 800, 2.0f / 800, 1};
        auto* button = engine::GameObject::Create("button", root);
        button->transform().localPosition = {100, 0, 0};
        button->AddComponent<engine::input::BoxCollider>()->size = {100, 50, 0};
        button->AddComponent<Watcher>()->out = &calls;
    }
    Frame();
    Mouse(SDL_MOUSEBUTTONDOWN, 30, 400);  // off the button
    Mouse(SDL_MOUSEBUTTONUP, 30, 400);
    Frame();
    Frame();
    Mouse(SDL_MOUSEBUTTONDOWN, 340, 410);  // (340.5, 389.5): on it
    Mouse(SDL_MOUSEBUTTONUP, 345, 405);
    Frame();
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"5 click"}));
}

TEST_F(WindowTest, KeysAreTheBackAndMenuKeys) {
    struct Case {
        SDL_Keycode sym;
        Key key;
    };
    const Case cases[] = {
        {SDLK_ESCAPE, Key::Back}, {SDLK_BACKSPACE, Key::Back}, {SDLK_F1, Key::Menu}, {SDLK_m, Key::Menu}};
    for (const Case& c : cases) {
        SCOPED_TRACE(SDL_GetKeyName(c.sym));
        const Key other = c.key == Key::Back ? Key::Menu : Key::Back;
        // Down and up before one frame: down in it, up in the next, as a tap in a script.
        KeyEvent(SDL_KEYDOWN, c.sym);
        KeyEvent(SDL_KEYUP, c.sym);
        ASSERT_TRUE(Frame());
        EXPECT_TRUE(Input::KeyDown(c.key));
        EXPECT_TRUE(Input::KeyHeld(c.key));
        EXPECT_FALSE(Input::KeyDown(other));
        ASSERT_TRUE(Frame());
        EXPECT_TRUE(Input::KeyUp(c.key));
        EXPECT_FALSE(Input::KeyHeld(c.key));
    }
    // Other keys are nothing.
    KeyEvent(SDL_KEYDOWN, SDLK_a);
    ASSERT_TRUE(Frame());
    EXPECT_FALSE(Input::KeyDown(Key::Back) || Input::KeyDown(Key::Menu));
}

// Typed text reaches the frame's input without its spaces, as a recorded script holds it.
TEST_F(WindowTest, TypedTextIsTheFramesInputString) {
    for (const char* text : {"12 3", "\xe3\x81\x82"}) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        e.text.windowID = window->id();
        std::snprintf(e.text.text, sizeof e.text.text, "%s", text);
        Push(e);
    }
    ASSERT_TRUE(Frame());
    EXPECT_EQ(Input::inputString(), "123\xe3\x81\x82");
    ASSERT_TRUE(Frame());
    EXPECT_EQ(Input::inputString(), "");
}

TEST_F(WindowTest, ClosingTheWindowQuitsInOrder) {
    std::vector<std::string> calls;
    {
        engine::BuildScope build;
        engine::GameObject::Create("watcher")->AddComponent<Watcher>()->out = &calls;
    }
    ASSERT_TRUE(Frame());
    WindowEvent(SDL_WINDOWEVENT_CLOSE);
    EXPECT_FALSE(Frame());
    EXPECT_TRUE(eng().quitting());
    EXPECT_TRUE(window->closed());
    EXPECT_EQ(calls, (std::vector<std::string>{"quit"}));
    // The store was saved after the quit moment: a new run reads what the moment wrote.
    window.reset();
    RestartEngine();
    EXPECT_EQ(eng().store().GetInt("seen quit", 0), 1);
}

TEST_F(WindowTest, LosingFocusIsThePauseAndRegainingItTheResume) {
    std::vector<std::string> calls;
    {
        engine::BuildScope build;
        engine::GameObject::Create("watcher")->AddComponent<Watcher>()->out = &calls;
    }
    ASSERT_TRUE(Frame());
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 100);
    ASSERT_TRUE(Frame());
    const int frames = engine::Time::frameCount();
    WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_FALSE(Frame());
    EXPECT_TRUE(window->inBackground());
    // In the background no frames run and the window takes no input.
    Mouse(SDL_MOUSEBUTTONDOWN, 50, 50);
    KeyEvent(SDL_KEYDOWN, SDLK_ESCAPE);
    EXPECT_FALSE(Frame());
    EXPECT_EQ(engine::Time::frameCount(), frames);
    WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    ASSERT_TRUE(Frame());
    EXPECT_EQ(calls, (std::vector<std::string>{"pause", "resume"}));
    // The finger that was down when the app left was taken away.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_FALSE(Input::KeyDown(Key::Back));
    // Minimising is a pause too; restoring brings it back.
    WindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_FALSE(Frame());
    WindowEvent(SDL_WINDOWEVENT_RESTORED);
    EXPECT_TRUE(Frame());
    EXPECT_EQ(calls, (std::vector<std::string>{"pause", "resume", "pause", "resume"}));
}

TEST_F(WindowTest, TheWindowShowsTheCapturedPictureScaled) {
    {
        engine::BuildScope build;
        auto* go = engine::GameObject::Create("red");
        go->transform().localPosition = {-140, 300, 0};  // the picture's point (100, 100) from the top left
        auto* s = go->AddComponent<engine::ui::Sprite>();
        s->SetSpriteName("red");
        s->SetDimensions(40, 40);
    }
    // Half size, with bars left and right: the picture is 240 x 400 at x 60.
    SDL_SetWindowSize(SDL_GetWindowFromID(window->id()), 360, 400);
    ASSERT_TRUE(Frame());
    window->Present();
    SDL_Renderer* r = SDL_GetRenderer(SDL_GetWindowFromID(window->id()));
    ASSERT_NE(r, nullptr);
    auto pixel = [&](int x, int y) {
        Uint8 rgba[4];
        SDL_Rect at{x, y, 1, 1};
        EXPECT_EQ(SDL_RenderReadPixels(r, &at, SDL_PIXELFORMAT_RGBA32, rgba, 4), 0) << SDL_GetError();
        return engine::Color32{rgba[0], rgba[1], rgba[2], rgba[3]};
    };
    const engine::Color32 red = engine::ui::ScreenCapture::SpriteColor("red");
    EXPECT_EQ(pixel(60 + 50, 50), red);
    EXPECT_EQ(pixel(60 + 50 + 12, 50 - 8), (engine::Color32{0, 0, 0, 255}));
    EXPECT_EQ(pixel(20, 50), (engine::Color32{0, 0, 0, 255}));  // a bar
}

// At its own size the window shows the capture's picture pixel for pixel: the sheets' pictures,
// the outline font's text and the colours made from names alike.
TEST_F(WindowTest, AtItsOwnSizeTheWindowShowsTheCapturedPictureExactly) {
    auto sheets = std::make_shared<engine::ui::capture::SpriteSheets>();
    ASSERT_GT(sheets->LoadFolder(BB_TEST_ART_DIR), 0);
    engine::ui::ScreenCapture::SetSpriteSheets(sheets);
    {
        engine::BuildScope build;
        int n = 0;
        for (const char* name : {"frame", "quad", "not_a_picture"}) {
            auto* go = engine::GameObject::Create(name);
            go->transform().localPosition = {-150.0f + 150 * n++, 100, 0};
            go->transform().SetLocalEulerAngles({0, 0, 10.0f * n});
            auto* s = go->AddComponent<engine::ui::Sprite>();
            s->SetSpriteName(name);
            s->type = engine::ui::Sprite::Type::Sliced;
            s->SetDimensions(90, 60);
        }
        auto* label = engine::GameObject::Create("label")->AddComponent<engine::ui::Label>();
        label->SetOverflowMethod(engine::ui::Label::Overflow::ResizeFreely);
        label->SetFontSize(28);
        label->SetText("Play \xE3\x81\x82\xE3\x81\x9D\xE3\x81\xB6");  // Play あそぶ
    }
    ASSERT_TRUE(Frame());
    window->Present();
    SDL_Renderer* r = SDL_GetRenderer(SDL_GetWindowFromID(window->id()));
    ASSERT_NE(r, nullptr);
    int w = 0, h = 0;
    ASSERT_EQ(SDL_GetRendererOutputSize(r, &w, &h), 0);
    ASSERT_EQ(w, engine::ui::ScreenCapture::kWidth);
    ASSERT_EQ(h, engine::ui::ScreenCapture::kHeight);
    std::vector<uint8_t> shown(static_cast<size_t>(w) * h * 4);
    ASSERT_EQ(SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, shown.data(), w * 4), 0) << SDL_GetError();
    const auto captured = engine::ui::ScreenCapture::Render();
    ASSERT_EQ(shown.size(), captured.rgba.size());
    size_t differ = 0;
    for (size_t i = 0; i < shown.size(); ++i) differ += shown[i] != captured.rgba[i];
    EXPECT_EQ(differ, 0u) << "bytes that differ between the window and the capture";
}

TEST_F(WindowTest, ARecordedSessionReplaysAsTheSameInput) {
    const std::string path = dataDir() + "/session.txt";
    std::vector<std::string> live;
    {
        engine::input::InputRecorder recorder;
        std::string error;
        ASSERT_TRUE(recorder.Open(path, "a test session\nsecond line", &error)) << error;
        recorder.Attach();
        Frame();
        Mouse(SDL_MOUSEBUTTONDOWN, 100, 700);
        Mouse(SDL_MOUSEMOTION, 133, 667);
        KeyEvent(SDL_KEYDOWN, SDLK_ESCAPE);
        Mouse(SDL_MOUSEBUTTONUP, 140, 660);
        KeyEvent(SDL_KEYUP, SDLK_ESCAPE);
        for (int i = 0; i < 5; ++i) {
            Frame();
            live.push_back(Touches() + (Input::KeyDown(Key::Back) ? "back down" : "") +
                           (Input::KeyUp(Key::Back) ? "back up" : ""));
        }
        EXPECT_EQ(recorder.recorded(), 5);
    }
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(),
              "# a test session\n# second line\n"
              "2 down 100.5 99.5\n3 move 133.5 132.5\n3 keydown back\n4 up 140.5 139.5\n4 keyup back\n");
    // The file replays through --script's path to the same input, frame by frame.
    window.reset();
    RestartEngine();
    auto installed = engine::input::InstallScriptFromFile(path);
    ASSERT_TRUE(installed.ok) << installed.error;
    eng().Step();
    for (const std::string& frame : live) {
        eng().Step();
        EXPECT_EQ(
            Touches() + (Input::KeyDown(Key::Back) ? "back down" : "") + (Input::KeyUp(Key::Back) ? "back up" : ""),
            frame);
    }
}

TEST_F(WindowTest, ARecorderThatIsGoneRecordsNothingMore) {
    const std::string path = dataDir() + "/gone.txt";
    {
        engine::input::InputRecorder recorder;
        ASSERT_TRUE(recorder.Open(path, "gone", nullptr));
        recorder.Attach();
    }
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 10);
    ASSERT_TRUE(Frame());
    EXPECT_EQ(Input::touchCount(), 1);
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "# gone\n");
    // A file that cannot be made is refused with its name.
    engine::input::InputRecorder bad;
    std::string error;
    EXPECT_FALSE(bad.Open(dataDir() + "/no/such/folder/x.txt", "", &error));
    EXPECT_NE(error.find("x.txt"), std::string::npos);
}

TEST(ScriptEventFormat, LinesReadBackAsTheSameEvents) {
    using engine::input::ScriptAction;
    struct Case {
        int frame;
        ScriptAction action;
        int finger;
        Vector2 at;
        Key key;
        const char* line;
    };
    const Case cases[] = {
        {1, ScriptAction::Down, 0, {240, 400}, Key::Back, "1 down 240 400"},
        {7, ScriptAction::Move, 3, {0.1f, 799.99f}, Key::Back, "7 move 0.1 799.99 3"},
        {9, ScriptAction::Up, 0, {1.0f / 3, 2.5f}, Key::Back, "9 up 0.33333334 2.5"},
        {10, ScriptAction::Cancel, 2, {}, Key::Back, "10 cancel 2"},
        {11, ScriptAction::KeyDown, 0, {}, Key::Menu, "11 keydown menu"},
        {12, ScriptAction::KeyUp, 0, {}, Key::Back, "12 keyup back"},
    };
    std::string script;
    for (const Case& c : cases) {
        engine::input::ScriptEvent e;
        e.action = c.action;
        e.finger = c.finger;
        e.position = c.at;
        e.key = c.key;
        EXPECT_EQ(engine::input::FormatScriptEvent(c.frame, e), c.line);
        script += std::string(c.line) + "\n";
    }
    // Fingers 2 and 3 put down first, and the lines up to the menu key's: a script that parses.
    auto parsed =
        engine::input::ParseInputScript("1 down 5 5 3\n1 down 5 5 2\n" + script.substr(0, script.find("12 keyup")));
    ASSERT_TRUE(parsed.ok) << parsed.error;
    ASSERT_EQ(parsed.script.events.size(), 7u);
    // The positions read back exactly, not nearly.
    EXPECT_EQ(parsed.script.events[2].position, (Vector2{240, 400}));
    EXPECT_EQ(parsed.script.events[3].position, (Vector2{0.1f, 799.99f}));
    EXPECT_EQ(parsed.script.events[4].position, (Vector2{1.0f / 3, 2.5f}));
}

}  // namespace
