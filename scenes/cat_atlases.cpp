// The dogs' atlases, eight breeds each, every breed's 26 frames "dog_<breed>_<frame>", and the shop's
// atlas of the furniture icons "shop_icon_<kind>_<grade>", kept under the main manager's object. The
// pixel sizes are those of the sample pictures.
#include "scenes/cat_atlases.h"

#include <algorithm>
#include <string>

#include "app/MainManager.h"
#include "engine/core/engine.h"
#include "engine/ui/atlas.h"
#include "pets/CatAtlasList.h"
#include "pets/CatManager.h"

namespace scenes {
namespace {

// Fills one list component with sprite atlases at start-up: AttachCatAtlasList creates the holder
// object, the builders hang each atlas on a child of it, and the main manager receives the list
// only after it is full.
constexpr int kDogFrames = 26, kDogSize = 90;
constexpr int kShopGrades = 4, kShopWidth = 100, kShopHeight = 76;

engine::ui::Atlas* MakeAtlas(engine::GameObject* parent, const std::string& name) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    return go->AddComponent<engine::ui::Atlas>();
}

engine::ui::Atlas* MakeDogAtlas(engine::GameObject* parent, int index) {
    engine::ui::Atlas* atlas = MakeAtlas(parent, "CatAtlas" + std::to_string(index + 1));
    // Breeds count from 1. With eight to an atlas, index 1 covers breeds 9 to 16; the min ends the
    // last atlas at CatMax when the breeds don't divide evenly.
    const int first = index * CatAtlasList::AtlasInCatNum + 1;
    const int last = std::min(first + CatAtlasList::AtlasInCatNum - 1, CatManager::CatMax);
    // Sprite names come from CatManager::GetImageName, so a change to the naming there carries
    // over to the atlases.
    for (int breed = first; breed <= last; ++breed)
        for (int frame = 1; frame <= kDogFrames; ++frame)
            atlas->AddSprite(CatManager::GetImageName(breed, frame), kDogSize, kDogSize);
    return atlas;
}

engine::ui::Atlas* MakeShopAtlas(engine::GameObject* parent) {
    engine::ui::Atlas* atlas = MakeAtlas(parent, "ShopAtlas");
    // Nine kinds of four grades give 36 icons, with grades counted from 1.
    for (const char* kind : {"bed", "bowl", "pool", "ground", "toy", "food", "back_ground", "fence", "hurdle"})
        for (int grade = 1; grade <= kShopGrades; ++grade)
            atlas->AddSprite(std::string("shop_icon_") + kind + "_" + std::to_string(grade), kShopWidth, kShopHeight);
    return atlas;
}

}  // namespace

void AttachCatAtlasList(MainManager& main) {
    engine::GameObject* holder = engine::GameObject::Create("CatAtlasList", main.gameObject());
    auto* list = holder->AddComponent<CatAtlasList>();
    // Rounds up, so a partly filled last atlas still counts. Position i in the list holds the
    // breeds from i * AtlasInCatNum + 1, so the append order matters.
    constexpr int kAtlases = (CatManager::CatMax + CatAtlasList::AtlasInCatNum - 1) / CatAtlasList::AtlasInCatNum;
    for (int i = 0; i < kAtlases; ++i) list->catAtlasList.emplace_back(MakeDogAtlas(holder, i));
    list->shopAtlas = MakeShopAtlas(holder);
    main.catAtlasList = list;
}

}  // namespace scenes
