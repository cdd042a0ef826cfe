#pragma once
// One dog of the dog list: its picture (a CatManager icon), the check mark of a dog in the room and
// the lock of a dog that cannot be chosen. The list itself comes with the dog list.
#include "engine/core/engine.h"
#include "engine/ui/sprite.h"

class CatManager;

class CatIcon : public engine::Behaviour {
    ENGINE_COMPONENT(CatIcon)
public:
    engine::Ref<engine::ui::Sprite> checkSprite, lockSprite, loveSprite;
    engine::Ref<CatManager> catManager;
};
