// The stage-select screen: its start sequence, its frame step, the mode and page switches and the
// start of a stage. The ready window and the pre-stage items are in StageSelectManager_Ready.cpp.
#include "stage/StageSelectManager.h"

#include <charconv>
#include <string>

#include "app/DiamondShop.h"
#include "app/Header.h"
#include "app/Heart.h"
#include "app/MainManager.h"
#include "app/NoLifeWindow.h"
#include "app/OfferWall.h"
#include "economy/BuyDiamondButton.h"
#include "engine/core/scene.h"
#include "engine/input/collider.h"
#include "engine/message/message.h"
#include "foundation/core/Debug.h"
#include "foundation/ui/MessageWindow.h"
#include "foundation/ui/SceneManager2.h"
#include "foundation/ui/Show.h"
#include "services/analytics/AnalyticsButton.h"
#include "services/analytics/AnalyticsManager.h"
#include "stage/StageData.h"
#include "stage/StageIcon.h"
#include "stage/StageItem.h"
#include "stage/StageMapManager.h"
#include "stage/StageModeManager.h"
#include "stage/WeekdayWorlds.h"
#include "storage/SaveData.h"
#include "storage/SaveScope.h"

namespace {

using Mode = WorldManager::Mode;

MainManager* Main() { return MainManager::instance.get(); }

// A scene change through the loader and its fades; a scene without the loader (a test) loads directly.
void LoadScene(const std::string& name) {
    if (SceneManager2* loader = SceneManager2::instance())
        loader->Load(name);
    else
        engine::SceneManager::LoadSceneAsync(name);
}

// Sends a step of a part that is not built yet; nothing answers until it is.
void SendOptional(engine::GameObject* go, const char* method) {
    if (go) engine::SendMessage(go, method, engine::MessageArg{}, engine::SendOptions::DontRequireReceiver);
}

}  // namespace

// Binds names, as text, to the methods they call. The text is what senders rely on: Play hands
// "PlayStage" to the life icons, so changing that entry alone would stop the stage from opening
// although the code still builds.
void StageSelectManager::RegisterMessages(engine::MessageTable& t) {
    t.Add("InitLife", &StageSelectManager::InitLife);
    t.Add("SetScoreSuccess", &StageSelectManager::SetScoreSuccess);
    t.Add("SetNextWorld", &StageSelectManager::SetNextWorld);
    t.Add("SetPrevWorld", &StageSelectManager::SetPrevWorld);
    t.Add("SetDifficultWorld", &StageSelectManager::SetDifficultWorld);
    t.Add("SetSundayWorld", &StageSelectManager::SetSundayWorld);
    t.Add("SetMondayWorld", &StageSelectManager::SetMondayWorld);
    t.Add("SetTuesdayWorld", &StageSelectManager::SetTuesdayWorld);
    t.Add("SetWednesdayWorld", &StageSelectManager::SetWednesdayWorld);
    t.Add("SetThursdayWorld", &StageSelectManager::SetThursdayWorld);
    t.Add("SetFridayWorld", &StageSelectManager::SetFridayWorld);
    t.Add("SetEvent1World", &StageSelectManager::SetEvent1World);
    t.Add("SetEventMap", &StageSelectManager::SetEventMap);
    t.Add("SetNormalMap", &StageSelectManager::SetNormalMap);
    t.Add("SetCameraTargetIcon", &StageSelectManager::SetCameraTargetIcon);
    t.Add("OpenLifePointBuyWindow", &StageSelectManager::OpenLifePointBuyWindow);
    t.Add("Play", &StageSelectManager::Play);
    t.Add("PlayStage", &StageSelectManager::PlayStage);
    t.Add("PlayEndlessEvent", &StageSelectManager::PlayEndlessEvent);
    t.Add("SetNextStageReadyWindow", &StageSelectManager::SetNextStageReadyWindow);
    t.Add("OpenReadyWindow", &StageSelectManager::OpenReadyWindow);
    t.Add("UseItem", &StageSelectManager::UseItem);
    RegisterPlayLockMessages(t);
}

// ---- Lifecycle ----

void StageSelectManager::OnCreate() {
    MainManager::AllSpriteTranslationInit();
    if (MainManager* main = Main()) main->SetBGM(MainManager::BgmType::BgmMap);
    // OnFrame reads this before it works the value out for the first time, so a new screen has to
    // start from false.
    ReadyActive = false;
}

void StageSelectManager::OnFirstFrame() {
    InitStageIcon();
    StartDragCamera();
    InitNextStageMotion();
    InitStageStarNum();
    // Coming back here ends the endless event, unless it is played on the old event map.
    if (!StageData::oldMapEventFlag) StageData::SetEndlessEventFlag(false);
    Show(tapJoyObject.get(), app::OfferWallShows(DiamondShop::TapjoyPlace::StageSelect));
    if (Sprite* star = rankingStarSprite.get()) {
        if (WorldManager::worldMode == Mode::Event1) star->SetColor(engine::Color(0, 1, 0, 1));
        if (WorldManager::worldMode == Mode::Difficult) star->SetColor(engine::Color(1, 0, 1, 1));
    }
    // The same test stands in Play and in StageModeManager::SpendLife; the three have to agree on
    // when a stage costs no life.
    if (WorldManager::worldMode == Mode::Difficult && DiamondShop::DifficultStageFree)
        if (Heart* hearts = heart.get()) hearts->Free();
    SendOptional(gameObject(), "InitPlayLock");
    if (Label* label = itemHelpLabel.get())
        label->SetText(MainManager::Japanese(false) ? ItemHelpLabelJP : ItemHelpLabelEN);
}

// Opens the ready window once when a start was requested, then works out afresh whether a ready
// window is on screen. The ReadyActive tested here is therefore the state left by the frame
// before, unless another method has set it since.
void StageSelectManager::OnFrame() {
    SendOptional(gameObject(), "UpdatePlayLock");
    if (ReadyWindowStartOpen && targetStageIcon) {
        // The request is cleared before the tests, so it is used up even when the no-life window
        // blocks it. Otherwise the ready window would spring open as soon as that window closed.
        ReadyWindowStartOpen = false;
        const MessageWindow* noLife = noLifeWindow ? noLifeWindow->noLifeWindow.get() : nullptr;
        const bool noLifeShown = noLife && const_cast<MessageWindow*>(noLife)->GetWindowActiveInHierarchy();
        if (!noLifeShown && !ReadyActive) OpenReadyWindow(targetStageIcon.get());
    }
    bool shown = false;
    for (const Object& window : readyWindowList)
        if (window && window->activeInHierarchy()) shown = true;
    ReadyActive = shown;
}

// ---- Start sequence ----

void StageSelectManager::InitStageIcon() {
    const int starred = std::max(0, WorldManager::GetStageStarsCount());
    const int total = WorldManager::GetStageTotal();
    const Mode mode = WorldManager::worldMode;
    // CurrentMode has to be set before CurrentStageMap is read below. Weekday and event worlds
    // leave it at its earlier value.
    if (mode == Mode::Normal) StageMapManager::CurrentMode = StageMapManager::Mode::Normal;
    if (mode == Mode::Difficult) StageMapManager::CurrentMode = StageMapManager::Mode::Difficult;
    const StageMapManager::StageMap* map = StageMapManager::CurrentStageMap();
    // perPage is used as a divisor, so having no map, or a stageMax of 0, falls back to 50.
    const int perPage = map && map->stageMax > 0 ? map->stageMax : 50;

    int world = WorldManager::GetWorldNumber();
    // A negative number means that no page has been chosen yet, and the page is taken from the
    // starred stages. With 50 stages a page, 49 starred stages open page 0 and 50 open page 1.
    if (world < 0) {
        world = starred / perPage;
        // Every stage has stars and the count ends a page: the last full page, not an empty one.
        if (starred >= total && starred % perPage == 0) --world;
        // With 100 stages all starred, 100 / 50 gives 2 and the step back makes it 1. With no
        // stages at all it gives -1, which the next test turns into 0.
        WorldManager::SetWorldNumber(world);
    }
    if (world <= 0) {
        world = 0;
        WorldManager::SetWorldNumber(0);
        Show(prevWorldButton.get(), false);
    }
    // The next button goes while this page still lacks stars, or when no later page exists. Using
    // total - 1 keeps an exact fit from counting as one more page: 100 stages at 50 a page end at
    // 99 / 50 = 1, while 101 stages reach page 2.
    if (starred < perPage * (world + 1) || (total - 1) / perPage < world + 1) Show(nextWorldButton.get(), false);

    const int onPage = total < perPage * (world + 1) ? total % perPage : perPage;
    Debug::Log("ステージトータル" + std::to_string(total));
    Debug::Log("ワールドトータル" + std::to_string(total / perPage));
    Debug::Log("ワールドナンバー" + std::to_string(world));
    Debug::Log("スタートータル" + std::to_string(starred));
    Debug::Log("ワールドステージトータル" + std::to_string(onPage));
    InitStageMap();
}

void StageSelectManager::InitStageMap() {
    // Set before the map scene is loaded, so that the map can reach this screen as soon as it
    // starts.
    StageMapManager::stageSelectManager = this;
    std::string scene;
    const Mode mode = WorldManager::worldMode;
    const StageMapManager::StageMap* map = StageMapManager::CurrentStageMap();
    if (!MainManager::PetsOn() || StageData::OldMapFlag) {
        scene = "StageMapOld";
    } else if ((mode == Mode::Normal || mode == Mode::Difficult) && map && map->mapMax > 0) {
        // Pages reuse the maps in turn: with mapMax at 3, page 5 gives 5 % 3 + 1 = 3 and loads
        // StageMap3 in Normal mode. The mapMax test above keeps the remainder from dividing by 0.
        const int number = std::max(0, WorldManager::GetWorldNumber()) % map->mapMax + 1;
        scene = (mode == Mode::Normal ? "StageMap" : "StageMapDifficult") + std::to_string(number);
    } else if (WeekdayWorlds::IsWeekdayWorld(mode)) {
        // A weekday world's few stages show on the old-style map, or they could not be chosen.
        scene = "StageMapOld";
    }
    // Event1 (with pets on) has no map; the rest of the screen still starts.
    if (scene.empty()) return;
    // A missing map scene fails its own load only.
    engine::SceneManager::LoadSceneAsync(scene, engine::LoadSceneMode::Additive);
}

// While the flag of the mode is up, selects the stage after the starred ones; 12 starred stages
// give stage 13. The flag is then lowered, so later visits keep the stage chosen since. Weekday
// modes have no flag here and keep their number.
void StageSelectManager::StartDragCamera() {
    bool* first = nullptr;
    switch (WorldManager::worldMode) {
        case Mode::Normal: first = &firstFlag; break;
        case Mode::Event1: first = &eventFirstFlag; break;
        case Mode::Difficult: first = &difficultFirstFlag; break;
        default: return;
    }
    if (!*first) return;
    WorldManager::SetStageNumber(std::max(0, WorldManager::GetStageStarsCount()) + 1);
    *first = false;
}

void StageSelectManager::InitNextStageMotion() {
    if (engine::GameObject* filter = animeFilter.get();
        StageMapManager::autoNextStageOpen && filter && !filter->activeSelf())
        filter->SetActive(true);
}

void StageSelectManager::InitStageStarNum() {
    if (Label* label = stageStarNum.get()) label->SetText(std::to_string(WorldManager::getStageStarsNum()));
}

void StageSelectManager::SetScoreSuccess(bool result) {
    Debug::Log("AAAAAAA5_" + std::string(result ? "True" : "False"));
}

// ---- Mode and page switches ----

void StageSelectManager::HideWorldButtons() {
    Show(animeFilter.get(), true);
    // No second tap reaches them while the scene reloads.
    for (engine::GameObject* button : {nextWorldButton.get(), prevWorldButton.get()})
        if (button)
            while (auto* collider = button->GetComponent<engine::input::BoxCollider>())
                engine::DestroyImmediate(collider);
}

void StageSelectManager::SetNextWorld() {
    HideWorldButtons();
    WorldManager::SetWorldNumber(WorldManager::GetWorldNumber() + 1);
    if (MainManager* main = Main()) main->PlaySound(MainManager::SoundType::BookFlip);
}

void StageSelectManager::SetPrevWorld() {
    HideWorldButtons();
    WorldManager::SetWorldNumber(WorldManager::GetWorldNumber() - 1);
    if (MainManager* main = Main()) main->PlaySound(MainManager::SoundType::BookFlip);
}

void StageSelectManager::SetDifficultWorld() {
    HideWorldButtons();
    // Unlike WorldManager::SetWorld, the previous mode and the old-map flag stay.
    WorldManager::worldMode = WorldManager::worldMode == Mode::Normal ? Mode::Difficult : Mode::Normal;
    // StartDragCamera reads firstFlag in Normal mode, so a return to Normal selects the stage
    // after the starred ones again.
    firstFlag = true;
}

// Common step of the day and event switches. StartDragCamera does not read firstFlag in the modes
// set here, so the flag stays up for the next start in Normal mode.
void StageSelectManager::SetWorldMode(Mode mode) {
    Show(animeFilter.get(), true);
    WorldManager::worldMode = mode;
    firstFlag = true;
}

void StageSelectManager::SetSundayWorld() { SetWorldMode(Mode::Saturday_Sunday); }
void StageSelectManager::SetMondayWorld() { SetWorldMode(Mode::Monday); }
void StageSelectManager::SetTuesdayWorld() { SetWorldMode(Mode::Tuesday); }
void StageSelectManager::SetWednesdayWorld() { SetWorldMode(Mode::Wednesday); }
void StageSelectManager::SetThursdayWorld() { SetWorldMode(Mode::Thursday); }
void StageSelectManager::SetFridayWorld() { SetWorldMode(Mode::Friday); }
void StageSelectManager::SetEvent1World() { SetWorldMode(Mode::Event1); }

// Goes through WorldManager, which keeps the previous mode so that SetNormalMap can return to it;
// SetEvent1World changes the mode without that.
void StageSelectManager::SetEventMap() { WorldManager::SetWorld(Mode::Event1); }
void StageSelectManager::SetNormalMap() { WorldManager::SetPrevWorld(); }

void StageSelectManager::SetCameraTargetIcon(const std::string& index) {
    int value = 0;
    const char* end = index.data() + index.size();
    auto [at, error] = std::from_chars(index.data(), end, value);
    // The whole text has to be a number: "12" passes, "12a" stops before the letter, and a value
    // too large for an int sets error. A refused text leaves the stage number as it was.
    if (index.empty() || error != std::errc() || at != end) {
        Debug::LogWarning("StageSelectManager.SetCameraTargetIcon: not a stage number: " + index);
        return;
    }
    WorldManager::SetStageNumber(value);
}

// ---- Starting a stage ----

void StageSelectManager::OpenLifePointBuyWindow() {
    if (BuyDiamondButton* button = lifePointBuyButton.get()) button->OpenBuyWindow();
}

// Checks first and changes things after: no diamond is spent until the life check and the whole
// bill have passed. The life itself is taken later, by StageModeManager::SpendLife. The stage
// opens through PlayStage, which is handed to the life icons by name or called directly when there
// are none.
void StageSelectManager::Play() {
    SaveData* save = SaveData::instance.get();
    if (!save) return;
    const bool free = WorldManager::worldMode == Mode::Difficult && DiamondShop::DifficultStageFree;
    if (save->data.chancePoint <= 0 && !free) {
        if (BuyDiamondButton* button = lifePointBuyButton.get(); button && button->gameObject()->activeInHierarchy())
            button->OpenBuyWindow();
        return;
    }

    // The chosen items the player does not own are bought now; the reserve shown in the header can
    // have been spent meanwhile, so the whole bill is checked before anything starts.
    int bill = 0;
    for (const Slot& slot : Slots()) {
        const StageItem* item = (this->*slot.item).get();
        // With 5 diamonds and two chosen items at 3 and 4, owning the second makes the bill 3 and
        // the start goes on. Owning neither makes it 7 and opens the shop before either is
        // charged.
        if (Chosen(item) && slot.owned() <= 0) bill += SlotPrice(item);
    }
    if (save->data.diamondPoint < bill) {
        if (DiamondShop* shop = diamondShopWindow.get()) shop->OpenOrConnect();
        return;
    }

    if (Heart* hearts = heart.get()) hearts->PlayAnimation(gameObject(), "PlayStage", playButton.get(), free);
    if (MessageWindow* window = readyWindow.get()) Show(window->endMyFillter.get(), true);
    Show(animeFilter.get(), true);

    {
        // Each payment and its item are one stored action.
        SaveScope scope(save);
        for (const Slot& slot : Slots()) {
            StageItem* item = (this->*slot.item).get();
            // Passing over a slot without a buy button has to come before the subtraction, or
            // diamonds would go with no item granted.
            if (!Chosen(item) || slot.owned() > 0 || !item->buyButton) continue;
            save->data.diamondPoint -= SlotPrice(item);
            item->buyButton->BuySccessItem();
        }
        if (!scope.Commit()) Debug::LogWarning("StageSelectManager.Play: the item purchases were not stored");
    }
    if (Header* bar = header.get()) bar->diamondDummy = bar->diamondDummyNow = 0;
    for (const Slot& slot : Slots())
        if (StageItem* item = (this->*slot.item).get()) item->update = false;
    // Without the life icons there is no flight to end in the stage.
    if (!heart) PlayStage();
}

void StageSelectManager::PlayStage() { LoadScene("Stage"); }

// Serves two events. With StageEventFlag set it switches to the event map; otherwise it raises the
// endless flag, which the stage start reads, and opens the ready window without an icon. The
// chosen label is also written to the analytics button, so the button and the event sent here
// carry the same text.
void StageSelectManager::PlayEndlessEvent() {
    std::string label;
    if (StageEventFlag) {
        label = "StageSelect_EventMap";
        if (auto* button = playAnalyticsButton.get()) button->label = label;
        SetEventMap();
    } else {
        label =
            StageModeManager::AccumulationEventFlag ? "StageSelect_TimeAttackEvent2" : "StageSelect_TimeAttackEvent";
        if (auto* button = playAnalyticsButton.get()) button->label = label;
        StageData::SetEndlessEventFlag(true);
        OpenReadyWindow(nullptr);
    }
    const auto* button = playAnalyticsButton.get();
    Brivo::Android::Analytics::AnalyticsManager::SendEvent(button ? button->category : std::string(),
                                                           button ? button->action : std::string(), label);
}

void StageSelectManager::SetNextStageReadyWindow() {
    // Takes down the filter that InitNextStageMotion put up at the start, before the sale and
    // ready windows open.
    Show(animeFilter.get(), false);
    SendOptional(unlockManager.get(), "CheckUnlockItem");
    if (Header* bar = header.get(); bar && bar->saleWindowOpenFlag)
        if (MessageWindow* sale = bar->saleWindow.get()) sale->Open();
    OpenReadyWindow(stageIcon.get());
}
