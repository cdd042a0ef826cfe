// The save record: its defaults and the encodings of its 64 integer and 8 text rows.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "tests/storage/storage_fixture.h"

namespace storagetest {
namespace {

using Data = SaveData::Data;

// Both helpers read the database through the ORM, so they see what was stored and not what the
// save state holds in memory.
int IntRow(ORMAccess& orm, IntRowId row) { return orm.GetDataInt(Id(row)).Data; }
// The optional keeps a NULL text apart from an empty one.
std::optional<std::string> StrRow(ORMAccess& orm, StrRowId row) { return orm.GetDataStr(Id(row)).Data; }
using I = IntRowId;
using S = StrRowId;

// Tests go one of two ways: they change s.save->data, call Save and read the rows back, or they
// write rows with LoadRows and look at the data that Load makes of them. Checking each direction
// alone catches an encoding that is wrong both ways and would still survive a round trip.
class SaveRecordTest : public StorageTest {
protected:
    void SetUp() override { s = Build(); }
    // Replaces the stored record by these rows and loads it.
    void LoadRows(const std::vector<Tbl_Data_Int>& ints, const std::vector<Tbl_Data_Str>& strs) {
        auto* db = s.orm->Database();
        // Both tables are emptied, so a row not passed in is truly absent and its field has to
        // come from the defaults.
        ASSERT_TRUE(db->ExecuteScript("DELETE FROM Tbl_Data_Int; DELETE FROM Tbl_Data_Str;").ok());
        for (const auto& r : ints) s.orm->InsertDataInt2(r.Id, r.Data);
        for (const auto& r : strs) s.orm->InsertDataStr2(r.Id, r.Data);
        // Load has to start from default values, not from the fields of the previous load; cases
        // that pass few or no rows depend on this.
        s.save->Load();
    }
    Storage s;
};

// Comparing with Data{} shows only that loading changed nothing, so the table below also pins the
// default values themselves.
TEST_F(SaveRecordTest, AFreshDatabaseLoadsTheDefaults) {
    const Data& d = s.save->data;
    EXPECT_EQ(d, Data{});
    // Integers, flags and the timer are widened to long long so that one table can hold them. The
    // float timer needs its cast because braces do not allow the narrowing conversion.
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
    // An id that was never set has no value, which differs from the empty userName above.
    EXPECT_FALSE(d.deviceId.has_value());
    EXPECT_FALSE(d.resisteredId.has_value());
}

// The setter changes one field of a default record; stored is the integer then expected in the
// given row.
struct StoreCase {
    const char* name;
    std::function<void(Data&)> set;
    IntRowId row;
    int stored;
};

// The two mute flags and notificationFlag are stored inverted, true as 0, while
// babyNotificationFlag and pushNotificationFlag are stored as they are. The timer loses its
// fraction toward zero: 100.9 becomes 100 and -2.7 becomes -2, where rounding down would give -3.
TEST_F(SaveRecordTest, IntegerRowsStoreTheirEncodings) {
    const std::vector<StoreCase> cases = {
        {"music muted is stored as 0", [](Data& d) { d.muteFlag = true; }, I::muteFlag, 0},
        {"music on is stored as 1", [](Data& d) { d.muteFlag = false; }, I::muteFlag, 1},
        {"lives-full notification off is 0", [](Data& d) { d.notificationFlag = true; }, I::notificationFlag, 0},
        {"sound effects muted is 0", [](Data& d) { d.muteSEFlag = true; }, I::muteSEFlag, 0},
        {"puppy notification off is 0", [](Data& d) { d.babyNotificationFlag = false; }, I::babyNotificationFlag, 0},
        {"reminders on are 1", [](Data& d) { d.pushNotificationFlag = true; }, I::pushNotificationFlag, 1},
        {"play-lock wait is cut to whole seconds", [](Data& d) { d.playLockTimer = 100.9f; }, I::playLockTimer, 100},
        {"no play-lock wait stays -1", [](Data& d) { d.playLockTimer = -1.0f; }, I::playLockTimer, -1},
        {"negative waits are cut toward zero", [](Data& d) { d.playLockTimer = -2.7f; }, I::playLockTimer, -2},
        {"row 20 is always 0", [](Data& d) { d.incentiveParam = "0110"; }, I::incentiveParam, 0},
        {"extra life slots", [](Data& d) { d.addChance = 2; }, I::addchance, 2},
        {"diamonds", [](Data& d) { d.diamondPoint = 77; }, I::diamondPoint, 77},
        {"item pack", [](Data& d) { d.itemPack = 1; }, I::itemPack, 1},
        {"move-plus items", [](Data& d) { d.movePlus = 4; }, I::movePlus, 4},
        {"coins", [](Data& d) { d.coinNum = 12345; }, I::coinNum, 12345},
        {"bought in the store", [](Data& d) { d.isPurchase = 1; }, I::isPurchase, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting again from the defaults keeps one case's field from leaking into the next.
        s.save->data = Data{};
        c.set(s.save->data);
        // A failed save ends the test, since the row could still hold a value from an earlier
        // case.
        ASSERT_TRUE(s.save->Save());
        EXPECT_EQ(IntRow(*s.orm, c.row), c.stored);
    }
}

// The rows are the whole integer table for the case; check inspects the record loaded from them.
struct ReadCase {
    const char* name;
    std::vector<Tbl_Data_Int> rows;
    std::function<bool(const Data&)> check;
};

// For the inverted flags only 0 means true, so a 7 reads as not muted; for the direct ones any
// non-zero value, such as 5, reads as on. Ids below zero, equal to the row count or beyond it must
// leave the record at its defaults.
TEST_F(SaveRecordTest, IntegerRowsReadBackThroughTheirEncodings) {
    const std::vector<ReadCase> cases = {
        {"a 0 in row 9 mutes the music", {{Id(I::muteFlag), 0}}, [](const Data& d) { return d.muteFlag; }},
        {"a 7 in row 9 reads as not muted", {{Id(I::muteFlag), 7}}, [](const Data& d) { return !d.muteFlag; }},
        {"a 0 in row 10 switches the notification off",
         {{Id(I::notificationFlag), 0}},
         [](const Data& d) { return d.notificationFlag; }},
        {"a 0 in row 43 mutes the sound effects", {{Id(I::muteSEFlag), 0}}, [](const Data& d) { return d.muteSEFlag; }},
        {"a missing row 9 keeps the music on", {}, [](const Data& d) { return !d.muteFlag && !d.muteSEFlag; }},
        {"row 51 holding 0 is off",
         {{Id(I::babyNotificationFlag), 0}},
         [](const Data& d) { return !d.babyNotificationFlag; }},
        {"row 52 holding 5 is on",
         {{Id(I::pushNotificationFlag), 5}},
         [](const Data& d) { return d.pushNotificationFlag; }},
        {"row 19 becomes a float",
         {{Id(I::playLockTimer), 100}},
         [](const Data& d) { return d.playLockTimer == 100.0f; }},
        {"row 20 is not read", {{Id(I::incentiveParam), 9}}, [](const Data& d) { return d == Data{}; }},
        {"unknown ids are skipped", {{-1, 9}, {Id(I::total), 9}, {1000, 9}}, [](const Data& d) { return d == Data{}; }},
        {"lives", {{Id(I::chancePoint), 3}}, [](const Data& d) { return d.chancePoint == 3; }},
        {"the last field", {{Id(I::isPurchase), 1}}, [](const Data& d) { return d.isPurchase == 1; }},
    };
    for (const auto& c : cases) {
        LoadRows(c.rows, {});
        EXPECT_TRUE(c.check(s.save->data)) << c.name;
    }
}

// Each integer row has a field of its own: distinct values in all 64 rows come back distinct.
TEST_F(SaveRecordTest, EveryIntegerRowMapsToItsOwnField) {
    // ReadIntRow and IntRows work on a plain Data, so the mapping is checked without the database.
    Data d;
    // Row 12, for example, gets 1012. If two ids shared a field, the later write would replace the
    // earlier one and the first row would come back with the wrong number.
    for (int id = 0; id < Id(I::total); ++id) SaveData::ReadIntRow(d, id, 1000 + id);
    const auto rows = SaveData::IntRows(d);
    for (int id = 0; id < Id(I::total); ++id) {
        // The play-lock timer passes through a float, which holds 1019 exactly, so row 19 needs no
        // exception.
        int expected = 1000 + id;
        if (id == 9 || id == 10 || id == 43) expected = 1;  // any non-zero reads as false, stored as 1
        // These two flags are not inverted: the non-zero input reads as true and is stored as 1.
        if (id == 51 || id == 52) expected = 1;
        // Row 20 is neither read nor filled from a field, so its 1020 is lost.
        if (id == 20) expected = 0;
        EXPECT_EQ(rows[static_cast<std::size_t>(id)], expected) << "row " << id;
    }
}

TEST_F(SaveRecordTest, TextRowsStoreNumbersAsTextAndAbsentTextsAsNull) {
    // A reference into the live save state, so the checks after Load see the reloaded values.
    Data& d = s.save->data;
    d.deviceId.reset();
    d.userName = "ななし";
    d.playTime = 1234.56789;
    d.addChanceTimer = 1799.5f;
    d.logoutTime = 42;  // not what is stored
    d.resisteredId = "R-77";
    d.StarterTimer = 0.25f;
    d.incentiveParam = "0101";
    // Taken before Save and compared exactly with the stored text, so the clock must not advance
    // between the two reads.
    const auto moment = engine::Clock::Now().ticks;
    ASSERT_TRUE(s.save->Save());

    EXPECT_EQ(StrRow(*s.orm, S::deviceId), std::nullopt);
    EXPECT_EQ(StrRow(*s.orm, S::userName), "ななし");
    EXPECT_EQ(StrRow(*s.orm, S::playTime), "1234.56789");
    EXPECT_EQ(StrRow(*s.orm, S::addChanceTimer), "1799.5");
    EXPECT_EQ(StrRow(*s.orm, S::logoutTime), std::to_string(moment));
    EXPECT_EQ(StrRow(*s.orm, S::resisteredId), "R-77");
    EXPECT_EQ(StrRow(*s.orm, S::StarterTimer), "0.25");
    EXPECT_EQ(StrRow(*s.orm, S::incentiveParam), "0101");
    // Save writes a row for every id, including the absent deviceId, whose row exists and holds
    // NULL.
    EXPECT_EQ(s.orm->GetDataInt().size(), static_cast<size_t>(Id(I::total)));
    EXPECT_EQ(s.orm->GetDataStr().size(), static_cast<size_t>(Id(S::total)));

    // Exact equality after the reload shows that the text form loses no digits of the double or
    // the floats.
    s.save->Load();
    EXPECT_EQ(d.playTime, 1234.56789);
    EXPECT_EQ(d.addChanceTimer, 1799.5f);
    EXPECT_EQ(d.logoutTime, moment);
    EXPECT_EQ(d.StarterTimer, 0.25f);
    EXPECT_FALSE(d.deviceId.has_value());
}

// "12.5x" is rejected as a whole, not read as 12.5, and a NULL number also leaves the default. Row
// 6 comes after the bad rows and still loads as 3.5, so one bad row does not end the load.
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
    // The single quote would end an SQL string literal; the name comes back unchanged only if it
    // is handled as a value and not as part of the statement.
    const std::string name = "O'Brien \"ポチ\" 🐶'); DROP TABLE Tbl_Data_Str; --";
    s.save->data.userName = name;
    s.save->data.deviceId = "dev-'1'";
    ASSERT_TRUE(s.save->Save());

    // Building again after the restart makes the new save state read what was stored, not the
    // strings still in memory.
    RestartEngine();
    auto again = Build();
    EXPECT_EQ(again.save->data.userName, name);
    EXPECT_EQ(again.save->data.deviceId, "dev-'1'");
    // The full row count shows that the text table still exists and that no row was lost.
    EXPECT_EQ(again.orm->GetDataStr().size(), static_cast<size_t>(Id(S::total)));
}

}  // namespace
}  // namespace storagetest
