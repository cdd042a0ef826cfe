#pragma once
// Polling loops for the network tests: every wait has a bound, so a hang fails the test.
#include <chrono>
#include <functional>
#include <thread>

#include "engine/net/http_driver.h"
#include "engine/net/request.h"

namespace net_test {

inline constexpr std::chrono::seconds kBound{15};

// Polls the driver until `done` holds; false when the bound passes first.
inline bool PollUntil(engine::net::HttpDriver& driver, const std::function<bool()>& done,
                      std::chrono::milliseconds bound = kBound) {
    const auto end = std::chrono::steady_clock::now() + bound;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        driver.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

inline bool PollUntilDone(engine::net::HttpDriver& driver, const engine::net::Request& request,
                          std::chrono::milliseconds bound = kBound) {
    return PollUntil(
        driver, [&] { return request.isDone(); }, bound);
}

}  // namespace net_test
