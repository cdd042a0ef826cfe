// The store-purchase library on its own: what it reports to its listener, the product list it
// takes from the server, and when it lets a purchase start.
#include <vector>

#include "tests/services/purchase_fixture.h"

namespace purchasetest {
namespace {

using BV::Purchase::ProductDto;
using BV::Purchase::ProductJson;
using BV::Purchase::PurchaseJson;
using engine::sdk::PurchaseFailureReason;
using engine::sdk::PurchaseOutcome;

// Records every report; a delivery counts as stored unless told otherwise.
class RecordingListener : public engine::Behaviour, public BV::Purchase::IPurchaseListener {
    ENGINE_COMPONENT(RecordingListener)
public:
    // Set-up errors and purchase errors go to separate lists, so a test can compare one whole
    // list, order included, without the other mixing in.
    std::vector<std::string> initFailures, purchaseFailures, delivered;
    int initialized = 0;
    // The answer OnPurchaseSeccess gives the manager. While it is false, a delivery stays in
    // _purchasedProductList and its transaction stays unfinished at the store.
    bool store = true;
    void OnInitializeSeccess(const ProductJson&) override { ++initialized; }
    void OnInitializeFailed(const std::string& error) override { initFailures.push_back(error); }
    bool OnPurchaseSeccess(const PurchaseJson& json) override {
        // Product and transaction are joined, so two equal entries mean that the same transaction
        // was delivered again and not that a second one was paid.
        delivered.push_back(json.productId + "/" + json.transactionId);
        return store;
    }
    void OnPurchaseFailed(const std::string& error) override { purchaseFailures.push_back(error); }
    void OnRegisterPurchaseDeferred(const engine::sdk::Product&) override {}
    void OnRestoreTransactionsSuccess(bool) override {}
    void OnRestoreTransactionsFailed(const std::string&) override {}
};

class PurchaseManagerTest : public PurchaseTest {
protected:
    void SetUp() override {
        PurchaseTest::SetUp();
        // A skip in the base SetUp only returns from that function, so it has to be asked again
        // here before the listener is created.
        if (IsSkipped()) return;
        listener = engine::GameObject::Create("Listener")->AddComponent<RecordingListener>();
    }
    // Waits for the end of Loading, not for Complete. It therefore also returns true after a
    // failed set-up, which leaves the status at Idle; tests that care about the outcome check
    // IsInitialized or the listener.
    bool Init() {
        PurchaseManager::Initialize(listener.get(), "device-1");
        return FramesUntil([] { return PurchaseManager::IsInitialized != Status::Loading; });
    }
    engine::Ref<RecordingListener> listener;
};

TEST_F(PurchaseManagerTest, ACancelledPurchaseReportsTwoFailuresAndEnds) {
    ASSERT_TRUE(Init());
    store().script().purchaseOutcome = PurchaseOutcome::Failed(PurchaseFailureReason::UserCancelled);
    // Positions count from 1 in the server's list, so 2 is diamond3.
    PurchaseManager::Purchase(2);
    EXPECT_TRUE(PurchaseManager::IsLoading);
    ASSERT_TRUE(Settle());
    // One failure gives two reports in this order: a general text, then the reason by name.
    EXPECT_EQ(
        listener->purchaseFailures,
        (std::vector<std::string>{"課金処理が失敗しました", "Product:null, PurchaseFailureReason:UserCancelled"}));
    EXPECT_FALSE(PurchaseManager::IsLoading);
    EXPECT_TRUE(listener->delivered.empty());
}

TEST_F(PurchaseManagerTest, StartsThatCannotRunAreRefusedWithTheirText) {
    // Before the store is set up (its first set-up failed).
    store().script().initializeFailure = engine::sdk::InitializationFailureReason::AppNotKnown;
    // Passes although the store is scripted to fail, since Init only asks that Loading is over.
    ASSERT_TRUE(Init());
    listener->initFailures.clear();
    PurchaseManager::Purchase(1);
    store().script().initializeFailure.reset();
    store().script().unknownProducts = {"diamond3"};
    // The failed set-up left the status at Idle, so a second one may start; this time the store
    // knows the list except diamond3.
    ASSERT_TRUE(Init());
    // Positions outside the list, a product the store lacks, then a start while one runs.
    PurchaseManager::Purchase(0);
    // The list has ten entries, so 0 and 11 are the nearest positions outside it on either side.
    PurchaseManager::Purchase(11);
    PurchaseManager::Purchase(2);
    EXPECT_FALSE(PurchaseManager::IsLoading) << "an unknown product does not block the next";
    // With five frames until the answer, the purchase of position 1 is still running when position
    // 4 is asked for.
    store().script().answerFrames = 5;
    PurchaseManager::Purchase(1);
    PurchaseManager::Purchase(4);
    // The texts follow the refused calls: position 1 before the set-up, then 0, 11 and 2, and last
    // 4 during the running purchase.
    EXPECT_EQ(listener->purchaseFailures,
              (std::vector<std::string>{"初期化処理が終わっていません", "商品が存在しません", "商品が存在しません",
                                        "商品が存在しません", "他の課金処理が実行中です"}));
    ASSERT_TRUE(Settle());
    ASSERT_EQ(listener->delivered.size(), 1u);
    EXPECT_EQ(listener->delivered[0].substr(0, 9), "diamond1/");
}

TEST_F(PurchaseManagerTest, InitialisationsThatCannotRunAreRefused) {
    PurchaseManager::Initialize(listener.get(), "device-1");
    // Comes in the same frame as the first call, so it meets Loading and is refused without
    // disturbing that set-up.
    PurchaseManager::Initialize(listener.get(), "device-1");
    ASSERT_TRUE(FramesUntil([] { return PurchaseManager::IsInitialized == Status::Complete; }));
    store().script().answerFrames = 5;
    PurchaseManager::Purchase(1);
    PurchaseManager::Initialize(listener.get(), "device-1");
    // The purchase has to be over first, or the next call would be refused as busy and not for the
    // network.
    ASSERT_TRUE(Settle());
    // Offline, the listener registered so far hears of it.
    eng().app().internetReachability = engine::NetworkReachability::NotReachable;
    PurchaseManager::Initialize(listener.get(), "device-1");
    // Put back before another frame runs: the refusal has to come from within the Initialize call
    // itself.
    eng().app().internetReachability = engine::NetworkReachability::ReachableViaLocalAreaNetwork;
    EXPECT_EQ(listener->initFailures,
              (std::vector<std::string>{"初期化処理が実行中です", "他の課金処理が実行中です", "通信ができません"}));
    // Of the four calls only the first set anything up, and the refused ones left the status at
    // Complete.
    EXPECT_EQ(listener->initialized, 1);
    EXPECT_EQ(PurchaseManager::IsInitialized, Status::Complete);
}

TEST_F(PurchaseManagerTest, AFailedListRequestEndsTheSetUp) {
    // An answer with eof false counts as a failed request even though it arrived and parses.
    productList = R"({"eof":false,"error":"busy"})";
    ASSERT_TRUE(Init());
    EXPECT_EQ(PurchaseManager::IsInitialized, Status::Idle);
    EXPECT_EQ(listener->initFailures, (std::vector<std::string>{"商品リストの取得に失敗しまいした"}));
}

TEST_F(PurchaseManagerTest, AStoreThatFailsToStartIsReportedTwice) {
    store().script().initializeFailure = engine::sdk::InitializationFailureReason::PurchasingUnavailable;
    ASSERT_TRUE(Init());
    EXPECT_EQ(PurchaseManager::IsInitialized, Status::Idle);
    EXPECT_EQ(listener->initFailures, (std::vector<std::string>{"初期化処理に失敗しました", "PurchasingUnavailable"}));
}

TEST_F(PurchaseManagerTest, TheServerListLosesEntriesTheStoreCannotTake) {
    ProductJson json;
    json.eof = true;
    // Entry 1 stays. Entry 2 has no id, 3 repeats diamond1, and 4 and 5 have the types 3 and -1,
    // which are not accepted. Entry 6 stays with type 1, so two of six remain, in their order.
    json.productList = {{1, "diamond1", 0},     {2, "", 0},     {3, "diamond1", 0}, {4, "lifepoint", 3},
                        {5, "starterpack", -1}, {6, "cat22", 1}};
    const ProductJson sound = PurchaseManager::SoundProductList(json);
    std::vector<std::string> ids;
    for (const ProductDto& p : sound.productList) ids.push_back(p.productId);
    EXPECT_EQ(ids, (std::vector<std::string>{"diamond1", "cat22"}));
}

TEST_F(PurchaseManagerTest, AnUnstoredDeliveryIsKeptAndConfirmedOnlyOnceStored) {
    ASSERT_TRUE(Init());
    listener->store = false;
    PurchaseManager::Purchase(4);
    ASSERT_TRUE(Settle());
    // The refused delivery is held in two places: in the manager's list and as an unfinished
    // transaction at the store.
    ASSERT_EQ(PurchaseManager::_purchasedProductList.size(), 1u);
    EXPECT_EQ(store().UnfinishedTransactions().size(), 1u);

    // The next start of the product completes the kept one without a second payment.
    listener->store = true;
    PurchaseManager::Purchase(4);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(listener->delivered.size(), 2u);
    // Equal strings include the transaction id, so the second delivery is the kept purchase and
    // not a new one.
    EXPECT_EQ(listener->delivered[0], listener->delivered[1]);
    EXPECT_TRUE(PurchaseManager::_purchasedProductList.empty());
    EXPECT_TRUE(store().UnfinishedTransactions().empty());
    // Still one transaction after two starts, which shows that only one payment was made.
    EXPECT_EQ(store().transactions().size(), 1u);
}

TEST_F(PurchaseManagerTest, ADeliveryWithoutReceiptIsNotValid) {
    ASSERT_TRUE(Init());
    store().script().purchaseOutcome = PurchaseOutcome::NoReceipt();
    PurchaseManager::Purchase(1);
    ASSERT_TRUE(Settle());
    // The missing receipt is caught before the listener is asked to store anything, so it hears a
    // failure and no delivery.
    EXPECT_EQ(listener->purchaseFailures, (std::vector<std::string>{"有効な商品ではありません"}));
    EXPECT_TRUE(listener->delivered.empty());
}

}  // namespace
}  // namespace purchasetest
