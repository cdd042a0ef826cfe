/*
 * Steps the engine until a named scene is active and loaded, testing once before the first step,
 * so a scene already there costs no frames.
 */
#include "tests/support/scene_runner.h"

namespace testsupport {

bool SceneActive(std::string_view name) {
    engine::Scene* s = engine::SceneManager::GetActiveScene();
    return s && s->isLoaded && s->name == name;
}

bool RunUntilSceneActive(engine::Engine& eng, std::string_view name, int maxFrames, int* framesRun, float dt) {
    int frames = 0;
    bool reached = SceneActive(name);
    while (!reached && frames < maxFrames) {
        eng.Step(dt);
        ++frames;
        reached = SceneActive(name);
    }
    // Written on failure too.
    if (framesRun) *framesRun = frames;
    return reached;
}

}  // namespace testsupport
