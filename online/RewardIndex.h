#pragma once
// One reward row of an event window: the amount, the rank range or stage, the reward text, the
// icon, and the reward's numbers copied from its record.
#include "engine/core/engine.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

class RewardIndex : public engine::Behaviour {
    ENGINE_COMPONENT(RewardIndex)
public:
    engine::Ref<engine::ui::Label> getCountLabel;
    engine::Ref<engine::ui::Label> getRankLabel;
    engine::Ref<engine::ui::Label> itemNameLabel;
    engine::Ref<engine::ui::Sprite> icon;
    int id = 0;
    int presentType = 0;
    int presentId = 0;
    int elementVolume = 0;
};
