#pragma once
// The room's bowl: a tap adds two portions of food (three at most, not saved, free), the dogs eat
// them one by one.
#include "pets/FurnitureManager.h"

class CageManager;
namespace engine {
class MessageTable;
}

class BowlManager : public FurnitureManager {
    ENGINE_COMPONENT(BowlManager)
public:
    static constexpr int FoodCountMax = 3;

    // Set in the scene.
    engine::Ref<CageManager> cageManager;
    engine::Ref<engine::ui::Sprite> foodSprite;
    engine::Ref<engine::GameObject> bowlObject;  // hidden without a bowl

    // The food kind; -1 none.
    int foodNo = 1;
    // Portions in the bowl, 0 to 3; not saved.
    int foodCount = 0;

    void OnFirstFrame() override;
    static void RegisterMessages(engine::MessageTable& t);

    void ChangeSprite(int itemNo) override;
    void ChangeFoodSprite(int foodNo);
    void TouchEventDown();
    bool CanEat() const { return foodCount > 0; }
    // One portion less, and the picture shows what is left.
    void EatFood();
};
