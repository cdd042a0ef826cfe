#pragma once
// What stands behind a Request: the exchange it hands over, and the transport that carries it.
// Everything here lives on the main thread; transports advance only inside HttpDriver::Poll.
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/form.h"

namespace engine::net {

// Transport limits of one request. The game keeps its own time limit above these; they only make
// sure a dead connection ends instead of lingering, so they are generous by default.
struct RequestOptions {
    std::chrono::milliseconds connectTimeout{20'000};
    // The transfer ends when fewer than lowSpeedBytes per second arrive for lowSpeedTime
    // (whole seconds, at least 1), which also covers a server that accepts and never answers,
    // or one that drips a byte now and then to keep the connection.
    long lowSpeedBytes = 64;
    std::chrono::seconds lowSpeedTime{120};
    // Whole transfer, 0 for none.
    std::chrono::milliseconds totalTimeout{300'000};
    // A reply body above this many bytes ends the transfer with an error.
    std::size_t maxReplyBytes = 16u << 20;
    // PEM file of the authorities to trust instead of the system's; empty: the system's. Peer and
    // host name are always verified.
    std::string caFile;
    // Refuse any address but https:// before anything is sent (the request then fails at once).
    bool httpsOnly = false;
};

// One request as a transport sees it: what was asked, and what came back.
struct Exchange {
    std::string method;  // "GET" or "POST"
    std::string url;
    std::vector<FormField> fields;  // POST only, in order
    std::string body;               // the encoded fields
    std::string contentType;        // of the body; empty for GET
    RequestOptions options;

    bool done = false;
    long status = 0;    // HTTP status; 0 when none was received
    std::string error;  // transport error, or the text of an HTTP error status; empty on success
    std::string reply;  // the body received (kept with an HTTP error status too)
    // Set when the Request was dropped before the end: the reply is thrown away on arrival.
    bool abandoned = false;
    // Set when the Request was given up (it reads as done at once): the transport ends the
    // transfer and frees its connection on its next poll.
    bool cancelled = false;

    // Ends the exchange. A status of 400 or more with no transport error reads as an error
    // "404 Not Found" (the code and its standard reason).
    void Finish(long httpStatus, std::string body, std::string transportError);
};

// "404 Not Found", "503 Service Unavailable", ...; an unknown code gets a generic reason by class.
std::string StatusText(long status);

class Transport {
public:
    virtual ~Transport() = default;
    // Takes an exchange over; it must end in Finish, here, in a later Poll, or in Shutdown.
    virtual void Start(const std::shared_ptr<Exchange>& exchange) = 0;
    // Advances every exchange without blocking, and ends the transfers of cancelled ones.
    virtual void Poll() = 0;
    virtual std::size_t inFlight() const = 0;
    // Ends whatever is still running with an error (the driver is going away).
    virtual void Shutdown() = 0;
};

}  // namespace engine::net
