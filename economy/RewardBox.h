#pragma once
// One row of the install-reward wall: an app of the maker with its reward. Its button opens the
// app's store page (GoMarket) or claims the reward of an installed app (GetReword). The template
// row also grants the rewards the server approved while the screen was away.
#include <array>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/texture_widget.h"
#include "foundation/net/JsonOperation.h"

class MessageWindow;
class RewardWindow;
class TouchMessage;

class RewardBox : public engine::Behaviour {
    ENGINE_COMPONENT(RewardBox)
public:
    using Request = Brightvale::Runtime::Web::Json::JsonOperation;

    // The texts by reward kind: entry push_type - 1.
    static inline const std::array<std::string, 2> RewardTitle_jp = {"ダイヤ", "ダイヤ"};
    static inline const std::array<std::string, 2> RewardTitle_en = {"Diamond", "Diamond"};
    static inline const std::array<std::string, 2> RewardLabel_jp = {"3", "5"};
    static inline const std::array<std::string, 2> RewardLabel_en = {"3", "5"};
    static inline const std::array<std::string, 2> MessageTitle_jp = {"インストール\nありがとうございました",
                                                                      "インストール\nありがとうございました"};
    static inline const std::array<std::string, 2> MessageTitle_en = {"Thankyou Install", "Thankyou Install"};
    static inline const std::array<std::string, 2> MessageLabel_jp = {"ダイヤを3つプレゼント", "ダイヤを5つプレゼント"};
    static inline const std::array<std::string, 2> MessageLabel_en = {"Presents three Diamond",
                                                                      "Presents five Diamond"};
    static inline const std::array<std::string, 2> MessageSpriteName = {"diamond", "diamond"};
    // Diamonds granted by reward kind.
    static constexpr std::array<int, 2> RewardDiamonds = {3, 5};
    static inline const std::string PostPackageName = "package_name";
    static inline const std::string RewardCountKey = "RewardCount";

    // "/BVReward/rest/user/submit_reward" on the configured reward server; "" without one.
    static std::string GetRewordListURL();
    // A reward kind the tables hold (1 or 2).
    static bool KnownPushType(int pushType) { return pushType >= 1 && pushType <= 2; }

    // ---- Scene fields.
    engine::Ref<engine::ui::Label> name, description, install_Data, buttonTitle, rewardNumLabel, rewardTitleLabel;
    // The row button; the method of its first target is set per row.
    engine::Ref<TouchMessage> touchMessage;
    // The row's icon.
    engine::Ref<engine::ui::TextureWidget> renderer;
    engine::Ref<RewardWindow> rewardWindow;
    // Closed when the store page opens.
    engine::Ref<MessageWindow> window;
    // The thank-you window.
    engine::Ref<engine::ui::Label> massageWindowTitle, massageWindowLabel;
    engine::Ref<engine::ui::Sprite> massageWindowSprite;
    engine::Ref<MessageWindow> massageWindow;

    // ---- The row's app.
    std::string market_URL;
    std::string package_name;
    int push_type = 1;
    int app_id = 0;
    std::string icon_URL, url;
    // The last claim request.
    std::shared_ptr<Request> operation;

    // Opens the app's store page ("market:" or https only), closes the wall and logs it.
    void GoMarket();
    // Claims the reward of the row's installed app; one claim at a time.
    void GetReword();
    // The claim's reply: the diamonds are stored, the thank-you window opens, the rows are rebuilt.
    void RewordSuccess(Request* request);
    void RewordFailed(Request* request);
    // An approved reward of the claim-all reply: granted without rebuilding the rows. False when
    // nothing was granted (an unknown kind, or the grant could not be stored).
    bool RewordSuccess(int pushType, int appId);
    void SetRewardCount() {}

    // The row's store link may be opened: a "market:" address or https.
    static bool StoreLinkAllowed(const std::string& link);

    static void RegisterMessages(engine::MessageTable& t) {
        t.Add("GoMarket", &RewardBox::GoMarket);
        t.Add("GetReword", &RewardBox::GetReword);
    }

private:
    // The thank-you window for the kind, in the given language.
    void ShowThanks(int pushType, bool japanese);
    // The diamonds of the kind as one stored action; its log "10001" leaves after the commit.
    static bool Grant(int pushType, int appId);
};
