/*
 * Gives the engine's transfers a last bounded run when the app pauses, and creates the engine's
 * HTTP service on demand.
 */
#include "engine/net/engine_http.h"

#include <chrono>
#include <thread>

namespace engine::net {

// Blocks the calling thread until nothing is in flight or the grace time is over; it returns at
// once when idle. The steady clock keeps the limit unaffected by changes to the system time.
void EngineHttp::FlushBeforeSleep() {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(kBackgroundGraceSeconds);
    while (driver_.inFlight() > 0 && std::chrono::steady_clock::now() < until) {
        driver_.Poll();
        if (driver_.inFlight() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

}  // namespace engine::net

namespace engine::net::detail {

void EnsureEngineDriver() {
    if (Engine* e = Engine::TryCurrent()) e->GetService<EngineHttp>();
}

}  // namespace engine::net::detail
