// The save-state component: one load per run, whole-record saves in one transaction, the save on
// pause, the stage row and the notice-dialog answers.
#include <string>
#include <vector>

#include "engine/android/android_bridge.h"
#include "engine/core/clock.h"
#include "engine/store/store.h"
#include "foundation/core/Debug.h"
#include "foundation/core/Global.h"
#include "tests/storage/storage_fixture.h"

namespace storagetest {
namespace {

using Data = SaveData::Data;

// Lists a table's SQLite rowids in order. Comparing two such lists shows whether a save updated
// its rows in place or added and replaced some.
std::vector<std::int64_t> RowIds(ORMAccess& orm, const char* table) {
    struct RowId {
        std::int64_t r = 0;
        static constexpr auto DbColumns() { return std::tuple{ENGINE_DB_COL(RowId, r)}; }
    };
    // The alias r has to match the field name that DbColumns gives, since rowid itself is no field
    // of the struct. The table name is pasted into the text, so pass fixed names only.
    const auto rows = orm.Database()->Query<RowId>(std::string("SELECT rowid AS r FROM ") + table + " ORDER BY rowid");
    std::vector<std::int64_t> ids;
    for (const auto& row : rows.value()) ids.push_back(row.r);
    return ids;
}

// A record far from the defaults in every kind of field.
Data Played() {
    // logoutTime is left unset: a save stores the clock's moment in its place, so a test that
    // compares whole records has to fill it in.
    Data d;
    d.user_id = 4242;
    d.deviceId = "device-abc";
    d.userName = "はなこ";
    d.playTime = 98765.25;
    d.chancePoint = 3;
    d.addChanceTimer = 600.5f;
    d.muteFlag = true;
    d.notificationFlag = true;
    d.muteSEFlag = true;
    d.babyNotificationFlag = false;
    d.pushNotificationFlag = false;
    d.diamondPoint = 150;
    d.coinNum = 32000;
    d.hammerPoint = 2;
    d.playLockTimer = 3600.0f;
    d.resisteredId = "R123";
    d.incentiveParam = "0010";
    d.itemPack = 1;
    d.newUser = 0;
    d.isPurchase = 1;
    d.StarterTimer = 120.0f;
    return d;
}

class SaveDataTest : public StorageTest {};

TEST_F(SaveDataTest, TheRecordLoadsOncePerRun) {
    {
        auto s = Build();
        s.save->data = Played();
        ASSERT_TRUE(s.save->Save());
    }
    // The storage of the first run is out of scope by now, so what the next one holds has come
    // from the database.
    RestartEngine();
    auto s = Build();
    ASSERT_EQ(SaveData::instance.get(), s.save.get());
    EXPECT_EQ(s.save->data.coinNum, 32000);
    // The flag is static and outlives the component. It is down once the run's load is done, which
    // is what keeps a later SaveData from loading again.
    EXPECT_FALSE(SaveData::initFlag);
    EXPECT_FALSE(s.save->skillList.empty());
    EXPECT_FALSE(s.save->stageCoinList.empty());
    EXPECT_EQ(s.save->mixList.size(), s.save->mstMixList.size());

    // A duplicate in a later scene removes itself and loads nothing.
    auto* dupObject = engine::GameObject::Create("SaveData (2)");
    SaveData* dup = nullptr;
    {
        // The component starts up when the scope closes, not at AddComponent, so its references
        // can be set first.
        engine::BuildScope scope;
        dup = dupObject->AddComponent<SaveData>();
        dup->oRMAccess = s.orm;
        dup->oRMAccessMst = s.mst;
    }
    // A Ref turns false once its component is destroyed; the raw pointer could not be asked that.
    engine::Ref<SaveData> dupRef(dup);
    // The duplicate can still be read here, because its removal takes effect with the next frame.
    EXPECT_EQ(dup->data, Data{});
    Frames(1);
    EXPECT_FALSE(dupRef);
    EXPECT_TRUE(engine::GameObject::Find("SaveData (2)"));  // only the component went
    EXPECT_EQ(SaveData::instance.get(), s.save.get());

    // Even once the first is gone, a new one registers but the run's load does not run again.
    engine::Destroy(s.save.get());
    Frames(1);
    engine::Ref<SaveData> next;
    {
        engine::BuildScope scope;
        next = engine::GameObject::Create("SaveData (3)")->AddComponent<SaveData>();
        next->oRMAccess = s.orm;
        next->oRMAccessMst = s.mst;
    }
    // Registering and loading are separate steps: the new component becomes the instance, yet its
    // record stays at the defaults and its skill list stays empty.
    EXPECT_EQ(SaveData::instance.get(), next.get());
    EXPECT_EQ(next->data, Data{});
    EXPECT_TRUE(next->skillList.empty());
}

TEST_F(SaveDataTest, ASavedRecordComesBackWholeInTheNextRun) {
    auto s = Build();
    s.save->data = Played();
    // Taken before the save and still equal to the stored moment, since the test clock moves only
    // when a test steps it.
    const auto moment = engine::Clock::Now().ticks;
    ASSERT_TRUE(s.save->Save());

    RestartEngine();
    auto again = Build();
    Data expected = Played();
    expected.logoutTime = moment;  // the save moment, not the field
    EXPECT_EQ(again.save->data, expected);
    EXPECT_EQ(Global::deviceId, "device-abc");
}

TEST_F(SaveDataTest, TheSavedDeviceIdBecomesTheRunsDeviceIdOnlyWhenPresent) {
    for (std::optional<std::string> saved : {std::optional<std::string>(), std::optional<std::string>("")}) {
        {
            auto s = Build();
            s.save->data.deviceId = saved;
            ASSERT_TRUE(s.save->Save());
        }
        RestartEngine();
        // Without this value a start that left the global alone could pass unnoticed.
        Global::deviceId = "left over";
        auto s = Build();
        EXPECT_EQ(Global::deviceId, "");
        // The record loads once per run, so the next round needs a new run before it builds again.
        RestartEngine();
    }
}

TEST_F(SaveDataTest, TheFirstSaveInsertsTheRowsAndLaterSavesUpdateThem) {
    auto s = Build();
    ASSERT_TRUE(s.save->Save());
    // The first save fills an empty database: 64 number rows and 8 text rows, whatever the fields
    // hold.
    const auto intIds = RowIds(*s.orm, "Tbl_Data_Int");
    const auto strIds = RowIds(*s.orm, "Tbl_Data_Str");
    ASSERT_EQ(intIds.size(), 64u);
    ASSERT_EQ(strIds.size(), 8u);

    s.save->data.coinNum = 5;
    ASSERT_TRUE(s.save->Save());
    // Unchanged rowids and an unchanged count mean the second save neither inserted rows nor
    // replaced them.
    EXPECT_EQ(RowIds(*s.orm, "Tbl_Data_Int"), intIds);
    EXPECT_EQ(RowIds(*s.orm, "Tbl_Data_Str"), strIds);
    EXPECT_EQ(s.orm->GetDataInt(Id(IntRowId::coinNum)).Data, 5);
}

TEST_F(SaveDataTest, AnOlderShorterRecordGetsTheMissingRowsInserted) {
    auto s = Build();
    // Imitates a record that ends at videoAdsDaily, each row holding 1. The save then has to
    // choose for each row: update those up to there, insert the ones after.
    for (int id = 0; id <= Id(IntRowId::videoAdsDaily); ++id) s.orm->InsertDataInt2(id, 1);
    s.save->data.coinNum = 58;
    s.save->data.videoAdsDaily = 55;
    ASSERT_TRUE(s.save->Save());
    const auto rows = s.orm->GetDataInt();
    ASSERT_EQ(rows.size(), 64u);
    EXPECT_EQ(rows[Id(IntRowId::videoAdsDaily)].Data, 55);  // updated
    EXPECT_EQ(rows[Id(IntRowId::coinNum)].Data, 58);        // inserted
    // The checks above use the id as an index into the list, which holds only if the ids run from
    // 0 to 63 without a gap.
    for (int id = 0; id < 64; ++id) EXPECT_EQ(rows[static_cast<std::size_t>(id)].Id, id);
}

TEST_F(SaveDataTest, AStatementThatFailsInsideASaveLeavesThePreviousRecordWhole) {
    auto s = Build();
    s.save->data = Played();
    ASSERT_TRUE(s.save->Save());
    // The whole stored record is kept for comparison, so a stray write to any row is noticed, not
    // just to the fields changed below.
    const StoredRecord before = ReadStoredRecord(*s.orm);

    // The 41st statement of the next save fails, after 40 rows have already been written.
    ASSERT_TRUE(s.orm->Database()
                    ->ExecuteScript("CREATE TRIGGER refuse BEFORE UPDATE ON Tbl_Data_Int WHEN NEW.Id = " +
                                    std::to_string(Id(IntRowId::itemPack)) +
                                    " "
                                    "BEGIN SELECT RAISE(ABORT, 'disk says no'); END;")
                    .ok());
    // These fields are changed so that rows written before the failure would differ from the
    // snapshot.
    s.save->data.coinNum = 1;
    s.save->data.chancePoint = 1;
    s.save->data.userName = "changed";
    // Moves the clock on, so that a logout time written by the failed save would differ from the
    // stored one as well.
    engine::Engine::Current().clock().Advance(60);
    EXPECT_FALSE(s.save->Save());
    // RAISE(ABORT) undoes only the statement that failed and leaves the transaction open. The 40
    // rows before it go back because the save rolls the transaction back itself.
    EXPECT_EQ(ReadStoredRecord(*s.orm), before);
    // SQLite does not nest BEGIN, so a transaction left open here would make the next save fail
    // too.
    EXPECT_FALSE(s.orm->Database()->InTransaction());

    // The next save goes through once the cause is gone.
    ASSERT_TRUE(s.orm->Database()->ExecuteScript("DROP TRIGGER refuse;").ok());
    EXPECT_TRUE(s.save->Save());
    EXPECT_EQ(s.orm->GetDataInt(Id(IntRowId::coinNum)).Data, 1);
}

// A full disk or a read-only file fails every statement alike: the log says so once.
TEST_F(SaveDataTest, ASaveWhoseFirstStatementFailsLogsThatOnce) {
    auto s = Build();
    s.save->data = Played();
    ASSERT_TRUE(s.save->Save());
    const StoredRecord before = ReadStoredRecord(*s.orm);
    // With no WHEN clause the trigger refuses an update of any number row, so the save meets the
    // failure at the first of them.
    ASSERT_TRUE(s.orm->Database()
                    ->ExecuteScript("CREATE TRIGGER refuse BEFORE UPDATE ON Tbl_Data_Int "
                                    "BEGIN SELECT RAISE(ABORT, 'disk says no'); END;")
                    .ok());
    log.Clear();
    s.save->data.coinNum = 1;
    EXPECT_FALSE(s.save->Save());
    int reasons = 0;
    // Each line that holds the text adds one, whatever its level, so a repeat logged as a mere
    // notice would count too.
    for (const auto& line : log.lines()) reasons += line.text.find("disk says no") != std::string::npos;
    EXPECT_EQ(reasons, 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);  // the failure, then what it cost
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "SaveData: the record was not saved"));
    EXPECT_EQ(ReadStoredRecord(*s.orm), before);
    EXPECT_FALSE(s.orm->Database()->InTransaction());
}

TEST_F(SaveDataTest, APauseSavesTheRecordAndTheResumeWritesNothing) {
    auto s = Build();
    s.save->data.coinNum = 777;
    // Taken before the pause. A save on resume would stamp the row with a later moment, and the
    // comparison at the end would fail.
    const auto pauseMoment = engine::Clock::Now().ticks;
    eng().Pause(30);
    EXPECT_EQ(s.orm->GetDataInt(Id(IntRowId::coinNum)).Data, 777);
    EXPECT_EQ(s.orm->GetDataStr(Id(StrRowId::logoutTime)).Data, std::to_string(pauseMoment));
}

TEST_F(SaveDataTest, WithoutTheUserDatabaseTheRecordStaysAndNothingIsWritten) {
    auto s = Build({.withSave = false});
    // The database is taken away before SaveData is created, so its start-up load already runs
    // without one.
    s.orm->dbManager = nullptr;
    engine::Ref<SaveData> save;
    {
        engine::BuildScope scope;
        save = engine::GameObject::Create("SaveData")->AddComponent<SaveData>();
        save->mainManager = s.main;
        save->oRMAccess = s.orm;
        save->oRMAccessMst = s.mst;
        save->data.coinNum = 9;  // what the component holds before its load
    }
    EXPECT_EQ(save->data.coinNum, 9);
    // The save reports the failure by its result. The stage save and the pause that follow return
    // nothing, so for them the test relies on the tables read at the end.
    EXPECT_FALSE(save->Save());
    save->StageSave(0, 1, 3);
    eng().Pause(1);
    // Put back so that the reads below look into the real tables; an empty answer without a
    // database would prove nothing.
    s.orm->dbManager = s.userDb;
    EXPECT_TRUE(s.orm->GetDataInt().empty());
    EXPECT_TRUE(s.orm->GetStageList(0).empty());
}

TEST_F(SaveDataTest, StartUpRecordsTheCountryAndTheRunsHost) {
    // The country and the debug flag are set before Build, because start-up is when they are read.
    engine::android::AndroidBridge::Current().device().countryCode = "US";
    Debug::SetIsDebugBuild(true);
    auto s = Build();
    EXPECT_EQ(Global::country, "US");
    EXPECT_EQ(Global::mono.get(), s.save.get());
    EXPECT_TRUE(log.Contains("deviceId = "));
    EXPECT_TRUE(log.Contains("country = US"));
}

TEST_F(SaveDataTest, StageStarsAndScoresGoToTheirRows) {
    auto s = Build();
    s.save->StageSave(0, 12, 2);
    s.save->StageSave(0, 12, 3);
    s.save->StageSave(1, 12, 1);
    // The second save of stage 12 replaces the 2 stars with 3 in the same row. The first number is
    // part of the key, so stage 12 under 1 has a row of its own.
    EXPECT_EQ(s.orm->GetStageList(0), (std::vector<Tbl_Stage>{{0, 12, 3}}));
    EXPECT_EQ(s.orm->GetStage(1, 12).Stage_Data, 1);

    // The apostrophe would end a text literal early if the name were pasted into the SQL
    // unescaped.
    s.save->data.userName = "スコア's";
    s.save->ScoreSave(10);
    s.save->ScoreSave(30);
    const auto scores = s.save->GetScore();
    ASSERT_EQ(scores.size(), 2u);
    // The 30 comes first although it was saved second, so the list is not in the order of saving.
    EXPECT_EQ(scores[0].Score, 30);
    EXPECT_EQ(scores[0].Name, "スコア's");
}

TEST_F(SaveDataTest, AddChancePointAddsALifeAndSaves) {
    SaveData::AddChancePoint(2);  // no instance yet: nothing
    auto s = Build();
    SaveData::AddChancePoint(2);
    EXPECT_EQ(s.save->data.chancePoint, 7);
    // No Save is called here: the static method writes the row itself.
    EXPECT_EQ(s.orm->GetDataInt(Id(IntRowId::chancePoint)).Data, 7);
}

TEST_F(SaveDataTest, NoticeDialogAnswersLiveInTheSettingsStore) {
    auto s = Build();
    SaveData& d = *s.save;
    EXPECT_FALSE(engine::Settings::HasKey("dialog_ok_id_list_Key7"));
    EXPECT_FALSE(d.GetDialogOkIdList(7));
    EXPECT_TRUE(engine::Settings::HasKey("dialog_ok_id_list_Key7"));
    // The mere question stores the key with 0. The fallback of -1 tells a stored 0 from a missing
    // key.
    EXPECT_EQ(engine::Settings::GetInt("dialog_ok_id_list_Key7", -1), 0);
    d.SaveDialogOkIdList(7, true);
    EXPECT_TRUE(d.GetDialogOkIdList(7));
    d.SaveDialogOkIdList(7, false);
    EXPECT_FALSE(d.GetDialogOkIdList(7));

    EXPECT_EQ(d.GetDialogNo(3), 0);
    // One below the limit: at 4 refusals the answer is still false, and the next one, counted by
    // SaveDialogNoIdList, makes it 5 and true.
    engine::Settings::SetInt("dialog_no_id_list_Key3", 4);
    EXPECT_FALSE(d.GetDialogNoIdList(3));
    d.SaveDialogNoIdList(3);
    EXPECT_EQ(d.GetDialogNo(3), 5);
    EXPECT_TRUE(d.GetDialogNoIdList(3));
}

}  // namespace
}  // namespace storagetest
