/*
 * Named messages are fired at scene objects through two small record types, and the calls that
 * arrive are compared as text. Each target carries two receivers that write into one shared list,
 * so an expected list shows who was called, in which order and with what argument. A table covers
 * the normal, empty and missing cases of both types, and a separate test covers targets that have
 * been destroyed. The two types differ on an empty method name: one still sends it, the other does
 * not.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "foundation/core/CallMethod.h"
#include "tests/support/engine_fixture.h"

namespace {

using Calls = std::vector<std::string>;

// Logs each message it gets, prefixed with its tag so two receivers on one object can be told
// apart.
class Receiver : public engine::Behaviour {
    ENGINE_COMPONENT(Receiver)
public:
    // Points into the fixture's list and is not checked for null, so MakeTarget sets it before
    // anything is sent.
    Calls* out = nullptr;
    std::string tag = "r";
    // Messages find methods through this table. The parameter type comes from the method added,
    // which is how text, a number or a scene object reaches the right form.
    static void RegisterMessages(engine::MessageTable& t) {
        t.Add("Text", &Receiver::Text);
        t.Add("NoParam", &Receiver::NoParam);
        t.Add("Number", &Receiver::Number);
        t.Add("Object", &Receiver::Object);
        t.Add("", &Receiver::Unnamed);
    }
    void Text(std::string s) { out->push_back(tag + ".Text(" + s + ")"); }
    void NoParam() { out->push_back(tag + ".NoParam"); }
    void Number(int v) { out->push_back(tag + ".Number(" + std::to_string(v) + ")"); }
    void Object(engine::GameObject* go) { out->push_back(tag + ".Object(" + (go ? go->name : "none") + ")"); }
    // Shows whether a call with an empty method name was sent at all.
    void Unnamed() { out->push_back(tag + ".Unnamed"); }
};

class CallMethodTest : public testsupport::EngineTest {
protected:
    // "a" is added before "b", and the expected lists rely on delivery in that order.
    engine::GameObject* MakeTarget(const std::string& name) {
        auto* go = engine::GameObject::Create(name);
        auto* a = go->AddComponent<Receiver>();
        a->out = &calls;
        a->tag = "a";
        auto* b = go->AddComponent<Receiver>();
        b->out = &calls;
        b->tag = "b";
        return go;
    }
    Calls calls;
};

// Every firing is checked right after it returns, with no frame in between: delivery is synchronous.
TEST_F(CallMethodTest, DeliveryTable) {
    // The target is handed to the firing function because each case gets a fresh one.
    struct Case {
        const char* what;
        std::function<void(engine::GameObject* target)> fire;
        Calls expected;
    };
    const std::vector<Case> cases = {
        {"Send() sends the stored parameter to every receiver",
         [](engine::GameObject* t) { CallMethod(t, "Text", "p").Send(); },
         {"a.Text(p)", "b.Text(p)"}},
        {"Send(text) sends the given text",
         [](engine::GameObject* t) { CallMethod(t, "Text", "p").Send("q"); },
         {"a.Text(q)", "b.Text(q)"}},
        {"a receiver without a parameter drops the text",
         [](engine::GameObject* t) { CallMethod(t, "NoParam", "p").Send(); },
         {"a.NoParam", "b.NoParam"}},
        {"no receiver: nothing happens", [](engine::GameObject* t) { CallMethod(t, "Missing", "p").Send(); }, {}},
        {"an empty target: nothing happens", [](engine::GameObject*) { CallMethod(nullptr, "Text", "p").Send(); }, {}},
        {"an empty record: nothing happens", [](engine::GameObject*) { CallMethod().Send(); }, {}},
        {"CallMethod does not test the method name",
         [](engine::GameObject* t) { CallMethod(t, "", "p").Send(); },
         {"a.Unnamed", "b.Unnamed"}},
        {"Brivo: built without a parameter, Call() sends the empty text",
         [](engine::GameObject* t) { Brivo::CallMethod(t, "Text").Call(); },
         {"a.Text()", "b.Text()"}},
        {"Brivo: Call(text)",
         [](engine::GameObject* t) { Brivo::CallMethod(t, "Text", "p").Call("q"); },
         {"a.Text(q)", "b.Text(q)"}},
        {"Brivo: Call(value) with a number",
         [](engine::GameObject* t) { Brivo::CallMethod(t, "Number").Call(engine::MessageArg(5)); },
         {"a.Number(5)", "b.Number(5)"}},
        {"Brivo: Call(value) with a scene object",
         [](engine::GameObject* t) {
             Brivo::CallMethod(t, "Object").Call(engine::MessageArg(engine::Ref<engine::GameObject>(t)));
         },
         {"a.Object(target)", "b.Object(target)"}},
        {"Brivo: an empty method name sends nothing",
         [](engine::GameObject* t) { Brivo::CallMethod(t, "", "p").Call(engine::MessageArg(std::string("p"))); },
         {}},
        {"Brivo: Set overwrites all three fields",
         [](engine::GameObject* t) {
             // The starting values are chosen so that a field Set forgets shows up: the null
             // target or "Missing" gives no call, and a kept "x" gives "a.Text(x)".
             Brivo::CallMethod m(nullptr, "Missing", "x");
             m.Set(t, "Text", "set");
             m.Call();
         },
         {"a.Text(set)", "b.Text(set)"}},
        {"a disabled receiver is skipped",
         [](engine::GameObject* t) {
             // Only the first receiver is disabled, so the second proves that the message was
             // still sent.
             t->GetComponents<Receiver>()[0]->SetEnabled(false);
             CallMethod(t, "Text", "p").Send();
         },
         {"b.Text(p)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        calls.clear();
        engine::GameObject* target = MakeTarget("target");
        // Cleared after the target is built, so the check below sees just what the firing wrote.
        log.Clear();
        c.fire(target);
        EXPECT_EQ(calls, c.expected);
        EXPECT_TRUE(log.lines().empty());  // a missing receiver is not reported
        // Removed at once, so no receiver from this case is left when the next one fires.
        engine::DestroyImmediate(target);
    }
}

TEST_F(CallMethodTest, ADestroyedTargetMakesTheFiringANoOp) {
    CallMethod record(MakeTarget("target"), "Text", "p");
    // Built from the first record's reference, so both records follow the same object.
    Brivo::CallMethod brivo(record.target, "Text", "p");
    engine::Destroy(record.target.get());
    // The destruction takes effect with a frame; after that the reference tests as empty.
    Frames(1);
    ASSERT_FALSE(record.target);
    record.Send();
    record.Send("q");
    brivo.Call();
    brivo.Call(engine::MessageArg(3));
    EXPECT_TRUE(calls.empty());
    // Firing leaves the record as it was.
    EXPECT_EQ(record.methodName, "Text");
    // Still "p" although Send("q") ran: text given to a call is used once and not stored.
    EXPECT_EQ(record.stringParam, "p");
}

}  // namespace
