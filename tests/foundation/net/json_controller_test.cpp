#include "foundation/net/bv/JsonController.h"

#include <any>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/foundation/net/web_client_fixture.h"

namespace {

using namespace webtest;
using BV::Json::JsonBase;
using BV::Json::JsonConnectionStatus;
using BV::Json::JsonController;
using test_support::ServerReply;
using Form = std::vector<std::pair<std::string, std::string>>;

struct ProductList : JsonBase {
    std::vector<std::string> productIds;
    ENGINE_JSON_FIELDS_WITH_BASE(JsonBase, productIds)
};

// What the two callbacks of one controller saw.
template <class Result>
struct Outcome {
    int successes = 0;
    int failures = 0;
    std::optional<Result> record;

    typename JsonController<Result>::SuccessCallback Success() {
        return [this](const Result& r) {
            ++successes;
            record = r;
        };
    }
    BV::Json::JsonControllerCore::FailureCallback Failure() {
        return [this] { ++failures; };
    }
    int calls() const { return successes + failures; }
};

class JsonControllerTest : public WebClientTest {
protected:
    template <class Result>
    bool UntilComplete(const JsonController<Result>& controller) {
        return FramesUntil([&] { return controller.IsComplete(); }, 100000);
    }
};

struct ReplyCase {
    const char* name;
    int status;
    std::string body;
    JsonConnectionStatus outcome;
};

TEST_F(JsonControllerTest, TheServerStatesSuccessInsideTheReply) {
    const std::vector<ReplyCase> cases = {
        {"empty object", 200, "{}", JsonConnectionStatus::Failure},
        {"complete", 200, R"({"eof":true,"error":"","serverDateTime":"d"})", JsonConnectionStatus::Success},
        {"an error", 200, R"({"eof":true,"error":"x"})", JsonConnectionStatus::Failure},
        {"not json", 200, "abc", JsonConnectionStatus::JsonLack},
        {"broken json", 200, "{bad}", JsonConnectionStatus::Failure},
        {"space after", 200, "{\"eof\":true} ", JsonConnectionStatus::JsonLack},
        {"server error with a json body", 500, R"({"eof":true,"error":""})", JsonConnectionStatus::JsonLack},
    };
    int n = 0;
    for (const ReplyCase& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        const std::string path = "/InstallReferrer/Register" + std::to_string(n++);
        server->On(path, ServerReply::Json(c.body, c.status));
        Outcome<JsonBase> seen;
        JsonController<JsonBase> controller(server->baseUrl() + path, seen.Success(), seen.Failure(),
                                            {"generate_id", std::string("dev-0001-abcdef"), "click", 0});
        EXPECT_EQ(controller.CurrentStatus(), JsonConnectionStatus::Connecting);
        EXPECT_EQ(seen.calls(), 0) << "a callback inside the constructor";
        ASSERT_TRUE(UntilComplete(controller));
        EXPECT_EQ(controller.CurrentStatus(), c.outcome);
        const bool success = c.outcome == JsonConnectionStatus::Success;
        EXPECT_EQ(seen.successes, success ? 1 : 0);
        EXPECT_EQ(seen.failures, success ? 0 : 1);
        const std::string line = "JsonController : " + std::string(BV::Json::StatusName(c.outcome)) + "\nUrl : ";
        EXPECT_EQ(controller.Log().rfind(line, 0), 0u) << controller.Log();
        EXPECT_TRUE(log.Contains(success ? engine::LogLevel::Info : engine::LogLevel::Error, line));
        EXPECT_EQ(log.Count(engine::LogLevel::Error) == 0, success);
        EXPECT_FALSE(log.Contains("dev-0001-abcdef"));
        EXPECT_NE(controller.Log().find("Post click : 0"), std::string::npos);
        // Only a reply that passes the brace test and does not read is a deserialization failure.
        EXPECT_EQ(log.Contains(engine::LogLevel::Error, "Jsonのデシリアライズに失敗 : \n"), c.body == "{bad}");
        if (success) {
            ASSERT_TRUE(seen.record);
            EXPECT_EQ(seen.record->serverDateTime, "d");
        }
    }
}

TEST_F(JsonControllerTest, ARefusedConnectionIsAJsonLackWithItsError) {
    const std::string url = server->baseUrl() + "/Purchase/GetProductList";
    server->Stop();
    Outcome<ProductList> seen;
    JsonController<ProductList> controller(url, seen.Success(), seen.Failure());
    ASSERT_TRUE(UntilComplete(controller));
    EXPECT_EQ(controller.CurrentStatus(), JsonConnectionStatus::JsonLack);
    EXPECT_EQ(seen.failures, 1);
    EXPECT_NE(controller.Log().find("\nerorr : "), std::string::npos) << controller.Log();
}

TEST_F(JsonControllerTest, NoAnswerInThirtySecondsIsATimeOutAndTheLateAnswerIsIgnored) {
    server->On("/held", ServerReply::Never());
    Outcome<JsonBase> seen;
    JsonController<JsonBase> controller(server->baseUrl() + "/held", seen.Success(), seen.Failure());
    ASSERT_TRUE(FramesUntil([&] { return server->requestCount() == 1; }));
    clock().Advance(29.5);
    eng().RunFrames(1, 0.0f);
    EXPECT_EQ(seen.calls(), 0);
    EXPECT_FALSE(controller.IsComplete());
    clock().Advance(0.5);
    eng().RunFrames(1, 0.0f);
    EXPECT_EQ(controller.CurrentStatus(), JsonConnectionStatus::TimeOut);
    EXPECT_TRUE(controller.IsComplete());
    EXPECT_EQ(seen.failures, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "JsonController : TimeOut\nUrl : "));
    server->Stop();
    eng().RunFrames(5);
    EXPECT_EQ(seen.calls(), 1);
    EXPECT_EQ(controller.CurrentStatus(), JsonConnectionStatus::TimeOut);
}

TEST_F(JsonControllerTest, AHeldRequestFailsOnceTheConnectionStalls) {
    eng().app().config["stall_seconds"] = "1";
    server->On("/held", ServerReply::Never());
    Outcome<JsonBase> seen;
    JsonController<JsonBase> controller(server->baseUrl() + "/held", std::nullopt, seen.Success(), seen.Failure());
    ASSERT_TRUE(UntilComplete(controller));
    EXPECT_EQ(controller.CurrentStatus(), JsonConnectionStatus::JsonLack);
    EXPECT_EQ(seen.failures, 1);
}

struct SentCase {
    const char* name;
    std::vector<std::any> fields;
    const char* method;
    Form sent;
    const char* error;  // the error line, or ""
};

TEST_F(JsonControllerTest, FieldsTheServerReceives) {
    using List = std::vector<std::any>;
    const std::vector<SentCase> cases = {
        {"list, depth first", {"ids", List{1, List{2, 3}}}, "POST", {{"ids", "1"}, {"ids", "2"}, {"ids", "3"}}, ""},
        {"absent referrer, zero click",
         {"generate_id", std::string("dev"), "referrer", std::any(), "click", 0, "begin", 1767000000123LL},
         "POST",
         {{"generate_id", "dev"}, {"click", "0"}, {"begin", "1767000000123"}},
         ""},
        {"absent element", {"ids", List{std::any(), 4}}, "POST", {{"ids", ""}, {"ids", "4"}}, ""},
        {"odd list",
         {"generate_id", std::string("dev"), "referrer"},
         "GET",
         {},
         "Postするkeyとobjectの数が一致していません"},
        {"no fields", {}, "GET", {}, ""},
    };
    int n = 0;
    for (const SentCase& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        const std::string path = "/sent" + std::to_string(n++);
        server->On(path, ServerReply::Json(R"({"eof":true,"error":""})"));
        Outcome<JsonBase> seen;
        JsonController<JsonBase> controller(server->baseUrl() + path, seen.Success(), seen.Failure(), c.fields);
        ASSERT_TRUE(UntilComplete(controller));
        EXPECT_EQ(controller.CurrentStatus(), JsonConnectionStatus::Success);  // judged normally
        const auto requests = server->requests();
        ASSERT_EQ(requests.size(), static_cast<std::size_t>(n));
        EXPECT_EQ(requests.back().method, c.method);
        EXPECT_EQ(requests.back().form, c.sent);
        if (*c.error) {
            EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.error));
        }
    }
}

TEST_F(JsonControllerTest, EachReplyTypeGetsItsOwnPersistentHost) {
    engine::SceneRegistry::Register("ControllerNextScene", [](engine::Scene&) {});
    server->On("/InstallReferrer/Register", ServerReply::Json(R"({"eof":true,"error":""})"));
    server->On("/Purchase/GetProductList", ServerReply::Json(R"({"eof":true,"error":"","productIds":["p1"]})"));
    EXPECT_FALSE(JsonController<JsonBase>::routineHost);
    Outcome<JsonBase> referrer;
    JsonController<JsonBase> first(server->baseUrl() + "/InstallReferrer/Register", referrer.Success(),
                                   referrer.Failure(), {"generate_id", std::string("dev")});
    ASSERT_TRUE(JsonController<JsonBase>::routineHost);
    EXPECT_EQ(JsonController<JsonBase>::routineHost->gameObject()->name, "Json Thread");
    EXPECT_FALSE(JsonController<ProductList>::routineHost);

    Outcome<ProductList> products;
    JsonController<ProductList> second(server->baseUrl() + "/Purchase/GetProductList", products.Success(),
                                       products.Failure());
    ASSERT_TRUE(JsonController<ProductList>::routineHost);
    EXPECT_NE(JsonController<ProductList>::routineHost->gameObject(),
              JsonController<JsonBase>::routineHost->gameObject());
    EXPECT_EQ(JsonController<ProductList>::routineHost->gameObject()->name, "Json Thread");

    // A request in flight goes on through a scene load; a later one of the same type shares the host.
    auto load = engine::SceneManager::LoadSceneAsync("ControllerNextScene");
    ASSERT_TRUE(FramesUntil([&] { return load->isDone && first.IsComplete() && second.IsComplete(); }));
    EXPECT_EQ(referrer.successes, 1);
    ASSERT_EQ(products.successes, 1);
    EXPECT_EQ(products.record->productIds, (std::vector<std::string>{"p1"}));
    auto* host = JsonController<JsonBase>::routineHost.get();
    ASSERT_NE(host, nullptr);
    JsonController<JsonBase> third(server->baseUrl() + "/InstallReferrer/Register", referrer.Success(),
                                   referrer.Failure());
    EXPECT_EQ(JsonController<JsonBase>::routineHost.get(), host);
    ASSERT_TRUE(UntilComplete(third));
    EXPECT_EQ(referrer.successes, 2);
    engine::SceneRegistry::Unregister("ControllerNextScene");
}

TEST_F(JsonControllerTest, AnEmptyAddressSendsNothingAndCallsNothing) {
    Outcome<JsonBase> seen;
    JsonController<JsonBase> controller("", seen.Success(), seen.Failure(), {"a", 1});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "urlが設定されていません。"));
    eng().RunFrames(3);
    clock().Advance(60);
    eng().RunFrames(3);
    EXPECT_EQ(seen.calls(), 0);
    EXPECT_FALSE(controller.IsComplete());
    EXPECT_EQ(server->requestCount(), 0u);
}

TEST_F(JsonControllerTest, ACallbackThatThrowsStillLeavesTheOutcomeLine) {
    server->On("/ok", ServerReply::Json(R"({"eof":true,"error":""})"));
    JsonController<JsonBase> controller(
        server->baseUrl() + "/ok", [](const JsonBase&) { throw std::runtime_error("store screen failed"); }, [] {});
    ASSERT_TRUE(UntilComplete(controller));
    EXPECT_EQ(controller.CurrentStatus(), JsonConnectionStatus::Success);
    EXPECT_EQ(controller.Log().rfind("JsonController : Success\n", 0), 0u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "store screen failed"));
}

}  // namespace
