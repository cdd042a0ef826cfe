#include "foundation/net/JsonOperation.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/json/record.h"
#include "engine/net/engine_http.h"
#include "engine/net/scripted_transport.h"
#include "foundation/net/JsonManager.h"
#include "tests/foundation/net/web_client_fixture.h"

namespace {

using namespace webtest;
using test_support::ServerReply;

struct Profile {
    int user_id = 0;
    std::string user_name = "unset";
    bool eof = false;
    ENGINE_JSON_FIELDS(user_id, user_name, eof)
};

struct Counter {
    int count = -1;
    ENGINE_JSON_FIELDS(count)
};

// A screen component whose handler must stop being called once the screen is gone.
class ReplyScreen : public engine::Behaviour {
    ENGINE_COMPONENT(ReplyScreen)
public:
    void OnReply(JsonOperation*) { ++replies; }
    int replies = 0;
};

using JsonOperationTest = WebClientTest;

// --- outcomes against the local server ---

struct OutcomeCase {
    const char* name;
    int status;
    std::string body;
    std::string contentType;
    const char* list;  // "success" or "failure"
    Status expectedStatus;
};

TEST_F(JsonOperationTest, EachReplyReachesExactlyOneOutcomeThenFinally) {
    const std::vector<OutcomeCase> cases = {
        {"empty object", 200, "{}", "application/json", "success", Status::Pending},
        {"object", 200, R"({"user_id":3,"eof":true})", "application/json", "success", Status::Pending},
        {"object that does not parse", 200, "{user_id: 3}", "application/json", "success", Status::Pending},
        {"space before", 200, " {}", "application/json", "failure", Status::Pending},
        {"line break after", 200, "{}\n", "application/json", "failure", Status::Pending},
        {"html page", 200, "<html><body>busy</body></html>", "text/html", "failure", Status::Pending},
        {"array", 200, "[{}]", "application/json", "failure", Status::Pending},
        {"empty body", 200, "", "text/plain", "failure", Status::Pending},
        {"server error with a json body", 500, R"({"eof":true})", "application/json", "failure", Status::WebError},
        {"not found", 404, "{}", "application/json", "failure", Status::WebError},
    };
    int n = 0;
    for (const OutcomeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = "/case" + std::to_string(n++);
        ServerReply reply;
        reply.status = c.status;
        reply.body = c.body;
        reply.contentType = c.contentType;
        server->On(path, reply);

        Recorder rec;
        auto op = RunRequest(path, rec, {"device_id", "x"});
        ASSERT_NE(op, nullptr);
        const Mode expectedMode = std::string(c.list) == "success" ? Mode::Success : Mode::Failure;
        ASSERT_EQ(rec.Lists(), (std::vector<std::string>{c.list, "finally"}));
        EXPECT_EQ(rec.calls[0].mode, expectedMode);
        EXPECT_EQ(rec.calls[0].status, c.expectedStatus);
        EXPECT_FALSE(rec.calls[0].isComplete);
        EXPECT_EQ(rec.calls[1].mode, expectedMode);
        EXPECT_TRUE(rec.calls[1].isComplete);

        // Nothing more arrives later, not even past the time limit.
        eng().RunFrames(3);
        clock().Advance(60);
        eng().RunFrames(3);
        EXPECT_EQ(rec.calls.size(), 2u);
        EXPECT_EQ(op->mode, expectedMode);
        EXPECT_EQ(op->status, c.expectedStatus);
        EXPECT_TRUE(op->isComplete);
    }
    EXPECT_TRUE(log.Contains("Jsonのデシリアライズに失敗しました・"));
}

TEST_F(JsonOperationTest, RefusedConnectionIsAWebErrorFailure) {
    const std::string url = server->baseUrl() + "/user/loadUserStatusJoin";
    server->Stop();
    Recorder rec;
    auto op = JsonManager::Create(url, rec.Success(), rec.Failure(), rec.Finally(), {"device_id", "x"});
    ASSERT_NE(op, nullptr);
    op->Start();
    ASSERT_TRUE(FramesUntil([&] { return rec.Finished(); }));
    ASSERT_EQ(rec.Lists(), (std::vector<std::string>{"failure", "finally"}));
    EXPECT_EQ(rec.calls[0].status, Status::WebError);
    EXPECT_FALSE(op->request->error().empty());
}

TEST_F(JsonOperationTest, CallbacksNeverRunInsideStart) {
    server->On("/ok", ServerReply::Json("{}"));
    Recorder rec;
    auto op = JsonManager::Create(server->baseUrl() + "/ok", rec.Success(), rec.Failure(), rec.Finally(), {});
    ASSERT_NE(op, nullptr);
    EXPECT_EQ(op->mode, Mode::None);
    op->Start();
    EXPECT_TRUE(rec.calls.empty());
    EXPECT_EQ(op->mode, Mode::Connect);
    EXPECT_EQ(op->status, Status::Pending);
    EXPECT_FALSE(op->isComplete);
    ASSERT_TRUE(FramesUntil([&] { return rec.Finished(); }));
}

TEST_F(JsonOperationTest, ARequestOutlivesTheSceneThatMadeIt) {
    engine::SceneRegistry::Register("WebClientNextScene", [](engine::Scene&) {});
    test_support::ServerReply slow = ServerReply::Json("{}");
    slow.delay = std::chrono::milliseconds(100);
    server->On("/slow", slow);
    Recorder rec;
    auto op = JsonManager::Create(server->baseUrl() + "/slow", rec.Success(), rec.Failure(), rec.Finally(), {"a", "1"});
    ASSERT_NE(op, nullptr);
    op->Start();
    auto load = engine::SceneManager::LoadSceneAsync("WebClientNextScene");
    ASSERT_TRUE(FramesUntil([&] { return load->isDone; }));
    EXPECT_TRUE(managerObject);
    ASSERT_TRUE(FramesUntil([&] { return rec.Finished(); }));
    EXPECT_EQ(rec.Lists(), (std::vector<std::string>{"success", "finally"}));
    engine::SceneRegistry::Unregister("WebClientNextScene");
}

// --- the time limit ---

class TimeLimitTest : public WebClientTest {
protected:
    // A request the server holds: sent, and waiting for an answer that does not come.
    std::shared_ptr<JsonOperation> StartHeld(Recorder& rec) {
        server->On("/held", ServerReply::Never());
        auto op = JsonManager::Create(server->baseUrl() + "/held", rec.Success(), rec.Failure(), rec.Finally(),
                                      {"device_id", "x"});
        EXPECT_NE(op, nullptr);
        if (!op) return op;
        op->Start();
        EXPECT_TRUE(FramesUntil([&] { return server->requestCount() == 1; }));
        return op;
    }
};

TEST_F(TimeLimitTest, ServerThatNeverAnswersTimesOutAfterThirtySecondsOfClockTime) {
    Recorder rec;
    auto op = StartHeld(rec);
    ASSERT_NE(op, nullptr);
    clock().Advance(29.5);
    eng().RunFrames(1, 0.0f);
    EXPECT_TRUE(rec.calls.empty()) << "timed out before 30 s";

    clock().Advance(0.5);
    eng().RunFrames(1, 0.0f);
    ASSERT_EQ(rec.Lists(), (std::vector<std::string>{"failure", "finally"}));
    EXPECT_EQ(rec.calls[0].status, Status::TimeOut);
    EXPECT_EQ(rec.calls[0].mode, Mode::Failure);
    EXPECT_TRUE(rec.calls[1].isComplete);
    EXPECT_TRUE(log.Contains("タイムアウトしました。"));

    // The late answer (the server lets the request go when it stops) changes nothing.
    server->Stop();
    ASSERT_TRUE(FramesUntil([&] { return op->request->isDone(); }));
    eng().RunFrames(3);
    EXPECT_EQ(rec.calls.size(), 2u);
    EXPECT_EQ(op->status, Status::TimeOut);
    EXPECT_EQ(op->mode, Mode::Failure);
}

TEST_F(TimeLimitTest, ATimedOutRequestFreesItsConnection) {
    ServerReply drip = ServerReply::Json(R"({"eof":true})");
    drip.drip = std::chrono::milliseconds(10);
    server->On("/drip", drip);
    Recorder rec;
    auto op = JsonManager::Create(server->baseUrl() + "/drip", rec.Success(), rec.Failure(), rec.Finally(), {"a", "1"});
    ASSERT_NE(op, nullptr);
    op->Start();
    ASSERT_TRUE(FramesUntil([&] { return server->requestCount() == 1; }));
    clock().Advance(30);
    eng().RunFrames(1, 0.0f);
    ASSERT_EQ(rec.Lists(), (std::vector<std::string>{"failure", "finally"}));
    EXPECT_EQ(op->status, Status::TimeOut);
    // Frames of real length: the server sees the connection closed within a few of them.
    bool closed = false;
    for (int frame = 0; frame < 10 && !closed; ++frame) {
        eng().RunFrames(1, 1.0f / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
        closed = server->closedDrips() == 1;
    }
    EXPECT_TRUE(closed);
    EXPECT_EQ(engine::net::EngineHttp::Current().inFlight(), 0u);
    EXPECT_EQ(rec.calls.size(), 2u);
}

TEST_F(TimeLimitTest, TimeSpentPausedCounts) {
    Recorder rec;
    auto op = StartHeld(rec);
    ASSERT_NE(op, nullptr);
    eng().Pause(31);
    eng().RunFrames(1, 0.0f);
    ASSERT_EQ(rec.Lists(), (std::vector<std::string>{"failure", "finally"}));
    EXPECT_EQ(rec.calls[0].status, Status::TimeOut);
}

TEST_F(TimeLimitTest, SettingThePhoneClockNeitherHastensNorStallsIt) {
    Recorder rec;
    auto op = StartHeld(rec);
    ASSERT_NE(op, nullptr);
    const engine::DateTime now = engine::Clock::UtcNow();
    clock().SetUtc(now.AddDays(1));
    eng().RunFrames(2, 0.0f);
    EXPECT_TRUE(rec.calls.empty()) << "a clock set forward timed the request out";

    clock().SetUtc(now.AddDays(-1));
    eng().RunFrames(2, 0.0f);
    clock().Advance(30);
    eng().RunFrames(1, 0.0f);
    ASSERT_EQ(rec.Lists(), (std::vector<std::string>{"failure", "finally"}));
    EXPECT_EQ(rec.calls[0].status, Status::TimeOut);
}

// Exact frame timing needs the scripted transport: the reply is there on the first frame after a
// pause longer than the time limit.
TEST_F(WebClientTest, ReplyWaitingAfterALongPauseIsJudgedByTheReply) {
    auto scripted = std::make_shared<engine::net::ScriptedTransport>();
    scripted->Queue(engine::net::ScriptedReply::Answer(R"({"eof":true})", 200, 1));
    engine::net::EngineHttp::Current().SetTransport(scripted);

    Recorder rec;
    auto op =
        JsonManager::Create("https://127.0.0.1:9/user/x", rec.Success(), rec.Failure(), rec.Finally(), {"a", "1"});
    ASSERT_NE(op, nullptr);
    op->Start();
    eng().Pause(45);
    eng().RunFrames(1, 0.0f);
    ASSERT_EQ(rec.Lists(), (std::vector<std::string>{"success", "finally"}));
    EXPECT_EQ(op->status, Status::Pending);
    ASSERT_EQ(scripted->received().size(), 1u);
}

// --- what reaches the server ---

TEST_F(JsonOperationTest, FieldsArriveInOrderAsAUtf8FormPost) {
    server->On("/form", ServerReply::Json("{}"));
    Recorder rec;
    RunRequest("/form", rec,
               {"device_id", "abc123", "user_name", "ポチ太郎", "comment", "a&b=c+d e%", "empty", "", "app_ver", "1"});
    const auto requests = server->requests();
    ASSERT_EQ(requests.size(), 1u);
    const auto& r = requests[0];
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.path, "/form");
    EXPECT_EQ(r.query, "");
    EXPECT_EQ(r.Header("Content-Type"), "application/x-www-form-urlencoded");
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"device_id", "abc123"}, {"user_name", "ポチ太郎"}, {"comment", "a&b=c+d e%"}, {"empty", ""}, {"app_ver", "1"}};
    EXPECT_EQ(r.form, expected);
    // The name travels as its UTF-8 bytes, percent-encoded.
    EXPECT_NE(r.body.find("user_name=%E3%83%9D%E3%83%81%E5%A4%AA%E9%83%8E"), std::string::npos) << r.body;
}

TEST_F(JsonOperationTest, NoFieldsIsAGetOnTheSameAddress) {
    server->On("/Purchase/GetProductList", ServerReply::Json("{}"));
    Recorder rec;
    auto op = RunRequest("/Purchase/GetProductList", rec);
    const auto requests = server->requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].path, "/Purchase/GetProductList");
    EXPECT_EQ(requests[0].body, "");
    EXPECT_EQ(rec.Lists(), (std::vector<std::string>{"success", "finally"}));
}

TEST_F(JsonOperationTest, FieldsChangedAfterCreationGoOutWithTheNextStart) {
    server->On("/changed", ServerReply::Json("{}"));
    Recorder rec;
    auto op = JsonManager::Create(server->baseUrl() + "/changed", rec.Success(), rec.Failure(), rec.Finally(),
                                  {"a", "1", "b", "2"});
    ASSERT_NE(op, nullptr);
    op->RemoveAtWebForm({"a", "", "missing"});
    op->AddWebForm({"c", "3"});
    op->Start();
    ASSERT_TRUE(FramesUntil([&] { return rec.Finished(); }));
    const std::vector<std::pair<std::string, std::string>> expected = {{"b", "2"}, {"c", "3"}};
    EXPECT_EQ(server->requests().at(0).form, expected);
}

TEST_F(JsonOperationTest, AnOddFieldListIsReportedAndSendsNoFields) {
    server->On("/odd", ServerReply::Json("{}"));
    Recorder rec;
    RunRequest("/odd", rec, {"generate_id", "abc", "type"});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Hash requires an even number of arguments!"));
    const auto requests = server->requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_TRUE(requests[0].form.empty());
    EXPECT_EQ(rec.Lists(), (std::vector<std::string>{"success", "finally"}));
}

// --- making a request ---

TEST_F(JsonOperationTest, NoManagerOrNoAddressGivesNoRequest) {
    const std::string url = server->baseUrl() + "/x";
    EXPECT_EQ(JsonManager::Create("", {}, {}, {}, {"a", "1"}), nullptr);
    EXPECT_TRUE(log.Contains("urlが設定されていません。"));

    engine::DestroyImmediate(managerObject.get());
    Recorder rec;
    EXPECT_EQ(JsonManager::Create(url, rec.Success(), rec.Failure(), rec.Finally(), {"a", "1"}), nullptr);
    EXPECT_TRUE(log.Contains("JsonManagerが見つかりませんでした。"));
    EXPECT_EQ(JsonManager::Create(url, rec.Success(), {"a", "1"}), nullptr);
    EXPECT_EQ(JsonManager::Create(url, {"a", "1"}), nullptr);
    eng().RunFrames(3);
    EXPECT_TRUE(rec.calls.empty());
    EXPECT_EQ(server->requestCount(), 0u);
}

TEST_F(JsonOperationTest, WithoutAFailureCallbackOnlyFinallyRunsOnFailure) {
    server->On("/missing", ServerReply::Json("{}", 404));
    Recorder rec;
    auto op = JsonManager::Create(server->baseUrl() + "/missing", rec.Success(), {}, rec.Finally(), {"a", "1"});
    ASSERT_NE(op, nullptr);
    EXPECT_EQ(op->failure.size(), 1u);  // the forwarder
    EXPECT_EQ(op->success.size(), 1u);
    op->Start();
    ASSERT_TRUE(FramesUntil([&] { return rec.Finished(); }));
    EXPECT_EQ(rec.Lists(), (std::vector<std::string>{"finally"}));
    EXPECT_EQ(op->status, Status::WebError);

    auto bare = JsonManager::Create(server->baseUrl() + "/missing", {"a", "1"});
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->failure.size(), 1u);
    EXPECT_TRUE(bare->success.empty());
    EXPECT_TRUE(bare->finally.empty());
}

// --- callbacks ---

TEST_F(JsonOperationTest, ACallbackAddedWhileTheListRunsIsCalledInTheSamePass) {
    server->On("/ok", ServerReply::Json("{}"));
    Recorder rec;
    std::vector<std::string> order;
    auto op = JsonManager::Create(server->baseUrl() + "/ok", Callback([&](JsonOperation* o) {
                                      order.push_back("first");
                                      o->AddSuccess({Callback([&](JsonOperation*) { order.push_back("added"); })});
                                  }),
                                  rec.Failure(), Callback([&](JsonOperation*) { order.push_back("finally"); }), {});
    ASSERT_NE(op, nullptr);
    op->Start();
    ASSERT_TRUE(FramesUntil([&] { return !order.empty() && order.back() == "finally"; }));
    EXPECT_EQ(order, (std::vector<std::string>{"first", "added", "finally"}));
}

TEST_F(JsonOperationTest, AHandlerOfAScreenThatIsGoneIsSkipped) {
    server->On("/ok", ServerReply::Json("{}"));
    auto* screenObject = engine::GameObject::Create("Screen");
    auto* screen = screenObject->AddComponent<ReplyScreen>();
    Recorder rec;
    auto op = JsonManager::Create(server->baseUrl() + "/ok", Callback(screen, &ReplyScreen::OnReply), rec.Failure(),
                                  rec.Finally(), {});
    ASSERT_NE(op, nullptr);
    op->Start();
    engine::DestroyImmediate(screenObject);
    ASSERT_TRUE(FramesUntil([&] { return rec.Finished(); }));
    EXPECT_EQ(rec.Lists(), (std::vector<std::string>{"finally"}));
    EXPECT_EQ(op->mode, Mode::Success);
}

TEST_F(JsonOperationTest, ACallbackThatThrowsStillLeadsToFinallyOnce) {
    server->On("/ok", ServerReply::Json("{}"));
    Recorder rec;
    auto op = JsonManager::Create(server->baseUrl() + "/ok",
                                  Callback([](JsonOperation*) { throw std::runtime_error("screen failed"); }),
                                  rec.Failure(), rec.Finally(), {});
    ASSERT_NE(op, nullptr);
    op->Start();
    ASSERT_TRUE(FramesUntil([&] { return rec.Finished(); }));
    eng().RunFrames(3);
    ASSERT_EQ(rec.Lists(), (std::vector<std::string>{"finally"}));
    EXPECT_TRUE(rec.calls[0].isComplete);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "screen failed"));
}

TEST_F(JsonOperationTest, AnExtraJudgementThatHoldsTurnsAnAcceptedReplyIntoAFailure) {
    server->On("/ok", ServerReply::Json(R"({"eof":true})"));
    Recorder rec;
    auto op = JsonManager::Create(server->baseUrl() + "/ok", rec.Success(), rec.Failure(), rec.Finally(), {});
    ASSERT_NE(op, nullptr);
    int judged = 0;
    op->addJudge = [&](JsonOperation*) { return ++judged > 0; };
    op->Start();
    ASSERT_TRUE(FramesUntil([&] { return rec.Finished(); }));
    EXPECT_EQ(rec.Lists(), (std::vector<std::string>{"failure", "finally"}));
    EXPECT_EQ(judged, 1);
    EXPECT_EQ(op->status, Status::Pending);
}

// --- reading the reply ---

TEST_F(JsonOperationTest, TheReplyIsParsedOncePerRecordType) {
    server->On("/profile", ServerReply::Json(R"({"user_id":7,"user_name":"ハナ","count":2,"extra":[1]})"));
    Recorder rec;
    auto op = RunRequest("/profile", rec);
    ASSERT_EQ(rec.Lists(), (std::vector<std::string>{"success", "finally"}));

    Profile* first = op->GetJson<Profile>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->user_id, 7);
    EXPECT_EQ(first->user_name, "ハナ");
    EXPECT_FALSE(first->eof);
    first->user_id = 99;  // a parse would bring the 7 back
    EXPECT_EQ(op->GetJson<Profile>(), first);
    EXPECT_EQ(first->user_id, 99);

    Counter* counter = op->GetJson<Counter>();
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->count, 2);
    Profile* again = op->GetJson<Profile>();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->user_id, 7);
}

TEST_F(JsonOperationTest, AnEmptyObjectReadsAsTheRecordsDefaults) {
    server->On("/empty", ServerReply::Json("{}"));
    Recorder rec;
    auto op = RunRequest("/empty", rec);
    Profile* p = op->GetJson<Profile>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->user_id, 0);
    EXPECT_EQ(p->user_name, "unset");
}

TEST_F(JsonOperationTest, AReplyThatDoesNotReadAsTheRecordGivesNothing) {
    const std::vector<std::string> bodies = {"{user_id: 3}", R"({"user_id":"three"})", R"({"user_id":1} {})"};
    int n = 0;
    for (const std::string& body : bodies) {
        SCOPED_TRACE(body);
        const std::string path = "/bad" + std::to_string(n++);
        server->On(path, ServerReply::Json(body));
        Recorder rec;
        log.Clear();
        auto op = RunRequest(path, rec);
        ASSERT_EQ(rec.Lists(), (std::vector<std::string>{"success", "finally"}));  // acceptance does not parse
        EXPECT_EQ(op->GetJson<Profile>(), nullptr);
        EXPECT_TRUE(log.Contains("FormatException: Input string was not in the correct format"));
        EXPECT_TRUE(log.Contains("JSONキャスト失敗 : Profile"));
    }
}

TEST_F(JsonOperationTest, NoRecordBeforeTheReplyOrAfterAFailure) {
    server->On("/held", ServerReply::Never());
    server->On("/error", ServerReply::Json(R"({"user_id":1})", 503));
    Recorder held;
    auto waiting = JsonManager::Create(server->baseUrl() + "/held", held.Success(), held.Failure(), held.Finally(), {});
    ASSERT_NE(waiting, nullptr);
    EXPECT_EQ(waiting->GetJson<Profile>(), nullptr);  // not started
    waiting->Start();
    EXPECT_EQ(waiting->GetJson<Profile>(), nullptr);  // not done

    Recorder rec;
    auto failed = RunRequest("/error", rec);
    EXPECT_EQ(rec.Lists(), (std::vector<std::string>{"failure", "finally"}));
    EXPECT_EQ(failed->GetJson<Profile>(), nullptr);
}

}  // namespace
