/*
 * Plays scripted touches against a small scene and compares the messages its widgets receive. Run
 * installs a script and steps frames, and the Recorder on each widget appends to the fixture's one
 * shared list, so a single comparison checks receiver, order and timing together. Frame numbers in
 * a script count from its installation, while recorded numbers come from the engine's running
 * frame count, so a second script in the same test records higher numbers. Changes to cameras,
 * colliders or screen size must be made before the frame that is meant to see them.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/input/camera.h"
#include "engine/input/collider.h"
#include "engine/input/input_script.h"
#include "engine/input/touch_events.h"
#include "tests/support/engine_fixture.h"

namespace {

using Calls = std::vector<std::string>;

// Writes down every widget message with the frame it came in.
class Recorder : public engine::Behaviour {
    ENGINE_COMPONENT(Recorder)
public:
    // Must be set before the first message arrives, because Note dereferences it without a check.
    Calls* out = nullptr;
    bool throwOnPress = false;
    // Binds each message name to its handler; a handler left out here would leave no trace in the
    // list.
    static void RegisterMessages(engine::MessageTable& t) {
        t.Add("OnPress", &Recorder::OnPress);
        t.Add("OnClick", &Recorder::OnClick);
        t.Add("OnDragStart", &Recorder::OnDragStart);
        t.Add("OnDrag", &Recorder::OnDrag);
        t.Add("OnDragEnd", &Recorder::OnDragEnd);
        t.Add("OnDragOut", &Recorder::OnDragOut);
    }
    void Note(const std::string& what) {
        out->push_back(std::to_string(engine::Time::frameCount()) + " " + name() + "." + what);
    }
    void OnPress(bool down) {
        Note(down ? "OnPress(true)" : "OnPress(false)");
        // Thrown after Note, so the call is on record even when the handler fails.
        if (throwOnPress) throw std::runtime_error("press handler broke");
    }
    void OnClick() { Note("OnClick"); }
    void OnDragStart() { Note("OnDragStart"); }
    void OnDrag() {
        // The message carries no argument; the handler asks TouchEvents for the movement while it
        // is being called. The casts cut any fraction of a pixel.
        auto d = engine::input::TouchEvents::dragDelta();
        Note("OnDrag(" + std::to_string(int(d.x)) + "," + std::to_string(int(d.y)) + ")");
    }
    void OnDragEnd() { Note("OnDragEnd"); }
    void OnDragOut() { Note("OnDragOut"); }
};

// Gives a widget an explicit depth, which decides between colliders lying on the same plane.
class WidgetDepth : public engine::Behaviour, public engine::input::HitDepthSource {
    ENGINE_COMPONENT(WidgetDepth)
public:
    int depth = 0;
    int HitDepth() const override { return depth; }
};

// A camera of size 1 over a layout root scaled by 2/800: layout units are pixels, the layout
// centre is pixel (240, 400). A 100 x 50 button sits at the centre in front of a 400 x 400 panel.
class TouchEventsTest : public testsupport::EngineTest {
protected:
    TouchEventsTest() {
        auto* cam = engine::GameObject::Create("camera");
        camera = cam->AddComponent<engine::input::Camera>();
        root = engine::GameObject::Create("root");
        // An 800-pixel-high view at camera size 1 is 2 world units high, hence 2/800 per layout
        // unit. The z scale stays 1, so the panel's z of 10 remains 10 world units behind the
        // button.
        root->transform().localScale = {2.0f / 800, 2.0f / 800, 1};
        panel = Widget("panel", {0, 0, 10}, {400, 400, 0});
        button = Widget("button", {0, 0, 0}, {100, 50, 0});
    }
    engine::GameObject* Widget(const char* name, engine::Vector3 pos, engine::Vector3 size) {
        auto* go = engine::GameObject::Create(name, root);
        go->transform().localPosition = pos;
        go->AddComponent<engine::input::BoxCollider>()->size = size;
        go->AddComponent<Recorder>()->out = &calls;
        return go;
    }
    void Run(const char* script, int frames) {
        auto r = engine::input::InstallScript(script);
        // A failed ASSERT returns from this helper only: no frames are played, and the calling
        // test carries on to its own expectations.
        ASSERT_TRUE(r.ok) << r.error;
        Frames(frames);
    }

    Calls calls;
    engine::input::Camera* camera = nullptr;
    engine::GameObject* root = nullptr;
    engine::GameObject* panel = nullptr;
    engine::GameObject* button = nullptr;
};

TEST_F(TouchEventsTest, ATapOnAButtonPressesAndClicksItAndNotThePanelBehind) {
    // The release is 2 pixels right and 1 up from the press, too little to start a drag, so only
    // press, release and click are expected.
    Run("1 down 240 400\n3 up 242 401\n", 4);
    EXPECT_EQ(calls, (Calls{"1 button.OnPress(true)", "3 button.OnPress(false)", "3 button.OnClick"}));
}

TEST_F(TouchEventsTest, TouchesBesideTheButtonReachThePanelAndOutsideNothing) {
    // (240, 500) is 100 pixels above the centre: past the button's half height of 25 but inside
    // the panel's 200. (20, 20) is 220 pixels left of the centre, outside the panel too, so frames
    // 3 and 4 record nothing.
    Run("1 down 240 500\n2 up 240 500\n3 down 20 20\n4 up 20 20\n", 5);
    EXPECT_EQ(calls, (Calls{"1 panel.OnPress(true)", "2 panel.OnPress(false)", "2 panel.OnClick"}));
}

TEST_F(TouchEventsTest, OnTheSamePlaneTheHigherWidgetDepthReceives) {
    // With both on one plane distance no longer decides; the panel's 10 beats the button's 2.
    panel->transform().localPosition.z = 0;
    panel->AddComponent<WidgetDepth>()->depth = 10;
    button->AddComponent<WidgetDepth>()->depth = 2;
    Run("1 down 240 400\n2 up 240 400\n", 3);
    EXPECT_EQ(calls, (Calls{"1 panel.OnPress(true)", "2 panel.OnPress(false)", "2 panel.OnClick"}));
}

TEST_F(TouchEventsTest, DraggingSendsStartDeltasAndEndButNoClick) {
    Run("1 down 240 400\n"
        "2 move 245 400\n"  // within the 10-pixel drag threshold: nothing
        "3 move 260 404\n"  // beyond: the drag starts with the whole way so far
        "4 move 270 404\n"  // frame 5: nothing moves
        "6 up 280 400\n",   // 40 pixels right of the press, still over the button
        7);
    EXPECT_EQ(calls,
              (Calls{"1 button.OnPress(true)", "3 button.OnDragStart", "3 button.OnDrag(20,4)", "4 button.OnDrag(10,0)",
                     "6 button.OnDrag(10,-4)", "6 button.OnDragEnd", "6 button.OnPress(false)", "6 button.OnClick"}))
        << "a release within the click threshold still clicks";
    calls.clear();
    // 285 is 45 pixels from the press yet still on the button, whose right edge is at 290. The
    // missing click therefore comes from the distance moved, not from leaving the widget. Frames
    // continue from the first script's 7, so "1 down" is recorded as 8.
    Run("1 down 240 400\n2 move 285 400\n3 up 285 400\n", 4);
    EXPECT_EQ(calls, (Calls{"8 button.OnPress(true)", "9 button.OnDragStart", "9 button.OnDrag(45,0)",
                            "10 button.OnDragEnd", "10 button.OnPress(false)"}));
}

TEST_F(TouchEventsTest, LeavingThePressedButtonSendsDragOutAndReleasingElsewhereDoesNotClick) {
    // The drag stays with the pressed button: the panel gets nothing while the finger is over it,
    // and OnDrag precedes OnDragOut in the same frame. Coming back re-arms OnDragOut, which is why
    // it is sent in both frames 2 and 4.
    Run("1 down 240 400\n"
        "2 move 240 440\n"  // off the button (25 pixels high), onto the panel
        "3 move 240 400\n"  // back over it
        "4 move 240 450\n"  // off again
        "5 up 240 450\n",
        6);
    EXPECT_EQ(calls, (Calls{"1 button.OnPress(true)", "2 button.OnDragStart", "2 button.OnDrag(0,40)",
                            "2 button.OnDragOut", "3 button.OnDrag(0,-40)", "4 button.OnDrag(0,50)",
                            "4 button.OnDragOut", "5 button.OnDragEnd", "5 button.OnPress(false)"}));
}

TEST_F(TouchEventsTest, ACanceledTouchReleasesWithoutAClick) {
    // The release message still comes, so a widget can drop its pressed look, but no click
    // follows.
    Run("1 down 240 400\n2 cancel\n", 3);
    EXPECT_EQ(calls, (Calls{"1 button.OnPress(true)", "2 button.OnPress(false)"}));
}

TEST_F(TouchEventsTest, TheHighestDrawingCameraIsAskedFirst) {
    // An overlay camera elsewhere in the world, drawn on top, with its own 100 x 50 pixel box
    // under the same screen point as the button.
    auto* camGo = engine::GameObject::Create("overlay camera");
    camGo->transform().localPosition = {100, 0, 0};
    auto* overlayCam = camGo->AddComponent<engine::input::Camera>();
    overlayCam->depth = 1;
    auto* overlay = engine::GameObject::Create("overlay");
    overlay->transform().localPosition = {100, 0, 0};
    // This object is not under the scaled root, so its size is in world units: at 400 pixels per
    // unit, 0.25 x 0.125 is 100 x 50 pixels.
    overlay->AddComponent<engine::input::BoxCollider>()->size = {0.25f, 0.125f, 0};
    overlay->AddComponent<Recorder>()->out = &calls;
    Run("1 down 240 400\n2 up 240 400\n", 2);
    EXPECT_EQ(calls, (Calls{"1 overlay.OnPress(true)", "2 overlay.OnPress(false)", "2 overlay.OnClick"}));
    // A point outside the overlay camera's viewport goes to the camera below.
    calls.clear();
    // The viewport now covers the left half. Pixel 240 of 480 lies exactly on its right edge, and
    // that edge counts as outside.
    overlayCam->rect = {0, 0, 0.5f, 1};
    Run("1 down 240 400\n2 up 240 400\n", 2);
    EXPECT_EQ(calls, (Calls{"3 button.OnPress(true)", "4 button.OnPress(false)", "4 button.OnClick"}));
    // So does a point where the overlay camera hits nothing.
    calls.clear();
    overlayCam->rect = {0, 0, 1, 1};
    // 100 pixels above the centre misses the overlay box, which reaches only 25 pixels up.
    Run("1 down 240 500\n2 up 240 500\n", 2);
    EXPECT_EQ(calls, (Calls{"5 panel.OnPress(true)", "6 panel.OnPress(false)", "6 panel.OnClick"}));
}

TEST_F(TouchEventsTest, OnlyFingerZeroAndTouchEventCamerasCount) {
    // The trailing 1 is the finger number; without it the script means finger 0.
    Run("1 down 240 400 1\n2 up 240 400 1\n", 3);
    EXPECT_TRUE(calls.empty());
    camera->touchEvents = false;
    Run("1 down 240 400\n2 up 240 400\n", 3);
    EXPECT_TRUE(calls.empty());
}

TEST_F(TouchEventsTest, AButtonSwitchedOffWhilePressedGetsNoClick) {
    // Only the press is played here; the script's release waits for the Frames(1) below, after the
    // collider has been switched off.
    Run("1 down 240 400\n2 up 240 400\n", 1);
    button->GetComponent<engine::input::BoxCollider>()->SetEnabled(false);
    Frames(1);
    EXPECT_EQ(calls, (Calls{"1 button.OnPress(true)", "2 button.OnPress(false)"}));
}

TEST_F(TouchEventsTest, AFailingReceiverIsLoggedAndTheOthersStillGetTheirMessages) {
    // The handler throws on the release as well, and the click must still follow it.
    button->GetComponent<Recorder>()->throwOnPress = true;
    Run("1 down 240 400\n2 up 240 400\n", 3);
    EXPECT_EQ(calls, (Calls{"1 button.OnPress(true)", "2 button.OnPress(false)", "2 button.OnClick"}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "OnPress on button failed: press handler broke"));
}

TEST_F(TouchEventsTest, TheSideChannelDescribesThePress) {
    Run("1 down 240 400\n2 move 300 400\n"
        "3 up 300 400\n4 down 480 800\n5 move 495 800\n6 move 501 800\n7 up 501 800\n",
        2);
    using engine::input::TouchEvents;
    // Read between frames, in the middle of a drag: the finger has gone from 240 to 300, a total
    // of (60, 0).
    EXPECT_EQ(TouchEvents::pressedObject(), button);
    EXPECT_EQ(TouchEvents::camera(), camera);
    EXPECT_EQ(TouchEvents::pressPosition(), (engine::Vector2{240, 400}));
    EXPECT_EQ(TouchEvents::totalDelta(), (engine::Vector2{60, 0}));
    EXPECT_TRUE(TouchEvents::dragging());
    // Thresholds are virtual pixels: on a screen twice as high they double in device pixels.
    engine::Application::facts().screenWidth = 960;
    engine::Application::facts().screenHeight = 1600;
    // At 1600 pixels high, 10 virtual pixels are 20 device pixels. The second press therefore
    // ignores a move of 15 and starts the drag at 21, with the whole 21 as its first delta.
    TouchEvents::SetDragThreshold(10);
    calls.clear();
    Frames(5);
    EXPECT_EQ(calls,
              (Calls{"3 button.OnDragEnd", "3 button.OnPress(false)", "4 button.OnPress(true)", "6 button.OnDragStart",
                     "6 button.OnDrag(21,0)", "7 button.OnDragEnd", "7 button.OnPress(false)", "7 button.OnClick"}));
}

TEST_F(TouchEventsTest, TheDragDeltaInWorldUnitsFollowsThePressesCamera) {
    // A device twice the layout's size, and the camera zoomed out twice: 800 device pixels
    // are 2 world units high at size 1, so 4 at size 2.
    engine::Application::facts().screenWidth = 960;
    engine::Application::facts().screenHeight = 1600;
    camera->orthographicSize = 2;
    // Doubled along with the camera size, so the button keeps its share of the screen and the
    // press at the new centre still hits it.
    root->transform().localScale = {4.0f / 800, 4.0f / 800, 1};
    struct Seen : engine::Behaviour {
        ENGINE_COMPONENT(Seen)
    public:
        std::vector<engine::Vector3>* out = nullptr;
        static void RegisterMessages(engine::MessageTable& t) { t.Add("OnDrag", &Seen::OnDrag); }
        void OnDrag() { out->push_back(engine::input::TouchEvents::worldDragDelta()); }
    };
    std::vector<engine::Vector3> seen;
    // A second receiver beside the Recorder on the same object; both get OnDrag.
    button->AddComponent<Seen>()->out = &seen;
    Run("1 down 480 800\n2 move 520 800\n3 move 520 780\n4 up 520 780\n", 5);
    // The release at (520, 780) adds no movement, so there is no third delta.
    ASSERT_EQ(seen.size(), 2u);
    // One device pixel is 4/1600 = 0.0025 world units, so 40 pixels give 0.1 and the 20 pixels
    // down give -0.05. Each delta counts from the previous frame, not from the press.
    EXPECT_NEAR(seen[0].x, 40 * 4.0f / 1600, 1e-5f);
    EXPECT_NEAR(seen[0].y, 0, 1e-5f);
    EXPECT_NEAR(seen[1].x, 0, 1e-5f);
    EXPECT_NEAR(seen[1].y, -20 * 4.0f / 1600, 1e-5f);
}

}  // namespace
