// The engine: the frame, pause and quit.
#include "engine/core/engine.h"

#include "engine/core/engine_detail.h"
#include "engine/core/main_thread.h"

namespace engine {

using detail::Guarded;

void Engine::Step(float dt) {
    BecomeCurrent();
    stepping_ = true;
    if (dt < 0) dt = 0;
    TimeState& t = time_;
    t.frameCount++;
    t.unscaledDeltaTime = dt;
    t.deltaTime = dt * t.timeScale;
    t.smoothDeltaTime = t.frameCount == 1 ? t.deltaTime : t.smoothDeltaTime * 0.8f + t.deltaTime * 0.2f;
    t.time += t.deltaTime;
    t.unscaledTime += dt;
    t.realtimeSinceStartup += dt;
    clock_->OnFrame(dt);

    RunPhase(FramePhase::Input);
    ActivateSceneLoads();
    MainThread::Drain();
    RunDelayedTasks();
    RunStarts();

    fixedAccumulator_ += t.deltaTime;
    for (int i = 0; i < kMaxFixedStepsPerFrame && fixedAccumulator_ >= t.fixedDeltaTime && t.fixedDeltaTime > 0; ++i) {
        fixedAccumulator_ -= t.fixedDeltaTime;
        t.fixedTime += t.fixedDeltaTime;
        ForEachRunning(FrameMoment::FixedStep,
                       [](Behaviour* b) { Guarded("OnFixedStep", b, [b] { b->OnFixedStep(); }); });
    }
    // The backlog past the cap is dropped rather than carried into the next frame.
    if (fixedAccumulator_ > t.fixedDeltaTime) fixedAccumulator_ = 0;

    RunPhase(FramePhase::Touch);
    ForEachRunning(FrameMoment::Frame, [](Behaviour* b) { Guarded("OnFrame", b, [b] { b->OnFrame(); }); });
    RunPhase(FramePhase::Tween);
    RunPhase(FramePhase::Http);
    routines_->Resume(false);
    ForEachRunning(FrameMoment::LateFrame, [](Behaviour* b) { Guarded("OnLateFrame", b, [b] { b->OnLateFrame(); }); });
    routines_->Resume(true);
    ProcessDestroys();
    Compact();
    stepping_ = false;
}

void Engine::RunFrames(int frames, float dt) {
    for (int i = 0; i < frames && !quitting_; ++i) Step(dt);
}

bool Engine::RunUntil(const std::function<bool()>& pred, int maxFrames, float dt) {
    for (int i = 0; i < maxFrames; ++i) {
        if (pred()) return true;
        Step(dt);
    }
    return pred();
}

// One pass of the iteration rule (see Step): the list's length is read once, so what is added
// during the pass waits; every entry is checked as it is reached, so what is removed, disabled,
// deactivated or destroyed during the pass is skipped.
template <class F>
void Engine::ForEachRunning(FrameMoment moment, F&& f) {
    auto& list = MomentList(moment);
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = list[i];
        if (b && b->started_ && b->active_ && !b->retiring_) f(b);
    }
}

void Engine::RunPhase(FramePhase phase) {
    inPhase_ = true;
    for (EngineService* s : servicesByRank_) s->OnPhase(phase);
    inPhase_ = false;
    for (EngineService* s : servicesMadeInPhase_) InsertByRank(s);
    servicesMadeInPhase_.clear();
}

void Engine::RunStarts() {
    startWork_.swap(startQueue_);
    for (auto& ref : startWork_) {
        Behaviour* b = ref.get();
        if (!b) continue;
        b->startQueued_ = false;
        if (b->active_ && !b->started_ && !b->removed_ && !b->retiring_) {
            b->started_ = true;
            Guarded("OnFirstFrame", b, [b] { b->OnFirstFrame(); });
        }
    }
    startWork_.clear();
}

void Engine::RunDelayedTasks() {
    if (delayedTasks_.empty()) return;
    int64_t now = clock_->MonotonicNanos();
    std::vector<std::function<void()>> due;
    for (auto it = delayedTasks_.begin(); it != delayedTasks_.end();) {
        if (it->atNanos <= now) {
            due.push_back(std::move(it->fn));
            it = delayedTasks_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& fn : due) fn();
}

void Engine::DelayTask(double seconds, std::function<void()> fn) {
    delayedTasks_.push_back({clock_->MonotonicNanos() + static_cast<int64_t>(seconds * 1e9), std::move(fn)});
}

void Engine::SendToAll(const std::function<void(Behaviour*)>& fn) {
    size_t n = registry_.size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = registry_[i];
        if (b && b->created_ && !b->removed_ && b->gameObject()->activeInHierarchy()) fn(b);
    }
}

void Engine::Pause(double seconds) {
    EnterBackground();
    clock_->Advance(seconds);
    time_.realtimeSinceStartup += seconds;
    LeaveBackground();
}

void Engine::EnterBackground() {
    SendToAll([](Behaviour* b) { Guarded("OnAppPause", b, [b] { b->OnAppPause(true); }); });
    RunPhase(FramePhase::Pause);
    // A failed save is logged and leaves the store dirty; the app goes on to the background either way.
    (void)store_->Save();
}

void Engine::LeaveBackground() {
    SendToAll([](Behaviour* b) { Guarded("OnAppPause", b, [b] { b->OnAppPause(false); }); });
    RunPhase(FramePhase::Resume);
}

void Engine::Quit() {
    if (quitting_) return;
    quitting_ = true;
    SendToAll([](Behaviour* b) { Guarded("OnAppQuit", b, [b] { b->OnAppQuit(); }); });
    RunPhase(FramePhase::Quit);
    // Nothing is left to retry on the way out; Save logs a failure.
    (void)store_->Save();
}

}  // namespace engine
