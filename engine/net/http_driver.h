#pragma once
// Advances every HTTP transfer of one engine. The engine calls Poll once per frame; a test may
// call it in its own loop. Main thread only.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/net/transport.h"

namespace engine::net {

class HttpDriver {
public:
    HttpDriver();
    // Ends whatever is still in flight with an error; requests that outlive the driver stay valid.
    ~HttpDriver();
    HttpDriver(const HttpDriver&) = delete;
    HttpDriver& operator=(const HttpDriver&) = delete;

    // Moves every transfer on without blocking; finished requests read as done afterwards.
    void Poll();

    // Where requests started from now on go; nullptr puts back the libcurl transport. Requests
    // already started stay with the transport they started on, and are still polled.
    void SetTransport(std::shared_ptr<Transport> transport);
    std::shared_ptr<Transport> transport() const;

    // Transfers still running, dropped requests included.
    std::size_t inFlight() const;
    std::uint64_t pollCount() const;

    // The driver a request uses when it was given none: the one set here, or a process-wide one.
    static HttpDriver& Default();
    static void SetDefault(HttpDriver* driver);

    struct Core;
    const std::shared_ptr<Core>& core() const { return core_; }

private:
    std::shared_ptr<Core> core_;
};

namespace detail {
// Hands an exchange to the driver's current transport (what Request::Start does).
void StartExchange(HttpDriver::Core& core, const std::shared_ptr<Exchange>& exchange);
}  // namespace detail

}  // namespace engine::net
