/*
 * Fills a furniture slot and the food bowl from the player's storage or, during a visit, from the
 * visited room's data. Init finds the piece and its place, then ChangeSprite draws it and saves
 * the place. An item number of -1 stands for an empty slot. The bowl adds a food count, which
 * ChangeFoodSprite keeps in range and turns into a picture.
 */
#include "pets/FurnitureManager.h"

#include <optional>
#include <string>

#include "economy/BuyDiamondWindow.h"
#include "engine/message/message.h"
#include "online/VisitManager.h"
#include "pets/BowlManager.h"
#include "pets/CageManager.h"
#include "storage/SaveData.h"

namespace {
using Category = ORMAccess::CategoryType;
using State05 = ORMAccess::State05Type;

ORMAccess* Orm() {
    SaveData* save = SaveData::instance.get();
    return save ? save->oRMAccess.get() : nullptr;
}

void ShowSprite(engine::ui::Sprite* sprite, bool shown, const std::string& name) {
    if (!sprite) return;
    // The picture, not its object: the slot's own object may carry it.
    sprite->SetEnabled(shown);
    if (!shown) return;
    sprite->SetSpriteName(name);
    sprite->MakePixelPerfect();
}
}  // namespace

// ---- Slot ----

void FurnitureManager::OnFirstFrame() {
    // Init has to come first: ChangeSprite ends by storing the current position, which would
    // otherwise overwrite the saved place with the scene's.
    Init();
    ChangeSprite(itemNo);
}

void FurnitureManager::OnFrame() {
    if (!rotFlag) return;
    engine::Vector3 angles = transform().localEulerAngles();
    angles.z += rotValue;
    transform().SetLocalEulerAngles(angles);
}

void FurnitureManager::PlaceAt(int x, int y) {
    engine::Vector3& p = transform().localPosition;
    p.x = static_cast<float>(x);
    p.y = static_cast<float>(y);
}

void FurnitureManager::Init() {
    if (VisitManager::VisitMode) {
        const std::optional<VisitManager::Item> item = VisitManager::GetItemInfo(static_cast<int>(itemType));
        itemNo = item ? item->id : -1;
        // A coordinate of -9999 on either axis leaves the slot where the scene put it.
        if (item && posUpdateFlag && item->x != -9999 && item->y != -9999) PlaceAt(item->x, item->y);
    } else {
        ORMAccess* orm = Orm();
        const std::vector<Tbl_User_Item> rows = orm ? orm->GetDataItemList(itemType) : std::vector<Tbl_User_Item>{};
        const Tbl_User_Item* placed = nullptr;
        // The first row in use for this cage wins; later ones are ignored.
        for (const Tbl_User_Item& row : rows)
            if (row.use_flag == static_cast<int>(ORMAccess::UseFlagType::Cage1)) {
                placed = &row;
                break;
            }
        if (placed) {
            itemNo = placed->item_id;
            // Stored coordinates count only in these two states; otherwise the piece stays at the
            // scene's position.
            if (posUpdateFlag && (placed->state05 == static_cast<int>(State05::Use) ||
                                  placed->state05 == static_cast<int>(State05::LastUse)))
                PlaceAt(placed->state01, placed->state02);
        } else {
            // The empty slot keeps the last piece's place, for the next one placed.
            itemNo = -1;
            for (const Tbl_User_Item& row : rows)
                if (row.state05 == static_cast<int>(State05::LastUse)) {
                    if (posUpdateFlag) PlaceAt(row.state01, row.state02);
                    break;
                }
        }
    }
    // Runs after the slot has its final position, with the walls set up before the collision
    // check.
    if (StationaryMove* move = stationaryMove.get()) {
        move->InitWall();
        move->CheckCollisionWall();
    }
}

void FurnitureManager::ChangeSprite(int no) {
    // A slot marked always is never empty: -1 or 0 becomes 1 here, before the number is stored and
    // drawn.
    if (no < 2 && always) no = 1;
    itemNo = no;
    const int category = static_cast<int>(itemType) + 40;
    // For -1 the sprite is only switched off, and the name built here goes unused.
    ShowSprite(itemSprite.get(), no != -1, BuyDiamondWindow::GetItemSpriteName(category, no));
    if (subItemSprite && subItemType != Category::Max)
        ShowSprite(subItemSprite.get(), no != -1,
                   BuyDiamondWindow::GetItemSpriteName(static_cast<int>(subItemType) + 40, no));
    UpdatePositionDatabase();
}

void FurnitureManager::UpdatePositionDatabase() {
    // A visit must not write, or the other room's layout would end up in this player's own
    // storage.
    if (!posUpdateFlag || VisitManager::VisitMode) return;
    ORMAccess* orm = Orm();
    if (!orm) return;
    const engine::Vector3 p = transform().localPosition;
    orm->UpdatePosition(itemType, itemNo, 0, engine::Vector2(p.x, p.y), State05::Use);
}

// ---- Bowl ----

void BowlManager::RegisterMessages(engine::MessageTable& t) { t.Add("TouchEventDown", &BowlManager::TouchEventDown); }

void BowlManager::OnFirstFrame() {
    Init();
    if (VisitManager::VisitMode) {
        const std::optional<VisitManager::Item> food = VisitManager::GetItemInfo(static_cast<int>(Category::Food));
        foodNo = food ? food->id : -1;
    } else {
        ORMAccess* orm = Orm();
        const std::optional<Tbl_User_Item> food =
            orm ? orm->GetDataItemOne(Category::Food, ORMAccess::UseFlagType::Cage1) : std::nullopt;
        foodNo = food ? food->item_id : -1;
    }
    // Comes after foodNo is known, because it redraws the food as well as the bowl.
    ChangeSprite(itemNo);
}

void BowlManager::ChangeSprite(int no) {
    itemNo = no;
    if (engine::GameObject* bowl = bowlObject.get()) bowl->SetActive(no != -1);
    if (engine::ui::Sprite* sprite = itemSprite.get(); sprite && no != -1) {
        sprite->SetSpriteName("bowl_" + std::to_string(no));
        sprite->MakePixelPerfect();
    }
    ChangeFoodSprite(foodNo);
    UpdatePositionDatabase();
}

// Callers change foodCount freely and then call this, which brings it back to 0..FoodCountMax. An
// empty bowl only makes the food transparent, so a later refill has to restore the alpha.
void BowlManager::ChangeFoodSprite(int no) {
    foodNo = no;
    if (foodCount > FoodCountMax) foodCount = FoodCountMax;
    engine::ui::Sprite* food = foodSprite.get();
    if (foodCount <= 0) {
        foodCount = 0;
        if (food) food->SetAlpha(0);
        return;
    }
    if (!food) return;
    food->SetAlpha(1);
    // The pictures count the other way: a full bowl uses number 1, and a single portion left uses
    // number FoodCountMax.
    food->SetSpriteName("food_" + std::to_string(no) + "_" + std::to_string(FoodCountMax + 1 - foodCount));
    food->MakePixelPerfect();
}

void BowlManager::EatFood() {
    // An empty bowl stays at 0 and needs no redraw.
    if (foodCount <= 0) return;
    --foodCount;
    // Without the redraw the bowl would still look full after the dogs emptied it.
    ChangeFoodSprite(foodNo);
}

void BowlManager::TouchEventDown() {
    const CageManager* cage = cageManager.get();
    if (cage && cage->CheckWindowOpen()) return;
    // Each tap adds two portions; the redraw cuts off what goes over the maximum, so one below
    // full ends up exactly full.
    foodCount += 2;
    ChangeFoodSprite(foodNo);
}
