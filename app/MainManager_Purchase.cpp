// The main manager's purchases: the store's set-up, the start of a purchase by product id, and the
// grant of each delivered transaction, stored once with the transaction id in one save scope.
#include <algorithm>

#include "app/DiamondShop.h"
#include "app/MainManager.h"
#include "economy/BuyDiamondWindow.h"
#include "foundation/core/Debug.h"
#include "foundation/core/Global.h"
#include "services/analytics/GoogleAnalyticsManager.h"
#include "services/analytics/MatInit.h"
#include "services/purchase/BillingProductId.h"
#include "services/purchase/PurchaseManager.h"
#include "storage/SaveData.h"
#include "storage/SaveScope.h"

namespace {

using BV::Purchase::PurchaseManager;

// Null when either the save data or its database access is absent; callers have to test for it.
ORMAccess* Orm() {
    SaveData* save = SaveData::instance.get();
    return save ? save->oRMAccess.get() : nullptr;
}

void SaveInScope() {
    // Inside the purchase's scope a failed save fails the scope, whose commit then says so.
    if (SaveData* save = SaveData::instance.get()) (void)save->Save();
}

bool IsDiamondName(const std::string& productId) {
    auto id = ParseBillingProductId(productId);
    // Relies on the enum's order: the diamond products must stay together at its start, with
    // diamond6 as the last of them. An unknown id gives false.
    return id && static_cast<int>(*id) <= static_cast<int>(BillingProductId::diamond6);
}

}  // namespace

// ---- Set-up and start ----

void MainManager::InitPurchase(std::function<void()> action) {
    // Without a device id the store is not set up and the action is dropped without being run.
    if (Global::deviceId.empty()) return;
    // Stored before Initialize, so it is in place however soon the store reports back.
    purchaseAction = std::move(action);
    PurchaseManager::Initialize(this, Global::deviceId);
}

void MainManager::OnInitializeSeccess(const BV::Purchase::ProductJson& json) {
    productJson = json;
    // The member is emptied before the action runs; an action that starts another set-up can then
    // store its own without having it wiped here.
    auto action = std::move(purchaseAction);
    purchaseAction = nullptr;
    if (action) action();
}

void MainManager::Purchase(const std::string& productId, bool init, std::function<void()> action,
                           const std::string& extra, engine::Object* owner) {
    if (owner && action) {
        // The action belongs to its caller: once the caller is removed it is not run.
        action = [ref = engine::Ref<engine::Object>(owner), inner = std::move(action)] {
            // The action holds a Ref to the owner rather than a plain pointer, so it can tell at
            // run time that the owner has gone.
            if (ref) inner();
        };
    }
    if (productJson && !productJson->productList.empty()) {
        const auto& list = productJson->productList;
        const auto found =
            std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.productId == productId; });
        // An id not on the list starts nothing, and its action is dropped.
        if (found == list.end()) {
            Debug::LogWarning("MainManager.Purchase: \"" + productId + "\" is not in the product list");
            return;
        }
        // The store library is given a position counted from 1: the third product has index 2 and
        // is passed as 3.
        const int position = static_cast<int>(found - list.begin()) + 1;
        // Refused by the library; the purchase in progress keeps its action.
        if (PurchaseManager::IsLoading) return PurchaseManager::Purchase(position);
        buySuccessAction = std::move(action);
        purchaseProductId = productId;
        // Recorded before the store is asked, so a delivery after a restart grants the same.
        ORMAccess* orm = Orm();
        // The addition is read back from this record when the grant is made, so a purchase with
        // one must not start unrecorded. Without one the product id is enough for the grant, and a
        // failed record is merely logged.
        if (!orm || !orm->InsertPurchaseStarted(productId, extra)) {
            if (!extra.empty()) {
                Debug::LogError("MainManager.Purchase: \"" + productId + "\" could not be recorded; not started");
                buySuccessAction = nullptr;
                purchaseProductId.clear();
                return;
            }
            Debug::LogWarning("MainManager.Purchase: \"" + productId + "\" started unrecorded");
        }
        PurchaseManager::Purchase(position);
        return;
    }
    if (!init) return;
    // No product list yet: the request is parked in the three work fields while the store is set
    // up, and the overload without arguments picks it up.
    productIdWork = productId;
    buySuccessActionWork = std::move(action);
    productExtraWork = extra;
    // Set-up may finish after this manager is gone, so the callback checks a Ref instead of
    // holding a bare this.
    engine::Ref<MainManager> self(this);
    InitPurchase([self] {
        if (MainManager* m = self.get()) m->Purchase();
    });
}

void MainManager::Purchase() {
    auto action = std::move(buySuccessActionWork);
    buySuccessActionWork = nullptr;
    // Passing false for init stops a loop: if the list is still empty after set-up, the purchase
    // ends quietly instead of setting up again.
    Purchase(productIdWork, false, std::move(action), productExtraWork);
}

void MainManager::OnPurchaseFailed(const std::string& error) {
    (void)error;
    // A refusal of a second purchase arrives while the first still runs: that one goes on.
    if (PurchaseManager::IsLoading || purchaseProductId.empty()) return;
    // The started record goes too, so an addition noted for this failed purchase is not found by a
    // later delivery of the same product.
    if (ORMAccess* orm = Orm()) (void)orm->DeletePurchaseStarted(purchaseProductId);
    purchaseProductId.clear();
    buySuccessAction = nullptr;
}

// ---- Grant ----

bool MainManager::OnPurchaseSeccess(const BV::Purchase::PurchaseJson& purchaseJson) {
    // The result decides the transaction's fate: true lets it be confirmed, false keeps it
    // pending.
    const std::string& productId = purchaseJson.productId;
    const std::string& transaction = purchaseJson.transactionId;
    // The purchase this run started, as opposed to one the store delivered unasked.
    const bool current =
        PurchaseManager::IsLoading && PurchaseManager::ProductId == productId && purchaseProductId == productId;
    // Used on each way out. For the purchase this run started it clears the state and hands back
    // the action, which just the successful path runs; for an unasked delivery it returns an empty
    // function and leaves the stored action alone.
    const auto endCurrent = [&] {
        if (!current) return std::function<void()>();
        auto action = std::move(buySuccessAction);
        buySuccessAction = nullptr;
        purchaseProductId.clear();
        return action;
    };
    SaveData* save = SaveData::instance.get();
    ORMAccess* orm = Orm();
    // An empty transaction id is refused as well, because a repeated delivery could not be
    // recognised without it.
    if (!save || !orm || transaction.empty()) {
        Debug::LogError("MainManager: purchase of \"" + productId + "\" cannot be stored; kept pending");
        endCurrent();
        return false;
    }
    const std::optional<bool> granted = orm->IsPurchaseGranted(transaction);
    // No value means the lookup failed, which differs from "not granted"; treating it as false
    // could grant the same transaction twice.
    if (!granted) {
        Debug::LogError("MainManager: purchases cannot be read; \"" + productId + "\" kept pending");
        endCurrent();
        return false;
    }
    if (*granted) {
        // Delivered again (or again after a kill): its grant is stored, only the confirmation is owed.
        Debug::Log("MainManager: transaction " + transaction + " granted before; confirmed");
        endCurrent();
        return true;
    }

    // Serves the reports after the commit and has no effect on what is granted.
    int revenue = 0;
    // Grant, transaction id and removal of the started record belong to one scope, so a run that
    // ends midway does not leave one stored without the others.
    SaveScope scope(save);
    bool matched = BuyCheckDiamond(productId, revenue);
    const std::optional<BillingProductId> product = ParseBillingProductId(productId);
    const std::optional<int> breed = product ? BillingProductBreed(*product) : std::nullopt;
    if (!matched && breed) {
        matched = true;
        BuyDiamondWindow::GetItem(static_cast<int>(BuyDiamondWindow::Category::Cat), *breed, 1, 0, true);
        revenue = 99;
    }
    if (!matched) {
        matched = true;
        // An unparsed id becomes diamond1, which has no case here, so it falls to default and
        // grants nothing.
        switch (product.value_or(BillingProductId::diamond1)) {
            case BillingProductId::lifepoint:
                BuySuccessLifePoint();
                revenue = 99;
                break;
            case BillingProductId::stageunlock:
                BuySuccessStageUnlock();
                revenue = 99;
                break;
            case BillingProductId::continueticket:
                BuySccessContinueTicket();
                revenue = 99;
                break;
            case BillingProductId::eventcontinueticket:
                BuySccessEventContinueTicket();
                revenue = 99;
                break;
            case BillingProductId::starterpack:
                BuySuccessItemPack();
                revenue = 240;
                break;
            default: matched = false; break;
        }
    }
    if (!matched) {
        scope.Cancel();
        (void)scope.Commit();
        Debug::LogWarning("MainManager: no grant for \"" + productId + "\" (" + transaction + "); kept pending");
        // A diamond product can miss because its rows are not loaded yet. They are asked for once,
        // and the transaction stays pending so a later delivery can find its amount.
        if (IsDiamondName(productId) && DiamondShop::diamondInfoList.empty() && !diamondRowsAsked) {
            diamondRowsAsked = true;
            DiamondShop::LoadRowsForPurchase();
        }
        endCurrent();
        return false;
    }
    const std::optional<std::string> extra = orm->GetPurchaseStarted(productId);
    if (extra && !extra->empty()) {
        // A refused addition cancels the scope, so the product is not stored without what was
        // bought with it.
        if (!purchaseExtraGrant)
            Debug::LogWarning("MainManager: nothing grants the addition of \"" + productId + "\"");
        else if (!purchaseExtraGrant(productId, *extra))
            scope.Cancel();
    }
    (void)orm->InsertPurchaseGranted(transaction, productId);
    (void)orm->DeletePurchaseStarted(productId);
    if (!scope.Commit()) {
        Debug::LogError("MainManager: the grant of \"" + productId + "\" was not stored; kept pending");
        endCurrent();
        return false;
    }

    // The grant is stored by now, so a failing report is logged and must not turn the result into
    // false.
    try {
        BV::GoogleAnalytics::GoogleAnalyticsManager::LogTransaction(productId, productId, revenue, 0, 0, "JPY");
        MatInit::Purchase(revenue, "JPY", productId);
    } catch (const std::exception& e) {
        Debug::LogWarning(std::string("MainManager: purchase report failed: ") + e.what());
    }
    // The state is cleared before the action runs, so whatever the action sets up for another
    // purchase is kept.
    if (auto action = endCurrent()) action();
    return true;
}

bool MainManager::BuyCheckDiamond(const std::string& productId, int& revenue) {
    const std::optional<DiamondInfo> info = DiamondShop::GetDiamondInfo(productId);
    SaveData* save = SaveData::instance.get();
    // Returns before anything is credited and leaves revenue untouched, so the caller can go on to
    // the other product kinds.
    if (!info || !save) return false;
    BuyDiamondWindow::Credit(save->data.diamondPoint, info->num);
    // Counts diamond purchases up by one each time instead of setting a flag.
    BuyDiamondWindow::Credit(save->data.isPurchase, 1);
    SaveInScope();
    revenue = info->valueJP;
    return true;
}

void MainManager::BuySuccessLifePoint() {
    if (SaveData* save = SaveData::instance.get()) BuyDiamondWindow::Credit(save->data.chancePoint, 5);
    SaveInScope();
}

void MainManager::BuySuccessStageUnlock() {
    if (SaveData* save = SaveData::instance.get()) save->AddPlayLockStage(SaveData::PlayUnlockType::Ticket);
    SaveInScope();
}

void MainManager::BuySccessContinueTicket() {
    if (SaveData* save = SaveData::instance.get()) BuyDiamondWindow::Credit(save->data.continuePoint, 1);
    SaveInScope();
}

void MainManager::BuySccessEventContinueTicket() {
    if (SaveData* save = SaveData::instance.get()) BuyDiamondWindow::Credit(save->data.eventContinueTicket, 1);
    SaveInScope();
}

void MainManager::BuySuccessItemPack() {
    SaveData* save = SaveData::instance.get();
    if (!save) return;
    SaveData::Data& d = save->data;
    // Exactly 0 stops the offer: UpdateChancePoint counts down above 0 and turns itemPack 1 into 3
    // below 0, so at 0 it does neither.
    d.StarterTimer = 0;
    DiamondShop::ItemPackFlag = false;
    // A negative pack count becomes 0 and takes nothing away; with 3, each of the four item
    // counters rises by 3.
    const int each = std::max(0, DiamondShop::ItemPackNum);
    for (int* counter : {&d.crossPoint, &d.bombPoint, &d.rainbowPoint, &d.hammerPoint})
        BuyDiamondWindow::Credit(*counter, each);
    BuyDiamondWindow::Credit(d.diamondPoint, 25);
    // Just a pack in state 1 moves to 2; other states stay, and a 2 is not touched by the timer's
    // expiry.
    if (d.itemPack == 1) d.itemPack = 2;
    SaveInScope();
}

void MainManager::BuySuccessCat(int catNo) {
    // The same grant call as for a breed product in OnPurchaseSeccess, here with the number given
    // by the caller and no scope opened around it.
    BuyDiamondWindow::GetItem(static_cast<int>(BuyDiamondWindow::Category::Cat), catNo, 1, 0, true);
}
