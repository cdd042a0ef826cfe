#pragma once
// The engine: owns the scenes, their objects and every clock; one Step is one frame.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/routine/routine.h"
#include "engine/store/store.h"

namespace engine {

// The points in a frame (and around pause and quit) where engine services do their work.
enum class FramePhase { Input, Touch, Tween, Http, Pause, Resume, Quit };

// Where a service runs among the services of one phase: lower ranks first, so the order does not
// hang on which service happened to be used first. Input is sampled before the store and SDK
// callbacks that may read it; tweens move before the widget tweens and animators. Services of
// the same rank (only Other) run in the order they were made.
enum class ServiceRank : int {
    Input,
    Purchasing,
    Ads,
    Analytics,
    Notifications,
    Sharing,
    Tweens,
    WidgetTweens,
    Animation,
    Http,
    Other,
};

// A per-engine part that takes part in the frame; made on first use, destroyed with the engine
// (in the reverse order of making). A service made during a phase first runs in the next phase.
class EngineService {
public:
    virtual ~EngineService() = default;
    virtual void OnPhase(FramePhase phase) { (void)phase; }
    virtual ServiceRank rank() const { return ServiceRank::Other; }
};

struct EngineOptions {
    std::string dataDir;  // empty: --data-dir, $BURROWBAY_DATA_DIR, $XDG_DATA_HOME/burrowbay
    // empty: $BURROWBAY_ASSETS_DIR, then ../share/burrowbay/assets beside an installed binary,
    // then the build's folders
    std::vector<std::string> assetRoots;
    std::optional<uint64_t> seed;        // empty: from the system's entropy
    std::shared_ptr<ClockSource> clock;  // empty: the system clock
    AppFacts app;
};

class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* TryCurrent();

    // A frame that falls this far behind runs at most this many fixed steps and drops the rest,
    // so one long frame (a stall, a debugger stop) does not make the next one longer still.
    static constexpr int kMaxFixedStepsPerFrame = 8;
    // Destroys made by OnRemoved and OnDeactivate during the end-of-frame destroys are carried out
    // in further passes, at most this many; what a longer chain asks for waits for the next frame,
    // so a component that destroys something on every removal cannot hold the frame.
    static constexpr int kMaxDestroyPasses = 8;

    // One frame of dt seconds of real time, in this order:
    //   1. Time and the clock move on; FramePhase::Input (input sampled; the store and SDK stand-ins
    //      deliver their queued callbacks).
    //   2. Finished scene loads activated (their objects get OnCreate / OnActivate), the
    //      main-thread queue drained, due DelayTask tasks run.
    //   3. OnFirstFrame of the components activated since the last frame.
    //   4. Fixed steps: OnFixedStep, 50 per second of game time, at most kMaxFixedStepsPerFrame.
    //   5. FramePhase::Touch (widget touch events), then OnFrame.
    //   6. FramePhase::Tween (tweens, widget tweens and animators advance; their completions run
    //      here), FramePhase::Http (requests polled; their callbacks run here).
    //   7. Routines resumed, then OnLateFrame, then the routines waiting for the end of the frame.
    //   8. Due delayed destroys, then every destroy asked for (OnDeactivate, OnRemoved), in passes.
    // Services run within a phase by ServiceRank; components within a moment in creation order.
    //
    // The iteration rule: each moment is one pass over the components that override it. A
    // component made during a step (past point 3) gets its first OnFirstFrame, OnFrame and
    // OnLateFrame in the next step; one made before point 3 starts in this one. A component
    // destroyed, disabled or deactivated during a step gets no later moment in that step (its
    // OnDeactivate and OnRemoved excepted; one enabled or activated again takes part again). A
    // component destroyed between steps still runs the next step and goes at its end. Adding or removing components and objects inside a pass is safe.
    void Step(float dt = 1.0f / 60.0f);
    void RunFrames(int frames, float dt = 1.0f / 60.0f);
    // Steps until pred holds, at most maxFrames; returns whether it held.
    bool RunUntil(const std::function<bool()>& pred, int maxFrames, float dt = 1.0f / 60.0f);
    // The app goes to the background for `seconds`, then comes back.
    void Pause(double seconds);
    // The two halves of Pause for a live pause (a window losing focus): the pause moment and the
    // store saved; then the resume moment. The clocks are not moved: real time has moved them.
    void EnterBackground();
    void LeaveBackground();
    void Quit();
    bool quitting() const { return quitting_; }

    TimeState& time() { return time_; }
    RandomSource& random() { return random_; }
    // The second stream, for what only looks random (wandering, placement of decorations): seeded
    // with the same seed, so drawing from it never shifts the rule stream above.
    RandomSource& looksRandom() { return looksRandom_; }
    ClockSource& clock() { return *clock_; }
    AppFacts& app() { return app_; }
    SettingsStore& store() { return *store_; }
    RoutineScheduler& routines() { return *routines_; }
    const std::vector<std::string>& assetRoots() const { return assetRoots_; }
    int timeZoneOffsetMinutes = 540;

    // The service of type S, made on first use. Finding one is safe from any thread; making one is
    // the main thread's (it joins the frame phases): elsewhere it throws std::logic_error.
    template <class S>
    S& GetService() {
        if (S* found = FindService<S>()) return *found;
        RequireMainThreadToMake(typeid(S).name());
        auto s = std::make_unique<S>();
        S* raw = s.get();
        AddService(std::type_index(typeid(S)), std::move(s));
        return *raw;
    }
    template <class S>
    S* FindService() {
        std::lock_guard<std::mutex> lock(servicesMutex_);
        auto it = serviceIndex_.find(std::type_index(typeid(S)));
        return it == serviceIndex_.end() ? nullptr : static_cast<S*>(services_[it->second].get());
    }

    // Objects.
    GameObject* CreateObject(std::string name, GameObject* parent);
    GameObject* Instantiate(const GameObject* original, GameObject* parent, bool worldPositionStays);
    void Destroy(Object* obj, float delay = 0);
    void DestroyImmediate(Object* obj);
    void DontDestroyOnLoad(GameObject* go);

    // Scenes.
    AsyncOperationPtr LoadSceneAsync(std::string_view name, LoadSceneMode mode);
    AsyncOperationPtr UnloadSceneAsync(std::string_view name);
    Scene* activeScene() { return active_; }
    bool SetActiveScene(Scene* s);
    Scene* FindScene(std::string_view name);
    std::vector<Scene*> loadedScenes();
    MethodList<void(Scene*, LoadSceneMode)>& sceneLoaded() { return sceneLoaded_; }
    void BeginBuild();
    void EndBuild();

    // Every object of the loaded scenes (and, if asked, the inert originals), in creation order.
    void ForEachObject(const std::function<void(GameObject*)>& fn, bool includeAssets = false);

    // Runs fn on the main thread once the monotonic clock has moved `seconds` on.
    void DelayTask(double seconds, std::function<void()> fn);

    // Prefab originals made on this engine, by path.
    std::map<std::string, Ref<GameObject>>& prefabCache() { return prefabCache_; }
    std::map<std::string, std::string>& textAssets() { return textAssets_; }
    std::map<std::string, std::vector<uint8_t>>& byteAssets() { return byteAssets_; }

    // Used by GameObject and Behaviour.
    void OnComponentAdded(Component* c);
    void OnActiveChanged(GameObject* go, bool wasActiveInHierarchy);
    void OnEnabledChanged(Behaviour* b);
    Scene* sceneForNewObjects();
    Scene* assetsScene() { return assets_.get(); }
    bool buildingAssets() const { return assetDepth_ > 0; }
    void BeginAssetBuild() { ++assetDepth_; }
    void EndAssetBuild() { --assetDepth_; }

private:
    void BecomeCurrent();
    void RunPhase(FramePhase phase);
    void AddService(std::type_index key, std::unique_ptr<EngineService> service);
    static void RequireMainThreadToMake(const char* serviceType);
    void InsertByRank(EngineService* service);
    void ActivateSceneLoads();
    void RunDelayedTasks();
    void RunStarts();
    template <class F>
    void ForEachRunning(FrameMoment moment, F&& f);
    void Retire(GameObject* go);
    void ProcessDestroys();
    void Compact();
    void ActivateBehaviour(Behaviour* b);
    void DeactivateBehaviour(Behaviour* b);
    void ActivateTree(GameObject* go);
    void DeactivateTree(GameObject* go);
    void QueueStart(Behaviour* b);
    void DestroyObjectTree(GameObject* go);
    void RemoveBehaviourFromRegistry(Behaviour* b);
    void DestroyComponentNow(Component* c);
    void UnloadScene(Scene* s);
    AsyncOperationPtr Queue(AsyncOperationPtr op);
    AsyncOperationPtr Fail(AsyncOperationPtr op, std::string_view why);
    void RefreshActive(GameObject* go, bool parentActive);
    void CollectBehaviours(GameObject* go, std::vector<Ref<Behaviour>>& out);
    void SendToAll(const std::function<void(Behaviour*)>& fn);

    TimeState time_;
    RandomSource random_;
    RandomSource looksRandom_;
    std::shared_ptr<ClockSource> clock_;
    AppFacts app_;
    std::unique_ptr<SettingsStore> store_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::vector<std::string> assetRoots_;

    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* active_ = nullptr;
    std::unique_ptr<Scene> survivors_;
    std::unique_ptr<Scene> assets_;
    Scene* building_ = nullptr;
    int nextSceneHandle_ = 1;
    std::vector<AsyncOperationPtr> pendingOps_;
    MethodList<void(Scene*, LoadSceneMode)> sceneLoaded_;

    std::vector<Behaviour*> registry_;
    // Per FrameMoment, the behaviours that override it, in creation order.
    std::vector<Behaviour*> momentLists_[kFrameMomentCount];
    std::vector<Behaviour*>& MomentList(FrameMoment m) { return momentLists_[static_cast<size_t>(m)]; }
    void Register(Behaviour* b);
    bool registryDirty_ = false;
    std::vector<Ref<Behaviour>> startQueue_;
    std::vector<Ref<Behaviour>> startWork_;
    int buildDepth_ = 0;
    std::vector<Ref<Behaviour>> buildPending_;
    int assetDepth_ = 0;

    std::vector<Ref<Object>> destroyQueue_;
    struct TimedDestroy {
        Ref<Object> target;
        double at;
    };
    std::vector<TimedDestroy> timedDestroys_;
    struct DelayedTask {
        int64_t atNanos;
        std::function<void()> fn;
    };
    std::vector<DelayedTask> delayedTasks_;
    double fixedAccumulator_ = 0;
    bool quitting_ = false;
    bool destroyingAll_ = false;
    bool stepping_ = false;

    // In the order made (for GetService and for destruction), and by ServiceRank for the phases.
    std::vector<std::unique_ptr<EngineService>> services_;
    std::vector<EngineService*> servicesByRank_;
    std::vector<EngineService*> servicesMadeInPhase_;
    bool inPhase_ = false;
    std::map<std::type_index, size_t> serviceIndex_;
    // Guards services_ and serviceIndex_ for lookups from other threads (an ad callback's).
    mutable std::mutex servicesMutex_;
    std::map<std::string, Ref<GameObject>> prefabCache_;
    std::map<std::string, std::string> textAssets_;
    std::map<std::string, std::vector<uint8_t>> byteAssets_;

    Engine* previous_ = nullptr;
};

// Free-function forms of the engine's object operations, on the current engine.
GameObject* Instantiate(const GameObject* original, GameObject* parent = nullptr, bool worldPositionStays = false);
template <class T>
T* Instantiate(const T* original, GameObject* parent = nullptr) {
    if (!original) return nullptr;
    GameObject* copy = Instantiate(original->gameObject(), parent);
    // The copy's component that matches the original's position.
    auto& src = original->gameObject()->components();
    for (size_t i = 0; i < src.size(); ++i)
        if (src[i].get() == original) return static_cast<T*>(copy->components()[i].get());
    return nullptr;
}
void Destroy(Object* obj, float delay = 0);
void DestroyImmediate(Object* obj);
void DontDestroyOnLoad(GameObject* go);
void DelayTask(double seconds, std::function<void()> fn);

template <class T>
T* FindObjectOfType() {
    T* found = nullptr;
    Engine::Current().ForEachObject([&](GameObject* g) {
        if (found || !g->activeInHierarchy()) return;
        for (auto& c : g->components()) {
            auto* t = dynamic_cast<T*>(c.get());
            if (!t) continue;
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->enabled()) continue;
            found = t;
            return;
        }
    });
    return found;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    Engine::Current().ForEachObject([&](GameObject* g) {
        if (!includeInactive && !g->activeInHierarchy()) return;
        for (auto& c : g->components())
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    });
    return out;
}

// Includes inactive objects and the inert prefab originals.
template <class T>
std::vector<T*> FindObjectsOfTypeAll() {
    std::vector<T*> out;
    Engine::Current().ForEachObject(
        [&](GameObject* g) {
            for (auto& c : g->components())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        },
        true);
    return out;
}

}  // namespace engine
