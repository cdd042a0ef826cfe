#pragma once
// The running engine's HTTP driver: made on the first request, polled once a frame in FramePhase::Http.
#include "engine/core/engine.h"
#include "engine/net/http_driver.h"

namespace engine::net {

class EngineHttp : public EngineService {
public:
    EngineHttp() { HttpDriver::SetDefault(&driver_); }
    ~EngineHttp() override { HttpDriver::SetDefault(nullptr); }
    ServiceRank rank() const override { return ServiceRank::Http; }
    void OnPhase(FramePhase phase) override {
        if (phase == FramePhase::Http) driver_.Poll();
        // A phone keeps its network for a moment after the app goes to the background: what the pause
        // moment sent (the log-in record, the status upload) goes out before the app sleeps.
        if (phase == FramePhase::Pause) FlushBeforeSleep();
    }
    HttpDriver& driver() { return driver_; }
    // The current engine's driver (made when first asked for).
    static HttpDriver& Current() { return Engine::Current().GetService<EngineHttp>().driver(); }

    // How long, in real time, the transfers in flight may run on when the app goes to the background.
    static constexpr double kBackgroundGraceSeconds = 1.0;

private:
    void FlushBeforeSleep();
    HttpDriver driver_;
};

namespace detail {
// Called before a request without a driver starts: inside an engine it uses the engine's driver.
void EnsureEngineDriver();
}  // namespace detail

}  // namespace engine::net
