// A sale bought for diamonds and killed at any moment is stored whole or not at all: the diamonds
// taken, the bundle granted and the purchase counted in the sale's history row go together. A
// child process buys a 50-diamond sale of three hammers in a loop and is killed at a random moment,
// again and again; after each kill the database passes SQLite's integrity check, and the hammers
// and the diamonds match the purchases the row counts.
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <string>

#include "economy/SaleManager.h"
#include "engine/db/database_manager.h"
#include "scenes/run_objects.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/kill_test.h"

namespace economytest {
namespace {

constexpr int kRounds = 10;
constexpr int kMaxPurchasesPerChild = 20000;
constexpr int kWaitMs = 20000;
constexpr int kPrice = 50;
constexpr int kHammers = 3;
constexpr int kStart = kPrice * 1000000;
constexpr int kSaleId = 12;

// The child: a run of the app that buys the sale as fast as it can and reports each purchase.
[[noreturn]] void BuyInALoop(const std::string& dataDir, bool firstRun, int reportFd) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    engine::EngineOptions options;
    options.dataDir = dataDir;
    options.seed = 7;
    engine::Engine run(std::move(options));
    scenes::RunObjects objects = scenes::BuildRunObjects({.startMainManager = false});
    SaveData* save = objects.save.get();
    if (firstRun) {
        save->data.diamondPoint = kStart;
        if (!save->Save()) ::_exit(2);
    }
    auto* sales = engine::GameObject::Create("SaleManager")->AddComponent<SaleManager>();
    Mst_Sale sale;
    sale.id = kSaleId;
    sale.item_info = "11_1_3";
    sale.before = 100;
    sale.after = kPrice;
    for (int i = 0; i < kMaxPurchasesPerChild; ++i) {
        // Chosen afresh each time, as the next screen would choose a repeating sale.
        sales->sale = sale;
        sales->itemInfoList = SaleManager::ParseItemInfo(sale.item_info, sale.id);
        sales->money = kPrice;
        sales->bought = false;
        const int diamonds = save->data.diamondPoint;
        sales->BuyDiamond();
        if (!sales->bought || save->data.diamondPoint != diamonds - kPrice) ::_exit(3);
        if (::write(reportFd, &i, sizeof i) != sizeof i) ::_exit(4);
    }
    ::_exit(0);
}

class SaleCrashTest : public testsupport::EngineTest {};

TEST_F(SaleCrashTest, AKilledSalePurchaseIsStoredWholeOrNotAtAll) {
    std::mt19937 rng(20261230);
    const auto path = std::filesystem::path(dataDir()) / "DB" / "UserDB.bytes";
    int lastBought = 0;

    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const auto killed = testsupport::ForkAndKillAfterFirstReport(
            [&](int reportFd) { BuyInALoop(dataDir(), round == 0, reportFd); }, rng, kWaitMs);
        engine::db::DatabaseManager db(path);
        ASSERT_NO_FATAL_FAILURE(testsupport::ExpectKilledAndIntact(killed, db));

        const auto ints = db.Query<Tbl_Data_Int>("SELECT * FROM Tbl_Data_Int ORDER BY Id").value();
        ASSERT_EQ(ints.size(), 64u);
        const int diamonds = ints[static_cast<std::size_t>(SaveData::tbl_data_int_index::diamondPoint)].Data;
        const int hammers = ints[static_cast<std::size_t>(SaveData::tbl_data_int_index::hammerPoint)].Data;
        const auto rows = db.Query<Tbl_User_Item>("SELECT * FROM Tbl_User_Item WHERE category_id = ? AND item_id = ?",
                                                  static_cast<int>(ORMAccess::CategoryType::Sale), kSaleId)
                              .value();
        ASSERT_EQ(rows.size(), 1u) << "one history row per sale";
        const int bought = rows[0].use_flag;
        EXPECT_EQ(hammers, kHammers * bought);
        EXPECT_EQ(diamonds + kPrice * bought, kStart) << bought << " purchases";
        EXPECT_GE(bought, lastBought + 1);
        lastBought = bought;
    }
}

}  // namespace
}  // namespace economytest
