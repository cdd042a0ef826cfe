/*
 * Answers questions about stages for whichever world mode is current. Most calls look the mode up
 * in one table, kModes, and read or write through the pointers found there, so the numbers stay in
 * their holder classes and the stars in the save record. The endless event is tested before the
 * table where it differs. SetWorld changes the mode and reopens the stage select; LoadStageData
 * fills the star lists that SetStageSelect later counts.
 */
#include "stage/WorldManager.h"

#include <algorithm>
#include <numeric>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "foundation/core/Global.h"
#include "foundation/ui/SceneManager2.h"
#include "online/EventRankingManager.h"
#include "online/WeeklyEventRankingManager.h"
#include "stage/StageModeManager.h"
#include "stage_tables/Event1StageData.h"
#include "stage_tables/WeekdayEventStageData.h"
#include "storage/SaveData.h"
#include "storage/Tbl_Stage.h"

#ifndef BURROWBAY_DEBUG_DEVICE_IDS
// Just a fallback: a build that defines the macro itself keeps its own value.
#define BURROWBAY_DEBUG_DEVICE_IDS ""
#endif

namespace {

// Comma-separated identifiers of the build setting.
std::vector<std::string> SplitIds(std::string_view text) {
    std::vector<std::string> ids;
    while (!text.empty()) {
        const size_t comma = text.find(',');
        std::string_view id = text.substr(0, comma);
        // Skips empty parts, so "a,,b" gives a and b. Spaces are kept as part of an identifier.
        if (!id.empty()) ids.emplace_back(id);
        // Needed to end the loop: npos + 1 wraps to 0, which would remove nothing and repeat the
        // last identifier forever.
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return ids;
}

using StarList = std::vector<int> SaveData::StageStarsData::*;

// What each mode answers through: its holder's numbers, table, stars, server offset and name.
struct ModeEntry {
    // Points at the holder's own static number, so a write through a const entry still changes the
    // holder.
    int* worldNumber;
    int* stageNumber;
    // A function and not a stored table, so the holder is asked anew on each lookup.
    const std::vector<std::string>& (*table)();
    int (*stageTotal)();
    StarList stars;  // null: the normal list of the record
    int serverOffset;
    const char* name;
};

// Works for any holder that has these four static members under the same names.
template <class Holder>
constexpr ModeEntry Weekday(StarList stars, int serverOffset, const char* name) {
    return {&Holder::worldNumber, &Holder::stageNumber, &Holder::data, &Holder::stageTotal, stars, serverOffset, name};
}

using Stars = SaveData::StageStarsData;
// Indexed by the numeric value of Mode, so the rows must keep the enum's order. A new mode needs a
// row at its own position: a missing one at the end still compiles, but leaves null pointers that
// the getters would follow.
const ModeEntry kModes[WorldManager::ModeTotal] = {
    {&StageData::worldNumber, &StageData::stageNumber, &StageData::data, &StageData::stageTotal, nullptr, 0, "Stage"},
    {&DifficultStageData::worldNumber, &DifficultStageData::stageNumber, &DifficultStageData::data,
     &DifficultStageData::stageTotal, &Stars::difficult, 2000, "DifficultStage"},
    {&Event1StageData::worldNumber, &Event1StageData::stageNumber, &Event1StageData::GetEventData,
     &Event1StageData::stageTotal, &Stars::eventStage1, 10000, "EventStage"},
    Weekday<SundayEventStageData>(&Stars::saturday_sunday, 8000, "SundayEventStage"),
    Weekday<MondayEventStageData>(&Stars::monday, 3000, "MondayEventStage"),
    Weekday<TuesdayEventStageData>(&Stars::tuesday, 4000, "TuesdayEventStage"),
    Weekday<WednesdayEventStageData>(&Stars::wednesday, 5000, "WednesdayEventStage"),
    Weekday<ThursdayEventStageData>(&Stars::thursday, 6000, "ThursdayEventStage"),
    Weekday<FridayEventStageData>(&Stars::friday, 7000, "FridayEventStage"),
};

// The one range check before kModes is indexed. Callers turn the null of an invalid mode into -1,
// "error" or an empty table, and the setters then do nothing.
const ModeEntry* Entry(WorldManager::Mode mode) {
    return WorldManager::ValidMode(mode) ? &kModes[static_cast<int>(mode)] : nullptr;
}

// -1 means there is no list, which differs from 0 for a list without stars.
int Sum(const std::vector<int>* list) { return list ? std::accumulate(list->begin(), list->end(), 0) : -1; }

}  // namespace

std::vector<std::string> WorldManager::ConfiguredDebugDeviceIds() { return SplitIds(BURROWBAY_DEBUG_DEVICE_IDS); }

// The mode is part of the test, so the answer can change with SetWorld even while the event flags
// stay the same.
bool WorldManager::EndlessEventRuns() {
    return StageData::NotUpdateFlag && !StageData::oldMapEventFlag && worldMode != Mode::Difficult;
}

void WorldManager::OpenStageSelect() {
    // Through the scene loader and its fades; a scene without the loader (a test) loads directly.
    if (auto* loader = SceneManager2::instance())
        loader->Load("StageSelect000");
    else
        engine::SceneManager::LoadSceneAsync("StageSelect000");
}

void WorldManager::SetWorld(Mode mode) {
    // Before the mode changes: the setter's difficult test sees the mode being left.
    StageData::SetOldMapEventFlag(mode == Mode::Event1);
    // Remembers one step back, so SetPrevWorld swaps: from Normal to Monday, one call returns to
    // Normal and a second goes to Monday again. Setting the current mode again makes both equal
    // and loses the way back.
    prevWorldMode = worldMode;
    worldMode = mode;
    // Comes last, so the scene being opened finds the new mode already set.
    OpenStageSelect();
}

void WorldManager::SetPrevWorld() { SetWorld(prevWorldMode); }

int WorldManager::GetWorldNumber() {
    const ModeEntry* e = Entry(worldMode);
    return e ? *e->worldNumber : -1;
}

void WorldManager::SetWorldNumber(int worldNumber) {
    if (const ModeEntry* e = Entry(worldMode)) *e->worldNumber = worldNumber;
}

int WorldManager::GetStageNumber() {
    // The endless event plays its single record as stage 1.
    if (EndlessEventRuns()) return 1;
    const ModeEntry* e = Entry(worldMode);
    return e ? *e->stageNumber : -1;
}

void WorldManager::SetStageNumber(int stageNumber) {
    if (const ModeEntry* e = Entry(worldMode)) *e->stageNumber = stageNumber;
}

int WorldManager::GetStageNumberAsServer() {
    // Event rankings take the place of a stage here. A weekly event with id 7 is reported as 1007,
    // any other by its plain id.
    if (StageData::endlessEventFlag)
        return StageModeManager::WeeklyEvent ? WeeklyEventRankingManager::EventId + 1000 : EventRankingManager::EventId;
    const ModeEntry* e = Entry(worldMode);
    // The offset keeps equal stage numbers of different modes apart: stage 12 is 12 in Normal,
    // 2012 in Difficult and 3012 in the Monday world.
    return e ? *e->stageNumber + e->serverOffset : -1;
}

const std::vector<std::string>& WorldManager::GetStageData() {
    // Static because the function returns a reference, which must outlive the call even for an
    // invalid mode.
    static const std::vector<std::string> none;
    if (StageData::endlessEventFlag) return StageData::endlessEventStageData;
    const ModeEntry* e = Entry(worldMode);
    return e ? e->table() : none;
}

std::string WorldManager::GetStageData(int stageNumber, StageData::DataOffset offset) {
    return StageData::Field(GetStageData(), stageNumber, offset);
}

int WorldManager::GetStageDataNumber(int stageNumber, StageData::DataOffset offset) {
    // Fetches the field as text through the overload above, so the endless event's table is used
    // here too while its flag is set.
    return StageData::Number(GetStageData(stageNumber, offset), stageNumber, offset);
}

int WorldManager::GetStageTotal() {
    const ModeEntry* e = Entry(worldMode);
    return e ? e->stageTotal() : -1;
}

std::string WorldManager::GetStageName() {
    const ModeEntry* e = Entry(worldMode);
    return e ? e->name : "error";
}

// Returns a pointer into the save object itself, so changes made through it change the save data.
// It is null for an invalid mode or when there is no save object, and callers must check it.
std::vector<int>* WorldManager::GetStageStars(Mode mode) {
    const ModeEntry* e = Entry(mode);
    SaveData* save = SaveData::instance.get();
    if (!e || !save) return nullptr;
    // A null member pointer stands for the normal list, which lives in a different structure from
    // the other modes' lists.
    return e->stars ? &(save->stageStarsData.*e->stars) : &save->data.stageStars;
}

std::vector<int>* WorldManager::GetStageStars() { return GetStageStars(worldMode); }

int WorldManager::GetStageStarsCount(Mode mode) {
    const std::vector<int>* list = GetStageStars(mode);
    return list ? static_cast<int>(list->size()) : -1;
}

int WorldManager::GetStageStarsCount() { return GetStageStarsCount(worldMode); }
int WorldManager::getStageStarsNum(Mode mode) { return Sum(GetStageStars(mode)); }
int WorldManager::getStageStarsNum() { return getStageStarsNum(worldMode); }
// Adds up the normal world's list alone; max turns the -1 of a missing list into 0.
int WorldManager::getStageStarsNumAll() { return std::max(0, getStageStarsNum(Mode::Normal)); }

bool WorldManager::SaveStarData(std::vector<int> starDataTemp, int stageNumber, int starTotal) {
    // Reports success without storing anything, so an endless run leaves the star lists untouched.
    if (EndlessEventRuns()) return true;
    std::vector<int>* list = GetStageStars();
    if (!list) return false;
    *list = std::move(starDataTemp);
    // The instance needs no check here: a list was found, and GetStageStars finds none without a
    // save object.
    SaveData::instance->StageSave(static_cast<int>(worldMode), stageNumber, starTotal);
    return true;
}

void WorldManager::LoadStageData() {
    SaveData* save = SaveData::instance.get();
    // Without a save object or its database access the rows stay empty and nothing is loaded.
    ORMAccess* orm = save ? save->oRMAccess.get() : nullptr;
    for (int m = 0; m < ModeTotal; ++m) {
        std::vector<Tbl_Stage> rows = orm ? orm->GetStageList(m) : std::vector<Tbl_Stage>{};
        std::vector<int>* list = GetStageStars(static_cast<Mode>(m));
        // Fills just the lists that are still empty. Stars already in memory are kept, and a
        // second call does not append the same rows again.
        if (!list || !list->empty()) continue;
        // In stage order, whatever order the table stores them in: entry k is stage k + 1's.
        std::stable_sort(rows.begin(), rows.end(),
                         [](const Tbl_Stage& a, const Tbl_Stage& b) { return a.Stage_Id < b.Stage_Id; });
        for (const Tbl_Stage& row : rows) list->push_back(row.Stage_Data);
    }
}

void WorldManager::InitDebugDevice() {
    // The identifier must match a list entry exactly. On a match the lines below overwrite the
    // normal stars and two more values in memory.
    DebugUser =
        std::find(debugDeviceIdList.begin(), debugDeviceIdList.end(), Global::deviceId) != debugDeviceIdList.end();
    SaveData* save = SaveData::instance.get();
    if (!DebugUser || !save) return;
    // Gives each stage one star: a total of 40 makes a list of forty ones. The lower bound of 0
    // matters because a negative total cast to size_t would become a huge length.
    save->data.stageStars = std::vector<int>(static_cast<size_t>(std::max(0, StageData::stageTotal())), 1);
    save->data.playLockStage = 10000;
    save->data.chancePoint = 1000;
}

void WorldManager::SetStageSelect() {
    // The number follows from how many entries the list holds: 12 entries give 11. The weekday
    // worlds' numbers are not touched.
    StageData::stageNumber = GetStageStarsCount(Mode::Normal) - 1;
    DifficultStageData::stageNumber = GetStageStarsCount(Mode::Difficult) - 1;
    Event1StageData::stageNumber = GetStageStarsCount(Mode::Event1) - 1;
}

// Valid modes all share one background; an invalid mode gives an empty name.
std::string WorldManager::GetBackgroundSpriteName() { return ValidMode(worldMode) ? "bg_3" : std::string(); }
