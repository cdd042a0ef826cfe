// The engine: loading, unloading and activating scenes.
#include "engine/core/engine.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

// An unknown name gives back an operation that is already done and failed, not null, so callers
// should look at failed as well as isDone.
AsyncOperationPtr Engine::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName = std::string(name);
    op->mode = mode;
    if (!SceneRegistry::Find(name)) return Fail(op, "couldn't be loaded: no such scene");
    return Queue(op);
}

AsyncOperationPtr Engine::UnloadSceneAsync(std::string_view name) {
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName = std::string(name);
    op->unload = true;
    if (!FindScene(name)) return Fail(op, "is not loaded");
    return Queue(op);
}

AsyncOperationPtr Engine::Queue(AsyncOperationPtr op) {
    // ActivateSceneLoads compares this with the current frame to hold a load back until a later
    // one.
    op->requestedFrame = time_.frameCount;
    pendingOps_.push_back(op);
    return op;
}

// completed is not invoked here; the caller learns of the failure from the returned operation.
AsyncOperationPtr Engine::Fail(AsyncOperationPtr op, std::string_view why) {
    op->failed = true;
    op->isDone = true;
    op->error = "Scene '" + op->sceneName + "' " + std::string(why);
    Log::Error(op->error);
    return op;
}

void Engine::UnloadScene(Scene* s) {
    // References are used because destroying one root may delete others through its callbacks.
    std::vector<Ref<GameObject>> roots;
    for (auto& r : s->roots) roots.emplace_back(r.get());
    for (auto& r : roots)
        if (GameObject* g = r.get()) DestroyObjectTree(g);
    s->isLoaded = false;
}

void Engine::ActivateSceneLoads() {
    // Operations run strictly in order, so a load that is still waiting also holds back the
    // unloads behind it.
    while (!pendingOps_.empty()) {
        AsyncOperationPtr op = pendingOps_.front();
        if (op->unload) {
            Scene* s = FindScene(op->sceneName);
            if (s) {
                UnloadScene(s);
                std::erase_if(scenes_, [s](auto& p) { return p.get() == s; });
                if (active_ == s) active_ = scenes_.empty() ? nullptr : scenes_.front().get();
            }
            // Unloading the last scene leaves a nameless empty one, so new objects still have a
            // scene to go to.
            if (!active_) {
                auto empty = std::make_unique<Scene>();
                empty->handle = nextSceneHandle_++;
                empty->isLoaded = true;
                active_ = empty.get();
                scenes_.push_back(std::move(empty));
            }
            op->isDone = true;
            op->progress = 1;
            // Taken off the queue before the handlers run. An unload they request can be done in
            // this same loop, while a load waits for a later frame.
            pendingOps_.erase(pendingOps_.begin());
            op->completed.Invoke(op.get());
            continue;
        }
        if (!op->prepared) {
            // A load requested in frame 10 gets past this in frame 11 at the earliest.
            if (time_.frameCount <= op->requestedFrame) break;
            op->prepared = true;
            op->progress = 0.9f;
        }
        // Progress rests at 0.9 until the caller allows activation.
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
        // Components made by the builder are parked until EndBuild, so their OnCreate finds the
        // scene complete. building_ sends new objects without a parent to this scene.
        BeginBuild();
        building_ = s;
        try {
            if (builder) (*builder)(*s);
        } catch (const std::exception& e) {
            // A failed build is only logged: what was made so far stays, and the scene still
            // counts as loaded.
            Log::Error("building the scene " + s->name + " failed: " + e.what());
        }
        // Cleared before EndBuild, so objects made in OnCreate go to the active scene, which after
        // an additive load may be a different one.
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

// Names may repeat when a scene is added twice; the one loaded first is found, and so is unloaded
// first.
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

}  // namespace engine
