// The diamond shop window: the product list of the game server, its rows and their store buttons.
#include <set>

#include "app/DiamondShop.h"
#include "app/MainManager.h"
#include "app/OfferWall.h"
#include "economy/DiamondShopItem.h"
#include "foundation/core/Debug.h"
#include "foundation/core/Global.h"
#include "foundation/net/JsonManager.h"
#include "foundation/net/URL.h"
#include "foundation/ui/MessageWindow.h"
#include "services/purchase/BillingProductId.h"
#include "services/purchase/PurchaseManager.h"
#include "storage/SaveData.h"

namespace {

using Brightvale::Runtime::Web::Json::Callback;
using Brightvale::Runtime::Web::Json::JsonManager;
using Brightvale::Runtime::Web::Json::URL;
using BV::Purchase::PurchaseManager;

}  // namespace

void DiamondShop::OnCreate() {
    if (auto* offer = tapJoyObject.get()) offer->SetActive(app::OfferWallShows(TapjoyPlace::DiamondShop));
}

void DiamondShop::OnFirstFrame() {
    // Loaded rows or an empty purchase list mean there is nothing to ask for.
    if (!diamondInfoList.empty() || PurchaseManager::_purchasedProductList.empty()) return;
    // One request serves all waiting purchases, so the loop stops at the first product id that is
    // recognised. Unknown ids alone start no request.
    for (const engine::sdk::ProductPtr& product : PurchaseManager::_purchasedProductList)
        if (product && ParseBillingProductId(product->definition.id)) return ConnectSelect(false, nullptr);
}

void DiamondShop::OpenOrConnect() {
    if (!diamondInfoList.empty()) {
        Create();
        if (MessageWindow* window = messageWindow.get()) window->Open();
    } else if (PurchaseManager::IsInitialized == PurchaseManager::InitializeStatus::Complete) {
        ConnectSelect(true, nullptr);
    } else if (MainManager* manager = MainManager::instance.get()) {
        // Store set-up may finish after this shop is gone, so the callback tests the reference
        // when it runs instead of using a plain this.
        engine::Ref<DiamondShop> self(this);
        manager->InitPurchase([self] {
            if (DiamondShop* shop = self.get()) shop->Connect();
        });
    }
}

void DiamondShop::ConnectSelect(bool open, std::function<void()> action) {
    if (connect) return;
    openWindow = open;
    connectSuccessAction = std::move(action);
    // Set before Start, so a callback that runs during Start can clear it without the flag being
    // raised again afterwards.
    connect = true;
    auto operation = JsonManager::Create(URL::Purchase("GetMstProduct"), Callback(this, &DiamondShop::SuccessConnect),
                                         Callback(this, &DiamondShop::FailureConnect), Callback(),
                                         {"deviceId", Global::deviceId, "categoryId", "1"});
    // Without an operation no callback would ever clear the flag, and every later request would be
    // ignored.
    if (operation)
        operation->Start();
    else
        connect = false;
}

std::vector<DiamondInfo> DiamondShop::ReadProducts(const MstProductJson& reply) {
    std::vector<DiamondInfo> out;
    std::set<std::string> seen;
    for (std::size_t p = 0; p < reply.mstProduct.size(); ++p) {
        const auto& entry = reply.mstProduct[p];
        // A needVer of 105 passes and 106 does not. An entry skipped here does not record its id,
        // so another entry with the same id can still be used.
        if (!entry || entry->needVer > ShopVersion) continue;
        // The set insert both tests and records the id, so the first entry to reach it claims that
        // id.
        if (entry->productId.empty() || !seen.insert(entry->productId).second || entry->volume < 1) {
            Debug::LogWarning("GetMstProduct: product \"" + entry->productId +
                              "\" left out (empty or repeated id, or no diamonds)");
            continue;
        }
        // The index is the position in the reply, so it has gaps where entries were left out.
        out.emplace_back(entry->productId, entry->priceJp, entry->price, entry->volume, entry->descriptionJp,
                         entry->description, entry->spriteName, static_cast<int>(p), "BuySuccessDiamond",
                         entry->deleteFlg == 2, entry->id);
    }
    return out;
}

void DiamondShop::SuccessConnect(Request* request) {
    // Cleared before anything can return, so an unreadable reply does not block the next attempt,
    // and the action below may start a request itself.
    connect = false;
    const MstProductJson* reply = request ? request->GetJson<MstProductJson>() : nullptr;
    if (!reply) return;
    diamondInfoList = ReadProducts(*reply);
    for (const DiamondInfo& info : diamondInfoList)
        if (info.saleFlag) SaleFlag = true;
    if (SaveData* save = SaveData::instance.get()) {
        if (reply->nowTime) save->diamondServerNowTime = engine::DateTime::FromTicks(reply->nowTime->ticks);
        save->diamondMinusTime = 0;
    }
    // The rows are built before the window opens. After the first successful build this call does
    // nothing, even though the list has been replaced.
    Create();
    if (openWindow)
        if (MessageWindow* window = messageWindow.get()) window->Open();
    // The action is moved out and the member emptied before the call. If the action starts a new
    // request with its own action, that one is not wiped out afterwards.
    auto action = std::move(connectSuccessAction);
    connectSuccessAction = nullptr;
    if (action) action();
    // A purchase delivered before its diamond row is granted now.
    if (PurchaseManager::IsInitialized == PurchaseManager::InitializeStatus::Complete)
        PurchaseManager::CompletePendingPurchases();
}

void DiamondShop::FailureConnect(Request* request) {
    (void)request;
    // The stored action is not run; the next ConnectSelect replaces it together with the window
    // flag.
    connect = false;
}

void DiamondShop::Close() {
    if (MessageWindow* window = messageWindow.get()) window->Close();
}

void DiamondShop::Create() {
    if (createComplete) return;
    engine::GameObject* base = diamondShopItemBase.get();
    // createComplete stays false here, so a later call can still build the rows.
    if (!base) return;
    base->SetActive(true);
    // Positions count the rows really made, so a failed copy leaves no gap: at the default
    // DistanceY of -90 the third row sits at -180. Row names follow the list position instead.
    int made = 0;
    for (std::size_t i = 0; i < diamondInfoList.size(); ++i) {
        const DiamondInfo& info = diamondInfoList[i];
        DiamondShopItem* row = DiamondShopItem::CopyRow(base, "DiamondShopItem_" + std::to_string(i + 1),
                                                        DistanceY * static_cast<float>(made));
        if (!row) continue;
        ++made;
        // Only the exact code "JP" shows yen: a product with 240 and "1.99" reads ￥240 there and
        // ＄1.99 elsewhere.
        const std::string price = Global::country == "JP" ? "￥" + std::to_string(info.valueJP) : "＄" + info.valueEN;
        row->Fill(info, price);
        const auto product = ParseBillingProductId(info.productId);
        if (auto* billing = row->billingControllerCustom.get()) {
            // A product the grant does not know would sell another one: the row gets no button.
            if (product)
                billing->billingProductId = *product;
            else
                billing->gameObject()->SetActive(false);
        }
        if (!product) Debug::LogWarning("DiamondShop: no buy button for unknown product \"" + info.productId + "\"");
        if (auto* button = row->buyButtonController.get()) button->productIdentifier = info.productId;
    }
    // The template is hidden again so that it does not appear as a row of its own.
    base->SetActive(false);
    createComplete = true;
}

// The result is a copy, so it stays valid when a later reply replaces the list.
std::optional<DiamondInfo> DiamondShop::GetDiamondInfo(const std::string& productId) {
    for (const DiamondInfo& info : diamondInfoList)
        if (info.productId == productId) return info;
    return std::nullopt;
}

int DiamondShop::GetPriceNum(const std::string& productId) {
    auto info = GetDiamondInfo(productId);
    // An unknown id gives 0, so callers cannot tell it from a price of 0.
    return info ? info->valueJP : 0;
}

// True means a shop was found, not that a new request went out: while one is running,
// ConnectSelect ignores this call and the running one brings the rows.
bool DiamondShop::LoadRowsForPurchase() {
    DiamondShop* shop = engine::FindObjectOfType<DiamondShop>();
    if (shop) shop->ConnectSelect(false, nullptr);
    return shop != nullptr;
}

void DiamondShop::RegisterMessages(engine::MessageTable& t) { t.Add("OpenOrConnect", &DiamondShop::OpenOrConnect); }
