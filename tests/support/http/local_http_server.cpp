/*
 * Runs an httplib server on its own thread and answers with the replies a test sets by path. The
 * handler built in Listen copies each request into a RecordedRequest, stores it and looks up its
 * route under mutex_, then passes the reply to Serve, which holds, delays, drips, chunks or sends
 * it whole. Tests waiting for requests and workers waiting in Serve share the condition variable
 * changed_, so each wait has to test its own condition. Stop raises stopping_ first, then closes
 * the sockets, and joins the thread last.
 */
#include "tests/support/http/local_http_server.h"

#include <httplib.h>

#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <csignal>
#include <filesystem>
#include <stdexcept>

namespace test_support {
namespace {

bool SameText(std::string_view a, std::string_view b) {
    // The sizes are compared first because this form of std::equal reads as many characters from b
    // as a has. The casts keep bytes above 127 from reaching tolower as negative values, which is
    // undefined.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The library's workers wait out a 5 s read or keep-alive time-out on a connection that a client
// opened and never used (a run that ended mid-request, a handshake the client never finished), and
// the library keeps no list of them. Every connected socket of this process whose local port is the
// server's was accepted by it: shutting those down ends the waits at once.
void ShutDownAcceptedConnections(int port) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", ec)) {
        const std::string name = entry.path().filename().string();
        int fd = -1;
        if (std::from_chars(name.data(), name.data() + name.size(), fd).ec != std::errc{}) continue;
        sockaddr_in local{};
        socklen_t length = sizeof local;
        // getsockname fails on descriptors that are not sockets, such as files and pipes. A client
        // socket in this same process has the server's port as its peer port, not its local one,
        // so it is passed over here.
        if (::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &length) != 0 || local.sin_family != AF_INET ||
            ntohs(local.sin_port) != port)
            continue;
        sockaddr_in peer{};
        length = sizeof peer;
        // The listening socket has the right local port but no peer, so it is left alone. shutdown
        // ends the traffic but keeps the descriptor open, for the worker that owns it to close.
        if (::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &length) != 0) continue;
        ::shutdown(fd, SHUT_RDWR);
    }
}

// The value of a hex digit, or -1 for any other character, which tells Decode that an escape is
// malformed.
int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Decoded here rather than with the engine's helpers, so the tests check the engine against an
// independent reading of the form encoding.
std::string Decode(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Only an unescaped '+' is a space; a real plus arrives as %2B and is handled by the next
        // branch.
        if (s[i] == '+') {
            out += ' ';
        } else if (s[i] == '%' && i + 2 < s.size() && Hex(s[i + 1]) >= 0 && Hex(s[i + 2]) >= 0) {
            // "%2B" gives 2 * 16 + 11 = 43, the code of '+'. An escape that is cut short or has a
            // wrong digit, such as "%4" at the end or "%zz", is copied as it stands.
            out += static_cast<char>(Hex(s[i + 1]) * 16 + Hex(s[i + 2]));
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

std::vector<std::pair<std::string, std::string>> DecodeForm(std::string_view body) {
    std::vector<std::pair<std::string, std::string>> fields;
    std::size_t start = 0;
    // The last piece has end at body.size(), which puts start one past it and ends the loop. Empty
    // pieces are dropped and a name without '=' gets an empty value: "a=1&&b" gives ("a", "1") and
    // ("b", "").
    while (start <= body.size() && !body.empty()) {
        std::size_t end = body.find('&', start);
        if (end == std::string_view::npos) end = body.size();
        const std::string_view piece = body.substr(start, end - start);
        if (!piece.empty()) {
            const std::size_t eq = piece.find('=');
            if (eq == std::string_view::npos) {
                fields.emplace_back(Decode(piece), "");
            } else {
                // The split comes before decoding and at the first '=', so an escaped or later '='
                // stays in the text: "a=b=c" gives ("a", "b=c").
                fields.emplace_back(Decode(piece.substr(0, eq)), Decode(piece.substr(eq + 1)));
            }
        }
        start = end + 1;
    }
    return fields;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> ParseForm(std::string_view body) { return DecodeForm(body); }

std::string RecordedRequest::Header(std::string_view name) const {
    for (const auto& [k, v] : headers) {
        if (SameText(k, name)) return v;
    }
    return {};
}

bool RecordedRequest::HasHeader(std::string_view name) const {
    return std::any_of(headers.begin(), headers.end(), [&](const auto& h) { return SameText(h.first, name); });
}

// The content type stays at the default of ServerReply, application/json.
ServerReply ServerReply::Json(std::string body, int status) {
    ServerReply r;
    r.body = std::move(body);
    r.status = status;
    return r;
}

ServerReply ServerReply::Never() {
    ServerReply r;
    r.never = true;
    return r;
}

LocalHttpServer::LocalHttpServer() : server_(std::make_unique<httplib::Server>()) { Listen(); }

LocalHttpServer::LocalHttpServer(const TlsIdentity& tls)
    : server_(std::make_unique<httplib::SSLServer>(tls.certFile.c_str(), tls.keyFile.c_str())), scheme_("https") {
    // A certificate or key that did not load shows up here, before Listen tries to bind.
    if (!server_->is_valid()) throw std::runtime_error("test HTTP server: cannot load " + tls.certFile);
    Listen();
}

void LocalHttpServer::Listen() {
    // A client that closes a connection mid-reply must fail the server's write, not end the process.
    std::signal(SIGPIPE, SIG_IGN);
    ServerReply notFound;
    notFound.status = 404;
    notFound.body = "not found";
    notFound.contentType = "text/plain";
    fallback_ = [notFound](const RecordedRequest&) { return notFound; };
    auto handle = [this](const httplib::Request& req, httplib::Response& res) {
        RecordedRequest r;
        r.method = req.method;
        r.path = req.path;
        r.body = req.body;
        for (const auto& [k, v] : req.headers) r.headers.emplace_back(k, v);
        const auto q = req.target.find('?');
        if (q != std::string::npos) r.query = req.target.substr(q + 1);
        // rfind from position 0 is a prefix test, so a charset written after the type is still
        // accepted.
        if (r.Header("Content-Type").rfind("application/x-www-form-urlencoded", 0) == 0) r.form = DecodeForm(r.body);
        Handler handler;
        ServerReply reply;
        {
            // One lock covers both the recording and the look-up. The handler is copied out and
            // called after the lock is released, so it may itself call On or requests(), which
            // take the same mutex.
            std::lock_guard lock(mutex_);
            requests_.push_back(r);
            const auto it = routes_.find(r.path);
            handler = it != routes_.end() ? it->second : fallback_;
        }
        // Sent before the reply is made, so WaitForRequests sees a request even while its answer
        // is held or delayed.
        changed_.notify_all();
        // With an empty Handler the reply stays a default ServerReply: status 200 and no body.
        if (handler) reply = handler(r);
        Serve(r, std::move(reply), &res);
    };
    server_->Get(".*", handle);
    server_->Post(".*", handle);
    server_->Put(".*", handle);
    server_->Delete(".*", handle);
    // Enough workers that held requests and idle keep-alive connections never queue a new request.
    server_->new_task_queue = [] { return new httplib::ThreadPool(32); };
    // One request per connection: an idle keep-alive connection would hold Stop for its time-out.
    server_->set_keep_alive_max_count(1);
    int listening = -1;
    // The library calls this while it binds, which is how the listening descriptor gets out to the
    // listen call below. It takes the place of the library's own socket options, so address reuse
    // is set here.
    server_->set_socket_options([&listening](socket_t sock) {
        int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        listening = sock;
    });
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("test HTTP server: cannot bind 127.0.0.1");
    // The library listens with a backlog of 5; a burst of connections beyond that waits for a SYN
    // retry. Listening again on the same socket raises it.
    if (listening >= 0) ::listen(listening, 128);
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // stop() is a no-op until the accept loop runs, so a Stop right after construction would hang.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!server_->is_running()) {
        if (std::chrono::steady_clock::now() > end) {
            server_->stop();
            thread_.detach();
            throw std::runtime_error("test HTTP server: did not start");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

LocalHttpServer::~LocalHttpServer() { Stop(); }

// The response comes as void* because the header declares no httplib type but Server.
void LocalHttpServer::Serve(const RecordedRequest&, ServerReply reply, void* response) {
    auto& res = *static_cast<httplib::Response*>(response);
    {
        std::unique_lock lock(mutex_);
        // Both kinds of wait end at kHoldLimit: a delay of 45 s is cut to 30 s.
        const auto wait = reply.never ? std::chrono::milliseconds(kHoldLimit)
                                      : std::min<std::chrono::milliseconds>(reply.delay, kHoldLimit);
        // Waiting releases mutex_, so other requests are still recorded and answered. The
        // condition is needed because each arriving request also notifies changed_. A delayed
        // reply cut short by Stop goes on to be sent as usual.
        if (wait.count() > 0) changed_.wait_for(lock, wait, [this] { return stopping_; });
        if (reply.never) {
            // Released by Stop or the hold limit; whoever still waits gets a 503 and a closed connection.
            res.status = 503;
            res.set_header("Connection", "close");
            return;
        }
    }
    res.status = reply.status;
    for (const auto& [k, v] : reply.headers) res.set_header(k, v);
    if (reply.drip.count() > 0) {
        // The library calls the provider after Serve has returned and its reply is gone, so the
        // body lives in a shared pointer that the lambda holds.
        auto body = std::make_shared<std::string>(std::move(reply.body));
        const auto pause = reply.drip;
        res.set_chunked_content_provider(reply.contentType,
                                         [this, body, pause](std::size_t offset, httplib::DataSink& sink) {
                                             {
                                                 std::unique_lock lock(mutex_);
                                                 // The time-out is the normal case and serves as the
                                                 // pause between bytes; true means Stop was called,
                                                 // and returning false ends the reply.
                                                 if (changed_.wait_for(lock, pause, [this] { return stopping_; }))
                                                     return false;
                                             }
                                             // offset is the number of bytes sent so far. The body
                                             // "ok" gives 'o' at 0, 'k' at 1 and spaces from 2 on;
                                             // done is not called, so the reply has no end of its
                                             // own.
                                             const char byte = offset < body->size() ? (*body)[offset] : ' ';
                                             if (sink.write(&byte, 1) && sink.is_writable()) return true;
                                             {
                                                 std::lock_guard lock(mutex_);
                                                 ++closedDrips_;
                                             }
                                             changed_.notify_all();
                                             return false;
                                         });
    } else if (reply.chunked) {
        auto body = std::make_shared<std::string>(std::move(reply.body));
        res.set_chunked_content_provider(reply.contentType, [body](std::size_t offset, httplib::DataSink& sink) {
            // done writes the closing chunk; an empty body gets there on the first call.
            if (offset >= body->size()) {
                sink.done();
                return true;
            }
            // A body of 40000 bytes goes out as chunks of 16384, 16384 and 7232.
            const std::size_t n = std::min<std::size_t>(16 * 1024, body->size() - offset);
            return sink.write(body->data() + offset, n);
        });
    } else {
        res.set_content(reply.body, reply.contentType.c_str());
    }
}

void LocalHttpServer::On(std::string path, ServerReply reply) {
    // Wrapped as a Handler so that fixed and computed replies share one route table; each request
    // gets a copy.
    On(std::move(path), Handler([reply](const RecordedRequest&) { return reply; }));
}

void LocalHttpServer::On(std::string path, Handler handler) {
    std::lock_guard lock(mutex_);
    // A second call for the same path replaces the first; a request that already copied its
    // handler keeps the old one.
    routes_[std::move(path)] = std::move(handler);
}

void LocalHttpServer::SetDefault(ServerReply reply) {
    SetDefault(Handler([reply](const RecordedRequest&) { return reply; }));
}

void LocalHttpServer::SetDefault(Handler handler) {
    std::lock_guard lock(mutex_);
    fallback_ = std::move(handler);
}

std::vector<RecordedRequest> LocalHttpServer::requests() const {
    std::lock_guard lock(mutex_);
    // A copy, so the test can read it while more requests arrive.
    return requests_;
}

std::size_t LocalHttpServer::requestCount() const {
    std::lock_guard lock(mutex_);
    return requests_.size();
}

bool LocalHttpServer::WaitForRequests(std::size_t count, std::chrono::milliseconds bound) const {
    std::unique_lock lock(mutex_);
    // Counts from the server's start, not from this call, so it returns at once when enough
    // requests have already come.
    return changed_.wait_for(lock, bound, [&] { return requests_.size() >= count; });
}

std::size_t LocalHttpServer::closedDrips() const {
    std::lock_guard lock(mutex_);
    return closedDrips_;
}

void LocalHttpServer::Stop() {
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex, so a worker that has just tested the flag and is about to sleep
        // cannot miss the notification.
        stopping_ = true;
    }
    changed_.notify_all();
    if (server_) server_->stop();
    // Has to come before the join: listen_after_bind returns only once its workers have finished,
    // and a worker may be waiting on one of these connections. A second Stop, as from the
    // destructor, finds the thread no longer joinable.
    if (port_ > 0) ShutDownAcceptedConnections(port_);
    if (thread_.joinable()) thread_.join();
}

}  // namespace test_support
