// The dogs' atlases, eight breeds each, every breed's 26 frames "dog_<breed>_<frame>", and the shop's
// atlas of the furniture icons "shop_icon_<kind>_<grade>". The pixel sizes are those of the sample
// pictures.
#include "scenes/cat_atlases.h"

#include <algorithm>
#include <string>

#include "app/MainManager.h"
#include "engine/core/engine.h"
#include "engine/resources/assets.h"
#include "engine/ui/atlas.h"
#include "pets/CatAtlasList.h"
#include "pets/CatManager.h"

namespace scenes {
namespace {

constexpr int kDogFrames = 26, kDogSize = 90;
constexpr int kShopGrades = 4, kShopWidth = 100, kShopHeight = 76;

void BuildDogAtlas(engine::GameObject& root, int first) {
    auto* atlas = root.AddComponent<engine::ui::Atlas>();
    const int last = std::min(first + CatAtlasList::AtlasInCatNum - 1, CatManager::CatMax);
    for (int breed = first; breed <= last; ++breed)
        for (int frame = 1; frame <= kDogFrames; ++frame)
            atlas->AddSprite(CatManager::GetImageName(breed, frame), kDogSize, kDogSize);
}

void BuildShopAtlas(engine::GameObject& root) {
    auto* atlas = root.AddComponent<engine::ui::Atlas>();
    for (const char* kind : {"bed", "bowl", "pool", "ground", "toy", "food", "back_ground", "fence", "hurdle"})
        for (int grade = 1; grade <= kShopGrades; ++grade)
            atlas->AddSprite(std::string("shop_icon_") + kind + "_" + std::to_string(grade), kShopWidth, kShopHeight);
}

constexpr const char* kDogAtlases[] = {"Atlas/CatAtlas1", "Atlas/CatAtlas2", "Atlas/CatAtlas3", "Atlas/CatAtlas4"};

}  // namespace

void AttachCatAtlasList(MainManager& main) {
    auto* list = main.gameObject()->AddComponent<CatAtlasList>();
    for (const char* path : kDogAtlases)
        if (engine::GameObject* original = engine::Assets::LoadPrefab(path))
            list->catAtlasList.emplace_back(original->GetComponent<engine::ui::Atlas>());
    if (engine::GameObject* shop = engine::Assets::LoadPrefab("Atlas/ShopAtlas"))
        list->shopAtlas = shop->GetComponent<engine::ui::Atlas>();
    main.catAtlasList = list;
}

ENGINE_PREFAB("Atlas/CatAtlas1", [](engine::GameObject& root) { BuildDogAtlas(root, 1); });
ENGINE_PREFAB("Atlas/CatAtlas2", [](engine::GameObject& root) { BuildDogAtlas(root, 9); });
ENGINE_PREFAB("Atlas/CatAtlas3", [](engine::GameObject& root) { BuildDogAtlas(root, 17); });
ENGINE_PREFAB("Atlas/CatAtlas4", [](engine::GameObject& root) { BuildDogAtlas(root, 25); });
ENGINE_PREFAB("Atlas/ShopAtlas", BuildShopAtlas);
}  // namespace scenes
