#pragma once
// pending: owned by i39m
// A stage button on the stage map: what the ready window reads of it.
#include <string>

#include "economy/BuyDiamondWindow.h"
#include "engine/core/engine.h"

class StageIcon : public engine::Behaviour {
    ENGINE_COMPONENT(StageIcon)
public:
    int stageIndex = 0;
    bool catFlag = false;
    bool openFlag = false;
    bool treasureFlag = false;
    std::string descriptionText;
    int catNo = 1;
    BuyDiamondWindow::Category treasureCategory = BuyDiamondWindow::Category::None;
    int treasureId = 0;
    int treasureNum = 0;

    void SetStageData();
};
