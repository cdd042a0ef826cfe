// The buy button: it fills the buy window from its catalogue row, and credits and reports what
// the window sold.
#include "economy/BuyDiamondButton.h"

#include <cmath>

#include "app/Heart.h"
#include "economy/CoinShop.h"
#include "engine/core/log.h"
#include "storage/SaveData.h"
#include "storage/SaveScope.h"

namespace {
using Category = BuyDiamondWindow::Category;
using ItemId = BuyDiamondWindow::ItemId;

int Value(Category c) { return static_cast<int>(c); }
}  // namespace

void BuyDiamondButton::RegisterMessages(engine::MessageTable& t) {
    t.Add("OnClick", &BuyDiamondButton::OnClick);
    t.Add("OpenBuyWindow", &BuyDiamondButton::OpenBuyWindow);
    // BuySccessItem is overloaded, and the cast picks the version without arguments. The name must
    // equal the one OpenBuyWindow puts in the success list.
    t.Add("BuySccessItem", static_cast<void (BuyDiamondButton::*)()>(&BuyDiamondButton::BuySccessItem));
}

// onClickFlag blocks taps only. The OpenBuyWindow message goes straight to the method and ignores
// it.
void BuyDiamondButton::OnClick() {
    if (onClickFlag) OpenBuyWindow();
}

// Copies the catalogue row into the window, so everything is set before the purchase starts.
// Without a window or a valid row nothing is changed.
void BuyDiamondButton::OpenBuyWindow() {
    BuyDiamondWindow* w = buyDiamondWindow.get();
    const Item* row = Row(static_cast<int>(itemType));
    if (!w || !row) return;
    w->itemNo = static_cast<int>(itemType);
    // The window may still hold the success calls of an earlier opening, and these would run for
    // this purchase too.
    w->buySccessMethodList.clear();
    // The button's own crediting goes first, so the scene's extra calls that follow it find the
    // item already credited. Extra calls without a target or a method name are dropped.
    w->buySccessMethodList.emplace_back(engine::Ref<engine::GameObject>(gameObject()), "BuySccessItem", "");
    for (const CallMethod& call : buySccessMethodList)
        if (call.target && !call.methodName.empty()) w->buySccessMethodList.push_back(call);
    SetAtlas(*row, w->itemSprite.get());
    w->titleJp = row->titleJP;
    w->titleEn = row->titleEN;
    if (engine::ui::Sprite* icon = w->itemSprite.get()) icon->SetSpriteName(row->itemSpriteName);
    w->textJp = row->textJP;
    w->textEn = row->textEN;
    w->itemPrise = row->itemPrice;
    w->directFlag = directFlag;
    w->faceBookFlag = faceBookFlag;
    w->currency = static_cast<int>(row->currency);
    // With immediateFlag the purchase starts at once, without opening the window; both ways use
    // the fields set above.
    if (immediateFlag)
        w->BuyStart();
    else
        w->Open();
}

// ---- Crediting ----

void BuyDiamondButton::BuySccessItem() {
    SaveData* save = SaveData::instance.get();
    SaveScope scope(save);
    BuySccessItem(static_cast<int>(itemType));
    // Inside the scope a failed save fails the scope, which rolls the credit back at the commit.
    if (save) (void)save->Save();
    (void)scope.Commit();
}

// Expects the price to be already taken, so the balance before the purchase is worked out by
// adding it back: with 40 diamonds left and a price of 10, the report says 50 before and 40 after.
void BuyDiamondButton::BuySccessItem(int itemType) {
    const Item* row = Row(itemType);
    SaveData* save = SaveData::instance.get();
    if (!row || !save) return;
    const int after = AddItem(row->category, row->addNum);
    const bool coin = row->currency == CurrencyType::Coin;
    const int left = coin ? save->data.coinNum : save->data.diamondPoint;
    // AddItem has already sent a report with its own figures for these two, so going on would
    // report the purchase twice.
    if (itemType == static_cast<int>(ItemType::StagePlayUnlock) ||
        itemType == static_cast<int>(ItemType::CouplingShortening))
        return;
    // Only the reported category can change here; the credit above went to the row's own category.
    const Item* reported = Row(GetItemType(itemType));
    BuyDiamondWindow::SendUserItemsData(Value(reported ? reported->category : row->category),
                                        static_cast<int>(coin ? ItemId::BuyCoin : ItemId::Buy), 0, row->addNum,
                                        after - row->addNum, after, row->itemPrice, left + row->itemPrice, left);
    if (itemType == static_cast<int>(ItemType::LifeUp)) Heart::BuyHeartAnimeFlag(true);
}

// Has to stay in step with AddItem. A category accepted here but not handled there would cost the
// player currency and credit nothing.
bool BuyDiamondButton::Creditable(BuyDiamondWindow::Category category) {
    const int c = Value(category);
    if (c >= Value(Category::Cat) && c <= Value(Category::Hurdle)) return true;
    if (c >= Value(Category::CoinPack1) && c <= Value(Category::CoinPack6)) return true;
    switch (category) {
        case Category::Coin:
        case Category::ContinueTicket:
        case Category::LifeUp:
        case Category::Hammer:
        case Category::Rainbow:
        case Category::LifeLimitPlus:
        case Category::Slow:
        case Category::Bomb:
        case Category::Cross:
        case Category::CatCapacity:
        case Category::BabyCatCapacity:
        case Category::Diamond:
        case Category::StageUnlock:
        case Category::EventContinueTicket:
        case Category::MovePlus:
        case Category::Shuffle:
        case Category::CouplingShortening: return true;
        default: return false;
    }
}

// Tries plain counters first, then owned things, then coin packs, and last the two purchases that
// change state instead of a count. Those two return -1 although they took effect, so -1 does not
// always mean failure.
int BuyDiamondButton::AddItem(BuyDiamondWindow::Category category, int addNum) {
    SaveData* save = SaveData::instance.get();
    if (!save) return -1;
    const int c = Value(category);
    if (std::optional<int> value = BuyDiamondWindow::CreditCounter(c, addNum, true)) return *value;
    // For dogs and furniture addNum is the breed or grade, not an amount. It is therefore also
    // what a successful grant returns.
    if (c >= Value(Category::Cat) && c <= Value(Category::Hurdle)) {
        // Numbered like a reward: two rows of one kind and number must not share an identity.
        const int identity = BuyDiamondWindow::GrantOwned(static_cast<ORMAccess::CategoryType>(c - 40), addNum, 0);
        return identity < 0 ? -1 : addNum;
    }
    if (c >= Value(Category::CoinPack1) && c <= Value(Category::CoinPack6)) {
        // The distance from CoinPack1 is the index into the coin list, so CoinPack1 reads entry 0.
        // The coins credited come from that entry and not from addNum.
        const std::size_t index = static_cast<std::size_t>(c - Value(Category::CoinPack1));
        if (index >= CoinShop::coinInfoList.size()) return -1;
        return BuyDiamondWindow::Credit(save->data.coinNum, CoinShop::coinInfoList[index].num);
    }
    switch (category) {
        case Category::StageUnlock: {
            const Item* row = Row(static_cast<int>(itemType));
            const int price = row ? row->itemPrice : 0;
            const int before = save->data.playLockStage;
            // The size of the step depends on the old value, so both are read before
            // AddPlayLockStage runs. The first unlock goes from the start value to the second one;
            // later unlocks add the fixed span.
            const int step = before == SaveData::playLockStageStart
                                 ? SaveData::playLockStageSecond - SaveData::playLockStageStart
                                 : SaveData::playLockStageSpan;
            save->AddPlayLockStage(SaveData::PlayUnlockType::Diamond);
            const int diamonds = save->data.diamondPoint;
            BuyDiamondWindow::SendUserItemsData(Value(row ? row->category : category), static_cast<int>(ItemId::Buy), 0,
                                                step, before, before + step, price, diamonds + price, diamonds);
            return -1;
        }
        case Category::CouplingShortening: BuySuccessCoupling(static_cast<int>(itemType)); return -1;
        default: return -1;
    }
}

// Reports first and calls InitCouplingCat last, so the parents are read from the list as it stood
// at the purchase. They stay -1 with fewer than two entries, and they fill the report fields where
// other purchases put the old and new counts.
void BuyDiamondButton::BuySuccessCoupling(int itemNo) {
    SaveData* save = SaveData::instance.get();
    if (!save) return;
    int parent1 = -1;
    int parent2 = -1;
    if (save->couplingCatList.size() > 1) {
        parent1 = save->couplingCatList[0].catNo;
        parent2 = save->couplingCatList[1].catNo;
    }
    const Item* row = Row(itemNo);
    const int price = row ? row->itemPrice : 0;
    const int diamonds = save->data.diamondPoint;
    BuyDiamondWindow::SendUserItemsData(Value(row ? row->category : Category::None), static_cast<int>(ItemId::Buy), 0,
                                        row ? row->addNum : 0, parent1, parent2, price, diamonds + price, diamonds);
    save->InitCouplingCat(static_cast<float>(SaveData::CouplingTime), true);
}

void BuyDiamondButton::BuySuccessSkill(const Mst_Skill& skill, const Tbl_User_Item& item, int stateNo, bool reset,
                                       BuyDiamondWindow::ItemId itemId) {
    SaveData* save = SaveData::instance.get();
    if (!save) return;
    const Item* row = Row(static_cast<int>(itemType));
    // Only ItemId::Buy costs diamonds. For other ids the value is 0, so the report shows the same
    // balance before and after.
    const int value = itemId == ItemId::Buy && row ? row->itemPrice : 0;
    const int diamonds = save->data.diamondPoint;
    // Read before the reduction below, so the report holds the cooldown that was still left. The
    // fraction is dropped: 59.9 is sent as 59.
    const int coolDown = static_cast<int>(std::trunc(save->GetSkillCoolTime(item.item_id, item.state03)));
    BuyDiamondWindow::SendUserItemsData(Value(row ? row->category : Category::None), static_cast<int>(itemId), stateNo,
                                        skill.id, coolDown, skill.time * 60, value, value + diamonds, diamonds);
    // Takes off skill.time times 60, the same figure the report carries: a time of 5 gives 300.
    // Without reset the use is reported and the cooldown is left alone.
    if (reset) save->MinusSkillCoolTimeCat(static_cast<float>(skill.time * 60), true, item.item_id, item.state03);
}
