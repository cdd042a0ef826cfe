/*
 * Keeps the table of scene builders by name and forwards SceneManager calls to the current engine,
 * which holds the loaded scenes. Registering works without an engine; the SceneManager functions
 * need one.
 */
#include "engine/core/scene.h"

#include <map>

#include "engine/core/engine.h"

namespace engine {

namespace {
std::map<std::string, SceneBuilder, std::less<>>& Builders() {
    // Built on first use, so registrars that run during static initialization find it ready
    // whatever the order of the object files. The transparent comparison lets Find look up a
    // string_view without building a string.
    static std::map<std::string, SceneBuilder, std::less<>> b;
    return b;
}
}  // namespace

// A second registration under the same name replaces the first.
void SceneRegistry::Register(const std::string& name, SceneBuilder builder) { Builders()[name] = std::move(builder); }
void SceneRegistry::Unregister(const std::string& name) { Builders().erase(name); }
// The pointer leads into the map and holds until that name is unregistered.
const SceneBuilder* SceneRegistry::Find(std::string_view name) {
    auto& b = Builders();
    auto it = b.find(name);
    return it == b.end() ? nullptr : &it->second;
}

std::vector<std::string> SceneRegistry::Names() {
    std::vector<std::string> out;
    for (const auto& entry : Builders()) out.push_back(entry.first);
    return out;
}

AsyncOperationPtr SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    return Engine::Current().LoadSceneAsync(name, mode);
}
AsyncOperationPtr SceneManager::UnloadSceneAsync(std::string_view name) {
    return Engine::Current().UnloadSceneAsync(name);
}
Scene* SceneManager::GetActiveScene() { return Engine::Current().activeScene(); }
bool SceneManager::SetActiveScene(Scene* s) { return Engine::Current().SetActiveScene(s); }
Scene* SceneManager::GetSceneByName(std::string_view name) { return Engine::Current().FindScene(name); }
int SceneManager::sceneCount() { return static_cast<int>(Engine::Current().loadedScenes().size()); }
Scene* SceneManager::GetSceneAt(int i) {
    auto s = Engine::Current().loadedScenes();
    // An index out of range gives null.
    return i >= 0 && i < static_cast<int>(s.size()) ? s[i] : nullptr;
}
MethodList<void(Scene*, LoadSceneMode)>& SceneManager::sceneLoaded() { return Engine::Current().sceneLoaded(); }

}  // namespace engine
