#pragma once
// The video-ad button: a player with fewer than five lives watches a rewarded video for a point on
// a heart gauge kept in the save record; a full heart grants the reward, opens the reward window
// and empties the gauge. The offer comes and goes with the remote settings.
#include <atomic>
#include <memory>
#include <string>

#include "economy/BuyDiamondWindow.h"
#include "engine/core/engine.h"
#include "engine/core/static_reset.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "foundation/ui/MessageWindow.h"

class VideoAdsButton : public engine::Behaviour {
    ENGINE_COMPONENT(VideoAdsButton)
public:
    // The reward of one show, raised from any thread and taken on the main thread. A show opens
    // it once: a reward that comes twice or late for the same show gives no second point.
    class RewardFlag {
    public:
        struct State {
            std::atomic<bool> armed{false};
            std::atomic<bool> raised{false};
        };
        RewardFlag() : state_(std::make_shared<State>()) {}
        // A copy of the component waits for its own shows.
        RewardFlag(const RewardFlag&) : RewardFlag() {}
        RewardFlag& operator=(const RewardFlag&) { return *this; }

        void Arm() { state_->armed = true; }
        // Safe from any thread.
        static void Raise(State& state) {
            if (state.armed.exchange(false)) state.raised = true;
        }
        void Raise() { Raise(*state_); }
        // True once per raised reward.
        bool Take() { return state_->raised.exchange(false); }
        bool waiting() const { return state_->raised.load(); }
        const std::shared_ptr<State>& state() const { return state_; }

    private:
        std::shared_ptr<State> state_;
    };

    // ---- Scene fields ----
    // Shown only while the offer is on.
    engine::Ref<engine::GameObject> buttonObject;
    engine::Ref<MessageWindow> loadWindow;
    engine::Ref<MessageWindow> getItemWindow;
    engine::Ref<engine::ui::Sprite> getItemSprite;
    BuyDiamondWindow::Category category = BuyDiamondWindow::Category::LifeUp;
    int itemNum = 1;
    // The offer window that holds the gauge; closed when the reward is granted.
    engine::Ref<MessageWindow> infoWindow;
    engine::Ref<engine::ui::Sprite> heartSprite;
    engine::Ref<engine::ui::Label> infoLabel;
    engine::Ref<engine::ui::Label> restNumLabel;
    engine::Ref<engine::GameObject> animationFilter;
    // The screen that shows the button while the offer is on.
    static constexpr const char* OfferScene = "StageSelect000";
    // Seconds the "Loading" window stays up; a show sets it to the bound of the wait for its video.
    float loadWindowTime = 3.0f;
    // Seconds a tap waits for a video still loading before it gives up (scene).
    float loadWaitTime = 10.0f;

    // ---- State ----
    float heartPercent = 0;                            // where the gauge is going
    float heartDispPercent = 0;                        // what it shows
    static constexpr float HeartSpeed = 0.008333334f;  // 1/120 a frame
    static constexpr int LoadPointMax = 3;
    static constexpr int LoadPointFrame = 20;
    int loadCount = 0;
    RewardFlag getMediationReward;
    bool adColonyShow = false;
    bool showing = false;
    bool waitingForVideo = false;
    float waitLeft = 0;
    static inline bool videoAds = false;
    // The gauge is moving toward a full heart: the back key waits.
    static inline bool AnimationFlag = false;
    // A video is playing.
    static inline bool VideoPlaying = false;
    // The last bad heart size logged.
    static inline int loggedHeartMax = 1;
    ENGINE_STATIC_RESET_MEMBER([] {
        AnimationFlag = false;
        VideoPlaying = false;
        videoAds = false;
        loggedHeartMax = 1;
    });

    void OnFirstFrame() override { AnimationFlag = false; }
    void OnFrame() override;

    void OnClick() { Show(); }
    // The rewarded video, with "Loading" up until it plays (a video still loading is waited for, at
    // most loadWaitTime); its reward raises the flag for the next frame. A tap while a show is under
    // way does nothing.
    void Show();
    // The show's video opened (true) or the show has ended (false).
    void OnPlayed(bool playing);
    bool ShowUnderWay() const { return showing; }
    // Only raises the flag: it may run on the SDK's thread.
    void GetMediationReward() { getMediationReward.Raise(); }
    // A raised flag: today's count + 700 is logged with the new point.
    void UpdateGetMediationReward();
    // Adds the point to the gauge and stores it, then logs the video to the game server.
    void SendActionCategoryHistory(const std::string& category);
    // The full heart: the gauge emptied, today's use counted and the reward granted, as one stored action.
    void GetItem();
    void OnVideoFinished(bool adWasShown);
    void VideoPlay(bool play);
    void onAppLovinEventReceived(const std::string& eventName) { (void)eventName; }

    // Points for a full heart: the remote setting, 1 when it is 0 or less (logged once per value).
    static int HeartMaxNum();

    static void RegisterMessages(engine::MessageTable& t);

private:
    void StartShow();
    void UpdateWaitForVideo();
    void OpenLoadWindow(float seconds);
    void HideLoadWindow();
    void UpdateButton();
    void UpdateLoadWindow();
    void UpdateHeart();
};
