/*
 * Opens an app's store page, or claims the reward for an installed app and stores its diamonds. A
 * claim goes from GetReword through the server to RewordSuccess, and on to Grant, the thank-you
 * window and a rebuild of the rows. RewardWindow holds the state of claims by app id, so it
 * outlives the row that started one. Rewards approved elsewhere enter through the second
 * RewordSuccess, which grants and thanks but leaves claim state and rows alone.
 */
#include "economy/RewardBox.h"

#include "app/MainManager.h"
#include "economy/BuyDiamondWindow.h"
#include "economy/RewardWindow.h"
#include "engine/core/log.h"
#include "engine/sdk/url_opener.h"
#include "engine/sdk/url_policy.h"
#include "foundation/core/Global.h"
#include "foundation/net/JsonManager.h"
#include "foundation/net/Post.h"
#include "foundation/net/URL.h"
#include "foundation/ui/MessageWindow.h"
#include "storage/SaveData.h"
#include "storage/SaveScope.h"

namespace {

using Brightvale::Runtime::Web::Json::Callback;
using Brightvale::Runtime::Web::Json::JsonManager;
using Brightvale::Runtime::Web::Json::Post;
using Brightvale::Runtime::Web::Json::URL;

// Sent as text in the action category of the user-action log.
constexpr const char* kStorePageOpened = "10000";
constexpr const char* kRewardGranted = "10001";

void SendLog(int appId, const char* category) {
    auto operation = JsonManager::Create(URL::InsertUserAction(),
                                         {Post::DeviceID, Global::deviceId, Post::ActionState01, std::to_string(appId),
                                          Post::ActionCategory, category, Post::AppVerStr, Post::AppVer});
    if (operation) operation->Start();
}

void SetText(const engine::Ref<engine::ui::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

bool RewardBox::StoreLinkAllowed(const std::string& link) {
    const engine::sdk::UrlCheck check = engine::sdk::CheckUrl(link);
    // Both tests must pass: a plain http link is refused here even if CheckUrl allows it.
    return check.allowed() && (check.scheme == "market" || check.scheme == "https");
}

void RewardBox::GoMarket() {
    // Checked before anything else happens, so a refused link leaves the wall open and logs no
    // store visit.
    if (!StoreLinkAllowed(market_URL)) {
        engine::Log::Warning("RewardBox: the store link of app " + std::to_string(app_id) +
                             " is neither a store page nor https; not opened");
        return;
    }
    engine::sdk::UrlOpener::Current().Open(market_URL);
    if (MessageWindow* wall = window.get()) wall->Close();
    SendLog(app_id, kStorePageOpened);
}

void RewardBox::GetReword() {
    RewardWindow* wall = rewardWindow.get();
    // Stops a second tap while a claim is running, and a repeat once the reward was claimed.
    if (!wall || wall->ClaimInFlight(app_id) || wall->Claimed(app_id)) return;
    const std::string id = RewardWindow::WallId();
    const std::string address = GetRewordListURL();
    if (id.empty() || address.empty()) return;
    // When the row is rebuilt before the reply, its callbacks are skipped: the wall still learns
    // that the claim has ended.
    engine::Ref<RewardWindow> wallRef = wall;
    const int appId = app_id;
    // Captures the wall reference and the app id, not this row, which may be gone by then. The
    // ClaimInFlight test keeps it from overwriting a result already reported.
    Callback ended = [wallRef, appId](Request*) {
        if (RewardWindow* w = wallRef.get(); w && w->ClaimInFlight(appId)) w->ClaimEnded(appId, false);
    };
    operation = JsonManager::Create(address, Callback(this, &RewardBox::RewordSuccess),
                                    Callback(this, &RewardBox::RewordFailed), ended,
                                    {"device_id", id, PostPackageName, package_name});
    if (!operation) return;
    // Marked only once the request exists, or a failed Create would leave the app in flight for
    // good; and before Start, so the mark is set before a reply can come.
    wall->ClaimStarted(app_id);
    operation->Start();
}

void RewardBox::RewordFailed(Request* request) {
    (void)request;
    if (RewardWindow* wall = rewardWindow.get()) wall->ClaimEnded(app_id, false);
}

void RewardBox::RewordSuccess(Request* request) {
    (void)request;
    RewardWindow* wall = rewardWindow.get();
    // The kind is checked first because Grant and ShowThanks use push_type - 1 as an index; a kind
    // of 0 would wrap to a huge one.
    const bool granted = KnownPushType(push_type) && Grant(push_type, app_id);
    // Reported even when the grant failed, so the claim does not stay in flight.
    if (wall) wall->ClaimEnded(app_id, granted);
    if (!granted) return;
    ShowThanks(push_type, MainManager::Japanese(false));
    // Last: the rebuild removes this row.
    if (wall) wall->RewardSuccess();
}

bool RewardBox::RewordSuccess(int pushType, int appId) {
    if (!KnownPushType(pushType) || !Grant(pushType, appId)) return false;
    ShowThanks(pushType, Global::country == "JP");
    return true;
}

// Needs a known kind: kind 2 reads entry 1, the five-diamond text.
void RewardBox::ShowThanks(int pushType, bool japanese) {
    const std::size_t entry = static_cast<std::size_t>(pushType - 1);
    SetText(massageWindowTitle, japanese ? MessageTitle_jp[entry] : MessageTitle_en[entry]);
    SetText(massageWindowLabel, japanese ? MessageLabel_jp[entry] : MessageLabel_en[entry]);
    if (engine::ui::Sprite* sprite = massageWindowSprite.get()) sprite->SetSpriteName(MessageSpriteName[entry]);
    if (MessageWindow* thanks = massageWindow.get()) thanks->Open();
}

// Needs a known kind as well: 1 gives 3 diamonds, 2 gives 5. False without a save or when the
// commit fails, and the callers then show no thanks.
bool RewardBox::Grant(int pushType, int appId) {
    SaveData* save = SaveData::instance.get();
    if (!save) return false;
    SaveScope scope(save);
    BuyDiamondWindow::GetItem(static_cast<int>(BuyDiamondWindow::Category::Diamond), 0,
                              RewardDiamonds[static_cast<std::size_t>(pushType - 1)], 0, false);
    // The server hears of the grant only once it is stored.
    SaveScope::AfterCommit([appId] { SendLog(appId, kRewardGranted); });
    if (scope.Commit()) return true;
    engine::Log::Error("RewardBox: the reward of app " + std::to_string(appId) + " could not be stored");
    return false;
}
