#include "stage/StageData.h"

#include <string>

#include "engine/core/log.h"
#include "puzzle/BlockManager.h"
#include "stage/WorldManager.h"

namespace {
constexpr size_t Field(StageData::DataOffset f) { return static_cast<size_t>(f); }
}  // namespace

std::vector<std::string> StageData::DefaultEndlessEventStageData() {
    std::vector<std::string> record(Field(DataOffset::Total), "0");
    record[Field(DataOffset::BlockColorTotal)] = "5";
    record[Field(DataOffset::TimeTotal)] = "60";
    record[Field(DataOffset::Blocks)] = std::string(9, 'g') + std::string(81, '0') + std::string(9, 'g');
    return record;
}

void StageData::SetEndlessEventFlag(bool value) {
    endlessEventFlag = value;
    NotUpdateFlag = value;
    if (WorldManager::worldMode == WorldManager::Mode::Difficult) NotUpdateFlag = true;
    if (value) WorldManager::SetStageNumber(1);
}

void StageData::SetEventStageData(int eventBlockColorTotal, int eventStageTime, int eventStageHeight,
                                  int eventStageWidth) {
    // The sides come from the game server: a board larger than the grid can hold would be
    // allocated as asked, and one smaller than a run leaves nothing to play.
    if (!BlockManager::EventStageSizeValid(eventStageHeight) || !BlockManager::EventStageSizeValid(eventStageWidth)) {
        engine::Log::Error("endless event board " + std::to_string(eventStageWidth) + " x " +
                           std::to_string(eventStageHeight) + " refused (sides " +
                           std::to_string(BlockManager::EventStageSizeMin) + " to " +
                           std::to_string(BlockManager::EventStageSizeMax) + "); the default board is used");
        eventStageHeight = BlockManager::EventStageSizeDefault;
        eventStageWidth = BlockManager::EventStageSizeDefault;
    }
    endlessEventStageData.resize(Field(DataOffset::Total), "0");
    endlessEventStageData[Field(DataOffset::BlockColorTotal)] = std::to_string(eventBlockColorTotal);
    endlessEventStageData[Field(DataOffset::TimeTotal)] = std::to_string(eventStageTime);
    endlessEventStageData[Field(DataOffset::Blocks)] =
        std::string(static_cast<size_t>(eventStageHeight) * static_cast<size_t>(eventStageWidth), '0');
    BlockManager::EventStageHeight = eventStageHeight;
    BlockManager::EventStageWidth = eventStageWidth;
}

int StageData::InitTutorialStageData(int stageNo) {
    if (WorldManager::worldMode != WorldManager::Mode::Normal) return -1;
    if (NotUpdateFlag) return -1;
    for (size_t i = 0; i < tutorialStageData.size(); ++i)
        if (tutorialStageData[i].stageNo == stageNo) return static_cast<int>(i);
    return -1;
}

std::vector<int> StageData::GetTutorialStageData(int index) {
    if (index < 0 || static_cast<size_t>(index) >= tutorialStageData.size()) return {};
    return tutorialStageData[static_cast<size_t>(index)].NextColor;
}
