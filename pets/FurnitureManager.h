#pragma once
// One furniture slot of the room: shows the grade the player placed, restores its saved place and
// saves it again when the item is moved or exchanged; the toy spins while it flies. While visiting
// a friend it shows the friend's piece and saves nothing.
#include "engine/core/engine.h"
#include "engine/input/collider.h"
#include "engine/ui/sprite.h"
#include "pets/StationaryMove.h"
#include "storage/ORMAccess.h"

class FurnitureManager : public engine::Behaviour {
    ENGINE_COMPONENT(FurnitureManager)
public:
    // Set in the scene. May be unset: the item cannot be moved.
    engine::Ref<StationaryMove> stationaryMove;
    // The rectangle the dogs meet.
    engine::Ref<engine::input::BoxCollider> boxCollider;
    engine::Ref<engine::ui::Sprite> itemSprite;
    ORMAccess::CategoryType itemType = ORMAccess::CategoryType::Max;
    // A second picture of the same grade; Max: none.
    engine::Ref<engine::ui::Sprite> subItemSprite;
    ORMAccess::CategoryType subItemType = ORMAccess::CategoryType::Max;
    // Always shows an item, grade 1 at least.
    bool always = false;
    // Restores and saves its place.
    bool posUpdateFlag = false;

    // The grade shown; -1 none.
    int itemNo = 1;
    bool rotFlag = false;
    float rotValue = 0;

    void OnFirstFrame() override;
    void OnFrame() override;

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
    // Chooses the grade and the place.
    void Init();
    // Shows a grade and saves the slot's place with it.
    virtual void ChangeSprite(int itemNo);
    void UpdatePositionDatabase();
    void SetRotate(bool flag, float value) {
        rotFlag = flag;
        rotValue = value;
    }

protected:
    // The place of a saved row, z kept.
    void PlaceAt(int x, int y);
};
