// A purchase killed at any moment is stored whole or not at all: the payment never reaches the
// file without what it bought, nor the bought row without its payment. A child process buys a dog
// and a bed in a loop and is killed at a random moment, again and again; after each kill the
// database passes SQLite's integrity check and the currency spent matches the rows owned. Likewise a
// child that swaps the placed bed between grades 1 and 2 leaves exactly one bed placed.
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <random>
#include <set>
#include <string>

#include "economy/BuyDiamondButton.h"
#include "economy/BuyDiamondWindow.h"
#include "economy/ShopItem.h"
#include "engine/db/database_manager.h"
#include "scenes/run_objects.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/kill_test.h"

namespace economytest {
namespace {

constexpr int kRounds = 10;
constexpr int kMaxPurchasesPerChild = 20000;
constexpr int kWaitMs = 20000;
constexpr int kStock = 1000000;  // purchases of each that the start money pays for
constexpr int kDogPrice = 40;
constexpr int kBedPrice = 300;
constexpr int kDogBreed = 5;

BuyDiamondButton* ImmediateButton(BuyDiamondWindow* window, BuyDiamondButton::ItemType type) {
    auto* b = engine::GameObject::Create("BuyButton")->AddComponent<BuyDiamondButton>();
    b->itemType = type;
    b->buyDiamondWindow = window;
    b->immediateFlag = true;
    return b;
}

// A child: a run of the app on the data folder that repeats `step` (false: a wrong result) and
// reports each finished round, until it is killed.
template <class Setup, class Step>
[[noreturn]] void RunChild(const std::string& dataDir, int reportFd, Setup setup, Step step) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    engine::EngineOptions options;
    options.dataDir = dataDir;
    options.seed = 7;
    engine::Engine run(std::move(options));
    scenes::RunObjects objects = scenes::BuildRunObjects({.startMainManager = false});
    auto state = setup(objects);
    for (int i = 0; i < kMaxPurchasesPerChild; ++i) {
        if (!step(state)) ::_exit(3);
        if (::write(reportFd, &i, sizeof i) != sizeof i) ::_exit(4);
    }
    ::_exit(0);
}

struct Buyer {
    SaveData* save;
    BuyDiamondButton* dog;
    BuyDiamondButton* bed;
};

// The child: buys a dog and a bed as fast as it can.
[[noreturn]] void BuyInALoop(const std::string& dataDir, bool firstRun, int reportFd) {
    RunChild(
        dataDir, reportFd,
        [&](scenes::RunObjects& objects) {
            SaveData* save = objects.save.get();
            if (firstRun) {
                save->data.diamondPoint = kDogPrice * kStock;
                save->data.coinNum = kBedPrice * kStock;
                if (!save->Save()) ::_exit(2);
            }
            auto* window = engine::GameObject::Create("BuyWindow")->AddComponent<BuyDiamondWindow>();
            return Buyer{save, ImmediateButton(window, BuyDiamondButton::ItemType::Cat1),
                         ImmediateButton(window, BuyDiamondButton::ItemType::Bed2)};
        },
        [](Buyer& b) {
            const int diamonds = b.save->data.diamondPoint;
            const int coins = b.save->data.coinNum;
            b.dog->OpenBuyWindow();
            b.bed->OpenBuyWindow();
            return b.save->data.diamondPoint == diamonds - kDogPrice && b.save->data.coinNum == coins - kBedPrice;
        });
}

class BuyCrashTest : public testsupport::EngineTest {};

TEST_F(BuyCrashTest, AKilledPurchaseIsStoredWholeOrNotAtAll) {
    std::mt19937 rng(20261229);
    const auto path = std::filesystem::path(dataDir()) / "DB" / "UserDB.bytes";
    int lastDogs = 0;

    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Kill it somewhere inside its stream of purchases, once it has finished one.
        const auto killed = testsupport::ForkAndKillAfterFirstReport(
            [&](int reportFd) { BuyInALoop(dataDir(), round == 0, reportFd); }, rng, kWaitMs);
        // Opening plays back the journal of an interrupted purchase.
        engine::db::DatabaseManager db(path);
        ASSERT_NO_FATAL_FAILURE(testsupport::ExpectKilledAndIntact(killed, db));

        const auto ints = db.Query<Tbl_Data_Int>("SELECT * FROM Tbl_Data_Int ORDER BY Id").value();
        ASSERT_EQ(ints.size(), 64u);
        const int diamonds = ints[static_cast<std::size_t>(SaveData::tbl_data_int_index::diamondPoint)].Data;
        const int coins = ints[static_cast<std::size_t>(SaveData::tbl_data_int_index::coinNum)].Data;
        const auto dogs =
            db.Query<Tbl_User_Item>("SELECT * FROM Tbl_User_Item WHERE category_id = ? AND item_id = ?", 1, kDogBreed)
                .value();
        const auto beds =
            db.Query<Tbl_User_Item>("SELECT * FROM Tbl_User_Item WHERE category_id = ? AND item_id = ?", 2, 2).value();
        const int dogCount = static_cast<int>(dogs.size());
        const int bedCount = static_cast<int>(beds.size());
        EXPECT_EQ(diamonds + kDogPrice * dogCount, kDogPrice * kStock) << dogCount << " dogs";
        EXPECT_EQ(coins + kBedPrice * bedCount, kBedPrice * kStock) << bedCount << " beds";
        EXPECT_GE(dogCount, lastDogs + 1);
        std::set<int> identities;
        for (const auto& row : dogs) identities.insert(row.state03);
        EXPECT_EQ(identities.size(), dogs.size()) << "two dogs share an identity";
        lastDogs = dogCount;
    }
}

// The child: selects bed 2, then bed 1, through the shop rows' use button, as fast as it can.
[[noreturn]] void SwapBedsInALoop(const std::string& dataDir, bool firstRun, int reportFd) {
    using Kind = ORMAccess::CategoryType;
    using Use = ORMAccess::UseFlagType;
    RunChild(
        dataDir, reportFd,
        [&](scenes::RunObjects& objects) {
            ORMAccess* orm = objects.orm.get();
            if (firstRun) {
                if (!orm->Database()->Execute("DELETE FROM Tbl_User_Item WHERE category_id = 2").ok()) ::_exit(2);
                orm->InsertDataItem(Kind::Bed, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, Use::Cage1);
                orm->InsertDataItem(Kind::Bed, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, Use::Get);
            }
            std::array<ShopItem*, 2> rows{};
            for (int grade = 0; grade < 2; ++grade) {
                ShopItem* row = engine::GameObject::Create("Bed")->AddComponent<ShopItem>();
                row->itemType = grade == 0 ? BuyDiamondButton::ItemType::Bed1 : BuyDiamondButton::ItemType::Bed2;
                row->category = BuyDiamondWindow::Category::Bed;
                row->haveFlag = true;
                rows[static_cast<std::size_t>(grade)] = row;
            }
            return rows;
        },
        [](std::array<ShopItem*, 2>& rows) {
            for (ShopItem* row : {rows[1], rows[0]}) {
                row->useFlag = false;
                row->Click();
            }
            return true;
        });
}

TEST_F(BuyCrashTest, AKilledBedSwapLeavesExactlyOneBedPlaced) {
    std::mt19937 rng(20261230);
    const auto path = std::filesystem::path(dataDir()) / "DB" / "UserDB.bytes";
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const auto killed = testsupport::ForkAndKillAfterFirstReport(
            [&](int reportFd) { SwapBedsInALoop(dataDir(), round == 0, reportFd); }, rng, kWaitMs);
        engine::db::DatabaseManager db(path);
        ASSERT_NO_FATAL_FAILURE(testsupport::ExpectKilledAndIntact(killed, db));
        const auto beds = db.Query<Tbl_User_Item>("SELECT * FROM Tbl_User_Item WHERE category_id = ?", 2).value();
        ASSERT_EQ(beds.size(), 2u);
        int placed = 0;
        for (const auto& row : beds) placed += row.use_flag == 0 ? 1 : 0;
        EXPECT_EQ(placed, 1) << "beds placed after the kill";
    }
}

}  // namespace
}  // namespace economytest
