#pragma once
// One slot object of the roulette wheel: its sector, icon and count. The icon stays upright while
// the board turns.
#include "engine/core/engine.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

class RouletteTarget : public engine::Behaviour {
    ENGINE_COMPONENT(RouletteTarget)
public:
    engine::Ref<engine::GameObject> itemObject;
    engine::Ref<engine::ui::Sprite> itemSprite;
    engine::Ref<engine::ui::Label> itemNum;
    // The sector, a radially filled sprite.
    engine::Ref<engine::ui::Sprite> frameSprite;

    // After the board turned this frame.
    void OnLateFrame() override;
};
