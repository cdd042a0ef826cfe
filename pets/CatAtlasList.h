#pragma once
// The run-long list of the dog atlases (eight breeds to an atlas), with the shop's atlas and a
// sprite that carries the general atlas.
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

    // The atlas holding the breed: breeds 1 to 8 the first, 9 to 16 the second, ...; a breed whose
    // atlas the list lacks gets the first. None with an empty list.
    engine::ui::Atlas* GetAtlas(int catNo) const {
        if (catAtlasList.empty()) return nullptr;
        const int index = (catNo - 1) / AtlasInCatNum;
        if (index >= 0 && index < static_cast<int>(catAtlasList.size())) return catAtlasList[index].get();
        return catAtlasList.front().get();
    }
};
