/*
 * Declares a transport that owns its running transfers; one leaves the list on completion,
 * cancellation or shutdown, and the list's length is the in-flight count.
 */
#pragma once
// The real transport: libcurl's multi interface, advanced without blocking from Poll.
#include <memory>
#include <vector>

#include "engine/net/transport.h"

namespace engine::net {

class CurlTransport final : public Transport {
public:
    CurlTransport();
    ~CurlTransport() override;
    CurlTransport(const CurlTransport&) = delete;
    CurlTransport& operator=(const CurlTransport&) = delete;

    void Start(const std::shared_ptr<Exchange>& exchange) override;
    void Poll() override;
    std::size_t inFlight() const override { return transfers_.size(); }
    void Shutdown() override;

    struct Transfer;

private:
    void Complete(Transfer* transfer, int code);
    void Remove(Transfer* transfer);

    // A CURLM*, held as void* so this header needs no curl include; null before the first Start
    // and after Shutdown.
    void* multi_ = nullptr;
    std::vector<std::unique_ptr<Transfer>> transfers_;
    bool warnedUnreachable_ = false;
};

}  // namespace engine::net
