// The save record: its defaults and the encodings of its 64 integer and 8 text rows.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "tests/storage/storage_fixture.h"

namespace storagetest {
namespace {

using Data = SaveData::Data;

int IntRow(ORMAccess& orm, int id) { return orm.GetDataInt(id).Data; }
std::optional<std::string> StrRow(ORMAccess& orm, int id) { return orm.GetDataStr(id).Data; }

class SaveRecordTest : public StorageTest {
protected:
    void SetUp() override { s = Build(); }
    // Replaces the stored record by these rows and loads it.
    void LoadRows(const std::vector<Tbl_Data_Int>& ints, const std::vector<Tbl_Data_Str>& strs) {
        auto* db = s.orm->Database();
        ASSERT_TRUE(db->ExecuteScript("DELETE FROM Tbl_Data_Int; DELETE FROM Tbl_Data_Str;").ok());
        for (const auto& r : ints) s.orm->InsertDataInt2(r.Id, r.Data);
        for (const auto& r : strs) s.orm->InsertDataStr2(r.Id, r.Data);
        s.save->Load();
    }
    Storage s;
};

TEST_F(SaveRecordTest, AFreshDatabaseLoadsTheDefaults) {
    const Data& d = s.save->data;
    EXPECT_EQ(d, Data{});
    const std::vector<std::pair<const char*, std::pair<long long, long long>>> fields = {
        {"lives", {d.chancePoint, 5}},
        {"level", {d.level, 1}},
        {"room capacity", {d.catCapacityCurrent, 1}},
        {"puppy capacity", {d.babyCatCapacityCurrent, 5}},
        {"play-lock stage", {d.playLockStage, 35}},
        {"play-lock wait", {static_cast<long long>(d.playLockTimer), -1}},
        {"item pack", {d.itemPack, -1}},
        {"new user", {d.newUser, 1}},
        {"music muted", {d.muteFlag, false}},
        {"sound effects muted", {d.muteSEFlag, false}},
        {"lives-full notification off", {d.notificationFlag, false}},
        {"puppy notification on", {d.babyNotificationFlag, true}},
        {"reminders on", {d.pushNotificationFlag, true}},
        {"coins", {d.coinNum, 0}},
    };
    for (const auto& [name, values] : fields) EXPECT_EQ(values.first, values.second) << name;
    EXPECT_EQ(d.incentiveParam, "0");
    EXPECT_EQ(d.userName, "");
    EXPECT_FALSE(d.deviceId.has_value());
    EXPECT_FALSE(d.resisteredId.has_value());
}

struct StoreCase {
    const char* name;
    std::function<void(Data&)> set;
    int row;
    int stored;
};

TEST_F(SaveRecordTest, IntegerRowsStoreTheirEncodings) {
    const std::vector<StoreCase> cases = {
        {"music muted is stored as 0", [](Data& d) { d.muteFlag = true; }, 9, 0},
        {"music on is stored as 1", [](Data& d) { d.muteFlag = false; }, 9, 1},
        {"lives-full notification off is 0", [](Data& d) { d.notificationFlag = true; }, 10, 0},
        {"sound effects muted is 0", [](Data& d) { d.muteSEFlag = true; }, 43, 0},
        {"puppy notification off is 0", [](Data& d) { d.babyNotificationFlag = false; }, 51, 0},
        {"reminders on are 1", [](Data& d) { d.pushNotificationFlag = true; }, 52, 1},
        {"play-lock wait is cut to whole seconds", [](Data& d) { d.playLockTimer = 100.9f; }, 19, 100},
        {"no play-lock wait stays -1", [](Data& d) { d.playLockTimer = -1.0f; }, 19, -1},
        {"negative waits are cut toward zero", [](Data& d) { d.playLockTimer = -2.7f; }, 19, -2},
        {"row 20 is always 0", [](Data& d) { d.incentiveParam = "0110"; }, 20, 0},
        {"extra life slots", [](Data& d) { d.addChance = 2; }, 11, 2},
        {"diamonds", [](Data& d) { d.diamondPoint = 77; }, 12, 77},
        {"item pack", [](Data& d) { d.itemPack = 1; }, 40, 1},
        {"move-plus items", [](Data& d) { d.movePlus = 4; }, 56, 4},
        {"coins", [](Data& d) { d.coinNum = 12345; }, 58, 12345},
        {"bought in the store", [](Data& d) { d.isPurchase = 1; }, 63, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        s.save->data = Data{};
        c.set(s.save->data);
        ASSERT_TRUE(s.save->Save());
        EXPECT_EQ(IntRow(*s.orm, c.row), c.stored);
    }
}

struct ReadCase {
    const char* name;
    std::vector<Tbl_Data_Int> rows;
    std::function<bool(const Data&)> check;
};

TEST_F(SaveRecordTest, IntegerRowsReadBackThroughTheirEncodings) {
    const std::vector<ReadCase> cases = {
        {"a 0 in row 9 mutes the music", {{9, 0}}, [](const Data& d) { return d.muteFlag; }},
        {"a 7 in row 9 reads as not muted", {{9, 7}}, [](const Data& d) { return !d.muteFlag; }},
        {"a 0 in row 10 switches the notification off", {{10, 0}}, [](const Data& d) { return d.notificationFlag; }},
        {"a 0 in row 43 mutes the sound effects", {{43, 0}}, [](const Data& d) { return d.muteSEFlag; }},
        {"a missing row 9 keeps the music on", {}, [](const Data& d) { return !d.muteFlag && !d.muteSEFlag; }},
        {"row 51 holding 0 is off", {{51, 0}}, [](const Data& d) { return !d.babyNotificationFlag; }},
        {"row 52 holding 5 is on", {{52, 5}}, [](const Data& d) { return d.pushNotificationFlag; }},
        {"row 19 becomes a float", {{19, 100}}, [](const Data& d) { return d.playLockTimer == 100.0f; }},
        {"row 20 is not read", {{20, 9}}, [](const Data& d) { return d == Data{}; }},
        {"unknown ids are skipped", {{-1, 9}, {64, 9}, {1000, 9}}, [](const Data& d) { return d == Data{}; }},
        {"lives", {{2, 3}}, [](const Data& d) { return d.chancePoint == 3; }},
        {"the last field", {{63, 1}}, [](const Data& d) { return d.isPurchase == 1; }},
    };
    for (const auto& c : cases) {
        LoadRows(c.rows, {});
        EXPECT_TRUE(c.check(s.save->data)) << c.name;
    }
}

// Each integer row has a field of its own: distinct values in all 64 rows come back distinct.
TEST_F(SaveRecordTest, EveryIntegerRowMapsToItsOwnField) {
    Data d;
    for (int id = 0; id < 64; ++id) SaveData::ReadIntRow(d, id, 1000 + id);
    const auto rows = SaveData::IntRows(d);
    for (int id = 0; id < 64; ++id) {
        int expected = 1000 + id;
        if (id == 9 || id == 10 || id == 43) expected = 1;  // any non-zero reads as false, stored as 1
        if (id == 51 || id == 52) expected = 1;
        if (id == 20) expected = 0;
        EXPECT_EQ(rows[static_cast<std::size_t>(id)], expected) << "row " << id;
    }
}

TEST_F(SaveRecordTest, TextRowsStoreNumbersAsTextAndAbsentTextsAsNull) {
    Data& d = s.save->data;
    d.deviceId.reset();
    d.userName = "ななし";
    d.playTime = 1234.56789;
    d.addChanceTimer = 1799.5f;
    d.logoutTime = 42;  // not what is stored
    d.resisteredId = "R-77";
    d.StarterTimer = 0.25f;
    d.incentiveParam = "0101";
    const auto moment = engine::Clock::Now().ticks;
    ASSERT_TRUE(s.save->Save());

    EXPECT_EQ(StrRow(*s.orm, 0), std::nullopt);
    EXPECT_EQ(StrRow(*s.orm, 1), "ななし");
    EXPECT_EQ(StrRow(*s.orm, 2), "1234.56789");
    EXPECT_EQ(StrRow(*s.orm, 3), "1799.5");
    EXPECT_EQ(StrRow(*s.orm, 4), std::to_string(moment));
    EXPECT_EQ(StrRow(*s.orm, 5), "R-77");
    EXPECT_EQ(StrRow(*s.orm, 6), "0.25");
    EXPECT_EQ(StrRow(*s.orm, 7), "0101");
    EXPECT_EQ(s.orm->GetDataInt().size(), 64u);
    EXPECT_EQ(s.orm->GetDataStr().size(), 8u);

    s.save->Load();
    EXPECT_EQ(d.playTime, 1234.56789);
    EXPECT_EQ(d.addChanceTimer, 1799.5f);
    EXPECT_EQ(d.logoutTime, moment);
    EXPECT_EQ(d.StarterTimer, 0.25f);
    EXPECT_FALSE(d.deviceId.has_value());
}

TEST_F(SaveRecordTest, ATextRowThatHoldsNoNumberKeepsItsDefaultAndTheRestLoads) {
    LoadRows({{58, 900}}, {{1, "Taro"}, {2, "abc"}, {3, "12.5x"}, {4, std::nullopt}, {6, "3.5"}});
    const Data& d = s.save->data;
    EXPECT_EQ(d.coinNum, 900);
    EXPECT_EQ(d.userName, "Taro");
    EXPECT_EQ(d.playTime, 0.0);
    EXPECT_EQ(d.addChanceTimer, 0.0f);
    EXPECT_EQ(d.logoutTime, 0);
    EXPECT_EQ(d.StarterTimer, 3.5f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "text row 2"));
}

TEST_F(SaveRecordTest, ANameWithQuotesAndJapaneseTextRoundTripsThroughARestart) {
    const std::string name = "O'Brien \"ポチ\" 🐶'); DROP TABLE Tbl_Data_Str; --";
    s.save->data.userName = name;
    s.save->data.deviceId = "dev-'1'";
    ASSERT_TRUE(s.save->Save());

    RestartEngine();
    auto again = Build();
    EXPECT_EQ(again.save->data.userName, name);
    EXPECT_EQ(again.save->data.deviceId, "dev-'1'");
    EXPECT_EQ(again.orm->GetDataStr().size(), 8u);
}

}  // namespace
}  // namespace storagetest
