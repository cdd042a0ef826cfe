/*
 * Builds the rows of the coin shop from the static pack list and exchanges diamonds for coins in
 * the save. Each row keeps its own copy of a pack and a link to the shop, and its button leads
 * back here through that link with the pack. An exchange checks the pack and then the balance
 * before it opens a save scope, and the success window opens only after the commit.
 */
#include "economy/CoinShop.h"

#include "app/DiamondShop.h"
#include "app/MainManager.h"
#include "app/OfferWall.h"
#include "economy/BuyDiamondWindow.h"
#include "economy/DiamondShopItem.h"
#include "foundation/core/Debug.h"
#include "foundation/core/Global.h"
#include "foundation/ui/MessageWindow.h"
#include "storage/SaveData.h"
#include "storage/SaveScope.h"

void CoinShop::OnCreate() {
    if (auto* offer = tapJoyObject.get()) offer->SetActive(app::OfferWallShows(DiamondShop::TapjoyPlace::CoinShop));
    engine::GameObject* base = CoinShopItemBase.get();
    if (!base) return;
    // The template is active only while the rows are copied from it, and is hidden again after the
    // loop.
    base->SetActive(true);
    for (std::size_t i = 0; i < coinInfoList.size(); ++i) {
        const DiamondInfo& info = coinInfoList[i];
        // Row 0 sits on the template itself; with the default spacing of -90, row 2 is named
        // CoinShopItem_3 and sits 180 below it.
        DiamondShopItem* row =
            DiamondShopItem::CopyRow(base, "CoinShopItem_" + std::to_string(i + 1), DistanceY * static_cast<float>(i));
        if (!row) continue;
        // Without this link the row's BuyCoin does nothing.
        row->coinShop = this;
        row->Fill(info, std::to_string(info.valueJP));
    }
    base->SetActive(false);
}

void CoinShop::BuyCoin(const DiamondInfo& info) {
    MessageWindow* done = buySuccessWindow.get();
    if (done)
        if (auto* text = done->textMesh.get())
            text->SetText(MainManager::Japanese(false) ? "ダイヤと交換しました！" : "Success!");
    SaveData* save = SaveData::instance.get();
    if (!save) return;
    // Must come before the balance test: a price of -5 would pass that test, and subtracting it
    // would add 5 diamonds.
    if (info.valueJP < 1 || info.num < 1) {
        Debug::LogWarning("CoinShop: a pack of " + std::to_string(info.num) + " coins for " +
                          std::to_string(info.valueJP) + " diamonds is refused");
        return;
    }
    SaveData::Data& d = save->data;
    // An exact balance is enough: 50 diamonds buy the 50 pack and leave 0, while 49 lead to the
    // diamond shop.
    if (d.diamondPoint < info.valueJP) {
        if (DiamondShop* shop = diamondShopWindow.get()) shop->OpenOrConnect();
        return;
    }
    // Both balances are read before the change because the report carries the amounts before and
    // after.
    const int diamondsBefore = d.diamondPoint;
    const int coinsBefore = d.coinNum;
    SaveScope scope(save);
    d.diamondPoint -= info.valueJP;
    BuyDiamondWindow::Credit(d.coinNum, info.num);
    (void)save->Save();  // joins the scope, which reports a failure
    // Waits in the scope: it leaves only once the exchange is stored.
    BuyDiamondWindow::SendUserItemsData(static_cast<int>(BuyDiamondWindow::Category::Coin),
                                        static_cast<int>(BuyDiamondWindow::ItemId::Buy), 0, info.num, coinsBefore,
                                        d.coinNum, info.valueJP, diamondsBefore, d.diamondPoint);
    if (!scope.Commit()) {
        Debug::LogError("CoinShop: the exchange was not stored");
        return;
    }
    if (done) done->Open();
}
