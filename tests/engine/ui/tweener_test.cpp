/*
 * Plays widget tweens frame by frame and checks the values they write to objects, sprites and
 * panels. The expected numbers rest on a step of 1/60 s per frame, so 30 frames are half of a
 * one-second tween. A tween starts playing as soon as its component is added, and its enabled flag
 * serves as the playing state: it drops when a Once tween ends, and clearing it pauses the tween.
 * Finish callbacks run during the frame that reaches the end.
 */
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tweener.h"
#include "tests/support/engine_fixture.h"

namespace {

namespace ui = engine::ui;
using engine::GameObject;
using engine::Vector3;
using Calls = std::vector<std::string>;

// Receives a tween's finish message and notes which tween sent it. Tweener::current() is read
// inside the handler because it names the tween whose finish list is being run.
class Finisher : public engine::Behaviour {
    ENGINE_COMPONENT(Finisher)
public:
    Calls* out = nullptr;
    // The message is found by the registered string, which need not match the method's name.
    static void RegisterMessages(engine::MessageTable& t) { t.Add("FinishMoves5Left", &Finisher::Finish); }
    void Finish() {
        auto* t = ui::Tweener::current();
        out->push_back(std::string("finished by ") + (t ? t->name() : "nobody"));
    }
};

class TweenerTest : public testsupport::EngineTest {
protected:
    // The tween is already enabled when returned, so the caller can still change delay, duration
    // or method before the first frame runs.
    ui::TweenPosition* MakePosition(ui::Tweener::Style style) {
        auto* go = GameObject::Create("banner");
        auto* t = go->AddComponent<ui::TweenPosition>();
        t->from = {0, 0, 0};
        t->to = {100, 0, 0};
        t->duration = 1;
        t->style = style;
        return t;
    }
    float X(ui::Tweener* t) { return t->gameObject()->transform().localPosition.x; }
};

TEST_F(TweenerTest, StylesOnceLoopAndPingPong) {
    struct Case {
        ui::Tweener::Style style;
        float at30, at45, at75, at105;  // x after that many frames of a 1 s tween from 0 to 100
        bool enabledAfter;
    };
    using S = ui::Tweener::Style;
    // After 75 frames, 1.25 s have passed: Once stays at 100, Loop has restarted and is at 25, and
    // PingPong is on its way back at 75. After 105 frames, 1.75 s, they are at 100, 75 and 25.
    const Case cases[] = {
        {S::Once, 50, 75, 100, 100, false},
        {S::Loop, 50, 75, 25, 75, true},
        {S::PingPong, 50, 75, 75, 25, true},
    };
    for (auto& c : cases) {
        auto* t = MakePosition(c.style);
        int finished = 0;
        t->onFinished.Add([&] { ++finished; });
        Frames(30);
        EXPECT_NEAR(X(t), c.at30, 0.01f) << static_cast<int>(c.style);
        Frames(15);
        EXPECT_NEAR(X(t), c.at45, 0.01f) << static_cast<int>(c.style);
        Frames(30);
        EXPECT_NEAR(X(t), c.at75, 0.01f) << static_cast<int>(c.style);
        Frames(30);
        EXPECT_NEAR(X(t), c.at105, 0.01f) << static_cast<int>(c.style);
        EXPECT_EQ(t->enabled(), c.enabledAfter) << static_cast<int>(c.style);
        // Loop and PingPong pass their ends without firing the finish list.
        EXPECT_EQ(finished, c.style == S::Once ? 1 : 0) << static_cast<int>(c.style);
        // The callback holds a reference to this pass's counter, so the tween must go before the
        // counter does.
        engine::DestroyImmediate(t->gameObject());
    }
}

TEST_F(TweenerTest, TheFinishListFiresOnceAtTheEnd) {
    Calls calls;
    auto* manager = GameObject::Create("manager");
    manager->AddComponent<Finisher>()->out = &calls;
    auto* t = MakePosition(ui::Tweener::Style::Once);
    t->onFinished.Add({manager, "FinishMoves5Left"});
    // One frame short of the full second, so the list firing on the next frame pins the exact
    // frame of the end.
    Frames(59);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(t->enabled());
    Frames(1);
    EXPECT_EQ(calls, (Calls{"finished by banner"}));
    EXPECT_FALSE(t->enabled());
    EXPECT_EQ(X(t), 100);
    Frames(30);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(TweenerTest, EnabledMeansPlaying) {
    auto* t = MakePosition(ui::Tweener::Style::Once);
    Frames(15);
    t->SetEnabled(false);
    float held = X(t);
    EXPECT_NEAR(held, 25, 0.01f);
    Frames(30);
    EXPECT_EQ(X(t), held);
    t->SetEnabled(true);
    // The tween resumes from 25 instead of restarting: 45 frames cover the rest, and one is spare.
    Frames(46);
    EXPECT_NEAR(X(t), 100, 0.01f);
    // An inactive object holds too.
    t->ResetToBeginning();
    EXPECT_EQ(X(t), 0);
    t->PlayForward();
    Frames(10);
    t->gameObject()->SetActive(false);
    Frames(30);
    t->gameObject()->SetActive(true);
    // Ten frames of sixty give 100 / 6; the 30 inactive frames add nothing.
    EXPECT_NEAR(X(t), 100.0f / 6, 0.01f);
}

TEST_F(TweenerTest, PlayReverseAndResetToBeginning) {
    auto* t = MakePosition(ui::Tweener::Style::Once);
    t->duration = 0.5f;
    Frames(40);
    ASSERT_EQ(X(t), 100);
    int finished = 0;
    // Added after the forward run has ended, so the first count comes from the reverse run alone.
    t->onFinished.Add([&] { ++finished; });
    t->PlayReverse();
    EXPECT_TRUE(t->enabled());
    Frames(15);
    EXPECT_NEAR(X(t), 50, 0.01f);
    Frames(15);
    EXPECT_EQ(X(t), 0);
    EXPECT_EQ(finished, 1);
    // Rewound and stopped, then played from the start later.
    t->PlayForward();
    t->ResetToBeginning();
    t->SetEnabled(false);
    EXPECT_EQ(X(t), 0);
    Frames(10);
    EXPECT_EQ(X(t), 0);
    t->PlayForward();
    // The halved duration needs 30 frames; the extra one is spare.
    Frames(31);
    EXPECT_EQ(X(t), 100);
    EXPECT_EQ(finished, 2);
}

TEST_F(TweenerTest, DurationZeroJumpsToTheEnd) {
    Calls calls;
    auto* t = MakePosition(ui::Tweener::Style::Once);
    t->onFinished.Add([&] { calls.push_back("done"); });
    Frames(11);
    t->duration = 0;  // a skip, as the screens do to jump to the end
    // The new duration takes effect in mid-run: the tween was at 11/60 of its way and ends on this
    // frame, with its finish list fired as usual.
    Frames(1);
    EXPECT_EQ(X(t), 100);
    EXPECT_FALSE(t->enabled());
    EXPECT_EQ(calls, (Calls{"done"}));
    // Begin with no duration shows the end at once.
    auto* go = GameObject::Create("pop");
    auto* s = ui::TweenScale::Begin(go, 0, {2, 2, 2});
    // No frame has run since Begin, so the end value was written inside the call.
    EXPECT_EQ(go->transform().localScale, (Vector3{2, 2, 2}));
    EXPECT_FALSE(s->enabled());
}

TEST_F(TweenerTest, DelayAndEasing) {
    auto* t = MakePosition(ui::Tweener::Style::Once);
    t->delay = 0.5f;
    t->method = engine::tween::Ease::InQuad;
    Frames(30);
    EXPECT_NEAR(X(t), 0, 1e-3f);
    Frames(30);
    // The first 30 frames were used up by the delay. The next 30 bring the tween half-way, and
    // InQuad gives 0.5 * 0.5 = 0.25 of the distance.
    EXPECT_NEAR(X(t), 25, 0.01f);
}

TEST_F(TweenerTest, WidgetTweensPlayOnRealTimeUnlessAsked) {
    auto* t = MakePosition(ui::Tweener::Style::Once);
    engine::Time::SetTimeScale(0);
    Frames(30);
    EXPECT_NEAR(X(t), 50, 0.01f);
    // From here the tween follows the scaled clock, which stands still at scale 0, so it holds at
    // 50.
    t->ignoreTimeScale = false;
    Frames(30);
    EXPECT_NEAR(X(t), 50, 0.01f);
    // The scale is global to the engine, so it is put back before the test ends.
    engine::Time::SetTimeScale(1);
}

TEST_F(TweenerTest, AlphaColourScaleAndRotation) {
    auto* go = GameObject::Create("praise");
    auto* sprite = go->AddComponent<ui::Sprite>();
    auto* alpha = ui::TweenAlpha::Begin(go, 0.5f, 0.0f);
    auto* colour = ui::TweenColor::Begin(go, 0.5f, engine::Color{1, 0, 0, 1});
    auto* scale = ui::TweenScale::Begin(go, 0.5f, {0, 0, 0});
    auto* rot = ui::TweenRotation::Begin(go, 0.5f, {0, 0, 360});
    // The half-way values below hold only for linear easing.
    for (ui::Tweener* t : std::vector<ui::Tweener*>{alpha, colour, scale, rot}) t->method = engine::tween::Ease::Linear;
    Frames(15);
    EXPECT_NEAR(go->transform().localScale.x, 0.5f, 1e-4f);
    // The angles themselves are interpolated: as orientations 0 and 360 are the same, and blending
    // those would show no turn.
    EXPECT_NEAR(go->transform().localEulerAngles().z, 180, 0.05f);
    EXPECT_NEAR(sprite->color().g, 0.5f, 1e-4f);
    Frames(15);
    // The colour tween ran after the alpha one and owns the alpha too.
    EXPECT_EQ(sprite->color(), (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(go->transform().localScale, (Vector3{0, 0, 0}));
    // On a panel alone the alpha tween drives the panel.
    auto* pgo = GameObject::Create("panel");
    auto* panel = pgo->AddComponent<ui::Panel>();
    ui::TweenAlpha::Begin(pgo, 0.0f, 0.25f);
    // With a duration of 0, Begin sets the panel's alpha without a frame.
    EXPECT_EQ(panel->alpha(), 0.25f);
}

TEST_F(TweenerTest, TweensAdvanceInCreationOrder) {
    Calls calls;
    auto* first = MakePosition(ui::Tweener::Style::Once);
    auto* second = MakePosition(ui::Tweener::Style::Once);
    // The callbacks are added in the reverse order, so the expected result can only come from the
    // order of the tweens. Both end on frame 60.
    second->onFinished.Add([&] { calls.push_back("second"); });
    first->onFinished.Add([&] { calls.push_back("first"); });
    // Re-enabling the first does not move it behind the second.
    first->SetEnabled(false);
    first->SetEnabled(true);
    Frames(60);
    EXPECT_EQ(calls, (Calls{"first", "second"}));
}

}  // namespace
