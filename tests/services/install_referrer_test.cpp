// The install referrer: the plug-in's answer through its own receiver, what is stored, and the
// registration with the game server.
#include <regex>
#include <string>
#include <vector>

#include "engine/android/android_bridge.h"
#include "engine/android/class_names.h"
#include "engine/core/application.h"
#include "engine/store/store.h"
#include "foundation/android/AndroidApiLevel.h"
#include "services/analytics/InstallReferrer.h"
#include "tests/app/main_manager_fixture.h"

namespace maintest {
namespace {

using BV::InstallReferrer;
using test_support::ServerReply;

// Drives the referrer code from the plug-in's scripted answer to the form that reaches the test
// server. Initialize marks the install as registered and asks the plug-in; the answer comes back
// as a message to a receiver object, is split into referrer, click and begin, stored in the
// settings, and posted with the device id. The tests look at both ends: the settings and log
// inside the app, and the posts the server received. The server's posts outlive a Restart while
// the app's run does not, so tests that go round several times count posts relative to a starting
// number.
constexpr const char* kRegister = "/InstallReferrer/Register";

class InstallReferrerTest : public MainManagerTest {
protected:
    void SetUp() override {
        MainManagerTest::SetUp();
        // A skip in the base SetUp only returns from that function, so this one has to check for
        // it before it uses the server.
        if (IsSkipped()) return;
        server->On(kRegister, ServerReply::Json(R"({"eof":true,"error":""})"));
    }
    engine::android::AndroidBridge& bridge() { return engine::android::AndroidBridge::Current(); }
    void Answer(const std::string& text) { bridge().device().installReferrer.rawAnswer = text; }
    // Counts only the asks made on the current run's bridge; after a Restart the count begins at
    // zero again.
    std::size_t Asks() { return bridge().CallsTo(engine::android::classes::kInstallReferrer, "getReferrer").size(); }
    // Frames enough for the answer, and for a registration that was sent to arrive.
    void Settle() {
        // The condition below is never true, so FramesUntil goes on to its limit of 30 instead of
        // stopping early. That gives an unwanted post the time to show up.
        Frames(3);
        FramesUntil([&] { return false; }, 30);
    }
};

// Fields are stored one by one from the left, and the first one that does not parse ends the work.
// "r,1,z" therefore leaves the referrer and click 1 behind, but no begin and no registration.
TEST_F(InstallReferrerTest, AnswersAreStoredAndRegisteredAsTheyParse) {
    struct Case {
        const char* answer;
        bool stored;  // the referrer was stored
        const char* referrer;
        bool clickStored, beginStored;
        long long click, begin;
        int namedPairs;  // -1: no query stored
        bool registered;
    };
    // "x,1" has too few fields, so not even its referrer is kept. "a,b,100,200" has one too many:
    // "b" lands in the click's place and fails as a number. An empty referrer, as in ",5,6", is
    // still a stored value and is registered.
    const Case cases[] = {
        {"a=1&b=2,100,200", true, "a=1&b=2", true, true, 100, 200, 2, true},
        {"x,1", false, "", false, false, 0, 0, -1, false},
        {"r,1,z", true, "r", true, false, 1, 0, -1, false},
        {"a,b,100,200", true, "a", false, false, 0, 0, -1, false},
        {",5,6", true, "", true, true, 5, 6, -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        Restart();
        // Without this the registered flag of the previous case would suppress the ask, and its
        // stored values would pass for this case's.
        engine::Settings::DeleteAll();
        server->On(kRegister, ServerReply::Json(R"({"eof":true,"error":""})"));
        const std::size_t before = Posts(kRegister).size();
        Answer(c.answer);
        InstallReferrer::Initialize("dev-1");
        EXPECT_TRUE(InstallReferrer::IsRegistered()) << "set before the ask";
        if (c.registered) {
            ASSERT_TRUE(WaitForPosts(kRegister, before + 1));
        } else {
            // With no registration due there is no event to wait for, so a fixed stretch of frames
            // has to do.
            Settle();
        }
        EXPECT_EQ(InstallReferrer::Referrer().has_value(), c.stored);
        if (c.stored) {
            EXPECT_EQ(*InstallReferrer::Referrer(), c.referrer);
        }
        // HasKey tells a value that was never stored from a stored 0, since Click() and Begin()
        // return 0 for both.
        EXPECT_EQ(engine::Settings::HasKey(InstallReferrer::ClickKey), c.clickStored);
        EXPECT_EQ(engine::Settings::HasKey(InstallReferrer::BeginKey), c.beginStored);
        EXPECT_EQ(InstallReferrer::Click(), c.click);
        EXPECT_EQ(InstallReferrer::Begin(), c.begin);
        const auto query = InstallReferrer::Query();
        // A query exists only when the referrer holds named pairs: "a=1&b=2" gives 2, while "r"
        // and the empty referrer give none, written as -1.
        EXPECT_EQ(query ? static_cast<int>(query->size()) : -1, c.namedPairs);
        const auto posts = Posts(kRegister);
        // Has to stop the test on failure, because posts.back() below needs at least one post.
        ASSERT_EQ(posts.size(), before + (c.registered ? 1 : 0));
        if (c.registered) {
            EXPECT_EQ(posts.back(), (Form{{"generate_id", "dev-1"},
                                          {"referrer", c.referrer},
                                          {"click", std::to_string(c.click)},
                                          {"begin", std::to_string(c.begin)}}));
        } else {
            EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "BV.InstallReferrer"));
        }
    }
}

TEST_F(InstallReferrerTest, OneAskPerInstallThroughItsOwnReceiver) {
    Answer("utm_source=store,7,8");
    InstallReferrer::Initialize("dev-1");
    ASSERT_TRUE(WaitForPosts(kRegister, 1));
    // The post reaches the server before the app has handled the reply, so the success line needs
    // further frames.
    EXPECT_TRUE(FramesUntil([&] { return log.Contains(engine::LogLevel::Info, "リファラ登録成功"); }));
    // A second new-user reply, also in a later run of the same install: nothing is asked.
    InstallReferrer::Initialize("dev-1");
    Settle();
    // The second run can only know of the first through the stored settings, so the save has to
    // succeed before the restart.
    ASSERT_TRUE(engine::Settings::Save());
    Restart();
    InstallReferrer::Initialize("dev-1");
    Settle();
    // Zero rather than one: the first run's ask was recorded on the bridge that the restart
    // replaced. The server's single post is still the one from that run.
    EXPECT_EQ(Asks(), 0u);
    EXPECT_EQ(Posts(kRegister).size(), 1u);
}

// The first message is the one that counts. The receiver takes "r,1,2" and removes itself, so
// "s,3,4" finds no listener and cannot overwrite the stored values or register a second time.
TEST_F(InstallReferrerTest, TheReceiverIsANewlyNamedObjectHeardOnce) {
    // A plug-in that answers twice, and once to a name nobody registered.
    bridge()
        .DefineClass(engine::android::classes::kInstallReferrer)
        .StaticMethod("getReferrer", engine::android::ValueKind::Void,
                      {engine::android::ValueKind::Text, engine::android::ValueKind::Text},
                      [](engine::android::CallContext& c) -> engine::android::Value {
                          // Argument 0 is the receiver object's name and argument 1 the method to
                          // call on it, both chosen by the app for this ask.
                          engine::android::AndroidBridge::PostMessage(c.Text(0), c.Text(1), "r,1,2");
                          engine::android::AndroidBridge::PostMessage(c.Text(0), c.Text(1), "s,3,4");
                          engine::android::AndroidBridge::PostMessage("Other", c.Text(1), "t,5,6");
                          return {};
                      });
    InstallReferrer::Initialize("dev-1");
    const auto calls = bridge().CallsTo(engine::android::classes::kInstallReferrer, "getReferrer");
    ASSERT_EQ(calls.size(), 1u);
    const std::string name = std::get<std::string>(calls[0].args.at(0));
    // The name ends in a lower-case hexadecimal identifier grouped 8-4-4-4-12, which keeps the
    // receivers of different asks apart.
    EXPECT_TRUE(std::regex_match(
        name, std::regex("InstallReferrerReceiver_[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")))
        << name;
    EXPECT_EQ(std::get<std::string>(calls[0].args.at(1)), "OnReceive");
    ASSERT_TRUE(WaitForPosts(kRegister, 1));
    Settle();
    const auto posts = Posts(kRegister);
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(Field(posts[0], "referrer"), "r");
    EXPECT_EQ(*InstallReferrer::Referrer(), "r");
    EXPECT_EQ(engine::GameObject::Find(name), nullptr) << "the receiver removed itself";
    EXPECT_FALSE(bridge().IsReceiver(name, "OnReceive"));
}

// Storing does not depend on the device id, only the registration does. The request count covers
// every path, so no other call may go out either.
TEST_F(InstallReferrerTest, NoDeviceIdStoresButSendsNothing) {
    Answer("a=1,10,20");
    InstallReferrer::Initialize("");
    Settle();
    EXPECT_EQ(*InstallReferrer::Referrer(), "a=1");
    EXPECT_EQ(InstallReferrer::Click(), 10);
    EXPECT_EQ(InstallReferrer::Begin(), 20);
    EXPECT_EQ(server->requestCount(), 0u);
}

TEST_F(InstallReferrerTest, AFailedRegistrationIsLoggedAndNotRetried) {
    // Two ways to fail: status 200 with an error text in the body, and status 500 whose body
    // reports no error. Both must end in the same log line.
    const ServerReply replies[] = {ServerReply::Json(R"({"eof":true,"error":"e"})"),
                                   ServerReply::Json(R"({"eof":true,"error":""})", 500)};
    for (const ServerReply& reply : replies) {
        SCOPED_TRACE(reply.status);
        Restart();
        engine::Settings::DeleteAll();
        server->On(kRegister, reply);
        const std::size_t before = Posts(kRegister).size();
        // The wait for the failure line below would otherwise be met at once by the previous
        // round's line.
        log.Clear();
        Answer("a=1,10,20");
        InstallReferrer::Initialize("dev-1");
        ASSERT_TRUE(WaitForPosts(kRegister, before + 1));
        // The second Initialize must come after the failure has been handled, or it would only
        // show that a running registration is not doubled.
        ASSERT_TRUE(FramesUntil([&] { return log.Contains(engine::LogLevel::Error, "通信失敗"); }));
        InstallReferrer::Initialize("dev-1");
        Settle();
        EXPECT_EQ(Posts(kRegister).size(), before + 1);
        EXPECT_TRUE(InstallReferrer::IsRegistered());
        EXPECT_FALSE(log.Contains("リファラ登録成功"));
    }
}

TEST_F(InstallReferrerTest, AMissingPluginOrNoNetworkRegistersNothing) {
    // The network is checked before the flag is set. That is why the second Initialize in this
    // test, once back online, still goes through to the ask.
    eng().app().internetReachability = engine::NetworkReachability::NotReachable;
    InstallReferrer::Initialize("dev-1");
    EXPECT_FALSE(InstallReferrer::IsRegistered()) << "offline: the next new-user reply tries again";
    EXPECT_EQ(Asks(), 0u);

    eng().app().internetReachability = engine::NetworkReachability::ReachableViaLocalAreaNetwork;
    bridge().RemoveClass(engine::android::classes::kInstallReferrer);
    InstallReferrer::Initialize("dev-1");
    Settle();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "BV.InstallReferrer.GetReferrer : "));
    EXPECT_FALSE(InstallReferrer::Referrer());
    EXPECT_EQ(server->requestCount(), 0u);
}

// The registration carries the device id: https on old and new devices alike.
TEST_F(InstallReferrerTest, TheRegistrationGoesOverHttpsOnEveryApiLevel) {
    // Register is called directly, so neither the plug-in nor the registered flag has a part in
    // this check.
    for (int level : {25, 29}) {
        SCOPED_TRACE(level);
        Restart();
        engine::Settings::DeleteAll();
        server->On(kRegister, ServerReply::Json(R"({"eof":true,"error":""})"));
        bridge().device().apiLevel = level;
        // The API level is read once and kept; clearing the flag makes the code read the level
        // just set.
        AndroidApiLevel::isInitialized = false;
        const std::size_t before = Posts(kRegister).size();
        InstallReferrer::Register("dev-1", "r", 1, 2);
        ASSERT_TRUE(WaitForPosts(kRegister, before + 1)) << "the TLS server heard it";
    }
}

}  // namespace
}  // namespace maintest
