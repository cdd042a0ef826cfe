#pragma once
// Scenes: named sets of root objects, built by registered builders and loaded by name.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callback.h"

namespace engine {

class GameObject;

class Scene {
public:
    std::string name;
    int handle = 0;
    bool isLoaded = false;
    std::vector<GameObject*> GetRootGameObjects() const;
    int rootCount() const { return static_cast<int>(roots.size()); }

private:
    friend class Engine;
    friend class GameObject;
    friend class Transform;
    std::vector<std::unique_ptr<GameObject>> roots;
    bool isAssets = false;
};

enum class LoadSceneMode { Single, Additive };

// A scene load or unload in progress.
class AsyncOperation {
public:
    bool isDone = false;
    float progress = 0;
    // While false, a load holds at 0.9 before its scene is activated.
    bool allowSceneActivation = true;
    bool failed = false;
    std::string error;
    MethodList<void(AsyncOperation*)> completed;

private:
    friend class Engine;
    std::string sceneName;
    LoadSceneMode mode = LoadSceneMode::Single;
    bool unload = false;
    bool prepared = false;
    uint64_t requestedFrame = 0;
};
using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;

using SceneBuilder = std::function<void(Scene&)>;

struct SceneRegistry {
    static void Register(const std::string& name, SceneBuilder builder);
    static void Unregister(const std::string& name);
    static const SceneBuilder* Find(std::string_view name);
    // Every registered name, in name order.
    static std::vector<std::string> Names();
};

namespace detail {
struct SceneRegistrar {
    SceneRegistrar(const char* name, SceneBuilder b) { SceneRegistry::Register(name, std::move(b)); }
};
}  // namespace detail
#define ENGINE_SCENE_CAT2(a, b) a##b
#define ENGINE_SCENE_CAT(a, b) ENGINE_SCENE_CAT2(a, b)
// At namespace scope in scenes/: ENGINE_SCENE("Start", BuildStart);
#define ENGINE_SCENE(name, fn) \
    static ::engine::detail::SceneRegistrar ENGINE_SCENE_CAT(engineScene_, __LINE__) { name, fn }

struct SceneManager {
    static AsyncOperationPtr LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static AsyncOperationPtr LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single) {
        return LoadSceneAsync(name, mode);
    }
    static AsyncOperationPtr UnloadSceneAsync(std::string_view name);
    static Scene* GetActiveScene();
    static bool SetActiveScene(Scene* s);
    static Scene* GetSceneByName(std::string_view name);
    static int sceneCount();
    static Scene* GetSceneAt(int i);
    // Raised after a scene was activated.
    static MethodList<void(Scene*, LoadSceneMode)>& sceneLoaded();
};

// Objects created inside a build scope get their first moments together when it ends,
// after the builder has set their fields, as a scene's objects do when it loads.
class BuildScope {
public:
    BuildScope();
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
};

}  // namespace engine
