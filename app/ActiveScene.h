#pragma once
// The name of the active scene, empty when none is active.
#include <string>
#include <string_view>

#include "engine/core/scene.h"

namespace app {

inline std::string ActiveSceneName() {
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    return scene ? scene->name : std::string();
}
inline bool ActiveSceneIs(std::string_view name) { return ActiveSceneName() == name; }

}  // namespace app
