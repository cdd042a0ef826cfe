// The scripted transport: exact timing in polls, failures and held requests, for the game's tests.
#include "engine/net/scripted_transport.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/log.h"
#include "engine/net/http_driver.h"
#include "engine/net/request.h"
#include "tests/engine/net/net_test_util.h"
#include "tests/support/http/local_http_server.h"

namespace {

using engine::net::Form;
using engine::net::FormField;
using engine::net::HttpDriver;
using engine::net::Request;
using engine::net::ScriptedReply;
using engine::net::ScriptedTransport;

// Requests need a well-formed address, and this one shows up again in the recorded URLs and error
// texts. While the scripted transport is set, nothing is connected to.
constexpr const char* kBase = "http://127.0.0.1:1";

// Puts the scripted transport in place of the network before each test. Replies are scripted
// first, then requests are started, and time passes only by calls to Poll, so a test can say
// exactly on which poll something happens.
class ScriptedTransportTest : public ::testing::Test {
protected:
    void SetUp() override { driver.SetTransport(scripted); }

    Request Post(const std::string& path, Form form = Form{{"device_id", "d"}}) {
        Request r(kBase + path, std::move(form));
        r.SetDriver(driver);
        return r;
    }

    // Held by pointer so that a test can destroy the driver early. The reference below is bound to
    // it, so this member must come first, and the reference must not be used after a reset.
    std::unique_ptr<HttpDriver> own = std::make_unique<HttpDriver>();
    HttpDriver& driver = *own;
    // Shared with the driver, so a test can go on adding replies and reading what was received.
    std::shared_ptr<ScriptedTransport> scripted = std::make_shared<ScriptedTransport>();
};

TEST_F(ScriptedTransportTest, AnswersOnTheChosenPoll) {
    // With 0 the request is already done when Start returns. With 5, polls 1 to 4 must leave it
    // open and the fifth finishes it.
    for (int atPoll : {0, 1, 2, 5, 30}) {
        SCOPED_TRACE(atPoll);
        scripted->Queue(ScriptedReply::Answer(R"({"eof":true})", 200, atPoll));
        Request r = Post("/user/checkUtil");
        r.Start();
        for (int poll = 1; poll < atPoll; ++poll) {
            driver.Poll();
            ASSERT_FALSE(r.isDone()) << "done after poll " << poll;
            EXPECT_EQ(r.text(), "");
        }
        if (atPoll > 0) {
            EXPECT_FALSE(r.isDone());
            driver.Poll();
        }
        ASSERT_TRUE(r.isDone());
        EXPECT_EQ(r.error(), "");
        EXPECT_EQ(r.responseCode(), 200);
        EXPECT_EQ(r.text(), R"({"eof":true})");
    }
}

TEST_F(ScriptedTransportTest, FailsWithTheGivenErrorOnTheChosenPoll) {
    scripted->Queue(ScriptedReply::Fail("Could not resolve host: example", 3));
    Request r = Post("/user/checkUtil");
    r.Start();
    driver.Poll();
    driver.Poll();
    EXPECT_FALSE(r.isDone());
    driver.Poll();
    ASSERT_TRUE(r.isDone());
    EXPECT_EQ(r.error(), "Could not resolve host: example");
    EXPECT_EQ(r.responseCode(), 0);
    EXPECT_EQ(r.text(), "");
}

TEST_F(ScriptedTransportTest, ErrorStatusReadsAsFromARealServer) {
    // No poll number is given, and the reply is there after the first poll. The script also gives
    // only the number 503; the words in the error are added on the way, as for a real reply.
    scripted->Queue(ScriptedReply::Answer(R"({"eof":false})", 503));
    Request r = Post("/user/checkUtil");
    r.Start();
    driver.Poll();
    ASSERT_TRUE(r.isDone());
    EXPECT_EQ(r.error(), "503 Service Unavailable");
    EXPECT_EQ(r.text(), R"({"eof":false})");
}

TEST_F(ScriptedTransportTest, NeverAnswersUntilTheDriverGoes) {
    scripted->Queue(ScriptedReply::Never());
    Request r = Post("/ad/loadAdTable", Form{{"a", "a"}});
    r.Start();
    // A thousand polls stand in for a long wait without taking any real time.
    for (int i = 0; i < 1000; ++i) driver.Poll();
    EXPECT_FALSE(r.isDone());
    EXPECT_EQ(driver.inFlight(), 1u);
    // Only the request may be looked at after this, as the driver is gone.
    own.reset();
    ASSERT_TRUE(r.isDone());
    EXPECT_EQ(r.error(), "HTTP driver shut down");
}

TEST_F(ScriptedTransportTest, CancelledRequestIsDoneAtOnceAndLeavesOnTheNextPoll) {
    scripted->Queue(ScriptedReply::Never());
    // This reply is due on the second poll, which comes after the cancel, so it must not overwrite
    // the result of the cancelled request.
    scripted->Queue(ScriptedReply::Answer("{}", 200, 2));
    Request held = Post("/held");
    Request answered = Post("/answered");
    held.Start();
    answered.Start();
    driver.Poll();
    held.Cancel();
    answered.Cancel();
    EXPECT_TRUE(held.isDone());
    EXPECT_EQ(held.error(), "request given up");
    // Both requests are done for their owners, yet the driver counts them until its next poll.
    EXPECT_EQ(driver.inFlight(), 2u);
    driver.Poll();
    EXPECT_EQ(driver.inFlight(), 0u);
    EXPECT_EQ(answered.error(), "request given up");
    EXPECT_EQ(answered.text(), "");
}

TEST_F(ScriptedTransportTest, RecordsWhatEachRequestBrought) {
    scripted->SetFallback(ScriptedReply::Answer("{}"));
    const std::vector<FormField> fields = {
        {"generate_id", "id-1"}, {"type", "0"}, {"type", "1"}, {"name", "ポチ 太郎"}};
    // The form is built from an initializer list, so the fields of the vector are named one by
    // one.
    Request post =
        Post("/twitter/tweet", Form(std::initializer_list<FormField>{fields[0], fields[1], fields[2], fields[3]}));
    // Post always attaches a form, so the GET is built by hand.
    Request get(std::string(kBase) + "/Purchase/GetProductList");
    get.SetDriver(driver);
    post.Start();
    get.Start();
    // No poll has happened yet, so a request is recorded as soon as it starts.
    const auto& got = scripted->received();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].method, "POST");
    EXPECT_EQ(got[0].url, "http://127.0.0.1:1/twitter/tweet");
    EXPECT_EQ(got[0].fields, fields);
    EXPECT_EQ(got[0].body, "generate_id=id-1&type=0&type=1&name=%E3%83%9D%E3%83%81+%E5%A4%AA%E9%83%8E");
    EXPECT_EQ(got[0].contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(got[1].method, "GET");
    EXPECT_EQ(got[1].url, "http://127.0.0.1:1/Purchase/GetProductList");
    EXPECT_TRUE(got[1].fields.empty());
    EXPECT_EQ(got[1].body, "");
}

TEST_F(ScriptedTransportTest, RoutesComeBeforeTheQueueAndTheQueueBeforeTheFallback) {
    scripted->Route("/user/loadMstSale2", ScriptedReply::Answer("sale"));
    scripted->Queue(ScriptedReply::Answer("first"));
    scripted->Queue(ScriptedReply::Answer("second"));
    // The routed path comes twice: a route is not used up, and it takes nothing from the queue. So
    // "/a" gets the first queued reply, "/b" the second, and "/c" finds none.
    const char* paths[] = {"/user/loadMstSale2", "/a", "/user/loadMstSale2", "/b", "/c"};
    std::vector<Request> requests;
    for (const char* p : paths) {
        requests.push_back(Post(p));
        requests.back().Start();
    }
    driver.Poll();
    EXPECT_EQ(requests[0].text(), "sale");
    EXPECT_EQ(requests[1].text(), "first");
    EXPECT_EQ(requests[2].text(), "sale");
    EXPECT_EQ(requests[3].text(), "second");
    // Nothing scripted for it: a failure that names it, rather than a wait that never ends.
    EXPECT_TRUE(requests[4].isDone());
    EXPECT_EQ(requests[4].error(), "no scripted reply for http://127.0.0.1:1/c");

    // Set only now, so that "/c" above met neither a route, a queued reply nor a fallback.
    scripted->SetFallback(ScriptedReply::Fail("offline"));
    Request later = Post("/d");
    later.Start();
    driver.Poll();
    EXPECT_EQ(later.error(), "offline");
}

TEST_F(ScriptedTransportTest, DroppedRequestIsFinishedAndForgotten) {
    scripted->Queue(ScriptedReply::Answer("{}", 200, 2));
    { Post("/history/insertUserAction").Start(); }
    // The temporary Request is already destroyed, but its transfer stays until the scripted second
    // poll.
    EXPECT_EQ(driver.inFlight(), 1u);
    driver.Poll();
    driver.Poll();
    EXPECT_EQ(driver.inFlight(), 0u);
}

TEST_F(ScriptedTransportTest, SecondStartIsIgnored) {
    scripted->SetFallback(ScriptedReply::Answer("{}"));
    engine::LogCapture log;
    Request r = Post("/user/checkUtil");
    r.Start();
    r.Start();
    // The second Start sends nothing and leaves only a warning in the log.
    EXPECT_EQ(scripted->received().size(), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "started twice"));
}

TEST_F(ScriptedTransportTest, RequestsStayWithTheTransportTheyStartedOn) {
    test_support::LocalHttpServer server;
    test_support::ServerReply slow = test_support::ServerReply::Json(R"({"real":true})");
    // The delay keeps the real request in flight while the transport is changed underneath it.
    slow.delay = std::chrono::milliseconds(50);
    server.On("/real", slow);
    // SetUp has put the scripted transport in place; null takes it out again, so the next request
    // goes over the real network.
    driver.SetTransport(nullptr);
    Request real(server.baseUrl() + "/real");
    real.SetDriver(driver);
    real.Start();

    driver.SetTransport(scripted);
    scripted->Queue(ScriptedReply::Answer(R"({"scripted":true})", 200, 1));
    Request fake = Post("/fake");
    fake.Start();
    driver.Poll();
    EXPECT_EQ(fake.text(), R"({"scripted":true})");
    ASSERT_TRUE(net_test::PollUntilDone(driver, real));
    EXPECT_EQ(real.text(), R"({"real":true})");
    // Each side saw exactly one request, so neither was moved to the other transport or sent
    // twice.
    EXPECT_EQ(scripted->received().size(), 1u);
    EXPECT_EQ(server.requestCount(), 1u);
}

}  // namespace
