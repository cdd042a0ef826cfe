/*
 * Runs the video offer from tap to reward. Show starts a video at once or waits for one to load;
 * the ad's reward callback only raises a flag, which OnFrame turns into one stored point and a
 * report to the server. The points fill a heart gauge, and UpdateHeart grants the item through
 * GetItem when the drawn gauge reaches full. The showing flag blocks further taps until
 * OnPlayed(false), which a tap that finds no video must reach too. VideoPlaying marks the time the
 * video is open, when the screen filter is kept on and the music paused.
 */
#include "services/ads/VideoAdsButton.h"

#include <vector>

#include "app/ActiveScene.h"
#include "app/DiamondShop.h"
#include "app/MainManager.h"
#include "engine/core/time.h"
#include "foundation/core/Debug.h"
#include "foundation/core/Global.h"
#include "foundation/net/JsonManager.h"
#include "foundation/net/URL.h"
#include "services/ads/AdmobManager.h"
#include "storage/SaveData.h"
#include "storage/SaveScope.h"

namespace {
using Brightvale::Runtime::Web::Json::JsonManager;
using Brightvale::Runtime::Web::Json::URL;
}  // namespace

void VideoAdsButton::RegisterMessages(engine::MessageTable& t) {
    t.Add("OnClick", &VideoAdsButton::OnClick);
    t.Add("Show", &VideoAdsButton::Show);
    t.Add("GetMediationReward", &VideoAdsButton::GetMediationReward);
    t.Add("OnVideoFinished", &VideoAdsButton::OnVideoFinished);
    t.Add("VideoPlay", &VideoAdsButton::VideoPlay);
}

int VideoAdsButton::HeartMaxNum() {
    const int max = DiamondShop::VideoAdsHeartMaxNum;
    if (max > 0) return max;
    // The gauge divides by it: a size of 0 or less counts as one point.
    if (max != loggedHeartMax) {
        // Remembered so that the warning comes once per bad value and not on each frame of
        // UpdateHeart.
        loggedHeartMax = max;
        Debug::LogWarning("VideoAdsHeartMaxNum " + std::to_string(max) + " is not a heart size; 1 is used.");
    }
    return 1;
}

void VideoAdsButton::Show() {
    if (showing) return;
    showing = true;
    OpenLoadWindow(loadWaitTime);
    if (AdmobManager::RewardReady()) {
        StartShow();
        return;
    }
    // The showing flag stays true while waiting; UpdateWaitForVideo ends the wait with StartShow
    // or OnPlayed(false).
    waitingForVideo = true;
    waitLeft = loadWaitTime;
}

void VideoAdsButton::UpdateWaitForVideo() {
    if (!waitingForVideo) return;
    if (AdmobManager::RewardReady()) {
        StartShow();
        return;
    }
    waitLeft -= engine::Time::deltaTime();
    if (waitLeft > 0) return;
    // No video came: the tap ends as one with nothing to show.
    Debug::Log("VideoAdsButton: no video loaded in time; nothing is shown.");
    waitingForVideo = false;
    OnPlayed(false);
}

void VideoAdsButton::StartShow() {
    waitingForVideo = false;
    // From here the show's own bound holds "Loading" up.
    loadWindowTime = static_cast<float>(AdmobReward::ShowAnswerTimeout);
    getMediationReward.Arm();
    engine::Ref<VideoAdsButton> self(this);
    // The show can outlast the button: the reward touches only the flag's state, and the playing
    // callback goes through a Ref that is checked first.
    AdmobManager::ShowAdReward([state = getMediationReward.state()] { RewardFlag::Raise(*state); },
                               [self](bool playing) {
                                   if (VideoAdsButton* button = self.get()) button->OnPlayed(playing);
                               });
}

void VideoAdsButton::OnPlayed(bool playing) {
    HideLoadWindow();
    if (!playing) showing = false;
    // The video's own finish needs no call of OnVideoFinished: its reward gave the point already.
    if (playing || VideoPlaying) VideoPlay(playing);
}

void VideoAdsButton::OpenLoadWindow(float seconds) {
    MessageWindow* window = loadWindow.get();
    if (!window) return;
    loadCount = 0;
    loadWindowTime = seconds;
    window->SetText("Loading.");
    window->gameObject()->SetActive(true);
}

void VideoAdsButton::HideLoadWindow() {
    if (MessageWindow* window = loadWindow.get()) window->gameObject()->SetActive(false);
}

// Rewards are taken before UpdateHeart, so a new point can start the gauge moving in the same
// frame.
void VideoAdsButton::OnFrame() {
    UpdateWaitForVideo();
    UpdateGetMediationReward();
    UpdateButton();
    UpdateLoadWindow();
    UpdateHeart();
    if (VideoPlaying)
        if (MainManager* main = MainManager::instance.get()) main->DisplayFillter(true);
}

void VideoAdsButton::UpdateGetMediationReward() {
    if (!getMediationReward.Take()) return;
    const SaveData* save = SaveData::instance.get();
    if (!save) return;
    // videoAdsDaily goes in as it stands: 2 gives "702", while user_state02 in the same report
    // sends 3.
    SendActionCategoryHistory(std::to_string(save->data.videoAdsDaily + 700));
}

void VideoAdsButton::SendActionCategoryHistory(const std::string& category) {
    SaveData* save = SaveData::instance.get();
    if (!save) return;
    // The point is stored at once, so a run that ends before the grant keeps it.
    SaveScope scope(save);
    SaveData::Credit(save->data.videoAdsHeartNum, 1);
    (void)save->Save();  // joins the scope
    const SaveData::Data& d = save->data;
    // Filled in after the credit, so action_state02 includes the new point. The callback holds its
    // own copy, which later changes to the save do not touch.
    const std::vector<std::string> fields{
        "device_id",       Global::deviceId,
        "action_state01",  std::to_string(DiamondShop::VideoAdsHeartMaxNum),
        "action_state02",  std::to_string(d.videoAdsHeartNum),
        "action_state03",  std::to_string(d.chancePoint),
        "user_state01",    std::to_string(DiamondShop::VideoAdsDailyDispNum),
        "user_state02",    std::to_string(d.videoAdsDaily + 1),
        "user_state03",    std::to_string(d.diamondPoint),
        "action_category", category,
        "app_ver",         "1",
    };
    SaveScope::AfterCommit([fields] {
        if (auto operation = JsonManager::Create(URL::InsertUserAction(), fields)) operation->Start();
    });
    if (!scope.Commit()) Debug::LogWarning("The video's point could not be stored.");
}

void VideoAdsButton::GetItem() {
    SaveData* save = SaveData::instance.get();
    bool stored = false;
    if (save) {
        // The emptied gauge, today's use and the reward are stored together: a run that ends
        // halfway grants either all of it or nothing, never a second reward.
        SaveScope scope(save);
        save->data.videoAdsHeartNum = 0;
        DiamondShop::VideoAdsActive(false);
        (void)BuyDiamondWindow::GetItem(static_cast<int>(category), 0, itemNum, 0, true);
        (void)save->Save();
        stored = scope.Commit();
        if (!stored) Debug::LogWarning("The video's reward could not be stored; the gauge keeps its points.");
    }
    if (stored && getItemWindow && getItemSprite) {
        BuyDiamondWindow::SetSpriteName(getItemSprite.get(), static_cast<int>(category), 0);
        getItemWindow->Open();
    }
    AnimationFlag = false;
    if (infoWindow) infoWindow->Close();
}

void VideoAdsButton::OnVideoFinished(bool adWasShown) {
    // Gives a point as well as sending the report, so a call for a show whose reward already
    // arrived would count it twice.
    if (adWasShown) SendActionCategoryHistory("109");
}

void VideoAdsButton::VideoPlay(bool play) {
    // Set before the check for main, so OnPlayed can still end the video state when no manager
    // exists.
    VideoPlaying = play;
    MainManager* main = MainManager::instance.get();
    if (!main) return;
    main->DisplayFillter(play);
    main->PauseBGM(play);
    if (play) main->StopSoundAll();
}

void VideoAdsButton::UpdateButton() {
    engine::GameObject* button = buttonObject.get();
    if (!button) return;
    // The offer is run-long but has room only on the stage select: during play it would lie on the
    // board (a stage takes a life, so the offer is on there too), and the dog room has no place for it.
    const bool shown = DiamondShop::VideoAdsActive() && app::ActiveSceneIs(OfferScene);
    if (button->activeSelf() != shown) button->SetActive(shown);
}

void VideoAdsButton::UpdateLoadWindow() {
    MessageWindow* window = loadWindow.get();
    if (!window || !window->gameObject()->activeSelf()) return;
    // loadCount counts frames, not seconds: if LoadPointFrame were 20 and LoadPointMax 3, counts 0
    // to 19 would show one dot, 40 to 59 three, and 60 would wrap to 0.
    window->SetText("Loading" + std::string(static_cast<std::size_t>(loadCount / LoadPointFrame + 1), '.'));
    loadCount = (loadCount + 1) % (LoadPointMax * LoadPointFrame);
    loadWindowTime -= engine::Time::deltaTime();
    if (loadWindowTime <= 0) {
        loadWindowTime = 0;
        window->gameObject()->SetActive(false);
    }
}

void VideoAdsButton::UpdateHeart() {
    engine::ui::Sprite* heart = heartSprite.get();
    // The item is granted further down, so a full count waits in the save until the heart is
    // visible.
    if (!heart || !heart->gameObject()->activeInHierarchy()) return;
    const int max = HeartMaxNum();
    const SaveData* save = SaveData::instance.get();
    const int points = save ? save->data.videoAdsHeartNum : 0;
    heartPercent = static_cast<float>(points) / static_cast<float>(max);
    bool moving = false;
    if (heartDispPercent < heartPercent) {
        // A fixed step per frame; the clamp stops it at the target, where it could otherwise swing
        // to and fro around it.
        heartDispPercent += HeartSpeed;
        if (heartDispPercent >= heartPercent) heartDispPercent = heartPercent;
        moving = true;
    } else if (heartDispPercent > heartPercent) {
        heartDispPercent -= HeartSpeed;
        if (heartDispPercent <= heartPercent) heartDispPercent = heartPercent;
        moving = true;
    }
    // Tests the drawn value, so the item comes only once the gauge has visibly filled. With a max
    // of 5, 3 points stop at 0.6, while 5 reach 1 and grant. GetItem sets the count to 0, so a
    // sixth point is not carried over.
    if (heartDispPercent >= 1) {
        heartPercent = heartDispPercent = 0;
        // If the store fails and the points remain, the gauge climbs from 0 again on the next
        // frames and GetItem is tried once more at full.
        GetItem();
        moving = false;
    }
    heart->SetFillAmount(heartDispPercent);
    const bool japanese = MainManager::Japanese(false);
    if (engine::ui::Label* label = infoLabel.get()) {
        label->SetText(japanese ? "動画を見るとライフが1つ回復するよ！"
                                : "One life is recovered\n when you watch a video");
        label->SetHeight(60);
    }
    if (engine::ui::Label* label = restNumLabel.get())
        label->SetText(japanese ? "動画を見ますか？" : "Do you watch the video?");
    // Read again because GetItem may just have emptied the count; the filter is on only while the
    // gauge is still moving with a full count.
    const SaveData* after = SaveData::instance.get();
    AnimationFlag = moving && after && after->data.videoAdsHeartNum >= max;
    if (engine::GameObject* filter = animationFilter.get())
        if (filter->activeSelf() != AnimationFlag) filter->SetActive(AnimationFlag);
    if (engine::GameObject* parent = heart->gameObject()->parent())
        if (parent->transform().localPosition.y != 5) parent->transform().localPosition = engine::Vector3(0, 5, 0);
}
