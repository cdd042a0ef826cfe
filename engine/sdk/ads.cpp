/*
 * Answers ad calls from a script and keeps a record of them. The service and its ads share one
 * core: under its mutex a call is recorded, its outcome is read from the script, and the callback
 * is posted to the core's worker instead of being called in place. Loads and shows the script
 * leaves unanswered are kept until AnswerHeldLoads or CloseShownAd ends them. OnPhase waits for
 * posted callbacks in the Input phase, up to a limit.
 */
#include "engine/sdk/ads.h"

#include <mutex>

#include "engine/core/log.h"
#include "engine/core/main_thread.h"
#include "engine/sdk/callback_worker.h"
#include "engine/sdk/records.h"
#include "engine/sdk/sdk_settings.h"

namespace engine::sdk {
namespace detail {

// Shared by the service and the ads it hands out; the ads hold it weakly, so an ad kept past its
// engine does nothing. Lock order: this mutex, then the worker's.
struct AdCore {
    mutable std::mutex mutex;
    AdScript script;
    // Copies of the configured ids, written by RefreshUnits. An empty one means there is nothing
    // to check against.
    std::string bannerUnit, interstitialUnit, rewardedUnit;
    std::vector<AdCall> calls;
    // Answers withheld while a format's answerLoads is off, for all formats in one list and in
    // call order. They expect the mutex to be held when they run.
    std::vector<std::function<void()>> heldLoads;
    // Held weakly: once the game and the queued events let go of an open ad, CloseShownAd no
    // longer finds it.
    std::weak_ptr<InterstitialAd> openInterstitial;
    std::weak_ptr<RewardedAd> openRewarded;
    // One slot for the latest rewarded show that is open or unanswered; CloseShownAd hands it to
    // PostRewardedEnd.
    std::function<void(const AdReward&)> openRewardCallback;
    // Shows never answered: kept alive, so a late close still reaches the game after it let go.
    std::shared_ptr<InterstitialAd> unansweredInterstitial;
    std::shared_ptr<RewardedAd> unansweredRewarded;
    int responses = 0;
    CallbackWorker worker{"ads"};

    void Record(AdCallKind kind, const std::string& unit) { AppendRecord(calls, {kind, unit}); }

    // An ad unit id is checked against the configured one; the id itself never reaches an error text.
    static std::optional<AdError> CheckUnit(const std::string& unit, const std::string& configured) {
        if (unit.empty()) return AdError{kAdErrorInvalidRequest, "Invalid request: the ad unit id is empty."};
        // With no configured id any non-empty unit passes.
        if (!configured.empty() && unit != configured)
            return AdError{kAdErrorInvalidRequest, "Invalid request: the ad unit id is not the configured one."};
        return std::nullopt;
    }

    std::string NextResponse() {
        // Names the first scripted adapter, or "ads.core" if there is none. The counter gives
        // "local-1", "local-2" and so on, and a load that fails uses up no number.
        auto it = script.adapters.begin();
        std::string adapter = it == script.adapters.end() ? "ads.core" : it->first;
        return "{ \"adapter\": \"" + adapter + "\", \"responseId\": \"local-" + std::to_string(++responses) + "\" }";
    }

    template <class Ad>
    void PostEvent(const std::shared_ptr<Ad>& ad, std::function<void()> AdEvents::*which, int times = 1) {
        // The queued callback owns the ad, so the ad lives until its event has run, but holds the
        // core weakly. The worker is a member of the core, so a strong pointer in its queue would
        // let the core keep itself alive.
        std::weak_ptr<AdCore> weak = ad->core_;
        for (int i = 0; i < times; ++i)
            worker.Post([ad, weak, which] {
                auto core = weak.lock();
                if (!core) return;
                std::function<void()> fn;
                {
                    // The handler is looked up at delivery, so a SetEvents made after the post
                    // still counts. It is copied and called with the mutex free, because a handler
                    // may call Show or Destroy, which lock it again.
                    std::lock_guard lock(core->mutex);
                    fn = ad->events_.*which;
                }
                if (fn) fn();
            });
    }

    template <class Ad>
    void PostFailedToShow(const std::shared_ptr<Ad>& ad, AdError error) {
        std::weak_ptr<AdCore> weak = ad->core_;
        // The error is captured as it was at the show; later changes to the script don't alter it.
        worker.Post([ad, weak, error] {
            auto core = weak.lock();
            if (!core) return;
            std::function<void(const AdError&)> fn;
            {
                std::lock_guard lock(core->mutex);
                fn = ad->events_.failedToShow;
            }
            if (fn) fn(error);
        });
    }

    void PostReward(std::function<void(const AdReward&)> onReward, int times = 1) {
        if (!onReward) return;
        // The amount is fixed when the reward is posted. The callback belongs to the show and not
        // to the ad's events, so SetEvents doesn't replace it.
        AdReward reward = script.reward;
        for (int i = 0; i < times; ++i) worker.Post([onReward, reward] { onReward(reward); });
    }

    // The end of a rewarded show: the reward (when earned) and closed, in the scripted order.
    void PostRewardedEnd(const std::shared_ptr<RewardedAd>& ad, std::function<void(const AdReward&)> onReward) {
        // With eventsTwice and earnReward set, the queue gets reward, reward, closed, closed; with
        // rewardAfterClose as well, it gets closed, closed, reward, reward. Without earnReward
        // only the closed events are posted.
        const int times = script.rewarded.eventsTwice ? 2 : 1;
        const bool earn = script.earnReward;
        if (earn && !script.rewardAfterClose) PostReward(onReward, times);
        PostEvent(ad, &AdEvents::closed, times);
        if (earn && script.rewardAfterClose) PostReward(onReward, times);
    }

    // The part of a show both full-screen formats share; runs under the lock. A used or destroyed
    // ad, or a show the script fails, reports failedToShow; otherwise the ad opens. True when it opened.
    template <class Ad>
    bool Open(const std::shared_ptr<Ad>& ad, AdCallKind kind, const AdFormatScript& fs) {
        // Recorded before the checks, so a refused show counts in CountCalls too.
        Record(kind, ad->unit_);
        if (ad->destroyed_ || ad->shown_) {
            PostFailedToShow(ad, AdError{kAdErrorAlreadyUsed, ad->destroyed_ ? "The ad has been destroyed."
                                                                             : "The ad has already been shown."});
            return false;
        }
        // Set before the script is asked, so a show that fails also uses the ad up: the next one
        // reports that it has already been shown.
        ad->shown_ = true;
        if (fs.showFails) {
            PostFailedToShow(ad, fs.showError);
            return false;
        }
        // Still true when opened is not posted; the caller then keeps the ad as unanswered.
        if (fs.answerShows) PostEvent(ad, &AdEvents::opened, fs.eventsTwice ? 2 : 1);
        return true;
    }

    template <class Ad>
    void Load(const std::shared_ptr<AdCore>& self, AdCallKind kind, bool rewarded, const std::string& unit,
              std::function<void(std::shared_ptr<Ad>, std::optional<AdError>)> done) {
        std::lock_guard lock(mutex);
        Record(kind, unit);
        // The answer may wait in heldLoads, which the core owns, so it must not own the core in
        // return.
        std::weak_ptr<AdCore> weak = self;
        // Decided when answered, so a held load follows the script as it is then. Runs under the lock.
        auto dispatch = [weak, unit, rewarded, done = std::move(done)] {
            auto core = weak.lock();
            if (!core) return;
            const AdFormatScript& fs = rewarded ? core->script.rewarded : core->script.interstitial;
            // The unit is checked before the fill, so a wrong id reports an invalid request even
            // when the script has no ad to give.
            std::optional<AdError> error = CheckUnit(unit, rewarded ? core->rewardedUnit : core->interstitialUnit);
            if (!error && !fs.fill) error = fs.loadError;
            std::shared_ptr<Ad> ad;
            if (!error) ad = std::make_shared<Ad>(weak, unit, core->NextResponse());
            // Posted because this code runs under the mutex, and done may well call Show on the ad
            // it gets. On an error the ad is null.
            core->worker.Post([done, ad, error] {
                if (done) done(ad, error);
            });
        };
        const AdFormatScript& fs = rewarded ? script.rewarded : script.interstitial;
        if (fs.answerLoads)
            dispatch();
        else
            heldLoads.push_back(std::move(dispatch));
    }
};

}  // namespace detail

using detail::AdCore;

namespace {

void RefreshUnits(AdCore& core) {
    // Settings are read only on the main thread with an engine present. A load started elsewhere,
    // for example from a callback, uses the ids of the last refresh. The function locks the mutex
    // itself, so callers must run it before they take the lock.
    if (!MainThread::IsMainThread() || !Engine::TryCurrent()) return;
    auto& s = SdkSettings::Current();
    std::lock_guard lock(core.mutex);
    core.bannerUnit = s.bannerAdUnitId;
    core.interstitialUnit = s.interstitialAdUnitId;
    core.rewardedUnit = s.rewardedAdUnitId;
}

}  // namespace

// ---- full-screen ads ----

namespace detail {

FullScreenAd::FullScreenAd(std::weak_ptr<AdCore> core, std::string adUnitId, std::string response)
    : core_(std::move(core)), unit_(std::move(adUnitId)), response_(std::move(response)) {}

void FullScreenAd::SetEvents(AdEvents events) {
    auto core = core_.lock();
    if (!core) return;
    std::lock_guard lock(core->mutex);
    events_ = std::move(events);
}

bool FullScreenAd::CanShowAd() const {
    auto core = core_.lock();
    if (!core) return false;
    std::lock_guard lock(core->mutex);
    // One show is all an ad gets, whether it opened or failed. An ad whose engine is gone reports
    // false as well.
    return !shown_ && !destroyed_;
}

// The text is set at construction, so it is read without the lock and stays available after the
// engine is gone.
std::string FullScreenAd::ResponseInfo() const { return response_; }

}  // namespace detail

// ---- interstitial ----

InterstitialAd::InterstitialAd(std::weak_ptr<AdCore> core, std::string adUnitId, std::string response)
    : FullScreenAd(std::move(core), std::move(adUnitId), std::move(response)) {}

void InterstitialAd::Load(const std::string& adUnitId, const AdRequest& request, LoadCallback done) {
    AdService::Current().LoadInterstitial(adUnitId, request, std::move(done));
}

void InterstitialAd::Show() {
    auto core = core_.lock();
    if (!core) return;
    std::lock_guard lock(core->mutex);
    // Needs an ad owned by a shared_ptr, which is how Load creates it.
    auto self = shared_from_this();
    const AdFormatScript& fs = core->script.interstitial;
    if (!core->Open(self, AdCallKind::ShowInterstitial, fs)) return;
    // An ad that passed Open goes one of three ways: an unanswered show is kept alive by the core,
    // an auto-closing one gets closed queued right behind opened, and any other stays open until
    // CloseShownAd.
    if (!fs.answerShows)
        core->unansweredInterstitial = self;
    else if (fs.autoClose)
        core->PostEvent(self, &AdEvents::closed, fs.eventsTwice ? 2 : 1);
    else
        core->openInterstitial = self;
}

void InterstitialAd::Destroy() {
    auto core = core_.lock();
    if (!core) return;
    std::lock_guard lock(core->mutex);
    core->Record(AdCallKind::DestroyInterstitial, unit_);
    destroyed_ = true;
    // Clears the slot only if it holds this ad, so destroying an old ad leaves another one open.
    // No closed event is posted, and an unanswered show stays in place for its late close.
    if (core->openInterstitial.lock().get() == this) core->openInterstitial.reset();
}

// ---- rewarded ----

RewardedAd::RewardedAd(std::weak_ptr<AdCore> core, std::string adUnitId, std::string response)
    : FullScreenAd(std::move(core), std::move(adUnitId), std::move(response)) {}

void RewardedAd::Load(const std::string& adUnitId, const AdRequest& request, LoadCallback done) {
    AdService::Current().LoadRewarded(adUnitId, request, std::move(done));
}

void RewardedAd::Show(std::function<void(const AdReward&)> onReward) {
    auto core = core_.lock();
    if (!core) return;
    std::lock_guard lock(core->mutex);
    auto self = shared_from_this();
    const AdFormatScript& fs = core->script.rewarded;
    if (!core->Open(self, AdCallKind::ShowRewarded, fs)) return;
    // Here the reward callback goes straight to the queue, so the shared slot keeps what an
    // earlier show left there.
    if (fs.answerShows && fs.autoClose) {
        core->PostRewardedEnd(self, std::move(onReward));
        return;
    }
    if (fs.answerShows)
        core->openRewarded = self;
    else
        core->unansweredRewarded = self;
    // Kept for CloseShownAd, which posts the reward if the script grants one at that time. It
    // replaces the callback of an earlier show.
    core->openRewardCallback = std::move(onReward);
}

void RewardedAd::Destroy() {
    auto core = core_.lock();
    if (!core) return;
    std::lock_guard lock(core->mutex);
    core->Record(AdCallKind::DestroyRewarded, unit_);
    destroyed_ = true;
    if (core->openRewarded.lock().get() == this) {
        core->openRewarded.reset();
        // An unanswered show shares this slot, so the callback is dropped only when none is
        // waiting; otherwise that show's late close would lose its reward.
        if (!core->unansweredRewarded) core->openRewardCallback = nullptr;
    }
}

// ---- banner ----

BannerView::BannerView(std::weak_ptr<AdCore> core, std::string adUnitId, AdSize size, AdPosition position)
    : core_(std::move(core)), unit_(std::move(adUnitId)), size_(size), position_(position) {}

std::shared_ptr<BannerView> BannerView::Create(const std::string& adUnitId, AdSize size, AdPosition position) {
    return AdService::Current().CreateBanner(adUnitId, size, position);
}

void BannerView::SetEvents(BannerEvents events) {
    auto core = core_.lock();
    if (!core) return;
    std::lock_guard lock(core->mutex);
    events_ = std::move(events);
}

void BannerView::LoadAd(const AdRequest&) {
    auto core = core_.lock();
    if (!core) return;
    RefreshUnits(*core);
    std::lock_guard lock(core->mutex);
    core->Record(AdCallKind::LoadBanner, unit_);
    // The call is already on record, so an ignored load is still counted, but no callback follows.
    if (destroyed_) {
        Log::Warning("ads: a load into a destroyed banner view is ignored");
        return;
    }
    std::weak_ptr<AdCore> weak = core_;
    auto self = shared_from_this();
    // Holding self keeps the banner alive until the load is answered, even if the game has dropped
    // it. The script and unit are read at that moment, and a banner destroyed while its load was
    // held gets no answer.
    auto dispatch = [weak, self] {
        auto c = weak.lock();
        if (!c || self->destroyed_) return;
        std::optional<AdError> error = AdCore::CheckUnit(self->unit_, c->bannerUnit);
        if (!error && !c->script.banner.fill) error = c->script.banner.loadError;
        // Changes as soon as the load is answered, ahead of the callback. A failed load hides a
        // banner that an earlier one had made visible.
        self->visible_ = !error;
        c->worker.Post([weak, self, error] {
            auto core = weak.lock();
            if (!core) return;
            BannerEvents ev;
            {
                std::lock_guard lock(core->mutex);
                // The whole set is copied so that the handlers run without the mutex and may call
                // back into the banner.
                ev = self->events_;
            }
            if (!error && ev.loaded) ev.loaded();
            if (error && ev.failedToLoad) ev.failedToLoad(*error);
        });
    };
    if (core->script.banner.answerLoads)
        dispatch();
    else
        core->heldLoads.push_back(std::move(dispatch));
}

void BannerView::Destroy() {
    auto core = core_.lock();
    if (!core) return;
    std::lock_guard lock(core->mutex);
    core->Record(AdCallKind::DestroyBanner, unit_);
    destroyed_ = true;
    visible_ = false;
}

bool BannerView::visible() const {
    auto core = core_.lock();
    if (!core) return false;
    std::lock_guard lock(core->mutex);
    return visible_;
}

bool BannerView::destroyed() const {
    auto core = core_.lock();
    // Once the engine is gone a banner reads as destroyed, in line with visible(), which then
    // returns false.
    if (!core) return true;
    std::lock_guard lock(core->mutex);
    return destroyed_;
}

// ---- the service ----

AdService::AdService() : core_(std::make_shared<AdCore>()) { RefreshUnits(*core_); }

// The worker is stopped while core_ still owns the core. Otherwise a callback that has locked its
// weak pointer could become the last owner and destroy the worker from inside its own callback.
AdService::~AdService() { core_->worker.Stop(); }

AdService& AdService::Current() { return Engine::Current().GetService<AdService>(); }

void AdService::Initialize(std::function<void(const InitializationStatus&)> done) {
    std::lock_guard lock(core_->mutex);
    core_->Record(AdCallKind::Initialize, "");
    // An initialization the script doesn't answer is dropped, not held: AnswerHeldLoads won't
    // deliver it later.
    if (!core_->script.answerInitialize || !done) return;
    InitializationStatus status{core_->script.adapters};
    core_->worker.Post([done = std::move(done), status] { done(status); });
}

void AdService::LoadInterstitial(const std::string& adUnitId, const AdRequest&, InterstitialAd::LoadCallback done) {
    RefreshUnits(*core_);
    core_->Load<InterstitialAd>(core_, AdCallKind::LoadInterstitial, false, adUnitId, std::move(done));
}

void AdService::LoadRewarded(const std::string& adUnitId, const AdRequest&, RewardedAd::LoadCallback done) {
    RefreshUnits(*core_);
    core_->Load<RewardedAd>(core_, AdCallKind::LoadRewarded, true, adUnitId, std::move(done));
}

std::shared_ptr<BannerView> AdService::CreateBanner(const std::string& adUnitId, AdSize size, AdPosition position) {
    std::lock_guard lock(core_->mutex);
    core_->Record(AdCallKind::CreateBanner, adUnitId);
    // The unit isn't checked at creation; a wrong id shows up as failedToLoad once a load is
    // answered.
    return std::make_shared<BannerView>(core_, adUnitId, size, position);
}

AdScript& AdService::script() { return core_->script; }

std::vector<AdCall> AdService::calls() const {
    std::lock_guard lock(core_->mutex);
    return core_->calls;
}

int AdService::CountCalls(AdCallKind kind) const {
    std::lock_guard lock(core_->mutex);
    int n = 0;
    for (auto& c : core_->calls) n += c.kind == kind;
    return n;
}

void AdService::AnswerHeldLoads() {
    RefreshUnits(*core_);
    std::lock_guard lock(core_->mutex);
    // The list is emptied before the answers run, and clear() gives the moved-from vector a known
    // state. The answers only post callbacks, so no game code runs under the lock. They go out
    // even if answerLoads is still off.
    auto held = std::move(core_->heldLoads);
    core_->heldLoads.clear();
    for (auto& dispatch : held) dispatch();
}

bool AdService::CloseShownAd() {
    // Closes one ad per call. Interstitials come before rewarded ads and, within a format, an open
    // ad before an unanswered one; false means there was nothing to close.
    std::lock_guard lock(core_->mutex);
    const int twice = core_->script.interstitial.eventsTwice ? 2 : 1;
    if (auto ad = core_->openInterstitial.lock()) {
        core_->openInterstitial.reset();
        core_->PostEvent(ad, &AdEvents::closed, twice);
        return true;
    }
    // This show never posted opened, so the game sees closed on its own.
    if (auto ad = std::move(core_->unansweredInterstitial)) {
        core_->unansweredInterstitial.reset();
        core_->PostEvent(ad, &AdEvents::closed, twice);
        return true;
    }
    std::shared_ptr<RewardedAd> rewarded = core_->openRewarded.lock();
    core_->openRewarded.reset();
    if (!rewarded) rewarded = std::move(core_->unansweredRewarded);
    core_->unansweredRewarded.reset();
    if (!rewarded) return false;
    // The callback may be empty, in which case PostReward posts nothing and only closed goes out.
    core_->PostRewardedEnd(rewarded, std::move(core_->openRewardCallback));
    core_->openRewardCallback = nullptr;
    return true;
}

bool AdService::WaitForCallbacks(std::chrono::milliseconds bound) {
    // Released before the wait, since callbacks still held back could not finish within it.
    core_->worker.Release();
    return core_->worker.WaitIdle(bound);
}

void AdService::SetCallbacksHeld(bool held) { core_->worker.SetHeld(held); }

bool AdService::OnSdkThread() const { return core_->worker.IsWorkerThread(); }

void AdService::OnPhase(FramePhase phase) {
    // Runs in one phase of the frame only. The ids are refreshed first, so that callbacks starting
    // new loads meet current settings, and the limit keeps a stuck callback from blocking the
    // frame for good.
    if (phase != FramePhase::Input) return;
    RefreshUnits(*core_);
    if (!WaitForCallbacks(std::chrono::milliseconds(5000)))
        Log::Warning("ads: SDK callbacks still running after 5 s; the frame goes on without them");
}

}  // namespace engine::sdk
