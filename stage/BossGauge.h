#pragma once
// The boss's picture and the gauge whose fill shows its remaining life.
#include "engine/core/engine.h"
#include "engine/ui/sprite.h"

class BossGauge : public engine::Behaviour {
    ENGINE_COMPONENT(BossGauge)
public:
    engine::Ref<engine::ui::Sprite> face;
    // Its fill amount is the fraction of the boss's life left.
    engine::Ref<engine::ui::Sprite> gauge;
};
