#pragma once
// The ad SDK stand-in: initialisation with per-adapter status, interstitial and rewarded video
// (load, show, destroy; opened, closed, failed-to-show, reward-earned) and a banner (create, load, destroy).
//
// Like the real SDK it answers on its own thread: load results and ad events run on the SDK thread,
// never on the main thread, so a handler that touches the game must hand its work over with
// engine::MainThread::Post. By default the SDK thread runs its callbacks at the start of the next
// frame while the main thread waits for them, so runs repeat exactly; SetCallbacksHeld(false) lets
// them run as soon as they are queued.
//
// Tests script fill, failures and adapter states (script()) and read what was asked (calls()).
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/engine.h"

namespace engine::sdk {

// Unknown stands for any state a newer SDK may report; callers must cope with it.
enum class AdapterState { NotReady = 0, Ready = 1, Unknown = 2 };

struct AdapterStatus {
    AdapterState state = AdapterState::Ready;
    std::string description;
    int latencyMillis = 0;
};

struct InitializationStatus {
    std::map<std::string, AdapterStatus> adapters;  // by adapter name
};

struct AdRequest {
    std::vector<std::string> keywords;
};

struct AdError {
    int code = 0;
    std::string message;
};

struct AdReward {
    std::string type = "reward";
    double amount = 1;
};

enum class AdSize { Banner, MediumRectangle, FullBanner, Leaderboard, SmartBanner };
enum class AdPosition { Top, Bottom, Center };

// Full-screen ad events; each runs on the SDK thread.
struct AdEvents {
    std::function<void()> opened;
    std::function<void()> closed;
    std::function<void(const AdError&)> failedToShow;
};

struct BannerEvents {
    std::function<void()> loaded;
    std::function<void(const AdError&)> failedToLoad;
};

// Error codes, as the SDK numbers them.
inline constexpr int kAdErrorInternal = 0;
inline constexpr int kAdErrorInvalidRequest = 1;
inline constexpr int kAdErrorNoFill = 3;
inline constexpr int kAdErrorAlreadyUsed = 19;

struct AdFormatScript {
    bool fill = true;         // false: loads fail with loadError
    bool answerLoads = true;  // false: loads wait for AdService::AnswerHeldLoads
    AdError loadError{kAdErrorNoFill, "No fill."};
    bool showFails = false;  // true: a show reports failedToShow with showError
    AdError showError{kAdErrorInternal, "The ad could not be shown."};
    bool autoClose = true;  // false: a shown ad stays open until AdService::CloseShownAd
    // false: a show gets no event at all (not even opened) until AdService::CloseShownAd, which
    // closes it late, also once the game has destroyed it
    bool answerShows = true;
    bool eventsTwice = false;  // every event of a show (opened, closed, reward) comes twice
};

struct AdScript {
    std::map<std::string, AdapterStatus> adapters = {
        {"ads.core", {AdapterState::Ready, "Ready", 12}},
        {"ads.mediation.first", {AdapterState::Ready, "Ready", 30}},
        {"ads.mediation.second", {AdapterState::Ready, "Ready", 41}},
    };
    bool answerInitialize = true;
    AdFormatScript interstitial;
    AdFormatScript rewarded;
    AdFormatScript banner;
    bool earnReward = true;         // a rewarded video is watched to its end
    bool rewardAfterClose = false;  // the reward-earned event comes after closed
    AdReward reward;
};

enum class AdCallKind {
    Initialize,
    LoadInterstitial,
    ShowInterstitial,
    DestroyInterstitial,
    LoadRewarded,
    ShowRewarded,
    DestroyRewarded,
    CreateBanner,
    LoadBanner,
    DestroyBanner,
};

struct AdCall {
    AdCallKind kind;
    std::string adUnitId;
};

namespace detail {
struct AdCore;

// What an interstitial and a rewarded ad share: the unit, the events and the one show each ad has.
class FullScreenAd {
public:
    void SetEvents(AdEvents events);
    bool CanShowAd() const;
    std::string ResponseInfo() const;

protected:
    FullScreenAd(std::weak_ptr<AdCore> core, std::string adUnitId, std::string response);
    ~FullScreenAd() = default;

    friend struct AdCore;
    std::weak_ptr<AdCore> core_;
    std::string unit_;
    std::string response_;
    AdEvents events_;
    bool shown_ = false;
    bool destroyed_ = false;
};
}  // namespace detail

class InterstitialAd : public detail::FullScreenAd, public std::enable_shared_from_this<InterstitialAd> {
public:
    // The ad, or none and the error; runs on the SDK thread.
    using LoadCallback = std::function<void(std::shared_ptr<InterstitialAd>, std::optional<AdError>)>;
    static void Load(const std::string& adUnitId, const AdRequest& request, LoadCallback done);

    // Each ad shows once; a second show, or a show after Destroy, reports failedToShow.
    void Show();
    void Destroy();

    InterstitialAd(std::weak_ptr<detail::AdCore> core, std::string adUnitId, std::string response);
};

class RewardedAd : public detail::FullScreenAd, public std::enable_shared_from_this<RewardedAd> {
public:
    using LoadCallback = std::function<void(std::shared_ptr<RewardedAd>, std::optional<AdError>)>;
    static void Load(const std::string& adUnitId, const AdRequest& request, LoadCallback done);

    // onReward runs (on the SDK thread) when the video is watched to its end, before closed.
    void Show(std::function<void(const AdReward&)> onReward);
    void Destroy();

    RewardedAd(std::weak_ptr<detail::AdCore> core, std::string adUnitId, std::string response);
};

class BannerView : public std::enable_shared_from_this<BannerView> {
public:
    static std::shared_ptr<BannerView> Create(const std::string& adUnitId, AdSize size, AdPosition position);

    void SetEvents(BannerEvents events);
    // Loads an ad into the view (again, when one shows already).
    void LoadAd(const AdRequest& request);
    void Destroy();
    bool visible() const;
    bool destroyed() const;
    AdSize size() const { return size_; }
    AdPosition position() const { return position_; }

    BannerView(std::weak_ptr<detail::AdCore> core, std::string adUnitId, AdSize size, AdPosition position);

private:
    friend struct detail::AdCore;
    std::weak_ptr<detail::AdCore> core_;
    std::string unit_;
    AdSize size_;
    AdPosition position_;
    BannerEvents events_;
    bool visible_ = false;
    bool destroyed_ = false;
};

class AdService : public EngineService {
public:
    AdService();
    ~AdService() override;
    static AdService& Current();

    // Starts the SDK; done receives every adapter's state, on the SDK thread.
    void Initialize(std::function<void(const InitializationStatus&)> done);
    void LoadInterstitial(const std::string& adUnitId, const AdRequest& request, InterstitialAd::LoadCallback done);
    void LoadRewarded(const std::string& adUnitId, const AdRequest& request, RewardedAd::LoadCallback done);
    std::shared_ptr<BannerView> CreateBanner(const std::string& adUnitId, AdSize size, AdPosition position);

    // ---- for tests; change the script between frames ----
    AdScript& script();
    std::vector<AdCall> calls() const;
    int CountCalls(AdCallKind kind) const;
    // Loads kept back by answerLoads = false are answered now with the script as it stands.
    void AnswerHeldLoads();
    // The ad left open (autoClose = false, or a show not answered) closes now. False when none is open.
    bool CloseShownAd();
    // Lets queued callbacks run and waits for them, at most `bound`. False when the bound ran out.
    bool WaitForCallbacks(std::chrono::milliseconds bound = std::chrono::milliseconds(5000));
    void SetCallbacksHeld(bool held);
    // Whether the calling thread is the SDK thread.
    bool OnSdkThread() const;

    ServiceRank rank() const override { return ServiceRank::Ads; }

    void OnPhase(FramePhase phase) override;

private:
    std::shared_ptr<detail::AdCore> core_;
};

}  // namespace engine::sdk
