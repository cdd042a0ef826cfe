/*
 * Turns progress into an eased value by a direct formula for each curve, and maps the curves to
 * their names. Evaluate settles the ends itself and then picks the formula, so the formulas need
 * to hold only strictly between 0 and 1. Bounce and elastic are written once, in their Out form;
 * their In and InOut forms are built by mirroring and halving it.
 */
#include "engine/tween/ease.h"

#include <cmath>

namespace engine::tween {

namespace {

constexpr float kPi = 3.14159265358979f;
// Sets how far the back curves swing past the ends: with this value OutBack peaks at about 1.1 and
// InBack dips to about -0.1.
constexpr float kBack = 1.70158f;

// Four parabolas of the same steepness, each shifted along t and raised so that they meet at 1,
// where the bounce touches the end value. At t = 0.5 the second applies: t becomes about -0.0455,
// and 7.5625 * t * t + 0.75 gives 0.765625.
float OutBounce(float t) {
    if (t < 1.0f / 2.75f) return 7.5625f * t * t;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

// A sine with period p that dies away around 1. The shift by p / 4 makes the sine -1 at t = 0, so
// the curve starts at 0. At t = 1 the formula gives about 1.0005, not 1.
float OutElastic(float t) {
    const float p = 0.3f;
    return std::pow(2.0f, -10.0f * t) * std::sin((t - p / 4.0f) * (2.0f * kPi) / p) + 1.0f;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    if (!(t > 0.0f)) return 0.0f;  // also catches NaN
    // The ends are answered before the formulas because some miss them slightly: OutExpo would
    // give 1 - 1/1024 at t = 1, and InExpo 1/1024 at t = 0.
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2.0f - t);
        case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: {
            // The Out forms are the In curve turned about its middle, with u running from -1 to 0.
            // An odd power keeps the minus sign, so it is added to 1; an even power, as in
            // OutQuart, loses it and is subtracted.
            float u = t - 1.0f;
            return u * u * u + 1.0f;
        }
        case Ease::InOutCubic: {
            // The InOut forms squeeze the In curve into the first half and the Out curve into the
            // second. Both halves must meet at 0.5: here 4 * 0.125 is 0.5, and u = -1 gives -0.5 +
            // 1.
            if (t < 0.5f) return 4.0f * t * t * t;
            float u = 2.0f * t - 2.0f;
            return 0.5f * u * u * u + 1.0f;
        }
        case Ease::InQuart: return t * t * t * t;
        case Ease::OutQuart: {
            float u = t - 1.0f;
            return 1.0f - u * u * u * u;
        }
        case Ease::InOutQuart: {
            if (t < 0.5f) return 8.0f * t * t * t * t;
            float u = t - 1.0f;
            return 1.0f - 8.0f * u * u * u * u;
        }
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::OutQuint: {
            float u = t - 1.0f;
            return 1.0f + u * u * u * u * u;
        }
        case Ease::InOutQuint: {
            if (t < 0.5f) return 16.0f * t * t * t * t * t;
            float u = 2.0f * t - 2.0f;
            return 0.5f * u * u * u * u * u + 1.0f;
        }
        case Ease::InSine: return 1.0f - std::cos(t * kPi / 2.0f);
        case Ease::OutSine: return std::sin(t * kPi / 2.0f);
        case Ease::InOutSine: return -0.5f * (std::cos(kPi * t) - 1.0f);
        case Ease::InExpo: return std::pow(2.0f, 10.0f * (t - 1.0f));
        case Ease::OutExpo: return 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            if (t < 0.5f) return 0.5f * std::pow(2.0f, 20.0f * t - 10.0f);
            return 1.0f - 0.5f * std::pow(2.0f, -20.0f * t + 10.0f);
        case Ease::InCirc: return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc: {
            float u = t - 1.0f;
            return std::sqrt(1.0f - u * u);
        }
        case Ease::InOutCirc: {
            if (t < 0.5f) return 0.5f * (1.0f - std::sqrt(1.0f - 4.0f * t * t));
            float u = 2.0f * t - 2.0f;
            return 0.5f * (std::sqrt(1.0f - u * u) + 1.0f);
        }
        case Ease::InBack: return t * t * ((kBack + 1.0f) * t - kBack);
        case Ease::OutBack: {
            float u = t - 1.0f;
            return u * u * ((kBack + 1.0f) * u + kBack) + 1.0f;
        }
        case Ease::InOutBack: {
            // Each half is scaled to half height, so the swing needs a larger factor to still
            // reach about 0.1 past the ends.
            const float s = kBack * 1.525f;
            float u = 2.0f * t;
            if (u < 1.0f) return 0.5f * (u * u * ((s + 1.0f) * u - s));
            u -= 2.0f;
            return 0.5f * (u * u * ((s + 1.0f) * u + s) + 2.0f);
        }
        case Ease::InBounce: return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce:
            // For t = 0.25 the first half takes OutBounce(0.5) = 0.765625 and gives 0.5 * (1 -
            // 0.765625), about 0.117.
            return t < 0.5f ? 0.5f * (1.0f - OutBounce(1.0f - 2.0f * t)) : 0.5f * OutBounce(2.0f * t - 1.0f) + 0.5f;
        case Ease::InElastic: return 1.0f - OutElastic(1.0f - t);
        case Ease::OutElastic: return OutElastic(t);
        case Ease::InOutElastic:
            return t < 0.5f ? 0.5f * (1.0f - OutElastic(1.0f - 2.0f * t)) : 0.5f * OutElastic(2.0f * t - 1.0f) + 0.5f;
    }
    // A number outside the enum, for instance from a cast, eases linearly.
    return t;
}

const EnumNames<Ease>& EaseNames() {
    // Built on the first call and shared from then on. A new curve needs an entry here as well as
    // a case in Evaluate.
    static const EnumNames<Ease> names{
        {Ease::Linear, "linear"},
        {Ease::InQuad, "easeInQuad"},
        {Ease::OutQuad, "easeOutQuad"},
        {Ease::InOutQuad, "easeInOutQuad"},
        {Ease::InCubic, "easeInCubic"},
        {Ease::OutCubic, "easeOutCubic"},
        {Ease::InOutCubic, "easeInOutCubic"},
        {Ease::InQuart, "easeInQuart"},
        {Ease::OutQuart, "easeOutQuart"},
        {Ease::InOutQuart, "easeInOutQuart"},
        {Ease::InQuint, "easeInQuint"},
        {Ease::OutQuint, "easeOutQuint"},
        {Ease::InOutQuint, "easeInOutQuint"},
        {Ease::InSine, "easeInSine"},
        {Ease::OutSine, "easeOutSine"},
        {Ease::InOutSine, "easeInOutSine"},
        {Ease::InExpo, "easeInExpo"},
        {Ease::OutExpo, "easeOutExpo"},
        {Ease::InOutExpo, "easeInOutExpo"},
        {Ease::InCirc, "easeInCirc"},
        {Ease::OutCirc, "easeOutCirc"},
        {Ease::InOutCirc, "easeInOutCirc"},
        {Ease::InBack, "easeInBack"},
        {Ease::OutBack, "easeOutBack"},
        {Ease::InOutBack, "easeInOutBack"},
        {Ease::InBounce, "easeInBounce"},
        {Ease::OutBounce, "easeOutBounce"},
        {Ease::InOutBounce, "easeInOutBounce"},
        {Ease::InElastic, "easeInElastic"},
        {Ease::OutElastic, "easeOutElastic"},
        {Ease::InOutElastic, "easeInOutElastic"},
    };
    return names;
}

}  // namespace engine::tween
