/*
 * Checks the easing curves as plain functions from progress to value, with no engine running. The
 * tests cover the exact ends, sample values worked out by hand, the range between the ends and the
 * names used to look curves up. Walking EaseNames().items() brings each named curve into the end
 * and name checks.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/tween/ease.h"

namespace {

using engine::tween::Ease;
using engine::tween::EaseNames;
using engine::tween::Evaluate;

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOneExactly) {
    for (auto& [ease, name] : EaseNames().items()) {
        // Compared exactly on purpose. A bare 1 - 2^(-10t), for instance, gives about 0.99902 at t
        // = 1, so a curve of that form has to treat its end separately.
        EXPECT_EQ(Evaluate(ease, 0.0f), 0.0f) << name;
        EXPECT_EQ(Evaluate(ease, 1.0f), 1.0f) << name;
        // Out of range progress is held at the ends.
        EXPECT_EQ(Evaluate(ease, -0.5f), 0.0f) << name;
        EXPECT_EQ(Evaluate(ease, 1.5f), 1.0f) << name;
        // NaN fails every ordered comparison, so an ordinary clamp would let it through; it has to
        // count as the start.
        EXPECT_EQ(Evaluate(ease, std::nanf("")), 0.0f) << name;
    }
}

TEST(EaseTest, KnownValuesOfTheCurves) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // The in-out curves mirror around the middle: InOutCubic gives 4 * 0.25^3 = 0.0625 at 0.25 and
    // 1 - 0.0625 = 0.9375 at 0.75. InBounce is OutBounce turned round, so at 0.5 it is 1 -
    // 0.765625 = 0.234375.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InOutCubic, 0.5f, 0.5f},
        {Ease::InOutCubic, 0.75f, 0.9375f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InCirc, 0.5f, 1.0f - std::sqrt(0.75f)},
        {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
        {Ease::OutBounce, 1.0f / 2.75f, 1.0f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::InOutBack, 0.5f, 0.5f},
        {Ease::InSine, 0.5f, 1.0f - std::cos(3.14159265f / 4)},
    };
    for (auto& c : cases)
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f) << EaseNames().Name(c.ease) << " at " << c.t;
}

TEST(EaseTest, BackCurvesOvershootAndTheOthersStayInRange) {
    float maxOutBack = 0, minInBack = 0;
    for (int i = 0; i <= 100; ++i) {
        float t = i / 100.0f;
        maxOutBack = std::max(maxOutBack, Evaluate(Ease::OutBack, t));
        minInBack = std::min(minInBack, Evaluate(Ease::InBack, t));
        for (Ease e : {Ease::InQuad, Ease::OutQuad, Ease::InOutCubic, Ease::OutExpo, Ease::InCirc, Ease::OutCirc,
                       Ease::OutBounce, Ease::InBounce, Ease::OutQuart, Ease::InCubic, Ease::InQuart})
            EXPECT_TRUE(Evaluate(e, t) >= -1e-6f && Evaluate(e, t) <= 1 + 1e-6f) << EaseNames().Name(e) << " " << t;
    }
    // The standard overshoot of 1.70158 peaks about 10 % past the ends.
    EXPECT_NEAR(maxOutBack, 1.0998f, 2e-3f);
    // InBack is OutBack turned round, so its low point is 1 - 1.0998.
    EXPECT_NEAR(minInBack, -0.0998f, 2e-3f);
}

TEST(EaseTest, NamesRoundTrip) {
    for (auto& [ease, name] : EaseNames().items()) EXPECT_EQ(EaseNames().Parse(name), ease) << name;
    EXPECT_EQ(EaseNames().Parse("easeOutExpo"), Ease::OutExpo);
    EXPECT_EQ(EaseNames().Parse("easeInOutCubic"), Ease::InOutCubic);
    // An unknown name gives an empty optional, not some default curve.
    EXPECT_FALSE(EaseNames().Parse("wobbly").has_value());
}

}  // namespace
