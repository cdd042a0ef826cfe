// Rewards through the one grant routine: each kind's counter and result, owned rows with their
// identities, stage unlocks, coin packs, names and icons, stage-clear coins, and a reward that
// cannot be stored.
#include <climits>

#include "economy/CoinShop.h"
#include "engine/db/database_manager.h"
#include "engine/store/store.h"
#include "foundation/ui/SceneManager2.h"
#include "stage/WorldManager.h"
#include "tests/economy/economy_fixture.h"

namespace economytest {
namespace {

// Calls the reward routine directly, without dialog or price, and checks its answer against the
// record in memory, the stored copy and the owned rows. Counter kinds answer their new value,
// while dogs, furniture, stage unlocks and kinds without a credit answer 0. An answer of 0
// therefore does not tell a success from a refusal, and the tests look at rows and record as well.
// The later tests cover names, icons and stage coins, which are lookups that credit nothing, and
// end with a reward whose commit is blocked.
class ItemGrantTest : public EconomyTest {};

// Passes 0 as the scale, the fourth argument, so the furniture test that needs a scale calls
// GetItem itself.
int Grant(Category category, int itemId, int itemNum, bool reload = false) {
    return BuyDiamondWindow::GetItem(static_cast<int>(category), itemId, itemNum, 0, reload);
}

TEST_F(ItemGrantTest, EachCounterKindAddsAndAnswersTheNewValueAndSaves) {
    using D = SaveData::Data;
    struct Case {
        Category category;
        // A pointer to member lets the table name a counter without holding a record. The loop
        // applies it to the live data.
        int D::*counter;
    };
    for (const Case& c : {Case{Category::Coin, &D::coinNum}, Case{Category::ContinueTicket, &D::continuePoint},
                          Case{Category::LifeUp, &D::chancePoint}, Case{Category::Hammer, &D::hammerPoint},
                          Case{Category::Rainbow, &D::rainbowPoint}, Case{Category::Bomb, &D::bombPoint},
                          Case{Category::Cross, &D::crossPoint}, Case{Category::Diamond, &D::diamondPoint},
                          Case{Category::EventContinueTicket, &D::eventContinueTicket},
                          Case{Category::MovePlus, &D::movePlus}, Case{Category::Shuffle, &D::shuffleNum}}) {
        SCOPED_TRACE(static_cast<int>(c.category));
        // Starting from 7 keeps the possible answers apart: 10 is the new value, while 3 would be
        // the amount added.
        data().*c.counter = 7;
        EXPECT_EQ(Grant(c.category, 0, 3), 10);
        EXPECT_EQ(data().*c.counter, 10);
        EXPECT_TRUE(Saved());
    }
}

TEST_F(ItemGrantTest, TheLifeLimitRaisesTheLivesToo) {
    data().chancePoint = 1;
    // The answer is the raised limit, 3, and not the lives, which go from 1 to 4.
    EXPECT_EQ(Grant(Category::LifeLimitPlus, 0, 3), 3);
    EXPECT_EQ(data().addChance, 3);
    EXPECT_EQ(data().chancePoint, 4);
}

TEST_F(ItemGrantTest, KindsARewardDoesNotCreditOnlySave) {
    for (Category c : {Category::Slow, Category::CatCapacity, Category::BabyCatCapacity, Category::Skill,
                       Category::None, Category::Badge}) {
        // A copy of the whole record, so a change to any of its fields shows up, not just one to
        // the counters.
        const SaveData::Data before = data();
        EXPECT_EQ(Grant(c, 0, 3), 0);
        EXPECT_EQ(data(), before);
        EXPECT_TRUE(Saved());
    }
}

TEST_F(ItemGrantTest, CountersStayWithinZeroAndTheLargestInt) {
    // Adding 10 here would overflow a signed int, which is undefined, so the sum has to be held at
    // the largest value.
    data().diamondPoint = INT_MAX - 1;
    EXPECT_EQ(Grant(Category::Diamond, 0, 10), INT_MAX);
    data().coinNum = 10;
    // 10 - 50 would be -40 and is held at 0. The next grant then starts from 0 with the most
    // negative amount there is.
    EXPECT_EQ(Grant(Category::Coin, 0, -50), 0);
    EXPECT_EQ(Grant(Category::Coin, 0, INT_MIN), 0);
}

TEST_F(ItemGrantTest, ADogIsNumberedAfterTheOnesOfItsBreed) {
    for (int identity : {0, 1})
        orm().InsertDataItem(Kind::Cat, 22, 0, 0, identity, 0, 0, 0, 0, 0, 0, 0, ORMAccess::UseFlagType::Get);
    // Identities 0 and 1 are taken, so the next dog of this breed gets 2.
    EXPECT_EQ(run.main->GetIdentityNo(Kind::Cat, 22), 2);
    EXPECT_EQ(Grant(Category::Cat, 22, 1, true), 0);
    const auto rows = Rows(Kind::Cat, 22);
    ASSERT_EQ(Identities(rows), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(rows[2].use_flag, static_cast<int>(ORMAccess::UseFlagType::Waiting));
    // The dog list is read again.
    int listed = 0;
    // Counts this breed alone, since the list is not limited to it: two dogs inserted above and
    // one granted.
    for (const auto& row : save().tbl_user_catList) listed += row.item_id == 22 ? 1 : 0;
    EXPECT_EQ(listed, 3);
}

TEST_F(ItemGrantTest, OwnedAndStageGrantsReloadTheScreenWhenAsked) {
    auto* loader = engine::GameObject::Create("SceneManager2")->AddComponent<SceneManager2>();
    // The reload request goes through the static instance, so the checks below mean something only
    // if this loader is the one registered.
    ASSERT_EQ(SceneManager2::instance(), loader);
    engine::Scene* active = engine::SceneManager::GetActiveScene();
    ASSERT_NE(active, nullptr);
    Grant(Category::Hammer, 0, 1, true);
    EXPECT_EQ(loader->nextSceneName, "") << "a counter grant keeps the screen";
    Grant(Category::Bed, 2, 1, false);
    EXPECT_EQ(loader->nextSceneName, "");
    Grant(Category::Bed, 2, 1, true);
    // Reloading is asked for by naming the active scene as the next one.
    EXPECT_EQ(loader->nextSceneName, active->name);
}

TEST_F(ItemGrantTest, NumbersOutsideAKindInsertNothing) {
    // Counted over the whole kind, without an item number, so a row inserted under any number
    // would be noticed.
    const auto cats = orm().GetDataItemList(Kind::Cat).size();
    const auto beds = orm().GetDataItemList(Kind::Bed).size();
    // Dog 31 is still in the catalogue, so 32 lies just past it, and 0 lies below the first
    // number.
    EXPECT_EQ(Grant(Category::Cat, 32, 1), 0);
    EXPECT_EQ(Grant(Category::Cat, 0, 1), 0);
    EXPECT_EQ(Grant(Category::Bed, 5, 1), 0);
    EXPECT_EQ(orm().GetDataItemList(Kind::Cat).size(), cats);
    EXPECT_EQ(orm().GetDataItemList(Kind::Bed).size(), beds);
    EXPECT_EQ(run.main->GetIdentityNo(Kind::Cat, 32), 0);
    EXPECT_TRUE(Saved());
}

TEST_F(ItemGrantTest, FurnitureBecomesAWaitingRowWithItsScale) {
    BuyDiamondWindow::GetItem(static_cast<int>(Category::Toy), 3, 1, 80, false);
    const auto rows = Rows(Kind::Toy, 3);
    ASSERT_EQ(rows.size(), 1u);
    // The scale of 80 is kept in the row's state04.
    EXPECT_EQ(rows[0].state04, 80);
    EXPECT_EQ(rows[0].use_flag, static_cast<int>(ORMAccess::UseFlagType::Waiting));
}

TEST_F(ItemGrantTest, AStageUnlockRaisesAndAppendsTheFirstStagesStars) {
    data().stageStars = {3};
    // For a stage unlock the item id is the number of stars and the item number is how many
    // stages, counted from the first.
    EXPECT_EQ(Grant(Category::StageUnlock, 1, 3), 0);
    // Stage 1 keeps its 3 stars because an unlock raises and does not lower. Stages 2 and 3 did
    // not exist yet and are appended with 1.
    EXPECT_EQ(data().stageStars, (std::vector<int>{3, 1, 1}));
    EXPECT_EQ(WorldManager::worldMode, WorldManager::Mode::Normal);
    // Stages are numbered from 1 in the database and from 0 in the vector.
    for (int stage = 1; stage <= 3; ++stage)
        EXPECT_EQ(orm().GetStage(0, stage).Stage_Data, data().stageStars[stage - 1]);
}

TEST_F(ItemGrantTest, AStageUnlockStopsAtTheLastStageAndThreeStars) {
    // The mode is static and unlocks change it, as the difficult grant below does, so it is set
    // before the total is asked for.
    WorldManager::worldMode = WorldManager::Mode::Normal;
    const int total = WorldManager::GetStageTotal();
    ASSERT_GT(total, 0);
    // Both numbers are too large on purpose: 9 stars are cut to 3, and 50 stages too many are cut
    // to the total.
    Grant(Category::StageUnlock, 9, total + 50);
    EXPECT_EQ(data().stageStars, std::vector<int>(static_cast<std::size_t>(total), 3));

    Grant(Category::DifficultStageUnlock, 2, 2);
    EXPECT_EQ(WorldManager::worldMode, WorldManager::Mode::Difficult);
    EXPECT_EQ(save().stageStarsData.difficult, (std::vector<int>{2, 2}));
    // Difficult stages are stored under world 1, the normal ones under world 0.
    EXPECT_EQ(orm().GetStage(1, 2).Stage_Data, 2);
}

TEST_F(ItemGrantTest, CoinPacksAddTheListedCoins) {
    data().coinNum = 0;
    // Pack 2 is the second entry of the coin shop's list, the one worth 5250 coins.
    EXPECT_EQ(Grant(Category::CoinPack2, 0, 1), 5250);
    EXPECT_EQ(data().coinNum, 5250);
    EXPECT_TRUE(Saved());
    EXPECT_EQ(Grant(Category::CoinPack6, 0, 1), 0) << "the default list has five packs";
    EXPECT_EQ(data().coinNum, 5250);
}

TEST_F(ItemGrantTest, RewardNamesFollowTheTextLanguage) {
    EXPECT_EQ(BuyDiamondWindow::GetItemNameCity(static_cast<int>(Category::Hammer), 0), "ハンマー");
    EXPECT_EQ(BuyDiamondWindow::GetItemNameCity(static_cast<int>(Category::CoinPack3), 0), "コインパック3 (x12100)");
    engine::Settings::SetInt(MainManager::settingLanguageKey, MainManager::languageEnglish);
    EXPECT_EQ(BuyDiamondWindow::GetItemNameCity(static_cast<int>(Category::CoinPack3), 0), "Coin pack3 (x12100)");
    // There is no sixth pack in the list to take an amount from, so the name comes without the
    // bracket.
    EXPECT_EQ(BuyDiamondWindow::GetItemNameCity(static_cast<int>(Category::CoinPack6), 0), "Coin pack6");
    EXPECT_EQ(BuyDiamondWindow::GetItemNameCity(static_cast<int>(Category::Badge), 0), "");
}

TEST_F(ItemGrantTest, KindTablesAndIcons) {
    EXPECT_EQ(BuyDiamondWindow::GetItemPost(static_cast<int>(Category::Fence)), "wd");
    EXPECT_EQ(BuyDiamondWindow::GetItemType(static_cast<int>(Category::Sale)), 74);
    EXPECT_EQ(BuyDiamondWindow::GetItemType(static_cast<int>(Category::Toy)), 70);
    EXPECT_EQ(BuyDiamondWindow::GetItemNum(static_cast<int>(Category::Cat)), 7);
    EXPECT_EQ(BuyDiamondWindow::GetItemNum(static_cast<int>(Category::Sale)), 9999999);
    EXPECT_EQ(BuyDiamondWindow::GetItemSpriteName(static_cast<int>(Category::Bed), 2), "bed_2");
    EXPECT_EQ(BuyDiamondWindow::GetShopItemSpriteName(static_cast<int>(Category::BackGround), 1),
              "shop_icon_back_ground_1");

    auto* sprite = engine::GameObject::Create("Icon")->AddComponent<engine::ui::Sprite>();
    EXPECT_EQ(BuyDiamondWindow::SetSpriteName(sprite, static_cast<int>(Category::CoinPack4), 0), "coin");
    // SetSpriteName answers the name it has set, here the plain sprite name bed_2 with the shop
    // icon prefix in front.
    EXPECT_EQ(BuyDiamondWindow::SetSpriteName(sprite, static_cast<int>(Category::Bed), 2), "shop_icon_bed_2");
    EXPECT_EQ(sprite->spriteName(), "shop_icon_bed_2");
    EXPECT_FLOAT_EQ(sprite->gameObject()->transform().localScale.y, 0.761f);
    // A number outside the kind has no icon, and the answer is empty.
    EXPECT_EQ(BuyDiamondWindow::SetSpriteName(sprite, static_cast<int>(Category::Bed), 5), "");
    // Dog icons depend on the loaded breed list, so the expected name is empty when that list is.
    EXPECT_EQ(BuyDiamondWindow::SetSpriteName(sprite, static_cast<int>(Category::Cat), 1),
              save().mst_catList.empty() ? "" : "dog_1_1");
}

TEST_F(ItemGrantTest, StageCoinsComeFromTheirRowOrTheLast) {
    ASSERT_FALSE(save().stageCoinList.empty());
    const Mst_Stage_Coin last = save().stageCoinList.back();
    // A stage without a row of its own, whether below the first or past the end, falls back to the
    // last row.
    EXPECT_EQ(save().GetStageCoin(0), last);
    EXPECT_EQ(save().GetStageCoin(9999), last);
    EXPECT_EQ(save().GetStageCoin(1), save().stageCoinList.front());
    const auto row = save().GetStageCoin(1);
    // No stars earn no coins, even when the stage has a row.
    EXPECT_EQ(SaveData::GetStageCoinNum(row, 0), 0);
    EXPECT_EQ(SaveData::GetStageCoinNum(row, 2), row->star2);
    EXPECT_EQ(SaveData::GetStageCoinNum(std::nullopt, 3), 0);
    save().stageCoinList.clear();
    // With no rows at all there is no last one to fall back to, so the answer is an empty
    // optional.
    EXPECT_FALSE(save().GetStageCoin(1).has_value());
}

TEST_F(ItemGrantTest, ARewardThatCannotBeStoredLeavesTheRecordAndTheDogList) {
    const SaveData::Data before = data();
    const auto dogs = save().tbl_user_catList;
    // A reader of its own with an open transaction blocks the commits. It is ended by hand below
    // so that the checks run with the database free.
    engine::db::DatabaseManager reader(dataDir() + "/DB/UserDB.bytes");
    ASSERT_TRUE(reader.Open());
    ASSERT_TRUE(reader.BeginTransaction());
    ASSERT_TRUE(reader.Query<Tbl_Data_Int>("SELECT * FROM Tbl_Data_Int").ok());

    // A dog grant answers 0 on success too, so the missing row and the unchanged list further down
    // are the real proof.
    EXPECT_EQ(Grant(Category::Cat, 5, 1), 0);
    // For diamonds 0 does show the failure, because a stored grant would have answered the new
    // balance.
    EXPECT_EQ(Grant(Category::Diamond, 0, 50), 0);
    reader.Rollback();

    EXPECT_EQ(data(), before);
    EXPECT_EQ(save().tbl_user_catList.size(), dogs.size());
    EXPECT_TRUE(Rows(Kind::Cat, 5).empty());
}

}  // namespace
}  // namespace economytest
