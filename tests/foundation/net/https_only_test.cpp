// Every web client of the game sends the device id, so none of them speaks plain http, whoever gave
// the address: a plain server never sees a request, and the request ends in its failure path.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "foundation/net/bv/JsonController.h"
#include "tests/foundation/net/web_client_fixture.h"

namespace {

using namespace webtest;

struct ClientCase {
    const char* name;
    // Sends one request on the address; true once it has ended in its failure path.
    std::function<std::function<bool()>(const std::string& url)> send;
};

class HttpsOnlyTest : public WebClientTest {};

TEST_F(HttpsOnlyTest, EveryClientRefusesAPlainAddress) {
    test_support::LocalHttpServer plain;
    plain.SetDefault(test_support::ServerReply::Json(R"({"eof":true,"error":""})"));
    ASSERT_EQ(plain.baseUrl().rfind("http://", 0), 0u);

    Recorder main;
    OlderRecorder older;
    int storeFailures = 0;
    std::optional<BV::Json::JsonController<BV::Json::JsonBase>> store;
    const ClientCase cases[] = {
        {"main",
         [&](const std::string& url) -> std::function<bool()> {
             auto op = JsonManager::Create(url, main.Success(), main.Failure(), main.Finally(), {"device_id", "d-1"});
             if (op) op->Start();
             return [&, op] { return main.Finished() && main.Lists().front() == "failure"; };
         }},
        {"older",
         [&](const std::string& url) -> std::function<bool()> {
             auto op = Brivo::JsonManager::Create(url, older.Success(), older.Failure(), older.Finally(),
                                                  {"device_id", "d-1"});
             if (op) op->Start();
             return [&, op] { return older.Finished() && older.Lists().front() == "failure"; };
         }},
        {"store",
         [&](const std::string& url) -> std::function<bool()> {
             store.emplace(
                 url, [](const BV::Json::JsonBase&) {}, [&] { ++storeFailures; },
                 std::vector<std::any>{std::string("generate_id"), std::string("d-1")});
             return [&] { return storeFailures == 1; };
         }},
    };
    for (const ClientCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (const std::string& url :
             {plain.baseUrl() + "/user/x", "HTTP://127.0.0.1:" + std::to_string(plain.port()) + "/user/x"}) {
            SCOPED_TRACE(url);
            main = {};
            older = {};
            storeFailures = 0;
            const std::function<bool()> failed = c.send(url);
            ASSERT_TRUE(FramesUntil(failed));
            EXPECT_EQ(plain.requestCount(), 0u);
        }
    }
}

// The same clients still reach an https server (the fixture's).
TEST_F(HttpsOnlyTest, AnHttpsAddressIsSent) {
    server->SetDefault(test_support::ServerReply::Json(R"({"eof":true,"error":""})"));
    OlderRecorder older;
    auto op = Brivo::JsonManager::Create(server->baseUrl() + "/user/x", older.Success(), older.Failure(),
                                         older.Finally(), {"device_id", "d-1"});
    ASSERT_NE(op, nullptr);
    op->Start();
    ASSERT_TRUE(FramesUntil([&] { return older.Finished(); }));
    EXPECT_EQ(server->requestCount(), 1u);

    int successes = 0;
    BV::Json::JsonController<BV::Json::JsonBase> store(
        server->baseUrl() + "/store", [&](const BV::Json::JsonBase&) { ++successes; }, [] {},
        std::vector<std::any>{std::string("generate_id"), std::string("d-1")});
    ASSERT_TRUE(FramesUntil([&] { return store.IsComplete(); }));
    EXPECT_EQ(successes, 1);
}

}  // namespace
