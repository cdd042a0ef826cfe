#pragma once
// A real HTTP server on 127.0.0.1 at an ephemeral port, for the network tests. It records every
// request as it arrives and answers as the test says: a status and body, after a delay, or never
// (held until the server stops). Waits are bounded so a test ends even when it forgets to stop.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "tests/support/http/test_certificates.h"

namespace httplib {
class Server;
}

namespace test_support {

struct RecordedRequest {
    std::string method;
    std::string path;
    std::string query;  // raw, without '?'
    std::string body;   // raw
    // A form body (application/x-www-form-urlencoded) decoded, in the order sent.
    std::vector<std::pair<std::string, std::string>> form;
    std::vector<std::pair<std::string, std::string>> headers;
    // The first header of that name, any case; empty when absent.
    std::string Header(std::string_view name) const;
    bool HasHeader(std::string_view name) const;
};

// A form body (or a query) decoded, in the order written.
std::vector<std::pair<std::string, std::string>> ParseForm(std::string_view body);

struct ServerReply {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    std::chrono::milliseconds delay{0};  // before answering; cut short when the server stops
    bool never = false;                  // hold the request until the server stops
    bool chunked = false;                // send the body in chunks, without a length
    // Above 0: a stalling server. The body goes out one byte per this pause, then a space per
    // pause, until the client closes the connection (see LocalHttpServer::closedDrips) or Stop.
    std::chrono::milliseconds drip{0};
    std::vector<std::pair<std::string, std::string>> headers;  // added to the reply

    static ServerReply Json(std::string body, int status = 200);
    static ServerReply Never();
};

class LocalHttpServer {
public:
    using Handler = std::function<ServerReply(const RecordedRequest&)>;
    // A held or delayed request is let go after this at the latest.
    static constexpr std::chrono::seconds kHoldLimit{30};

    LocalHttpServer();  // listening when it returns; throws std::runtime_error when it cannot bind
    // The same over TLS with the given certificate (see TestCertificates).
    explicit LocalHttpServer(const TlsIdentity& tls);
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    int port() const { return port_; }
    std::string baseUrl() const { return scheme_ + "://127.0.0.1:" + std::to_string(port_); }

    // Replies by exact path, any method. Unrouted paths get the default reply (404 at first).
    void On(std::string path, ServerReply reply);
    void On(std::string path, Handler handler);
    void SetDefault(ServerReply reply);
    void SetDefault(Handler handler);

    std::vector<RecordedRequest> requests() const;
    std::size_t requestCount() const;
    // True once `count` requests have arrived; false when `bound` passes first.
    bool WaitForRequests(std::size_t count, std::chrono::milliseconds bound = std::chrono::seconds(10)) const;

    // Dripping replies that ended because the client closed the connection.
    std::size_t closedDrips() const;

    // Releases held requests and closes the server; the port is then refused.
    void Stop();

private:
    void Listen();
    void Serve(const RecordedRequest& request, ServerReply reply, void* response);

    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    std::string scheme_ = "http";
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    bool stopping_ = false;
    std::map<std::string, Handler> routes_;
    Handler fallback_;
    std::vector<RecordedRequest> requests_;
    std::size_t closedDrips_ = 0;
};

}  // namespace test_support
