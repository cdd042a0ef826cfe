// A store purchase killed at any moment is granted exactly once: a child run buys diamonds in a
// loop and is killed at a random moment, again and again. After each kill the database passes
// SQLite's integrity check, and once a new run has taken the deliveries the store still owes, the
// diamonds are the start plus the pack's diamonds for every transaction the store holds as paid,
// and every one of them is confirmed.
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <random>

#include "engine/db/database_manager.h"
#include "tests/services/purchase_fixture.h"
#include "tests/support/kill_test.h"

namespace purchasetest {
namespace {

constexpr int kRounds = 8;
constexpr int kMaxPurchasesPerChild = 5000;
constexpr int kWaitMs = 20000;
constexpr int kPack = 10;
constexpr int kStart = 7;

DiamondInfo Diamond1Row() {
    return {"diamond1", 120, "0.99", kPack, "", "", "diamond_s", 0, "BuySuccessDiamond", false, 21};
}

// The child: a run of the app that buys as fast as the store answers and reports each grant.
[[noreturn]] void BuyInALoop(const std::string& dataDir, const std::string& serverUrl, const std::string& caFile,
                             bool firstRun, int reportFd) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    engine::EngineOptions options;
    options.dataDir = dataDir;
    options.seed = 7;
    engine::Engine run(std::move(options));
    run.app().config["server"] = serverUrl;
    run.app().config["ca_file"] = caFile;
    scenes::RunObjects objects = scenes::BuildRunObjects({.startMainManager = false});
    MainManager::instance = objects.main;
    Global::deviceId = "device-1";
    SaveData* save = objects.save.get();
    if (firstRun) {
        save->data.diamondPoint = kStart;
        if (!save->Save()) ::_exit(2);
    }
    DiamondShop::diamondInfoList = {Diamond1Row()};
    const auto step = [&](const std::function<bool()>& done, int frames) {
        for (int f = 0; f < frames && !done(); ++f) {
            run.Step(0.0f);
            ::usleep(500);
        }
        return done();
    };
    objects.main->InitPurchase(nullptr);
    if (!step([] { return PurchaseManager::IsInitialized == Status::Complete; }, 20000)) ::_exit(3);
    auto& store = engine::sdk::Purchasing::Current();
    // Deliveries owed from before the kill are granted first.
    if (!step([&] { return store.UnfinishedTransactions().empty(); }, 200)) ::_exit(4);
    for (int i = 0; i < kMaxPurchasesPerChild; ++i) {
        const int diamonds = save->data.diamondPoint;
        objects.main->Purchase("diamond1", true, nullptr);
        if (!step([&] { return !PurchaseManager::IsLoading && !store.purchaseInProgress(); }, 200)) ::_exit(5);
        if (save->data.diamondPoint != diamonds + kPack) ::_exit(6);
        if (::write(reportFd, &i, sizeof i) != sizeof i) ::_exit(7);
    }
    ::_exit(0);
}

class PurchaseCrashTest : public PurchaseTest {};

TEST_F(PurchaseCrashTest, AKilledPurchaseIsGrantedExactlyOnce) {
    std::mt19937 rng(20261229);
    const auto path = std::filesystem::path(dataDir()) / "DB" / "UserDB.bytes";
    const std::string url = server->baseUrl();
    const std::string ca = webtest::Certificates()->caFile();
    std::size_t lastPaid = 0;
    // The fixture's own run lets go of the files the children write.
    run = {};
    RestartEngine();

    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const auto killed = testsupport::ForkAndKillAfterFirstReport(
            [&](int reportFd) { BuyInALoop(dataDir(), url, ca, round == 0, reportFd); }, rng, kWaitMs);
        {
            engine::db::DatabaseManager db(path);
            ASSERT_NO_FATAL_FAILURE(testsupport::ExpectKilledAndIntact(killed, db));
        }

        // A new run takes what the store still owes.
        RestartRun();
        DiamondShop::diamondInfoList = {Diamond1Row()};
        ASSERT_TRUE(InitStore());
        ASSERT_TRUE(FramesUntil([&] { return store().UnfinishedTransactions().empty(); }, 500));
        const std::size_t paid = store().transactions().size();
        EXPECT_EQ(data().diamondPoint, kStart + kPack * static_cast<int>(paid)) << paid << " paid";
        EXPECT_GT(paid, lastPaid);
        lastPaid = paid;
        run = {};
        RestartEngine();
    }
}

}  // namespace
}  // namespace purchasetest
