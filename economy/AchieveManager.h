#pragma once
// The room's achievements: the table of thresholds and their rewards. The table and the window come
// with the achievements; until then no threshold is ever met.
#include <optional>

#include "engine/core/engine.h"

class AchieveManager : public engine::Behaviour {
    ENGINE_COMPONENT(AchieveManager)
public:
    enum class AchieveType : int {
        Stroke = 0,
        Eat = 1,
        Love = 2,
        LoginDay = 3,
        CatNum = 4,
        StageNum = 5,
        StageClear = 6,
        StageGameOver = 7,
        ItemUse = 8,
        Level = 9,
        PlayTime = 10,
        Badge = 11,
        Max = 12,
    };
    // One row of the table.
    struct Achieve {
        int id = 0;
        AchieveType achieveType = AchieveType::Stroke;
        int itemCategory = 0;  // BuyDiamondWindow::Category
        int itemId = 0;
        int itemNum = 0;
        int conditionNum = 0;
    };

    // The row of that type whose threshold is exactly conditionNum; none until the table stands.
    static std::optional<Achieve> CheckAchieve(AchieveType achieveType, int conditionNum) {
        (void)achieveType, (void)conditionNum;
        return std::nullopt;
    }
};
