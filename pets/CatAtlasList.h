#pragma once
// The run-long list of the dog atlases (eight breeds to an atlas), with the shop's atlas and a
// sprite that carries the general atlas. The atlas look-up comes with the dog room.
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/atlas.h"
#include "engine/ui/sprite.h"

class CatAtlasList : public engine::Behaviour {
    ENGINE_COMPONENT(CatAtlasList)
public:
    static constexpr int AtlasInCatNum = 8;

    // Set in the scene.
    std::vector<engine::Ref<engine::ui::Atlas>> catAtlasList;
    engine::Ref<engine::ui::Atlas> shopAtlas;
    engine::Ref<engine::ui::Sprite> normalSprite;

    // The atlas holding the breed; none until the dog room stands.
    engine::ui::Atlas* GetAtlas(int catNo) const {
        (void)catNo;
        return nullptr;
    }
};
