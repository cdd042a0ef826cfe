/*
 * Runs the install-reward wall as a chain of server requests. The first frame decides whether the
 * wall is on; if so, the status reply either hides it again or sets the "new" marks and sends the
 * claim-all request, whose reply grants the approved rewards through the template row. The list
 * request is separate: its reply rebuilds the rows from the template and opens the window. These
 * requests share one form with the device id, and none is sent without that id. Two sets of app
 * ids record which claims are running and which are done.
 */
#include "economy/RewardWindow.h"

#include <algorithm>

#include "app/MainManager.h"
#include "economy/RewardBox.h"
#include "engine/core/log.h"
#include "foundation/android/UserData.h"
#include "foundation/core/Global.h"
#include "foundation/net/Download.h"
#include "foundation/net/JsonManager.h"
#include "foundation/net/ServerSettings.h"
#include "foundation/ui/MessageWindow.h"
#include "foundation/ui/Show.h"
#include "foundation/ui/TouchMessage.h"

namespace {

using Brightvale::Runtime::Web::Json::Callback;
using Brightvale::Runtime::Web::Json::JsonManager;
using engine::GameObject;

constexpr int kWallFlag = 19;
constexpr int kWallFlagOn = 100;

// Gives either a complete URL or "", never a bare path, so an unconfigured server can be told by
// emptiness alone.
std::string OnRewardServer(const char* path) {
    const std::string base = RewardWindow::RewardServer();
    return base.empty() ? std::string() : base + path;
}

void SetText(const engine::Ref<engine::ui::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

std::string RewardWindow::RewardServer() {
    const std::string host = foundation::net::HostSetting(RewardServerConfigKey);
    return host.empty() ? std::string() : "https://" + host;
}
std::string RewardWindow::GetRewardListURL() { return OnRewardServer("/BVReward/rest/user/get_appli_list"); }
std::string RewardWindow::GetNewFlgURL() { return OnRewardServer("/BVReward/rest/user/check_new_status"); }
std::string RewardWindow::SubmitRewardAll() { return OnRewardServer("/BVReward/rest/user/submit_reward_all"); }
std::string RewardBox::GetRewordListURL() { return OnRewardServer("/BVReward/rest/user/submit_reward"); }

// The plug-in's device id only: the network address some phones offer instead reads the same on
// every current device, so the server could not tell players apart.
std::string RewardWindow::WallId() { return Brivo::Android::UserData::DeviceId(); }

// A flat list of name, value, name, value. The empty list is the signal on which Ask sends
// nothing.
std::vector<std::string> RewardWindow::WallForm() {
    const std::string id = WallId();
    if (id.empty()) return {};
    return {"device_id", id, RewardBox::PostPackageName, Brivo::Android::UserData::PackageName()};
}

void RewardWindow::OnFirstFrame() {
    MainManager* main = MainManager::instance.get();
    const auto flag = main ? main->GetAdFlag(kWallFlag) : std::nullopt;
    // A missing main manager or an absent flag counts as off, and so does a percentage of 99.
    const bool on = flag && flag->percentage >= kWallFlagOn && !RewardServer().empty() && !WallId().empty();
    if (on) {
        InitNewFlg();
        ShowOpenButtons(true);
    } else {
        // The open buttons live outside this object, so deactivating it does not hide them; both
        // steps are needed.
        gameObject()->SetActive(false);
        ShowOpenButtons(false);
    }
    // For "JP" the texts set in the scene stay as they are; for other countries they are replaced
    // here, whether the wall is on or not.
    if (Global::country != "JP") {
        SetText(title, "How to get");
        SetText(description,
                "After starting application first time,\npress the Get button on this page\nto receive reward.\n"
                "It takes few minutes to reflect reward in game.");
        SetText(rewardZerotext, "Currently no application can use this.");
    }
}

void RewardWindow::OnFrame() {
    GameObject* camera = uiCamera.get();
    if (!camera) return;
    MessageWindow* wall = rewardWindow.get();
    MessageWindow* message = messageWindow.get();
    // The camera follows the two windows by polling, so closing either one needs no call here: the
    // camera goes off in the first frame that finds both down. Comparing with activeSelf first
    // avoids setting the same state each frame.
    const bool up = (wall && wall->GetWindowActiveInHierarchy()) || (message && message->GetWindowActiveInHierarchy());
    if (camera->activeSelf() != up) camera->SetActive(up);
}

void RewardWindow::ShowOpenButtons(bool show) {
    for (const auto& button : rewardButtonList) Show(button.get(), show);
}

// Returns null before a request is made when the form is empty, so neither callback runs then.
// Callers store the result in their own field, where a new request replaces the handle of the
// previous one.
std::shared_ptr<RewardWindow::Request> RewardWindow::Ask(const std::string& url, Callback success, Callback failure) {
    const std::vector<std::string> form = WallForm();
    if (form.empty()) return nullptr;
    auto request = JsonManager::Create(url, std::move(success), std::move(failure), Callback(), form);
    if (request) request->Start();
    return request;
}

void RewardWindow::InitNewFlg() {
    newoperation =
        Ask(GetNewFlgURL(), Callback(this, &RewardWindow::NewFlgSuccess), Callback(this, &RewardWindow::NewFlgFailed));
}

void RewardWindow::NewFlgSuccess(Request* request) {
    const NewFlg* reply = request ? request->GetJson<NewFlg>() : nullptr;
    // An unreadable reply leaves the wall as the first frame set it, with the open buttons shown.
    if (!reply) return;
    if (reply->list_size <= 0) {
        // Nothing is offered: the open buttons would open an empty wall.
        ShowOpenButtons(false);
        gameObject()->SetActive(false);
        return;
    }
    const bool marks = reply->status;
    // Sent whatever the status says: a reply with status false and list_size 3 hides the marks but
    // still collects approved rewards.
    submitreward = Ask(SubmitRewardAll(), Callback(this, &RewardWindow::RewardSuccess2),
                       Callback(this, &RewardWindow::RewardFailed2));
    for (const auto& logo : newLogoList) Show(logo.get(), marks);
}

void RewardWindow::RewardSuccess2(Request* request) {
    const RewardFlg* reply = request ? request->GetJson<RewardFlg>() : nullptr;
    RewardBox* grantor = rewardBox.get();
    // Granting goes through the template row, so without it the whole reply is dropped.
    if (!reply || !grantor) return;
    std::set<int> granted;
    int diamonds = 0;
    for (const RewardFlg::Reward& reward : reply->reward_list) {
        // Checked before the grant because push_type - 1 indexes the diamond table below: kind 1
        // reads entry 0.
        if (!RewardBox::KnownPushType(reward.push_type)) {
            engine::Log::Error("RewardWindow: approved reward of app " + std::to_string(reward.app_id) +
                               " has an unknown kind " + std::to_string(reward.push_type) + "; nothing granted");
            continue;
        }
        if (granted.contains(reward.app_id)) {
            engine::Log::Error("RewardWindow: app " + std::to_string(reward.app_id) +
                               " is approved twice in one reply; granted once");
            continue;
        }
        if (grantor->RewordSuccess(reward.push_type, reward.app_id)) {
            // Noted only after a successful grant, so a second entry for an app whose first grant
            // failed is still tried.
            granted.insert(reward.app_id);
            diamonds += RewardBox::RewardDiamonds[static_cast<std::size_t>(reward.push_type - 1)];
        }
    }
    // The thank-you window tells only the last of several rewards approved while the player was away:
    // the main manager's offer-wall message tells the diamonds they made in all.
    if (granted.size() > 1)
        if (MainManager* main = MainManager::instance.get()) main->OpenTapJoyMessage(diamonds);
}

void RewardWindow::InitReward() {
    operation = Ask(GetRewardListURL(), Callback(this, &RewardWindow::RewardSuccess),
                    Callback(this, &RewardWindow::RewardFailed));
}

void RewardWindow::RewardSuccess(Request* request) {
    const RewardList* reply = request ? request->GetJson<RewardList>() : nullptr;
    if (!reply) return;
    // Kept as a copy so that the overload without arguments can build the rows again without
    // asking the server. The claimed set must be emptied before that call, because the row
    // building reads it to hide buttons. Claims still in flight stay recorded.
    rewardList = *reply;
    // A new list says anew which apps still have a reward.
    claimed_.clear();
    RewardSuccess();
}

void RewardWindow::RewardSuccess() {
    RewardBox* templateBox = rewardBox.get();
    if (!templateBox) return;
    GameObject* templateObject = templateBox->gameObject();
    // The copies below are not activated one by one, so the template has to be active while they
    // are made. Both ways out after this point hide it again.
    templateObject->SetActive(true);
    // Old rows go before new ones are made, so a repeated call does not stack two lists.
    // References to rows already gone are skipped.
    for (const auto& row : rewardBoxList)
        if (RewardBox* box = row.get()) engine::DestroyImmediate(box->gameObject());
    rewardBoxList.clear();

    if (rewardList.app_list.empty()) {
        templateObject->SetActive(false);
        Show(rewardBoxZero.get(), true);
        OpenWall();
        return;
    }
    Show(rewardBoxZero.get(), false);

    const bool japanese = Global::country == "JP";
    const engine::Vector3 origin = templateObject->transform().localPosition;
    const engine::Vector3 scale = templateObject->transform().localScale;
    // Counts rows placed, not apps read, so a skipped app leaves no gap: if the second of three
    // apps is left out, the third stands at 1, 100 units below the template's height.
    int at = 0;
    for (const RewardList::Reward& app : rewardList.app_list) {
        // A kind below 1 would turn into an index below zero further down. Kinds above the label
        // table are not dropped but clamped to its last entry.
        if (app.push_type < 1) {
            engine::Log::Error("RewardWindow: app " + std::to_string(app.app_id) + " has an unknown reward kind " +
                               std::to_string(app.push_type) + "; row left out");
            continue;
        }
        GameObject* copy = engine::Instantiate(templateObject, templateObject->parent());
        copy->transform().localScale = scale;
        copy->transform().localPosition = engine::Vector3(0, origin.y - RowSpacing * static_cast<float>(at), 0);
        RewardBox* row = copy->GetComponent<RewardBox>();
        if (!row) continue;
        SetText(row->name, japanese ? app.name_jp : app.name_en);
        SetText(row->description, japanese ? app.desc_jp : app.desc_en);
        SetText(row->install_Data, app.install_date);
        row->package_name = app.pckg_name;
        row->market_URL = app.market_url;
        row->app_id = app.app_id;
        // The row keeps the clamped kind, not the number the server sent.
        row->push_type = std::min(app.push_type, static_cast<int>(RewardBox::RewardLabel_jp.size()));
        const std::size_t entry = static_cast<std::size_t>(row->push_type - 1);
        TouchMessage* button = row->touchMessage.get();
        // An empty install date is how the list says the app is not installed. It decides the
        // button's message, the texts and whether a claimed row loses its button.
        const bool installed = !app.install_date.empty();
        if (button && !button->sendObjects.empty())
            button->sendObjects[0].methodName = installed ? "GetReword" : "GoMarket";
        if (!installed) {
            SetText(row->rewardTitleLabel,
                    japanese ? RewardBox::RewardTitle_jp[entry] : RewardBox::RewardTitle_en[entry]);
            SetText(row->rewardNumLabel,
                    japanese ? RewardBox::RewardLabel_jp[entry] : RewardBox::RewardLabel_en[entry]);
            SetText(row->buttonTitle, "");
        } else {
            SetText(row->buttonTitle, "Get");
            SetText(row->rewardTitleLabel, "");
            SetText(row->rewardNumLabel, "");
            // Its reward was taken: nothing is left to claim until the server lists it again.
            if (button && Claimed(app.app_id)) Show(button->gameObject(), false);
        }
        // The icon arrives later, so the row is complete and usable before its picture is there.
        GetIcon(app.icon_path, row->renderer);
        rewardBoxList.emplace_back(row);
        ++at;
    }
    templateObject->SetActive(false);
    OpenWall();
}

void RewardWindow::OpenWall() {
    if (MessageWindow* wall = rewardWindow.get()) wall->Open();
    // Turned on at once rather than waiting for the next OnFrame, which then keeps it on while the
    // window is up.
    Show(uiCamera.get(), true);
}

// The running mark is removed on failure too, so the player can try again. Only a granted claim
// enters the claimed set, and that takes the button away the next time the rows are built.
void RewardWindow::ClaimEnded(int appId, bool granted) {
    claiming_.erase(appId);
    if (granted) claimed_.insert(appId);
}

void RewardWindow::GetIcon(const std::string& iconPath, engine::Ref<engine::ui::TextureWidget> renderer) {
    // A row without an icon path is normal and passes silently, while a path that is not https is
    // logged.
    if (iconPath.empty()) return;
    if (!foundation::net::IsHttpsUrl(iconPath)) {
        engine::Log::Warning("RewardWindow: an icon is fetched over https only; left out");
        return;
    }
    StartRoutine(GetIconThread(iconPath, std::move(renderer)));
}

// The download works on its own copy of the path and a reference to the widget, because a rebuild
// can destroy the row while the download runs.
engine::Routine RewardWindow::GetIconThread(std::string iconPath, engine::Ref<engine::ui::TextureWidget> renderer) {
    return foundation::net::StartDownload({
        .url = std::move(iconPath),
        .timeLimit = IconTimeLimit,
        .onDone =
            [renderer](const engine::net::Request& request) {
                // The row may have been rebuilt meanwhile: only a row still standing takes it.
                engine::ui::TextureWidget* widget = renderer.get();
                if (!widget) return;
                // A reply that holds no usable picture leaves the widget's present texture, and so
                // does a failed download.
                if (engine::media::Texture* texture = foundation::net::DownloadedTexture(request))
                    widget->SetMainTexture(texture);
            },
        .onFail = {},
    });
}
