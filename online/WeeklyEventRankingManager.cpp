/*
 * Checks which weekly event is running and shows its rewards, ranking and how-to text.
 * CheckEventSuccess accepts or rejects the event and sets EventId, which the reward and ranking
 * methods test first; -1 means no event. Rewards and rank lists are shown from cached replies,
 * which are dropped when the event changes. A new score or an expired reload time drops the rank
 * lists as well. Windows, tabs and panels come from the shared base class.
 */
#include "online/WeeklyEventRankingManager.h"

#include "app/Header.h"
#include "engine/message/message.h"
#include "engine/store/store.h"
#include "online/EventRankingManager.h"
#include "online/RankingManager.h"
#include "pets/CageManager.h"
#include "stage/StageModeManager.h"
#include "storage/SaveData.h"

namespace {
void SetText(const engine::Ref<engine::ui::Label>& label, const std::string& text) {
    if (engine::ui::Label* l = label.get()) l->SetText(text);
}
void SetActive(const engine::Ref<engine::GameObject>& go, bool value) {
    if (engine::GameObject* g = go.get()) g->SetActive(value);
}
}  // namespace

void WeeklyEventRankingManager::OnFirstFrame() {
    if (!StartCommon(15)) return;
    CheckEvent();
}

void WeeklyEventRankingManager::ClearStartOpen() { Header::WeeklyEventWindowStartOpen = false; }

void WeeklyEventRankingManager::CheckEventFailure(Request* jo) {
    // The argument tells the two ways here apart: a failed request passes its object on and gives
    // true, while an unusable or rejected reply is handed over as null and gives false.
    ResetToNoEvent(jo != nullptr);
    EventId = -1;
    CurrentScore = 0;
}

void WeeklyEventRankingManager::CheckEventSuccess(Request* jo) {
    const EventInformation* info = jo ? jo->GetJson<EventInformation>() : nullptr;
    if (!info) {
        CheckEventFailure(nullptr);
        return;
    }
    eventInfoCheck = *info;
    // Cleared before the checks below, so a rejected reply leaves nothing of the previous event
    // behind.
    eventInfoDto.reset();
    stageEventFlag = false;
    accumulationEventFlag = false;
    // The first bean wins; the second is used only if the first is absent.
    const auto& dto = info->eventInfoBean ? info->eventInfoBean : info->eventInfoBean2;
    // Only an active event of type 0 or 2 with a positive id passes. Zero and negative ids are
    // refused, which keeps -1 free to mean no event.
    if (!dto || dto->activeFlag <= 0 || (dto->rankingType02 != 0 && dto->rankingType02 != 2) || dto->eventId <= 0) {
        CheckEventFailure(nullptr);
        return;
    }
    eventInfoDto = dto;
    // EventIdTemp names the event the cached rewards and rank lists belong to. Checking the same
    // event again keeps them; another id discards them before anything can be shown under the
    // wrong event.
    if (dto->eventId != EventIdTemp) {
        eventReward.reset();
        SetRankListNull();
        EventIdTemp = dto->eventId;
    }
    EventId = dto->eventId;
    isSunday = info->isSunday;
    ShowEventButtons(info->isTtlStart, CageManager::CatTutorialFlag() && isSunday == 1);
    CurrentScore = info->maxScore;
    TakeBoard(dto->eventState02, dto->eventState01, dto->eventState03, dto->eventState04);
    SetActive(rankingButton, true);
    if (dto->rankingType02 == 2) {
        accumulationEventFlag = true;
        SaveData* save = SaveData::instance.get();
        // The saved score belongs to the event id saved beside it. If that id is 7 and event 8 is
        // now running, the score restarts at 0 instead of carrying over.
        if (save && save->data.weeklyEventId != EventId) {
            save->data.weeklyEventId = EventId;
            save->data.weeklyEventScore = 0;
        }
        if (!SaveSuccess && save) SaveUserEventData(save->data.weeklyEventScore);
    }
    SwitchTab("Gift");
}

std::string WeeklyEventRankingManager::BaloonText(bool japanese) const { return japanese ? "最終日" : "Last\nDay"; }

// ---- Rewards and ranking: shown from the cache only.

const EventRankingBase::RewardList* WeeklyEventRankingManager::CachedRewards() const {
    // Null if there is no reply or the reply has no list. The pointer leads into eventReward, so
    // it must not be kept across a reset of that member.
    return eventReward && eventReward->eventRewardList ? &*eventReward->eventRewardList : nullptr;
}

void WeeklyEventRankingManager::LoadWebDataReward() {
    if (EventId < 0) {
        RewardLoadFailed();
        return;
    }
    if (eventReward) {
        // Rows are built only when none exist, so coming back to the page reuses them instead of
        // adding a second set.
        if (rewardIndexList.empty())
            if (const RewardList* list = CachedRewards()) CreateRewardIndex(*list);
        ShowRewardPage();
        return;
    }
    DestroyRewardIndex();
    OpenMessageWindow("Loading...", true);
}

void WeeklyEventRankingManager::LoadWebDataRewardOldMapEvent() {
    if (EventId < 0) {
        RewardLoadFailed();
        return;
    }
    DestroyRewardIndex();
}

const EventRankingBase::RankEntries* WeeklyEventRankingManager::ShownEntries() const {
    return tempRankList && tempRankList->eventRankList ? &*tempRankList->eventRankList : nullptr;
}

// Clears both weeks together, and the badge list held by RankingManager with them, so that none of
// the three outlives the others.
void WeeklyEventRankingManager::SetRankListNull() {
    eventRankList.reset();
    eventRankListLastWeek.reset();
    RankingManager::badgeRankList.reset();
}

void WeeklyEventRankingManager::SetRanking(bool lastWeekValue) {
    // Taps are ignored from here until touchFlag is lowered, which LoadWebDataStar does itself
    // when there is no event.
    if (touchFlag) return;
    touchFlag = true;
    lastWeek = lastWeekValue;
    // A cached list older than reloadTime seconds is thrown away before LoadWebDataStar looks for
    // it; one exactly that old is still used.
    if (ChosenList() && (engine::Clock::Now() - successTime).TotalSeconds() > reloadTime) SetRankListNull();
    InitPanel();
    LoadWebDataStar();
}

void WeeklyEventRankingManager::LoadWebDataStar() {
    if (EventId < 0) {
        touchFlag = false;
        CloseMessageWindow();
        return;
    }
    if (ChosenList()) {
        SetRankingData();
        return;
    }
    OpenMessageWindow("Loading...", true);
}

void WeeklyEventRankingManager::SetRankingData() {
    tempRankList = ChosenList();
    if (!tempRankList) return;
    const std::optional<RankEntry>& self = tempRankList->selfRankDto;
    // A player without an own entry gets rank 0, which the text below treats like any rank under
    // 1: out of range. Rank 12 in English gives "Rank this week : [2222FF]12".
    selfRank = self ? self->userRank : 0;
    const bool jp = Japanese(false);
    const std::string week = jp ? (lastWeek ? "先週" : "今週") : (lastWeek ? "last week" : "this week");
    std::string text;
    if (selfRank <= 0)
        text = jp ? week + "の順位 : [2222FF]圏外" : "Rank " + week + " : [2222FF]out of range";
    else
        text = jp ? week + "の順位 : [2222FF]" + std::to_string(selfRank) + "位"
                  : "Rank " + week + " : [2222FF]" + std::to_string(selfRank);
    const bool button = Japanese(true);
    SetText(thisWeekLabel, button ? "今週" : "This");
    SetText(lastWeekLabel, button ? "先週" : "Last");
    ShowRanking(self, ShownEntries(), text, 0);
}

std::string WeeklyEventRankingManager::HowToText(bool japanese) const {
    // Empty until CheckEventSuccess has accepted an event. Each language has its own name, dates
    // and descriptions, so a new field must be added to both calls.
    if (!eventInfoDto) return "";
    const auto& d = *eventInfoDto;
    return japanese ? ComposeHowTo(true, d.eventName, d.ttlStartDatetime, d.ttlEndDatetime, d.description01,
                                   d.description02, d.description03)
                    : ComposeHowTo(false, d.eventNameEn, d.ttlStartDatetimeEn, d.ttlEndDatetimeEn, d.description01En,
                                   d.description02En, d.description03En);
}

void WeeklyEventRankingManager::LoadWebDataInformation() { OpenMessageWindow("Loading...", true); }

// ---- Play and the score.

bool WeeklyEventRankingManager::EventBaloonFlag() { return engine::Settings::GetInt(EventBaloonFlagKey, 0) != EventId; }

// Stores the event's id rather than a plain yes, so the balloon returns by itself with the next
// event: with 7 stored, event 7 shows none and event 8 does. Passing false changes nothing.
void WeeklyEventRankingManager::EventBaloonFlag(bool value) {
    if (value) engine::Settings::SetInt(EventBaloonFlagKey, EventId);
}

void WeeklyEventRankingManager::SetEventData() {
    EventBaloonFlag(true);
    HandOverEvent(true);
}

void WeeklyEventRankingManager::SendAppMarket() { OpenMarket(EventRankingManager::MarketURL); }

void WeeklyEventRankingManager::SaveUserEventData(int score) {
    // Outside accumulation mode only a new best counts: with CurrentScore at 500, a score of 500
    // stops here and 501 goes on. In accumulation mode every score goes on.
    if (!StageModeManager::AccumulationEventFlag && score <= CurrentScore) return;
    SaveSuccess = false;
    // The cached ranks date from before this score, so they are dropped.
    SetRankListNull();
}

// Handlers are looked up by these strings, so renaming a method is harmless but changing its
// string is not. Those shared with other event windows are taken from EventRankingBase.
void WeeklyEventRankingManager::RegisterMessages(engine::MessageTable& t) {
    t.Add("SetRankingThisWeek", &WeeklyEventRankingManager::SetRankingThisWeek);
    t.Add("SetRankingLastWeek", &WeeklyEventRankingManager::SetRankingLastWeek);
    t.Add("SetRankingWeek", &WeeklyEventRankingManager::SetRankingWeek);
    t.Add("SwitchTab", &EventRankingBase::SwitchTab);
    t.Add("LoadWebDataInformation", &WeeklyEventRankingManager::LoadWebDataInformation);
    t.Add("SetEventData", &WeeklyEventRankingManager::SetEventData);
    t.Add("CloseEventWindow", &EventRankingBase::CloseEventWindow);
    t.Add("SendAppMarket", &WeeklyEventRankingManager::SendAppMarket);
    t.Add("CloseMessageWindow", &EventRankingBase::CloseMessageWindow);
    t.Add("StartMessageWindow", &EventRankingBase::StartMessageWindow);
}
