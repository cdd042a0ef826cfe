/*
 * Plays two built touch paths at once and checks, frame by frame, the touch count and the first
 * finger's phase and position.
 */
#include <vector>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/touch_path.h"

namespace {

using engine::input::Input;
using engine::input::TouchPhase;
using testsupport::TouchPath;

class TouchPathTest : public testsupport::EngineTest {};

TEST_F(TouchPathTest, APathPlaysFrameByFrameBesideOtherFingers) {
    // Finger 1 starts in frame 3 and is cancelled in frame 4, hence the count of 2 in just those
    // rows. Finger 0 covers (30, 60) in three equal steps of (10, 20), then ends where it stopped.
    testsupport::InstallTouchPaths(
        {TouchPath(0).Down({0, 0}).Hold(1).MoveTo({30, 60}, 3).Up(), TouchPath(1, 3).Down({100, 100}).Cancel()});
    struct Frame {
        int count;
        TouchPhase first;
        engine::Vector2 at;
    };
    const Frame frames[] = {
        {1, TouchPhase::Began, {0, 0}},    {1, TouchPhase::Stationary, {0, 0}}, {2, TouchPhase::Moved, {10, 20}},
        {2, TouchPhase::Moved, {20, 40}},  {1, TouchPhase::Moved, {30, 60}},    {1, TouchPhase::Ended, {30, 60}},
        {0, TouchPhase::Canceled, {0, 0}},
    };
    for (const Frame& f : frames) {
        Frames(1);
        SCOPED_TRACE(engine::Time::frameCount());
        ASSERT_EQ(Input::touchCount(), f.count);
        // With no touches there is none to ask for, so the last row's phase and position are
        // fillers.
        if (!f.count) continue;
        EXPECT_EQ(Input::GetTouch(0).phase, f.first);
        EXPECT_EQ(Input::GetTouch(0).position, f.at);
    }
}

}  // namespace
