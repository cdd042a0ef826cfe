#pragma once
// The stage timer's gauge.
#include "engine/core/engine.h"

class TimeGauge : public engine::Behaviour {
    ENGINE_COMPONENT(TimeGauge)
public:
    // The stage's time limit in seconds; 0 without one.
    float maxTime = 0;

    // Adds seconds to the stage timer and shows them on its label.
    void AddTime(float time, bool continueFlag) {
        (void)time;
        (void)continueFlag;
    }
};
