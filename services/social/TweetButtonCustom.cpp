/*
 * Runs the share buttons that can earn a life, and the invitation button. For the former, a click
 * opens the app, the app's report starts a server request, and the count in the reply decides the
 * reward; `share_` carries the state between these steps and blocks clicks while it is busy. Each
 * request that was let through must finish with RequestEnded. The invitation button uses the
 * platform's share sheet instead and counts the shares in the save.
 */
#include "services/social/TweetButtonCustom.h"

#include "app/MainManager.h"
#include "engine/core/log.h"
#include "engine/sdk/sharing.h"
#include "foundation/core/Global.h"
#include "foundation/net/brivo/CommonJsonObject.h"
#include "foundation/ui/MessageWindow.h"
#include "services/social/ShareApps.h"
#include "services/social/ShareServices.h"
#include "storage/SaveData.h"
#include "storage/SaveScope.h"

// ---- the plain buttons

namespace Brivo::Android {

// Opens the app without checking that it is installed; the custom button below checks before it
// calls this.
void TweetButton::OnClick() { TwitterManager::Tweet(text, target.get(), method); }

void LineSendMessageButton::OnClick() { LineManager::SendMessage(text, target.get(), method); }

}  // namespace Brivo::Android

// ---- one share's course and its reward

namespace social {

// Lets one report through per awaited result: the first call clears the waiting flag and marks a
// request as pending, so a repeated report gets false and cannot start a second request.
bool OneShare::TakeResult() {
    if (!awaitingResult_ || requestPending_) return false;
    awaitingResult_ = false;
    requestPending_ = true;
    return true;
}

// Both ends count: with a limit of 3, counts 1, 2 and 3 earn the reward, 0 and 4 do not. A missing
// reply or record earns nothing.
bool Earns(Brivo::JsonOperation* reply, int limit) {
    const Brivo::UtilityJsonObject* record = reply ? reply->GetJson<Brivo::UtilityJsonObject>() : nullptr;
    return record && record->count >= 1 && record->count <= limit;
}

void GiveLife(int type) {
    // Only type 0 gives a life; other types pass without an effect.
    if (type != 0) return;
    SaveData* save = SaveData::instance.get();
    if (!save) return;
    SaveScope scope(save);
    SaveData::Credit(save->data.chancePoint, 1);
    // Commit is reached only when Save succeeded; a failure of either is logged.
    if (!save->Save() || !scope.Commit()) engine::Log::Error("share: the life for a share could not be stored");
}

}  // namespace social

// ---- TweetButtonCustom

void TweetButtonCustom::OnFrame() {
    // Set every frame, so a change of language shows without reopening the screen.
    if (engine::ui::Label* label = buttonLabel.get())
        label->SetText(MainManager::Japanese(false) ? "つぶやく" : "Tweet");
}

void TweetButtonCustom::OnClick() {
    if (share_.Busy()) return;
    if (!Brivo::Android::TwitterManager::IsExistApplication()) {
        social::ShowNotInstalled(errorLabel, errorWindow);
        return;
    }
    if (!MainManager::Japanese(false)) text = textEn;
    // Noted before the app is opened, so that a report arriving at once is already expected.
    share_.Opened();
    TweetButton::OnClick();
}

void TweetButtonCustom::TweetResult(const std::string& result) {
    // Any other text returns before TakeResult and leaves the share's state as it was.
    if (result != "-1") return;
    if (!share_.TakeResult()) return;
    // The failure callback is left empty: a failed request gives no reward, and TweetEnded does
    // the closing.
    auto operation = Brivo::TwitterService::Tweet(Global::deviceId, type, {this, &TweetButtonCustom::TweetSuccess}, {},
                                                  {this, &TweetButtonCustom::TweetEnded});
    // Without a request no callback will come, so the pending mark is taken back here; left set,
    // it would make TakeResult refuse later reports.
    if (!operation) share_.RequestEnded();
}

void TweetButtonCustom::TweetSuccess(Brivo::JsonOperation* jo) {
    if (social::Earns(jo, limit)) PresentIncentive();
}

void TweetButtonCustom::TweetEnded(Brivo::JsonOperation*) { share_.RequestEnded(); }

void TweetButtonCustom::PresentIncentive() { social::GiveLife(type); }

void TweetButtonCustom::RegisterMessages(engine::MessageTable& t) {
    t.Add("OnClick", &TweetButtonCustom::OnClick);
    t.Add("TweetResult", &TweetButtonCustom::TweetResult);
}

// ---- LineSendMessageButtonCustom

void LineSendMessageButtonCustom::OnFirstFrame() {
    // LINE sharing is offered in Japanese only.
    if (!MainManager::Japanese(false)) gameObject()->SetActive(false);
}

void LineSendMessageButtonCustom::OnFrame() {
    if (engine::ui::Label* label = buttonLabel.get()) label->SetText(MainManager::Japanese(false) ? "トーク" : "Talk");
}

void LineSendMessageButtonCustom::OnClick() {
    if (share_.Busy()) return;
    if (!Brivo::Android::LineManager::IsExistApplication()) {
        social::ShowNotInstalled(errorLabel, errorWindow);
        return;
    }
    share_.Opened();
    LineSendMessageButton::OnClick();
}

void LineSendMessageButtonCustom::LineResult(const std::string&) {
    // Unlike the Twitter button, this one accepts a report whatever its text.
    if (!share_.TakeResult()) return;
    auto operation =
        Brivo::LineService::SendMessage(Global::deviceId, type, {this, &LineSendMessageButtonCustom::LineSuccess}, {},
                                        {this, &LineSendMessageButtonCustom::LineEnded});
    if (!operation) share_.RequestEnded();
}

void LineSendMessageButtonCustom::LineSuccess(Brivo::JsonOperation* jo) {
    if (social::Earns(jo, limit)) PresentIncentive();
}

void LineSendMessageButtonCustom::LineEnded(Brivo::JsonOperation*) { share_.RequestEnded(); }

void LineSendMessageButtonCustom::PresentIncentive() { social::GiveLife(type); }

void LineSendMessageButtonCustom::RegisterMessages(engine::MessageTable& t) {
    t.Add("OnClick", &LineSendMessageButtonCustom::OnClick);
    t.Add("LineResult", &LineSendMessageButtonCustom::LineResult);
}

// ---- SocialLoginButton

void SocialLoginButton::OnFrame() {
    if (engine::ui::Label* label = facebookLabel.get())
        label->SetText(MainManager::Japanese(true) ? "友達招待" : "Invitation");
}

void SocialLoginButton::RegisterMessages(engine::MessageTable& t) { t.Add("OnClick", &SocialLoginButton::OnClick); }

std::string SocialLoginButton::InvitationText() const {
    const bool japanese = MainManager::Japanese(false);
    std::string out = japanese ? text : textEn;
    const SaveData* save = SaveData::instance.get();
    const std::string code = save ? save->data.resisteredId.value_or("") : std::string();
    // The code line is added only when the save holds a non-empty id; otherwise the plain text
    // goes out.
    if (!code.empty()) out += (japanese ? "\n招待コード：" : "\nInvitation Code: ") + code;
    return out;
}

void SocialLoginButton::OnClick() {
    // A tap while the share sheet is up would ask for a second invitation of the same share.
    if (pending_) return;
    // Set before the share call, so that a callback running at once clears it rather than being
    // overwritten.
    pending_ = true;
    // The callback holds a Ref, not `this`, because the button may be gone when the sheet closes.
    // A completed share is counted even then.
    engine::Ref<SocialLoginButton> self(this);
    engine::sdk::Sharing::Current().Share({InvitationText(), url, ""}, [self](engine::sdk::ShareResult result) {
        SocialLoginButton* button = self.get();
        if (button) button->pending_ = false;
        if (result == engine::sdk::ShareResult::Shared) CountInvitation();
    });
}

void SocialLoginButton::CountInvitation() {
    SaveData* save = SaveData::instance.get();
    // At the maximum nothing is written; a count one below it can still rise.
    if (!save || save->data.facebookInviteNum >= SaveData::FacebookInviteNumMax) return;
    SaveScope scope(save);
    SaveData::Credit(save->data.facebookInviteNum, 1);
    (void)save->Save();
    if (!scope.Commit()) engine::Log::Warning("SocialLoginButton: the invitation's count was not stored");
}
