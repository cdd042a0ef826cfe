// The first scene of a run.
#include "engine/core/engine.h"
#include "scenes/run_objects.h"

namespace scenes {
namespace {
void BuildStart(engine::Scene&) {
    BuildRunObjects();
}
}  // namespace
ENGINE_SCENE("Start", BuildStart);
}  // namespace scenes
