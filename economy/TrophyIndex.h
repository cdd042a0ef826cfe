#pragma once
// One row of the trophies list: a title and the trophy, lit when earned.
#include "engine/core/engine.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

class TrophyIndex : public engine::Behaviour {
    ENGINE_COMPONENT(TrophyIndex)
public:
    engine::Ref<engine::ui::Label> titleText;
    engine::Ref<engine::ui::Sprite> trophy;
};
