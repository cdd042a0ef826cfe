#pragma once
// A certificate check for the requests of older devices (API level 25 or lower). It accepts a
// server certificate only by the ordinary rules: a chain to a trusted root, within its validity
// period, issued for the requested host. Nothing in the game uses it: every web client relies on
// the transport, which verifies the peer and the host name itself by the same rules.
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/net/request.h"

class CustomCertificateHandler {
public:
    // `caFile`: PEM file of the authorities to trust instead of the system's; empty: the system's.
    explicit CustomCertificateHandler(std::string host, std::string caFile = "");

    // The handler for `request` on a device whose API level (android.os.Build$VERSION.SDK_INT, 999
    // when it cannot be read) is 25 or lower; none on newer devices. The engine's request carries
    // no handler of its own, so the caller keeps the result to check certificates with.
    static std::shared_ptr<CustomCertificateHandler> SetCertificateHandler(const engine::net::Request& request);

    // `certificateData`: the server's certificate in DER, or PEM with the leaf first and any
    // intermediates after it. True only when it passes the ordinary rules for this host.
    bool ValidateCertificate(std::span<const std::uint8_t> certificateData) const;

    const std::string& host() const { return host_; }

private:
    std::string host_;
    std::string caFile_;
};
