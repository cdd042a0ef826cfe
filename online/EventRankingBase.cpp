/*
 * Drives what two kinds of event window have in common: entry and play buttons, tabs, ranking
 * column, reward rows and message box. StartCommon puts the buttons into the no-event state, and
 * ShowEventButtons releases them once an event is known. A tab tap goes through SwitchTab, which
 * moves the highlight and, for ranking and rewards, calls the derived window's load hook;
 * ShowRanking and CreateRewardIndex turn loaded data into rows. OnFrame then keeps the balloon
 * text, the version notice and the row recycling going. The loaded data stays with the derived
 * class, so it is read through hooks that may report nothing held.
 */
#include "online/EventRankingBase.h"

#include <algorithm>

#include "app/ActiveScene.h"
#include "app/MainManager.h"
#include "economy/BuyDiamondWindow.h"
#include "engine/input/input.h"
#include "engine/sdk/url_opener.h"
#include "engine/sdk/url_policy.h"
#include "foundation/core/Debug.h"
#include "foundation/ui/BreathMove.h"
#include "foundation/ui/MessageWindow.h"
#include "stage/StageData.h"
#include "stage/StageModeManager.h"
#include "stage/StageSelectManager.h"
#include "stage/WorldManager.h"
#include "storage/SaveData.h"

namespace {
// Scene references may be unset. These helpers skip a missing object, so the callers below need no
// checks of their own.
void SetText(const engine::Ref<engine::ui::Label>& label, const std::string& text) {
    if (engine::ui::Label* l = label.get()) l->SetText(text);
}
void SetActive(const engine::Ref<engine::GameObject>& go, bool value) {
    if (engine::GameObject* g = go.get()) g->SetActive(value);
}
bool ActiveSelf(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
void Tint(const engine::Ref<engine::ui::Sprite>& sprite, bool chosen) {
    if (engine::ui::Sprite* s = sprite.get())
        s->SetColor(chosen ? engine::Color(1, 1, 1, 1) : engine::Color(0.5f, 0.5f, 0.5f, 1));
}
}  // namespace

bool EventRankingBase::Japanese(bool button) { return MainManager::Japanese(button); }

// A value out of range falls back to its default, not to the nearest bound: width 0 and width 12
// both become 9. Time has a lower bound only. For example 2, 1, 0, 7 gives a 3 by 3 board with
// time 60 and 5 colors.
EventRankingBase::Board EventRankingBase::ClampBoard(int width, int height, int time, int colors) {
    Board b{width, height, time, colors};
    if (b.width < 1 || b.width > 9) b.width = 9;
    if (b.height < 1 || b.height > 9) b.height = 9;
    // Has to follow the two single checks: width 0 with height 2 is already 9 by 2 here and stays
    // so, while the reverse order would make it 3 by 3. Only boards small in both directions are
    // enlarged; 2 by 5 is kept.
    if (b.width <= 2 && b.height <= 2) b.width = b.height = 3;
    if (b.time < 2) b.time = 60;
    if (b.colors < 3 || b.colors > 5) b.colors = 5;
    return b;
}

// The bounded values land in the fields that HandOverEvent later passes on to StageData.
void EventRankingBase::TakeBoard(int width, int height, int time, int colors) {
    const Board b = ClampBoard(width, height, time, colors);
    eventStageWidth = b.width;
    eventStageHeight = b.height;
    eventStageTime = b.time;
    eventBlockColorTotal = b.colors;
}

// ---- Start and the event's buttons.

bool EventRankingBase::StartCommon(int lockLevel) {
    if (app::ActiveSceneIs("Cage") || WorldManager::worldMode == WorldManager::Mode::Event1) return false;
    // Taken before the column is scrolled, because InitPanel puts this offset back each time the
    // ranking tab is chosen.
    if (engine::ui::Panel* p = panel.get()) clipOffset = p->clipOffset();
    ResetToNoEvent(false);
    StartTab();
    CloseMessageWindow();
    const SaveData* save = SaveData::instance.get();
    // Applies only when newUser is exactly 1, and not without save data. With a lockLevel of 20,
    // level 19 is locked and level 20 is not.
    const bool levelLock = save && save->data.newUser == 1 && save->data.level < lockLevel;
    SetActive(eventButtonLevelLockSprite, levelLock);
    return true;
}

// Locks the entry button and the play button together. ShowEventButtons undoes them separately:
// the entry opens for any known event, play only if the event allows it.
void EventRankingBase::ResetToNoEvent(bool failed) {
    if (failed) ClearStartOpen();
    stageEventFlag = false;
    eventPlayLock = true;
    SetPlayButtonLock(true);
    SetActive(eventButtonLockSprite, true);
    if (engine::input::BoxCollider* c = eventButtonCollider.get()) c->SetEnabled(false);
    SetActive(baloon, false);
}

// Lock image, breathing motion and touch area change as one, so a locked button neither moves nor
// takes taps.
void EventRankingBase::SetPlayButtonLock(bool locked) {
    SetActive(playEventButtonLock, locked);
    if (BreathMove* breath = playEventButtonBreathMove.get()) breath->SetEnabled(!locked);
    if (engine::input::BoxCollider* c = playEventButtonCollider.get()) c->SetEnabled(!locked);
}

void EventRankingBase::ShowEventButtons(int isTtlStart, bool baloonAllowed) {
    SetActive(eventButtonLockSprite, false);
    if (engine::input::BoxCollider* c = eventButtonCollider.get()) c->SetEnabled(true);
    // With isTtlStart 0 the window can be opened but play stays locked; any other value releases
    // both.
    eventPlayLock = isTtlStart == 0;
    SetPlayButtonLock(eventPlayLock);
    // Reads the lock sprite's active state as the level lock itself, so StartCommon must have set
    // it and eventPlayLock must be up to date by now.
    SetActive(baloon, baloonAllowed && !eventPlayLock && !ActiveSelf(eventButtonLevelLockSprite));
}

void EventRankingBase::HandOverEvent(bool weekly) {
    if (stageEventFlag) {
        // The flag is written in both branches because it is static: a value from an earlier play
        // would otherwise carry over.
        StageSelectManager::StageEventFlag = true;
    } else {
        StageModeManager::AccumulationEventFlag = accumulationEventFlag;
        // The arguments run in the reverse order of TakeBoard: colors, time, height, width. All
        // are ints, so a mix-up would compile.
        StageData::SetEventStageData(eventBlockColorTotal, eventStageTime, eventStageHeight, eventStageWidth);
        StageSelectManager::StageEventFlag = false;
    }
    StageModeManager::WeeklyEvent = weekly;
}

// ---- Window, tabs and message box.

void EventRankingBase::CloseEventWindow() {
    if (MessageWindow* window = eventWindow.get()) window->Close();
    StageData::SetEndlessEventFlag(false);
}

// `fillterFlag` decides how the box goes away. With false, OnFrame closes it at the next pointer
// release; with true it stays until other code calls CloseMessageWindow.
void EventRankingBase::OpenMessageWindow(const std::string& message, bool fillterFlag) {
    SetActive(messageWindow, true);
    SetActive(touchFillter, fillterFlag);
    SetText(messageText, message);
}

void EventRankingBase::CloseMessageWindow() {
    SetActive(messageWindow, false);
    SetActive(touchFillter, true);
}

// Only the template row is hidden here; CreateRewardIndex switches each copy on by itself.
void EventRankingBase::StartTab() {
    if (RewardIndex* original = rewardIndexOriginal.get()) original->gameObject()->SetActive(false);
}

void EventRankingBase::SwitchTab(const std::string& tabName) {
    // Closes the pages of the tabs not chosen but opens none. Opening is left to the branches
    // below or to the load they start.
    auto highlight = [this](TabMode chosen) {
        const bool howTo = chosen == TabMode::HowTo;
        Tint(howToTabSprite, howTo);
        Tint(howToTabLabelSprite, howTo);
        if (!howTo) SetActive(informationWindow, false);
        if (chosen != TabMode::Star)
            if (MessageWindow* window = rankingWindowMessage.get()) window->Close();
        const bool gift = chosen == TabMode::Gift;
        Tint(giftTabSprite, gift);
        Tint(giftTabLabelSprite, gift);
        if (!gift) SetActive(rewardWindow, false);
    };
    // Each branch asks for a change of tab, so tapping the open tab does not load again, and an
    // unknown name does nothing. tabMode starts as Max, which lets the first choice of any tab
    // through.
    if (tabName == "HowTo" && tabMode != TabMode::HowTo) {
        tabMode = TabMode::HowTo;
        highlight(TabMode::HowTo);
        // Reply and record are asked for separately: a reply without an event record still closes
        // the message box, but there is no text to show.
        if (EventReplyHeld()) CloseMessageWindow();
        if (EventRecordHeld()) {
            SetHowToLabel();
            SetActive(informationWindow, true);
        }
    } else if (tabName == "Star" && tabMode != TabMode::Star) {
        // The ranking takes the window: the how-to and reward pages go, and a later tap on either
        // tab brings its page back.
        tabMode = TabMode::Star;
        highlight(TabMode::Star);
        // The column returns to its top before the load, so new rows and the recycling state start
        // from the same place.
        InitPanel();
        LoadWebDataStar();
    } else if (tabName == "Gift" && tabMode != TabMode::Gift) {
        tabMode = TabMode::Gift;
        highlight(TabMode::Gift);
        LoadWebDataReward();
    }
}

void EventRankingBase::SetHowToLabel() {
    if (!EventRecordHeld()) return;
    SetText(informationLabel, HowToText(Japanese(false)));
}

std::string EventRankingBase::ComposeHowTo(bool japanese, const std::string& name, const std::string& start,
                                           const std::string& end, const std::optional<std::string>& info,
                                           const std::optional<std::string>& rule,
                                           const std::optional<std::string>& notes) {
    std::string text =
        name + (japanese ? "\n\n◆イベント期間:\n" : "\n\nEvent period:\n") + start + " ～ " + end + "\n\n";
    // The first row is English, the second Japanese. The columns must keep the order of `sections`
    // below.
    const char* headings[2][3] = {{"◆Information:\n", "◆Rule:\n", "◆Notes:\n"},
                                  {"◆説明:\n", "◆ルール:\n", "◆注意事項:\n"}};
    const std::optional<std::string>* sections[] = {&info, &rule, &notes};
    for (int i = 0; i < 3; ++i) {
        // A section that is present but empty still gets its heading; only an absent one loses it.
        // With just a rule "R" in English, the period is followed by a blank gap, then "◆Rule:"
        // and "R" on the next line.
        if (*sections[i]) text += headings[japanese ? 1 : 0][i] + **sections[i];
        text += "\n\n";
    }
    return text;
}

std::string EventRankingBase::BaloonText(bool japanese) const { return japanese ? "開催中" : "Now"; }

void EventRankingBase::OpenMarket(const std::string& address) {
    const engine::sdk::UrlCheck check = engine::sdk::CheckUrl(address);
    const bool store = check.scheme == "http" || check.scheme == "https" || check.scheme == "market";
    // Both tests must pass: an address that CheckUrl allows is still refused and logged if its
    // scheme is not one of the three above.
    if (address.empty() || !check.allowed() || !store) {
        Debug::LogWarning("SendAppMarket: no store address to open: \"" + address + "\"");
        return;
    }
    engine::sdk::UrlOpener::Current().Open(address);
}

// ---- Rewards.

void EventRankingBase::SetGiftLabel() {
    if (const RewardList* rewards = CachedRewards()) SetGiftLabel(*rewards);
}

void EventRankingBase::SetGiftLabel(const RewardList& reward) {
    const bool jp = Japanese(false);
    size_t row = 0;
    for (const std::optional<EventRewardDto>& r : reward) {
        if (!r) continue;
        if (row >= rewardIndexList.size()) break;
        // `row` advances only for rewards that are present, as CreateRewardIndex makes no row for
        // an absent one. For the list A, absent, B the texts of A go to row 0 and those of B to
        // row 1.
        RewardIndex* index = rewardIndexList[row++].get();
        if (!index) continue;
        std::string rank;
        // A stage-map event uses the end value alone. With start 1 and end 3 the English text is
        // "Stage 3 Clear" there and "Rank.1 ～ 3" for a ranking.
        if (stageEventFlag)
            rank = jp ? "ステージ" + std::to_string(r->ptNeededEnd) + "クリア"
                      : "Stage " + std::to_string(r->ptNeededEnd) + " Clear";
        else
            rank = jp ? std::to_string(r->ptNeededStart) + "位" + " ～ " + std::to_string(r->ptNeededEnd) + "位"
                      : "Rank." + std::to_string(r->ptNeededStart) + " ～ " + std::to_string(r->ptNeededEnd);
        SetText(index->getRankLabel, rank);
        SetText(index->itemNameLabel, jp ? r->description : r->descriptionEn);
    }
}

// Needed before rewards are built a second time: CreateRewardIndex appends to the list, so without
// this the new rows would continue below the old ones. The template is not in the list and
// survives.
void EventRankingBase::DestroyRewardIndex() {
    for (const engine::Ref<RewardIndex>& row : rewardIndexList)
        if (RewardIndex* r = row.get()) engine::Destroy(r->gameObject());
    rewardIndexList.clear();
}

void EventRankingBase::CreateRewardIndex(const RewardList& reward) {
    RewardIndex* original = rewardIndexOriginal.get();
    if (!original) return;
    engine::GameObject* templateGo = original->gameObject();
    const engine::Transform& t = templateGo->transform();
    for (const std::optional<EventRewardDto>& r : reward) {
        if (!r) continue;
        engine::GameObject* copy = engine::Instantiate(templateGo, templateGo->parent());
        copy->transform().localScale = t.localScale;
        copy->transform().localPosition = t.localPosition;
        // The list's size before the row is added is its slot: the first row sits on the
        // template's place, the third 2 * 105 = 210 below it. Absent rewards leave no gap.
        copy->transform().localPosition.y -= rewardIndexHeight * static_cast<float>(rewardIndexList.size());
        copy->name = "Reward_" + std::to_string(rewardIndexList.size());
        // The template is inactive after StartTab, so its copy has to be switched on.
        copy->SetActive(true);
        auto* row = copy->GetComponent<RewardIndex>();
        if (!row) continue;
        rewardIndexList.emplace_back(row);
        row->id = r->id;
        row->presentType = r->presentCatId;
        row->presentId = r->presentId;
        row->elementVolume = r->presentVolume;
        SetText(row->getCountLabel, std::to_string(r->presentVolume));
        engine::ui::Sprite* icon = row->icon.get();
        if (BuyDiamondWindow::SetSpriteName(icon, r->presentCatId, r->presentId).empty())
            BuyDiamondWindow::NotSupport(icon, row->itemNameLabel.get());
        if (icon && r->rankingStatus01 == -1) icon->SetColor(engine::Color(0, 0, 0, 1));
    }
    // Comes last because the texts are written through rewardIndexList, which the loop has just
    // filled.
    SetGiftLabel(reward);
}

void EventRankingBase::ShowRewardPage() {
    CloseMessageWindow();
    SetActive(rewardWindow, true);
}

void EventRankingBase::RewardLoadFailed() {
    OpenMessageWindow("Network error", false);
    // The tab is chosen again so that the next tap on it loads once more.
    tabMode = TabMode::Max;
    SwitchTab("Gift");
}

// ---- Ranking.

void EventRankingBase::InitPanel() {
    if (engine::ui::Panel* p = panel.get()) {
        p->transform().localPosition = engine::Vector3(0, 0, 0);
        p->SetClipOffset(clipOffset);
    }
    // Switch hands both values to the recycler, which works from them; they are reset along with
    // the panel so that they match the unscrolled column.
    topIndex = 0;
    oldPnaelPosition = engine::Vector3(0, 0, 0);
}

// Used for new rows and for recycled ones, so it must write every field, or a reused row would
// keep the previous player's text. `position` counts from 0: position 4 reads "5th".
void EventRankingBase::FillRow(RankingIndex& row, const RankEntry& entry, int position) const {
    SetText(row.playerName, entry.userName);
    SetText(row.rank, std::to_string(position + 1) + "th");
    SetText(row.date, entry.updateDatetime);
    SetText(row.point, std::to_string(entry.userValue));
    SetText(row.country, entry.countryCode);
    row.SetCountry(entry.countryCode);
}

void EventRankingBase::CreateIndexList(const RankEntries* entries) {
    for (const engine::Ref<RankingIndex>& row : indexList)
        if (RankingIndex* r = row.get()) engine::Destroy(r->gameObject());
    indexList.clear();
    RankingIndex* original = indexOriginal.get();
    if (!original) return;
    engine::GameObject* templateGo = original->gameObject();
    // Switched on while copies are made, so that they start out active, and off again after the
    // loop.
    templateGo->SetActive(true);
    const int count = entries ? static_cast<int>(entries->size()) : 0;
    // At most RankMax rows are built, however long the list is. With 50 entries there are 20 rows,
    // and Switch refills them as the column scrolls.
    rankNum = std::min(count, RankMax);
    const engine::Transform& t = templateGo->transform();
    for (int i = 0; i < rankNum; ++i) {
        const std::optional<RankEntry>& entry = (*entries)[static_cast<size_t>(i)];
        // A skipped entry still uses up its position, so the rows after it keep their place and
        // number. If entry 2 is skipped, entry 3 still sits 270 below the template and reads
        // "4th".
        if (!entry || entry->userValue == 0) continue;
        engine::GameObject* copy = engine::Instantiate(templateGo, templateGo->parent());
        copy->name = "Index_" + std::to_string(i);
        copy->transform().localPosition = t.localPosition;
        copy->transform().localScale = t.localScale;
        copy->transform().localPosition.y = t.localPosition.y + static_cast<float>(i) * indexHeight;
        if (auto* row = copy->GetComponent<RankingIndex>()) {
            indexList.emplace_back(row);
            FillRow(*row, *entry, i);
        }
    }
    templateGo->SetActive(false);
}

void EventRankingBase::ShowRanking(const std::optional<RankEntry>& self, const RankEntries* entries,
                                   const std::string& selfText, int fallbackPoint) {
    touchFlag = false;
    SetText(reloadLabel, Japanese(false) ? "※ランキングは" + std::to_string(10) + "分毎に更新されます。"
                                         : "Updated every " + std::to_string(10) + " minutes.");
    SetText(selfRankLabel, selfText);
    if (MessageWindow* window = rankingWindowMessage.get()) window->Open();
    CreateIndexList(entries);
    if (RankingIndex* own = indexSelf.get()) {
        if (self && !self->deviceId.empty()) {
            // userRank counts from 1 and FillRow from 0. An unranked 0 would come out as "0th",
            // which is why the next line blanks it.
            FillRow(*own, *self, self->userRank - 1);
            if (self->userRank <= 0) SetText(own->rank, "");
        } else {
            // With no entry of the player's own, only the name, if there is one, and the caller's
            // fallbackPoint are filled in; the rest is cleared of earlier values.
            SetText(own->playerName, self ? self->userName : "");
            SetText(own->rank, "");
            SetText(own->date, "");
            SetText(own->country, "");
            SetText(own->point, std::to_string(fallbackPoint));
        }
        own->gameObject()->SetActive(false);
    }
    if (RankingIndex* original = indexOriginal.get()) original->gameObject()->SetActive(false);
    CloseMessageWindow();
}

void EventRankingBase::Switch() {
    const RankEntries* entries = ShownEntries();
    if (!entries) return;
    // The limit is the length of the whole list, not rankNum, so entries beyond the rows built can
    // be reached. The function at the end refills a row for its new position.
    RecycleRankingRows(panel.get(), limitTop.get(), limitBottom.get(), indexList, oldPnaelPosition, topIndex, offset,
                       static_cast<int>(entries->size()), [&](RankingIndex& row, int position) {
                           if (const std::optional<RankEntry>& e = (*entries)[static_cast<size_t>(position)])
                               FillRow(row, *e, position);
                       });
}

// ---- Every frame.

void EventRankingBase::OnFrame() {
    if (ActiveSelf(messageWindow) && touchFillter && !touchFillter->activeSelf() && engine::input::Input::pointerUp())
        CloseMessageWindow();
    // Rewritten each frame while the balloon shows, so an overridden BaloonText may return
    // changing text and a language change appears at once.
    if (ActiveSelf(baloon)) SetText(baloonLabel, BaloonText(Japanese(false)));
    MessageWindow* window = eventWindow.get();
    // The notice waits until the event window is on screen. The flag is cleared first, so one
    // request opens the version window once.
    if (window && versionUpFlag && window->GetWindowActiveInHierarchy()) {
        versionUpFlag = false;
        if (MessageWindow* version = versionUpWindow.get()) version->Open();
    }
    Switch();
}
