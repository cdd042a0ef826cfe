#pragma once
// One run of the game, as the burrowbay executable makes it from its command line. The scenario
// tests make the same run with a fixed wall clock and their own network in front of the engine.
#include <functional>
#include <memory>

#include "app_main/options.h"

namespace engine {
class ClockSource;
class Engine;
}  // namespace engine

namespace app {

struct RunHooks {
    // The wall clock; empty: the system clock.
    std::shared_ptr<engine::ClockSource> clock;
    // Called once the engine stands, before the scene "Start" is asked for.
    std::function<void(engine::Engine&)> started;
    // Called after each frame with its number (1 for the first).
    std::function<void(engine::Engine&, long)> frameDone;
    // Called after the last frame, while the engine still stands.
    std::function<void(engine::Engine&)> finished;
};

// Boots the engine with "Start" and runs the frames the options ask for; the exit status: 0 when
// every output asked for was made, 1 when one could not be made, 2 for a bad script.
int Run(const Options& options, const RunHooks& hooks = {});

}  // namespace app
