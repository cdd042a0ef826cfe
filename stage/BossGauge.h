#pragma once
// The boss's picture and the gauge whose fill shows its remaining life.
#include "engine/core/engine.h"

class BossGauge : public engine::Behaviour {
    ENGINE_COMPONENT(BossGauge)
};
