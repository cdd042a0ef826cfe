#pragma once
// A dog figure that only shows a breed (an icon: it does not walk): a picture inside its scale object,
// the first breed until it is told another.
#include "pets/CatManager.h"
#include "scenes/ui_parts.h"

namespace scenes::parts {

inline CatManager* MakeDogFigure(engine::GameObject* parent, const char* name, engine::Vector3 at, int size,
                                 int depth) {
    engine::GameObject* go = Child(parent, name, at);
    auto* figure = go->AddComponent<CatManager>();
    figure->iconFlag = true;
    figure->catNo = 1;
    figure->identityNo = 0;
    engine::GameObject* scale = Child(go, "Scale");
    figure->catScale = scale;
    figure->catSprite = MakeSprite(scale, "Picture", "dog_1_1", size, size, depth);
    return figure;
}

}  // namespace scenes::parts
