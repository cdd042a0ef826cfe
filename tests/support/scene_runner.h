#pragma once
// Running frames until a scene is the active, loaded scene.
#include <string_view>

#include "engine/core/engine.h"

namespace testsupport {

// Steps the engine until the active scene is the loaded scene `name`, at most maxFrames; returns
// whether it was reached. Frames already run are left in `framesRun` when it is given.
bool RunUntilSceneActive(engine::Engine& eng, std::string_view name, int maxFrames, int* framesRun = nullptr,
                         float dt = 1.0f / 60.0f);

// Whether the active scene is the loaded scene `name`.
bool SceneActive(std::string_view name);

}  // namespace testsupport
