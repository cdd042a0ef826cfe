#pragma once
// The store SDK stand-in: products from a configuration, initialisation, purchases, purchases left
// pending until confirmed, failure reasons, restore. It answers on the main thread at the start of
// a later frame, as the store's own screens come and go.
//
// Tests script the outcomes (script()) and the store's account (AddUnfinishedPurchase), and read
// what was asked (calls()) and the transactions it holds. The account (its transactions, finished
// or not) is kept in "store_account.json" in the data folder, written whole after every change, so
// a purchase paid and never confirmed is still owed after the process is killed, as on a phone.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/enum_names.h"
#include "engine/core/object.h"
#include "engine/sdk/frame_queue.h"

namespace engine::sdk {

enum class ProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

// The stores a product may carry its own id for.
enum class StoreKind { AndroidStore, AppleStore, DevelopmentStore };

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};

// What the game answers for a delivered purchase: done, or kept open until confirmed.
enum class ProcessingResult { Complete, Pending };

// The reasons by name, as the game logs them ("PurchasingUnavailable").
const EnumNames<InitializationFailureReason>& InitializationFailureReasonNames();
const EnumNames<PurchaseFailureReason>& PurchaseFailureReasonNames();

struct ProductDefinition {
    std::string id;               // the generic product id
    std::string storeSpecificId;  // the id in the running store
    ProductType type = ProductType::Consumable;
};

struct Product {
    ProductDefinition definition;
    bool availableToPurchase = true;
    std::string receipt;  // set while a purchase of it is delivered; empty otherwise
    std::string transactionID;
    std::string localizedPriceString;
    bool hasReceipt() const { return !receipt.empty(); }
};
using ProductPtr = std::shared_ptr<Product>;

class PurchaseConfiguration {
public:
    struct Entry {
        std::string id;
        ProductType type;
        std::map<StoreKind, std::string> ids;  // per-store ids; a store without one uses `id`
    };
    PurchaseConfiguration& AddProduct(std::string id, ProductType type, std::map<StoreKind, std::string> ids = {});
    const std::vector<Entry>& products() const { return products_; }

private:
    std::vector<Entry> products_;
};

struct PurchaseEvent {
    ProductPtr purchasedProduct;
};

namespace detail {
struct StoreCore;
}

// Given to the listener once the store is ready.
class StoreController {
public:
    explicit StoreController(std::weak_ptr<detail::StoreCore> core) : core_(std::move(core)) {}
    std::vector<ProductPtr> products() const;
    // By generic id or store-specific id; none when the store's catalogue lacks it.
    ProductPtr WithID(const std::string& id) const;
    void InitiatePurchase(const ProductPtr& product);
    void InitiatePurchase(const std::string& productId);
    // Ends the pending transaction of a product that ProcessPurchase kept open.
    void ConfirmPendingPurchase(const ProductPtr& product);

private:
    std::weak_ptr<detail::StoreCore> core_;
};

class StoreExtensions {
public:
    explicit StoreExtensions(std::weak_ptr<detail::StoreCore> core) : core_(std::move(core)) {}
    // Delivers owned non-consumables again through ProcessPurchase, then reports the result.
    void RestoreTransactions(std::function<void(bool)> done);
    // Purchases waiting for someone's approval are reported here.
    void RegisterPurchaseDeferredListener(std::function<void(const ProductPtr&)> listener);

private:
    std::weak_ptr<detail::StoreCore> core_;
};

// Implemented by the game. A listener that is an engine object (a component) is skipped once destroyed.
class StoreListener {
public:
    virtual ~StoreListener() = default;
    virtual void OnInitialized(std::shared_ptr<StoreController> controller,
                               std::shared_ptr<StoreExtensions> extensions) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    // Called instead of the one above only when the script gives a failure message.
    virtual void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) = 0;
    virtual ProcessingResult ProcessPurchase(const PurchaseEvent& event) = 0;
    virtual void OnPurchaseFailed(const ProductPtr& product, PurchaseFailureReason reason) = 0;
};

enum class PurchaseOutcomeKind {
    Purchased,  // paid: delivered through ProcessPurchase
    Failed,     // OnPurchaseFailed with the reason
    Deferred,   // waiting for approval: the deferred listener hears of it, nothing is delivered
    NoAnswer,   // the store never comes back; the purchase stays in progress
};

struct PurchaseOutcome {
    PurchaseOutcomeKind kind = PurchaseOutcomeKind::Purchased;
    PurchaseFailureReason reason = PurchaseFailureReason::Unknown;
    bool emptyReceipt = false;  // delivered with no receipt (a damaged purchase)

    static PurchaseOutcome Purchased() { return {}; }
    static PurchaseOutcome Failed(PurchaseFailureReason r) { return {PurchaseOutcomeKind::Failed, r, false}; }
    static PurchaseOutcome Deferred() { return {PurchaseOutcomeKind::Deferred, PurchaseFailureReason::Unknown, false}; }
    static PurchaseOutcome NoAnswer() { return {PurchaseOutcomeKind::NoAnswer, PurchaseFailureReason::Unknown, false}; }
    static PurchaseOutcome NoReceipt() {
        return {PurchaseOutcomeKind::Purchased, PurchaseFailureReason::Unknown, true};
    }
};

struct StoreScript {
    std::optional<InitializationFailureReason> initializeFailure;
    std::string initializeFailureMessage;             // non-empty: the two-argument failure report is used
    int answerFrames = 1;                             // frames until the store answers anything; below 0: never
    std::set<std::string> unknownProducts;            // missing from the store's catalogue
    std::set<std::string> unavailableProducts;        // in the catalogue, not purchasable
    PurchaseOutcome purchaseOutcome;                  // for every purchase...
    std::map<std::string, PurchaseOutcome> outcomes;  // ...unless its product id is listed here
    bool restoreSucceeds = true;
    bool deliverTwice = false;  // every paid purchase reaches ProcessPurchase twice, as a store may
};

enum class StoreCallKind { Initialize, InitiatePurchase, ConfirmPendingPurchase, RestoreTransactions };

struct StoreCall {
    StoreCallKind kind;
    std::string productId;
};

struct Transaction {
    std::string id;
    std::string productId;
    bool finished = false;
};

class Purchasing : public EngineService {
public:
    Purchasing();
    ~Purchasing() override;
    static Purchasing& Current();

    // Starts the store with these products; the listener hears of it in a later frame. The listener
    // must outlive the store unless it is an engine object.
    void Initialize(StoreListener* listener, const PurchaseConfiguration& configuration);
    static StoreKind CurrentStore();

    // ---- for tests ----
    StoreScript& script();
    const std::vector<StoreCall>& calls() const;
    const std::vector<Transaction>& transactions() const;
    std::vector<Transaction> UnfinishedTransactions() const;
    // A purchase paid earlier and never confirmed: delivered again after each initialisation.
    void AddUnfinishedPurchase(const std::string& productId);
    bool initialized() const;
    bool purchaseInProgress() const;

    ServiceRank rank() const override { return ServiceRank::Purchasing; }

    void OnPhase(FramePhase phase) override;

private:
    std::shared_ptr<detail::StoreCore> core_;
};

}  // namespace engine::sdk
