// The user database statements: queries and their empty values, writes, the read-modify-write,
// the operations without a manager, and the reset.
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/resources/assets.h"
#include "foundation/core/Global.h"
#include "foundation/ui/MessageWindow.h"
#include "tests/storage/storage_fixture.h"

namespace storagetest {
namespace {

using Category = ORMAccess::CategoryType;
using UseFlag = ORMAccess::UseFlagType;
using State05 = ORMAccess::State05Type;

// The identity is kept in state03, and the use flag comes before it in the arguments: Row(Cat, 3,
// -2, 1, 4) is item 3, use flag -2, identity 1, state01 4. Other columns keep the struct's initial
// values.
Tbl_User_Item Row(Category category, int item, int useFlag, int identity, int state01 = 0) {
    Tbl_User_Item row;
    row.category_id = static_cast<int>(category);
    row.item_id = item;
    row.use_flag = useFlag;
    row.state03 = identity;
    row.state01 = state01;
    return row;
}

// InsertDataItem returns the item id on success, which is what is checked. The row's name is not
// passed on. A failed ASSERT ends only this helper, so the calling test carries on.
void Insert(ORMAccess& orm, const Tbl_User_Item& r) {
    ASSERT_EQ(orm.InsertDataItem(static_cast<Category>(r.category_id), r.item_id, r.state01, r.state02, r.state03,
                                 r.state04, r.state05, r.state06, r.state07, r.state08, r.state09, r.state10,
                                 static_cast<UseFlag>(r.use_flag)),
              r.item_id);
}

// Every owned row in table order.
std::vector<Tbl_User_Item> AllItems(ORMAccess& orm) {
    // Rows come in rowid order, which is insertion order for these tests, so a row's index follows
    // from kSeed. The query bypasses the access methods under test, and value() makes a failed
    // query stop the test instead of looking like an empty table.
    return orm.Database()->Query<Tbl_User_Item>("SELECT * FROM Tbl_User_Item ORDER BY rowid").value();
}

// Each row is written as item/identity after the word ids. An empty list is therefore just ids,
// while the overloads below write nothing for an absent value, so the two kinds of empty result
// stay apart in one string comparison.
std::string Ids(const std::vector<Tbl_User_Item>& rows) {
    std::ostringstream out;
    out << "ids";
    for (const auto& r : rows) out << ' ' << r.item_id << '/' << r.state03;
    return out.str();
}
std::string Ids(const std::optional<std::vector<Tbl_User_Item>>& rows) { return rows ? Ids(*rows) : "nothing"; }
// One row is printed as a list of one, so a case cannot tell the two apart by text; the return
// type decides which overload runs.
std::string Ids(const std::optional<Tbl_User_Item>& row) {
    return row ? Ids(std::vector<Tbl_User_Item>{*row}) : "nothing";
}

// A dog room, a bed and a sale, inserted in this order (not the order of their ids). Rows of one
// item come in identity order.
const std::vector<Tbl_User_Item> kSeed = {
    Row(Category::Cat, 5, -2, 0),  Row(Category::Cat, 2, -1, 0), Row(Category::Cat, 3, -2, 1, 4),
    Row(Category::Cat, 3, -2, 0),  Row(Category::Bed, 1, 0, 0),  Row(Category::Bed, 4, -2, 0),
    Row(Category::Sale, 7, -1, 2),
};

class UserDatabaseTest : public StorageTest {
protected:
    void SetUp() override {
        // The save state is left out because its creation loads the record, and these tests need
        // tables that only their own statements touch.
        s = Build({.withSave = false});
        for (const auto& row : kSeed) Insert(*s.orm, row);
    }
    Storage s;
};

struct QueryCase {
    const char* name;
    // Results of different types, such as lists, optional rows and plain ids, are turned into text
    // so that one table can hold them all.
    std::function<std::string(ORMAccess&)> run;
    std::string expected;
};

TEST_F(UserDatabaseTest, QueriesReturnTheirRowsInOrderOrTheirEmptyValue) {
    // The Cat rows were inserted as 5/0, 2/0, 3/1, 3/0 and are expected as 2/0, 3/0, 3/1, 5/0, so
    // neither table order nor its reverse would pass. Item 2 has use flag -1 and drops out of the
    // Waiting list.
    const std::vector<QueryCase> cases = {
        {"category list, ascending item", [](ORMAccess& o) { return Ids(o.GetDataItemList(Category::Cat)); },
         "ids 2/0 3/0 3/1 5/0"},
        {"category with no rows is an empty list", [](ORMAccess& o) { return Ids(o.GetDataItemList(Category::Pool)); },
         "ids"},
        {"use flag -2 in category 1 only",
         [](ORMAccess& o) { return Ids(o.GetDataItemList(Category::Cat, UseFlag::Waiting)); }, "ids 3/0 3/1 5/0"},
        {"first id of a use-flag list",
         [](ORMAccess& o) { return std::to_string(o.GetDataItemOneId(Category::Bed, UseFlag::Waiting)); }, "4"},
        {"first id of an empty list is -1",
         [](ORMAccess& o) { return std::to_string(o.GetDataItemOneId(Category::Toy, UseFlag::Waiting)); }, "-1"},
        {"first row of a use-flag list",
         [](ORMAccess& o) { return Ids(o.GetDataItemOne(Category::Cat, UseFlag::Get)); }, "ids 2/0"},
        {"first row of an empty list is nothing",
         [](ORMAccess& o) { return Ids(o.GetDataItemOne(Category::Cat, UseFlag::Sell)); }, "nothing"},
        {"one thing by category, item and identity",
         [](ORMAccess& o) { return Ids(o.GetDataItemOne(Category::Cat, 3, 1)); }, "ids 3/1"},
        {"a missing thing is nothing", [](ORMAccess& o) { return Ids(o.GetDataItemOne(Category::Cat, 3, 9)); },
         "nothing"},
        {"every identity of one item", [](ORMAccess& o) { return Ids(o.GetDataItemList(Category::Cat, 3)); },
         "ids 3/0 3/1"},
        {"an item with no rows is nothing, not an empty list",
         [](ORMAccess& o) { return Ids(o.GetDataItemList(Category::Cat, 99)); }, "nothing"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.run(*s.orm), c.expected) << c.name;
}

TEST_F(UserDatabaseTest, RandomIdIsDrawnFromTheMatchingRowsOnly) {
    // If the three matching rows are equally likely, 300 draws miss item 5 with a chance of
    // (2/3)^300, about 1 in 10^53, so the test does not fail by bad luck.
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) seen.insert(s.orm->GetDataItemRandomOneId(Category::Cat, UseFlag::Waiting));
    EXPECT_EQ(seen, (std::set<int>{3, 5}));  // item 3 twice, item 5 once; never 2 (not waiting)
    EXPECT_EQ(s.orm->GetDataItemRandomOneId(Category::Toy, UseFlag::Waiting), -1);
}

// The write goes to the database and expect makes the same change to a copy of the row in memory.
// The whole table is then compared, so a write that also touched a neighbouring row or another
// column fails.
struct WriteCase {
    const char* name;
    std::function<void(ORMAccess&)> write;
    std::function<void(Tbl_User_Item&)> expect;  // the change to the dog 3/1 row
};

TEST_F(UserDatabaseTest, WritesChangeOnlyTheAddressedRow) {
    const std::vector<WriteCase> cases = {
        {"name", [](ORMAccess& o) { o.UpdateName(Category::Cat, 3, 1, "Hana"); },
         [](Tbl_User_Item& r) { r.name = "Hana"; }},
        {"use flag", [](ORMAccess& o) { o.UpdateDataItem(Category::Cat, 3, 1, UseFlag::Cage1); },
         [](Tbl_User_Item& r) { r.use_flag = 0; }},
        {"use flag and state05",
         [](ORMAccess& o) { o.UpdateDataItem(Category::Cat, 3, 1, UseFlag::Get, State05::LastUse); },
         [](Tbl_User_Item& r) { r.use_flag = -1, r.state05 = 2; }},
        {"placed at x, y", [](ORMAccess& o) { o.UpdateDataItem(Category::Cat, 3, 1, UseFlag::Cage1, 11, 12, 1); },
         [](Tbl_User_Item& r) { r.use_flag = 0, r.state01 = 11, r.state02 = 12, r.state05 = 1; }},
        {"the long form: state06 max, state07 rest, state08 r",
         [](ORMAccess& o) { o.UpdateDataItem(Category::Cat, 3, 1, UseFlag::Get, 1, 2, 3, 40, 50, 9, 10); },
         [](Tbl_User_Item& r) {
             // The third number goes to state08 and not to state03, which holds the identity.
             // state05 is not written by this form and keeps its value.
             r.use_flag = -1, r.state01 = 1, r.state02 = 2, r.state06 = 40, r.state07 = 50, r.state08 = 3;
             r.state09 = 9, r.state10 = 10;
         }},
        {"position cut toward zero",
         [](ORMAccess& o) {
             // Rounding down would give -13 for x, and rounding to nearest would give -13 and 31.
             // Only dropping the fraction gives -12 and 30.
             o.UpdatePosition(Category::Cat, 3, 1, {-12.7f, 30.9f}, State05::Use);
         },
         [](Tbl_User_Item& r) { r.state01 = -12, r.state02 = 30, r.state05 = 1; }},
        {"breeding time", [](ORMAccess& o) { o.UpdateRestTime(Category::Cat, 3, 1, 600, UseFlag::Coupling); },
         [](Tbl_User_Item& r) { r.state05 = 600, r.use_flag = -3; }},
        {"skill time", [](ORMAccess& o) { o.UpdateSkillRestTime(Category::Cat, 3, 1, 90); },
         [](Tbl_User_Item& r) { r.state06 = 90; }},
        {"skill unlocked", [](ORMAccess& o) { o.UnlockSkill(Category::Cat, 3, 1); },
         [](Tbl_User_Item& r) { r.state07 = 1; }},
        {"a state by number", [](ORMAccess& o) { o.UpdateDataState(Category::Cat, 3, 1, 9, 77); },
         [](Tbl_User_Item& r) { r.state09 = 77; }},
        {"no column state010: nothing written", [](ORMAccess& o) { o.UpdateDataState(Category::Cat, 3, 1, 10, 77); },
         [](Tbl_User_Item&) {}},
        {"no column state0-1: nothing written", [](ORMAccess& o) { o.UpdateDataState(Category::Cat, 3, 1, -1, 77); },
         [](Tbl_User_Item&) {}},
        {"a missing row: nothing written", [](ORMAccess& o) { o.UpdateName(Category::Cat, 3, 7, "Nobody"); },
         [](Tbl_User_Item&) {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the seed rows again, otherwise the changes of the case before
        // would still be in the table.
        s.orm->DeleteUserItem();
        for (const auto& row : kSeed) Insert(*s.orm, row);
        // Read back from the database and not taken from kSeed, so columns that the insert fills
        // in by itself are part of the expected value.
        auto expected = AllItems(*s.orm);
        // Index 2 depends on the order of kSeed: 5/0, 2/0, then 3/1. Adding a row before it means
        // changing this index.
        c.expect(expected[2]);  // the dog 3/1
        c.write(*s.orm);
        EXPECT_EQ(AllItems(*s.orm), expected);
    }
}

TEST_F(UserDatabaseTest, SaleRowsAreAddressedByCategoryAndItemAlone) {
    // A second row for sale item 7, with identity 5, next to the seeded one with identity 2.
    Insert(*s.orm, Row(Category::Sale, 7, -1, 5));
    s.orm->UpdateIdentityNo(Category::Sale, 7, 3);
    // The order carries identity 99, which matches neither row and must not be written either:
    // state03 is still the 3 set just above when the rows are checked.
    Tbl_User_Item order = Row(Category::Sale, 7, 2, 99, 120);
    order.state02 = 130, order.state06 = 6, order.state07 = 7, order.state08 = 8, order.state09 = 9, order.state10 = 10;
    s.orm->UpdateDataItemOrder(&order);
    // A null order is accepted and does nothing. It comes after the real one, so the checks below
    // also show that it left those values alone.
    s.orm->UpdateDataItemOrder(nullptr);

    auto sales = s.orm->GetDataItemList(Category::Sale);
    // Stops here if the count is wrong, since the loop below would pass without checking anything
    // on an empty list.
    ASSERT_EQ(sales.size(), 2u);
    for (const auto& row : sales) {
        EXPECT_EQ(row.state03, 3);  // both rows of the sale, whatever their identity
        EXPECT_EQ(std::tie(row.use_flag, row.state01, row.state02, row.state06, row.state07, row.state08, row.state09,
                           row.state10),
                  std::tie(order.use_flag, order.state01, order.state02, order.state06, order.state07, order.state08,
                           order.state09, order.state10));
    }
    // The four Cat rows are still there.
    EXPECT_EQ(s.orm->GetDataItemList(Category::Cat).size(), 4u);
}

TEST_F(UserDatabaseTest, AddDataStateIncrementsInsideTheDatabaseAndReadsTheNewValueBack) {
    EXPECT_EQ(s.orm->AddDataState(Category::Cat, 3, 1, 1, 1), 5);  // state01 was 4
    // A separate query confirms that the returned 5 was stored and not merely calculated.
    EXPECT_EQ(s.orm->GetDataItemOne(Category::Cat, 3, 1)->state01, 5);
    // state02 starts at 0, so the amount may be negative and so may the result; nothing holds it
    // at zero.
    EXPECT_EQ(s.orm->AddDataState(Category::Cat, 3, 1, 2, -3), -3);
    EXPECT_EQ(s.orm->AddDataState(Category::Cat, 3, 9, 1, 1), -1);  // no such dog

    // Only the columns state01 to state09 exist under that name.
    const auto before = AllItems(*s.orm);
    // 0 and 10 are the nearest numbers outside the range, -1 and 100 lie further out. Each gives
    // -1, and the comparison after the loop shows that no row changed.
    for (int stateNo : {0, 10, -1, 100}) EXPECT_EQ(s.orm->AddDataState(Category::Cat, 3, 1, stateNo, 1), -1) << stateNo;
    EXPECT_EQ(AllItems(*s.orm), before);
}

TEST_F(UserDatabaseTest, NamesWithQuotesAndJapaneseTextRoundTripUnchanged) {
    // The single quotes would end an SQL string if the name were pasted into a statement, and the
    // rest would run as SQL. The name comes back whole only when it is handled as a value. The
    // emoji takes four bytes in UTF-8.
    const std::string name = "O'Brien \"ポチ\" 🐶'; DROP TABLE Tbl_User_Item; --";
    s.orm->UpdateName(Category::Cat, 3, 1, name);
    EXPECT_EQ(s.orm->GetDataItemOne(Category::Cat, 3, 1)->name, name);
    // The table still exists with its four Cat rows, so no part of the name was run as a
    // statement.
    EXPECT_EQ(s.orm->GetDataItemList(Category::Cat).size(), 4u);
    // Inserted rows start with an empty name.
    EXPECT_EQ(s.orm->GetDataItemOne(Category::Cat, 5, 0)->name, "");
}

TEST_F(UserDatabaseTest, StageRowsAreInsertedOnceThenUpdated) {
    // The first two arguments address the row and the third is the value kept in it.
    s.orm->UpdateStage(0, 4, 2);
    s.orm->UpdateStage(0, 1, 3);
    s.orm->UpdateStage(2, 1, 1);
    s.orm->UpdateStage(0, 4, 3);  // the existing row is updated, not doubled

    // Stage 4 still comes before stage 1: its second write changed the row in place. Deleting and
    // inserting it again would have moved it to the end.
    EXPECT_EQ(s.orm->GetStageList(0), (std::vector<Tbl_Stage>{{0, 4, 3}, {0, 1, 3}}));  // table order
    EXPECT_EQ(s.orm->GetStage(2, 1), (Tbl_Stage{2, 1, 1}));
    // A stage with no row gives a default row and not an error, so callers get a value in both
    // cases.
    EXPECT_EQ(s.orm->GetStage(2, 9), Tbl_Stage{});
    // Removes the rows of one type; the two rows of type 0 stay until DeleteStage clears the
    // table.
    s.orm->DeleteStageType(2);
    EXPECT_TRUE(s.orm->GetStageList(2).empty());
    EXPECT_EQ(s.orm->GetStageList(0).size(), 2u);
    s.orm->DeleteStage();
    EXPECT_TRUE(s.orm->GetStageList(0).empty());
}

TEST_F(UserDatabaseTest, RecordRowsAndScoresReadBack) {
    s.orm->InsertDataInt2(3, 30);
    s.orm->UpdateDataInt2(3, 31);
    s.orm->InsertDataStr2(1, std::string("名前"));
    // A missing text is stored as null and reads back as null, not as an empty string.
    s.orm->InsertDataStr2(2, std::nullopt);
    EXPECT_EQ(s.orm->GetDataInt(3), (Tbl_Data_Int{3, 31}));
    EXPECT_EQ(s.orm->GetDataInt(4), Tbl_Data_Int{});
    EXPECT_EQ(s.orm->GetDataStr(1), (Tbl_Data_Str{1, "名前"}));
    EXPECT_EQ(s.orm->GetDataStr(2), (Tbl_Data_Str{2, std::nullopt}));

    // UpdateDataScore takes only the score. The country comes from this global and the time from
    // the engine clock, so the global must be set before the writes.
    Global::country = "JP";
    // Every call adds a row, whatever the word Update suggests. Written as 50, 900, 300, the
    // scores come back highest first.
    for (int score : {50, 900, 300}) s.orm->UpdateDataScore(score);
    const auto scores = s.orm->GetDataScore();
    ASSERT_EQ(scores.size(), 3u);
    EXPECT_EQ(scores[0].Score, 900);
    EXPECT_EQ(scores[2].Score, 50);
    EXPECT_EQ(scores[0].CountryCode, "JP");
    // The time is kept to the second, so this holds only while the clock shows the same second as
    // when the score was written.
    EXPECT_EQ(scores[0].InsertTime, engine::Clock::Now().Format("yyyy-MM-dd HH:mm:ss"));
}

TEST_F(UserDatabaseTest, WithoutItsManagerEveryOperationGivesTheEmptyValueAndWritesNothing) {
    // Something is stored first, so that the empty answers below come from the missing manager and
    // not from empty tables.
    s.orm->UpdateStage(0, 1, 3);
    s.orm->InsertDataInt2(0, 7);
    // The state is copied while the manager is still attached, since the same reads give nothing
    // without it.
    const auto items = AllItems(*s.orm);
    const auto stages = s.orm->GetStageList(0);
    const auto record = ReadStoredRecord(*s.orm);

    // Only the reference is taken away. The manager and its database stay as they are, so putting
    // the pointer back makes the rows readable again.
    auto manager = s.orm->dbManager;
    s.orm->dbManager = nullptr;
    ORMAccess& o = *s.orm;
    // The operations return different types, so each case checks its own empty value and reports a
    // bool; the name tells which one failed.
    const std::vector<std::pair<const char*, std::function<bool()>>> cases = {
        {"GetDataInt", [&] { return o.GetDataInt().empty(); }},
        {"GetDataInt(id)", [&] { return o.GetDataInt(0) == Tbl_Data_Int{}; }},
        {"GetDataStr", [&] { return o.GetDataStr().empty(); }},
        {"GetDataStr(id)", [&] { return o.GetDataStr(0) == Tbl_Data_Str{}; }},
        {"GetStage", [&] { return o.GetStage(0, 1) == Tbl_Stage{}; }},
        {"GetStageList", [&] { return o.GetStageList(0).empty(); }},
        {"GetDataScore", [&] { return o.GetDataScore().empty(); }},
        {"InsertDataItem",
         [&] { return o.InsertDataItem(Category::Cat, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, UseFlag::Get) == -1; }},
        {"AddDataState", [&] { return o.AddDataState(Category::Cat, 3, 1, 1, 1) == -1; }},
        {"GetDataItemList(category)", [&] { return o.GetDataItemList(Category::Cat).empty(); }},
        {"GetDataItemList(category, flag)", [&] { return o.GetDataItemList(Category::Cat, UseFlag::Waiting).empty(); }},
        {"GetDataItemList(category, item)", [&] { return !o.GetDataItemList(Category::Cat, 3).has_value(); }},
        {"GetDataItemOneId", [&] { return o.GetDataItemOneId(Category::Cat, UseFlag::Waiting) == -1; }},
        {"GetDataItemRandomOneId", [&] { return o.GetDataItemRandomOneId(Category::Cat, UseFlag::Waiting) == -1; }},
        {"GetDataItemOne(category, flag)", [&] { return !o.GetDataItemOne(Category::Cat, UseFlag::Waiting); }},
        {"GetDataItemOne(category, item, identity)", [&] { return !o.GetDataItemOne(Category::Cat, 3, 1); }},
        {"DeleteAll", [&] { return !o.DeleteAll(); }},
    };
    for (const auto& [name, emptyResult] : cases) EXPECT_TRUE(emptyResult()) << name;

    // These return nothing, so they are run together and judged afterwards by comparing the tables
    // with the copies. UpdateStage is called for a stage that exists and for one that does not, to
    // cover both its update and its insert.
    const std::vector<std::function<void()>> writes = {
        [&] { o.UpdateDataInt2(0, 1); },
        [&] { o.InsertDataInt2(1, 1); },
        [&] { o.UpdateDataStr2(0, "x"); },
        [&] { o.InsertDataStr2(1, "x"); },
        [&] { o.UpdateStage(0, 1, 1); },
        [&] { o.UpdateStage(0, 2, 1); },
        [&] { o.DeleteStageType(0); },
        [&] { o.DeleteStage(); },
        [&] { o.UpdateDataScore(10); },
        [&] { o.UpdateName(Category::Cat, 3, 1, "x"); },
        [&] { o.UpdateDataItem(Category::Cat, 3, 1, UseFlag::Sell); },
        [&] { o.UpdateDataItem(Category::Cat, 3, 1, UseFlag::Sell, State05::Use); },
        [&] { o.UpdateDataItem(Category::Cat, 3, 1, UseFlag::Sell, 1, 1, 1); },
        [&] { o.UpdateDataItem(Category::Cat, 3, 1, UseFlag::Sell, 1, 1, 1, 1, 1, 1, 1); },
        [&] { o.UpdateIdentityNo(Category::Sale, 7, 9); },
        [&] { o.UpdateDataState(Category::Cat, 3, 1, 1, 9); },
        [&] {
            o.UpdatePosition(Category::Cat, 3, 1, {1, 1}, State05::Use);
        },
        [&] { o.UpdateRestTime(Category::Cat, 3, 1, 1, UseFlag::Coupling); },
        [&] { o.UpdateSkillRestTime(Category::Cat, 3, 1, 1); },
        [&] { o.UnlockSkill(Category::Cat, 3, 1); },
        [&] { o.DeleteUserItem(); },
    };
    for (const auto& write : writes) write();

    s.orm->dbManager = manager;
    EXPECT_EQ(AllItems(*s.orm), items);
    EXPECT_EQ(s.orm->GetStageList(0), stages);
    EXPECT_EQ(ReadStoredRecord(*s.orm), record);
    // No score was stored before, so a row here could only come from the UpdateDataScore call made
    // without a manager.
    EXPECT_TRUE(s.orm->GetDataScore().empty());
}

TEST_F(UserDatabaseTest, DeleteAllPutsTheShippedDatabaseBackForTheNextStatement) {
    s.orm->UpdateStage(0, 1, 3);
    s.orm->InsertDataInt2(12, 500);
    // Makes sure the reset meets an open database. The case where no working copy exists yet has
    // its own test below.
    ASSERT_TRUE(s.userDb->IsOpen());

    EXPECT_TRUE(s.orm->DeleteAll());
    // The first statement after the reset has to find usable tables without the caller opening
    // anything.
    EXPECT_TRUE(AllItems(*s.orm).empty());
    EXPECT_TRUE(s.orm->GetStageList(0).empty());
    EXPECT_TRUE(s.orm->GetDataInt().empty());
    // The tables are those of the shipped schema, ready for new rows.
    Insert(*s.orm, Row(Category::Cat, 1, -1, 0));
    EXPECT_EQ(AllItems(*s.orm).size(), 1u);
}

TEST_F(UserDatabaseTest, DeleteAllThatCannotReadTheShippedDatabaseReportsFailureAndKeepsTheRows) {
    // Replaces the shipped asset with eight bytes that are not a database. The working copy was
    // made during SetUp and is not affected.
    engine::Assets::RegisterBytes(kUserAsset, std::vector<uint8_t>{'n', 'o', 't', ' ', 'a', ' ', 'd', 'b'});
    EXPECT_FALSE(s.orm->DeleteAll());
    // A failed reset must leave the old rows readable, so the working copy may not be given up
    // before its replacement has proved usable.
    EXPECT_EQ(AllItems(*s.orm).size(), kSeed.size());
    // An asset with no bytes is refused in the same way as one with wrong bytes.
    engine::Assets::RegisterBytes(kUserAsset, {});
    EXPECT_FALSE(s.orm->DeleteAll());
    EXPECT_EQ(AllItems(*s.orm).size(), kSeed.size());
}

TEST_F(StorageTest, DeleteAllBeforeAnyWorkingCopyWritesNothingAndTheCopyComesFromTheShippedBytes) {
    // Built from StorageTest directly, because the inserts in UserDatabaseTest's SetUp would
    // already have created the working copy.
    auto s = Build({.withSave = false});
    const auto path = s.userDb->WorkingPath();
    ASSERT_FALSE(std::filesystem::exists(path));
    // With no file there is nothing to reset, and that counts as success.
    EXPECT_TRUE(s.orm->DeleteAll());
    EXPECT_FALSE(std::filesystem::exists(path));
    // This first query is what creates the working copy, as the two checks of the path around it
    // show.
    EXPECT_TRUE(s.orm->GetDataItemList(Category::Cat).empty());
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(path, std::filesystem::path(dataDir()) / "DB" / "UserDB.bytes");
}

TEST_F(StorageTest, ADamagedUserDatabaseReadsAsEmptyAndIsNeverWritten) {
    const auto path = std::filesystem::path(dataDir()) / "DB" / "UserDB.bytes";
    // The damaged file has to be in place before Build, because creating the save state loads the
    // record and so opens the database.
    std::filesystem::create_directories(path.parent_path());
    { std::ofstream(path, std::ios::binary) << std::string(5000, 'x'); }
    auto s = Build();
    EXPECT_EQ(s.save->data, SaveData::Data{});
    EXPECT_FALSE(s.save->Save());
    // Saved twice to show that the failure persists and that the message, counted below, is not
    // repeated.
    EXPECT_FALSE(s.save->Save());
    // Said once, in the log and in the game's window; the file is not asked again.
    EXPECT_TRUE(SaveData::recordUnreadable);
    // Each comparison adds 1 for a matching line and 0 otherwise.
    int said = 0;
    for (const auto& line : log.lines()) said += line.text == SaveData::RecordUnreadableText;
    EXPECT_EQ(said, 1);
    EXPECT_TRUE(s.main->informationDialog->openFlag());
    EXPECT_EQ(s.main->informationDialog->text(), SaveData::RecordUnreadableText);
    // Five further reads must leave the number of log lines unchanged, so a damaged file does not
    // fill the log.
    const std::size_t lines = log.lines().size();
    for (int i = 0; i < 5; ++i) (void)s.orm->GetDataInt();
    EXPECT_EQ(log.lines().size(), lines);
    EXPECT_TRUE(s.orm->GetDataItemList(Category::Cat).empty());
    // Read straight from disk, past the storage classes, to show that neither the load nor the two
    // saves altered a byte.
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), std::string(5000, 'x'));
    // The account reset replaces it with the shipped database.
    EXPECT_TRUE(s.orm->DeleteAll());
    // Saving works again, so the reset also ends the refusal to write.
    EXPECT_TRUE(s.save->Save());
}

}  // namespace
}  // namespace storagetest
