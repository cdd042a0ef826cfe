// Requests against a real HTTP server on 127.0.0.1.
#include "engine/net/request.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/net/http_driver.h"
#include "tests/engine/net/net_test_util.h"
#include "tests/support/http/local_http_server.h"

namespace {

using engine::net::Form;
using engine::net::HttpDriver;
using engine::net::Request;
using engine::net::RequestOptions;
using net_test::PollUntil;
using net_test::PollUntilDone;
using test_support::LocalHttpServer;
using test_support::ServerReply;

// Gives each test its own server and driver. Post and Get bind a request to the driver but do not
// start it, so a test can still set options, and a started request moves on as the test polls the
// driver.
class HttpRequestTest : public ::testing::Test {
protected:
    // The driver goes first, ending its transfers before the server lets its held requests go.
    LocalHttpServer server;
    // Members are destroyed in reverse order of declaration, so this has to stay below the server
    // for the driver to go first.
    HttpDriver driver;

    Request Post(const std::string& path, Form form) {
        Request r(server.baseUrl() + path, std::move(form));
        r.SetDriver(driver);
        return r;
    }
    // Passing no form is what makes the request a GET.
    Request Get(const std::string& path) {
        Request r(server.baseUrl() + path);
        r.SetDriver(driver);
        return r;
    }
    // "/drip" answers a byte per pause, and never ends while the client listens.
    void RouteDrip(std::chrono::milliseconds pause) {
        ServerReply drip = ServerReply::Json(R"({"eof":true})");
        drip.drip = pause;
        server.On("/drip", drip);
    }
};

TEST_F(HttpRequestTest, PostsOrderedFormFieldsWithRepeatsAndJapaneseText) {
    const std::string reply = R"({"eof":true,"status":1,"userName":"ポチ"})";
    server.On("/user/updateUserStatus", ServerReply::Json(reply));
    // The three "item" fields are not all next to each other, so an encoder that grouped fields by
    // name would fail here. The "sym" value holds characters that have a meaning of their own in a
    // form or a URL.
    const std::vector<std::pair<std::string, std::string>> fields = {
        {"device_id", "abc-123"}, {"user_name", "ポチ 太郎"}, {"item", "1"}, {"item", "2"},
        {"comment", ""},          {"sym", "a&b=c+d%/?#~*"},   {"item", "3"}, {"名前", "値"},
    };
    Form form;
    for (const auto& [k, v] : fields) form.AddField(k, v);
    Request r = Post("/user/updateUserStatus", form);
    r.Start();
    ASSERT_TRUE(PollUntilDone(driver, r));

    EXPECT_EQ(r.error(), "");
    EXPECT_EQ(r.responseCode(), 200);
    EXPECT_EQ(r.text(), reply);
    EXPECT_EQ(std::string(r.bytes().begin(), r.bytes().end()), reply);

    const auto got = server.requests();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].method, "POST");
    EXPECT_EQ(got[0].path, "/user/updateUserStatus");
    EXPECT_EQ(got[0].query, "");
    // The server has decoded the body by now, so equality covers names, values, order, repeats and
    // the empty comment.
    EXPECT_EQ(got[0].form, fields);
    EXPECT_EQ(got[0].Header("Content-Type"), "application/x-www-form-urlencoded");
    // An Expect header asks the server for an interim answer before the body is sent, which can
    // cost a wait on every post.
    EXPECT_FALSE(got[0].HasHeader("Expect"));
    // The raw body is searched because the decoded form cannot tell whether a space travelled as
    // '+' or as %20.
    EXPECT_NE(got[0].body.find("user_name=%E3%83%9D%E3%83%81+%E5%A4%AA%E9%83%8E&"), std::string::npos) << got[0].body;
}

TEST_F(HttpRequestTest, GetSendsNoBody) {
    server.On("/Purchase/GetProductList", ServerReply::Json(R"({"eof":true})"));
    Request r = Get("/Purchase/GetProductList");
    r.Start();
    ASSERT_TRUE(PollUntilDone(driver, r));
    EXPECT_EQ(r.error(), "");
    EXPECT_EQ(r.text(), R"({"eof":true})");
    const auto got = server.requests();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].method, "GET");
    EXPECT_EQ(got[0].body, "");
    EXPECT_FALSE(got[0].HasHeader("Content-Type"));
}

TEST_F(HttpRequestTest, ErrorStatusIsAnErrorAndKeepsTheBody) {
    struct Case {
        int status;
        const char* error;
    };
    // 418 shows the general wording for a 4xx status, while the other entries have a phrase of
    // their own.
    const Case cases[] = {
        {400, "400 Bad Request"},           {404, "404 Not Found"},           {418, "418 Client Error"},
        {500, "500 Internal Server Error"}, {503, "503 Service Unavailable"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        const std::string path = "/status/" + std::to_string(c.status);
        server.On(path, ServerReply::Json(R"({"error":"x"})", c.status));
        Request r = Post(path, Form{{"device_id", "d"}});
        r.Start();
        ASSERT_TRUE(PollUntilDone(driver, r));
        EXPECT_EQ(r.error(), c.error);
        EXPECT_EQ(r.responseCode(), c.status);
        // Unlike a failed transfer, an error status leaves the body readable, so the caller can
        // still look at what the server said.
        EXPECT_EQ(r.text(), R"({"error":"x"})");
    }
}

TEST_F(HttpRequestTest, ServerThatNeverAnswersIsEndedByTheTransportTimeOut) {
    server.On("/hold", ServerReply::Never());
    RequestOptions slowToGiveUp;  // the defaults: minutes
    RequestOptions lowSpeed;
    // Well above the few bytes of the upload, which otherwise count as speed for seconds.
    lowSpeed.lowSpeedBytes = 1000;
    // Together with the line above, a transfer that stays below 1000 bytes a second for one second
    // is ended.
    lowSpeed.lowSpeedTime = std::chrono::seconds(1);
    RequestOptions total;
    // This limit covers the whole request, whatever its speed, so it ends after 300 ms even if
    // data were flowing.
    total.totalTimeout = std::chrono::milliseconds(300);

    Request patient = Post("/hold", Form{{"n", "0"}});
    patient.SetOptions(slowToGiveUp);
    Request quick = Post("/hold", Form{{"n", "1"}});
    quick.SetOptions(lowSpeed);
    Request capped = Post("/hold", Form{{"n", "2"}});
    capped.SetOptions(total);
    patient.Start();
    quick.Start();
    capped.Start();

    // All three must have reached the server first, so that what follows is about a silent server
    // and not about a connection that failed.
    ASSERT_TRUE(PollUntil(driver, [&] { return server.requestCount() == 3; }));
    // Only the low-speed request is checked here. The capped one has just 300 ms, which a slow
    // machine may already have used up.
    EXPECT_FALSE(quick.isDone());
    ASSERT_TRUE(PollUntil(driver, [&] { return quick.isDone() && capped.isDone(); }));
    for (const Request* r : {&quick, &capped}) {
        EXPECT_NE(r->error().find("Timeout"), std::string::npos) << r->error();
        // No status line ever arrived, so the response code stays 0.
        EXPECT_EQ(r->responseCode(), 0);
        EXPECT_EQ(r->text(), "");
    }
    // Still waiting: nothing but its own limits ends a request.
    EXPECT_FALSE(patient.isDone());
    EXPECT_EQ(patient.error(), "");
    // The one transfer left is the patient request; the two that timed out are no longer counted.
    EXPECT_EQ(driver.inFlight(), 1u);
}

TEST_F(HttpRequestTest, ReplyAboveTheCapIsAnError) {
    struct Case {
        bool chunked;
        std::size_t size;
        bool fits;
    };
    // The sizes sit on both sides of the cap: exactly 10,000 bytes pass and 10,001 fail. A chunked
    // reply does not announce its length, so there the cap can only be applied to the bytes as
    // they come in.
    const Case cases[] = {{false, 10'000, true}, {false, 10'001, false}, {true, 10'000, true}, {true, 200'000, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE((c.chunked ? "chunked " : "sized ") + std::to_string(c.size));
        ServerReply reply = ServerReply::Json(std::string(c.size, 'x'));
        reply.chunked = c.chunked;
        // The same path is set again in each round, so the new reply has to replace the one before
        // it.
        server.On("/big", reply);
        RequestOptions o;
        o.maxReplyBytes = 10'000;
        Request r = Get("/big");
        r.SetOptions(o);
        r.Start();
        ASSERT_TRUE(PollUntilDone(driver, r));
        if (c.fits) {
            EXPECT_EQ(r.error(), "");
            EXPECT_EQ(r.text().size(), c.size);
        } else {
            EXPECT_EQ(r.error(), "reply larger than 10000 bytes");
            // Nothing of an oversized reply is handed out, not even the part that would have
            // fitted.
            EXPECT_EQ(r.text(), "");
        }
    }
}

TEST_F(HttpRequestTest, RefusedConnectionIsATransportError) {
    // Starting a server and stopping it again yields a well-formed address with a port on which
    // nobody listens any more.
    auto closed = std::make_unique<LocalHttpServer>();
    const std::string url = closed->baseUrl() + "/user/loadAdStatus";
    closed->Stop();
    // Built by hand, because Post would aim at the fixture's running server.
    Request r(url, Form{{"device_id", "d"}});
    r.SetDriver(driver);
    r.Start();
    ASSERT_TRUE(PollUntilDone(driver, r));
    EXPECT_NE(r.error().find("connect"), std::string::npos) << r.error();
    EXPECT_EQ(r.responseCode(), 0);
    EXPECT_EQ(r.text(), "");
}

TEST_F(HttpRequestTest, OnlyHttpAndHttpsAreFetched) {
    // The first address of this case is plain http and passes any check on the given URL; the
    // forbidden scheme appears only in the redirect, which needs a check of its own.
    ServerReply redirect;
    redirect.status = 302;
    redirect.headers = {{"Location", "file:///etc/hostname"}};
    server.On("/redirect", redirect);
    // The list covers other schemes, text with no scheme, an empty string, web schemes without a
    // host, and the redirect from above.
    const std::string urls[] = {
        "file:///etc/hostname",
        "ftp://127.0.0.1:" + std::to_string(server.port()) + "/",
        "not a url",
        "",
        "https:///user/loadUserStatusJoin",
        "http://",
        server.baseUrl() + "/redirect",
    };
    for (const auto& url : urls) {
        SCOPED_TRACE(url);
        Request r(url);
        r.SetDriver(driver);
        r.Start();
        ASSERT_TRUE(PollUntilDone(driver, r));
        // The wording is left open, since these addresses may fail at different stages; what
        // counts is that each one ends with an error and no text.
        EXPECT_NE(r.error(), "");
        EXPECT_EQ(r.text(), "");
    }
}

TEST(WebSchemeLength, OnlyAWebSchemeInAnyCaseCounts) {
    struct Case {
        const char* url;
        std::size_t length;
    };
    const Case cases[] = {
        {"http://127.0.0.1/", 7}, {"HTTPS://localhost", 8}, {"Http://", 7},   {"https:/x", 0},
        {"httpx://a", 0},         {"ftp://a", 0},           {" http://a", 0}, {"", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::net::WebSchemeLength(c.url), c.length) << c.url;
}

TEST_F(HttpRequestTest, ManyRequestsInFlightEachGetTheirOwnReply) {
    // The handler sends back the value of the first form field, so every reply differs and a
    // mix-up between transfers would show.
    server.On(
        "/echo", test_support::LocalHttpServer::Handler([](const test_support::RecordedRequest& req) {
            return ServerReply::Json("{\"n\":\"" + (req.form.empty() ? std::string() : req.form[0].second) + "\"}");
        }));
    std::vector<Request> requests;
    for (int i = 0; i < 24; ++i) requests.push_back(Post("/echo", Form{{"n", std::to_string(i)}}));
    // Starting is a loop of its own, so all 24 requests are under way before the first poll.
    for (auto& r : requests) r.Start();
    ASSERT_TRUE(PollUntil(driver, [&] {
        for (const auto& r : requests) {
            if (!r.isDone()) return false;
        }
        return true;
    }));
    for (int i = 0; i < 24; ++i) {
        EXPECT_EQ(requests[static_cast<std::size_t>(i)].error(), "");
        // Request number i must hold exactly its own number, for example {"n":"7"} for i = 7,
        // whatever order the replies came in.
        EXPECT_EQ(requests[static_cast<std::size_t>(i)].text(), "{\"n\":\"" + std::to_string(i) + "\"}");
    }
    EXPECT_EQ(driver.inFlight(), 0u);
}

TEST_F(HttpRequestTest, DroppedRequestRunsToItsEndInTheBackground) {
    ServerReply slow = ServerReply::Json(R"({"eof":true})");
    // The delay keeps the transfer unfinished while its Request object goes out of scope below.
    slow.delay = std::chrono::milliseconds(100);
    server.On("/slow", slow);
    {
        Request dropped = Post("/slow", Form{{"device_id", "d"}});
        dropped.Start();
        driver.Poll();
    }
    // The handle is gone, but the driver still counts the transfer and carries it on.
    EXPECT_EQ(driver.inFlight(), 1u);
    ASSERT_TRUE(PollUntil(driver, [&] { return driver.inFlight() == 0; }));
    EXPECT_EQ(server.requestCount(), 1u);

    // Moving a started request over another drops the old one the same way.
    Request a = Post("/slow", Form{{"n", "a"}});
    a.Start();
    Request b = Get("/slow");
    b.Start();
    // From here on a stands for the GET, and the POST it held before runs on without a handle.
    a = std::move(b);
    ASSERT_TRUE(PollUntilDone(driver, a));
    EXPECT_EQ(a.method(), "GET");
    EXPECT_EQ(a.text(), R"({"eof":true})");
    // That a is done says nothing about the abandoned POST, so the driver is polled until that one
    // has ended too.
    ASSERT_TRUE(PollUntil(driver, [&] { return driver.inFlight() == 0; }));
}

// A server that drips a byte now and then would otherwise hold the transfer and its socket for good.
TEST_F(HttpRequestTest, CancelEndsTheTransferAndClosesItsConnection) {
    RouteDrip(std::chrono::milliseconds(20));
    Request r = Post("/drip", Form{{"device_id", "d"}});
    r.Start();
    ASSERT_TRUE(PollUntil(driver, [&] { return server.requestCount() == 1; }));
    // Ten rounds of at least 5 ms give the drip time to deliver some bytes, so the cancel meets a
    // reply that is partly read.
    for (int i = 0; i < 10; ++i) {
        driver.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_FALSE(r.isDone());
    r.Cancel();
    // Cancel finishes the request on the caller's side at once, with no poll in between. The
    // driver's count is checked only after the next poll.
    EXPECT_TRUE(r.isDone());
    EXPECT_EQ(r.error(), "request given up");
    // Bytes that had already arrived are not handed out.
    EXPECT_EQ(r.text(), "");
    driver.Poll();
    EXPECT_EQ(driver.inFlight(), 0u);
    // The server notices the closed connection in its own time, so this is waited for rather than
    // checked at once.
    EXPECT_TRUE(PollUntil(
        driver, [&] { return server.closedDrips() == 1; }, std::chrono::seconds(2)));
    r.Cancel();  // a second time, and on a finished request, does nothing
    EXPECT_EQ(r.error(), "request given up");
}

TEST_F(HttpRequestTest, ADripCannotSatisfyTheLowSpeedLimit) {
    RouteDrip(std::chrono::milliseconds(20));  // 50 bytes a second
    RequestOptions o;
    // Only the time is changed. The 50 bytes a second of the drip must therefore fall below the
    // default value of lowSpeedBytes.
    o.lowSpeedTime = std::chrono::seconds(1);
    Request r = Get("/drip");
    r.SetOptions(o);
    r.Start();
    // The limit should act after about a second, so the bound is much shorter than the usual one.
    ASSERT_TRUE(PollUntilDone(driver, r, std::chrono::seconds(5)));
    EXPECT_NE(r.error().find("Timeout"), std::string::npos) << r.error();
    EXPECT_TRUE(PollUntil(
        driver, [&] { return server.closedDrips() == 1; }, std::chrono::seconds(2)));
    // A drip just above the speed floor would never trip the low-speed limit, so only a total
    // limit that is set by default can end it.
    EXPECT_GT(RequestOptions{}.totalTimeout.count(), 0) << "no total limit by default";
}

TEST_F(HttpRequestTest, RequestOutlivesItsDriver) {
    server.On("/hold", ServerReply::Never());
    // A driver of its own, since the fixture's driver cannot be destroyed in the middle of a test.
    auto own = std::make_unique<HttpDriver>();
    Request r(server.baseUrl() + "/hold");
    r.SetDriver(*own);
    r.Start();
    ASSERT_TRUE(PollUntil(*own, [&] { return server.requestCount() == 1; }));
    own.reset();
    // Nobody can poll this request any more, so destroying the driver has to finish it; otherwise
    // its owner would wait forever.
    EXPECT_TRUE(r.isDone());
    EXPECT_EQ(r.error(), "HTTP driver shut down");

    // Here the driver goes away between SetDriver and Start. The request must notice that instead
    // of using the driver that was destroyed, and it finishes inside Start.
    Request late(server.baseUrl() + "/hold");
    auto gone = std::make_unique<HttpDriver>();
    late.SetDriver(*gone);
    gone.reset();
    late.Start();
    EXPECT_TRUE(late.isDone());
    EXPECT_EQ(late.error(), "HTTP driver shut down");
}

TEST_F(HttpRequestTest, RequestWithoutADriverUsesTheDefaultOne) {
    server.On("/ok", ServerReply::Json("{}"));
    HttpDriver::SetDefault(&driver);
    Request r(server.baseUrl() + "/ok");
    r.Start();
    ASSERT_TRUE(PollUntilDone(driver, r));
    EXPECT_EQ(r.text(), "{}");
    // The driver belongs to this test's fixture, so the default must no longer point at it once
    // the test is over. With null set, Default() has to hand out a different driver.
    HttpDriver::SetDefault(nullptr);
    EXPECT_NE(&HttpDriver::Default(), &driver);
}

}  // namespace

namespace {

// TLS against a local server whose certificates come from a throw-away authority.
class HttpsRequestTest : public ::testing::Test {
protected:
    // Skipping in SetUp also keeps the test body from running, so the tests can use certs without
    // checking that it holds a value.
    void SetUp() override {
        std::string error;
        certs = test_support::TestCertificates::Make(&error);
        if (!certs) GTEST_SKIP() << "no test certificates: " << error;
    }

    // Starts a new server with the given identity, runs one GET to its end and returns the
    // finished request. The server stays in the member, so the caller can ask afterwards how many
    // requests got through. Without the extra caFile the client knows nothing of the test
    // authority.
    Request Fetch(const test_support::TlsIdentity& identity, bool trustTheTestAuthority) {
        server = std::make_unique<LocalHttpServer>(identity);
        server->On("/ok", ServerReply::Json(R"({"eof":true})"));
        Request r(server->baseUrl() + "/ok");
        RequestOptions o;
        if (trustTheTestAuthority) o.caFile = certs->caFile();
        r.SetOptions(o);
        r.SetDriver(driver);
        r.Start();
        // An EXPECT is used because the ASSERT macros return without a value, which does not
        // compile in a function that returns a Request.
        EXPECT_TRUE(PollUntilDone(driver, r));
        return r;
    }

    // Declared first and so destroyed last, after the driver and the server that work with these
    // certificates.
    std::optional<test_support::TestCertificates> certs;
    std::unique_ptr<LocalHttpServer> server;
    HttpDriver driver;
};

TEST_F(HttpsRequestTest, TrustedCertificateForTheHostIsAccepted) {
    Request r = Fetch(certs->loopback(), true);
    EXPECT_EQ(r.error(), "");
    EXPECT_EQ(r.text(), R"({"eof":true})");
    EXPECT_EQ(server->requestCount(), 1u);
}

// A redirect must not carry the form from https onto plain http, where anyone on the way reads it.
TEST_F(HttpsRequestTest, RedirectFromHttpsToAnotherSchemeFailsAndSendsNothing) {
    // This server is the trap: nothing may reach it until the final count is taken.
    LocalHttpServer plain;
    plain.On("/caught", ServerReply::Json(R"({"eof":true})"));
    server = std::make_unique<LocalHttpServer>(certs->loopback());
    server->On("/secure", ServerReply::Json(R"({"eof":true})"));
    // Points "/moved" at the given location, posts the form there and returns the finished
    // request. Each call replaces the redirect of the call before.
    auto movedTo = [&](int status, const std::string& location, Form form) {
        ServerReply moved;
        moved.status = status;
        moved.headers = {{"Location", location}};
        server->On("/moved", moved);
        auto r = std::make_unique<Request>(server->baseUrl() + "/moved", std::move(form));
        RequestOptions o;
        o.caFile = certs->caFile();
        r->SetOptions(o);
        r->SetDriver(driver);
        r->Start();
        EXPECT_TRUE(PollUntilDone(driver, *r));
        return r;
    };
    // 307 and 308 repeat the POST with its body, while 303 turns it into a GET and clients
    // commonly do the same for 301 and 302. All five must be refused, because the address itself
    // carries a field in its query.
    for (const int status : {301, 302, 303, 307, 308}) {
        auto r = movedTo(status, plain.baseUrl() + "/caught?device_id=DEV-4f8a2c9e17b3",
                         Form{{"device_id", "DEV-4f8a2c9e17b3"}, {"change_code", "K7Q2M9X4ZZ"}});
        EXPECT_EQ(r->error(), "redirect from https to a non-https address refused") << status;
        EXPECT_EQ(r->text(), "") << status;
    }
    // Taken after all five rounds: not even a request without a body may have gone out.
    EXPECT_EQ(plain.requestCount(), 0u);

    // A redirect that stays on https is followed, the form sent again on 307.
    auto r = movedTo(307, server->baseUrl() + "/secure", Form{{"device_id", "d"}});
    EXPECT_EQ(r->error(), "");
    EXPECT_EQ(r->text(), R"({"eof":true})");
    // The last recorded request is the one that followed the redirect; the post to "/moved" came
    // before it.
    ASSERT_EQ(server->requests().back().path, "/secure");
    EXPECT_EQ(server->requests().back().body, "device_id=d");
}

// Plain http may still be redirected to plain http (the offline and test servers speak it).
TEST_F(HttpRequestTest, RedirectBetweenPlainHttpAddressesIsFollowed) {
    server.On("/new", ServerReply::Json(R"({"eof":true})"));
    ServerReply moved;
    moved.status = 302;
    // The location is a full address on the same server, so the scheme stays http.
    moved.headers = {{"Location", server.baseUrl() + "/new"}};
    server.On("/old", moved);
    Request r = Get("/old");
    r.Start();
    ASSERT_TRUE(PollUntilDone(driver, r));
    EXPECT_EQ(r.error(), "");
    EXPECT_EQ(r.text(), R"({"eof":true})");
}

TEST_F(HttpsRequestTest, CertificateFromAnUnknownAuthorityIsRefused) {
    Request r = Fetch(certs->loopback(), false);
    // Only one word is matched, as the rest of the message comes from the TLS library.
    EXPECT_NE(r.error().find("certificate"), std::string::npos) << r.error();
    EXPECT_EQ(r.text(), "");
    // The handshake fails before any HTTP is sent, so the server has seen no request.
    EXPECT_EQ(server->requestCount(), 0u);
}

TEST_F(HttpsRequestTest, TrustedCertificateForAnotherHostIsRefused) {
    Request r = Fetch(certs->otherHost(), true);
    // The authority is trusted here, so only the name can be at fault, and the message names the
    // host that was asked for.
    EXPECT_NE(r.error().find("127.0.0.1"), std::string::npos) << r.error();
    EXPECT_EQ(r.text(), "");
    EXPECT_EQ(server->requestCount(), 0u);
}

}  // namespace

namespace {

// An unreachable server is named once, by origin only, however many requests fail on it.
TEST(UnreachableServer, TheFirstFailedConnectionIsWarnedOfOnceWithoutThePath) {
    // A port that nothing listens on: bound, then closed.
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(probe, 0);
    // The empty braces leave the port at 0, which lets bind pick a free one; getsockname then
    // writes the chosen port back into the same structure.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length), 0);
    ::close(probe);
    const std::string origin = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));

    engine::LogCapture log;
    HttpDriver driver;
    for (int i = 0; i < 3; ++i) {
        // The path and the query value are there to be searched for in the log below.
        Request r(origin + "/user/checkUtil?device_id=secret-device");
        r.SetDriver(driver);
        r.Start();
        ASSERT_TRUE(PollUntilDone(driver, r));
        EXPECT_NE(r.error(), "");
    }
    int warnings = 0;
    for (const auto& line : log.lines()) {
        // Other log lines do not matter; only warnings about a failed connection are counted and
        // examined.
        if (line.level != engine::LogLevel::Warning || line.text.find("cannot connect") == std::string::npos) continue;
        ++warnings;
        EXPECT_NE(line.text.find("cannot connect to " + origin + " ("), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("secret-device"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("checkUtil"), std::string::npos) << line.text;
    }
    EXPECT_EQ(warnings, 1);
}

// A client that connects and never sends (a run that ended mid-request, a handshake never finished)
// must not hold the server's stop for the library's read and keep-alive waits.
TEST(LocalHttpServerStop, EndsConnectionsTheClientOpenedAndNeverUsed) {
    // Plain http goes first, so it is covered even where no certificates can be made and the
    // second round is skipped.
    for (const bool tls : {false, true}) {
        SCOPED_TRACE(tls ? "https" : "http");
        std::optional<test_support::TestCertificates> certs;
        std::unique_ptr<LocalHttpServer> server;
        if (tls) {
            std::string error;
            certs = test_support::TestCertificates::Make(&error);
            if (!certs) continue;
            server = std::make_unique<LocalHttpServer>(certs->loopback());
        } else {
            server = std::make_unique<LocalHttpServer>();
        }
        // A bare socket is used because an HTTP client would send something; in the TLS round not
        // even the handshake begins.
        const int sock = ::socket(AF_INET, SOCK_STREAM, 0);
        ASSERT_GE(sock, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(server->port()));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(::connect(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        // Give the accept loop time to hand the connection to a worker.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        // Stop runs on a thread of its own, so the test can measure how long it takes instead of
        // hanging with it.
        auto stopped = std::async(std::launch::async, [&] { server->Stop(); });
        // The library's own waits are 5 s; the bound sits well under them.
        EXPECT_EQ(stopped.wait_for(std::chrono::seconds(3)), std::future_status::ready);
        // The task uses the server by reference and must end before the server goes. The client
        // socket is closed only after that, so Stop gets no help from the client hanging up.
        stopped.wait();
        ::close(sock);
    }
}

}  // namespace
