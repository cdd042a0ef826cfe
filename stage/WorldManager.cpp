#include "stage/WorldManager.h"

#include "stage/StageData.h"

int WorldManager::GetStageNumber() {
    // The endless event plays its single record as stage 1.
    if (StageData::NotUpdateFlag && !StageData::oldMapEventFlag && worldMode != Mode::Difficult) return 1;
    if (!ValidMode(worldMode)) return -1;
    if (worldMode == Mode::Normal) return StageData::stageNumber;
    return stageNumbers[static_cast<size_t>(worldMode)];
}

void WorldManager::SetStageNumber(int stageNumber) {
    if (!ValidMode(worldMode)) return;
    if (worldMode == Mode::Normal) StageData::stageNumber = stageNumber;
    else stageNumbers[static_cast<size_t>(worldMode)] = stageNumber;
}

const std::vector<std::string>& WorldManager::GetStageData() {
    static const std::vector<std::string> none;
    if (StageData::endlessEventFlag) return StageData::endlessEventStageData;
    if (!ValidMode(worldMode)) return none;
    return stageTables[static_cast<size_t>(worldMode)];
}
