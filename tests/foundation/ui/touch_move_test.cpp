/*
 * Drives a TouchMove with scripted fingers and checks the map camera's size and position frame by
 * frame. Make wires camera, background and a closed message window to the component, and a first
 * frame lets it set itself up before touches are installed. Two fingers change the size, one
 * finger moves the camera against the finger, and an open window stops the panning. The expected
 * numbers rest on a view of 480 x 800 units at size 1, one unit to a pixel.
 */
#include <vector>

#include "engine/core/engine.h"
#include "engine/input/camera.h"
#include "foundation/ui/MessageWindow.h"
#include "foundation/ui/TouchMove.h"
#include "storage/SaveData.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/touch_path.h"

namespace {

using testsupport::TouchPath;

// A map camera over a 960 x 1600 background, with one message window over the map (closed).
class TouchMoveTest : public testsupport::EngineTest {
protected:
    static constexpr int kFrameBound = 120;

    // The background's scale serves as its size in world units, so a test picks its pan and zoom
    // limits through this argument.
    void Make(engine::Vector3 backgroundSize = {960, 1600, 1}) {
        engine::BuildScope scope;
        auto* cam = engine::GameObject::Create("MapCamera");
        camera = cam->AddComponent<engine::input::Camera>();
        auto* bg = engine::GameObject::Create("Background");
        bg->transform().localScale = backgroundSize;
        auto* dialog = engine::GameObject::Create("Dialog");
        panel = engine::GameObject::Create("Panel", dialog);
        panel->SetActive(false);
        dialog->AddComponent<MessageWindow>()->window = panel;
        move = engine::GameObject::Create("TouchMove")->AddComponent<TouchMove>();
        move->camera = camera;
        move->background = bg;
    }
    float size() const { return camera->orthographicSize; }
    engine::Vector3 at() const { return camera->transform().localPosition; }

    engine::Ref<engine::input::Camera> camera;
    engine::Ref<engine::GameObject> panel;
    engine::Ref<TouchMove> move;
};

TEST_F(TouchMoveTest, TheSizesComeFromTheBackgroundAndTheSavedStars) {
    for (bool stars : {false, true}) {
        SCOPED_TRACE(stars);
        RestartEngine();
        if (stars) {
            auto* saveObject = engine::GameObject::Create("SaveData");
            saveObject->SetActive(false);
            SaveData* save = saveObject->AddComponent<SaveData>();
            save->data.stageStars = {3};
            // The save object stays inactive and its instance is assigned by hand. This has to
            // come before Make and the first frame, which chooses the starting size from the
            // stars.
            SaveData::instance = save;
        }
        Make({960, 1200, 1});
        Frames(1);
        // The background holds 960 / 480 = 2 views across but 1200 / 800 = 1.5 along, and the
        // smaller ratio is the limit.
        EXPECT_FLOAT_EQ(move->MaxSize, 1.5f);
        EXPECT_FLOAT_EQ(size(), stars ? 1.3f : 1.0f);
        ASSERT_EQ(move->messageWindowList.size(), 1u);
    }
}

TEST_F(TouchMoveTest, APinchWaitsTwoFramesThenZoomsByTheFingerDistance) {
    Make();
    Frames(1);
    testsupport::InstallTouchPaths({TouchPath(0).Down({200, 400}).MoveTo({190, 400}).MoveTo({180, 400}),
                                    TouchPath(1).Down({280, 400}).MoveTo({290, 400}).MoveTo({300, 400})});
    Frames(1);  // both begin: the distance is taken
    EXPECT_FLOAT_EQ(size(), 1.0f);
    Frames(1);  // the stop frame: the distance is taken again
    EXPECT_FLOAT_EQ(size(), 1.0f);
    Frames(1);  // 20 pixels apart: zoom in by 20 x 0.0075
    // The distances are 80, 100 and 120 pixels. The growth from 80 to 100 falls in the stop frame
    // and is dropped, so 1 - 20 x 0.0075 = 0.85; counting it as well would give 0.70.
    EXPECT_NEAR(size(), 0.85f, 1e-5);
}

TEST_F(TouchMoveTest, AZoomStopsAtItsBoundsAndSpringsBackToOneAfterTheFingersLeave) {
    Make();
    Frames(1);
    // Apart (zoom in), together (zoom out), apart again, lifted while zoomed in.
    testsupport::InstallTouchPaths(
        {TouchPath(0).Down({140, 400}).MoveTo({40, 400}, 5).MoveTo({239, 400}, 5).MoveTo({40, 400}, 5).Up(),
         TouchPath(1).Down({340, 400}).MoveTo({440, 400}, 5).MoveTo({241, 400}, 5).MoveTo({440, 400}, 5).Up()});
    // One down frame and five moves of 40 pixels. The four moves after the stop frame ask for 160
    // x 0.0075 = 1.2 less than 1, so the lower bound 0.65 takes over.
    Frames(6);
    EXPECT_FLOAT_EQ(size(), 0.65f);
    Frames(5);
    EXPECT_FLOAT_EQ(size(), 2.0f);
    EXPECT_EQ(at(), engine::Vector3(0, 0, 0));  // at the largest size the view fits the background exactly
    Frames(5);
    EXPECT_FLOAT_EQ(size(), 0.65f);
    Frames(1);  // lifted: the pinch still holds this frame
    EXPECT_FLOAT_EQ(size(), 0.65f);
    float last = size();
    bool rising = true;
    // The exact comparison with 1.0 needs the spring to land on its target, not just come near it.
    // An overshoot would have to fall again and so clear rising.
    bool back = eng().RunUntil(
        [&] {
            rising = rising && size() >= last;
            last = size();
            return size() == 1.0f;
        },
        kFrameBound);
    EXPECT_TRUE(back);
    EXPECT_TRUE(rising);
}

TEST_F(TouchMoveTest, OneFingerPansTheMapScaledByTheZoom) {
    Make();
    Frames(1);
    testsupport::InstallTouchPaths({TouchPath(0).Down({240, 400}).MoveTo({250, 380}).MoveTo({270, 380}).Up()});
    Frames(2);
    EXPECT_EQ(at(), engine::Vector3(-10, 20, 0));
    camera->orthographicSize = 1.5f;  // as a pinch would leave it
    Frames(1);
    // The finger moved 20 pixels at size 1.5, so the camera moves 30 units: -10 - 30 = -40.
    EXPECT_EQ(at(), engine::Vector3(-40, 20, 0));
}

TEST_F(TouchMoveTest, TheMapStandsStillUnderAnOpenWindowAndDoesNotJumpAfter) {
    Make();
    Frames(1);
    testsupport::InstallTouchPaths({TouchPath(0)
                                        .Down({240, 400})
                                        .MoveTo({250, 400})     // frame 2: pans 10
                                        .MoveTo({300, 400}, 2)  // frames 3, 4: under the window
                                        .MoveTo({310, 400})     // frame 5: re-anchored
                                        .MoveTo({320, 400})});  // frame 6: pans 10
    Frames(2);
    EXPECT_EQ(at(), engine::Vector3(-10, 0, 0));
    panel->SetActive(true);
    Frames(2);
    EXPECT_EQ(at(), engine::Vector3(-10, 0, 0));
    EXPECT_TRUE(move->prevMessageFlag);
    panel->SetActive(false);
    Frames(1);
    // The finger is now at 310 but was at 250 when the map last moved. Without the new anchor the
    // camera would jump by those 60 pixels, to -70.
    EXPECT_EQ(at(), engine::Vector3(-10, 0, 0));
    EXPECT_FALSE(move->prevMessageFlag);
    EXPECT_EQ(move->pinchStopFrame, 2);
    Frames(1);
    EXPECT_EQ(at(), engine::Vector3(-20, 0, 0));
}

TEST_F(TouchMoveTest, TheCameraIsKeptOverTheBackgroundAndCentredOnAnAxisSmallerThanTheView) {
    struct Case {
        engine::Vector3 background;
        engine::Vector3 start;
        engine::Vector3 kept;
    };
    // The limit on each axis is half of background minus view: (960 - 480) / 2 = 240 and (1600 -
    // 800) / 2 = 400. The second case lies inside both limits and must stay untouched.
    const Case cases[] = {
        {{960, 1600, 1}, {500, -500, 0}, {240, -400, 0}},
        {{960, 1600, 1}, {-100, 100, 0}, {-100, 100, 0}},
        // 400 wide is narrower than the 480 wide view: centred across, kept within 100 along.
        {{400, 1000, 1}, {50, 150, 0}, {0, 100, 0}},
        {{300, 700, 1}, {-50, -150, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.background.x);
        RestartEngine();
        Make(c.background);
        camera->transform().localPosition = c.start;
        Frames(1);
        EXPECT_EQ(at(), c.kept);
    }
}

}  // namespace
