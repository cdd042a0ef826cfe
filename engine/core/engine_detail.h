#pragma once
// What the engine's own source files share; not for callers of the engine.
#include <exception>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine::detail {

// Runs one moment of b; an exception out of it is logged and the frame goes on.
template <class F>
inline void Guarded(const char* moment, Behaviour* b, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error(std::string(moment) + " of " + b->TypeName() + " failed: " + e.what());
    }
}

}  // namespace engine::detail
