/*
 * Plays scripted finger paths against a TouchEventCamera and checks which boxes are told about
 * them. Make builds the camera and two boxes whose recorders append to one shared list, so the
 * list also keeps the order across both boxes. One frame has to run after Make before a path is
 * installed, because the component takes its camera on it. Later frames play the path, and the
 * tests compare the list or the component's event.
 */
#include <string>
#include <vector>

#include "engine/input/camera.h"
#include "engine/input/collider.h"
#include "foundation/ui/TouchEventCamera.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/touch_path.h"

namespace {

using Brightvale::Runtime::Touch::TouchEventCamera;
using testsupport::TouchPath;
using Calls = std::vector<std::string>;

// Writes down the touch messages its object receives.
class TouchRecorder : public engine::Behaviour {
    ENGINE_COMPONENT(TouchRecorder)
public:
    Calls* out = nullptr;
    static void RegisterMessages(engine::MessageTable& t) {
        t.Add("TouchEventDown", &TouchRecorder::Down);
        t.Add("TouchEventStationary", &TouchRecorder::Stationary);
        t.Add("TouchEventMove", &TouchRecorder::Move);
        t.Add("TouchEventUp", &TouchRecorder::Up);
    }
    void Down() { Note("Down"); }
    void Stationary() { Note("Stationary"); }
    void Move() { Note("Move"); }
    void Up() { Note("Up"); }

private:
    // There is no null test, so out must be set before the first touch message arrives; Box does
    // that right after adding the component.
    void Note(const char* what) { out->push_back(gameObject()->name + " " + what); }
};

// A camera of size 1 over a layout root scaled by 2/800, so layout units are pixels and the layout
// centre is pixel (240, 400). Two 100 x 100 boxes: A around pixel (140, 400), B around (340, 400).
class TouchEventCameraTest : public testsupport::EngineTest {
protected:
    static constexpr engine::Vector2 kA{140, 400};
    static constexpr engine::Vector2 kB{340, 400};
    // Both boxes cover the heights 350 to 450, so a finger at 700 hits neither.
    static constexpr engine::Vector2 kNowhere{240, 700};

    void Make(bool withCamera = true) {
        engine::BuildScope scope;
        auto* cam = engine::GameObject::Create("camera");
        if (withCamera) cam->AddComponent<engine::input::Camera>();
        events = cam->AddComponent<TouchEventCamera>();
        auto* root = engine::GameObject::Create("root");
        root->transform().localScale = {2.0f / 800, 2.0f / 800, 1};
        Box("A", root, -100);
        Box("B", root, 100);
    }
    void Box(const char* name, engine::GameObject* root, float x) {
        auto* go = engine::GameObject::Create(name, root);
        // -100 layout units times 2/800 is -0.25 world units, which the camera shows 100 pixels
        // left of the centre at 240: pixel 140.
        go->transform().localPosition = {x, 0, 0};
        go->AddComponent<engine::input::BoxCollider>()->size = {100, 100, 0};
        go->AddComponent<TouchRecorder>()->out = &calls;
    }

    engine::Ref<TouchEventCamera> events;
    Calls calls;
};

TEST_F(TouchEventCameraTest, ScriptedTouchesReachTheObjectUnderTheFinger) {
    // 0.06 and 0.04 of the 800 pixel screen height.
    const engine::Vector2 far = kA + engine::Vector2{0, 48};
    // Both slides end inside box A, at heights 448 and 432 with its edge at 450, so the difference
    // between Move and Stationary comes from the distance alone.
    const engine::Vector2 near = kA + engine::Vector2{0, 32};
    struct Case {
        const char* name;
        std::vector<TouchPath> paths;
        int frames;
        Calls expected;
    };
    // A held finger keeps its distance from the down point, which is why the Hold after the 6 %
    // slide still gives a Move. Once a finger has slid off A, lifting it sends A no Up.
    const Case cases[] = {
        {"held and lifted on A",
         {TouchPath().Down(kA).Hold(3).Up()},
         8,
         {"A Down", "A Stationary", "A Stationary", "A Stationary", "A Up"}},
        {"slid off A and lifted", {TouchPath().Down(kA).MoveTo(kNowhere).Hold(1).Up()}, 8, {"A Down"}},
        {"a 6 % slide while held",
         {TouchPath().Down(kA).MoveTo(far).Hold(1).Up()},
         8,
         {"A Down", "A Move", "A Move", "A Up"}},
        {"a 4 % slide while held", {TouchPath().Down(kA).MoveTo(near).Up()}, 8, {"A Down", "A Stationary", "A Up"}},
        {"touch 0 canceled, touch 1 on B",
         {TouchPath(0).Down(kA).Cancel(), TouchPath(1, 2).Down(kB).Hold(2).Up()},
         8,
         {"A Down", "B Down", "B Stationary", "B Stationary", "B Up"}},
        {"a finger going down off every box", {TouchPath().Down(kNowhere).Hold(2).Up()}, 8, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RestartEngine();
        calls.clear();
        Make();
        Frames(1);  // the first frame takes the camera
        testsupport::InstallTouchPaths(c.paths);
        Frames(c.frames);
        EXPECT_EQ(calls, c.expected);
    }
}

TEST_F(TouchEventCameraTest, AllTouchesCanceledIsAWait) {
    Make();
    Frames(1);
    testsupport::InstallTouchPaths({TouchPath(0).Down(kA).Cancel(), TouchPath(1).Down(kB).Cancel()});
    Frames(1);
    EXPECT_EQ(events->event, TouchEventCamera::Event::Down);
    Frames(1);
    EXPECT_EQ(events->event, TouchEventCamera::Event::Wait);
    // Finger 1 went down on B in the same frame as finger 0 on A, yet B hears nothing: one finger
    // is followed at a time.
    EXPECT_EQ(calls, Calls({"A Down"}));
}

TEST_F(TouchEventCameraTest, WithoutACameraNothingIsReported) {
    Make(false);
    Frames(1);
    testsupport::InstallTouchPaths({TouchPath().Down(kA).Hold(2).Up()});
    for (int i = 0; i < 5; ++i) {
        Frames(1);
        EXPECT_EQ(events->event, TouchEventCamera::Event::Wait);
    }
    EXPECT_TRUE(calls.empty());
}

TEST_F(TouchEventCameraTest, AFollowedSecondFingerIsMeasuredFromItsOwnDownPoint) {
    // Finger 0 is taken away far from where finger 1 stays still: finger 1 is still Stationary
    // (the primary pointer stays where finger 0 was).
    Make();
    Frames(1);
    // Finger 0's down point is 300 pixels from B in height alone, 0.375 of the screen, so
    // measuring finger 1 from there would give Move instead of Stationary.
    testsupport::InstallTouchPaths({TouchPath(0).Down(kNowhere).Cancel(), TouchPath(1, 2).Down(kB).Hold(3)});
    Frames(5);
    EXPECT_EQ(calls, Calls({"B Down", "B Stationary", "B Stationary", "B Stationary"}));
}

}  // namespace
