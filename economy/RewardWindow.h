#pragma once
// The install-reward wall: the maker's other apps, fetched from its reward server. A row opens the
// store page of an app not installed yet, or claims the diamonds of one the server reports as
// installed; rewards the server already approved are claimed when the screen starts. The wall
// exists only while the server's ad flag 19 stands at 100 or more, a reward server is configured
// ("reward_server", a host[:port] reached over https) and the plug-in gives a device id.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/json/record.h"
#include "engine/routine/routine.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_widget.h"
#include "foundation/net/JsonOperation.h"

class MessageWindow;
class RewardBox;

class RewardWindow : public engine::Behaviour {
    ENGINE_COMPONENT(RewardWindow)
public:
    using Request = Brightvale::Runtime::Web::Json::JsonOperation;

    // Reply of "/BVReward/rest/user/check_new_status".
    struct NewFlg {
        bool status = false;  // show the "new" marks
        int list_size = 0;    // apps offered
        ENGINE_JSON_FIELDS(status, list_size)
    };
    // Reply of "/BVReward/rest/user/submit_reward_all": the rewards approved since the last claim.
    struct RewardFlg {
        struct Reward {
            int app_id = 0;
            int push_type = 0;
            ENGINE_JSON_FIELDS(app_id, push_type)
        };
        std::vector<Reward> reward_list;
        ENGINE_JSON_FIELDS(reward_list)
    };
    // Reply of "/BVReward/rest/user/get_appli_list".
    struct RewardList {
        struct Reward {
            int app_id = 0;
            std::string name_jp;
            std::string name_en;
            std::string desc_jp;
            std::string desc_en;
            std::string icon_path;
            std::string market_url;
            int push_type = 0;
            std::string install_date;
            std::string pckg_name;
            ENGINE_JSON_FIELDS(app_id, name_jp, name_en, desc_jp, desc_en, icon_path, market_url, push_type,
                               install_date, pckg_name)
        };
        std::vector<Reward> app_list;
        ENGINE_JSON_FIELDS(app_list)
    };

    // The start-up setting that names the reward server.
    static inline const std::string RewardServerConfigKey = "reward_server";
    // Rows stand this far apart, downwards from the template.
    static constexpr float RowSpacing = 100.0f;
    // Seconds an icon download may take.
    static constexpr double IconTimeLimit = 30.0;

    // "https://" and the configured reward server; "" when none is configured.
    static std::string RewardServer();
    static std::string GetRewardListURL();
    static std::string GetNewFlgURL();
    static std::string SubmitRewardAll();
    // The id the reward server knows this device by: the plug-in's device id, "" without one.
    static std::string WallId();

    // ---- Scene fields.
    // Its object is shown while the wall or its message is up.
    engine::Ref<engine::GameObject> uiCamera;
    // The row template.
    engine::Ref<RewardBox> rewardBox;
    // Shown instead of rows when no app is offered.
    engine::Ref<engine::GameObject> rewardBoxZero;
    engine::Ref<MessageWindow> rewardWindow;
    engine::Ref<MessageWindow> messageWindow;
    engine::Ref<engine::ui::Label> title;
    engine::Ref<engine::ui::Label> description;
    engine::Ref<engine::ui::Label> rewardZerotext;
    std::vector<engine::Ref<engine::GameObject>> newLogoList;
    // The buttons that open the wall; they live outside it.
    std::vector<engine::Ref<engine::GameObject>> rewardButtonList;

    // ---- State.
    // The last list, status and claim-all requests.
    std::shared_ptr<Request> operation, newoperation, submitreward;
    // The last list reply.
    RewardList rewardList;
    std::vector<engine::Ref<RewardBox>> rewardBoxList;

    void OnFirstFrame() override;
    void OnFrame() override;

    void InitNewFlg();
    void NewFlgSuccess(Request* request);
    void NewFlgFailed(Request* request) { (void)request; }
    void RewardSuccess2(Request* request);
    void RewardFailed2(Request* request) { (void)request; }
    // Bound to the open buttons: asks for the list.
    void InitReward();
    // The list reply: keeps it, then builds the rows and opens the wall.
    void RewardSuccess(Request* request);
    // Builds the rows again from the last list reply and opens the wall.
    void RewardSuccess();
    void RewardFailed(Request* request) { (void)request; }
    // Starts the icon download of a row; only https paths are fetched.
    void GetIcon(const std::string& iconPath, engine::Ref<engine::ui::TextureWidget> renderer);

    // One claim at a time per app; a claimed app shows no button until a new list arrives.
    bool ClaimInFlight(int appId) const { return claiming_.contains(appId); }
    bool Claimed(int appId) const { return claimed_.contains(appId); }
    void ClaimStarted(int appId) { claiming_.insert(appId); }
    void ClaimEnded(int appId, bool granted);

    // The fields of the wall's requests; empty when the device has no wall id.
    static std::vector<std::string> WallForm();

    static void RegisterMessages(engine::MessageTable& t) { t.Add("InitReward", &RewardWindow::InitReward); }

private:
    // A started request of the wall's form to the reward server; none without a wall id.
    std::shared_ptr<Request> Ask(const std::string& url, Brightvale::Runtime::Web::Json::Callback success,
                                 Brightvale::Runtime::Web::Json::Callback failure);
    void ShowOpenButtons(bool show);
    void OpenWall();
    engine::Routine GetIconThread(std::string iconPath, engine::Ref<engine::ui::TextureWidget> renderer);

    std::set<int> claiming_;
    std::set<int> claimed_;
};
