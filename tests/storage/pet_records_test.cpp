// The pet records of the save state: breeding time left, puppies, skill use and texts. Real SQLite.
#include <string>
#include <vector>

#include "app/MainManager.h"
#include "engine/store/store.h"
#include "pets/CatManager.h"
#include "tests/storage/storage_fixture.h"

namespace storagetest {
namespace {

using Category = ORMAccess::CategoryType;
using UseFlag = ORMAccess::UseFlagType;

class PetRecordsTest : public StorageTest {};

// The cases run through zero, one, two and three timers. In {250, 250, 900} the third is the
// longest and still does not count, so the answer stays 250; an empty list gives 0.
TEST_F(PetRecordsTest, BreedingTimeLeftIsTheLongerOfTheFirstTwoTimers) {
    auto s = Build();
    struct Case {
        std::vector<float> timers;
        float left;
    };
    for (const Case& c : {Case{{}, 0}, Case{{100}, 100}, Case{{100, 250}, 250}, Case{{250, 250, 900}, 250}}) {
        // The cases share one save state, so the timers of the case before would otherwise be
        // measured too.
        s.save->couplingCatList.clear();
        int identity = 0;
        for (float t : c.timers) s.save->couplingCatList.push_back({4, identity++, t});
        EXPECT_FLOAT_EQ(s.save->CalcCouplingRestTime(), c.left) << c.timers.size() << " timers";
    }
}

TEST_F(PetRecordsTest, PuppiesCountWhileWaitingButNotAfterGoodbye) {
    auto s = Build();
    struct Row {
        int breed, identity, size;
        UseFlag flag;
    };
    // The size decides along with the flag: 50, 99 and 1 make up the three. The 60 is out because
    // that dog was sold, while 0 and 100 stand just outside the range, so a bound moved by one
    // would change the count.
    for (const Row& r :
         {Row{3, 0, 50, UseFlag::Waiting}, Row{3, 1, 60, UseFlag::Sell}, Row{4, 0, 0, UseFlag::Get},
          Row{4, 1, 100, UseFlag::Cage1}, Row{5, 0, 99, UseFlag::Coupling}, Row{5, 1, 1, UseFlag::Cage1}})
        s.orm->InsertDataItem(Category::Cat, r.breed, 0, 0, r.identity, r.size, 0, 0, 0, 0, 0, 0, r.flag);
    s.save->LoadUserCat();
    EXPECT_EQ(s.save->GetBabyCatNum(), 3);
}

TEST_F(PetRecordsTest, UsingASkillKeepsTheOtherDogsRunningCoolDowns) {
    auto s = Build();
    // A and B are in the room; B's row still holds 3600 s from an older save.
    s.orm->InsertDataItem(Category::Cat, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, UseFlag::Cage1);
    s.orm->InsertDataItem(Category::Cat, 7, 0, 0, 0, 0, 0, 3600, 0, 0, 0, 0, UseFlag::Cage1);
    // The save state was built before these rows existed, so the dog list and the cool-downs are
    // read by hand here.
    s.save->LoadUserCat();
    s.save->LoadSkillCoolTimeCat();
    s.save->InitSkillCoolTimeCat(1800, false);
    ASSERT_FLOAT_EQ(s.save->GetSkillCoolTime(7, 0), 1800);

    s.save->UseSkill(6, 0, 600);
    EXPECT_FLOAT_EQ(s.save->GetSkillCoolTime(6, 0), 600);
    EXPECT_FLOAT_EQ(s.save->GetSkillCoolTime(7, 0), 1800);
    // The row held 3600 and must now hold the 1800 that is really left; a start that read the old
    // number back would make dog 7 wait half an hour too long.
    EXPECT_EQ(s.orm->GetDataItemOne(Category::Cat, 7, 0)->state06, 1800);
    EXPECT_FLOAT_EQ(s.save->GetSkillCoolTime(8, 0), 0) << "a dog without a cool-down";
}

TEST_F(PetRecordsTest, ResettingOneDogsCoolDownLeavesTheOthers) {
    auto s = Build();
    // Two dogs of one breed, told apart by the identity, the fourth number after the category. A
    // reset that matched on the breed alone would end both cool-downs.
    s.orm->InsertDataItem(Category::Cat, 6, 0, 0, 0, 0, 0, 900, 0, 0, 0, 0, UseFlag::Get);
    s.orm->InsertDataItem(Category::Cat, 6, 0, 0, 1, 0, 0, 700, 0, 0, 0, 0, UseFlag::Get);
    s.save->LoadUserCat();
    s.save->LoadSkillCoolTimeCat();

    // Outside the room a subtraction does nothing; the purchase's zero flag always ends it.
    s.save->MinusSkillCoolTimeCat(500, false, 6, 0);
    EXPECT_FLOAT_EQ(s.save->GetSkillCoolTime(6, 0), 900);
    s.save->MinusSkillCoolTimeCat(0, true, 6, 0);
    EXPECT_FLOAT_EQ(s.save->GetSkillCoolTime(6, 0), 0);
    EXPECT_EQ(s.orm->GetDataItemOne(Category::Cat, 6, 0)->state06, 0);
    EXPECT_FLOAT_EQ(s.save->GetSkillCoolTime(6, 1), 700);
    // A finished cool-down leaves the list instead of staying in it at zero, so just the entry of
    // dog 6/1 remains.
    ASSERT_EQ(s.save->skillCoolTimeCatList.size(), 1u);
}

TEST_F(PetRecordsTest, SkillTextsFollowTheTextLanguageAndAreEmptyOutsideTheList) {
    auto s = Build();
    s.save->skillList.clear();
    Mst_Skill first;
    first.description = "一";
    first.description_en = "one";
    s.save->skillList.push_back(first);
    // The language counts at the time of the call, not when the list is filled: the same record
    // answers with another text once the setting changes.
    engine::Settings::SetInt(MainManager::settingLanguageKey, MainManager::languageJapanese);
    EXPECT_EQ(s.save->GetSkillDescription(0), "一");
    engine::Settings::SetInt(MainManager::settingLanguageKey, 1);
    EXPECT_EQ(s.save->GetSkillDescription(0), "one");
    // With one skill in the list, 0 is the sole valid index and 1 is the first past the end.
    for (int outside : {-1, 1, 99}) EXPECT_EQ(s.save->GetSkillDescription(outside), "") << outside;
}

TEST_F(PetRecordsTest, ChangingAUseFlagWritesStateFiveOnlyForFurniture) {
    auto s = Build();
    s.orm->InsertDataItem(Category::Cat, 9, 4, 0, 0, 0, 7, 0, 0, 0, 0, 0, UseFlag::Get);
    s.orm->InsertDataItem(Category::Toy, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, UseFlag::Get);
    s.save->LoadUserCat();
    // StrokeNum is static and may carry a value from earlier, so it is compared with itself and
    // not with a fixed number.
    const int strokesBefore = CatManager::StrokeNum;

    s.save->UpdateItemUseFlag(Category::Cat, 9, 0, UseFlag::Cage1, ORMAccess::State05Type::Use);
    auto dog = s.orm->GetDataItemOne(Category::Cat, 9, 0);
    EXPECT_EQ(dog->use_flag, 0);
    EXPECT_EQ(dog->state05, 7) << "a dog's breeding seconds are not touched";
    // Reading the list again has to replace it; appending would leave two entries for the one dog.
    EXPECT_EQ(s.save->tbl_user_catList.size(), 1u);
    EXPECT_EQ(s.save->tbl_user_catList[0].use_flag, 0) << "the dog list is read again";
    EXPECT_EQ(CatManager::StrokeNum, strokesBefore);

    s.save->UpdateItemUseFlag(Category::Toy, 2, 0, UseFlag::Cage1, ORMAccess::State05Type::Use);
    auto toy = s.orm->GetDataItemOne(Category::Toy, 2, 0);
    EXPECT_EQ(toy->use_flag, 0);
    EXPECT_EQ(toy->state05, 1);
}

}  // namespace
}  // namespace storagetest
