// Store purchases through the main manager: each delivered transaction granted exactly once and
// confirmed to the store only once its grant is stored, on a real save and the scripted store.
#include "engine/sdk/install_tracking.h"
#include "engine/sdk/sdk_settings.h"
#include "services/analytics/GoogleAnalyticsManager.h"
#include "services/analytics/MatInit.h"
#include "tests/services/purchase_fixture.h"

namespace purchasetest {
namespace {

using engine::sdk::PurchaseFailureReason;
using engine::sdk::PurchaseOutcome;
using engine::sdk::StoreCallKind;

// One row holds the state set before a purchase and the totals expected after it. For example, the
// first starterpack row starts with itemPack 1 and ItemPackNum 3, and ends with 25 diamonds, 3 of
// each item and itemPack 2. With itemPack -1 the value stays -1, and an ItemPackNum of -4 gives no
// items while the diamonds still arrive.
struct GrantCase {
    const char* productId;
    int itemPackNum;
    int itemPackBefore;
    int livesBefore;
    // Expected after the grant:
    int diamonds;
    int isPurchase;
    int items;  // each of cross, bomb, rainbow, hammer
    int itemPack;
    int lives;
    int continues;
    int eventContinues;
};

class StorePurchaseTest : public PurchaseTest {};

TEST_F(StorePurchaseTest, EachProductGrantsOnceSavesAndRunsItsActionAfterTheCommit) {
    const GrantCase cases[] = {
        {"diamond3", 1, -1, 5, 60, 1, 0, -1, 5, 0, 0},           {"starterpack", 3, 1, 5, 25, 0, 3, 2, 5, 0, 0},
        {"starterpack", 3, -1, 5, 25, 0, 3, -1, 5, 0, 0},        {"starterpack", -4, 1, 5, 25, 0, 0, 2, 5, 0, 0},
        {"lifepoint", 1, -1, 5, 0, 0, 0, -1, 10, 0, 0},          {"continueticket", 1, -1, 5, 0, 0, 0, -1, 5, 1, 0},
        {"eventcontinueticket", 1, -1, 5, 0, 0, 0, -1, 5, 0, 1},
    };
    ASSERT_TRUE(InitStore());
    for (const GrantCase& c : cases) {
        SCOPED_TRACE(std::string(c.productId) + " pack " + std::to_string(c.itemPackNum));
        // The expected values are totals, not differences, so each row has to start from fresh
        // data or the previous row's grant would be counted too.
        data() = SaveData::Data{};
        data().itemPack = c.itemPackBefore;
        data().chancePoint = c.livesBefore;
        // Nonzero here, and the pack flag true below, so that the reset checked for the starter
        // pack is a visible change.
        data().StarterTimer = 100;
        // The starting state is stored first, so the record holds no part of this row's grant when
        // the purchase begins.
        ASSERT_TRUE(save().Save());
        DiamondShop::diamondInfoList = {Diamond3Row()};
        DiamondShop::ItemPackNum = c.itemPackNum;
        DiamondShop::ItemPackFlag = true;
        bool savedWhenRun = false;
        int runs = 0;
        main().Purchase(c.productId, true, [&] {
            ++runs;
            // Saved() is sampled inside the action because a check after Settle() could not tell
            // whether the commit came before or after the action.
            savedWhenRun = Saved();
        });
        ASSERT_TRUE(Settle());
        EXPECT_EQ(runs, 1);
        EXPECT_TRUE(savedWhenRun) << "the action ran before the grant was stored";
        EXPECT_EQ(data().diamondPoint, c.diamonds);
        EXPECT_EQ(data().isPurchase, c.isPurchase);
        for (int v : {data().crossPoint, data().bombPoint, data().rainbowPoint, data().hammerPoint})
            EXPECT_EQ(v, c.items);
        EXPECT_EQ(data().itemPack, c.itemPack);
        EXPECT_EQ(data().chancePoint, c.lives);
        EXPECT_EQ(data().continuePoint, c.continues);
        EXPECT_EQ(data().eventContinueTicket, c.eventContinues);
        if (std::string(c.productId) == "starterpack") {
            EXPECT_EQ(data().StarterTimer, 0.0f);
            EXPECT_FALSE(DiamondShop::ItemPackFlag);
        }
        EXPECT_TRUE(Saved());
        EXPECT_TRUE(store().UnfinishedTransactions().empty());
        // The started record is written when the purchase begins and has to be gone once the
        // transaction is finished.
        EXPECT_FALSE(orm().GetPurchaseStarted(c.productId).has_value());
    }
}

TEST_F(StorePurchaseTest, ADiamondProductCountsItsYenPriceAndGrantsNoMoreThanTheCounterHolds) {
    // The store is not set up here: BuyCheckDiamond is called directly and finds the product
    // through this row.
    DiamondShop::diamondInfoList = {Diamond3Row()};
    int revenue = 0;
    EXPECT_TRUE(main().BuyCheckDiamond("diamond3", revenue));
    EXPECT_EQ(revenue, 480);
    EXPECT_EQ(data().diamondPoint, 60);
    EXPECT_EQ(data().isPurchase, 1);
    // A product without a diamond row is refused, and the caller's revenue stays as it was passed
    // in.
    int none = 0;
    EXPECT_FALSE(main().BuyCheckDiamond("lifepoint", none));
    EXPECT_EQ(none, 0);

    // The counter is 47 below the int maximum, so adding 60 would overflow. It stops at
    // 2147483647, and the call still reports success.
    data().diamondPoint = 2147483600;
    EXPECT_TRUE(main().BuyCheckDiamond("diamond3", revenue));
    EXPECT_EQ(data().diamondPoint, 2147483647);
}

TEST_F(StorePurchaseTest, ACancelledPurchaseGrantsNothingAndDropsItsAction) {
    ASSERT_TRUE(InitStore());
    DiamondShop::diamondInfoList = {Diamond3Row()};
    store().script().outcomes["diamond3"] = PurchaseOutcome::Failed(PurchaseFailureReason::UserCancelled);
    int runs = 0;
    main().Purchase("diamond3", true, [&] { ++runs; });
    // Checked before a frame has run: Purchase() writes the record itself, and the cancellation
    // removes it, so after Settle() it could no longer be seen.
    EXPECT_TRUE(orm().GetPurchaseStarted("diamond3").has_value()) << "recorded before the store is asked";
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(PurchaseManager::IsLoading);
    EXPECT_EQ(data().diamondPoint, 0);
    EXPECT_FALSE(orm().GetPurchaseStarted("diamond3").has_value());
    // An action left behind here would run on the success of a later, unrelated purchase.
    EXPECT_FALSE(main().buySuccessAction);

    // The next purchase runs its own action only.
    store().script().outcomes.clear();
    int nextRuns = 0;
    main().Purchase("diamond3", true, [&] { ++nextRuns; });
    ASSERT_TRUE(Settle());
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(nextRuns, 1);
    EXPECT_EQ(data().diamondPoint, 60);
}

TEST_F(StorePurchaseTest, ASecondStartIsRefusedAndTheFirstKeepsItsAction) {
    ASSERT_TRUE(InitStore());
    // The delayed answer keeps the first purchase open while the second one is started.
    store().script().answerFrames = 5;
    int first = 0, second = 0;
    main().Purchase("lifepoint", true, [&] { ++first; });
    // A different product is used so the counters show which purchase went through: lives go from
    // 5 to 10 and continues stay at 0.
    main().Purchase("continueticket", true, [&] { ++second; });
    ASSERT_TRUE(Settle());
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(data().chancePoint, 10);
    EXPECT_EQ(data().continuePoint, 0);
    // The second start is turned away before it reaches the store, so it leaves no transaction to
    // clean up.
    EXPECT_EQ(Calls(StoreCallKind::InitiatePurchase), 1);
}

TEST_F(StorePurchaseTest, ATransactionDeliveredTwiceIsGrantedOnceAndConfirmed) {
    ASSERT_TRUE(InitStore());
    // The store hands over the same transaction two times. The repeat must add no lives and must
    // not rerun the action, yet the transaction still has to end up confirmed.
    store().script().deliverTwice = true;
    int runs = 0;
    main().Purchase("lifepoint", true, [&] { ++runs; });
    ASSERT_TRUE(Settle());
    EXPECT_EQ(data().chancePoint, 10);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(store().UnfinishedTransactions().empty());
}

TEST_F(StorePurchaseTest, ADogProductGrantsItsBreedOnceEvenDeliveredTwice) {
    // The list is switched before InitStore(), so the store is set up with the dog products.
    productList = kDogProductList;
    ASSERT_TRUE(InitStore());
    store().script().deliverTwice = true;
    // The number in the product id is the breed granted: cat22 gives breed 22. Using a new breed
    // per pass keeps the row count at one, even though earlier dogs remain in the table.
    for (const auto& [productId, breed] : {std::pair{"cat22", 22}, std::pair{"cat17", 17}, std::pair{"cat18", 18}}) {
        SCOPED_TRACE(productId);
        int runs = 0;
        main().Purchase(productId, true, [&] { ++runs; });
        ASSERT_TRUE(Settle());
        EXPECT_EQ(runs, 1);
        const std::vector<Tbl_User_Item> rows = Rows(economytest::Kind::Cat, breed);
        ASSERT_EQ(rows.size(), 1u) << "one dog for one transaction";
        EXPECT_EQ(rows[0].state03, 0);
        EXPECT_EQ(rows[0].use_flag, static_cast<int>(ORMAccess::UseFlagType::Waiting));
        EXPECT_TRUE(store().UnfinishedTransactions().empty());
        EXPECT_FALSE(orm().GetPurchaseStarted(productId).has_value());
    }
    EXPECT_EQ(data().diamondPoint, 0);
    EXPECT_EQ(data().isPurchase, 0) << "only diamond products count as purchases";
}

TEST_F(StorePurchaseTest, ADeliveryAfterItsCallerIsGoneGrantsWithoutRunningTheAction) {
    ASSERT_TRUE(InitStore());
    // The answer takes several frames, which leaves time to destroy the caller before the delivery
    // arrives.
    store().script().answerFrames = 4;
    auto* caller = engine::GameObject::Create("SaleWindow")->AddComponent<economytest::CallCounter>();
    engine::Ref<economytest::CallCounter> ref(caller);
    int runs = 0;
    main().Purchase(
        "lifepoint", true, [&] { ++runs; }, "", caller->gameObject());
    // The purchase was tied to this object. Its action may refer to things that died with it, so
    // the action is dropped, but the player has paid and the grant must still happen.
    engine::Destroy(caller->gameObject());
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(ref);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(data().chancePoint, 10);
    EXPECT_TRUE(store().UnfinishedTransactions().empty());
}

TEST_F(StorePurchaseTest, ADeliveryNoGrantMatchesStaysPendingAndRunsNothing) {
    ASSERT_TRUE(InitStore());
    int runs = 0;
    // The store delivers this product, but no grant handles it. Confirming it would close a paid
    // transaction with nothing given, so it stays both in the store's unfinished list and in
    // _purchasedProductList.
    main().Purchase("mystery", true, [&] { ++runs; });
    ASSERT_TRUE(Settle());
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(store().UnfinishedTransactions().size(), 1u);
    EXPECT_EQ(PurchaseManager::_purchasedProductList.size(), 1u);
    EXPECT_EQ(Calls(StoreCallKind::ConfirmPendingPurchase), 0);
}

TEST_F(StorePurchaseTest, APurchaseDeliveredUnaskedIsGrantedOnceTheStoreIsReadyWithoutPayment) {
    // Added before the setup, so it stands for a transaction left over from an earlier run: it is
    // delivered without a Purchase() call in this one.
    store().AddUnfinishedPurchase("lifepoint");
    ASSERT_TRUE(InitStore());
    ASSERT_TRUE(Settle());
    EXPECT_EQ(data().chancePoint, 10);
    EXPECT_TRUE(Saved());
    EXPECT_TRUE(store().UnfinishedTransactions().empty());
    // No new purchase was started, so the player is not charged a second time for the leftover
    // transaction.
    EXPECT_EQ(Calls(StoreCallKind::InitiatePurchase), 0);
    EXPECT_TRUE(PurchaseManager::_purchasedProductList.empty());
}

TEST_F(StorePurchaseTest, AnUnaskedDiamondPurchaseWaitsForItsRowThenIsGranted) {
    engine::GameObject* root = engine::GameObject::Create("Root");
    DiamondShop* shop = nullptr;
    {
        engine::BuildScope scope;
        shop = root->AddComponent<DiamondShop>();
    }
    (void)shop;
    // diamondInfoList is not filled by hand as in the other tests, so the delivery arrives before
    // the row that says how many diamonds it is worth.
    store().AddUnfinishedPurchase("diamond3");
    ASSERT_TRUE(InitStore());
    // The rows are asked for without a window; the grant follows their answer.
    ASSERT_TRUE(FramesUntil([&] { return data().diamondPoint == 60; }, 2000));
    EXPECT_EQ(data().isPurchase, 1);
    EXPECT_TRUE(store().UnfinishedTransactions().empty());
    EXPECT_EQ(Calls(StoreCallKind::InitiatePurchase), 0);
}

TEST_F(StorePurchaseTest, AFailedCommitConfirmsNothingAndTheNextRunGrantsOnce) {
    ASSERT_TRUE(InitStore());
    int runs = 0;
    {
        // The lock must cover Settle() as well, since the grant's commit happens while the frames
        // run and not inside Purchase().
        economytest::DatabaseLock lock(dataDir() + "/DB/UserDB.bytes");
        main().Purchase("lifepoint", true, [&] { ++runs; });
        ASSERT_TRUE(Settle());
    }
    EXPECT_EQ(data().chancePoint, 5) << "the memory is put back";
    EXPECT_EQ(runs, 0);
    // The unconfirmed transaction is what lets the next run deliver the purchase again.
    ASSERT_EQ(store().UnfinishedTransactions().size(), 1u);

    // The first run grants the redelivered purchase, taking lives from 5 to 10. The second shows
    // that nothing is left to deliver, so the stored 10 stays.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        RestartRun();
        ASSERT_TRUE(InitStore());
        ASSERT_TRUE(Settle());
        EXPECT_EQ(data().chancePoint, 10);
        EXPECT_TRUE(store().UnfinishedTransactions().empty());
    }
}

TEST_F(StorePurchaseTest, ABuyBeforeTheListArrivesFetchesItAndBuysTheSameProduct) {
    int runs = 0;
    // InitStore() is left out on purpose: the purchase has to fetch the list itself and then
    // continue with the product that was asked for.
    main().Purchase("lifepoint", true, [&] { ++runs; });
    ASSERT_TRUE(FramesUntil([&] { return runs == 1; }, 2000));
    EXPECT_EQ(data().chancePoint, 10);

    // A product the list lacks: no purchase, no action.
    int unknown = 0;
    main().Purchase("diamond9", true, [&] { ++unknown; });
    ASSERT_TRUE(Settle());
    EXPECT_EQ(unknown, 0);
    // The one call belongs to lifepoint; the unknown product is turned away before the store is
    // asked.
    EXPECT_EQ(Calls(StoreCallKind::InitiatePurchase), 1);
}

TEST_F(StorePurchaseTest, WithoutADeviceIdTheStoreIsNotSetUp) {
    Global::deviceId.clear();
    bool ran = false;
    main().InitPurchase([&] { ran = true; });
    // A fixed number of frames is run because there is no event to wait for when nothing should
    // happen.
    for (int i = 0; i < 30; ++i) eng().Step(0.0f);
    EXPECT_FALSE(ran);
    EXPECT_EQ(PurchaseManager::IsInitialized, Status::Idle);
    // Other requests are allowed; what must not go out is the one for the product list.
    EXPECT_TRUE(server->requests().empty() || Posts("/Purchase/GetProductList").empty());
}

// The grant reports the purchase: one transaction hit and one tracked purchase under the player's id.
TEST_F(StorePurchaseTest, AGrantedPurchaseIsReportedToAnalyticsAndTheTracker) {
    // Sends the analytics hits to the local test server, where their query can be read back.
    eng().app().config[BV::GoogleAnalytics::GoogleAnalyticsManager::HostConfigKey] = server->baseUrl();
    test_support::ServerReply gif;
    gif.contentType = "image/gif";
    server->On("/collect", gif);
    {
        engine::BuildScope scope;
        auto* mat = engine::GameObject::Create("MatInit")->AddComponent<MatInit>();
        // Both ids are set before the build scope closes; the init flag is read after it.
        mat->advertiserId = "adv";
        mat->conversionKey = "key";
    }
    ASSERT_TRUE(MatInit::init);
    data().user_id = 31;
    ASSERT_TRUE(InitStore());
    main().Purchase("lifepoint", true, [] {});
    ASSERT_TRUE(Settle());
    std::string hit;
    ASSERT_TRUE(FramesUntil([&] {
        // The hit goes out on its own time, so the requests are searched again on each frame until
        // one for /collect appears.
        for (const auto& r : server->requests())
            if (r.path == "/collect") hit = r.query;
        return !hit.empty();
    }));
    // Only the end of the query is compared. The product id serves as both transaction id and
    // affiliation, revenue is the 99 yen price, and tax and shipping are 0.
    const std::string tail = "&ti=lifepoint&ta=lifepoint&tr=99&tt=0&ts=0&cu=JPY";
    // With a shorter hit the unsigned subtraction below would wrap around and substr would throw.
    ASSERT_GE(hit.size(), tail.size());
    EXPECT_EQ(hit.substr(hit.size() - tail.size()), tail) << hit;
    const auto& tracked = engine::sdk::InstallTracking::Current().events();
    // Exactly one event is required before its fields are read by index.
    ASSERT_EQ(tracked.size(), 1u);
    EXPECT_EQ(tracked[0].referenceId, "lifepoint");
    EXPECT_EQ(tracked[0].revenue, 99);
    EXPECT_EQ(tracked[0].userId, "31");
}

}  // namespace
}  // namespace purchasetest
