/*
 * Runs tweens on live objects frame by frame and checks where they stand, when they end and which
 * completions fire. A test makes objects with Make, starts tweens with a Settings value, advances
 * with Frames at 60 frames a second and then reads the transform or the recorded calls. Receiver
 * writes the messages it gets into a Calls list owned by the test, and Tint takes colours. The
 * expected numbers therefore come down to frame counts: 0.1 s is 6 frames and 0.5 s is 30.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/recording.h"

namespace {

namespace tw = engine::tween;
using engine::GameObject;
using engine::Vector3;
using testsupport::Calls;

class Receiver : public testsupport::Recording {
    ENGINE_COMPONENT(Receiver)
public:
    static void RegisterMessages(engine::MessageTable& t) {
        // Done is registered twice, with and without a text; whether a tween has onCompleteParams
        // decides which one is reached.
        t.Add("Done", &Receiver::Done);
        t.Add("Done", &Receiver::DoneText);
        t.Add("Value", &Receiver::Value);
        t.Add("Throw", &Receiver::Throw);
    }
    void Done() { Record("Done"); }
    void DoneText(const std::string& s) { Record("Done(" + s + ")"); }
    // The cast cuts off the fraction, so 99.99 would be recorded as 99. Comparing this text is
    // sound just for values that are exact, such as an end value.
    void Value(float v) { Record("Value(" + std::to_string(static_cast<int>(v)) + ")"); }
    void Throw() { throw std::runtime_error("receiver failed"); }
};

// A colour driven by colour tweens, without the widget kit.
class Tint : public engine::Behaviour, public tw::ColorTarget {
    ENGINE_COMPONENT(Tint)
public:
    engine::Color c = engine::Color::white();
    engine::Color tweenColor() const override { return c; }
    void SetTweenColor(engine::Color v) override { c = v; }
};

class TweenTest : public testsupport::EngineTest {
protected:
    // Without a list the object gets no Receiver. The list is held by pointer, so it has to
    // outlive the messages sent to the object.
    GameObject* Make(const std::string& name, Calls* calls = nullptr) {
        auto* go = GameObject::Create(name);
        if (calls) go->AddComponent<Receiver>()->out = calls;
        return go;
    }
    // Runs frames until the predicate holds; the frame number it held at, or -1.
    int FramesUntil(const std::function<bool()>& pred, int bound = 600) {
        // The predicate is tested after a frame has run, so success is at least 1 and callers can
        // assert a result above 0.
        for (int i = 1; i <= bound; ++i) {
            Frames(1);
            if (pred()) return i;
        }
        return -1;
    }
};

TEST_F(TweenTest, TimingAndEndValues) {
    struct Case {
        const char* what;
        float time, delay;
        tw::Ease ease;
        // This is (delay + time) * 60, as in (0.25 + 0.5) * 60 = 45, but at least 1, because a
        // tween without time still waits for the next frame.
        int endFrame;  // at 60 frames a second
    };
    const Case cases[] = {
        {"one second", 1.0f, 0.0f, tw::Ease::Linear, 60},
        {"half a second after a quarter", 0.5f, 0.25f, tw::Ease::InOutCubic, 45},
        {"no time: jumps at the next frame", 0.0f, 0.0f, tw::Ease::OutBack, 1},
        {"no time after a delay", 0.0f, 0.5f, tw::Ease::OutQuad, 30},
        {"overshooting curve", 0.5f, 0.0f, tw::Ease::OutBack, 30},
    };
    for (auto& c : cases) {
        auto* go = Make("mover");
        int done = 0;
        uint64_t doneFrame = 0;
        tw::MoveTo(go, {.x = 100.0f,
                        .y = -40.0f,
                        .time = c.time,
                        .delay = c.delay,
                        .ease = c.ease,
                        .isLocal = true,
                        .onCompleteCallback = [&] {
                            ++done;
                            doneFrame = engine::Time::frameCount();
                        }});
        uint64_t start = engine::Time::frameCount();
        // Stops one frame short of the end, to show that the completion does not come early. For
        // the case without any time this runs no frame at all.
        Frames(c.endFrame - 1);
        EXPECT_EQ(done, 0) << c.what;
        EXPECT_TRUE(tw::IsRunning(go)) << c.what;
        if (c.time > 0 && c.endFrame > 1) {
            // Halfway through the moving part the curve's midpoint shows.
            float movingFrames = c.time * 60;
            // Progress of the moving part one frame before the end, with the delay taken off. For
            // the 45 frame case it is (45 - 1 - 15) / 30 = 29/30. Cases without time are left out,
            // as they would divide by zero.
            float t = (c.endFrame - 1 - c.delay * 60) / movingFrames;
            EXPECT_NEAR(go->transform().localPosition.x, 100 * tw::Evaluate(c.ease, t), 0.05f) << c.what;
        }
        Frames(1);
        EXPECT_EQ(done, 1) << c.what;
        EXPECT_EQ(doneFrame, start + c.endFrame) << c.what;
        // Equality, not nearness: the last frame has to land on the target even with a curve that
        // overshoots.
        EXPECT_EQ(go->transform().localPosition, (Vector3{100, -40, 0})) << c.what;
        EXPECT_FALSE(tw::IsRunning(go)) << c.what;
        // Further frames must not fire the completion a second time.
        Frames(5);
        EXPECT_EQ(done, 1) << c.what;
        engine::DestroyImmediate(go);
    }
}

TEST_F(TweenTest, DefaultsAreOneSecondWorldSpaceAndEaseOutExpo) {
    auto* parent = Make("parent");
    parent->transform().localPosition = {10, 0, 0};
    auto* go = GameObject::Create("child", parent);
    tw::MoveTo(go, tw::Settings{}.Values({110, 0, 0}));
    Frames(30);
    // The child starts at world x 10 because of its parent. OutExpo gives 0.96875 at half time, so
    // x is about 106.875 here; read as a local target, 110 would have ended at world 120.
    EXPECT_NEAR(go->transform().position().x, 10 + 100 * tw::Evaluate(tw::Ease::OutExpo, 0.5f), 0.05f);
    Frames(30);
    EXPECT_FLOAT_EQ(go->transform().position().x, 110);
    EXPECT_FLOAT_EQ(go->transform().localPosition.x, 100);
}

TEST_F(TweenTest, CompletionByNameReachesAnotherObjectWithItsText) {
    Calls calls;
    auto* moved = Make("moved", &calls);
    auto* manager = Make("manager", &calls);
    tw::ScaleTo(moved, {.x = 2.0f,
                        .time = 0.1f,
                        .onComplete = "Done",
                        .onCompleteTarget = manager,
                        .onCompleteParams = std::string("opened")});
    tw::ScaleTo(manager, {.x = 2.0f, .time = 0.2f, .onComplete = "Done"});  // no target: the tweened object
    // The tweens take 6 and 12 frames, which fixes the order of the two calls.
    ASSERT_GT(FramesUntil([&] { return calls.size() == 2; }, 60), 0);
    EXPECT_EQ(calls, (Calls{"manager.Done(opened)", "manager.Done"}));
}

TEST_F(TweenTest, StoppedTweensFireNoCompletionAndStayWhereTheyWere) {
    Calls calls;
    auto* go = Make("go", &calls);
    tw::MoveTo(go, {.x = 100.0f, .time = 1.0f, .ease = tw::Ease::Linear, .isLocal = true, .onComplete = "Done"});
    tw::ScaleTo(go, {.x = 3.0f, .time = 1.0f, .onComplete = "Done"});
    Frames(30);
    tw::Stop(go, tw::Kind::Move);
    float x = go->transform().localPosition.x;
    // Half of a linear second towards 100. The tolerance allows for rounding in the summed frame
    // times.
    EXPECT_NEAR(x, 50, 0.01f);
    EXPECT_EQ(tw::Count(go), 1);
    EXPECT_EQ(tw::Count(go, tw::Kind::Scale), 1);
    tw::Stop(go);
    EXPECT_FALSE(tw::IsRunning(go));
    // Well past the 60 frames both tweens would have needed, so a completion that was merely
    // delayed would show up.
    Frames(120);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(go->transform().localPosition.x, x);

    // StopAll and a stop by id reach every object.
    auto* a = Make("a", &calls);
    auto* b = Make("b", &calls);
    auto idA = tw::MoveTo(a, {.x = 5.0f, .time = 0.5f, .onComplete = "Done"});
    tw::MoveTo(b, {.x = 5.0f, .time = 0.5f, .onComplete = "Done"});
    // Stopping by id ends a's tween and leaves b's alone, so StopAll still has something to stop.
    tw::Stop(idA);
    EXPECT_FALSE(tw::IsRunning(idA));
    EXPECT_TRUE(tw::IsRunning(b));
    tw::StopAll();
    Frames(60);
    EXPECT_TRUE(calls.empty());
}

TEST_F(TweenTest, StopWithChildrenReachesTheWholeBranch) {
    Calls calls;
    auto* root = Make("root", &calls);
    auto* child = GameObject::Create("child", root);
    child->AddComponent<Receiver>()->out = &calls;
    tw::MoveTo(root, {.x = 1.0f, .time = 0.2f, .onComplete = "Done"});
    tw::MoveTo(child, {.x = 1.0f, .time = 0.2f, .onComplete = "Done"});
    tw::Stop(root);
    // A plain Stop covers the object itself and not its children, which is the difference to
    // StopWithChildren.
    EXPECT_TRUE(tw::IsRunning(child));
    tw::StopWithChildren(root);
    Frames(30);
    EXPECT_TRUE(calls.empty());
}

TEST_F(TweenTest, ATweenOnAnInactiveObjectWaitsUntilItIsShown) {
    Calls calls;
    auto* go = Make("window", &calls);
    go->SetActive(false);
    go->transform().localScale = {0.1f, 0.1f, 0.1f};
    tw::ScaleTo(go, {.x = 1.0f, .y = 1.0f, .z = 1.0f, .time = 0.5f, .delay = 0.5f, .onComplete = "Done"});
    // Longer than delay and time together (60 frames), so a tween that ran while hidden would have
    // finished by now.
    Frames(90);
    EXPECT_EQ(go->transform().localScale, (Vector3{0.1f, 0.1f, 0.1f}));
    EXPECT_TRUE(tw::IsRunning(go));
    go->SetActive(true);
    // The delay counts from the moment it is shown.
    Frames(30);
    EXPECT_NEAR(go->transform().localScale.x, 0.1f, 1e-5f);
    Frames(15);
    // Hidden again half-way: it holds, then goes on when shown.
    go->SetActive(false);
    // 15 of the 30 moving frames are done. With the default OutExpo the scale is near 0.1 + 0.9 *
    // 0.96875 = 0.97, well away from both ends.
    Vector3 held = go->transform().localScale;
    EXPECT_GT(held.x, 0.1f);
    Frames(60);
    EXPECT_EQ(go->transform().localScale, held);
    EXPECT_TRUE(calls.empty());
    go->SetActive(true);
    // 15 moving frames remain after the pause. 14 must not complete the tween and the next one
    // must, so the hidden time has cost no progress.
    Frames(14);
    EXPECT_TRUE(calls.empty());
    Frames(1);
    ASSERT_EQ(calls, (Calls{"window.Done"}));
    EXPECT_EQ(go->transform().localScale, (Vector3{1, 1, 1}));
}

TEST_F(TweenTest, TweensDieWithTheirObject) {
    Calls calls;
    auto* go = Make("doomed");
    auto* watcher = Make("watcher", &calls);
    // The target is another object that stays alive, so an empty list means the tween ended with
    // its own object and not that nobody was there to listen.
    tw::MoveTo(go, {.x = 1.0f, .time = 0.2f, .onComplete = "Done", .onCompleteTarget = watcher});
    Frames(2);
    engine::Destroy(go);
    Frames(30);
    EXPECT_TRUE(calls.empty());
    // A completion target that is gone is skipped.
    auto* mover = Make("mover");
    auto* gone = Make("gone", &calls);
    tw::MoveTo(mover, {.x = 1.0f, .time = 0.1f, .onComplete = "Done", .onCompleteTarget = gone});
    engine::DestroyImmediate(gone);
    Frames(30);
    EXPECT_TRUE(calls.empty());
    // Losing the completion target does not stop the movement itself.
    EXPECT_EQ(mover->transform().position().x, 1.0f);
}

TEST_F(TweenTest, FromTweensSetTheStartAtOnceAndReturn) {
    auto* go = Make("go");
    go->transform().localScale = {2, 1, 1};
    tw::ScaleFrom(go, {.x = 4.0f, .time = 0.3f, .ease = tw::Ease::OutBounce});
    // Checked before any frame runs: the start value is already in place, which avoids a frame at
    // the old scale. The axes not given keep their values.
    EXPECT_EQ(go->transform().localScale, (Vector3{4, 1, 1}));
    Frames(18);
    EXPECT_EQ(go->transform().localScale, (Vector3{2, 1, 1}));

    go->transform().SetLocalEulerAngles({0, 0, 0});
    tw::RotateFrom(go, {.z = 90.0f, .time = 0.3f, .ease = tw::Ease::OutCirc, .isLocal = true});
    EXPECT_NEAR(go->transform().localEulerAngles().z, 90, 1e-3f);
    Frames(18);
    EXPECT_NEAR(go->transform().localEulerAngles().z, 0, 1e-3f);

    go->transform().localPosition = {0, 0, 5};
    tw::MoveFrom(go, {.y = 800.0f, .time = 0.5f, .isLocal = true});
    // x and z come from the current position and y from the settings; the old y of 0 becomes the
    // target.
    EXPECT_EQ(go->transform().localPosition, (Vector3{0, 800, 5}));
    Frames(30);
    EXPECT_EQ(go->transform().localPosition, (Vector3{0, 0, 5}));
}

TEST_F(TweenTest, OneAxisTweensLeaveTheOtherAxesAlone) {
    auto* go = Make("go");
    go->transform().localPosition = {1, 2, 3};
    go->transform().localScale = {1, 1, 1};
    tw::MoveTo(go, {.y = 50.0f, .time = 0.5f, .ease = tw::Ease::Linear, .isLocal = true});
    tw::ScaleTo(go, {.y = 0.00001f, .time = 0.5f, .ease = tw::Ease::Linear});
    Frames(15);
    // Another component moves x meanwhile; the tween keeps it.
    go->transform().localPosition.x = 7;
    // The tween may write just the axes it was given. Writing back a whole position saved at the
    // start would undo the 7 and bring x back to 1.
    Frames(15);
    EXPECT_EQ(go->transform().localPosition, (Vector3{7, 50, 3}));
    EXPECT_EQ(go->transform().localScale, (Vector3{1, 0.00001f, 1}));
}

TEST_F(TweenTest, RotationsAreNotWrapped) {
    auto* go = Make("lock");
    tw::RotateTo(go, {.z = 720.0f, .time = 1.0f, .ease = tw::Ease::Linear, .isLocal = true});
    Frames(20);
    // 720 degrees in 60 frames is 12 a frame, so 20 frames give 240. Taking the shortest way to
    // 720 would not turn the object at all, as it faces the same way as 0.
    EXPECT_NEAR(go->transform().localEulerAngles().z, 240, 0.1f);
    Frames(20);
    EXPECT_NEAR(go->transform().localEulerAngles().z, 120, 0.1f);  // 480: past one full turn
    Frames(20);
    EXPECT_NEAR(go->transform().localEulerAngles().z, 0, 1e-3f);
}

TEST_F(TweenTest, MoveAlongAPathByLength) {
    auto* go = Make("block");
    // The path begins at the object's own position, the origin, so its two legs make 100 + 100 =
    // 200 units.
    tw::MoveTo(go, {.time = 1.0f, .ease = tw::Ease::Linear, .path = {{100, 0, 0}, {100, 100, 0}}});
    Frames(15);
    EXPECT_NEAR(go->transform().position().x, 50, 0.01f);
    EXPECT_NEAR(go->transform().position().y, 0, 0.01f);
    Frames(15);
    EXPECT_NEAR(go->transform().position().x, 100, 0.01f);
    // 45 of 60 frames cover 150 units: the whole first leg and 50 of the second.
    Frames(15);
    EXPECT_NEAR(go->transform().position().x, 100, 0.01f);
    EXPECT_NEAR(go->transform().position().y, 50, 0.01f);
    Frames(15);
    EXPECT_EQ(go->transform().position(), (Vector3{100, 100, 0}));
}

TEST_F(TweenTest, ColourTweensReachTheTargetsOfTheBranch) {
    auto* go = Make("praise");
    auto* own = go->AddComponent<Tint>();
    auto* child = GameObject::Create("child", go)->AddComponent<Tint>();
    auto* other = Make("other")->AddComponent<Tint>();
    // With alpha alone given, red, green and blue stay as they are. The child is reached by
    // default, while an object outside the branch is not.
    tw::ColorTo(go, {.time = 0.5f, .ease = tw::Ease::Linear, .alpha = 0.0f});
    Frames(15);
    EXPECT_NEAR(own->c.a, 0.5f, 1e-3f);
    EXPECT_EQ(own->c.r, 1.0f);
    Frames(15);
    EXPECT_EQ(own->c, (engine::Color{1, 1, 1, 0}));
    EXPECT_EQ(child->c, (engine::Color{1, 1, 1, 0}));
    EXPECT_EQ(other->c, engine::Color::white());
    // A full colour also sets alpha, which brings the faded object back. With includeChildren off
    // the child keeps its alpha of 0.
    tw::ColorTo(go, {.time = 0.1f, .color = engine::Color::red(), .includeChildren = false});
    Frames(6);
    EXPECT_EQ(own->c, engine::Color::red());
    EXPECT_EQ(child->c, (engine::Color{1, 1, 1, 0}));
}

TEST_F(TweenTest, ValueTweensReportEveryValue) {
    Calls calls;
    auto* owner = Make("owner");
    auto* listener = Make("listener", &calls);
    std::vector<float> seen;
    tw::ValueTo(owner, {.time = 3.0f / 60,
                        .ease = tw::Ease::Linear,
                        .from = 0,
                        .to = 300,
                        .onUpdate = "Value",
                        .onUpdateTarget = listener,
                        .onUpdateCallback = [&](float v) { seen.push_back(v); }});
    Frames(5);
    // Three frames give 100, 200 and 300. The two frames after the end add nothing, and neither
    // does the start value.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_NEAR(seen[0], 100, 0.01f);
    EXPECT_EQ(seen.back(), 300);
    EXPECT_EQ(calls.back(), "listener.Value(300)");
}

TEST_F(TweenTest, ANewTweenOfTheSameKindReplacesTheRunningOne) {
    Calls calls;
    auto* go = Make("go", &calls);
    tw::ScaleTo(go, {.x = 3.0f, .time = 0.5f, .onComplete = "Done", .onCompleteParams = std::string("first")});
    tw::MoveTo(go, {.x = 3.0f, .time = 0.5f, .onComplete = "Done", .onCompleteParams = std::string("move")});
    Frames(10);
    tw::ScaleTo(go, {.x = 1.0f, .time = 0.5f, .onComplete = "Done", .onCompleteParams = std::string("second")});
    // Replacement goes by kind: the new scale tween drops the old one, while the move tween runs
    // on.
    EXPECT_EQ(tw::Count(go, tw::Kind::Scale), 1);
    ASSERT_GT(FramesUntil([&] { return !tw::IsRunning(go); }), 0);
    // The move ends at frame 30 and the second scale at 10 + 30 = 40. The replaced tween sends no
    // completion, so "first" is missing.
    EXPECT_EQ(calls, (Calls{"go.Done(move)", "go.Done(second)"}));
    EXPECT_EQ(go->transform().localScale.x, 1.0f);
}

TEST_F(TweenTest, CompletionsRunInCreationOrderAndChainsStartNextFrame) {
    Calls order;
    // b is made and tweened before a, so an order by name would give a different result.
    auto* b = Make("b");
    auto* a = Make("a");
    tw::MoveTo(b, {.x = 1.0f, .time = 0.1f, .onCompleteCallback = [&] { order.push_back("b"); }});
    tw::MoveTo(a, {.x = 1.0f, .time = 0.1f, .onCompleteCallback = [&] {
                       order.push_back("a");
                       // Made inside a completion: first advances in the next frame.
                       tw::MoveTo(a, {.x = 2.0f, .time = 0.0f, .onCompleteCallback = [&] { order.push_back("a2"); }});
                   }});
    // Both moves end in frame 6. The chained tween has no time of its own, yet it must wait for
    // frame 7, so that a chain cannot run through several links within one frame.
    Frames(6);
    EXPECT_EQ(order, (Calls{"b", "a"}));
    Frames(1);
    EXPECT_EQ(order, (Calls{"b", "a", "a2"}));
}

TEST_F(TweenTest, RunsOnScaledTime) {
    auto* go = Make("go");
    engine::Time::SetTimeScale(0.5f);
    tw::MoveTo(go, {.x = 10.0f, .time = 1.0f, .ease = tw::Ease::Linear});
    // 60 frames at half speed are half a second of game time, which is half of the way to 10.
    Frames(60);
    EXPECT_NEAR(go->transform().position().x, 5, 0.01f);
    engine::Time::SetTimeScale(0);
    Frames(60);
    EXPECT_NEAR(go->transform().position().x, 5, 0.01f);
    engine::Time::SetTimeScale(1);
    // At normal speed the other half second takes 30 frames; the frames at scale 0 counted for
    // nothing.
    Frames(30);
    EXPECT_EQ(go->transform().position().x, 10);
}

TEST_F(TweenTest, PreparedSettingsStartLaterAndAgain) {
    Calls calls;
    auto* block = Make("block", &calls);
    // As a component keeps it: prepared once, played on every swap.
    const tw::Settings swap{.x = 0.0f,
                            .y = 0.0f,
                            .time = 0.175f,
                            .ease = tw::Ease::InOutCubic,
                            .isLocal = true,
                            .onComplete = "Done",
                            .onCompleteTarget = block};
    for (int round = 0; round < 2; ++round) {
        block->transform().localPosition = {80.0f * (round + 1), 0, 0};
        tw::MoveTo(block, swap);
        // 0.175 s is 10.5 frames, not a whole number, so the loop waits for the end instead of
        // counting frames.
        ASSERT_GT(FramesUntil([&] { return !tw::IsRunning(block); }, 60), 0);
        EXPECT_EQ(block->transform().localPosition, (Vector3{0, 0, 0}));
    }
    EXPECT_EQ(calls, (Calls{"block.Done", "block.Done"}));
}

TEST_F(TweenTest, AFailingCompletionIsLoggedAndTheOthersGoOn) {
    Calls calls;
    auto* a = Make("a", &calls);
    auto* b = Make("b", &calls);
    tw::MoveTo(a, {.x = 1.0f, .time = 0.1f, .onComplete = "Throw"});
    tw::MoveTo(b, {.x = 1.0f, .time = 0.1f, .onComplete = "Done"});
    Frames(10);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "receiver failed"));
    // Both tweens end in the same frame and a's was made first, so its exception comes before b's
    // completion and must not stop it.
    EXPECT_EQ(calls, (Calls{"b.Done"}));
    EXPECT_FALSE(tw::IsRunning(a));
}

TEST_F(TweenTest, NoObjectIsAnErrorNotACrash) {
    // Id 0 stands for no tween, and the call leaves an error in the log instead of throwing.
    EXPECT_EQ(tw::MoveTo(nullptr, {.x = 1.0f}), 0u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no object"));
    // Stop and IsRunning also take a tween id, so the cast says that the null is meant as an
    // object.
    tw::Stop(static_cast<GameObject*>(nullptr));
    EXPECT_FALSE(tw::IsRunning(static_cast<GameObject*>(nullptr)));
}

}  // namespace
