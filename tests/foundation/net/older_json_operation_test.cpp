/*
 * Runs the older JSON client against the fixture's local TLS server and checks the form it sends,
 * its judgement of replies, its time limits and the loss of its manager. The usual path is to set
 * a reply for a path, start a request through a helper, step frames until the recorder has seen
 * "finally", and then compare recorded calls, received requests and log lines. Frames stepped with
 * 0.0f move no clock time, so the time-limit tests advance the injected clock themselves and then
 * run a frame for the operation to notice.
 */
#include "foundation/net/brivo/JsonOperation.h"

#include <any>
#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/net/brivo/CommonJsonObject.h"
#include "foundation/net/brivo/JsonManager.h"
#include "tests/foundation/net/web_client_fixture.h"

namespace {

using namespace webtest;
using test_support::ServerReply;
using Form = std::vector<std::pair<std::string, std::string>>;

class OlderJsonOperationTest : public WebClientTest {
protected:
    // Makes and starts a request of the older client on `path` of the local server.
    std::shared_ptr<Brivo::JsonOperation> StartOlder(const std::string& path, OlderRecorder& rec,
                                                     const std::vector<std::any>& fields,
                                                     std::optional<float> timeLimit = std::nullopt) {
        auto op = Brivo::JsonManager::Create(server->baseUrl() + path, timeLimit, rec.Success(), rec.Failure(),
                                             rec.Finally(), fields);
        // A fatal assertion can't stand in a function that returns a value, so a null is reported
        // here and handed back; callers that use the operation assert on it first.
        EXPECT_NE(op, nullptr);
        if (op) op->Start();
        return op;
    }

    // Returns once "finally" has run or the frame bound is used up. The callbacks hold the address
    // of `rec`, so it must outlive the request.
    std::shared_ptr<Brivo::JsonOperation> RunOlder(const std::string& path, OlderRecorder& rec,
                                                   const std::vector<std::any>& fields) {
        auto op = StartOlder(path, rec, fields);
        EXPECT_TRUE(FramesUntil([&] { return rec.Finished(); })) << "no finally callback for " << path;
        return op;
    }
};

// `fields` is the flat name, value, name, value list given to the client, and `sent` is the form
// the server must decode from it, order included. `oddError` tells whether the even-number
// complaint must be in the log.
struct FieldCase {
    const char* name;
    std::vector<std::any> fields;
    const char* method;
    Form sent;
    bool oddError;
};

// An empty any and a null C string both take their name out of the form with them, while an int 0
// is a real value and goes out as "0". A list of three entries gives up its one whole pair too:
// the request becomes a GET with no body, yet still runs to success.
TEST_F(OlderJsonOperationTest, ObjectFieldsGoOutAsTextAndAnAbsentValueDropsItsPair) {
    const std::vector<FieldCase> cases = {
        {"ad table", {std::string("a"), std::string("a")}, "POST", {{"a", "a"}}, false},
        {"share type zero",
         {"generate_id", std::string("dev-0001-abcdef"), "type", 0},
         "POST",
         {{"generate_id", "dev-0001-abcdef"}, {"type", "0"}},
         false},
        {"absent share type",
         {"generate_id", std::string("dev-0001-abcdef"), "type", std::any()},
         "POST",
         {{"generate_id", "dev-0001-abcdef"}},
         false},
        {"null text and a 64-bit time",
         {"type", static_cast<const char*>(nullptr), "click", 1767000000123LL},
         "POST",
         {{"click", "1767000000123"}},
         false},
        {"odd list", {"generate_id", std::string("dev-0001-abcdef"), "type"}, "GET", {}, true},
    };
    int n = 0;
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the even-number message of one case would still be found in the next.
        log.Clear();
        const std::string path = "/share" + std::to_string(n++);
        server->On(path, ServerReply::Json(R"({"status":true,"eof":true})"));
        OlderRecorder rec;
        RunOlder(path, rec, c.fields);
        EXPECT_EQ(rec.Lists(), (std::vector<std::string>{"success", "finally"}));
        const auto requests = server->requests();
        // The server keeps requests across cases and n has already been raised, so it is the
        // expected total: 3 after the third case. The assertion also keeps back() off an empty
        // list.
        ASSERT_EQ(requests.size(), static_cast<std::size_t>(n));
        EXPECT_EQ(requests.back().method, c.method);
        EXPECT_EQ(requests.back().form, c.sent);
        if (std::string(c.method) == "GET") {
            EXPECT_EQ(requests.back().body, "");
        }
        EXPECT_EQ(log.Contains(engine::LogLevel::Error, "Hash requires an even number of arguments!"), c.oddError);
        // The device id is the player's credential: the debug log shows only its start.
        EXPECT_FALSE(log.Contains("dev-0001-abcdef"));
    }
}

// A 200 reply is a failure when its body is rejected, and one leading space is enough to reject
// valid JSON. The status then stays Pending; of these cases only the 503 gives WebError, even
// though its body is JSON.
TEST_F(OlderJsonOperationTest, RepliesAreJudgedAsByTheMainClient) {
    struct Case {
        const char* name;
        int status;
        std::string body;
        const char* list;
        Status status_;
    };
    const std::vector<Case> cases = {
        {"empty object", 200, "{}", "success", Status::Pending},
        {"space before", 200, " {}", "failure", Status::Pending},
        {"html page", 200, "<html></html>", "failure", Status::Pending},
        {"server error with a json body", 503, R"({"eof":true})", "failure", Status::WebError},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = "/judge" + std::to_string(n++);
        ServerReply reply = ServerReply::Json(c.body, c.status);
        server->On(path, reply);
        OlderRecorder rec;
        auto op = RunOlder(path, rec, {"a", "a"});
        ASSERT_NE(op, nullptr);
        // Must be fatal, because calls[0] and calls[1] are indexed below.
        ASSERT_EQ(rec.Lists(), (std::vector<std::string>{c.list, "finally"}));
        EXPECT_EQ(rec.calls[0].status, c.status_);
        // Completion is set between the two callbacks: the success or failure callback still sees
        // false, and "finally" sees true.
        EXPECT_FALSE(rec.calls[0].isComplete);
        EXPECT_TRUE(rec.calls[1].isComplete);
        EXPECT_EQ(op->CurrentMode(), std::string(c.list) == "success" ? Mode::Success : Mode::Failure);
        // True for "{}" and also for the 503 reply, so it doesn't tell whether the request
        // succeeded.
        EXPECT_EQ(op->IsJason(), c.body == "{}" || c.status != 200);
    }
    // The log isn't cleared inside the loop, so one look here covers the rejected bodies.
    EXPECT_TRUE(log.Contains("Jsonのデシリアライズに失敗しました・"));
}

TEST_F(OlderJsonOperationTest, AShareLogReplyFillsTheUtilityRecord) {
    server->On("/twitter/tweet", ServerReply::Json(R"({"status":true,"eof":true,"count":3,"result":true})"));
    OlderRecorder rec;
    auto op = RunOlder("/twitter/tweet", rec, {"generate_id", std::string("dev"), "type", 1});
    ASSERT_NE(op, nullptr);
    const Brivo::UtilityJsonObject* reply = op->GetJson<Brivo::UtilityJsonObject>();
    ASSERT_NE(reply, nullptr);
    EXPECT_TRUE(reply->status);
    EXPECT_TRUE(reply->eof);
    EXPECT_EQ(reply->count, 3);
    EXPECT_TRUE(reply->result);
    // Compares addresses, not contents: a second call must hand back the same record.
    EXPECT_EQ(op->GetJson<Brivo::UtilityJsonObject>(), reply);  // parsed once
}

// `count` holds text where the record wants a number. The request still succeeds, since that is
// decided without the record type; only GetJson fails, returning null and logging the type's name.
// Callers must therefore test the pointer even inside a success callback.
TEST_F(OlderJsonOperationTest, AReplyThatDoesNotReadAsTheRecordIsLoggedInItsOwnWords) {
    server->On("/line/sendMessage", ServerReply::Json(R"({"count":"three"})"));
    OlderRecorder rec;
    auto op = RunOlder("/line/sendMessage", rec, {"type", 2});
    ASSERT_NE(op, nullptr);
    EXPECT_EQ(rec.Lists(), (std::vector<std::string>{"success", "finally"}));
    EXPECT_EQ(op->GetJson<Brivo::UtilityJsonObject>(), nullptr);
    EXPECT_TRUE(log.Contains("Jsonのオブジェクト化に失敗"));
    EXPECT_TRUE(log.Contains("Jsonキャスト失敗 : UtilityJsonObject"));
}

// The server answers only when the test lets it, so the injected clock can move first.
TEST_F(OlderJsonOperationTest, WithoutATimeLimitALateReplyStillSucceeds) {
    auto gate = std::make_shared<std::promise<void>>();
    std::shared_future<void> open = gate->get_future().share();
    server->On("/ad/loadAdTable", [open](const test_support::RecordedRequest&) {
        // Bounded in real time, so this handler can't hold the server longer than ten seconds if
        // the gate stays shut.
        open.wait_for(std::chrono::seconds(10));
        return ServerReply::Json(R"({"status":true,"eof":true})");
    });
    OlderRecorder rec;
    auto op = StartOlder("/ad/loadAdTable", rec, {"a", "a"});
    ASSERT_NE(op, nullptr);
    // The request has to be at the server before the clock moves, so that the 45 seconds fall into
    // the wait for its reply.
    ASSERT_TRUE(FramesUntil([&] { return server->requestCount() == 1; }));
    clock().Advance(45);
    eng().RunFrames(2, 0.0f);
    EXPECT_TRUE(rec.calls.empty());
    gate->set_value();
    ASSERT_TRUE(FramesUntil([&] { return rec.Finished(); }));
    EXPECT_EQ(rec.Lists(), (std::vector<std::string>{"success", "finally"}));
    EXPECT_EQ(op->CurrentStatus(), Status::Pending);
}

TEST_F(OlderJsonOperationTest, AGivenTimeLimitEndsARequestWithoutReply) {
    server->On("/held", ServerReply::Never());
    OlderRecorder rec;
    auto op = StartOlder("/held", rec, {"a", "a"}, 10.0f);
    ASSERT_NE(op, nullptr);
    EXPECT_EQ(op->TimeLimit(), 10.0f);
    ASSERT_TRUE(FramesUntil([&] { return server->requestCount() == 1; }));
    // 9.5 seconds is under the limit of 10 and must do nothing; the further 0.5 reaches exactly
    // 10.0, which already counts as timed out.
    clock().Advance(9.5);
    eng().RunFrames(1, 0.0f);
    EXPECT_TRUE(rec.calls.empty()) << "timed out before its limit";
    clock().Advance(0.5);
    eng().RunFrames(1, 0.0f);
    ASSERT_EQ(rec.Lists(), (std::vector<std::string>{"failure", "finally"}));
    EXPECT_EQ(rec.calls[0].status, Status::TimeOut);
    EXPECT_EQ(rec.calls[0].mode, Mode::Failure);
    EXPECT_TRUE(op->IsComplete());
    EXPECT_TRUE(log.Contains("タイムアウトしました。"));
    // Stopping the server ends the held connection as well. That late end must not add a second
    // failure or "finally" to the two calls recorded.
    server->Stop();
    eng().RunFrames(3);
    EXPECT_EQ(rec.calls.size(), 2u);
}

// Without a time limit the transport's own limits end a dead connection, so the callbacks still come.
TEST_F(OlderJsonOperationTest, AHeldRequestWithoutALimitFailsOnceTheConnectionStalls) {
    // Set before the request starts. Here real time has to pass rather than the injected clock,
    // hence the higher frame bound below, and the outcome is WebError instead of TimeOut.
    eng().app().config["stall_seconds"] = "1";
    server->On("/held", ServerReply::Never());
    OlderRecorder rec;
    auto op = StartOlder("/held", rec, {"a", "a"});
    ASSERT_NE(op, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return rec.Finished(); }, 100000));
    ASSERT_EQ(rec.Lists(), (std::vector<std::string>{"failure", "finally"}));
    EXPECT_EQ(rec.calls[0].status, Status::WebError);
}

TEST_F(OlderJsonOperationTest, ItsRequestsEndWithTheManagerAndCallNothing) {
    server->On("/held", ServerReply::Never());
    OlderRecorder rec;
    auto op = StartOlder("/held", rec, {"a", "a"}, 10.0f);
    ASSERT_NE(op, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return server->requestCount() == 1; }));
    // The test still holds the operation, so what ends the request is the loss of the manager and
    // not the loss of the last pointer.
    engine::DestroyImmediate(olderManagerObject.get());
    // 20 seconds is past the limit of 10, so an operation still being served would time out now.
    clock().Advance(20);
    eng().RunFrames(3, 0.0f);
    server->Stop();
    eng().RunFrames(3);
    EXPECT_TRUE(rec.calls.empty());
    // An abandoned request never becomes complete, so code that polls IsComplete can't learn of
    // the loss that way.
    EXPECT_FALSE(op->IsComplete());
}

TEST_F(OlderJsonOperationTest, ASceneLoadEndsTheManagerAndItsRequests) {
    engine::SceneRegistry::Register("OlderClientNextScene", [](engine::Scene&) {});
    server->On("/held", ServerReply::Never());
    OlderRecorder rec;
    auto op = StartOlder("/held", rec, {"a", "a"}, 10.0f);
    ASSERT_NE(op, nullptr);
    auto load = engine::SceneManager::LoadSceneAsync("OlderClientNextScene");
    ASSERT_TRUE(FramesUntil([&] { return load->isDone; }));
    // The manager doesn't survive a scene change, and its reference then tests as false.
    EXPECT_FALSE(olderManagerObject);
    clock().Advance(20);
    eng().RunFrames(3, 0.0f);
    EXPECT_TRUE(rec.calls.empty());
    engine::SceneRegistry::Unregister("OlderClientNextScene");
}

TEST_F(OlderJsonOperationTest, NoManagerOrNoAddressSendsNothing) {
    const std::string url = server->baseUrl() + "/x";
    // Done while the manager still exists, so this refusal is due to the empty address alone.
    EXPECT_EQ(Brivo::JsonManager::Create("", {}, {}, {}, {"a", "a"}), nullptr);
    EXPECT_TRUE(log.Contains("urlが設定されていません。"));

    engine::DestroyImmediate(olderManagerObject.get());
    OlderRecorder rec;
    // Makes sure the manager messages checked below come from the calls that follow.
    log.Clear();
    EXPECT_EQ(Brivo::JsonManager::Create(url, rec.Success(), rec.Failure(), rec.Finally(), {"a", "a"}), nullptr);
    EXPECT_TRUE(log.Contains("JsonManager is not exist."));
    EXPECT_TRUE(log.Contains("JsonManagerが見つかりませんでした。"));
    // The shorter forms, with one callback and with none, must return null as well.
    EXPECT_EQ(Brivo::JsonManager::Create(url, rec.Success(), std::vector<std::string>{"a", "a"}), nullptr);
    EXPECT_EQ(Brivo::JsonManager::Create(url, std::vector<std::string>{"a", "a"}), nullptr);
    eng().RunFrames(3);
    EXPECT_TRUE(rec.calls.empty());
    EXPECT_EQ(server->requestCount(), 0u);
    // The main client's manager is another one and still stands.
    EXPECT_NE(JsonManager::Instance(), nullptr);
}

TEST_F(OlderJsonOperationTest, FieldsChangedAfterCreationGoOutWithTheNextStart) {
    server->On("/changed", ServerReply::Json("{}"));
    OlderRecorder rec;
    auto op = Brivo::JsonManager::Create(server->baseUrl() + "/changed", rec.Success(), rec.Failure(), rec.Finally(),
                                         {"a", 1, "b", 2});
    ASSERT_NE(op, nullptr);
    // Create doesn't send, so the form can still change: a=1, b=2 loses a, then c=3 joins at the
    // end, and the server gets b=2, c=3.
    op->RemoveAtWebForm({"a"});
    op->AddWebForm({"c", "3"});
    op->Start();
    ASSERT_TRUE(FramesUntil([&] { return rec.Finished(); }));
    EXPECT_EQ(server->requests().at(0).form, (Form{{"b", "2"}, {"c", "3"}}));
}

}  // namespace
