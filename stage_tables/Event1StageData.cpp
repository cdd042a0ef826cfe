/*
 * Picks one of five built-in event tables afresh at each call from the shared EventDataNo, so a
 * new number takes effect at once, for the stage count too.
 */
#include "stage_tables/Event1StageData.h"

#include "stage/StageData.h"
#include "stage_tables/StageTableSets.h"

const std::vector<std::string>& Event1StageData::data0() { return stagetables::EventSet(0); }
const std::vector<std::string>& Event1StageData::data1() { return stagetables::EventSet(1); }
const std::vector<std::string>& Event1StageData::data2() { return stagetables::EventSet(2); }
const std::vector<std::string>& Event1StageData::data3() { return stagetables::EventSet(3); }
const std::vector<std::string>& Event1StageData::data4() { return stagetables::EventSet(4); }

const std::vector<std::string>& Event1StageData::GetEventData() {
    switch (EventDataNo) {
        case 1: return data1();
        case 2: return data2();
        case 3: return data3();
        case 4: return data4();
        default: return data0();
    }
}

int Event1StageData::stageTotal() {
    // Integer division leaves out an incomplete last record: with 17 texts a stage, 40 texts count
    // as 2 stages.
    return static_cast<int>(GetEventData().size() / static_cast<size_t>(StageData::DataOffset::Total));
}
