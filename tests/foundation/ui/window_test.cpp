/*
 * Opens and closes a Window over frames and checks its height, its flag, the objects hidden while
 * it moves and the order of the finish calls. The constructor builds the panel and a separate
 * receiver, both writing to one list. Each test makes a request and then runs frames until the
 * tween has ended, since the finish calls come at that point.
 */
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "foundation/ui/Window.h"
#include "tests/foundation/ui/window_fixture.h"

namespace {

using Calls = std::vector<std::string>;
using windowtest::CallRecorder;

class PanelWindowTest : public testsupport::EngineTest {
protected:
    static constexpr int kFrameBound = 600;

    PanelWindowTest() {
        engine::BuildScope scope;
        receiver = engine::GameObject::Create("Result");
        recorder = receiver->AddComponent<CallRecorder>();
        // The recorder's watched object is not set here, so each note ends in "hidden" whatever
        // the panel's state is.
        recorder->out = &calls;
        go = engine::GameObject::Create("Panel");
        hidden = engine::GameObject::Create("Buttons", go);
        w = go->AddComponent<Window>();
        w->openCloseTime = 0.5f;
        w->tweenInvisibleObjects = {hidden, nullptr};
        // The first name is sent after opening and the second after closing, in list order: Again,
        // Ping on opening and Ping, Again on closing.
        w->sendSceneObjects = {{receiver, "Again", ""}, {receiver, "", "Ping"}, {receiver, "Ping", "Again"}};
        w->openFinish = [this] { calls.push_back("openFinish"); };
    }
    bool Settle() {
        // The condition already holds when nothing moves, so this proves something only after a
        // request that starts a tween.
        return eng().RunUntil([&] { return !engine::tween::IsRunning(go.get()); }, kFrameBound);
    }
    float Height() const { return go->transform().localScale.y; }

    engine::Ref<engine::GameObject> receiver, go, hidden;
    engine::Ref<CallRecorder> recorder;
    engine::Ref<Window> w;
    Calls calls;
};

TEST_F(PanelWindowTest, CreatedClosed) {
    EXPECT_TRUE(go->activeSelf());
    EXPECT_FLOAT_EQ(Height(), 0.0f);
    EXPECT_FLOAT_EQ(go->transform().localScale.x, 1.0f);
    EXPECT_FALSE(hidden->activeSelf());
    EXPECT_FALSE(w->openFlag);

    // Init shows an object that was hidden.
    go->SetActive(false);
    hidden->SetActive(true);
    w->Init();
    EXPECT_TRUE(go->activeSelf());
    EXPECT_FALSE(hidden->activeSelf());
}

TEST_F(PanelWindowTest, OpenAndClose) {
    Frames(1);
    w->Open();
    EXPECT_TRUE(w->openFlag);
    EXPECT_FLOAT_EQ(Height(), 0.00001f);
    Frames(15);  // a linear half of 0.5 s
    // 15 frames at 60 per second are 0.25 s. One frame more or less changes the height by about
    // 0.033, which the tolerance of 0.02 would catch.
    EXPECT_NEAR(Height(), 0.5f, 0.02f);
    // While it moves, both requests are ignored.
    w->Close();
    w->Open();
    EXPECT_TRUE(w->openFlag);
    ASSERT_TRUE(Settle());
    EXPECT_FLOAT_EQ(Height(), 1.0f);
    EXPECT_TRUE(hidden->activeSelf());
    EXPECT_EQ(calls, (Calls{"openFinish", "Again hidden", "Ping hidden"}));

    calls.clear();
    w->Open();  // already open
    EXPECT_FALSE(engine::tween::IsRunning(go.get()));
    w->Close();
    EXPECT_FALSE(w->openFlag);
    EXPECT_FALSE(hidden->activeSelf()) << "hidden at once";
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(go->activeSelf()) << "the panel stays active";
    // A closed panel is told by its height and openFlag, not by its active state.
    EXPECT_FLOAT_EQ(Height(), 0.00001f);
    EXPECT_EQ(calls, (Calls{"Ping hidden", "Again hidden"}));

    // Opening again starts from the flattened height.
    calls.clear();
    w->Open();
    EXPECT_FLOAT_EQ(Height(), 0.00001f);
    ASSERT_TRUE(Settle());
    EXPECT_FLOAT_EQ(Height(), 1.0f);
    EXPECT_EQ(calls.front(), "openFinish");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// The finish messages expect a receiver: a missing one is an error line, and the window goes on.
TEST_F(PanelWindowTest, MissingReceiverIsLogged) {
    // The two entries that cannot be delivered give one error each, and the third must still be
    // sent after them.
    w->sendSceneObjects = {{receiver, "NoSuchMethod", ""}, {nullptr, "Ping", ""}, {receiver, "Again", ""}};
    w->openFinish = nullptr;
    Frames(1);
    w->Open();
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "NoSuchMethod"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
    EXPECT_EQ(calls, (Calls{"Again hidden"}));
    // Not stuck: it closes.
    w->Close();
    ASSERT_TRUE(Settle());
    EXPECT_FLOAT_EQ(Height(), 0.00001f);
}

}  // namespace
