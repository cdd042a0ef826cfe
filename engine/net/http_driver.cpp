/*
 * Sends each new exchange to the chosen transport and polls every transport that may still hold
 * earlier ones. The state lives in a shared Core that requests refer to weakly, so they can
 * outlive the driver and notice that it is gone. A global pointer names the default driver.
 */
#include "engine/net/http_driver.h"

#include <algorithm>
#include <atomic>
#include <vector>

#include "engine/net/curl_transport.h"

namespace engine::net {

struct HttpDriver::Core {
    std::shared_ptr<Transport> curl;
    std::shared_ptr<Transport> current;
    // Every transport that may still hold exchanges of this driver, the current one included.
    std::vector<std::shared_ptr<Transport>> active;
    std::uint64_t polls = 0;
    bool shutDown = false;

    std::shared_ptr<Transport> Curl() {
        if (!curl) curl = std::make_shared<CurlTransport>();
        return curl;
    }

    void Start(const std::shared_ptr<Exchange>& exchange) {
        // Reached when a caller still holds the core after the driver's destructor has run.
        if (shutDown) {
            exchange->Finish(0, {}, "HTTP driver shut down");
            return;
        }
        auto t = current ? current : Curl();
        // A transport is listed once; a second entry would poll it twice per frame and count its
        // transfers twice.
        if (std::find(active.begin(), active.end(), t) == active.end()) active.push_back(t);
        t->Start(exchange);
    }
};

namespace {
std::atomic<HttpDriver*> gDefault{nullptr};
}

HttpDriver::HttpDriver() : core_(std::make_shared<Core>()) {}

HttpDriver::~HttpDriver() {
    HttpDriver* self = this;
    // Clears the default only if it is still this driver; another one set since then is left in
    // place.
    gDefault.compare_exchange_strong(self, nullptr);
    // Set before the transports shut down, so a late Start ends with an error and does not create
    // a new transport.
    core_->shutDown = true;
    for (auto& t : core_->active) t->Shutdown();
    core_->active.clear();
    core_->current.reset();
    core_->curl.reset();
}

void HttpDriver::Poll() {
    ++core_->polls;
    // Polling only marks exchanges done; nothing of the game runs inside it.
    for (auto& t : core_->active) t->Poll();
    // A replaced transport is dropped once its last transfer ends, while the current one and the
    // libcurl one stay listed even when idle.
    std::erase_if(core_->active, [this](const std::shared_ptr<Transport>& t) {
        return t->inFlight() == 0 && t != core_->current && t != core_->curl;
    });
}

void HttpDriver::SetTransport(std::shared_ptr<Transport> transport) { core_->current = std::move(transport); }

std::shared_ptr<Transport> HttpDriver::transport() const { return core_->current ? core_->current : core_->Curl(); }

std::size_t HttpDriver::inFlight() const {
    std::size_t n = 0;
    for (const auto& t : core_->active) n += t->inFlight();
    return n;
}

std::uint64_t HttpDriver::pollCount() const { return core_->polls; }

void detail::StartExchange(HttpDriver::Core& core, const std::shared_ptr<Exchange>& exchange) { core.Start(exchange); }

HttpDriver& HttpDriver::Default() {
    if (HttpDriver* d = gDefault.load()) return *d;
    // Made on the first call that finds no default set, and kept until the process ends.
    static HttpDriver processWide;
    return processWide;
}

// Only the address is stored, so the driver must outlive its time as default.
void HttpDriver::SetDefault(HttpDriver* driver) { gDefault.store(driver); }

}  // namespace engine::net
