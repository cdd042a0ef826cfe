/*
 * Checks keyframe curves on their own, then an animator that plays controller states on objects
 * frame by frame. The animator tests share one path: a controller built in code or read from JSON
 * is set on an animator, Step runs engine frames of 0.25 s, and the test reads the state info and
 * the transform. A state's first frame shows its start pose without moving time, so n steps leave
 * the clock at (n - 1) * 0.25 s, and the expected numbers depend on that.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/media/animation_curve.h"
#include "engine/media/animator.h"
#include "engine/media/animator_controller.h"
#include "engine/resources/assets.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::media::AnimationClip;
using engine::media::AnimationCurve;
using engine::media::Animator;
using engine::media::AnimatorController;
using engine::media::ClipProperty;
using engine::media::Keyframe;

// Outside its keys a curve holds the nearest end value, and an empty curve gives 0. Between two
// keys the cubic uses the left key's outgoing slope and the right key's incoming one.
TEST(AnimationCurveTest, EvaluatesKeysBetweenAndBeyondTheEnds) {
    struct Case {
        const char* what;
        AnimationCurve curve;
        float t;
        float expected;
    };
    const float inf = std::numeric_limits<float>::infinity();
    AnimationCurve rise = AnimationCurve::Linear(0, 0, 2, 10);
    // Flat slopes at both ends give 3t^2 - 2t^3: at 0.25 that is 0.1875 - 0.03125 = 0.15625.
    AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    // A key lists time, value, incoming slope and outgoing slope. Half way from 0 to 1 both slopes
    // are 1, so their terms, 0.125 and -0.125, cancel and leave 0.5.
    AnimationCurve sharp({{0, 0, 0, 1}, {1, 1, 1, 0}, {2, 0, -1, 0}});
    // Infinite slopes facing a span turn it into a step: 1 still holds at 0.99, and 5 starts
    // exactly on the second key.
    AnimationCurve step({{0, 1, 0, inf}, {1, 5, inf, 0}});
    const std::vector<Case> cases = {
        {"empty", AnimationCurve(), 3, 0},
        {"one key", AnimationCurve({{1, 7}}), -5, 7},
        {"linear start", rise, 0, 0},
        {"linear middle", rise, 0.5f, 2.5f},
        {"linear end", rise, 2, 10},
        {"before the first key", rise, -1, 0},
        {"after the last key", rise, 9, 10},
        {"ease middle", ease, 0.5f, 0.5f},
        {"ease quarter is slow", ease, 0.25f, 0.15625f},
        {"hermite on a key", sharp, 1, 1},
        {"hermite with slopes", sharp, 0.5f, 0.5f},
        {"step holds", step, 0.99f, 1},
        {"step reaches", step, 1, 5},
        {"not a number", rise, std::nanf(""), 0},
    };
    // EXPECT_NEAR fails on NaN, so the last row also shows that a NaN time does not reach the
    // result.
    for (auto& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.t), c.expected, 1e-5) << c.what;
}

// The constructor sorts by time, and of two keys at the same time the one listed later wins: time
// 1 keeps 11, which leaves three keys.
TEST(AnimationCurveTest, KeysStaySortedAndUnique) {
    AnimationCurve c({{2, 20}, {0, 0}, {1, 10}, {1, 11}});
    ASSERT_EQ(c.length(), 3);
    EXPECT_EQ(c.keys()[1].value, 11);
    // AddKey returns the index where the key lands. On a time already taken it returns -1 and
    // keeps the old value, the reverse of the constructor's rule.
    EXPECT_EQ(c.AddKey(0.5f, 5), 1);
    EXPECT_EQ(c.AddKey(1, 99), -1);
    EXPECT_EQ(c.keys()[2].value, 11);
    c.RemoveKey(0);
    c.RemoveKey(17);
    EXPECT_EQ(c.keys().front().time, 0.5f);
    EXPECT_EQ(c.endTime(), 2);
}

class AnimatorTest : public testsupport::EngineTest {
protected:
    // A hop: x from 0 to 100 over 1 s, a lift of 20 in y halfway, then back down.
    AnimatorController* Hop(bool loop = false) {
        // The empty path binds a curve to the animator's own object. "Body" must match the name of
        // the child that MakeAnimator creates.
        auto* clip = AnimationClip::Create("hop", loop);
        clip->SetCurve("", ClipProperty::PositionX, AnimationCurve::Linear(0, 0, 1, 100));
        // Slopes of 40 equal a rise of 20 over 0.5 s, so the lift is two straight lines and 0.25 s
        // gives exactly 10.
        clip->SetCurve("Body", ClipProperty::PositionY,
                       AnimationCurve({{0, 0, 0, 40}, {0.5f, 20, 40, -40}, {1, 0, -40, 0}}));
        auto* ctl = AnimatorController::Create("hopper");
        // Idle is added first, which gives Hop index 1; a test below relies on that index to set
        // Hop's speed.
        ctl->AddState("Idle", nullptr);
        ctl->AddState("Hop", clip);
        ctl->defaultState = "Hop";
        return ctl;
    }
    Animator* MakeAnimator() {
        auto* go = engine::GameObject::Create("dog");
        engine::GameObject::Create("Body", go);
        return go->AddComponent<Animator>();
    }
    void Step(int n = 1) { eng().RunFrames(n, 0.25f); }
};

TEST_F(AnimatorTest, TheStateMovesItsObjectAlongTheClipFrameByFrame) {
    Animator* a = MakeAnimator();
    a->SetController(Hop());
    EXPECT_EQ(a->controller()->name, "hopper");
    auto* body = a->transform().Find("Body");
    struct Row {
        float normalized, x, bodyY;
    };
    // The first frame shows the start pose; each later one moves 0.25 s on; past the end the
    // pose holds and the normalized time keeps counting.
    const std::vector<Row> rows = {{0, 0, 0},       {0.25f, 25, 10}, {0.5f, 50, 20},
                                   {0.75f, 75, 10}, {1, 100, 0},     {1.25f, 100, 0}};
    // Row i is read after i + 1 frames, at i * 0.25 s: row 2 is 0.5 s, with x at 50 and the body
    // at the top of its lift.
    for (size_t i = 0; i < rows.size(); ++i) {
        Step();
        auto info = a->GetCurrentStateInfo(0);
        EXPECT_TRUE(info.IsName("Hop")) << i;
        EXPECT_FLOAT_EQ(info.length, 1) << i;
        EXPECT_NEAR(info.normalizedTime, rows[i].normalized, 1e-5) << i;
        EXPECT_NEAR(a->transform().localPosition.x, rows[i].x, 1e-3) << i;
        EXPECT_NEAR(body->localPosition.y, rows[i].bodyY, 1e-3) << i;
    }
}

TEST_F(AnimatorTest, SpeedsTimeScaleLoopingAndDisabling) {
    Animator* a = MakeAnimator();
    a->SetController(Hop(true));
    a->speed = 2;
    a->controller()->states[1].speed = 0.5f;  // together: real speed
    // The speeds multiply to 2 * 0.5 = 1, and the first of the four frames does not move time, so
    // three quarters of the clip have played.
    Step(4);
    EXPECT_NEAR(a->GetCurrentStateInfo().normalizedTime, 0.75f, 1e-5);
    Step(2);
    // Looping: the count goes on, the pose starts over.
    EXPECT_NEAR(a->GetCurrentStateInfo().normalizedTime, 1.25f, 1e-5);
    EXPECT_NEAR(a->transform().localPosition.x, 25, 1e-3);
    engine::Time::SetTimeScale(0);
    Step(2);
    EXPECT_NEAR(a->GetCurrentStateInfo().normalizedTime, 1.25f, 1e-5);
    // Time must run again before the animator is disabled; stopped time would freeze the count too
    // and hide what disabling does.
    engine::Time::SetTimeScale(1);
    a->SetEnabled(false);
    Step(2);
    EXPECT_NEAR(a->GetCurrentStateInfo().normalizedTime, 1.25f, 1e-5);
    a->transform().localPosition.x = -3;  // a disabled animator leaves the object alone
    Step();
    EXPECT_EQ(a->transform().localPosition.x, -3);
}

TEST_F(AnimatorTest, PlayRestartsAStateAndControllersCanBeSwapped) {
    Animator* a = MakeAnimator();
    AnimatorController* hop = Hop();
    a->SetController(hop);
    Step(3);
    EXPECT_TRUE(a->Play("Hop", 0, 0.5f));
    EXPECT_NEAR(a->GetCurrentStateInfo().normalizedTime, 0.5f, 1e-5);
    // Play sets the time at once, and the next frame shows that pose before moving on: x is 50,
    // not 75.
    Step();
    EXPECT_NEAR(a->transform().localPosition.x, 50, 1e-3);  // the start pose first
    EXPECT_FALSE(a->Play("Sit"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no state \"Sit\""));
    EXPECT_TRUE(a->Play("Idle"));
    // The first frame shows Idle's start and the second adds 0.25 s. Idle has no clip to write a
    // pose, so x keeps the 50 that Hop left.
    Step(2);
    auto idle = a->GetCurrentStateInfo();
    EXPECT_TRUE(idle.IsName("Idle"));
    EXPECT_NEAR(idle.normalizedTime, 0.25f, 1e-5);  // a state without a clip lasts 1 s
    EXPECT_NEAR(a->transform().localPosition.x, 50, 1e-3);

    a->SetController(nullptr);
    EXPECT_EQ(a->controller(), nullptr);
    EXPECT_EQ(a->GetCurrentStateInfo().name, "");
    Step();
    a->SetController(hop);
    // Setting a controller enters its default state at time 0 right away, before a frame runs, and
    // the earlier Idle is forgotten.
    EXPECT_TRUE(a->GetCurrentStateInfo().IsName("Hop"));
    EXPECT_EQ(a->GetCurrentStateInfo().normalizedTime, 0);
    // A copy keeps the controller and starts it afresh, from the default state.
    a->Play("Idle", 0, 0.5f);
    // The original sits half way through Idle, so a copy that took over the running state would
    // show it. Both share one controller but keep their own state.
    auto* copy = engine::Instantiate(a);
    EXPECT_EQ(copy->controller(), hop);
    EXPECT_TRUE(copy->GetCurrentStateInfo().IsName("Hop"));
    EXPECT_EQ(copy->GetCurrentStateInfo().normalizedTime, 0);
    EXPECT_TRUE(a->GetCurrentStateInfo().IsName("Idle"));
}

TEST_F(AnimatorTest, ParametersDriveTransitions) {
    // Idle to Jump needs the trigger. Jump to Idle has no conditions, so it is taken when the clip
    // ends. The transition to Rest names no "from", so it is not tied to one source state; energy
    // starts at 5, above the threshold of 1, which keeps it shut until the test lowers the value.
    const char* json = R"({
      "parameters": [ {"name": "jump", "type": "trigger"}, {"name": "tired", "type": "bool"},
                      {"name": "energy", "type": "float", "default": 5} ],
      "states": [ {"name": "Idle"},
                  {"name": "Jump", "clip": {"name": "j", "length": 0.5, "curves": [
                      {"property": "localScale.y", "keys": [[0, 1], [0.5, 2]]}]}},
                  {"name": "Rest"} ],
      "transitions": [ {"from": "Idle", "to": "Jump", "conditions": [{"parameter": "jump", "mode": "if"}]},
                       {"from": "Jump", "to": "Idle"},
                       {"to": "Rest", "conditions": [{"parameter": "energy", "mode": "less", "threshold": 1}]} ]
    })";
    engine::Assets::RegisterText("Anime/Jumper", json);
    AnimatorController* ctl = AnimatorController::Load("Anime/Jumper");
    ASSERT_NE(ctl, nullptr);
    EXPECT_EQ(ctl->name, "Jumper");
    EXPECT_EQ(AnimatorController::Load("Anime/Jumper"), ctl);  // read once
    Animator* a = MakeAnimator();
    a->SetController(ctl);
    EXPECT_EQ(a->GetFloat("energy"), 5);
    Step(2);
    EXPECT_TRUE(a->GetCurrentStateInfo().IsName("Idle"));
    a->SetTrigger("jump");
    EXPECT_TRUE(a->GetBool("jump"));
    Step();
    EXPECT_TRUE(a->GetCurrentStateInfo().IsName("Jump"));
    EXPECT_FALSE(a->GetBool("jump"));  // the transition used the trigger
    // The frame that entered Jump stood at its start, so this one is at 0.25 s of 0.5 s, half way
    // from scale 1 to 2.
    Step(1);
    EXPECT_NEAR(a->transform().localScale.y, 1.5f, 1e-4);
    EXPECT_TRUE(a->GetCurrentStateInfo().IsName("Jump"));
    // The pose is written before the state is left; the other order would leave the scale at 1.5.
    Step(1);
    EXPECT_NEAR(a->transform().localScale.y, 2, 1e-4);     // the end pose, then
    EXPECT_TRUE(a->GetCurrentStateInfo().IsName("Idle"));  // left at the end of the clip
    Step(2);
    EXPECT_TRUE(a->GetCurrentStateInfo().IsName("Idle"));  // the used trigger does not fire again
    a->SetFloat("energy", 0.5f);
    Step();
    EXPECT_TRUE(a->GetCurrentStateInfo().IsName("Rest"));
    // Unknown or mistyped parameters change nothing.
    a->SetBool("energy", true);
    a->SetInteger("missing", 3);
    EXPECT_EQ(a->GetFloat("energy"), 0.5f);
    EXPECT_EQ(a->GetInteger("missing"), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no parameter \"missing\""));
}

TEST_F(AnimatorTest, ExtremeSpeedsAndTinyClipsKeepTimeAndPoseFinite) {
    // A looping clip a hair long played as fast as a float allows: the loop count stops at the
    // top of the range instead of turning infinite, and the pose never becomes NaN.
    std::string error;
    // The two speeds multiply to 9e76, and over a length of 1e-30 s a frame of 0.25 s is about
    // 2e106 loops, far above a float's largest value of about 3.4e38. Each number fits a float by
    // itself, so Parse accepts the text.
    auto* ctl = AnimatorController::Parse(R"({"states": [{"name": "Spin", "speed": 3e38, "clip": {"loop": true,
        "length": 1e-30, "curves": [{"property": "localPosition.x", "keys": [[0, 0], [1e-30, 1]]}]}}]})",
                                          &error);
    ASSERT_NE(ctl, nullptr) << error;
    Animator* a = MakeAnimator();
    a->speed = 3e38f;
    a->SetController(ctl);
    Step(4);
    auto info = a->GetCurrentStateInfo();
    EXPECT_TRUE(std::isfinite(info.normalizedTime));
    EXPECT_GT(info.normalizedTime, 1e30f);
    EXPECT_FALSE(std::isnan(a->transform().localPosition.x));
}

TEST_F(AnimatorTest, MalformedControllersAreRefusedWithAReason) {
    struct Case {
        const char* json;
        const char* error;
    };
    // Each expected text is a part of the message, matched with find. Keys at times 1 and 0 are
    // refused here, although the curve constructor would sort them. 1e39 fits a double but not a
    // float, so it has to be caught as a range error.
    const std::vector<Case> cases = {
        {"{", "not JSON"},
        {"[]", "the controller must be an object"},
        {R"({"states": []})", "no states"},
        {R"({"states": [{"name": ""}]})", "state 0 has no name"},
        {R"({"states": [{"name": "A"}, {"name": "A"}]})", "\"A\" is declared twice"},
        {R"({"states": [{"name": "A", "speed": "fast"}]})", "\"speed\" must be a number"},
        {R"({"states": [{"name": "A"}], "default": "B"})", "default state \"B\" does not exist"},
        {R"({"states": [{"name": "A", "clip": {"curves": [{"property": "colour", "keys": [[0, 1]]}]}}]})",
         "unknown property \"colour\""},
        {R"({"states": [{"name": "A", "clip": {"curves": [{"property": "localScale.x", "keys": [[1, 1], [0, 2]]}]}}]})",
         "key times must rise"},
        {R"({"states": [{"name": "A", "clip": {"curves": [{"property": "localScale.x", "keys": [[0]]}]}}]})",
         "must be [time, value]"},
        {R"({"states": [{"name": "A", "clip": {"curves": [{"property": "localScale.x", "keys": []}]}}]})",
         "has no keys"},
        {R"({"parameters": [{"name": "p", "type": "colour"}], "states": [{"name": "A"}]})", "type must be"},
        {R"({"states": [{"name": "A"}], "transitions": [{"to": "B"}]})", "no state \"B\""},
        {R"({"states": [{"name": "A"}], "transitions": [{"to": "A", "conditions": [{"parameter": "q"}]}]})",
         "no parameter \"q\""},
        {R"({"states": [{"name": "A", "speed": 1e39}]})", "within a float's range"},
        {R"({"states": [{"name": "A", "clip": {"length": -1e300}}]})", "within a float's range"},
    };
    // Some texts fail after a valid part, such as a bad transition behind a good state, so the
    // count shows whether an asset made on the way was left over.
    size_t assetsBefore = engine::media::MediaService::Get().assetCount();
    for (auto& c : cases) {
        std::string error;
        EXPECT_EQ(AnimatorController::Parse(c.json, &error), nullptr) << c.json;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.json << " gave: " << error;
    }
    // Nothing half-built is left behind.
    EXPECT_EQ(engine::media::MediaService::Get().assetCount(), assetsBefore);
    // Load has no error argument: it returns null and logs Parse's reason behind the asset path.
    engine::Assets::RegisterText("Anime/Bad", "{");
    EXPECT_EQ(AnimatorController::Load("Anime/Bad"), nullptr);
    EXPECT_EQ(AnimatorController::Load("Anime/Missing"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "animator controller Anime/Bad: not JSON"));
}

}  // namespace
