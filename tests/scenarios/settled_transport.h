#pragma once
// The real transport, settled once a frame: each poll waits (within a bound) until every transfer
// in flight has ended, so a reply from the local test server reaches the game in the same frame
// on every run. With libcurl alone the frame a reply lands on follows the machine's speed.
#include <chrono>
#include <memory>
#include <thread>

#include "engine/net/curl_transport.h"
#include "engine/net/transport.h"

namespace scenarios {

class SettledTransport final : public engine::net::Transport {
public:
    explicit SettledTransport(std::chrono::milliseconds bound = std::chrono::seconds(10)) : bound_(bound) {}
    void Start(const std::shared_ptr<engine::net::Exchange>& exchange) override { inner_.Start(exchange); }
    void Poll() override {
        const auto end = std::chrono::steady_clock::now() + bound_;
        for (;;) {
            inner_.Poll();
            if (inner_.inFlight() == 0 || std::chrono::steady_clock::now() > end) return;
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }
    std::size_t inFlight() const override { return inner_.inFlight(); }
    void Shutdown() override { inner_.Shutdown(); }

private:
    std::chrono::milliseconds bound_;
    engine::net::CurlTransport inner_;
};

}  // namespace scenarios
