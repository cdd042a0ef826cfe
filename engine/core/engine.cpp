#include "engine/core/engine.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <random>

#include "engine/core/log.h"
#include "engine/core/main_thread.h"
#include "engine/core/static_reset.h"

namespace engine {

namespace {
Engine* g_current = nullptr;

std::string ResolveDataDir(const std::string& given) {
    if (!given.empty()) return given;
    if (const char* v = std::getenv("BURROWBAY_DATA_DIR"); v && *v) return v;
    if (const char* v = std::getenv("XDG_DATA_HOME"); v && *v) return std::string(v) + "/burrowbay";
    if (const char* v = std::getenv("HOME"); v && *v) return std::string(v) + "/.local/share/burrowbay";
    return "./burrowbay-data";
}

int SystemTimeZoneOffsetMinutes() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<int>(local.tm_gmtoff / 60);
}

template <class F>
void Guarded(const char* moment, Behaviour* b, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error(std::string(moment) + " of " + b->TypeName() + " failed: " + e.what());
    }
}
}  // namespace

Engine& Engine::Current() {
    if (!g_current) {
        Log::Error("no engine is running");
        std::abort();
    }
    return *g_current;
}

Engine* Engine::TryCurrent() { return g_current; }

Engine::Engine(EngineOptions options) : app_(std::move(options.app)) {
    previous_ = g_current;
    g_current = this;
    MainThread::MarkMainThread();
    MainThread::Clear();
    StaticReset::ResetAll();

    app_.dataDir = ResolveDataDir(options.dataDir.empty() ? app_.dataDir : options.dataDir);
    std::error_code ec;
    std::filesystem::create_directories(app_.dataDir + "/files", ec);
    if (ec) Log::Error("cannot create the data folder " + app_.dataDir + ": " + ec.message());
    store_ = std::make_unique<SettingsStore>(app_.dataDir + "/settings.json");

    clock_ = options.clock ? options.clock : std::make_shared<SystemClock>();
    const uint64_t seed =
        options.seed ? *options.seed : (static_cast<uint64_t>(std::random_device{}()) << 32) ^ std::random_device{}();
    random_.Seed(seed);
    looksRandom_.Seed(RandomSource::LooksSeed(seed));
    timeZoneOffsetMinutes = SystemTimeZoneOffsetMinutes();

    assetRoots_ = options.assetRoots;
    if (assetRoots_.empty()) {
        if (const char* v = std::getenv("BURROWBAY_ASSETS_DIR"); v && *v) assetRoots_.push_back(v);
#ifdef BB_GENERATED_ASSETS_DIR
        assetRoots_.push_back(BB_GENERATED_ASSETS_DIR);
#endif
#ifdef BB_ASSETS_DIR
        assetRoots_.push_back(BB_ASSETS_DIR);
#endif
    }

    routines_ = std::make_unique<RoutineScheduler>(*this);
    survivors_ = std::make_unique<Scene>();
    survivors_->name = "DontDestroyOnLoad";
    survivors_->handle = -1;
    survivors_->isLoaded = true;
    assets_ = std::make_unique<Scene>();
    assets_->name = "";
    assets_->handle = -2;
    assets_->isAssets = true;
    auto first = std::make_unique<Scene>();
    first->name = "";
    first->handle = nextSceneHandle_++;
    first->isLoaded = true;
    active_ = first.get();
    scenes_.push_back(std::move(first));
}

Engine::~Engine() {
    // Like the process ending: objects go without game moments (Quit is the orderly way out).
    destroyingAll_ = true;
    routines_->StopEverything();
    for (auto& s : scenes_) s->roots.clear();
    survivors_->roots.clear();
    assets_->roots.clear();
    scenes_.clear();
    survivors_->roots.clear();
    for (auto it = services_.rbegin(); it != services_.rend(); ++it) it->reset();
    services_.clear();
    MainThread::Clear();
    StaticReset::ResetAll();
    g_current = previous_;
}

// ---- the frame ----

void Engine::Step(float dt) {
    g_current = this;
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

    RunStage(Stage::Input);
    ActivateSceneLoads();
    MainThread::Drain();
    RunDelayedTasks();
    RunStarts();

    fixedAccumulator_ += t.deltaTime;
    for (int i = 0; i < 8 && fixedAccumulator_ >= t.fixedDeltaTime && t.fixedDeltaTime > 0; ++i) {
        fixedAccumulator_ -= t.fixedDeltaTime;
        t.fixedTime += t.fixedDeltaTime;
        ForEachRunning(2, [](Behaviour* b) { Guarded("OnFixedStep", b, [b] { b->OnFixedStep(); }); });
    }
    if (fixedAccumulator_ > t.fixedDeltaTime) fixedAccumulator_ = 0;

    RunStage(Stage::Touch);
    ForEachRunning(0, [](Behaviour* b) { Guarded("OnFrame", b, [b] { b->OnFrame(); }); });
    RunStage(Stage::Tween);
    RunStage(Stage::Http);
    routines_->Resume(false);
    ForEachRunning(1, [](Behaviour* b) { Guarded("OnLateFrame", b, [b] { b->OnLateFrame(); }); });
    routines_->Resume(true);
    ProcessDestroys();
    Compact();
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

template <class F>
void Engine::ForEachRunning(int moment, F&& f) {
    auto& list = momentLists_[moment];
    size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = list[i];
        if (b && b->started_ && b->active_) f(b);
    }
}

template <class F>
void Engine::ForEachRunning(F&& f) {
    size_t n = registry_.size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = registry_[i];
        if (b && b->started_ && b->active_) f(b);
    }
}

void Engine::RunStage(Stage s) {
    for (size_t i = 0; i < services_.size(); ++i)
        if (services_[i]) services_[i]->OnStage(s);
}

void Engine::RunStarts() {
    startWork_.swap(startQueue_);
    for (auto& ref : startWork_) {
        Behaviour* b = ref.get();
        if (!b) continue;
        b->startQueued_ = false;
        if (b->active_ && !b->started_ && !b->removed_) {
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
    RunStage(Stage::Pause);
    store_->Save();
}

void Engine::LeaveBackground() {
    SendToAll([](Behaviour* b) { Guarded("OnAppPause", b, [b] { b->OnAppPause(false); }); });
    RunStage(Stage::Resume);
}

void Engine::Quit() {
    if (quitting_) return;
    quitting_ = true;
    SendToAll([](Behaviour* b) { Guarded("OnAppQuit", b, [b] { b->OnAppQuit(); }); });
    RunStage(Stage::Quit);
    store_->Save();
}

// ---- lifecycle ----

void Engine::OnComponentAdded(Component* c) {
    auto* b = dynamic_cast<Behaviour*>(c);
    if (!b) return;
    Register(b);
    GameObject* g = c->gameObject();
    if (g->isAsset()) return;
    if (buildDepth_ > 0) {
        b->pendingBuild_ = true;
        buildPending_.emplace_back(b);
        return;
    }
    if (g->activeInHierarchy()) ActivateBehaviour(b);
}

void Engine::ActivateBehaviour(Behaviour* b) {
    if (b->pendingBuild_ || b->removed_) return;
    GameObject* g = b->gameObject();
    if (!g->activeInHierarchy()) return;
    if (!b->created_) {
        b->created_ = true;
        Guarded("OnCreate", b, [b] { b->OnCreate(); });
        if (b->removed_ || !g->activeInHierarchy()) return;
    }
    if (b->enabled_ && !b->active_) {
        b->active_ = true;
        Guarded("OnActivate", b, [b] { b->OnActivate(); });
        if (!b->started_) QueueStart(b);
    }
}

void Engine::DeactivateBehaviour(Behaviour* b) {
    if (!b->active_) return;
    b->active_ = false;
    Guarded("OnDeactivate", b, [b] { b->OnDeactivate(); });
}

void Engine::QueueStart(Behaviour* b) {
    if (b->startQueued_) return;
    b->startQueued_ = true;
    startQueue_.emplace_back(b);
}

void Engine::CollectBehaviours(GameObject* go, std::vector<Ref<Behaviour>>& out) {
    for (auto& c : go->components_)
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) out.emplace_back(b);
    for (auto& ch : go->children_) CollectBehaviours(ch.get(), out);
}

void Engine::ActivateTree(GameObject* go) {
    std::vector<Ref<Behaviour>> list;
    CollectBehaviours(go, list);
    for (auto& r : list)
        if (Behaviour* b = r.get()) ActivateBehaviour(b);
}

void Engine::DeactivateTree(GameObject* go) {
    std::vector<Ref<Behaviour>> list;
    CollectBehaviours(go, list);
    for (auto& r : list) {
        Behaviour* b = r.get();
        if (!b || b->gameObject()->activeInHierarchy()) continue;
        DeactivateBehaviour(b);
        routines_->StopAll(b);
    }
}

void Engine::RefreshActive(GameObject* go, bool parentActive) {
    go->activeInHierarchy_ = go->activeSelf_ && parentActive;
    for (auto& ch : go->children_) RefreshActive(ch.get(), go->activeInHierarchy_);
}

void Engine::OnActiveChanged(GameObject* go, bool was) {
    bool parentActive = go->parent_ ? go->parent_->activeInHierarchy_ : (go->scene_ && !go->scene_->isAssets);
    RefreshActive(go, parentActive);
    bool now = go->activeInHierarchy_;
    if (was == now) return;
    if (now)
        ActivateTree(go);
    else
        DeactivateTree(go);
}

void Engine::OnEnabledChanged(Behaviour* b) {
    if (b->enabled_)
        ActivateBehaviour(b);
    else
        DeactivateBehaviour(b);
}

void Engine::BeginBuild() { ++buildDepth_; }

void Engine::EndBuild() {
    if (--buildDepth_ > 0) return;
    std::vector<Ref<Behaviour>> pending;
    pending.swap(buildPending_);
    for (auto& r : pending)
        if (Behaviour* b = r.get()) b->pendingBuild_ = false;
    for (auto& r : pending)
        if (Behaviour* b = r.get()) ActivateBehaviour(b);
}

BuildScope::BuildScope() { Engine::Current().BeginBuild(); }
BuildScope::~BuildScope() { Engine::Current().EndBuild(); }

// ---- objects ----

Scene* Engine::sceneForNewObjects() {
    if (assetDepth_ > 0) return assets_.get();
    if (building_) return building_;
    return active_;
}

GameObject* Engine::CreateObject(std::string name, GameObject* parent) {
    std::unique_ptr<GameObject> own(new GameObject(std::move(name)));
    GameObject* g = own.get();
    if (parent) {
        g->parent_ = parent;
        g->scene_ = parent->scene_;
        parent->children_.push_back(std::move(own));
        g->activeInHierarchy_ = parent->activeInHierarchy_;
    } else {
        Scene* s = sceneForNewObjects();
        g->scene_ = s;
        s->roots.push_back(std::move(own));
        g->activeInHierarchy_ = !s->isAssets;
    }
    return g;
}

namespace {
void PrepareHandles(const GameObject* g, detail::RemapContext& ctx) {
    ctx.map[g->handle().get()] = std::make_shared<Handle>();
    ctx.map[g->transform().handle().get()] = std::make_shared<Handle>();
    for (auto& c : g->components()) ctx.map[c->handle().get()] = std::make_shared<Handle>();
    for (auto& ch : g->children()) PrepareHandles(ch.get(), ctx);
}
}  // namespace

GameObject* Engine::Instantiate(const GameObject* original, GameObject* parent, bool worldPositionStays) {
    if (!original) {
        Log::Error("Instantiate: the original is missing");
        return nullptr;
    }
    detail::RemapContext ctx;
    PrepareHandles(original, ctx);
    std::vector<Behaviour*> made;
    auto* prev = detail::RemapContext::current;
    detail::RemapContext::current = &ctx;
    std::function<std::unique_ptr<GameObject>(const GameObject&)> clone = [&](const GameObject& src) {
        std::unique_ptr<GameObject> g(new GameObject(src, GameObject::CloneTag{}));
        for (auto& c : src.components_) {
            std::unique_ptr<Component> nc = c->CloneComponent();
            nc->owner_ = g.get();
            nc->destroyQueued_ = false;
            if (auto* b = dynamic_cast<Behaviour*>(nc.get())) {
                Register(b);
                b->pendingBuild_ = true;
                made.push_back(b);
            }
            g->components_.push_back(std::move(nc));
        }
        for (auto& ch : src.children_) {
            auto cc = clone(*ch);
            cc->parent_ = g.get();
            g->children_.push_back(std::move(cc));
        }
        return g;
    };
    std::unique_ptr<GameObject> copy;
    try {
        copy = clone(*original);
    } catch (...) {
        detail::RemapContext::current = prev;
        throw;
    }
    detail::RemapContext::current = prev;

    GameObject* g = copy.get();
    g->name += "(Clone)";
    Vector3 worldPos = original->transform().position();
    Scene* s = parent ? parent->scene_ : sceneForNewObjects();
    if (s->isAssets && !buildingAssets()) s = active_;
    if (parent) {
        g->parent_ = parent;
        parent->children_.push_back(std::move(copy));
    } else {
        s->roots.push_back(std::move(copy));
    }
    g->SetSceneRecursive(s);
    if (parent && worldPositionStays) g->transform().SetPosition(worldPos);
    RefreshActive(g, parent ? parent->activeInHierarchy_ : !s->isAssets);

    if (s->isAssets) return g;
    if (buildDepth_ > 0) {
        for (auto* b : made) buildPending_.emplace_back(b);
        return g;
    }
    std::vector<Ref<Behaviour>> refs(made.begin(), made.end());
    for (auto* b : made) b->pendingBuild_ = false;
    for (auto& r : refs)
        if (Behaviour* b = r.get()) ActivateBehaviour(b);
    return g;
}

void Engine::Destroy(Object* obj, float delay) {
    if (!obj) return;
    if (delay > 0) {
        timedDestroys_.push_back({Ref<Object>(obj), time_.time + delay});
        return;
    }
    if (auto* g = dynamic_cast<GameObject*>(obj)) {
        if (g->destroyQueued_) return;
        g->destroyQueued_ = true;
    } else if (auto* c = dynamic_cast<Component*>(obj)) {
        if (c->destroyQueued_) return;
        c->destroyQueued_ = true;
    }
    destroyQueue_.emplace_back(obj);
}

void Engine::DestroyImmediate(Object* obj) {
    if (!obj) return;
    if (auto* g = dynamic_cast<GameObject*>(obj)) {
        DestroyObjectTree(g);
    } else if (auto* c = dynamic_cast<Component*>(obj)) {
        DestroyComponentNow(c);
    } else if (!obj->OnDestroyRequested()) {
        Log::Error("Destroy: a transform cannot be destroyed on its own; destroy its object");
    }
}

void Engine::Register(Behaviour* b) {
    b->registryIndex_ = registry_.size();
    registry_.push_back(b);
    b->moments_ = b->OverriddenMoments();
    for (int m = 0; m < 3; ++m) {
        if (!(b->moments_ & (1u << m))) continue;
        b->momentIndex_[m] = momentLists_[m].size();
        momentLists_[m].push_back(b);
    }
}

void Engine::RemoveBehaviourFromRegistry(Behaviour* b) {
    if (b->registryIndex_ < registry_.size() && registry_[b->registryIndex_] == b) {
        registry_[b->registryIndex_] = nullptr;
        registryDirty_ = true;
    }
    for (int m = 0; m < 3; ++m) {
        auto& list = momentLists_[m];
        if ((b->moments_ & (1u << m)) && b->momentIndex_[m] < list.size() && list[b->momentIndex_[m]] == b)
            list[b->momentIndex_[m]] = nullptr;
    }
}

void Engine::DestroyComponentNow(Component* c) {
    GameObject* g = c->gameObject();
    Ref<Component> ref(c);
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        if (b->removed_) return;
        DeactivateBehaviour(b);
        routines_->StopAll(b);
        b->removed_ = true;
        if (b->created_) Guarded("OnRemoved", b, [b] { b->OnRemoved(); });
        RemoveBehaviourFromRegistry(b);
    }
    if (!ref) return;
    auto& list = g->components_;
    auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
    if (it != list.end()) list.erase(it);
}

void Engine::DestroyObjectTree(GameObject* go) {
    if (go->destroying_) return;
    std::vector<Ref<GameObject>> objects;
    std::function<void(GameObject*)> mark = [&](GameObject* g) {
        g->destroying_ = true;
        objects.emplace_back(g);
        for (auto& ch : g->children_) mark(ch.get());
    };
    mark(go);
    std::vector<Ref<Behaviour>> list;
    CollectBehaviours(go, list);
    for (auto& r : list)
        if (Behaviour* b = r.get()) DeactivateBehaviour(b);
    for (auto& r : list)
        if (Behaviour* b = r.get()) routines_->StopAll(b);
    for (auto& r : list) {
        Behaviour* b = r.get();
        if (!b || b->removed_) continue;
        b->removed_ = true;
        if (b->created_) Guarded("OnRemoved", b, [b] { b->OnRemoved(); });
    }
    for (auto& r : list)
        if (Behaviour* b = r.get()) RemoveBehaviourFromRegistry(b);
    Ref<GameObject> self(go);
    if (!self) return;
    auto& from = go->siblings();
    auto it = std::find_if(from.begin(), from.end(), [go](auto& p) { return p.get() == go; });
    if (it != from.end()) from.erase(it);  // deletes the tree
}

void Engine::DontDestroyOnLoad(GameObject* go) {
    if (!go) return;
    while (go->parent_) go = go->parent_;
    if (go->scene_ == survivors_.get() || go->isAsset()) return;
    auto& from = go->siblings();
    auto it = std::find_if(from.begin(), from.end(), [go](auto& p) { return p.get() == go; });
    if (it == from.end()) return;
    auto own = std::move(*it);
    from.erase(it);
    survivors_->roots.push_back(std::move(own));
    go->SetSceneRecursive(survivors_.get());
}

void Engine::ProcessDestroys() {
    if (!timedDestroys_.empty()) {
        for (auto it = timedDestroys_.begin(); it != timedDestroys_.end();) {
            if (it->at <= time_.time) {
                if (Object* o = it->target.get()) Destroy(o);
                it = timedDestroys_.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (int pass = 0; pass < 8 && !destroyQueue_.empty(); ++pass) {
        std::vector<Ref<Object>> work;
        work.swap(destroyQueue_);
        for (auto& r : work)
            if (Object* o = r.get()) DestroyImmediate(o);
    }
}

void Engine::Compact() {
    if (!registryDirty_) return;
    size_t w = 0;
    for (size_t r = 0; r < registry_.size(); ++r) {
        if (!registry_[r]) continue;
        registry_[w] = registry_[r];
        registry_[w]->registryIndex_ = w;
        ++w;
    }
    registry_.resize(w);
    for (int m = 0; m < 3; ++m) {
        auto& list = momentLists_[m];
        size_t k = 0;
        for (size_t r = 0; r < list.size(); ++r) {
            if (!list[r]) continue;
            list[k] = list[r];
            list[k]->momentIndex_[m] = k;
            ++k;
        }
        list.resize(k);
    }
    registryDirty_ = false;
}

void Engine::ForEachObject(const std::function<void(GameObject*)>& fn, bool includeAssets) {
    std::function<void(GameObject*)> walk = [&](GameObject* g) {
        fn(g);
        for (size_t i = 0; i < g->children_.size(); ++i) walk(g->children_[i].get());
    };
    auto walkScene = [&](Scene* s) {
        for (size_t i = 0; i < s->roots.size(); ++i) walk(s->roots[i].get());
    };
    for (size_t i = 0; i < scenes_.size(); ++i) walkScene(scenes_[i].get());
    walkScene(survivors_.get());
    if (includeAssets) walkScene(assets_.get());
}

// ---- scenes ----

AsyncOperationPtr Engine::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName = std::string(name);
    op->mode = mode;
    if (!SceneRegistry::Find(name)) {
        op->failed = true;
        op->isDone = true;
        op->error = "Scene '" + std::string(name) + "' couldn't be loaded: no such scene";
        Log::Error(op->error);
        return op;
    }
    op->requestedFrame = time_.frameCount;
    pendingOps_.push_back(op);
    return op;
}

AsyncOperationPtr Engine::UnloadSceneAsync(std::string_view name) {
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName = std::string(name);
    op->unload = true;
    if (!FindScene(name)) {
        op->failed = true;
        op->isDone = true;
        op->error = "Scene '" + std::string(name) + "' is not loaded";
        Log::Error(op->error);
        return op;
    }
    op->requestedFrame = time_.frameCount;
    pendingOps_.push_back(op);
    return op;
}

void Engine::UnloadScene(Scene* s) {
    std::vector<Ref<GameObject>> roots;
    for (auto& r : s->roots) roots.emplace_back(r.get());
    for (auto& r : roots)
        if (GameObject* g = r.get()) DestroyObjectTree(g);
    s->isLoaded = false;
}

void Engine::ActivateSceneLoads() {
    while (!pendingOps_.empty()) {
        AsyncOperationPtr op = pendingOps_.front();
        if (op->unload) {
            Scene* s = FindScene(op->sceneName);
            if (s) {
                UnloadScene(s);
                std::erase_if(scenes_, [s](auto& p) { return p.get() == s; });
                if (active_ == s) active_ = scenes_.empty() ? nullptr : scenes_.front().get();
            }
            if (!active_) {
                auto empty = std::make_unique<Scene>();
                empty->handle = nextSceneHandle_++;
                empty->isLoaded = true;
                active_ = empty.get();
                scenes_.push_back(std::move(empty));
            }
            op->isDone = true;
            op->progress = 1;
            pendingOps_.erase(pendingOps_.begin());
            op->completed.Invoke(op.get());
            continue;
        }
        if (!op->prepared) {
            if (time_.frameCount <= op->requestedFrame) break;
            op->prepared = true;
            op->progress = 0.9f;
        }
        if (!op->allowSceneActivation) break;
        pendingOps_.erase(pendingOps_.begin());

        const SceneBuilder* builder = SceneRegistry::Find(op->sceneName);
        if (op->mode == LoadSceneMode::Single) {
            std::vector<Scene*> old;
            for (auto& s : scenes_) old.push_back(s.get());
            for (Scene* s : old) UnloadScene(s);
            std::erase_if(scenes_, [&](auto& p) { return std::find(old.begin(), old.end(), p.get()) != old.end(); });
        }
        auto scene = std::make_unique<Scene>();
        scene->name = op->sceneName;
        scene->handle = nextSceneHandle_++;
        Scene* s = scene.get();
        scenes_.push_back(std::move(scene));
        if (op->mode == LoadSceneMode::Single || !active_) active_ = s;
        BeginBuild();
        building_ = s;
        try {
            if (builder) (*builder)(*s);
        } catch (const std::exception& e) {
            Log::Error("building the scene " + s->name + " failed: " + e.what());
        }
        building_ = nullptr;
        s->isLoaded = true;
        EndBuild();
        op->isDone = true;
        op->progress = 1;
        op->completed.Invoke(op.get());
        sceneLoaded_.Invoke(s, op->mode);
    }
}

bool Engine::SetActiveScene(Scene* s) {
    for (auto& p : scenes_)
        if (p.get() == s && s->isLoaded) {
            active_ = s;
            return true;
        }
    return false;
}

Scene* Engine::FindScene(std::string_view name) {
    for (auto& p : scenes_)
        if (p->name == name) return p.get();
    return nullptr;
}

std::vector<Scene*> Engine::loadedScenes() {
    std::vector<Scene*> out;
    for (auto& p : scenes_)
        if (p->isLoaded) out.push_back(p.get());
    return out;
}

// ---- free functions ----

GameObject* Instantiate(const GameObject* original, GameObject* parent, bool worldPositionStays) {
    return Engine::Current().Instantiate(original, parent, worldPositionStays);
}
void Destroy(Object* obj, float delay) { Engine::Current().Destroy(obj, delay); }
void DestroyImmediate(Object* obj) { Engine::Current().DestroyImmediate(obj); }
void DontDestroyOnLoad(GameObject* go) { Engine::Current().DontDestroyOnLoad(go); }
void DelayTask(double seconds, std::function<void()> fn) { Engine::Current().DelayTask(seconds, std::move(fn)); }

}  // namespace engine
