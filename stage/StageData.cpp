/*
 * Turns flat stage tables into single fields and holds the switches that tell stage play which
 * event is running. Reads for both modes go through Field, which checks the bounds, and Number
 * turns a field's text into an int. The event setters write NotUpdateFlag and the tutorial lookup
 * tests it, so no tutorial layout is found while an event is on. The setters and
 * InitTutorialStageData also test worldMode, which therefore has to be set before they are called.
 */
#include "stage/StageData.h"

#include <string>

#include "engine/core/log.h"
#include "puzzle/BlockManager.h"
#include "stage/StageDataExtra.h"
#include "stage/WorldManager.h"

namespace {
constexpr size_t FieldAt(StageData::DataOffset f) { return static_cast<size_t>(f); }
constexpr int kRecord = static_cast<int>(StageData::DataOffset::Total);

// Integer division drops an incomplete record at the end: 35 texts give 35 / 17 = 2 stages.
int WholeRecords(const std::vector<std::string>& table) { return static_cast<int>(table.size() / kRecord); }
}  // namespace

std::vector<std::string> StageData::DefaultEndlessEventStageData() {
    std::vector<std::string> record(FieldAt(DataOffset::Total), "0");
    record[FieldAt(DataOffset::BlockColorTotal)] = "5";
    record[FieldAt(DataOffset::TimeTotal)] = "60";
    // 9 + 81 + 9 = 99 characters, which is eleven rows of nine cells.
    record[FieldAt(DataOffset::Blocks)] = std::string(9, 'g') + std::string(81, '0') + std::string(9, 'g');
    return record;
}

std::string StageData::Field(const std::vector<std::string>& table, int index, DataOffset offset) {
    const int field = static_cast<int>(offset);
    if (index >= 0 && field >= 0 && field < kRecord) {
        // Index 2 with TimeTotal reads text 2 * 17 + 5 = 39. Negative values are ruled out first,
        // because the cast to size_t would turn them into huge ones.
        const size_t at = static_cast<size_t>(index) * kRecord + static_cast<size_t>(field);
        if (at < table.size()) return table[at];
    }
    engine::Log::Error("stage index " + std::to_string(index) + " field " + std::to_string(field) +
                       " lies outside a table of " + std::to_string(table.size()) + " texts");
    return {};
}

// A refused text and a true "0" return the same value, so only the log tells them apart; index and
// offset serve that message alone.
int StageData::Number(const std::string& text, int index, DataOffset offset) {
    int value = 0;
    if (BlockManager::ParseStageNumber(text, value)) return value;
    engine::Log::Error("stage index " + std::to_string(index) + " field " + std::to_string(static_cast<int>(offset)) +
                       " \"" + text + "\" is not a number; it reads 0");
    return 0;
}

const std::vector<std::string>& StageData::data() { return StageDataExtra::Stage(); }
int StageData::stageTotal() { return WholeRecords(data()); }
// Here stageNumber counts from 0, while the static member of the same name counts from 1: stage 1
// is read with 0.
std::string StageData::Get(int stageNumber, DataOffset offset) { return Field(data(), stageNumber, offset); }

const std::vector<std::string>& DifficultStageData::data() { return StageDataExtra::DifficultStage(); }
int DifficultStageData::stageTotal() { return WholeRecords(data()); }
std::string DifficultStageData::Get(int stageNumber, StageData::DataOffset offset) {
    return StageData::Field(data(), stageNumber, offset);
}

void StageData::SetEndlessEventFlag(bool value) {
    endlessEventFlag = value;
    NotUpdateFlag = value;
    // In the difficult mode the flag stays true even when the event is switched off.
    if (WorldManager::worldMode == WorldManager::Mode::Difficult) NotUpdateFlag = true;
    if (value) WorldManager::SetStageNumber(1);
}

// Writes the same NotUpdateFlag as SetEndlessEventFlag, so the later call of the two decides it.
void StageData::SetOldMapEventFlag(bool value) {
    oldMapEventFlag = value;
    NotUpdateFlag = value;
    OldMapFlag = value;
    if (WorldManager::worldMode == WorldManager::Mode::Difficult) NotUpdateFlag = true;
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
        // One bad side replaces both: a valid height is dropped along with a refused width.
        eventStageHeight = BlockManager::EventStageSizeDefault;
        eventStageWidth = BlockManager::EventStageSizeDefault;
    }
    // Only missing slots are filled with "0"; a record that already has 17 texts keeps the fields
    // not written below.
    endlessEventStageData.resize(FieldAt(DataOffset::Total), "0");
    endlessEventStageData[FieldAt(DataOffset::BlockColorTotal)] = std::to_string(eventBlockColorTotal);
    endlessEventStageData[FieldAt(DataOffset::TimeTotal)] = std::to_string(eventStageTime);
    endlessEventStageData[FieldAt(DataOffset::Blocks)] =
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
    // The −1 of InitTutorialStageData can be passed straight in and gives an empty list.
    if (index < 0 || static_cast<size_t>(index) >= tutorialStageData.size()) return {};
    return tutorialStageData[static_cast<size_t>(index)].NextColor;
}
