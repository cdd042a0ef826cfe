#include <chrono>
#include <thread>

#include "engine/net/engine_http.h"
#include "engine/net/request.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/http/local_http_server.h"

namespace {

using EngineHttpTest = testsupport::EngineTest;

TEST_F(EngineHttpTest, ARequestInsideTheEngineIsPolledByItsFrames) {
    test_support::LocalHttpServer server;
    server.On("/hello", test_support::ServerReply::Json("{\"ok\":true}"));
    engine::net::Request req(server.baseUrl() + "/hello");
    req.Start();
    // Nothing but frames moves it on; the bound keeps a hang from stalling the test.
    bool done = false;
    for (int i = 0; i < 2000 && !done; ++i) {
        eng().Step();
        done = req.isDone();
        if (!done) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(done);
    EXPECT_EQ(req.error(), "");
    EXPECT_EQ(req.text(), "{\"ok\":true}");
    EXPECT_GT(engine::net::EngineHttp::Current().pollCount(), 0u);
}

// What the pause moment sends goes out before the app sleeps, as a phone keeps its network for a moment;
// a server that never answers holds the pause only for a short grace.
TEST_F(EngineHttpTest, RequestsInFlightRunOnAsTheAppGoesToTheBackground) {
    test_support::LocalHttpServer server;
    server.On("/login", test_support::ServerReply::Json("{}"));
    engine::net::Request sent(server.baseUrl() + "/login");
    sent.Start();
    eng().Pause(180);
    EXPECT_TRUE(sent.isDone());
    EXPECT_EQ(server.requestCount(), 1u);

    server.On("/held", test_support::ServerReply::Never());
    engine::net::Request held(server.baseUrl() + "/held");
    held.Start();
    eng().Pause(180);
    EXPECT_FALSE(held.isDone());
}

}  // namespace
