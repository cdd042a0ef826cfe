#include <string>
#include <vector>

#include "engine/core/time.h"
#include "tests/foundation/ui/window_fixture.h"

namespace {

using windowtest::WindowTest;
using TweenType = MessageWindow::TweenType;
using Calls = std::vector<std::string>;

void ExpectVec(engine::Vector3 actual, engine::Vector3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

using MessageWindowTest = WindowTest;

TEST_F(MessageWindowTest, ScaleOpenThenClose) {
    MessageWindow* w = MakeWindow();
    Frames(1);

    w->Open();
    // Started at once: shown small, covers up, moving parts hidden.
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(fillter->activeSelf());
    EXPECT_TRUE(endMyFillter->activeSelf());
    EXPECT_FALSE(invisible->activeSelf());
    ExpectVec(panel->transform().localScale, {0.1f, 0.1f, 0.1f}, "open start");
    EXPECT_TRUE(Moving());
    EXPECT_TRUE(w->openFlag());

    ASSERT_TRUE(Settle());
    ExpectVec(panel->transform().localScale, {2, 2, 1}, "open end");
    EXPECT_FALSE(endMyFillter->activeSelf());
    EXPECT_TRUE(invisible->activeSelf());
    EXPECT_TRUE(fillter->activeSelf());
    EXPECT_FALSE(displayFillter->activeSelf());
    EXPECT_EQ(calls, (Calls{"Opened(a) shown", "Opened(b) shown"}));
    EXPECT_TRUE(w->GetWindowActiveInHierarchy());

    calls.clear();
    w->Close();
    ExpectVec(panel->transform().localScale, {2, 2, 1}, "close start");
    EXPECT_TRUE(endMyFillter->activeSelf());
    EXPECT_FALSE(invisible->activeSelf());
    EXPECT_TRUE(Moving());
    EXPECT_FALSE(w->openFlag());

    ASSERT_TRUE(Settle());
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(fillter->activeSelf());
    EXPECT_FALSE(endMyFillter->activeSelf());
    EXPECT_FALSE(invisible->activeSelf());
    EXPECT_FALSE(displayFillter->activeSelf());
    ExpectVec(panel->transform().localScale, {0.1f, 0.1f, 0.1f}, "close end");
    EXPECT_EQ(calls, (Calls{"Closed(a) shown"}));
    EXPECT_FALSE(w->GetWindowActiveInHierarchy());
}

}  // namespace
