/*
 * Drives a pose oscillator and a colour pulse frame by frame and compares them with sine and blend
 * values worked out by hand. The pose tests build an icon through Make, which hands the component
 * to a callback for its settings, and then step the engine 1/60 s at a time. The two colour tests
 * differ: one lets the engine run a component bound to a sprite, the other calls the update itself
 * on a bare object with no sprite.
 */
#include <cmath>
#include <numbers>

#include "engine/core/engine.h"
#include "engine/ui/sprite.h"
#include "foundation/ui/BreathMove.h"
#include "foundation/ui/BreathMoveColor.h"
#include "tests/support/engine_fixture.h"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kDt = 1.0f / 60.0f;

class BreathMoveTest : public testsupport::EngineTest {
protected:
    // The pose is written before the component is added and the settings before the scope closes,
    // so both are in place by the first frame. Position (10, 20, 0), scale (2, 2, 1) and a 30°
    // turn are the centres the expectations swing around; none is a default, so a motion that
    // ignored the first pose would show.
    BreathMove* Make(void (*set)(BreathMove&)) {
        engine::BuildScope scope;
        object = engine::GameObject::Create("Icon");
        object->transform().localPosition = {10, 20, 0};
        object->transform().localScale = {2, 2, 1};
        object->transform().SetLocalEulerAngles({0, 0, 30});
        auto* b = object->AddComponent<BreathMove>();
        set(*b);
        return b;
    }
    engine::Ref<engine::GameObject> object;
};

TEST_F(BreathMoveTest, EveryAxisFollowsItsSineAroundTheFirstPose) {
    BreathMove* b = Make([](BreathMove& m) {
        m.posMoveRadius = {5, 0, 0};
        m.posMoveSpeed = {2, 0, 0};
        m.sclMoveRadius = {0, 0.5f, 0};
        m.sclMoveSpeed = {0, 1, 0};
        m.rotMoveRadius = {0, 0, 10};
        m.rotMoveSpeed = {0, 0, 3};
    });
    Frames(30);
    // The phase is plain elapsed time, 30 / 60 = 0.5, and speed multiplies it inside the sine. So
    // x is 10 + 5·sin(1) ≈ 14.21, the y scale 2 + 0.5·sin(0.5) ≈ 2.24 and the turn 30 +
    // 10·sin(1.5) ≈ 39.97°.
    float c = 30 * kDt;
    EXPECT_NEAR(b->curve, c, 1e-5);
    engine::Transform& t = object->transform();
    EXPECT_NEAR(t.localPosition.x, 10 + 5 * std::sin(c * 2), 1e-4);
    EXPECT_FLOAT_EQ(t.localPosition.y, 20);
    EXPECT_NEAR(t.localScale.y, 2 + 0.5f * std::sin(c), 1e-4);
    EXPECT_FLOAT_EQ(t.localScale.x, 2);
    EXPECT_NEAR(t.localEulerAngles().z, 30 + 10 * std::sin(c * 3), 1e-2);
}

TEST_F(BreathMoveTest, AnAxisOfSpeedZeroIsNeverWritten) {
    Make([](BreathMove& m) {
        m.posMoveRadius = {5, 5, 5};  // radii without speeds move nothing
        m.sclMoveRadius = {1, 1, 1};
        m.rotMoveRadius = {9, 9, 9};
        m.posMoveSpeed = {0, 1, 0};
    });
    // A frame runs before the outside writes, so they land on a component already at work. Had it
    // rewritten x from the first pose, x would read 10 again and not 77.
    Frames(1);
    object->transform().localPosition.x = 77;  // set by other code
    object->transform().localScale = {3, 4, 5};
    object->transform().SetLocalEulerAngles({0, 0, 45});
    Frames(20);
    EXPECT_FLOAT_EQ(object->transform().localPosition.x, 77);
    EXPECT_NE(object->transform().localPosition.y, 20);  // the one moving axis
    EXPECT_EQ(object->transform().localScale, engine::Vector3(3, 4, 5));
    EXPECT_NEAR(object->transform().localEulerAngles().z, 45, 1e-4);
}

TEST_F(BreathMoveTest, ThePhaseWrapsFromPiToMinusPiOnAFrameOfItsOwn) {
    BreathMove* b = Make([](BreathMove& m) {
        m.posMoveRadius = {1, 0, 0};
        m.posMoveSpeed = {0.5f, 0, 0};
    });
    int frames = 0;
    // At 1/60 s a frame the phase passes π on frame 189 (3.15). The limit of 400 ends the loop if
    // the phase never gets there, and the assertion after it then reports that.
    while (b->curve < kPi && frames < 400) {
        Frames(1);
        ++frames;
    }
    ASSERT_GE(b->curve, kPi);
    float before = object->transform().localPosition.x;
    Frames(1);
    // The wrapping frame sets the phase to exactly −π and adds no frame time; the time step shows
    // up again one frame later.
    EXPECT_FLOAT_EQ(b->curve, -kPi);
    // At speed 0.5 the sine jumps from sin(π/2) to sin(−π/2).
    EXPECT_NEAR(before, 10 + 1, 1e-3);
    EXPECT_NEAR(object->transform().localPosition.x, 10 - 1, 1e-3);
    Frames(1);
    EXPECT_NEAR(b->curve, -kPi + kDt, 1e-5);
}

TEST_F(BreathMoveTest, AStartTimeHoldsTheMotionBack) {
    BreathMove* b = Make([](BreathMove& m) {
        m.posMoveRadius = {5, 0, 0};
        m.posMoveSpeed = {1, 0, 0};
        m.startTime = 0.5f;
    });
    Frames(30);
    EXPECT_FLOAT_EQ(b->curve, 0);
    EXPECT_FLOAT_EQ(object->transform().localPosition.x, 10);
    // Two frames rather than one, so that rounding in the sum of thirty 1/60 s steps cannot decide
    // whether the start time has passed.
    Frames(2);
    EXPECT_GT(b->curve, 0);
}

class BreathMoveColorTest : public testsupport::EngineTest {};

TEST_F(BreathMoveColorTest, AtSpeedOneTheAimColourShowsAtHalfASecondAndTheOwnAtOne) {
    BreathMoveColor* pulse = nullptr;
    engine::ui::Sprite* sprite = nullptr;
    {
        engine::BuildScope scope;
        auto* go = engine::GameObject::Create("Arrow");
        sprite = go->AddComponent<engine::ui::Sprite>();
        sprite->SetColor({1, 1, 1, 1});
        pulse = go->AddComponent<BreathMoveColor>();
        pulse->uiSpriteTarget = sprite;
        pulse->aimColor = {0, 0.5f, 1, 0.5f};
    }
    auto near = [](engine::Color a, engine::Color b) {
        return std::abs(a.r - b.r) < 1e-3 && std::abs(a.g - b.g) < 1e-3 && std::abs(a.b - b.b) < 1e-3 &&
               std::abs(a.a - b.a) < 1e-3;
    };
    Frames(1);
    EXPECT_TRUE(near(pulse->defaultColor, {1, 1, 1, 1}));
    // The first frame counts towards the phase, so 1 + 29 frames make 0.5 s, the far end of the
    // pulse. Fifteen more reach the midpoint, where green is (0.5 + 1) / 2 = 0.75, and the last
    // fifteen complete the cycle.
    Frames(29);
    EXPECT_TRUE(near(sprite->color(), {0, 0.5f, 1, 0.5f}));
    Frames(15);
    EXPECT_TRUE(near(sprite->color(), {0.5f, 0.75f, 1, 0.75f}));
    Frames(15);
    EXPECT_TRUE(near(sprite->color(), {1, 1, 1, 1}));
}

TEST_F(BreathMoveColorTest, ThePhaseWrapsAfterFiftyCyclesWithoutAJump) {
    BreathMoveColor pulse;
    pulse.defaultColor = {1, 1, 1, 1};
    pulse.aimColor = {0, 0, 0, 1};
    // Starting 0.01 short of the wrap point makes a single update cross it. The colours on both
    // sides must nearly agree, which holds when the wrap drops whole cycles.
    pulse.animationCurve = BreathMoveColor::AngleWrap - 0.01f;
    engine::Color before = pulse.ColorAt(pulse.animationCurve);
    Frames(1);
    pulse.UpdateColor();  // no sprite bound: painted nowhere
    EXPECT_LT(pulse.animationCurve, 1.0f);
    EXPECT_NEAR(pulse.ColorAt(pulse.animationCurve).r, before.r, 0.01f);
}

}  // namespace
