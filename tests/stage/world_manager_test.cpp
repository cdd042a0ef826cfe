// World modes: the dispatch to each mode's holder, table, star list and stored rows; the mode
// switch; the endless event's answers; loading the star lists and the developer-device check.
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "foundation/core/Global.h"
#include "online/EventRankingManager.h"
#include "online/WeeklyEventRankingManager.h"
#include "stage/StageDataExtra.h"
#include "stage/StageModeManager.h"
#include "stage/WorldManager.h"
#include "stage_tables/Event1StageData.h"
#include "stage_tables/WeekdayEventStageData.h"
#include "tests/storage/storage_fixture.cpp"  // NOLINT: the storage objects as the start scene sets them up

namespace {

using Mode = WorldManager::Mode;
using F = StageData::DataOffset;

// WorldManager is tested as a dispatcher: its static worldMode selects the stage holder, the
// table, the star list and the stored rows that a call works on. The tests set the mode, call the
// manager, then look at the holders, the save data and the row store directly. Saving goes to both
// the list in memory and the row store, and loading fills lists from the rows. Most of this state
// is static, so the steps within a test build on each other and their order matters.
class WorldManagerTest : public storagetest::StorageTest {
protected:
    void SetUp() override { s = Build(); }
    storagetest::Storage s;
};

// One row of expected answers. The mode is a plain int so that 9 and -1, which name no world, can
// be cast and tried as well.
struct ModeCase {
    int mode;
    int server;                                         // server id of stage 12; -1 without a mode
    const char* name;                                   // family name
    // A pointer to member names a list without needing a save object; the loop applies it to the
    // current one with .*.
    std::vector<int> SaveData::StageStarsData::*stars;  // null: the normal list (or no mode)
};

TEST_F(WorldManagerTest, EachModeAnswersThroughItsOwnHolderListAndRows) {
    using S = SaveData::StageStarsData;
    // A server id is a base for the mode plus the stage: 2000 + 12 = 2012 for the difficult mode
    // and 10000 + 12 for the event. The weekday bases do not follow the mode numbers: mode 3, the
    // weekend, has 8000, while Monday to Friday run from 3000 to 7000.
    const ModeCase cases[] = {
        {0, 12, "Stage", nullptr},
        {1, 2012, "DifficultStage", &S::difficult},
        {2, 10012, "EventStage", &S::eventStage1},
        {3, 8012, "SundayEventStage", &S::saturday_sunday},
        {4, 3012, "MondayEventStage", &S::monday},
        {5, 4012, "TuesdayEventStage", &S::tuesday},
        {6, 5012, "WednesdayEventStage", &S::wednesday},
        {7, 6012, "ThursdayEventStage", &S::thursday},
        {8, 7012, "FridayEventStage", &S::friday},
        {9, -1, "error", nullptr},
        {-1, -1, "error", nullptr},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode));
        WorldManager::worldMode = static_cast<Mode>(c.mode);
        const bool valid = c.mode >= 0 && c.mode < WorldManager::ModeTotal;
        // -1 stands both for a holder that was never set and for a mode without a holder.
        EXPECT_EQ(WorldManager::GetStageNumber(), -1) << "no stage chosen yet";
        WorldManager::SetStageNumber(12);
        // The world number differs from mode to mode, so a value that landed in the wrong holder
        // would show. Mode 3 gets 4, which is read back from its own holder after the loop.
        WorldManager::SetWorldNumber(c.mode + 1);
        EXPECT_EQ(WorldManager::GetStageNumber(), valid ? 12 : -1);
        EXPECT_EQ(WorldManager::GetWorldNumber(), valid ? c.mode + 1 : -1);
        EXPECT_EQ(WorldManager::GetStageNumberAsServer(), c.server);
        EXPECT_EQ(WorldManager::GetStageName(), c.name);

        const std::vector<int>* expected = !valid    ? nullptr
                                           : c.stars ? &(s.save->stageStarsData.*c.stars)
                                                     : &s.save->data.stageStars;
        // Compares addresses and not contents: callers must get the save data's own list, and null
        // for an invalid mode.
        EXPECT_EQ(WorldManager::GetStageStars(), expected);
        // The list and the row are separate arguments. The list becomes {1, 2, 3}, while the row
        // store gets just stage 12 with 3 stars. An invalid mode stores nothing and answers false.
        EXPECT_EQ(WorldManager::SaveStarData({1, 2, 3}, 12, 3), valid);
        // The count is the length of the list, 3, and the number of stars is its sum, 1 + 2 + 3 =
        // 6.
        EXPECT_EQ(WorldManager::GetStageStarsCount(), valid ? 3 : -1);
        EXPECT_EQ(WorldManager::getStageStarsNum(), valid ? 6 : -1);
        if (valid) {
            EXPECT_EQ(s.orm->GetStageList(c.mode), (std::vector<Tbl_Stage>{{c.mode, 12, 3}}));
            EXPECT_EQ(*expected, (std::vector<int>{1, 2, 3}));
        }
    }
    // The holders of the dispatch are the tables' own.
    EXPECT_EQ(StageData::stageNumber, 12);
    EXPECT_EQ(DifficultStageData::stageNumber, 12);
    EXPECT_EQ(Event1StageData::stageNumber, 12);
    EXPECT_EQ(SundayEventStageData::worldNumber, 4);
    EXPECT_EQ(FridayEventStageData::stageNumber, 12);
    // These overloads take the mode as an argument and do not depend on worldMode, which the loop
    // left at -1.
    EXPECT_EQ(WorldManager::GetStageStarsCount(static_cast<Mode>(9)), -1);
    EXPECT_EQ(WorldManager::getStageStarsNum(static_cast<Mode>(9)), -1);
    // Each of the nine lists holds 6 stars by now, so 6 shows that this is not a sum over the
    // modes, which would be 54.
    EXPECT_EQ(WorldManager::getStageStarsNumAll(), 6);
    EXPECT_EQ(WorldManager::GetStageStarsCount(Mode::Monday), 3);
    EXPECT_EQ(WorldManager::GetBackgroundSpriteName(), "");
    WorldManager::worldMode = Mode::Tuesday;
    EXPECT_EQ(WorldManager::GetBackgroundSpriteName(), "bg_3");
}

TEST_F(WorldManagerTest, StarCountsOfAnEmptyListAndTheTablesOfEachMode) {
    // An empty list answers 0, which keeps it apart from the -1 of an invalid mode.
    EXPECT_EQ(WorldManager::getStageStarsNum(), 0);
    EXPECT_EQ(WorldManager::GetStageStarsCount(), 0);
    EXPECT_EQ(WorldManager::GetStageTotal(), 200) << "the shipped normal table";
    const std::pair<Mode, int> totals[] = {{Mode::Difficult, 100}, {Mode::Event1, 30}, {Mode::Saturday_Sunday, 1},
                                           {Mode::Monday, 50},     {Mode::Tuesday, 3}, {Mode::Wednesday, 4},
                                           {Mode::Thursday, 5},    {Mode::Friday, 6},  {static_cast<Mode>(9), -1}};
    for (auto [mode, total] : totals) {
        WorldManager::worldMode = mode;
        EXPECT_EQ(WorldManager::GetStageTotal(), total) << static_cast<int>(mode);
    }
    WorldManager::worldMode = Mode::Event1;
    EXPECT_EQ(&WorldManager::GetStageData(), &Event1StageData::GetEventData()) << "the array itself";
    EXPECT_EQ(WorldManager::GetStageData(1, F::TimeTotal), "60");
    WorldManager::worldMode = static_cast<Mode>(9);
    // An invalid mode still has to give a table that can be used, here an empty one, since the
    // function has no null to return.
    EXPECT_TRUE(WorldManager::GetStageData().empty());
}

TEST_F(WorldManagerTest, FieldsOutsideTheTableOrNotNumbersReadEmptyOrZeroWithAnError) {
    // A table of a single record, with every field "7" apart from the two replaced below.
    std::vector<std::string> record(17, "7");
    record[static_cast<size_t>(F::TouchTotal)] = "12a";
    record[static_cast<size_t>(F::Star1)] = "-5";
    StageDataExtra::Use(record);
    EXPECT_EQ(WorldManager::GetStageDataNumber(0, F::BlockColorTotal), 7);
    // Shows that a good number logs nothing, so the error found next comes from the bad field.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    // The whole text has to be a number: "12a" reads as 0 and not as 12. The "-5" below reads as 0
    // too, so a negative value does not get through.
    EXPECT_EQ(WorldManager::GetStageDataNumber(0, F::TouchTotal), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"12a\" is not a number"));
    EXPECT_EQ(WorldManager::GetStageDataNumber(0, F::Star1), 0);
    // Emptied so that the count of 3 below covers exactly the next three reads: a record past the
    // end, a record before the start, and a field past the last one.
    log.Clear();
    EXPECT_EQ(WorldManager::GetStageData(1, F::BlockColorTotal), "");
    EXPECT_EQ(WorldManager::GetStageData(-1, F::Blocks), "");
    EXPECT_EQ(WorldManager::GetStageData(0, F::Total), "");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3);
    EXPECT_EQ(StageData::Get(0, F::Blocks), "7");
}

TEST_F(WorldManagerTest, SetWorldAndSetPrevWorldAlternateAndOpenTheStageSelectEachTime) {
    int loads = 0;
    // The real screen is put back afterwards.
    const engine::SceneBuilder* real = engine::SceneRegistry::Find("StageSelect000");
    // The builder is copied, because registering the counting one under the same name replaces
    // what the pointer refers to.
    const engine::SceneBuilder saved = real ? *real : engine::SceneBuilder{};
    engine::SceneRegistry::Register("StageSelect000", [&](engine::Scene&) { ++loads; });
    // A load asked for happens in a later frame, so the engine runs until the counter reaches n,
    // within a limit of 10. The match is exact, so an extra load also fails.
    auto expectLoad = [&](int n) { EXPECT_TRUE(eng().RunUntil([&] { return loads == n; }, 10)) << "load " << n; };
    WorldManager::SetPrevWorld();  // the start of a run: back to Normal
    EXPECT_EQ(WorldManager::worldMode, Mode::Normal);
    expectLoad(1);
    WorldManager::SetWorld(Mode::Difficult);
    EXPECT_EQ(WorldManager::prevWorldMode, Mode::Normal);
    expectLoad(2);
    // SetPrevWorld swaps the two modes: the world is Normal again and the previous one is now
    // Difficult. That is why the next call leads back to Difficult.
    WorldManager::SetPrevWorld();
    EXPECT_EQ(WorldManager::worldMode, Mode::Normal);
    expectLoad(3);
    WorldManager::SetPrevWorld();
    EXPECT_EQ(WorldManager::worldMode, Mode::Difficult);
    expectLoad(4);

    // Into the event map: its flags are raised, and the difficult mode being left keeps the
    // normal progress untouched.
    WorldManager::SetWorld(Mode::Event1);
    EXPECT_TRUE(StageData::OldMapEventFlag());
    EXPECT_TRUE(StageData::OldMapFlag);
    EXPECT_TRUE(StageData::NotUpdateFlag);
    expectLoad(5);
    // There is no wait after this switch. Load 6 is still pending when the next SetWorld asks for
    // load 7, and the wait for 7 below needs both to have happened.
    WorldManager::SetWorld(Mode::Normal);
    EXPECT_FALSE(StageData::OldMapEventFlag());
    EXPECT_FALSE(StageData::OldMapFlag);
    EXPECT_FALSE(StageData::NotUpdateFlag);
    WorldManager::SetWorld(static_cast<Mode>(9));  // stored, and the scene opens all the same
    EXPECT_EQ(static_cast<int>(WorldManager::worldMode), 9);
    expectLoad(7);
    // The counting builder refers to the local loads, so it must be gone before the test returns.
    // If no builder was registered before, the name is removed again.
    if (saved)
        engine::SceneRegistry::Register("StageSelect000", saved);
    else
        engine::SceneRegistry::Unregister("StageSelect000");
}

TEST_F(WorldManagerTest, TheEndlessEventPlaysStageOneAndRecordsNothing) {
    StageData::stageNumber = 8;
    StageData::SetEndlessEventFlag(true);
    EXPECT_EQ(WorldManager::GetStageNumber(), 1);
    // The holder itself now reads 1, so the 8 is overwritten and does not come back when the event
    // ends.
    EXPECT_EQ(StageData::stageNumber, 1);
    EXPECT_EQ(&WorldManager::GetStageData(), &StageData::endlessEventStageData);
    EXPECT_EQ(WorldManager::GetStageData(0, F::TimeTotal), "60");
    s.save->data.stageStars = {3};
    // The call reports success although neither the list nor the rows change, so a caller cannot
    // tell from the result whether anything was stored.
    EXPECT_TRUE(WorldManager::SaveStarData({3, 2}, 2, 2));
    EXPECT_EQ(s.save->data.stageStars, (std::vector<int>{3}));
    EXPECT_TRUE(s.orm->GetStageList(0).empty());

    // The server hears the running event's id.
    EventRankingManager::EventId = 55;
    WeeklyEventRankingManager::EventId = 7;
    // The running event's id goes out as it is, 55, while a weekly event adds 1000 to its own:
    // 1000 + 7 = 1007.
    EXPECT_EQ(WorldManager::GetStageNumberAsServer(), 55);
    StageModeManager::WeeklyEvent = true;
    EXPECT_EQ(WorldManager::GetStageNumberAsServer(), 1007);
    // Mode 9 would answer -1 on its own. The endless event is considered before the mode, so its
    // answers hold here too.
    WorldManager::worldMode = static_cast<Mode>(9);
    EXPECT_EQ(WorldManager::GetStageNumberAsServer(), 1007);
    EXPECT_EQ(WorldManager::GetStageNumber(), 1);

    // The difficult mode keeps its own numbers and stores its results, NotUpdateFlag or not.
    WorldManager::worldMode = Mode::Difficult;
    StageData::SetEndlessEventFlag(false);
    // Ending the event leaves this flag raised. It is checked here because the save below is meant
    // to run with the flag up.
    EXPECT_TRUE(StageData::NotUpdateFlag);
    DifficultStageData::stageNumber = 4;
    EXPECT_EQ(WorldManager::GetStageNumber(), 4);
    EXPECT_TRUE(WorldManager::SaveStarData({1, 1, 1, 2}, 4, 2));
    EXPECT_EQ(s.orm->GetStage(1, 4), (Tbl_Stage{1, 4, 2}));
}

TEST_F(WorldManagerTest, StoredRowsLoadInStageOrderIntoEmptyListsOnly) {
    // The arguments are mode, stage and stars. The rows go in as stages 3, 1, 2, so the list {3,
    // 2, 1} can only come from ordering by stage.
    s.orm->UpdateStage(0, 3, 1);
    s.orm->UpdateStage(0, 1, 3);
    s.orm->UpdateStage(0, 2, 2);
    s.orm->UpdateStage(6, 2, 1);
    s.orm->UpdateStage(6, 1, 2);
    s.orm->UpdateStage(1, 1, 3);
    // The restart and the new Build make the lists come from the stored rows and not from what was
    // in memory.
    RestartEngine();
    s = Build();
    EXPECT_EQ(s.save->data.stageStars, (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(s.save->stageStarsData.wednesday, (std::vector<int>{2, 1}));
    EXPECT_EQ(s.save->stageStarsData.difficult, (std::vector<int>{3}));
    EXPECT_TRUE(s.save->stageStarsData.eventStage1.empty());

    // Four entries against a single stored row: a reload that ignored the filled list would shrink
    // or extend it. The normal list is cleared so that the same call also shows a refill.
    s.save->stageStarsData.difficult = {1, 1, 1, 1};
    s.save->data.stageStars.clear();
    WorldManager::LoadStageData();
    EXPECT_EQ(s.save->stageStarsData.difficult, (std::vector<int>{1, 1, 1, 1})) << "a filled list stays";
    EXPECT_EQ(s.save->data.stageStars, (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(s.save->stageStarsData.wednesday, (std::vector<int>{2, 1})) << "not loaded twice";
}

TEST_F(WorldManagerTest, ADeveloperDeviceClearsEveryNormalStage) {
    // A copy, so that the whole save data can be compared after the call.
    const SaveData::Data before = s.save->data;
    Global::deviceId = "dev-1";
    WorldManager::InitDebugDevice();  // the default list is empty
    EXPECT_FALSE(WorldManager::DebugUser);
    EXPECT_EQ(s.save->data, before);

    WorldManager::debugDeviceIdList = {"dev-0", "dev-1"};
    WorldManager::InitDebugDevice();
    EXPECT_TRUE(WorldManager::DebugUser);
    // 200 is the length of the shipped normal table, so each of its stages gets one star. The rows
    // stay empty, which keeps the change in memory only.
    EXPECT_EQ(s.save->data.stageStars, std::vector<int>(200, 1));
    EXPECT_EQ(s.save->data.playLockStage, 10000);
    EXPECT_EQ(s.save->data.chancePoint, 1000);
    EXPECT_TRUE(s.orm->GetStageList(0).empty()) << "nothing written here";

    // "dev-10" starts with the listed "dev-1", so a comparison by prefix would wrongly accept it.
    // It also shows that DebugUser is lowered again by a later call.
    Global::deviceId = "dev-10";
    WorldManager::InitDebugDevice();
    EXPECT_FALSE(WorldManager::DebugUser) << "exact text only";
}

TEST_F(WorldManagerTest, SetStageSelectPutsEachRecordedModeOnItsProgress) {
    s.save->data.stageStars = {3, 3, 2};
    s.save->stageStarsData.difficult = {1};
    // Each mode's number becomes the length of its list less one: three entries give 2 and one
    // entry gives 0. The event's empty list leaves -1, the same as no stage chosen.
    WorldManager::SetStageSelect();
    EXPECT_EQ(StageData::stageNumber, 2);
    EXPECT_EQ(DifficultStageData::stageNumber, 0);
    EXPECT_EQ(Event1StageData::stageNumber, -1);
}

}  // namespace
