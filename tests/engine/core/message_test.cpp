/*
 * Exercises sending a message by name: components list their methods in a MessageTable, and the
 * engine picks the ones whose name and parameter fit the argument. Receivers write each call to a
 * list owned by the test, so the tests compare both the calls made and the returned answer, which
 * says whether anyone received the message. The later tests cover inactive targets, a required
 * receiver, exceptions and delivery to children.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/recording.h"

namespace {

using testsupport::Calls;

class Receiver : public testsupport::Recording {
    ENGINE_COMPONENT(Receiver)
public:
    // The tag leads each recorded call, as in "r.NoParam"; the broadcast test changes it to tell
    // two receivers apart.
    Receiver() { tag = "r"; }
    static void RegisterMessages(engine::MessageTable& t) {
        t.Add("NoParam", &Receiver::NoParam);
        t.Add("Text", &Receiver::Text);
        // Three methods share one name, and the argument's type picks among them: 3 goes to the
        // int one, 2.0f to the float one.
        t.Add("Over", &Receiver::OverInt);
        t.Add("Over", &Receiver::OverText);
        t.Add("Over", &Receiver::OverFloat);
        t.Add("Flag", &Receiver::Flag);
        t.Add("Obj", &Receiver::Obj);
        t.Add("Throws", &Receiver::Throws);
    }
    void NoParam() { Record("NoParam"); }
    void Text(const std::string& s) { Record("Text(" + s + ")"); }
    void OverInt(int v) { Record("Over(int " + std::to_string(v) + ")"); }
    void OverText(std::string v) { Record("Over(text " + v + ")"); }
    // Cast to int so that 2.0f reads "2"; std::to_string of the float would give "2.000000".
    void OverFloat(float v) { Record("Over(float " + std::to_string(static_cast<int>(v)) + ")"); }
    void Flag(bool b) { Record(std::string("Flag(") + (b ? "true" : "false") + ")"); }
    void Obj(engine::GameObject* g) { Record("Obj(" + (g ? g->name : std::string("null")) + ")"); }
    void Throws() { throw std::runtime_error("receiver failed"); }
};

// A second component type on the same object, to show that one message reaches all components that
// have the method.
class Other : public testsupport::Recording {
    ENGINE_COMPONENT(Other)
public:
    static void RegisterMessages(engine::MessageTable& t) { t.Add("NoParam", &Other::NoParam); }
    // Writes the whole line itself, so no tag is needed.
    void NoParam() { Line("other.NoParam"); }
};

using MessageTest = testsupport::EngineTest;

TEST_F(MessageTest, DeliveryTable) {
    struct Case {
        const char* what;
        std::string method;
        engine::MessageArg arg;
        Calls expected;
        // The answer expected from SendMessage: true once at least one component took the message.
        bool received;
    };
    auto* other = engine::GameObject::Create("other");
    std::vector<Case> cases = {
        {"no parameter", "NoParam", {}, {"r.NoParam", "other.NoParam"}, true},
        {"a parameter dropped by a receiver without one",
         "NoParam",
         std::string("x"),
         {"r.NoParam", "other.NoParam"},
         true},
        {"text", "Text", std::string("hello"), {"r.Text(hello)"}, true},
        {"overload int", "Over", 3, {"r.Over(int 3)"}, true},
        {"overload text", "Over", std::string("t"), {"r.Over(text t)"}, true},
        {"overload float", "Over", 2.0f, {"r.Over(float 2)"}, true},
        {"bool", "Flag", true, {"r.Flag(true)"}, true},
        {"object", "Obj", engine::Ref<engine::GameObject>(other), {"r.Obj(other)"}, true},
        {"no such method", "Missing", {}, {}, false},
        {"argument of a type nobody takes", "Text", 5, {}, false},
    };
    // An int sent to Text is not turned into text: nothing is called and the answer is false.
    for (auto& c : cases) {
        Calls calls;
        auto* go = engine::GameObject::Create("target");
        go->AddComponent<Receiver>()->out = &calls;
        // Added after Receiver, and the expected lists follow that order.
        go->AddComponent<Other>()->out = &calls;
        EXPECT_EQ(engine::SendMessage(go, c.method, c.arg), c.received) << c.what;
        EXPECT_EQ(calls, c.expected) << c.what;
        engine::DestroyImmediate(go);
    }
}

TEST_F(MessageTest, InactiveObjectsAndDisabledComponentsDoNotReceive) {
    Calls calls;
    auto* go = engine::GameObject::Create("target");
    auto* r = go->AddComponent<Receiver>();
    r->out = &calls;
    r->SetEnabled(false);
    EXPECT_FALSE(engine::SendMessage(go, "NoParam"));
    // Enabled again first, so that the next refusal can come only from the inactive object.
    r->SetEnabled(true);
    go->SetActive(false);
    EXPECT_FALSE(engine::SendMessage(go, "NoParam"));
    EXPECT_TRUE(calls.empty());
}

TEST_F(MessageTest, NoReceiverIsAnErrorOnlyWhenOneIsRequired) {
    auto* go = engine::GameObject::Create("target");
    EXPECT_FALSE(engine::SendMessage(go, "Nobody"));
    // The same unanswered message logs nothing by default; only RequireReceiver turns it into an
    // error.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_FALSE(engine::SendMessage(go, "Nobody", {}, engine::SendOptions::RequireReceiver));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Nobody"));
}

TEST_F(MessageTest, AReceiversExceptionReachesTheCaller) {
    Calls calls;
    auto* go = engine::GameObject::Create("target");
    go->AddComponent<Receiver>()->out = &calls;
    EXPECT_THROW(engine::SendMessage(go, "Throws"), std::runtime_error);
}

TEST_F(MessageTest, BroadcastReachesDescendants) {
    Calls calls;
    auto* root = engine::GameObject::Create("root");
    auto* child = engine::GameObject::Create("child", root);
    auto* r1 = root->AddComponent<Receiver>();
    r1->out = &calls;
    r1->tag = "root";
    auto* r2 = child->AddComponent<Receiver>();
    r2->out = &calls;
    r2->tag = "child";
    EXPECT_TRUE(engine::BroadcastMessage(root, "NoParam"));
    // The root's own component receives before the child's.
    EXPECT_EQ(calls, (Calls{"root.NoParam", "child.NoParam"}));
}

}  // namespace
