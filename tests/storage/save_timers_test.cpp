// The pet and sale parts of the save state: the load of the player's dogs and default furniture,
// and the breeding, skill cool-down and sale timers, counted by frame time and by time away.
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "pets/CatManager.h"
#include "tests/storage/storage_fixture.h"

namespace storagetest {
namespace {

using Category = ORMAccess::CategoryType;
using UseFlag = ORMAccess::UseFlagType;

// Inserts a row straight into the working copy before the save state starts.
struct Item {
    Category category;
    int item;
    int useFlag;
    int identity;
    int state01 = 0;
    int state05 = 0;
    int state06 = 0;
};

class SaveTimersTest : public StorageTest {
protected:
    // The rows of a previous run, then a new run that loads them.
    Storage StartWith(const std::vector<Item>& items, bool catFlag = true) {
        {
            auto s = Build({.withSave = false});
            for (const auto& i : items)
                s.orm->InsertDataItem(i.category, i.item, i.state01, 0, i.identity, 0, i.state05, i.state06, 0, 0, 0, 0,
                                      static_cast<UseFlag>(i.useFlag));
        }
        RestartEngine();
        return Build({.catFlag = catFlag});
    }
    Tbl_User_Item Get(Storage& s, Category c, int item, int identity) {
        auto row = s.orm->GetDataItemOne(c, item, identity);
        EXPECT_TRUE(row) << "no row " << static_cast<int>(c) << "/" << item << "/" << identity;
        return row.value_or(Tbl_User_Item{});
    }
    // Frames of 1/60 s until `seconds` of frame time have passed.
    void Run(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
};

TEST_F(SaveTimersTest, BreedingEndsWhenItsFrameTimeHasRunOut) {
    auto s = StartWith({{Category::Cat, 4, -3, 0, 0, 2}, {Category::Cat, 6, -3, 1, 0, 3}});
    ASSERT_EQ(s.save->couplingCatList.size(), 2u);
    EXPECT_FALSE(s.save->couplingFinish);

    Run(1.5);
    EXPECT_EQ(Get(s, Category::Cat, 4, 0).use_flag, -3);
    Run(1.0);  // 2.5 s: the first has ended
    auto first = Get(s, Category::Cat, 4, 0);
    EXPECT_EQ(first.use_flag, -4);
    EXPECT_EQ(first.state05, 0);
    EXPECT_EQ(s.save->couplingCatList.size(), 1u);
    EXPECT_FALSE(s.save->couplingFinish);  // one still runs
    Run(1.0);
    EXPECT_EQ(Get(s, Category::Cat, 6, 1).use_flag, -4);
    EXPECT_TRUE(s.save->couplingCatList.empty());
    EXPECT_TRUE(s.save->couplingFinish);
}

TEST_F(SaveTimersTest, TimersFollowTheScaledFrameTime) {
    auto s = StartWith({{Category::Cat, 4, -3, 0, 0, 2}});
    engine::Time::SetTimeScale(0.5f);
    Run(3.0);  // 1.5 s of game time
    EXPECT_EQ(Get(s, Category::Cat, 4, 0).use_flag, -3);
    Run(1.5);
    EXPECT_EQ(Get(s, Category::Cat, 4, 0).use_flag, -4);
}

TEST_F(SaveTimersTest, SkillCoolDownsRunOnlyForDogsInTheRoom) {
    auto s = StartWith({{Category::Cat, 2, 0, 0, 0, 0, 1}, {Category::Cat, 3, -1, 0, 0, 0, 1}});
    ASSERT_EQ(s.save->skillCoolTimeCatList.size(), 2u);
    Run(1.25);
    EXPECT_EQ(Get(s, Category::Cat, 2, 0).state06, 0);  // in room 0
    EXPECT_EQ(Get(s, Category::Cat, 3, 0).state06, 1);  // owned, not placed
    ASSERT_EQ(s.save->skillCoolTimeCatList.size(), 1u);
    EXPECT_EQ(s.save->skillCoolTimeCatList[0].catNo, 3);
    EXPECT_FLOAT_EQ(s.save->skillCoolTimeCatList[0].restTime, 1.0f);
}

TEST_F(SaveTimersTest, TheRoomHoldsTwelveDogs) {
    std::vector<Item> items;
    for (int breed = 1; breed <= 13; ++breed) items.push_back({Category::Cat, breed, 0, 0, 0, 0, 1});
    auto s = StartWith(items);
    Run(1.25);
    for (int breed = 1; breed <= 12; ++breed) EXPECT_EQ(Get(s, Category::Cat, breed, 0).state06, 0) << breed;
    EXPECT_EQ(Get(s, Category::Cat, 13, 0).state06, 1);
}

TEST_F(SaveTimersTest, SaleTimersEndOnTheirRowsWhenTheirTimeRunsOut) {
    auto s = StartWith({
        {Category::Sale, 1, -1, 0, 1},    // one-time sale, 1 s left
        {Category::Sale, 2, -1, 2, 1},    // repeating sale, repetition 2, 1 s left
        {Category::Sale, 3, 1, 0, 50},    // one-time sale already bought: not counted
        {Category::Sale, 4, -1, 0, 100},  // still running
    });
    ASSERT_EQ(s.save->saleRestTimeList.size(), 3u);
    Run(1.25);
    EXPECT_EQ(Get(s, Category::Sale, 1, 0).state01, -1);
    auto repeating = Get(s, Category::Sale, 2, 3);  // moved on to repetition 3
    EXPECT_EQ(repeating.state01, -1);
    EXPECT_EQ(Get(s, Category::Sale, 3, 0).state01, 50);
    EXPECT_EQ(Get(s, Category::Sale, 4, 0).state01, 100);
    ASSERT_EQ(s.save->saleRestTimeList.size(), 1u);
    EXPECT_EQ(s.save->saleRestTimeList[0].id, 4);

    // Written on the way out with whole seconds left.
    s.save->SaveSaleRestTimeAll();
    EXPECT_EQ(Get(s, Category::Sale, 4, 0).state01, 98);
    EXPECT_EQ(s.save->saleRestTimeList.size(), 1u);
}

TEST_F(SaveTimersTest, TimeAwayIsTakenOffEveryTimer) {
    auto s = StartWith({
        {Category::Cat, 4, -3, 0, 0, 43200},   // breeding, half a day left
        {Category::Cat, 5, -3, 0, 0, 90000},   // breeding, longer
        {Category::Cat, 2, 0, 0, 0, 0, 600},   // cool-down in the room
        {Category::Cat, 3, -1, 0, 0, 0, 600},  // cool-down outside the room: keeps its time
        {Category::Sale, 9, -1, 0, 40000},
        {Category::Sale, 8, -1, 0, 70000},
    });
    s.save->InitCouplingCat(50000, false);
    s.save->InitSkillCoolTimeCat(50000, false);
    s.save->InitSaleRestTime(50000);

    EXPECT_EQ(Get(s, Category::Cat, 4, 0).use_flag, -4);
    EXPECT_EQ(Get(s, Category::Cat, 4, 0).state05, 0);
    ASSERT_EQ(s.save->couplingCatList.size(), 1u);
    EXPECT_FLOAT_EQ(s.save->couplingCatList[0].restTime, 40000);
    EXPECT_FALSE(s.save->couplingFinish);
    EXPECT_EQ(Get(s, Category::Cat, 2, 0).state06, 0);
    ASSERT_EQ(s.save->skillCoolTimeCatList.size(), 1u);
    EXPECT_FLOAT_EQ(s.save->skillCoolTimeCatList[0].restTime, 600);
    EXPECT_EQ(Get(s, Category::Sale, 9, 0).state01, -1);
    ASSERT_EQ(s.save->saleRestTimeList.size(), 1u);
    EXPECT_FLOAT_EQ(s.save->saleRestTimeList[0].restTime, 20000);

    // Zero flags finish everything at once.
    s.save->InitCouplingCat(0, true);
    s.save->InitSkillCoolTimeCat(0, true);
    EXPECT_TRUE(s.save->couplingCatList.empty());
    EXPECT_TRUE(s.save->couplingFinish);
    EXPECT_TRUE(s.save->skillCoolTimeCatList.empty());
    EXPECT_EQ(Get(s, Category::Cat, 3, 0).state06, 0);
}

TEST_F(SaveTimersTest, SavingTimersWritesWholeSecondsAndTheBreedingState) {
    auto s = StartWith(
        {{Category::Cat, 4, -3, 0, 0, 100}, {Category::Cat, 5, -3, 0, 0, 100}, {Category::Cat, 6, 0, 0, 0, 0, 100}});
    s.save->couplingCatList[0].restTime = 0.7f;
    s.save->couplingCatList[1].restTime = 55.9f;
    s.save->skillCoolTimeCatList[0].restTime = 12.6f;
    s.save->SaveCouplingCat();
    s.save->SaveSkillCoolTimeCat();
    EXPECT_EQ(Get(s, Category::Cat, 4, 0).state05, 0);
    EXPECT_EQ(Get(s, Category::Cat, 4, 0).use_flag, -4);
    EXPECT_EQ(Get(s, Category::Cat, 5, 0).state05, 55);
    EXPECT_EQ(Get(s, Category::Cat, 5, 0).use_flag, -3);
    EXPECT_EQ(Get(s, Category::Cat, 6, 0).state06, 12);
    EXPECT_EQ(s.save->couplingCatList.size(), 2u);  // saving removes nothing
}

TEST_F(SaveTimersTest, ThePetLoadReadsTheDogsAndMakesTheDefaultFurniture) {
    auto s = StartWith({{Category::Cat, 3, -1, 0, 5},
                        {Category::Cat, 1, -4, 0, 2},
                        {Category::Bed, 3, 0, 0}});  // a bed is already placed, but not bed 1
    EXPECT_EQ(s.save->mst_catList.size(), 31u);
    ASSERT_EQ(s.save->tbl_user_catList.size(), 2u);
    EXPECT_EQ(s.save->tbl_user_catList[0].item_id, 1);  // by breed
    EXPECT_TRUE(s.save->couplingFinish);
    EXPECT_EQ(CatManager::StrokeNum, 7);
    EXPECT_EQ(CatManager::EatNum, 0);

    EXPECT_EQ(Get(s, Category::Bed, 1, 0).use_flag, -1);  // owned: bed 3 stands in the room
    for (Category c : {Category::Bowl, Category::Ground, Category::Food}) EXPECT_EQ(Get(s, c, 1, 0).use_flag, 0);
    EXPECT_FALSE(s.orm->GetDataItemOne(Category::Pool, 1, 0));
    EXPECT_EQ(s.save->loginStrokeNum, 0);

    // The next run finds the defaults and adds none.
    RestartEngine();
    auto again = Build();
    EXPECT_EQ(again.orm->GetDataItemList(Category::Bed).size(), 2u);
}

TEST_F(SaveTimersTest, WithPetsOffNothingOfThePetsIsLoaded) {
    auto s = StartWith({{Category::Cat, 4, -3, 0, 0, 2}}, false);
    EXPECT_TRUE(s.save->mst_catList.empty());
    EXPECT_TRUE(s.save->couplingCatList.empty());
    EXPECT_TRUE(s.orm->GetDataItemList(Category::Bed).empty());
    Run(3);
    EXPECT_EQ(Get(s, Category::Cat, 4, 0).use_flag, -3);
}

TEST_F(SaveTimersTest, TheBreedingTableKeepsItsRowAndPairOrder) {
    auto s = Build();
    ASSERT_EQ(s.save->mixList.size(), s.save->mstMixList.size());
    ASSERT_FALSE(s.save->mixList.empty());
    const Mst_Mix& row = s.save->mstMixList[0];
    const auto& born = s.save->mixList[0].born;
    EXPECT_EQ(born, (std::vector<SaveData::Mix::Born>{{row.probability1, row.born_id1},
                                                      {row.probability2, row.born_id2},
                                                      {row.probability3, row.born_id3},
                                                      {row.probability4, row.born_id4},
                                                      {row.probability5, row.born_id5}}));
    SaveData::Mix odd({5, 1, 7});
    ASSERT_EQ(odd.born.size(), 1u);
    odd.Add(&s.save->mixList[0]);
    odd.Add(nullptr);
    EXPECT_EQ(odd.born.size(), 6u);
}

}  // namespace
}  // namespace storagetest
