/*
 * Checks how text posted from the Android side reaches a component in the scene. PostMessage only
 * queues the message; the next frame looks up the registered object and method pair, finds the
 * active object and calls the receiver on the main thread. Each message then leaves one record
 * with its outcome in the bridge. The receivers write into a vector owned by the fixture, so tests
 * run a frame before reading it.
 */
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/android/android.h"
#include "engine/core/main_thread.h"
#include "tests/support/engine_fixture.h"

namespace {

using namespace engine::android;

struct Received {
    std::string method;
    std::string text;
    bool onMainThread;
};

// Stands in for a game component. The table ties each message name to a member function; OnFail
// throws to show that a broken receiver is contained.
class AndroidReceiver : public engine::Behaviour {
    ENGINE_COMPONENT(AndroidReceiver)
public:
    // Has to be set before a message arrives, since OnResult and OnOther write through it
    // unchecked.
    std::vector<Received>* out = nullptr;
    static void RegisterMessages(engine::MessageTable& t) {
        t.Add("OnResult", &AndroidReceiver::OnResult);
        t.Add("OnOther", &AndroidReceiver::OnOther);
        t.Add("OnFail", &AndroidReceiver::OnFail);
    }
    void OnResult(const std::string& s) { out->push_back({"OnResult", s, engine::MainThread::IsMainThread()}); }
    void OnOther(const std::string& s) { out->push_back({"OnOther", s, engine::MainThread::IsMainThread()}); }
    void OnFail(const std::string&) { throw std::runtime_error("receiver broke"); }
};

class AndroidMessageTest : public testsupport::EngineTest {
protected:
    // The base fixture is built first, so the object is created in its engine. The vector belongs
    // to the fixture and not to the component, so its contents can still be read after a restart.
    AndroidMessageTest() {
        auto* go = engine::GameObject::Create("Receiver");
        go->AddComponent<AndroidReceiver>()->out = &received;
    }
    AndroidBridge& bridge() { return AndroidBridge::Current(); }
    std::vector<Received> received;
};

TEST_F(AndroidMessageTest, ARegisteredPairReceivesOnTheMainThreadAtTheNextFrame) {
    Frames(1);
    bridge().RegisterReceiver("Receiver", "OnResult");
    // Posted from a thread of the Android side, as the plug-in calls back.
    std::thread android([] { AndroidBridge::PostMessage("Receiver", "OnResult", "-1"); });
    // Joining makes sure the message was posted. Otherwise the check below could pass merely
    // because the thread had not run yet.
    android.join();
    EXPECT_TRUE(received.empty()) << "delivered before the frame";
    Frames(1);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].text, "-1");
    EXPECT_TRUE(received[0].onMainThread);
    ASSERT_EQ(bridge().messages().size(), 1u);
    EXPECT_EQ(bridge().messages()[0].outcome, MessageOutcome::Delivered);
}

TEST_F(AndroidMessageTest, OnlyRegisteredPairsAreReached) {
    auto* hidden = engine::GameObject::Create("Hidden");
    // The component and its target are complete, leaving the inactive object as the sole reason
    // for NoObject.
    hidden->AddComponent<AndroidReceiver>()->out = &received;
    hidden->SetActive(false);
    engine::GameObject::Create("Empty");
    bridge().RegisterReceiver("Receiver", "OnResult");
    bridge().RegisterReceiver("Receiver", "OnFail");
    bridge().RegisterReceiver("Hidden", "OnResult");
    bridge().RegisterReceiver("Empty", "OnResult");
    // Registering a name without an object is accepted; the object is looked for at delivery.
    bridge().RegisterReceiver("Nobody", "OnResult");

    struct Case {
        const char* object;
        const char* method;
        MessageOutcome outcome;
        // A running total over the whole table, not a count per case: it stays at 1 until the last
        // row makes it 2.
        size_t receivedAfter;
    };
    std::vector<Case> cases = {
        {"Receiver", "OnResult", MessageOutcome::Delivered, 1},
        {"Receiver", "OnOther", MessageOutcome::NotRegistered, 1},  // the method exists, the pair is not registered
        {"Hidden", "OnOther", MessageOutcome::NotRegistered, 1},
        {"Hidden", "OnResult", MessageOutcome::NoObject, 1},  // inactive objects are not found
        {"Nobody", "OnResult", MessageOutcome::NoObject, 1},
        {"Empty", "OnResult", MessageOutcome::NoReceiver, 1},
        {"Receiver", "OnFail", MessageOutcome::Failed, 1},  // the receiver's exception stays in the delivery
        {"Receiver", "OnResult", MessageOutcome::Delivered, 2},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        auto& c = cases[i];
        SCOPED_TRACE(std::string(c.object) + "." + c.method);
        AndroidBridge::PostMessage(c.object, c.method, "t" + std::to_string(i));
        Frames(1);
        // Refused and failed messages are recorded as well, so the list grows by one in each
        // round.
        ASSERT_EQ(bridge().messages().size(), i + 1);
        EXPECT_EQ(bridge().messages().back().outcome, c.outcome);
        EXPECT_EQ(received.size(), c.receivedAfter);
    }
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "not registered"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "receiver broke"));
}

TEST_F(AndroidMessageTest, UnregisteringStopsDelivery) {
    bridge().RegisterReceiver("Receiver", "OnResult");
    AndroidBridge::PostMessage("Receiver", "OnResult", "first");
    Frames(1);
    bridge().UnregisterReceiver("Receiver", "OnResult");
    AndroidBridge::PostMessage("Receiver", "OnResult", "second");
    Frames(1);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].text, "first");
}

TEST_F(AndroidMessageTest, MessagesKeepTheirOrderAndDoNotOutliveTheEngine) {
    bridge().RegisterReceiver("Receiver", "OnResult");
    for (const char* t : {"a", "b", "c"}) AndroidBridge::PostMessage("Receiver", "OnResult", t);
    Frames(1);
    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(received[0].text + received[1].text + received[2].text, "abc");

    // No frame runs between this post and the restart, so the message is still waiting when its
    // engine ends. The count has to stay at 3.
    AndroidBridge::PostMessage("Receiver", "OnResult", "late");
    RestartEngine();
    Frames(2);
    EXPECT_EQ(received.size(), 3u);
}

}  // namespace
