/*
 * Runs the scripted store from its start through purchases, confirmations, restores and restarts,
 * with a listener that logs each report as a line of text. Initialize and InitiatePurchase only
 * queue work; the listener hears the outcome when a frame runs. What ProcessPurchase returns
 * decides whether a transaction is finished or stays open, and an open one is delivered again
 * after the next start. The account is kept in a file in the data directory, so transactions
 * survive an engine restart while the script and the controller do not.
 */
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/sdk/purchasing.h"
#include "tests/support/engine_fixture.h"

namespace {

using namespace engine::sdk;

// The expected strings in the tables use these names, so renaming an entry in the name tables
// changes what the tests compare.
std::string Name(PurchaseFailureReason r) { return PurchaseFailureReasonNames().Name(r); }
std::string Name(InitializationFailureReason r) { return InitializationFailureReasonNames().Name(r); }

// Records every report; answers deliveries as told.
struct Listener : StoreListener {
    // Not to be confused with the fixture's own log, which holds the engine's messages and is
    // checked for warnings.
    std::vector<std::string> log;
    // Stays null until the store reports a successful start, which is what StartStore checks.
    std::shared_ptr<StoreController> controller;
    std::shared_ptr<StoreExtensions> extensions;
    ProcessingResult answer = ProcessingResult::Complete;
    // Keeps each delivery, repeats included, so a test can confirm a product later or compare
    // transaction ids.
    std::vector<ProductPtr> delivered;

    void OnInitialized(std::shared_ptr<StoreController> c, std::shared_ptr<StoreExtensions> e) override {
        controller = std::move(c);
        extensions = std::move(e);
        log.push_back("initialized");
    }
    void OnInitializeFailed(InitializationFailureReason r) override { log.push_back("init failed " + Name(r)); }
    // The store calls this overload when the failure has a message and the one above when it has
    // none; one failure gives one log line.
    void OnInitializeFailed(InitializationFailureReason r, const std::string& m) override {
        log.push_back("init failed " + Name(r) + ": " + m);
    }
    // Complete finishes the transaction on return. Pending leaves it open until
    // ConfirmPendingPurchase is called with the product.
    ProcessingResult ProcessPurchase(const PurchaseEvent& e) override {
        delivered.push_back(e.purchasedProduct);
        log.push_back("process " + e.purchasedProduct->definition.id +
                      (e.purchasedProduct->hasReceipt() ? "" : " (no receipt)"));
        return answer;
    }
    // The product may be null, and is then logged as a dash.
    void OnPurchaseFailed(const ProductPtr& p, PurchaseFailureReason r) override {
        log.push_back("failed " + (p ? p->definition.id : std::string("-")) + " " + Name(r));
    }
};

class PurchasingTest : public testsupport::EngineTest {
protected:
    // Only diamond1 has a store id of its own, so tests can tell the game's id from the one the
    // store uses.
    PurchasingTest() {
        config.AddProduct("lifepoint", ProductType::Consumable)
            .AddProduct("diamond1", ProductType::Consumable, {{StoreKind::AndroidStore, "jp.example.diamond1"}})
            .AddProduct("cat22", ProductType::NonConsumable);
    }
    Purchasing& store() { return Purchasing::Current(); }
    // The log is cleared after the start, so tests see only what follows. The delivered list is
    // kept, because an open transaction may be handed over during this very frame.
    void StartStore() {
        store().Initialize(&listener, config);
        Frames(1);
        ASSERT_TRUE(listener.controller) << "the store did not start";
        listener.log.clear();
    }
    PurchaseConfiguration config;
    Listener listener;
};

TEST_F(PurchasingTest, PurchaseOutcomeTable) {
    struct Case {
        const char* what;
        std::function<void(StoreScript&)> script;
        std::string product;
        std::vector<std::string> expected;
        size_t unfinishedAfter;
    };
    std::vector<Case> cases = {
        {"paid", [](StoreScript&) {}, "lifepoint", {"process lifepoint"}, 0},
        {"cancelled",
         [](StoreScript& s) { s.purchaseOutcome = PurchaseOutcome::Failed(PurchaseFailureReason::UserCancelled); },
         "lifepoint",
         {"failed lifepoint UserCancelled"},
         0},
        {"declined for one product only",
         [](StoreScript& s) {
             s.outcomes["diamond1"] = PurchaseOutcome::Failed(PurchaseFailureReason::PaymentDeclined);
         },
         "diamond1",
         {"failed diamond1 PaymentDeclined"},
         0},
        {"paid without a receipt",
         [](StoreScript& s) { s.purchaseOutcome = PurchaseOutcome::NoReceipt(); },
         "lifepoint",
         {"process lifepoint (no receipt)"},
         0},
        {"not in the store's catalogue",
         [](StoreScript& s) { s.unknownProducts = {"cat22"}; },
         "cat22",
         {"failed cat22 ProductUnavailable"},
         0},
        {"not purchasable",
         [](StoreScript& s) { s.unavailableProducts = {"cat22"}; },
         "cat22",
         {"failed cat22 ProductUnavailable"},
         0},
        {"never answered", [](StoreScript& s) { s.purchaseOutcome = PurchaseOutcome::NoAnswer(); }, "lifepoint", {}, 0},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The account outlives the restart, so a transaction left open by one case would show up
        // in the unfinished count of the next.
        RestartEngine();
        // Assigning a fresh listener drops the old engine's controller and sets the answer back to
        // Complete. Its address stays the same.
        listener = Listener();
        c.script(store().script());
        StartStore();
        // The lookup may give null; the purchase is then started by id, so that the refusal still
        // reaches the listener.
        auto product = listener.controller->WithID(c.product);
        if (product)
            listener.controller->InitiatePurchase(product);
        else
            listener.controller->InitiatePurchase(c.product);
        EXPECT_TRUE(listener.log.empty()) << "answered inside the call";
        Frames(1);
        EXPECT_EQ(listener.log, c.expected);
        EXPECT_EQ(store().UnfinishedTransactions().size(), c.unfinishedAfter);
    }
}

TEST_F(PurchasingTest, APendingPurchaseStaysOpenUntilConfirmed) {
    StartStore();
    // Must be set before the frame that delivers the purchase, since the listener returns whatever
    // the field holds at that moment.
    listener.answer = ProcessingResult::Pending;
    listener.controller->InitiatePurchase("diamond1");
    Frames(1);
    ASSERT_EQ(listener.delivered.size(), 1u);
    ProductPtr p = listener.delivered[0];
    EXPECT_EQ(p->definition.storeSpecificId, "jp.example.diamond1");
    EXPECT_FALSE(p->transactionID.empty());
    // The receipt carries the transaction id, which ties the two together.
    EXPECT_NE(p->receipt.find(p->transactionID), std::string::npos);
    ASSERT_EQ(store().UnfinishedTransactions().size(), 1u);

    // While it is open, buying the same product again is refused.
    listener.controller->InitiatePurchase("diamond1");
    Frames(1);
    EXPECT_EQ(listener.log.back(), "failed diamond1 ExistingPurchasePending");

    listener.controller->ConfirmPendingPurchase(p);
    EXPECT_TRUE(store().UnfinishedTransactions().empty());
    // A second confirmation changes nothing and only leaves a warning.
    listener.controller->ConfirmPendingPurchase(p);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "nothing pending to confirm"));
}

TEST_F(PurchasingTest, OnePurchaseAtATime) {
    StartStore();
    // A purchase without an answer stays in progress, so the one for cat22 is refused even though
    // it is another product.
    store().script().purchaseOutcome = PurchaseOutcome::NoAnswer();
    listener.controller->InitiatePurchase("lifepoint");
    EXPECT_TRUE(store().purchaseInProgress());
    listener.controller->InitiatePurchase("cat22");
    Frames(1);
    EXPECT_EQ(listener.log, (std::vector<std::string>{"failed cat22 ExistingPurchasePending"}));
}

// While the store starts again, purchases through the old controller fail; only the latest start answers.
TEST_F(PurchasingTest, PurchasesWhileTheStoreRestartsFail) {
    StartStore();
    auto oldController = listener.controller;
    // With answers three frames away, two frames must stay silent and the third brings everything.
    store().script().answerFrames = 3;
    store().Initialize(&listener, config);
    // The second start replaces the first, so there is a single "initialized" for two calls. The
    // purchase made in between is reported after it, as a failure.
    store().Initialize(&listener, config);
    oldController->InitiatePurchase("lifepoint");
    Frames(2);
    EXPECT_TRUE(listener.log.empty());
    Frames(1);
    EXPECT_EQ(listener.log, (std::vector<std::string>{"initialized", "failed lifepoint PurchasingUnavailable"}));
}

TEST_F(PurchasingTest, InitializationFailures) {
    struct Case {
        const char* what;
        std::function<void(StoreScript&)> script;
        std::string expected;
    };
    std::vector<Case> cases = {
        {"store unavailable",
         [](StoreScript& s) { s.initializeFailure = InitializationFailureReason::PurchasingUnavailable; },
         "init failed PurchasingUnavailable"},
        {"with a message",
         [](StoreScript& s) {
             s.initializeFailure = InitializationFailureReason::AppNotKnown;
             s.initializeFailureMessage = "unknown app";
         },
         "init failed AppNotKnown: unknown app"},
        {"no product known",
         [](StoreScript& s) {
             // These are all the products of the fixture's configuration; a store that knows none
             // of them fails to start.
             s.unknownProducts = {"lifepoint", "diamond1", "cat22"};
         },
         "init failed NoProductsAvailable"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        RestartEngine();
        listener = Listener();
        c.script(store().script());
        store().Initialize(&listener, config);
        Frames(1);
        EXPECT_EQ(listener.log, (std::vector<std::string>{c.expected}));
        EXPECT_FALSE(store().initialized());
    }
}

TEST_F(PurchasingTest, UnconfirmedPurchasesComeBackAfterEachStart) {
    // Puts an open transaction into the account before the store has started, as if left from an
    // earlier run.
    store().AddUnfinishedPurchase("lifepoint");
    listener.answer = ProcessingResult::Pending;
    store().Initialize(&listener, config);
    Frames(1);
    EXPECT_EQ(listener.log, (std::vector<std::string>{"initialized", "process lifepoint"}));
    listener.log.clear();
    // The first delivery was answered Pending, so the purchase is still owed and the new start
    // hands it over again.
    store().Initialize(&listener, config);
    Frames(1);
    EXPECT_EQ(listener.log, (std::vector<std::string>{"initialized", "process lifepoint"}));

    // The last delivery belongs to the latest start. Once it is confirmed, the third start has
    // nothing left to deliver.
    listener.controller->ConfirmPendingPurchase(listener.delivered.back());
    listener.log.clear();
    store().Initialize(&listener, config);
    Frames(1);
    EXPECT_EQ(listener.log, (std::vector<std::string>{"initialized"}));
}

TEST_F(PurchasingTest, TheAccountOutlivesTheProcessWithItsOpenAndFinishedTransactions) {
    StartStore();
    listener.answer = ProcessingResult::Pending;
    listener.controller->InitiatePurchase("diamond1");
    Frames(1);
    listener.answer = ProcessingResult::Complete;
    // An open transaction blocks only its own product, so lifepoint can be bought while diamond1
    // waits for confirmation.
    listener.controller->InitiatePurchase("lifepoint");
    Frames(1);
    ASSERT_EQ(store().transactions().size(), 2u);
    // A copy, because the listener that holds the product is replaced below.
    const std::string open = listener.delivered[0]->transactionID;

    // The engine goes without a word, as a killed process does; the next one's store still owes it.
    RestartEngine();
    listener = Listener();
    // Pending again, or the delivery during the start would finish the transaction before the test
    // confirms it.
    listener.answer = ProcessingResult::Pending;
    ASSERT_EQ(store().UnfinishedTransactions().size(), 1u);
    EXPECT_EQ(store().UnfinishedTransactions()[0].id, open);
    StartStore();
    ASSERT_EQ(listener.delivered.size(), 1u);
    EXPECT_EQ(listener.delivered[0]->transactionID, open);
    listener.controller->ConfirmPendingPurchase(listener.delivered[0]);

    // A new purchase does not reuse an id of the account.
    listener.answer = ProcessingResult::Complete;
    listener.controller->InitiatePurchase("lifepoint");
    Frames(1);
    ASSERT_EQ(store().transactions().size(), 3u);
    EXPECT_NE(store().transactions()[2].id, store().transactions()[0].id);
    EXPECT_NE(store().transactions()[2].id, store().transactions()[1].id);

    RestartEngine();
    EXPECT_TRUE(store().UnfinishedTransactions().empty());
    // Finished transactions stay in the account's history: diamond1 and the two lifepoint
    // purchases.
    EXPECT_EQ(store().transactions().size(), 3u);
}

TEST_F(PurchasingTest, ADamagedAccountFileStartsAnEmptyAccount) {
    {
        // The inner scope closes the file, so the damaged text is on disk before the store is
        // first asked for its transactions.
        std::ofstream out(dataDir() + "/store_account.json");
        // The text is cut off before its closing brace, so it does not parse as JSON.
        out << "{\"transactions\": [{\"id\": 5}], \"next\": \"x\"";
    }
    EXPECT_TRUE(store().transactions().empty());
    StartStore();
    listener.controller->InitiatePurchase("lifepoint");
    Frames(1);
    EXPECT_EQ(listener.log, (std::vector<std::string>{"process lifepoint"}));
}

TEST_F(PurchasingTest, ARepeatedDeliveryHandsTheSameTransactionTwice) {
    StartStore();
    // The listener is called twice for one purchase, but the account records a single transaction,
    // so the id is what tells a repeat from a new purchase.
    store().script().deliverTwice = true;
    listener.answer = ProcessingResult::Pending;
    listener.controller->InitiatePurchase("lifepoint");
    Frames(1);
    ASSERT_EQ(listener.delivered.size(), 2u);
    EXPECT_EQ(listener.delivered[0]->transactionID, listener.delivered[1]->transactionID);
    EXPECT_EQ(store().transactions().size(), 1u);
}

TEST_F(PurchasingTest, RestoreDeliversOwnedNonConsumables) {
    StartStore();
    listener.controller->InitiatePurchase("cat22");
    listener.controller->InitiatePurchase("lifepoint");  // refused: one at a time
    Frames(1);
    // Tried again now that cat22 is done, so the account holds one purchase of each kind and the
    // restore has to leave the consumable out.
    listener.controller->InitiatePurchase("lifepoint");
    Frames(1);
    listener.log.clear();
    std::vector<bool> results;
    listener.extensions->RestoreTransactions([&](bool ok) { results.push_back(ok); });
    Frames(1);
    EXPECT_EQ(listener.log, (std::vector<std::string>{"process cat22"}));
    store().script().restoreSucceeds = false;
    listener.extensions->RestoreTransactions([&](bool ok) { results.push_back(ok); });
    Frames(1);
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
}

TEST_F(PurchasingTest, DeferredPurchasesGoToTheDeferredListener) {
    StartStore();
    std::vector<std::string> deferred;
    listener.extensions->RegisterPurchaseDeferredListener(
        [&](const ProductPtr& p) { deferred.push_back(p->definition.id); });
    // A deferred purchase is reported neither as processed nor as failed, and it no longer counts
    // as in progress, so it does not hold up the next one.
    store().script().purchaseOutcome = PurchaseOutcome::Deferred();
    listener.controller->InitiatePurchase("diamond1");
    Frames(1);
    EXPECT_EQ(deferred, (std::vector<std::string>{"diamond1"}));
    EXPECT_TRUE(listener.log.empty());
    EXPECT_FALSE(store().purchaseInProgress());
}

// A listener that is a component is not called once it is destroyed.
class ListenerComponent : public engine::Behaviour, public Listener {
    ENGINE_COMPONENT(ListenerComponent)
public:
    // Static, so the count can still be read after the component itself has been destroyed.
    static inline int initializedCalls = 0;
    void OnInitialized(std::shared_ptr<StoreController> c, std::shared_ptr<StoreExtensions> e) override {
        ++initializedCalls;
        Listener::OnInitialized(std::move(c), std::move(e));
    }
};

TEST_F(PurchasingTest, ADestroyedComponentListenerIsNotCalled) {
    ListenerComponent::initializedCalls = 0;
    // The living listener shows first that a component is called at all; otherwise the unchanged
    // count below would prove nothing.
    auto* live = engine::GameObject::Create("Live")->AddComponent<ListenerComponent>();
    store().Initialize(live, config);
    Frames(1);
    EXPECT_EQ(ListenerComponent::initializedCalls, 1);

    auto* go = engine::GameObject::Create("PurchaseManager");
    store().Initialize(go->AddComponent<ListenerComponent>(), config);
    // Destroyed after Initialize but before a frame runs, so the start is still queued when its
    // listener goes. Two frames give the answer more than the time it needs.
    engine::DestroyImmediate(go);
    Frames(2);
    EXPECT_EQ(ListenerComponent::initializedCalls, 1);
}

}  // namespace
