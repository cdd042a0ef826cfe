#pragma once
// Easing curves: Penner's standard set, mapping progress 0..1 to an eased 0..1.
#include <string>

#include "engine/core/enum_names.h"

namespace engine::tween {

enum class Ease : int {
    Linear = 0,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    InElastic,
    OutElastic,
    InOutElastic,
};

// The curve at t. t outside 0..1 is clamped; the ends are exact (0 at 0, 1 at 1), while
// back and elastic curves overshoot in between.
float Evaluate(Ease ease, float t);

// Names as scene data writes them: "linear", "easeInQuad", "easeOutBack", ...
const EnumNames<Ease>& EaseNames();

}  // namespace engine::tween
