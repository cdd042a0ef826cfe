/*
 * Checks how addresses are built from the "server" setting, and what becomes of requests when that
 * setting is empty or names a plain HTTP server. The UrlTest cases read the addresses without
 * sending anything; the OfflineTest cases send through Service builders with only the main
 * client's manager present. Table addresses are settled at the first look-up of an engine run,
 * while the base and a few others are built on each call, so a test has to configure the server
 * before its first look-up.
 */
#include "foundation/net/URL.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/net/Service.h"
#include "tests/foundation/net/web_client_fixture.h"

namespace {

using Brightvale::Runtime::Web::Json::URL;
using namespace webtest;

class UrlTest : public testsupport::EngineTest {
protected:
    // Changes only the setting; a table already built in this run keeps its old addresses.
    void Configure(const std::string& server) { eng().app().config["server"] = server; }
};

TEST_F(UrlTest, EveryAddressIsTheHttpsBaseFollowedByItsPath) {
    Configure("127.0.0.1:8443");
    struct Entry {
        // Table functions return a reference to a string and take no argument, which lets one loop
        // go through them. The addresses outside the table are checked singly after it.
        const std::string& (*field)();
        const char* path;
    };
    const std::vector<Entry> table = {
        {&URL::UpdateUserStatus, "/user/updateUserStatus"},
        {&URL::InsertUserLogin, "/history/insertUserLogin"},
        {&URL::InsertUserAction, "/history/insertUserAction"},
        {&URL::InsertUserAction2, "/history/insertUserAction2"},
        {&URL::InsertUserAction2_2, "/history/insertUserAction2_2"},
        {&URL::LoadAdStatus, "/user/loadAdStatus"},
        {&URL::LoadAdStatusById, "/user/loadAdStatusById"},
        {&URL::LoadIncentiveFlgResource, "/user/loadIncentiveFlgResource"},
        {&URL::UtilFlags, "/user/checkUtil"},
        {&URL::InsertUserItems, "/history/insertUserItems"},
        {&URL::RequestPresentList, "/user/requestPresentList"},
        {&URL::RequestPresentHistory, "/user/requestPresentHistory"},
        {&URL::RequestPresentItem, "/user/requestPresentItem"},
        {&URL::LoadCurrentEvent, "/battle/LoadCurrentEvent"},
        {&URL::LoadEventRewards, "/battle/LoadEventRewards"},
        {&URL::LoadEventUserRank, "/battle/LoadEventUserRank"},
        {&URL::InsertEventUserScore, "/battle/insertEventUserScore"},
        {&URL::LoadUserStatusJoin, "/user/loadUserStatusJoin"},
        {&URL::UpdateJoinStatus, "/user/updateJoinStatus"},
        {&URL::DeviceLoadChangeCode, "/device/loadChangeCode"},
        {&URL::DeviceExecuteDeviceChange, "/device/executeDeviceChange"},
        {&URL::LoadProductInfo, "/user/loadProductInfo"},
        {&URL::UpdateUserScore2, "/battle/updateUserScore2"},
        {&URL::LoadUserRank2, "/battle/loadUserRank2"},
        {&URL::UpdateUserOuchiInfo, "/friend/updateUserOuchiInfo"},
        {&URL::LoadUserOuchiInfo, "/friend/loadUserOuchiInfo"},
        {&URL::LoadOuchiUserList, "/friend/loadOuchiUserList"},
        {&URL::LoadNadeEsaRank, "/battle/loadNadeEsaRank"},
        {&URL::LoadAdTable, "/ad/loadAdTable"},
        {&URL::Tweet, "/twitter/tweet"},
        {&URL::SendMessage, "/line/sendMessage"},
        {&URL::RemoveAccount, "/user/RemoveAccount"},
    };
    // Notices an entry dropped from the list above, which the loop alone would pass over.
    ASSERT_EQ(table.size(), 32u);
    // The comparison is case-sensitive, and the paths are mixed: /battle/LoadCurrentEvent has a
    // capital where /battle/loadUserRank2 has none.
    for (const Entry& e : table) EXPECT_EQ(e.field(), std::string("https://127.0.0.1:8443") + e.path);
    // The path ends in a 2 that the function's name lacks.
    EXPECT_EQ(URL::LoadMstSale(), "https://127.0.0.1:8443/user/loadMstSale2");
    EXPECT_EQ(URL::Referrer(), "https://127.0.0.1:8443/InstallReferrer/Register");
    EXPECT_EQ(URL::Purchase("GetMstProduct"), "https://127.0.0.1:8443/Purchase/GetMstProduct");
    EXPECT_EQ(URL::Purchase("GetProductList"), "https://127.0.0.1:8443/Purchase/GetProductList");
}

TEST_F(UrlTest, TheBaseIsHttpsWhateverTheSettingSaysOrTheDeviceIs) {
    struct Case {
        const char* setting;
        const char* base;
    };
    const std::vector<Case> cases = {
        {"127.0.0.1:8443", "https://127.0.0.1:8443"},
        {"https://127.0.0.1:8443", "https://127.0.0.1:8443"},
        {"https://127.0.0.1:8443/", "https://127.0.0.1:8443"},
        {"http://localhost:8080", "https://localhost:8080"},
        {"HTTP://localhost", "https://localhost"},
        {"  localhost  ", "https://localhost"},
        {"", ""},
        {"https://", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        Configure(c.setting);
        // The base is read from the setting at each call, so all cases can share one engine run.
        EXPECT_EQ(URL::AWSMain(), c.base);
    }
    // Older devices (API level below 26) included.
    EXPECT_EQ(URL::Scheme(true), "https");
    // The argument makes no difference to the result.
    EXPECT_EQ(URL::Scheme(false), "https");
}

TEST_F(UrlTest, TheTableIsFixedAtItsFirstUseInARun) {
    Configure("127.0.0.1:1111");
    EXPECT_EQ(URL::LoadUserRank2(), "https://127.0.0.1:1111/battle/loadUserRank2");
    Configure("127.0.0.1:2222");
    EXPECT_EQ(URL::LoadUserRank2(), "https://127.0.0.1:1111/battle/loadUserRank2");
    // Asked for the first time after the change, yet still on port 1111: the first look-up settles
    // the whole table, not just the entry read.
    EXPECT_EQ(URL::RemoveAccount(), "https://127.0.0.1:1111/user/RemoveAccount");
    // The base and the addresses built on each call follow the setting.
    EXPECT_EQ(URL::AWSMain(), "https://127.0.0.1:2222");
    EXPECT_EQ(URL::LoadMstSale(), "https://127.0.0.1:2222/user/loadMstSale2");

    // A new run reads the setting again.
    RestartEngine();
    // Has to come after the restart and before the next look-up, which builds the new run's table.
    Configure("127.0.0.1:3333");
    EXPECT_EQ(URL::LoadUserRank2(), "https://127.0.0.1:3333/battle/loadUserRank2");
}

// --- where the requests go ---

class OfflineTest : public testsupport::EngineTest {
protected:
    // Makes no server and leaves the setting alone. The manager is still needed, since without it
    // the builders return null and no failure callback could run.
    void SetUp() override {
        Debug::SetIsDebugBuild(true);
        engine::GameObject::Create("JsonManager")->AddComponent<JsonManager>();
    }
};

TEST_F(OfflineTest, WithoutAGameServerEveryRequestFailsIntoItsFailurePath) {
    Recorder rec;
    auto op = Service::LoadUserStatusOrvel12(rec.Success(), rec.Failure(), rec.Finally(), "abcdef123456");
    ASSERT_NE(op, nullptr);
    // With an empty base the address is the bare path.
    EXPECT_EQ(op->url, "/user/loadUserStatusJoin");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No game server is configured"));
    // The failure comes in a later frame, so the caller already holds the operation when its
    // callbacks run.
    EXPECT_TRUE(rec.calls.empty());  // not inside the builder
    ASSERT_TRUE(eng().RunUntil([&] { return rec.Finished(); }, 10));
    ASSERT_EQ(rec.Lists(), (std::vector<std::string>{"failure", "finally"}));
    EXPECT_EQ(rec.calls[0].status, Status::WebError);
}

// A server given with "http://" is still spoken to over TLS: a plain server never sees a request.
TEST_F(OfflineTest, AServerGivenAsPlainHttpIsStillReachedOverHttps) {
    test_support::LocalHttpServer plain;
    plain.SetDefault(test_support::ServerReply::Json("{}"));
    eng().app().config["server"] = plain.baseUrl();
    ASSERT_EQ(plain.baseUrl().rfind("http://", 0), 0u);

    Recorder rec;
    auto op = Service::DeviceLoadChangeCode(rec.Success(), rec.Failure(), rec.Finally(), "abcdef123456");
    ASSERT_NE(op, nullptr);
    EXPECT_EQ(op->url.rfind("https://127.0.0.1:", 0), 0u) << op->url;
    bool finished = false;
    // The connection attempt takes real time, so each pass sleeps a millisecond, while 0.0f keeps
    // clock time still so that it can't end as a time-out.
    for (int i = 0; i < 5000 && !finished; ++i) {
        eng().Step(0.0f);
        finished = rec.Finished();
        if (!finished) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(finished);
    ASSERT_EQ(rec.Lists(), (std::vector<std::string>{"failure", "finally"}));
    EXPECT_EQ(rec.calls[0].status, Status::WebError);
    // The TLS greeting isn't an HTTP request, so the plain server counts none and no form field
    // reaches it unencrypted.
    EXPECT_EQ(plain.requestCount(), 0u);
}

}  // namespace
