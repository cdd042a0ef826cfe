/*
 * Decides on the object's first frame whether to offer the pop-up, then keeps the ad icon and the
 * offer wall from showing together. The offer depends on the save record, the ad flag and a random
 * draw, and the stored NoLifeFlag blocks it once made. After that OnFrame follows the main
 * manager's wall window, while the message table gives access to the purchase and icon handlers.
 */
#include "app/NoLifeWindow.h"

#include "app/OfferWall.h"

#include "app/DiamondShop.h"
#include "economy/BuyDiamondButton.h"
#include "engine/core/random.h"
#include "engine/store/store.h"
#include "foundation/ui/MessageWindow.h"
#include "storage/SaveData.h"

bool NoLifeWindow::NoLifeFlag() { return engine::Settings::GetInt(NoLifeFlagKey, 0) == 1; }
void NoLifeWindow::NoLifeFlag(bool value) { engine::Settings::SetInt(NoLifeFlagKey, value ? 1 : 0); }

void NoLifeWindow::OnFirstFrame() {
    if (NoLifeFlag()) return;
    if (engine::GameObject* wall = tapJoyObject.get())
        wall->SetActive(app::OfferWallShows(DiamondShop::TapjoyPlace::DiamondShop));
    MainManager* main = MainManager::instance.get();
    adFlag = main ? main->GetAdFlag(AdFlagId) : std::nullopt;
    const SaveData* save = SaveData::instance.get();
    if (save && save->data.chancePoint <= 0 && adFlag) {
        // The chance is in percent: with a percentage of 30, a draw of 29 opens the window and 30
        // does not. A failed draw leaves NoLifeFlag unset, so a later first frame may draw again.
        if (engine::Random::Range(0, 100) < adFlag->percentage) {
            if (MessageWindow* window = noLifeWindow.get()) window->Open();
            NoLifeFlag(true);
            if (engine::ui::Label* title = titleLabel.get())
                title->SetText(MainManager::Japanese(false) ? "ライフが回復するまでの\nひまつぶしに" : "No Life!!");
            if (engine::GameObject* more = moreObject.get()) more->SetActive(MainManager::Japanese(true));
            if (engine::ui::Label* label = facebookButtonLabel.get())
                label->SetText(MainManager::GetFacebookButtonLabel());
            if (engine::ui::Label* label = tweetButtonLabel.get()) label->SetText(MainManager::GetTweetButtonLabel());
        }
    }
    // Reached whether or not the window opened, but not when NoLifeFlag ended the method early.
    if (engine::GameObject* button = appButton.get()) button->SetActive(true);
}

void NoLifeWindow::OnFrame() {
    MainManager* main = MainManager::instance.get();
    MessageWindow* wall = main ? main->tapJoyMessageWindow.get() : nullptr;
    if (!wall) return;
    engine::GameObject* icon = adIcon.get();
    if (icon && icon->activeSelf() && wall->openFlag()) {
        icon->SetActive(false);
        // Remembers that the icon was hidden here. An icon that was already off, for example
        // through FinishAdIcon, is therefore not switched on when the wall closes.
        tapJoyFlag = true;
    }
    if (tapJoyFlag && !wall->openFlag()) {
        if (icon) icon->SetActive(true);
        tapJoyFlag = false;
    }
}

void NoLifeWindow::Life() {
    FinishAdIcon();
    if (BuyDiamondButton* button = lifePointBuyButton.get()) button->OpenBuyWindow();
}

void NoLifeWindow::InitAdIcon() {
    if (engine::GameObject* icon = adIcon.get()) icon->SetActive(true);
}
void NoLifeWindow::FinishAdIcon() {
    if (engine::GameObject* icon = adIcon.get()) icon->SetActive(false);
}

void NoLifeWindow::RegisterMessages(engine::MessageTable& t) {
    t.Add("Life", &NoLifeWindow::Life);
    t.Add("InitAdIcon", &NoLifeWindow::InitAdIcon);
    t.Add("FinishAdIcon", &NoLifeWindow::FinishAdIcon);
}
