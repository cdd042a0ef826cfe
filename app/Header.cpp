/*
 * Drives a status bar from the shared save record and the switches kept in DiamondShop,
 * WorldManager and VisitManager. Creation may start the first-purchase sale, the first frame
 * decides which buttons exist for the current scene and mode, and each later frame rewrites labels
 * and timers. Buttons reach the handlers by name through the message table. The event windows also
 * open from static one-shot requests, which the frame update consumes, and share
 * StageSelectManager::ReadyActive as a gate. Steps that read the save record cope with its
 * absence, mostly by leaving their labels alone.
 */
#include "app/Header.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>

#include "app/ActiveScene.h"
#include "app/DiamondShop.h"
#include "app/Heart.h"
#include "app/HelpManager.h"
#include "app/MainManager.h"
#include "app/NoLifeWindow.h"
#include "app/OfferWall.h"
#include "economy/BuyDiamondButton.h"
#include "economy/RouletteManager.h"
#include "engine/input/input.h"
#include "engine/store/store.h"
#include "foundation/android/AndroidBackButton.h"
#include "foundation/core/Debug.h"
#include "foundation/core/Global.h"
#include "foundation/core/String.h"
#include "foundation/ui/MessageWindow.h"
#include "foundation/ui/Show.h"
#include "foundation/ui/TouchMessage.h"
#include "online/EventRankingManager.h"
#include "online/NameInputWindow.h"
#include "online/RankingManager.h"
#include "online/VisitManager.h"
#include "online/WeeklyEventRankingManager.h"
#include "pets/CageManager.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdmobManager.h"
#include "services/analytics/AnalyticsButton.h"
#include "stage/StageSelectManager.h"
#include "stage/WorldManager.h"
#include "storage/SaveData.h"

namespace {

using Mode = WorldManager::Mode;

// Looks at the object's own active flag, not its parents', so an object under a hidden parent
// still counts as shown. Null counts as hidden.
bool Shown(engine::GameObject* go) { return go && go->activeSelf(); }

// Null while there is no SaveData instance, so callers must test the result before reading a
// field.
SaveData::Data* Record() {
    SaveData* save = SaveData::instance.get();
    return save ? &save->data : nullptr;
}

// Counts the entries in stageStars, not the stars themselves. A missing record counts as no
// stages, which makes InitSceneObject hide the same buttons as for a new player.
int StarredStages() {
    const SaveData::Data* data = Record();
    return data ? static_cast<int>(data->stageStars.size()) : 0;
}

bool InRoom() { return app::ActiveSceneIs("Cage"); }

// A whole decimal number and nothing else.
std::optional<int> WholeNumber(const std::string& text) {
    // from_chars stops at the first character that doesn't fit, so "12a" parses 12 but leaves the
    // end unreached and is refused. Empty text, a leading space or plus sign and a number too
    // large for int are refused too; "-3" is accepted.
    int value = 0;
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || at != end || text.empty()) return std::nullopt;
    return value;
}

// Pads to at least two digits and never cuts: 5 gives "05" and 105 gives "105". The buffer has
// room for the longest long long with its sign.
std::string TwoDigits(long long value) {
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%02lld", value);
    return buffer;
}

}  // namespace

// Kept in the settings rather than in the save record. An absent key reads as 0, so the objects
// are visible until the player hides them.
bool Header::HideHeaderFlag() { return engine::Settings::GetInt(HideHeaderFlagKey, 0) == 1; }
void Header::HideHeaderFlag(bool value) { engine::Settings::SetInt(HideHeaderFlagKey, value ? 1 : 0); }

// Fractions are dropped and negative times become zero: 125.9 gives "02:05" and -3 gives "00:00".
// Minutes don't wrap into hours, so 3600 gives "60:00".
std::string Header::LifeTimerText(float seconds) {
    const long long whole = std::max(0LL, static_cast<long long>(seconds));
    return TwoDigits(whole / 60) + ":" + TwoDigits(whole % 60);
}

// Minutes and seconds wrap at 60 while hours keep growing: 90061 seconds is 25 hours, 1 minute and
// 1 second, shown as "25:01:01".
std::string Header::SaleTimerText(float seconds) {
    const long long whole = std::max(0LL, static_cast<long long>(seconds));
    return TwoDigits(whole / 3600) + ":" + TwoDigits(whole / 60 % 60) + ":" + TwoDigits(whole % 60);
}

// ---- Lifecycle ----

void Header::OnCreate() {
    // The sale begins on the stage map once the starred stages reach one less than FirstSaleStage:
    // with a value of 10, nine entries are enough. The timer must be idle and itemPack still -1.
    SaveData::Data* data = Record();
    if (!data) return;
    const bool start = DiamondShop::FirstSaleFlag() && StarredStages() >= DiamondShop::FirstSaleStage() - 1 &&
                       data->StarterTimer <= 0 && data->itemPack == -1 && app::ActiveSceneIs("StageSelect000");
    if (!start) return;
    // Moving itemPack away from -1 is what stops a later creation from starting the sale again
    // after the timer has run out.
    data->itemPack = 1;
    data->StarterTimer = static_cast<float>(DiamondShop::FirstSaleTimer());
    saleWindowOpenFlag = true;
    // A failed save is only logged; the sale goes on in memory with the values set above.
    if (!SaveData::instance->Save()) Debug::LogWarning("Header: the first-purchase sale start was not saved");
}

void Header::OnFirstFrame() {
    InitSceneObject();
    DiamondShop::LoadProductInfo();
    // In visit mode the whole header object is switched off, after its buttons have been set up.
    if (VisitManager::VisitMode) gameObject()->SetActive(false);
}

void Header::OnFrame() {
    UpdateLife(timerLabel.get());
    UpdateDiamond();
    UpdateCatNum();
    UpdateEventWindow();
    UpdateWeeklyEventWindow();
    UpdateDifficultButton();
    // An open sale window is closed as soon as the sale time is used up, so it doesn't outlast the
    // offer. Without a record it stays as it is.
    if (MessageWindow* window = saleWindow.get(); window && window->openFlag()) {
        const SaveData::Data* data = Record();
        if (data && data->StarterTimer <= 0) window->Close();
    }
}

// ---- Visibility ----

void Header::InitSceneObject() {
    // The scene and mode are read here once, so a change of either needs another call before the
    // buttons follow. Event1 swaps the event buttons for the one that leads back from the event
    // map.
    const bool room = InRoom();
    const Mode mode = WorldManager::worldMode;
    const SaveData::Data* data = Record();
    Show(catHousePanel.get(), room);
    Show(eventButton.get(), !room && mode != Mode::Event1 && DiamondShop::EventButtonActive);
    Show(weeklyEventButton.get(), !room && mode != Mode::Event1 && DiamondShop::WeeklyEventButtonActive);
    Show(eventSwitchButton.get(), !room && mode != Mode::Event1);
    Show(eventMapBackButton.get(), !room && mode == Mode::Event1);
    if (HelpManager* help = catHelpManager.get()) Show(catHelpButton.get(), help->HelpFlag());
    Show(achieveButton.get(), room && CageManager::CatTutorialFlag());
    if (engine::GameObject* button = helpButton.get()) {
        // The help button needs a help manager whose flag is still unset, and pets switched on. It
        // goes away from the fifth login on; a missing record does not hide it.
        const bool unread = helpManager && !helpManager->HelpFlag();
        button->SetActive(unread && MainManager::PetsOn() && !(data && data->loginTotal > 4));
    }
    // Must come before the check for starred stages below, which hides the difficult button again
    // for a player without any.
    InitDifficultButton(room);
    Show(furnitureShopButton.get(), room);
    Show(furnitureShopTapJoyObject.get(), app::OfferWallShows(DiamondShop::TapjoyPlace::FurnitureShop));
    Show(normalShopTapJoyObject.get(), app::OfferWallShows(DiamondShop::TapjoyPlace::NormalShop));
    if (room) {
        InitHideHeaderObject();
        // In the room the coin button becomes a child of the furniture shop window, so it appears
        // and disappears with it. The position is set after the new parent because it is relative
        // to that parent.
        if (engine::GameObject* coin = coinButton.get(); coin && furnitureShopWindow) {
            coin->transform().SetParent(&furnitureShopWindow->gameObject()->transform(), false);
            coin->transform().localPosition = coinButtonPos;
        }
    }

    // With no starred stage the ways out of the map are hidden and the rest of the setup is
    // skipped, so the buttons handled below keep the state they already had.
    if (StarredStages() == 0) {
        for (engine::GameObject* go :
             {sceneMoveButton.get(), furnitureShopButton.get(), eventButton.get(), weeklyEventButton.get(),
              achieveButton.get(), difficultButton.get(), eventSwitchButton.get()})
            Show(go, false);
        return;
    }

    // The suffix picks the language variant of the sprite: in the room the Japanese name becomes
    // "go_out_jp", otherwise it is plain "go_out".
    const std::string suffix = MainManager::Japanese(true) ? "_jp" : "";
    if (Sprite* sprite = sceneMoveButtonSprite.get()) sprite->SetSpriteName((room ? "go_out" : "go_home") + suffix);
    // One button serves both directions, so its picture, target scene and analytics label must all
    // change together.
    if (TouchMessage* message = SceneMoveButtonMessage.get()) message->nextSceneName = room ? "StageSelect000" : "Cage";
    if (auto* analytics = sceneMoveAnalyticsButton.get())
        analytics->label = room ? "Cage_StageSelect" : "StageSelect_Cage";
    Show(sceneMoveButton.get(), MainManager::PetsOn());
    // The pointing finger appears on the stage map only, until a name has been entered.
    Show(fingerSprite.get(), !room && !NameInputWindow::AlreadyNameInputFlag());
    const bool visiting = VisitManager::VisitMode;
    Show(visitButton.get(), room && !visiting && DiamondShop::VisitButtonActive);
    Show(visitReturnButton.get(), room && visiting);
    // Reads the state given to helpButton earlier in this method, so that step has to stay ahead
    // of this one. The ranking and screenshot buttons give way to the help button and to visits.
    const bool quiet = room && !Shown(helpButton.get()) && !visiting;
    Show(strokeRankingButton.get(), quiet);
    Show(screenShotButton.get(), quiet);
    // A friend's room: the way home is the friend header's; the player's own shop, books and way
    // out would act on the player's own room behind the friend's.
    if (room && visiting)
        for (engine::GameObject* own :
             {sceneMoveButton.get(), furnitureShopButton.get(), achieveButton.get(), catHelpButton.get()})
            Show(own, false);
}

// In difficult mode the button stays even when DifficultStageButtonActive is off, since it is the
// switch back to normal mode.
void Header::InitDifficultButton(bool room) {
    const Mode mode = WorldManager::worldMode;
    const SaveData::Data* data = Record();
    Show(difficultButton.get(), !room && (mode == Mode::Normal || mode == Mode::Difficult) &&
                                    (DiamondShop::DifficultStageButtonActive || mode == Mode::Difficult));
    // Only records with newUser equal to 1 can be locked: such a player is locked at level 17 and
    // free at 18. A missing record counts as unlocked.
    const bool locked = data && data->newUser == 1 && data->level < DifficultLevel;
    Show(difficultButtonLevelLockSprite.get(), locked);
    const std::string suffix = MainManager::Japanese(true) ? "_jp" : "";
    // The sprite names the mode the button leads to, not the current one. Outside normal mode it
    // therefore reads "normal", and the offer signs are hidden.
    if (mode != Mode::Normal) {
        if (Sprite* sprite = difficultButtonSprite.get()) sprite->SetSpriteName("normal" + suffix);
        Show(difficultBaloon.get(), false);
        Show(difficultFree.get(), false);
        return;
    }
    if (Sprite* sprite = difficultButtonSprite.get()) sprite->SetSpriteName("difficult" + suffix);
    // A locked player doesn't see the free offer, even while it is running.
    const bool offer = DiamondShop::DifficultStageFree && !locked;
    Show(difficultBaloon.get(), offer);
    Show(difficultFree.get(), offer);
}

// Applies the stored choice to the listed objects. It runs at room setup and after each toggle, so
// both paths end in the same state.
void Header::InitHideHeaderObject() {
    const bool hidden = HideHeaderFlag();
    for (auto& object : hideHeaderObjectList) Show(object.get(), !hidden);
}

// ---- Every frame ----

void Header::UpdateLife(Label* timer) {
    // Lives still dropping into the bar are held back from the number: with 7 recorded and 3 on
    // their way it shows 4, then counts up as Heart lowers HeartAnimeNum. From FullLifeLabel lives
    // upwards the timer reads "FULL".
    const SaveData::Data* data = Record();
    if (!data) return;
    if (Label* label = heartLabel.get())
        label->SetText(data->chancePoint <= 0 ? "0" : std::to_string(data->chancePoint - Heart::HeartAnimeNum));
    if (timer) timer->SetText(data->chancePoint >= FullLifeLabel ? "FULL" : LifeTimerText(data->addChanceTimer));
}

void Header::UpdateDiamond() {
    const SaveData::Data* data = Record();
    if (!data) return;
    // Counting ends only when both values are back at zero. With 50 diamonds and 3 reserved the
    // label shows 49, 48, 47 on successive frames and stays there; when the reservation is dropped
    // it climbs to 50, and the frame after that the plain label returns.
    const bool counting = diamondDummy != diamondDummyNow || diamondDummy != 0;
    Show(diamondNumDummy.get(), counting);
    if (counting) {
        Show(diamondNum.get(), false);
        if (diamondDummyNow < diamondDummy)
            ++diamondDummyNow;
        else if (diamondDummyNow > diamondDummy)
            --diamondDummyNow;
        if (Label* label = diamondNumDummy.get()) label->SetText(std::to_string(data->diamondPoint - diamondDummyNow));
    } else {
        Show(diamondNum.get(), true);
        if (Label* label = diamondNum.get()) label->SetText(std::to_string(data->diamondPoint));
    }
    Show(saleSprite.get(), DiamondShop::SaleFlag);
    Show(coinSaleSprite.get(), DiamondShop::CoinSaleFlag);
    if (Label* label = coinNum.get()) label->SetText(std::to_string(data->coinNum));
    if (Label* label = startersalePriceLabel.get())
        label->SetText(Global::country == "JP" ? DiamondShop::ItemPackDesJp : DiamondShop::ItemPackDesEn);
    // Both timer labels get the same text and are written only when both are set. After the sale
    // they keep their last text.
    if (data->StarterTimer > 0 && startersaleTimerLabel && startersaleTimerLabel2) {
        const std::string text = SaleTimerText(data->StarterTimer);
        startersaleTimerLabel->SetText(text);
        startersaleTimerLabel2->SetText(text);
    }
    if (engine::GameObject* button = saleButton.get()) {
        button->SetActive(data->StarterTimer > 0);
        const bool room = InRoom();
        // The button has one place on the stage map and two in the room, where the roulette bonus
        // takes the usual spot. It is set on each frame because the bonus flag can change while
        // the scene runs.
        button->transform().localPosition = !room                                ? salePosStageSelectNormal
                                            : RouletteManager::RouletteBonusFlag ? salePosCageUnderRoulette
                                                                                 : salePosCageNormal;
    }
}

// Shows the number kept against the current capacity, such as "12/20".
void Header::UpdateCatNum() {
    const SaveData::Data* data = Record();
    if (Label* label = catNum.get(); label && data)
        label->SetText(std::to_string(CageManager::catNum) + "/" + std::to_string(data->catCapacityCurrent));
}

namespace {

// The back key closes an open ranking window; a start request opens the window once, unless the
// no-life window stands in front, and is used up either way.
template <class Manager>
void UpdateRankingWindow(Manager* manager, bool& rankingFlag, bool& startOpen, NoLifeWindow* noLife,
                         void (Header::*open)(), Header* header) {
    // A missing manager or window gives null here, which clears the flag below instead of leaving
    // an old value in it.
    engine::GameObject* window = manager ? manager->rankingWindow.get() : nullptr;
    rankingFlag = window && window->activeInHierarchy();
    // rankingFlag stays true for the rest of the frame in which the key closes the window, and
    // turns false on the next update.
    if (rankingFlag && engine::input::Input::KeyDown(engine::input::Key::Back)) window->SetActive(false);
    // A request waits while EventId is -1 and is taken once an event is known. It is cleared
    // before the window is opened, so it cannot fire again on the next frame.
    if (startOpen && Manager::EventId != -1) {
        startOpen = false;
        const bool blocked = noLife && noLife->noLifeWindow && noLife->noLifeWindow->openFlag();
        if (!blocked) (header->*open)();
    }
}

}  // namespace

void Header::UpdateEventWindow() {
    if (Shown(eventMapBackButton.get()))
        if (Label* label = eventMapBackButtonLabel.get())
            label->SetText(MainManager::Japanese(true) ? "もどる" : "Return");
    // The flags are passed by reference, so the helper changes the statics that other screens set
    // and read.
    UpdateRankingWindow(eventRankingManager.get(), AndroidBackButtonCustom::EventRankingFlag, EventWindowStartOpen,
                        noLifeWindow.get(), &Header::OpenEventWindow, this);
}

// Same rules as for the other event window, with a manager, flag and request of its own.
void Header::UpdateWeeklyEventWindow() {
    UpdateRankingWindow(weeklyEventRankingManager.get(), AndroidBackButtonCustom::WeeklyEventRankingFlag,
                        WeeklyEventWindowStartOpen, noLifeWindow.get(), &Header::OpenWeeklyEventWindow, this);
}

// The text is written on every frame, so a change of language shows without a new setup.
void Header::UpdateDifficultButton() {
    if (Label* label = difficultBaloonLabel.get())
        label->SetText(MainManager::Japanese(false) ? "期間限定" : "Limited time");
}

// ---- Button handlers ----

void Header::OpenLifePointBuyWindow() {
    if (BuyDiamondButton* button = lifePointBuyButton.get()) button->OpenBuyWindow();
}
void Header::OpenShopWindow() {
    if (MessageWindow* window = shopWindow.get()) window->Open();
}
void Header::OpenCoinShopWindow() {
    if (MessageWindow* window = coinShopWindow.get()) window->Open();
}
void Header::OpenDiamondShopWindow() {
    if (DiamondShop* shop = diamondShopWindow.get()) shop->OpenOrConnect();
}

// When the offer wall is available the help and the offer take turns: helpDispFlag starts true, so
// the first opening shows the help, the second the offer, the third the help again. Otherwise the
// help is shown and the turn is not used up.
void Header::OpenFurnitureShopWindow() {
    if (app::OfferWallShows(DiamondShop::TapjoyPlace::FurnitureShop)) {
        Show(furnitureHelpObject.get(), helpDispFlag);
        Show(furnitureShopTapJoyObject.get(), !helpDispFlag);
        helpDispFlag = !helpDispFlag;
    } else {
        Show(furnitureHelpObject.get(), true);
        Show(furnitureShopTapJoyObject.get(), false);
    }
    if (MessageWindow* window = furnitureShopWindow.get()) window->Open();
}

// Stores the opposite of the current choice first, because InitHideHeaderObject reads it back from
// the settings.
void Header::SetHideHeaderObject() {
    HideHeaderFlag(!HideHeaderFlag());
    InitHideHeaderObject();
}

// Leaves a static note that outlives this header, for the code that handles the ranking screen.
void Header::SetRankingToStage() { RankingManager::stageSelectToRankingFlag = true; }

namespace {
// The texts in the current language first, then the window.
void OpenEventWindowOf(EventRankingBase& manager) {
    manager.SetHowToLabel();
    manager.SetGiftLabel();
    if (MessageWindow* window = manager.eventWindow.get()) window->Open();
}
}  // namespace

// ReadyActive is shared with the weekly window, so while either has claimed it, further calls
// return at once. This class sets the flag but doesn't clear it.
void Header::OpenEventWindow() {
    if (StageSelectManager::ReadyActive) return;
    StageSelectManager::ReadyActive = true;
    if (EventRankingManager* manager = eventRankingManager.get()) OpenEventWindowOf(*manager);
}

// Claims the same flag as OpenEventWindow, which keeps the two windows from being opened over each
// other from here.
void Header::OpenWeeklyEventWindow() {
    if (StageSelectManager::ReadyActive) return;
    StageSelectManager::ReadyActive = true;
    if (WeeklyEventRankingManager* manager = weeklyEventRankingManager.get()) OpenEventWindowOf(*manager);
}

void Header::CheckLevel(const std::string& level) {
    // Bound to scene buttons: a text that is no whole number is a scene fault, logged, not thrown.
    if (std::optional<int> value = WholeNumber(level)) {
        (void)CheckLevel(*value, true);
        return;
    }
    Debug::LogWarning(Brightvale::Basic::String::Append({"Header.CheckLevel: not a level: ", level}));
}

// Returns true when the level is reached, and also when there is no record or the player is not
// marked as new. A new user at level 10 asking for 18 gets false and, if window is true, the
// message naming level 18.
bool Header::CheckLevel(int level, bool window) {
    const SaveData::Data* data = Record();
    if (!data || data->newUser != 1 || data->level >= level) return true;
    if (MessageWindow* message = levelShortageWindow.get(); window && message) {
        const std::string number = std::to_string(level);
        message->SetText(MainManager::Japanese(false)
                             ? Brightvale::Basic::String::Append({"レベル", number, "で解放されるよ！"})
                             : Brightvale::Basic::String::Append({"Please level ", number, " to unlock."}));
        message->Open();
    }
    return false;
}

// The text is checked before JudgeShow, so a wrong scene value is logged even when no ad would
// have been shown.
void Header::PlaySpecialAd(const std::string& index) {
    const std::optional<int> value = WholeNumber(index);
    if (!value) {
        Debug::LogWarning(Brightvale::Basic::String::Append({"Header.PlaySpecialAd: not an index: ", index}));
        return;
    }
    if (!AdmobManager::JudgeShow(Brivo::Android::Ad::AdManager::SceneChangeInterStatialPercent)) return;
    if (MainManager* main = MainManager::instance.get()) main->PlaySpecialAd(*value);
}

// Every mode except Difficult leads to Difficult, and Difficult leads to Normal.
void Header::SetDifficultWorld() {
    WorldManager::SetWorld(WorldManager::worldMode != Mode::Difficult ? Mode::Difficult : Mode::Normal);
}

// Scene objects call these handlers by the quoted names, so a name changed here must be changed in
// the scenes as well.
void Header::RegisterMessages(engine::MessageTable& t) {
    t.Add("OpenLifePointBuyWindow", &Header::OpenLifePointBuyWindow);
    t.Add("OpenShopWindow", &Header::OpenShopWindow);
    t.Add("OpenCoinShopWindow", &Header::OpenCoinShopWindow);
    t.Add("OpenDiamondShopWindow", &Header::OpenDiamondShopWindow);
    t.Add("OpenFurnitureShopWindow", &Header::OpenFurnitureShopWindow);
    t.Add("SetHideHeaderObject", &Header::SetHideHeaderObject);
    t.Add("SetRankingToStage", &Header::SetRankingToStage);
    t.Add("OpenEventWindow", &Header::OpenEventWindow);
    t.Add("OpenWeeklyEventWindow", &Header::OpenWeeklyEventWindow);
    // CheckLevel has two overloads; the cast selects the one that takes text.
    t.Add("CheckLevel", static_cast<void (Header::*)(const std::string&)>(&Header::CheckLevel));
    t.Add("PlaySpecialAd", &Header::PlaySpecialAd);
    t.Add("SetDifficultWorld", &Header::SetDifficultWorld);
    // UpdateShop and InitLife have empty bodies, so these two messages are accepted and do
    // nothing.
    t.Add("UpdateShop", &Header::UpdateShop);
    t.Add("InitLife", &Header::InitLife);
}
