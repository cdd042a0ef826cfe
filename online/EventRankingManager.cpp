/*
 * Asks the game server for the current event and turns the reply into the state the stage-select
 * screen works from. CheckEvent starts the path: its reply goes through ApplyEvent, which sets
 * EventId and splits into score events (kinds 0 and 2) and the stage-map event (kind 1). The
 * ranking and reward loads need that EventId and give up while it is negative. Their replies are
 * cached in static members that outlive one visit, until another event id, an upload or age drops
 * them. Uploads are static too and record success in flags, which the next check reads to decide
 * on a resend.
 */
#include "online/EventRankingManager.h"

#include <memory>

#include "app/Header.h"
#include "engine/message/message.h"
#include "engine/store/store.h"
#include "foundation/core/Debug.h"
#include "foundation/core/Global.h"
#include "foundation/net/JsonManager.h"
#include "foundation/net/URL.h"
#include "foundation/ui/MessageWindow.h"
#include "pets/CageManager.h"
#include "stage/StageModeManager.h"
#include "stage/WorldManager.h"
#include "stage_tables/Event1StageData.h"
#include "storage/ORMAccess.h"
#include "storage/SaveData.h"

namespace {
using Brightvale::Runtime::Web::Json::Callback;
using Brightvale::Runtime::Web::Json::JsonManager;
using Brightvale::Runtime::Web::Json::URL;
using Mode = WorldManager::Mode;

// An empty reference is skipped, so callers need not check whether the scene has the object.
void SetActive(const engine::Ref<engine::GameObject>& go, bool value) {
    if (engine::GameObject* g = go.get()) g->SetActive(value);
}
void SetText(const engine::Ref<engine::ui::Label>& label, const std::string& text) {
    if (engine::ui::Label* l = label.get()) l->SetText(text);
}
std::string Now() { return engine::Clock::Now().Format("yyyy-MM-dd HH:mm:ss"); }

// Sends the event-score form; `done` runs on the success reply only.
void SendScore(const std::string& value01, const std::string& value02, std::function<void()> done) {
    // Both remaining callbacks are empty, so a failed upload runs nothing and the caller's flag
    // keeps the value it had before sending. The same holds when no operation could be created.
    // Callers therefore clear their success flag first and set it only in `done`.
    auto op = JsonManager::Create(
        URL::InsertEventUserScore(),
        Callback([done = std::move(done)](Brightvale::Runtime::Web::Json::JsonOperation*) { done(); }), Callback(),
        Callback(),
        {"device_id", Global::deviceId, "user_value01", value01, "user_value02", value02, "user_value03", "0",
         "user_value04", "0", "user_value05", "0", "login_datetime", Now()});
    if (op) op->Start();
}
}  // namespace

// ---- Start and the event check.

void EventRankingManager::OnFirstFrame() {
    if (!StartCommon(10)) return;
    CheckEvent();
}

// Without an operation no callback would ever come, so the failure path runs directly; otherwise
// the EventId of an earlier visit would stay in force.
void EventRankingManager::CheckEvent() {
    auto op = JsonManager::Create(URL::LoadCurrentEvent(), Callback(this, &EventRankingManager::CheckEventSuccess),
                                  Callback(this, &EventRankingManager::CheckEventFailure), Callback(),
                                  {"device_id", Global::deviceId});
    if (op)
        op->Start();
    else
        CheckEventFailure(nullptr);
}

void EventRankingManager::ClearStartOpen() { Header::EventWindowStartOpen = false; }

// Also the common exit for replies that name no usable event; those callers pass null, so
// ResetToNoEvent gets true only when a request is handed in. EventIdTemp and the caches are left
// alone, so a later check that finds the same event can still use them.
void EventRankingManager::CheckEventFailure(Request* jo) {
    ResetToNoEvent(jo != nullptr);
    EventId = -1;
    CurrentScore = 0;
}

void EventRankingManager::CheckEventSuccess(Request* jo) {
    const EventInformation* info = jo ? jo->GetJson<EventInformation>() : nullptr;
    if (!info) {
        CheckEventFailure(nullptr);
        return;
    }
    // Stored before a record is looked for: a reply without one still counts as held for
    // EventReplyHeld, while EventRecordHeld stays false.
    eventInfoCheck = *info;
    eventInfoDto.reset();
    stageEventFlag = false;
    accumulationEventFlag = false;
    // EventInfoBean wins when both are present. The reference points into the reply, so it is
    // valid only as long as `info` is.
    const std::optional<EventInformation::EventInfoDto>& dto =
        info->EventInfoBean ? info->EventInfoBean : info->EventInfoBean2;
    if (!dto) {
        CheckEventFailure(nullptr);
        return;
    }
    // Set before ApplyEvent judges the record, so an event refused there still has its how-to
    // text.
    eventInfoDto = dto;
    ApplyEvent(*info, *dto);
}

void EventRankingManager::ApplyEvent(const EventInformation& info, const EventInformation::EventInfoDto& dto) {
    const int kind = dto.rankingType02;
    // Kinds outside 0 to 2 are refused here, which lets the last branch below treat everything
    // that is not 0 or 2 as the stage-map event.
    if (dto.activeFlag <= 0 || kind < 0 || kind > 2) {
        CheckEventFailure(nullptr);
        return;
    }
    // A record without an id of its own (a missing key reads 0) names no event: it must not run
    // as event 0 nor be written into the save record.
    if (dto.eventId <= 0) {
        Debug::LogWarning("LoadCurrentEvent: an active event without a positive eventId: " +
                          std::to_string(dto.eventId));
        CheckEventFailure(nullptr);
        return;
    }
    // Rewards and ranking belong to one event. With EventIdTemp 7, a reply naming event 8 drops
    // both caches, while another reply for 7 keeps them and saves the requests.
    if (dto.eventId != EventIdTemp) {
        eventReward.reset();
        eventRankList.reset();
        EventIdTemp = dto.eventId;
    }
    EventId = dto.eventId;
    MarketURL = info.marketURL;
    ShowEventButtons(info.isTtlStart, CageManager::CatTutorialFlag());

    SaveData* save = SaveData::instance.get();
    if (kind == 0 || kind == 2) {
        CurrentScore = info.eventUserValue01;
        // The width (eventState02) goes before the height (eventState01), so the arguments do not
        // follow the numbering of the fields.
        TakeBoard(dto.eventState02, dto.eventState01, dto.eventState03, dto.eventState04);
        SetActive(rankingButton, true);
        if (kind == 2) {
            accumulationEventFlag = true;
            // A save record from another event restarts at 0. This has to come before the resend
            // below, which reads eventScore and would otherwise upload the previous event's total.
            if (save && save->data.eventId != EventId) {
                save->data.eventId = EventId;
                save->data.eventScore = 0;
            }
            if (!SaveSuccess && save) SaveUserEventData(save->data.eventScore);
        } else if (unsentBestScore) {
            // The server holds less than the best whose upload failed: send it again; otherwise it
            // arrived after all, or belongs to an earlier event.
            if (unsentBestEventId == EventId && *unsentBestScore > CurrentScore) {
                // With 500 unsent and 420 on the server the 500 goes out again; with 500 on the
                // server the note is cleared instead. Calling UploadScore directly fixes the
                // best-score mode, whatever StageModeManager says at this moment.
                UploadScore(*unsentBestScore, false);
            } else {
                unsentBestScore.reset();
                SaveSuccess = true;
            }
        }
    } else {
        stageEventFlag = true;
        eventStageNo = dto.rankingType03;
        eventDataNo = dto.eventState01;
        // Play is locked until the reward reply has passed the version check. That request has no
        // failure handler, so the lock set here stays when no reply comes.
        SetPlayButtonLock(true);
        LoadWebDataRewardOldMapEvent();
        SetActive(rankingButton, false);
        // A new event starts without stars: the stored Event1 rows and the list in memory are
        // cleared together, ahead of the upload below that reports the star counts.
        if (save && save->data.eventId != EventId) {
            save->data.eventId = EventId;
            if (ORMAccess* orm = save->oRMAccess.get()) orm->DeleteStageType(static_cast<int>(Mode::Event1));
            save->stageStarsData.eventStage1.clear();
        }
        // SaveSuccessOldMap starts out false, so the first stage-map check of a run uploads the
        // counts even if no earlier upload failed.
        if (!SaveSuccessOldMap) SaveUserOldEventStarsNum();
    }
    SwitchTab("Gift");
}

// ---- The stage-map reward check: a version gate.

void EventRankingManager::LoadWebDataRewardOldMapEvent() {
    DestroyRewardIndex();
    if (EventId < 0) return;
    auto op = JsonManager::Create(URL::LoadEventRewards(),
                                  Callback(this, &EventRankingManager::LoadWebDataRewardSuccessOldMapEvent), Callback(),
                                  Callback(), {"device_id", Global::deviceId, "event_id", std::to_string(EventId)});
    if (op) op->Start();
}

void EventRankingManager::LoadWebDataRewardSuccessOldMapEvent(Request* jo) {
    const EventReward* reply = jo ? jo->GetJson<EventReward>() : nullptr;
    if (!reply) return;
    // Cached before the check, so the reward page can use this reply even if the event turns out
    // not to be playable.
    eventReward = *reply;
    // A missing or empty reward list, or a stage number of 8 or more, already rules the event out.
    bool playable = reply->EventRewardBeanList && !reply->EventRewardBeanList->empty() && eventStageNo <= 7;
    if (playable)
        for (const std::optional<EventRewardDto>& r : *reply->EventRewardBeanList) {
            if (!r) continue;
            // For presentCatId 41 a presentId of 31 passes and 32 does not; for every category a
            // presentId below 1 fails. One failing reward blocks the whole event.
            if ((r->presentCatId == 41 && r->presentId > 31) || r->presentId < 1) playable = false;
        }
    if (playable) {
        // Passes on the standing eventPlayLock instead of a plain false, so passing the version
        // check does not override that flag.
        SetPlayButtonLock(eventPlayLock);
        return;
    }
    if (eventPlayLock) return;
    const bool jp = Japanese(false);
    if (MessageWindow* window = versionUpWindow.get())
        window->SetText(jp ? "アプリのバージョンが\n古いので参加できません。"
                           : "Please update \nto the latest version.");
    SetText(updateText, jp ? "更新する" : "Update");
    versionUpFlag = true;
}

// ---- Rewards.

const EventRankingBase::RewardList* EventRankingManager::CachedRewards() const {
    // Points into the static cache: the pointer is valid only until eventReward is reset or
    // assigned again. Null covers both no reply and a reply without a list.
    return eventReward && eventReward->EventRewardBeanList ? &*eventReward->EventRewardBeanList : nullptr;
}

void EventRankingManager::LoadWebDataReward() {
    if (EventId < 0) {
        RewardLoadFailed();
        return;
    }
    if (eventReward) {
        // The cached reply can be present without rows, because the stage-map check destroys the
        // index and stores only the data; the rows are then built here.
        if (rewardIndexList.empty())
            if (const RewardList* list = CachedRewards()) CreateRewardIndex(*list);
        ShowRewardPage();
        return;
    }
    DestroyRewardIndex();
    auto op =
        JsonManager::Create(URL::LoadEventRewards(), Callback(this, &EventRankingManager::LoadWebDataRewardSuccess),
                            Callback(this, &EventRankingManager::LoadWebDataRewardFailure), Callback(),
                            {"device_id", Global::deviceId, "event_id", std::to_string(EventId)});
    if (!op) {
        RewardLoadFailed();
        return;
    }
    op->Start();
    // Opened only once a request is under way, so the failure exits above are not covered by a
    // loading message that nothing would close.
    OpenMessageWindow("Loading...", true);
}

void EventRankingManager::LoadWebDataRewardSuccess(Request* jo) {
    const EventReward* reply = jo ? jo->GetJson<EventReward>() : nullptr;
    if (!reply) {
        RewardLoadFailed();
        return;
    }
    eventReward = *reply;
    DestroyRewardIndex();
    // A reply without a list is no failure: the page is shown with no rows created.
    if (const RewardList* list = CachedRewards()) CreateRewardIndex(*list);
    ShowRewardPage();
}

void EventRankingManager::LoadWebDataRewardFailure(Request*) { RewardLoadFailed(); }

// ---- Ranking.

const EventRankingBase::RankEntries* EventRankingManager::ShownEntries() const {
    return eventRankList && eventRankList->EventUserRankDtoList ? &*eventRankList->EventUserRankDtoList : nullptr;
}

void EventRankingManager::SetRanking() {
    // Ignores further taps while a ranking is being fetched. LoadWebDataFailure and the no-event
    // exit of LoadWebDataStar release the flag, as the button would otherwise stay dead.
    if (touchFlag) return;
    touchFlag = true;
    // A list older than reloadTime seconds is dropped, which makes LoadWebDataStar fetch a new
    // one.
    if (eventRankList && (engine::Clock::Now() - successTime).TotalSeconds() > reloadTime) eventRankList.reset();
    // Must precede the load, since a cached list is drawn inside that call and not in a later
    // callback.
    InitPanel();
    LoadWebDataStar();
}

void EventRankingManager::LoadWebDataStar() {
    if (EventId < 0) {
        touchFlag = false;
        CloseMessageWindow();
        return;
    }
    if (eventRankList) {
        SetRankingData();
        return;
    }
    auto op = JsonManager::Create(URL::LoadEventUserRank(), Callback(this, &EventRankingManager::LoadWebDataSuccess),
                                  Callback(this, &EventRankingManager::LoadWebDataFailure), Callback(),
                                  {"device_id", Global::deviceId, "event_id", std::to_string(EventId), "type_id", "1"});
    if (!op) {
        LoadWebDataFailure(nullptr);
        return;
    }
    op->Start();
    OpenMessageWindow("Loading...", true);
}

void EventRankingManager::LoadWebDataSuccess(Request* jo) {
    const RankListEvent* reply = jo ? jo->GetJson<RankListEvent>() : nullptr;
    if (!reply) {
        LoadWebDataFailure(jo);
        return;
    }
    eventRankList = *reply;
    successTime = engine::Clock::Now();
    SetRankingData();
}

void EventRankingManager::LoadWebDataFailure(Request*) {
    touchFlag = false;
    CloseMessageWindow();
}

void EventRankingManager::SetRankingData() {
    if (!eventRankList) return;
    const std::optional<RankEntry>& self = eventRankList->SelfUserRankDto;
    // No own entry counts as rank 0, which shares the out-of-range text with any rank the server
    // sends as 0 or less.
    selfRank = self ? self->userRank : 0;
    const bool jp = Japanese(false);
    std::string text;
    if (selfRank <= 0)
        text = jp ? "現在の順位 : [2222FF]圏外" : "Rank : [2222FF]out of range";
    else
        text = jp ? "現在の順位 : [2222FF]" + std::to_string(selfRank) + "位"
                  : "Rank : [2222FF]" + std::to_string(selfRank);
    ShowRanking(self, ShownEntries(), text, CurrentScore);
}

// ---- How-to.

std::string EventRankingManager::HowToText(bool japanese) const {
    if (!eventInfoDto) return "";
    const auto& d = *eventInfoDto;
    return japanese ? ComposeHowTo(true, d.eventName, d.ttlStartDatetime, d.ttlEndDatetime, d.description01,
                                   d.description02, d.description03)
                    : ComposeHowTo(false, d.eventNameEn, d.ttlStartDatetime, d.ttlEndDatetime, d.description01En,
                                   d.description02En, d.description03En);
}

void EventRankingManager::LoadWebDataInformation() {
    auto op = JsonManager::Create(URL::LoadCurrentEvent(),
                                  Callback(this, &EventRankingManager::LoadWebDataInformationSuccess),
                                  Callback(this, &EventRankingManager::LoadWebDataInformationFailure), Callback(),
                                  {"device_id", Global::deviceId});
    if (op) op->Start();
    // Opened before the null check below, so that the error text replaces the loading text and not
    // the other way round.
    OpenMessageWindow("Loading...", true);
    if (!op) LoadWebDataInformationFailure(nullptr);
}

void EventRankingManager::LoadWebDataInformationSuccess(Request*) {
    // The start-up check's record stands; the new reply is not read.
    if (eventInfoCheck) CloseMessageWindow();
    // Without a record the loading message just closes and no how-to window opens.
    if (eventInfoDto) {
        SetHowToLabel();
        SetActive(informationWindow, true);
    }
}

void EventRankingManager::LoadWebDataInformationFailure(Request*) {
    OpenMessageWindow("Network error", false);
    SwitchTab("HowTo");
}

// ---- Play and uploads.

bool EventRankingManager::EventBaloonFlag() { return engine::Settings::GetInt(EventBaloonFlagKey, 0) != EventId; }

// With 0 stored and event 12 running the balloon is due; after a call with true, 12 is stored and
// it is not. False changes nothing.
void EventRankingManager::EventBaloonFlag(bool value) {
    if (value) engine::Settings::SetInt(EventBaloonFlagKey, EventId);
}

void EventRankingManager::SetEventData() {
    EventBaloonFlag(true);
    // Only a stage-map event sets the stage set; it is in place before HandOverEvent runs.
    if (stageEventFlag) Event1StageData::EventDataNo = eventDataNo;
    HandOverEvent(false);
}

void EventRankingManager::SendAppMarket() { OpenMarket(MarketURL); }

void EventRankingManager::SaveUserEventData(int score) {
    const bool accumulating = StageModeManager::AccumulationEventFlag;
    // A best score must beat CurrentScore: 420 against 420 is not sent. An accumulated total is
    // always sent.
    if (!accumulating && CurrentScore >= score) return;
    UploadScore(score, accumulating);
}

void EventRankingManager::UploadScore(int score, bool accumulating) {
    SaveSuccess = false;
    if (!accumulating) {
        // A best score is noted before sending, so it survives a lost reply. An accumulated total
        // needs no note, because ApplyEvent can take it from the save record.
        unsentBestScore = score;
        unsentBestEventId = EventId;
    }
    // The callback captures just the mode and writes static members, so it does not depend on a
    // manager that may be gone when the reply arrives.
    SendScore(std::to_string(score), "0", [accumulating] {
        SaveSuccess = true;
        if (!accumulating) unsentBestScore.reset();
    });
    // The cached ranking was fetched before this score, so the next SetRanking has to load it
    // again.
    eventRankList.reset();
}

void EventRankingManager::SaveUserOldEventStarsNum() {
    SaveSuccessOldMap = false;
    SendScore(std::to_string(WorldManager::getStageStarsNum(Mode::Event1)),
              std::to_string(WorldManager::GetStageStarsCount(Mode::Event1)), [] { SaveSuccessOldMap = true; });
}

void EventRankingManager::RegisterMessages(engine::MessageTable& t) {
    // The strings are the names the scene calls by; renaming a method is harmless, but a changed
    // string must be changed in the scene as well.
    t.Add("SetRanking", &EventRankingManager::SetRanking);
    t.Add("SwitchTab", &EventRankingBase::SwitchTab);
    t.Add("LoadWebDataInformation", &EventRankingManager::LoadWebDataInformation);
    t.Add("SetEventData", &EventRankingManager::SetEventData);
    t.Add("CloseEventWindow", &EventRankingBase::CloseEventWindow);
    t.Add("SendAppMarket", &EventRankingManager::SendAppMarket);
    t.Add("CloseMessageWindow", &EventRankingBase::CloseMessageWindow);
    t.Add("StartMessageWindow", &EventRankingBase::StartMessageWindow);
}
