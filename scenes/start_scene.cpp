// The first scene of a run.
#include "engine/core/engine.h"

namespace scenes {
namespace {
void BuildStart(engine::Scene&) {}
}  // namespace
ENGINE_SCENE("Start", BuildStart);
}  // namespace scenes
