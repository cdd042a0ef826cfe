// The buy window's dialog, the spending and the item-transaction report.
#include "economy/BuyDiamondWindow.h"

#include <exception>

#include "app/MainManager.h"
#include "economy/BuyDiamondButton.h"
#include "engine/core/log.h"
#include "engine/message/message.h"
#include "foundation/core/Global.h"
#include "foundation/net/JsonManager.h"
#include "foundation/net/URL.h"
#include "foundation/ui/TouchMessage.h"
#include "services/purchase/BillingControllerCustom.h"
#include "storage/SaveData.h"
#include "storage/SaveScope.h"

namespace {

using Currency = BuyDiamondButton::CurrencyType;

// Delivered to at least one receiver.
bool Deliver(const CallMethod& call) {
    // True means that a receiver took the call, not that its work succeeded. A target that is gone
    // gives false, which Spend reads as a missing credit.
    engine::GameObject* target = call.target.get();
    return target && engine::SendMessage(target, call.methodName, engine::MessageArg(call.stringParam),
                                         engine::SendOptions::DontRequireReceiver);
}

}  // namespace

void BuyDiamondWindow::RegisterMessages(engine::MessageTable& t) {
    t.Add("Open", &BuyDiamondWindow::Open);
    t.Add("OnClick", &BuyDiamondWindow::OnClick);
    t.Add("Close", &BuyDiamondWindow::Close);
    t.Add("BuyStart", &BuyDiamondWindow::BuyStart);
    t.Add("BuyStartDirectDiamond", &BuyDiamondWindow::BuyStartDirectDiamond);
}

// ---- The dialog ----

void BuyDiamondWindow::FillLabels() {
    const bool japanese = MainManager::Japanese(false);
    if (engine::ui::Label* l = title.get()) l->SetText(japanese ? titleJp : titleEn);
    if (engine::ui::Label* l = text.get()) l->SetText(japanese ? textJp : textEn);
    if (engine::ui::Label* l = text2.get())
        l->SetText(japanese ? "ダイヤと交換しますか？" : "Do you want to use this?");
    if (engine::ui::Label* l = diamondText.get()) l->SetText("x" + std::to_string(itemPrise));
}

// Clearing purchased lets the next confirm through; left set, Closing would refuse it while the
// window shows.
void BuyDiamondWindow::Open() {
    purchased = false;
    if (MessageWindow* w = window.get()) w->SetOpenFlag(true);
    FillLabels();
    if (!MainManager::Japanese(false)) faceBookFlag = false;
    engine::GameObject* share = faceBookButton.get();
    engine::GameObject* yes = yesButton.get();
    if (!share || !yes) return;
    engine::GameObject* line = lineButton.get();
    if (faceBookFlag) {
        share->SetActive(false);
        if (line) line->SetActive(true);
        SetyesButtonPosDefault();
        yes->transform().localPosition = yesButtonPosDefault;
    } else {
        share->SetActive(false);
        if (line) line->SetActive(false);
        // Without the line button the yes button is centred: a default of (120, -80, 0) becomes
        // (0, -80, 0). This relies on InitBuy having stored the default.
        pos = yesButtonPosDefault;
        pos.x = 0;
        yes->transform().localPosition = pos;
    }
}

// Runs from OnCreate. The button's position is stored here, before Open can move it to x = 0, or
// the original place would be lost.
void BuyDiamondWindow::InitBuy() {
    FillLabels();
    if (engine::ui::Label* l = text.get()) {
        std::string body = l->text();
        std::erase(body, '\n');
        l->SetText(std::move(body));
    }
    SetyesButtonPosDefault();
}

void BuyDiamondWindow::OnClick() {
    if (directFlag)
        BuyStartDirectDiamond();
    else
        BuyStart();
}

void BuyDiamondWindow::Close() {
    if (MessageWindow* w = window.get()) w->SetOpenFlag(false);
}

// The zero vector stands for "not yet stored". Once a non-zero position is held, later calls
// change nothing, even after Open has centred the button.
void BuyDiamondWindow::SetyesButtonPosDefault() {
    engine::GameObject* yes = yesButton.get();
    if (yes && yesButtonPosDefault == engine::Vector3{}) yesButtonPosDefault = yes->transform().localPosition;
}

void BuyDiamondWindow::UpdateFacebookButtonLabel() {
    if (engine::ui::Label* l = facebookButtonLabel.get()) {
        std::string caption = MainManager::GetFacebookButtonLabel();
        if (l->text() != caption) l->SetText(std::move(caption));
    }
}

// ---- Spending ----

bool BuyDiamondWindow::CheckCurrencyNum(int currency, int itemPrise) {
    // An exact balance is enough: 21 diamonds pay a price of 21. An unknown currency number or a
    // missing save counts as too little.
    SaveData* save = SaveData::instance.get();
    if (!save) return false;
    if (currency == static_cast<int>(Currency::Coin)) return save->data.coinNum >= itemPrise;
    if (currency == static_cast<int>(Currency::Diamond)) return save->data.diamondPoint >= itemPrise;
    return false;
}

// Once the window has left the screen this is false again, even though purchased stays set until
// the next Open.
bool BuyDiamondWindow::Closing() {
    MessageWindow* w = window.get();
    return purchased && w && w->GetWindowActiveInHierarchy();
}

// Runs before any payment, so a row without a credit path takes no money. The default itemNo of -1
// is refused here too, logged by Row.
bool BuyDiamondWindow::Sellable() const {
    const BuyDiamondButton::Item* row = BuyDiamondButton::Row(itemNo);
    if (!row) return false;
    if (BuyDiamondButton::Creditable(row->category)) return true;
    engine::Log::Error("BuyDiamondWindow: catalogue row " + std::to_string(itemNo) +
                       " cannot be credited; nothing is sold");
    return false;
}

// A missing save is treated like an empty breeding list: the shortening is refused. Rows of other
// categories leave at the first test.
bool BuyDiamondWindow::NothingToShorten() const {
    const BuyDiamondButton::Item* row = BuyDiamondButton::Row(itemNo);
    if (!row || row->category != BuyDiamondWindow::Category::CouplingShortening) return false;
    const SaveData* save = SaveData::instance.get();
    if (save && !save->couplingCatList.empty()) return false;
    engine::Log::Warning("BuyDiamondWindow: no breeding runs; the shortening is not sold");
    return true;
}

void BuyDiamondWindow::SendTouchMessages(engine::GameObject* button) {
    TouchMessage* touch = button ? button->GetComponent<TouchMessage>() : nullptr;
    if (!touch) return;
    const std::vector<TouchMessage::SendObject> calls = touch->sendObjects;
    for (const TouchMessage::SendObject& call : calls)
        if (engine::GameObject* target = call.sendObject.get())
            engine::SendMessage(target, call.methodName, engine::MessageArg(call.stringParam),
                                engine::SendOptions::DontRequireReceiver);
}

// Expects CheckCurrencyNum to have passed: the balance is not compared again, and a currency other
// than Coin is taken from the diamonds.
bool BuyDiamondWindow::Spend(bool playSound) {
    SaveData* save = SaveData::instance.get();
    // A negative price would raise the balance when subtracted.
    if (!save || itemPrise < 0) return false;
    {
        // Opened before the deduction so that payment, credit and save stand or fall together.
        // With 30 diamonds and a price of 21 the receivers already see 9; a cancelled or failed
        // action makes this method return false.
        SaveScope scope(save);
        int& counter = currency == static_cast<int>(Currency::Coin) ? save->data.coinNum : save->data.diamondPoint;
        counter -= itemPrise;
        // Copied: a receiver may refill this window for its next offer.
        const std::vector<CallMethod> success = buySccessMethodList;
        // The first entry credits what was paid for: without a receiver the payment buys nothing.
        bool credited = false;
        // The first entry alone decides. An empty list leaves credited false and is cancelled too,
        // so a window without a success list sells nothing.
        for (std::size_t i = 0; i < success.size(); ++i) {
            const bool received = Deliver(success[i]);
            if (i == 0) credited = received;
        }
        if (!credited) {
            engine::Log::Error("BuyDiamondWindow: the purchase of row " + std::to_string(itemNo) +
                               " reached no credit; nothing is spent");
            scope.Cancel();
        } else {
            (void)save->Save();  // joins the scope: a failure makes the commit below fail
        }
        if (!scope.Commit()) return false;
    }
    // Set after the commit, so a failed attempt can be confirmed again. The closing list runs
    // outside the scope and can no longer undo the payment.
    purchased = true;
    const std::vector<CallMethod> closing = buyCloseMethodList;
    for (const CallMethod& call : closing) call.Send();
    Close();
    if (playSound)
        if (MainManager* main = MainManager::instance.get()) main->PlaySound(MainManager::SoundType::BuyItem);
    return true;
}

// The order matters: a repeated confirm stops first, an uncreditable row next, a pointless
// shortening closes the dialog, and the balance comes last. When money is short, the dialog is not
// closed here and the matching button's messages are sent.
void BuyDiamondWindow::BuyStart() {
    if (directFlag) {
        BuyStartDirectDiamond();
        return;
    }
    if (Closing() || !Sellable()) return;
    if (NothingToShorten()) {
        Close();
        return;
    }
    if (CheckCurrencyNum(currency, itemPrise)) {
        Spend(true);
        return;
    }
    if (currency == static_cast<int>(Currency::Diamond))
        SendTouchMessages(plusButton.get());
    else if (currency == static_cast<int>(Currency::Coin))
        SendTouchMessages(coinButton.get());
}

// Makes the same checks as BuyStart, but the sale plays no sound, and a diamond shortfall starts
// the billing component on this object; without that component nothing happens. Coins still go
// through the coin button.
void BuyDiamondWindow::BuyStartDirectDiamond() {
    if (Closing() || !Sellable()) return;
    if (NothingToShorten()) {
        Close();
        return;
    }
    if (CheckCurrencyNum(currency, itemPrise)) {
        Spend(false);
        return;
    }
    if (currency == static_cast<int>(Currency::Diamond)) {
        if (auto* billing = gameObject()->GetComponent<Brivo::Android::BillingControllerCustom>())
            billing->OnClickExecuteOnCode();
    } else if (currency == static_cast<int>(Currency::Coin)) {
        SendTouchMessages(coinButton.get());
    }
}

// ---- The item-transaction report ----

void BuyDiamondWindow::SendUserItemsData(int itemCategory, int itemId, int stageNumber, int itemNum, int itemBefore,
                                         int itemAfter, int diamondValue, int diamondBefore, int diamondAfter) {
    using Brightvale::Runtime::Web::Json::JsonManager;
    using Brightvale::Runtime::Web::Json::URL;
    const auto n = [](int v) { return std::to_string(v); };
    // Keys and values alternate, so entries must be added in pairs. The coin_ keys carry the
    // diamond figures, except coin_type with the stage number. Three hammers bought for 21
    // diamonds, with 2 hammers and 30 diamonds before, give usage 21, before 30, after 9 and user
    // states 3, 2, 5.
    std::vector<std::string> form{"device_id",     Global::deviceId,
                                  "item_category", n(itemCategory),
                                  "item_id",       n(itemId),
                                  "coin_type",     n(stageNumber),
                                  "coin_usage",    n(diamondValue),
                                  "coin_before",   n(diamondBefore),
                                  "coin_after",    n(diamondAfter),
                                  "user_state01",  n(itemNum),
                                  "user_state02",  n(itemBefore),
                                  "user_state03",  n(itemAfter),
                                  "app_ver",       "1"};
    // Inside a stored action the report waits for its commit.
    SaveScope::AfterCommit([form = std::move(form)] {
        // The form is captured by value because this may run after the function has returned. A
        // null operation sends nothing.
        if (auto operation = JsonManager::Create(URL::InsertUserItems(), form)) operation->Start();
    });
}
