/*
 * Reads the current engine's TimeState on each call, so these functions need a running engine and
 * hold no time of their own.
 */
#include "engine/core/time.h"

#include "engine/core/engine.h"

namespace engine {

TimeState& Time::state() { return Engine::Current().time(); }
float Time::deltaTime() { return state().deltaTime; }
float Time::unscaledDeltaTime() { return state().unscaledDeltaTime; }
float Time::smoothDeltaTime() { return state().smoothDeltaTime; }
float Time::timeScale() { return state().timeScale; }
// A negative scale becomes 0, which keeps scaled time from running backwards.
void Time::SetTimeScale(float s) { state().timeScale = s < 0 ? 0 : s; }
// The state holds its totals as double; they lose precision only here.
float Time::time() { return static_cast<float>(state().time); }
float Time::unscaledTime() { return static_cast<float>(state().unscaledTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(state().realtimeSinceStartup); }
float Time::fixedDeltaTime() { return state().fixedDeltaTime; }
uint64_t Time::frameCount() { return state().frameCount; }

}  // namespace engine
