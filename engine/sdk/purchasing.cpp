/*
 * Simulates a store around one shared StoreCore, which holds the script, the catalogue, the
 * transactions and the queue of delayed answers. Initialize builds the catalogue and hands the
 * listener a controller and extensions that refer back to the core weakly. Purchases, failures and
 * restores then go through Answer, and OnPhase runs them in a later Input phase. A paid purchase
 * becomes a transaction that stays unfinished until the listener returns Complete or the game
 * confirms it, and the account file carries it over to the next run. Each Initialize raises a
 * generation number, which makes answers queued before it void.
 */
#include "engine/sdk/purchasing.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/sdk/records.h"

namespace engine::sdk {

// Built on the first call and shared afterwards. A reason added to the enum needs its row here as
// well.
const EnumNames<InitializationFailureReason>& InitializationFailureReasonNames() {
    static const EnumNames<InitializationFailureReason> names{
        {InitializationFailureReason::PurchasingUnavailable, "PurchasingUnavailable"},
        {InitializationFailureReason::NoProductsAvailable, "NoProductsAvailable"},
        {InitializationFailureReason::AppNotKnown, "AppNotKnown"},
    };
    return names;
}

const EnumNames<PurchaseFailureReason>& PurchaseFailureReasonNames() {
    static const EnumNames<PurchaseFailureReason> names{
        {PurchaseFailureReason::PurchasingUnavailable, "PurchasingUnavailable"},
        {PurchaseFailureReason::ExistingPurchasePending, "ExistingPurchasePending"},
        {PurchaseFailureReason::ProductUnavailable, "ProductUnavailable"},
        {PurchaseFailureReason::SignatureInvalid, "SignatureInvalid"},
        {PurchaseFailureReason::UserCancelled, "UserCancelled"},
        {PurchaseFailureReason::PaymentDeclined, "PaymentDeclined"},
        {PurchaseFailureReason::DuplicateTransaction, "DuplicateTransaction"},
        {PurchaseFailureReason::Unknown, "Unknown"},
    };
    return names;
}

// Returns itself so calls can be chained. Repeated ids are not merged: each makes its own
// catalogue entry, and a lookup by id finds the first.
PurchaseConfiguration& PurchaseConfiguration::AddProduct(std::string id, ProductType type,
                                                         std::map<StoreKind, std::string> ids) {
    products_.push_back({std::move(id), type, std::move(ids)});
    return *this;
}

namespace detail {

// Main thread only: the store answers through a frame queue ticked at the start of each frame.
struct StoreCore {
    StoreScript script;
    std::vector<StoreCall> calls;
    std::vector<Transaction> transactions;
    FrameQueue queue;

    // Raw and not owned. Read it through Listener(), which checks the guard first.
    StoreListener* listener = nullptr;
    bool guarded = false;  // the listener is an engine object, checked through its handle
    Ref<Object> guard;

    // Raised by each Initialize. Callbacks capture the value and do nothing if it has changed: a
    // purchase queued under generation 1 is dropped once a second Initialize makes it 2.
    int generation = 0;
    bool initialized = false;
    // Covers the whole store, not one product: from an accepted InitiatePurchase until its answer
    // runs or Initialize resets it.
    bool inFlight = false;
    int nextTransaction = 1;
    std::vector<ProductPtr> catalogue;
    std::shared_ptr<StoreController> controller;
    std::shared_ptr<StoreExtensions> extensions;
    std::function<void(const ProductPtr&)> deferredListener;

    // The account file: loaded at first use, written after each change of the transactions.
    bool accountLoaded = false;
    // Stays empty when there is no data folder, and SaveAccount then does nothing, so the account
    // lives in memory only.
    std::filesystem::path accountPath;

    // Runs its body once; the flag is set before reading, so a missing or unreadable file is not
    // tried again. Entry points that use the transactions call this first, since loaded entries
    // are appended to the list and the counter is taken from the file.
    void LoadAccount() {
        if (accountLoaded) return;
        accountLoaded = true;
        const std::string& dir = Application::dataDir();
        if (dir.empty()) return;
        accountPath = std::filesystem::path(dir) / "store_account.json";
        std::ifstream in(accountPath);
        if (!in) return;
        std::stringstream text;
        text << in.rdbuf();
        // With exceptions turned off, bad text gives a discarded value that is not an object. In
        // an object without "transactions", the lookup below inserts a null, which fails the array
        // test, so both cases end in the warning.
        auto json = nlohmann::json::parse(text.str(), nullptr, false);
        if (!json.is_object() || !json["transactions"].is_array()) {
            Log::Warning("store: the account file does not read; the account starts empty");
            return;
        }
        for (const auto& t : json["transactions"]) {
            // A malformed entry is skipped alone; the rest of the account still loads.
            if (!t.is_object() || !t.contains("id") || !t.contains("productId") || !t.contains("finished") ||
                !t["id"].is_string() || !t["productId"].is_string() || !t["finished"].is_boolean())
                continue;
            transactions.push_back(
                {t["id"].get<std::string>(), t["productId"].get<std::string>(), t["finished"].get<bool>()});
        }
        // The counter can only move up: a stored 7 makes the next id TXN-000007, while a stored 0
        // leaves it at 1.
        if (json.contains("next") && json["next"].is_number_integer())
            nextTransaction = std::max(nextTransaction, json["next"].get<int>());
    }

    // Writes a temporary file beside the real one, flushes it to disk, then renames it over the
    // old. The rename must come last, so that a kill during writing leaves the previous account
    // whole. A failure is logged and the transactions in memory stay as they are.
    void SaveAccount() {
        if (accountPath.empty()) return;
        nlohmann::json list = nlohmann::json::array();
        for (const auto& t : transactions)
            list.push_back({{"id", t.id}, {"productId", t.productId}, {"finished", t.finished}});
        const std::string text = nlohmann::json{{"next", nextTransaction}, {"transactions", list}}.dump();
        const std::filesystem::path tmp = accountPath.string() + ".tmp";
        std::FILE* f = std::fopen(tmp.c_str(), "wb");
        bool ok = f != nullptr;
        if (f) {
            ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
            // The call stands before "&& ok" so that it runs even after an earlier step failed;
            // for fclose this is what releases the file.
            ok = std::fflush(f) == 0 && ok;
            ok = ::fsync(fileno(f)) == 0 && ok;
            ok = std::fclose(f) == 0 && ok;
        }
        if (!ok || std::rename(tmp.c_str(), accountPath.c_str()) != 0)
            Log::Error("store: the account file was not written");
    }

    // Gives null once a guarded listener has been destroyed, because the raw pointer would still
    // look valid. Ask again at the moment of each callback, not when the answer is queued.
    StoreListener* Listener() const {
        if (guarded && !guard) return nullptr;
        return listener;
    }

    // Every delayed answer of the store goes through here. With a negative frame count the
    // function is dropped, so whatever it would have reset, such as inFlight, stays set.
    void Answer(std::function<void()> fn) {
        if (script.answerFrames < 0) return;
        queue.After(script.answerFrames, std::move(fn));
    }

    ProductPtr Find(const std::string& id) const {
        for (auto& p : catalogue)
            if (p->definition.id == id || p->definition.storeSpecificId == id) return p;
        return nullptr;
    }

    // Compares pointers, not ids. A successful Initialize builds new Product objects, so one kept
    // from an earlier catalogue is refused even if its id is still sold.
    bool InCatalogue(const ProductPtr& product) const {
        for (auto& p : catalogue)
            if (p == product) return true;
        return false;
    }

    // The pointer goes into the transactions vector, so it is good only until the next transaction
    // is added.
    Transaction* Unfinished(const std::string& productId) {
        for (auto& t : transactions)
            if (!t.finished && t.productId == productId) return &t;
        return nullptr;
    }

    // An outcome listed for the product id wins over the general one.
    PurchaseOutcome OutcomeFor(const std::string& productId) const {
        auto it = script.outcomes.find(productId);
        return it == script.outcomes.end() ? script.purchaseOutcome : it->second;
    }

    // The counter moves on before the save, so the file already holds the following number: after
    // TXN-000001 it stores next as 2. The returned reference does not survive another insertion;
    // copy the id if it is needed later.
    Transaction& NewTransaction(const std::string& productId) {
        char id[32];
        std::snprintf(id, sizeof id, "TXN-%06d", nextTransaction++);
        transactions.push_back({id, productId, false});
        SaveAccount();
        return transactions.back();
    }

    // Payload is JSON text inside the outer JSON, so a reader has to parse twice. The store name
    // is fixed and does not follow CurrentStore.
    static std::string Receipt(const Transaction& t) {
        nlohmann::json payload = {{"productId", t.productId}};
        nlohmann::json receipt = {{"Store", "AndroidStore"}, {"TransactionID", t.id}, {"Payload", payload.dump()}};
        return receipt.dump();
    }

    // Hands a paid purchase to the game; a Complete answer ends its transaction at once.
    void Deliver(const ProductPtr& product, const std::string& transactionId, bool emptyReceipt) {
        Transaction* t = nullptr;
        for (auto& x : transactions)
            if (x.id == transactionId) t = &x;
        if (!t) return;
        // Set before the listener is called, because ConfirmPendingPurchase finds the transaction
        // through this id, possibly from within ProcessPurchase.
        product->transactionID = t->id;
        product->receipt = emptyReceipt ? std::string() : Receipt(*t);
        StoreListener* l = Listener();
        // With no live listener the transaction is left as it is; an unfinished one is offered
        // again after a later initialisation.
        if (!l) return;
        // Finish searches by id again instead of using t, since the listener may have caused a
        // transaction to be added, which can move the vector's elements.
        if (l->ProcessPurchase(PurchaseEvent{product}) == ProcessingResult::Complete) Finish(transactionId);
    }

    void Finish(const std::string& transactionId) {
        for (auto& t : transactions)
            if (t.id == transactionId) t.finished = true;
        SaveAccount();
    }

    // Failures found at once are still reported in a later frame, so the listener is not called
    // from inside InitiatePurchase. The product is passed on as given, even when null.
    void ReportPurchaseFailed(const ProductPtr& product, PurchaseFailureReason reason) {
        Answer([this, product, reason, gen = generation] {
            if (gen != generation) return;
            if (StoreListener* l = Listener()) l->OnPurchaseFailed(product, reason);
        });
    }
};

}  // namespace detail

using detail::StoreCore;

// ---- controller and extensions ----

std::vector<ProductPtr> StoreController::products() const {
    auto core = core_.lock();
    return core ? core->catalogue : std::vector<ProductPtr>{};
}

ProductPtr StoreController::WithID(const std::string& id) const {
    auto core = core_.lock();
    return core ? core->Find(id) : nullptr;
}

void StoreController::InitiatePurchase(const std::string& productId) {
    auto core = core_.lock();
    if (!core) return;
    ProductPtr p = core->Find(productId);
    if (!p) {
        // Reported against a stand-in product, as the store does for an id it does not know.
        p = std::make_shared<Product>();
        p->definition.id = productId;
        p->definition.storeSpecificId = productId;
        p->availableToPurchase = false;
    }
    // The new product is in no catalogue, so the shared path reports ProductUnavailable, or
    // PurchasingUnavailable before the store is ready. The call is recorded there, once.
    InitiatePurchase(p);
}

void StoreController::InitiatePurchase(const ProductPtr& product) {
    auto core = core_.lock();
    if (!core) return;
    std::string id = product ? product->definition.id : std::string();
    AppendRecord(core->calls, {StoreCallKind::InitiatePurchase, id});
    // The order of the checks decides the reason: an uninitialised store is reported before an
    // unknown product, and that before a pending purchase. These refusals leave inFlight alone.
    if (!core->initialized) return core->ReportPurchaseFailed(product, PurchaseFailureReason::PurchasingUnavailable);
    if (!product || !core->InCatalogue(product) || !product->availableToPurchase)
        return core->ReportPurchaseFailed(product, PurchaseFailureReason::ProductUnavailable);
    // One purchase may be in flight for the whole store, while an unfinished transaction blocks
    // only its own product: with A unconfirmed, B can still be bought.
    if (core->inFlight || core->Unfinished(id))
        return core->ReportPurchaseFailed(product, PurchaseFailureReason::ExistingPurchasePending);

    // Fixed at the time of the request; script changes made before the answer do not alter it.
    PurchaseOutcome outcome = core->OutcomeFor(id);
    core->inFlight = true;
    // inFlight stays true, so further purchases fail with ExistingPurchasePending until Initialize
    // clears it.
    if (outcome.kind == PurchaseOutcomeKind::NoAnswer) return;
    // Captured raw because the queue belongs to the core: a shared pointer in the callback would
    // make the core keep itself alive while the answer waits.
    StoreCore* c = core.get();
    c->Answer([c, product, outcome, id, gen = c->generation] {
        if (gen != c->generation) return;
        // Cleared before the listener is called, so it can start another purchase from its
        // callback.
        c->inFlight = false;
        switch (outcome.kind) {
            case PurchaseOutcomeKind::Purchased: {
                std::string txn = c->NewTransaction(id).id;
                c->Deliver(product, txn, outcome.emptyReceipt);
                // The second delivery carries the same transaction id, even if the first was
                // already answered with Complete, so the game must recognise the repeat.
                if (c->script.deliverTwice) c->Deliver(product, txn, outcome.emptyReceipt);
                break;
            }
            case PurchaseOutcomeKind::Failed:
                if (StoreListener* l = c->Listener()) l->OnPurchaseFailed(product, outcome.reason);
                break;
            // Makes no transaction, so nothing is saved and the product can be requested again.
            case PurchaseOutcomeKind::Deferred:
                if (c->deferredListener) c->deferredListener(product);
                break;
            case PurchaseOutcomeKind::NoAnswer: break;
        }
    });
}

// Matches on the transaction id written by Deliver, not on the product id. A null product, a
// second confirmation or one after Complete finds no open transaction and ends in the warning.
void StoreController::ConfirmPendingPurchase(const ProductPtr& product) {
    auto core = core_.lock();
    if (!core) return;
    AppendRecord(core->calls,
                 {StoreCallKind::ConfirmPendingPurchase, product ? product->definition.id : std::string()});
    if (product)
        for (auto& t : core->transactions)
            if (!t.finished && t.id == product->transactionID) {
                t.finished = true;
                core->SaveAccount();
                return;
            }
    Log::Warning("store: nothing pending to confirm for product \"" + (product ? product->definition.id : "") + "\"");
}

// On success the purchases are delivered before done(true); on a scripted failure only done(false)
// is called. Consumables, subscriptions and unfinished transactions are left out.
void StoreExtensions::RestoreTransactions(std::function<void(bool)> done) {
    auto core = core_.lock();
    if (!core) return;
    AppendRecord(core->calls, {StoreCallKind::RestoreTransactions, ""});
    StoreCore* c = core.get();
    c->Answer([c, done = std::move(done), gen = c->generation] {
        if (gen != c->generation) return;
        bool ok = c->script.restoreSucceeds;
        if (ok) {
            // Collected first, because ProcessPurchase may lead to changes in the transactions
            // while they are being walked.
            std::vector<std::pair<ProductPtr, std::string>> owned;
            for (auto& t : c->transactions)
                if (t.finished)
                    if (auto p = c->Find(t.productId); p && p->definition.type == ProductType::NonConsumable)
                        owned.push_back({p, t.id});
            for (auto& [p, txn] : owned) c->Deliver(p, txn, false);
        }
        if (done) done(ok);
    });
}

void StoreExtensions::RegisterPurchaseDeferredListener(std::function<void(const ProductPtr&)> listener) {
    if (auto core = core_.lock()) core->deferredListener = std::move(listener);
}

// ---- the service ----

Purchasing::Purchasing() : core_(std::make_shared<StoreCore>()) {}
Purchasing::~Purchasing() = default;

Purchasing& Purchasing::Current() { return Engine::Current().GetService<Purchasing>(); }

// AppleStore is not returned here; platforms other than Android use the development store.
StoreKind Purchasing::CurrentStore() {
    return Application::platform() == RuntimePlatform::Android ? StoreKind::AndroidStore : StoreKind::DevelopmentStore;
}

void Purchasing::Initialize(StoreListener* listener, const PurchaseConfiguration& configuration) {
    StoreCore* c = core_.get();
    c->LoadAccount();
    AppendRecord(c->calls, {StoreCallKind::Initialize, ""});
    c->listener = listener;
    // Finds out at run time whether the listener is also an engine object. If not, guarded is
    // false and the pointer is used unchecked, so the caller must keep it alive.
    auto* obj = dynamic_cast<Object*>(listener);
    c->guarded = obj != nullptr;
    c->guard = obj;
    c->initialized = false;
    // Needed because the new generation drops the old purchase's answer, which would otherwise
    // have cleared the flag.
    c->inFlight = false;
    int gen = ++c->generation;
    // The core stores the controller and extensions, so a strong pointer in them would form a
    // cycle and the core would not be freed.
    std::weak_ptr<StoreCore> weak = core_;
    // The configuration is copied into the callback, so the caller's object may be gone by the
    // time the answer runs.
    c->Answer([c, weak, gen, configuration] {
        if (gen != c->generation) return;  // initialised again meanwhile: only the last one answers
        StoreListener* l = c->Listener();
        auto fail = [&](InitializationFailureReason r) {
            if (!l) return;
            if (c->script.initializeFailureMessage.empty())
                l->OnInitializeFailed(r);
            else
                l->OnInitializeFailed(r, c->script.initializeFailureMessage);
        };
        if (c->script.initializeFailure) return fail(*c->script.initializeFailure);
        std::vector<ProductPtr> catalogue;
        StoreKind store = CurrentStore();
        for (auto& e : configuration.products()) {
            if (c->script.unknownProducts.count(e.id)) continue;
            auto p = std::make_shared<Product>();
            p->definition.id = e.id;
            auto it = e.ids.find(store);
            // A missing or empty id for the running store falls back to the generic one.
            p->definition.storeSpecificId = it != e.ids.end() && !it->second.empty() ? it->second : e.id;
            p->definition.type = e.type;
            p->availableToPurchase = !c->script.unavailableProducts.count(e.id);
            catalogue.push_back(std::move(p));
        }
        // Happens for an empty configuration and when the script marks every product as unknown.
        // The store stays uninitialised.
        if (catalogue.empty()) return fail(InitializationFailureReason::NoProductsAvailable);
        c->catalogue = std::move(catalogue);
        // The state is complete before OnInitialized, so the listener can look up and buy products
        // inside that call.
        c->initialized = true;
        c->controller = std::make_shared<StoreController>(weak);
        c->extensions = std::make_shared<StoreExtensions>(weak);
        if (l) l->OnInitialized(c->controller, c->extensions);
        // Purchases paid and never confirmed come again after every start.
        std::vector<std::pair<ProductPtr, std::string>> again;
        // Runs after OnInitialized, so the listener already has the controller it needs to
        // confirm. Transactions whose product is not in this catalogue stay unfinished for a later
        // start. The list is built first because deliveries may change the transactions.
        for (auto& t : c->transactions)
            if (!t.finished)
                if (auto p = c->Find(t.productId)) again.push_back({p, t.id});
        for (auto& [p, txn] : again) c->Deliver(p, txn, false);
    });
}

StoreScript& Purchasing::script() { return core_->script; }
const std::vector<StoreCall>& Purchasing::calls() const { return core_->calls; }
const std::vector<Transaction>& Purchasing::transactions() const {
    core_->LoadAccount();
    return core_->transactions;
}

// Returns copies, which later changes to the account do not affect.
std::vector<Transaction> Purchasing::UnfinishedTransactions() const {
    core_->LoadAccount();
    std::vector<Transaction> out;
    for (auto& t : core_->transactions)
        if (!t.finished) out.push_back(t);
    return out;
}

void Purchasing::AddUnfinishedPurchase(const std::string& productId) {
    // Loading first lets the new id continue from the stored counter.
    core_->LoadAccount();
    core_->NewTransaction(productId);
}

bool Purchasing::initialized() const { return core_->initialized; }
bool Purchasing::purchaseInProgress() const { return core_->inFlight; }

void Purchasing::OnPhase(FramePhase phase) {
    // Runs the answers that are due; without this tick no listener would hear anything.
    if (phase == FramePhase::Input) core_->queue.Tick();
}

}  // namespace engine::sdk
