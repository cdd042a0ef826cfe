#pragma once
// One furniture slot of the room. Choosing and saving the grade comes with the furniture; the dogs
// read its picture, its rectangle and whether it is held.
#include "engine/core/engine.h"
#include "engine/input/collider.h"
#include "engine/ui/sprite.h"
#include "pets/StationaryMove.h"
#include "storage/ORMAccess.h"

class FurnitureManager : public engine::Behaviour {
    ENGINE_COMPONENT(FurnitureManager)
public:
    // May be unset: the item cannot be moved.
    engine::Ref<StationaryMove> stationaryMove;
    // The rectangle the dogs meet.
    engine::Ref<engine::input::BoxCollider> boxCollider;
    engine::Ref<engine::ui::Sprite> itemSprite;
    ORMAccess::CategoryType itemType = ORMAccess::CategoryType::Max;
    int itemNo = 1;

    // Held by the finger.
    bool IsCatch() const {
        const StationaryMove* move = stationaryMove.get();
        return move && move->catchFlag;
    }
    // Its picture is shown.
    bool IsShown() const {
        const engine::ui::Sprite* sprite = itemSprite.get();
        return sprite && sprite->enabled() && sprite->gameObject()->activeInHierarchy();
    }
    // Shows a grade; comes with the furniture.
    void ChangeSprite(int itemNo) { (void)itemNo; }
    void SetRotate(bool rotFlag, float rotValue) { (void)rotFlag, (void)rotValue; }
};
