/*
 * Pins down which moments a component gets, in what order and in which frame, as objects are
 * created, shown, disabled, destroyed, paused or unloaded. Recorders append a line for each moment
 * to a list owned by the test, which steps whole frames and compares the list. Build scopes hold
 * back the first moments until fields are set, so the pointer to the list is in place before
 * anything is recorded. The list must outlive its recorders, which is why the table tests destroy
 * their objects before each case ends.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/recording.h"

namespace {

using Moments = testsupport::Calls;

class Recorder : public testsupport::Recording {
    ENGINE_COMPONENT(Recorder)
public:
    // Switches the component off from inside its own OnCreate, the point between creation and
    // activation.
    bool disableInCreate = false;
    int fieldSeenInCreate = -1;
    int field = 0;
    void OnCreate() override {
        // A snapshot taken at create time: it holds the assigned value only if the assignment came
        // before OnCreate, and otherwise the default 0.
        fieldSeenInCreate = field;
        Rec("create");
        if (disableInCreate) SetEnabled(false);
    }
    void OnActivate() override { Rec("activate"); }
    void OnDeactivate() override { Rec("deactivate"); }
    void OnFirstFrame() override { Rec("first"); }
    void OnFrame() override { Rec("frame"); }
    void OnLateFrame() override { Rec("late"); }
    void OnAppPause(bool p) override { Rec(p ? "pause" : "resume"); }
    void OnAppQuit() override { Rec("quit"); }
    void OnRemoved() override { Rec("removed"); }

private:
    // Without a tag the line is the bare moment, such as "create"; with tag "a" it is "a:create",
    // which tells recorders sharing one list apart.
    void Rec(const std::string& m) { Line(tag.empty() ? m : tag + ":" + m); }
};

// Makes a recorder on a new object inside a build scope, so its fields are set before its first moment.
Recorder* MakeRecorder(Moments& out, const std::string& name, const std::string& tag = "", bool active = true) {
    // The scope closes as the function returns, so an active recorder has already written create
    // and activate when the caller gets the pointer.
    engine::BuildScope build;
    auto* go = engine::GameObject::Create(name);
    // Set before the component is added, so a recorder on an inactive object gets no moment until
    // the object is shown.
    go->SetActive(active);
    auto* r = go->AddComponent<Recorder>();
    r->out = &out;
    r->tag = tag;
    return r;
}

class Spawner : public engine::Behaviour {
    ENGINE_COMPONENT(Spawner)
public:
    Moments* out = nullptr;
    bool done = false;
    void OnFrame() override {
        if (done) return;
        // Without this flag a new object would be spawned in every frame.
        done = true;
        MakeRecorder(*out, "spawned", "new");
    }
};

using LifecycleTest = testsupport::EngineTest;

TEST_F(LifecycleTest, MomentsRunInTheirFrameOrder) {
    Moments m;
    MakeRecorder(m, "a");
    EXPECT_EQ(m, (Moments{"create", "activate"}));
    Frames(1);
    EXPECT_EQ(m, (Moments{"create", "activate", "first", "frame", "late"}));
    Frames(1);
    // The first-frame moment does not come again in the second frame; only frame and late repeat.
    EXPECT_EQ(m, (Moments{"create", "activate", "first", "frame", "late", "frame", "late"}));
}

TEST_F(LifecycleTest, FieldsSetInsideABuildScopeAreSeenByCreate) {
    Moments m;
    Recorder* r;
    {
        engine::BuildScope build;
        r = engine::GameObject::Create("a")->AddComponent<Recorder>();
        r->out = &m;
        r->field = 7;
        // Still empty inside the scope although the component has been added: create and activate
        // wait for the closing brace.
        EXPECT_TRUE(m.empty());
    }
    EXPECT_EQ(r->fieldSeenInCreate, 7);
    EXPECT_EQ(m, (Moments{"create", "activate"}));
}

TEST_F(LifecycleTest, AnObjectCreatedDuringAFrameStartsInTheNext) {
    Moments m;
    {
        engine::BuildScope build;
        engine::GameObject::Create("spawner")->AddComponent<Spawner>()->out = &m;
    }
    Frames(1);
    // Created inside frame 1's OnFrame: no frame moments until its first frame in frame 2.
    Moments expectFrame1{"new:create", "new:activate"};
    // Create and activate run within the spawning frame, but not even the late moment of that
    // frame reaches the new object.
    EXPECT_EQ(m, expectFrame1);
    Frames(1);
    EXPECT_EQ(m, (Moments{"new:create", "new:activate", "new:first", "new:frame", "new:late"}));
}

// A recorder that, in its next OnFrame, does one thing to a later peer.
class Actor : public Recorder {
    ENGINE_COMPONENT(Actor)
public:
    std::function<void()> act;
    void OnFrame() override {
        // Recorded before the action runs, so "a:frame" stands ahead of whatever the action
        // causes.
        Recorder::OnFrame();
        if (!act) return;
        // Moved into a local and cleared first, because a moved-from std::function has an
        // unspecified value. The action therefore runs once, and act is already empty while it
        // runs.
        auto once = std::move(act);
        act = nullptr;
        once();
    }
};

// What a peer that comes later in the frame's lists gets when an earlier one changes it in OnFrame:
// made during a step, it starts in the next; destroyed, disabled or deactivated during a pass, it
// gets no later moment in that step.
TEST_F(LifecycleTest, IterationRuleTable) {
    struct Case {
        const char* name;
        std::function<void(Recorder* peer, Moments& m)> act;
        // The moments of the frame in which the action runs, and those of the frame after it.
        Moments during, next;
    };
    auto addRecorder = [](engine::GameObject* go, Moments& m) {
        // Closes when the lambda returns, so n:create and n:activate land between a:frame and
        // p:frame.
        engine::BuildScope build;
        auto* n = go->AddComponent<Recorder>();
        n->out = &m;
        n->tag = "n";
    };
    // What is left once the peer is out of the lists: the actor's own moments.
    const Moments quiet{"a:frame", "a:late"};
    // Destroy is deferred, so the peer's deactivate and removed come after a:late, though it
    // already misses its own frame moment. Disabling or deactivating takes effect inside the call,
    // so p:deactivate comes before a:late. An added recorder gets n:first ahead of all frame
    // moments in the next frame and then runs after the peer.
    const std::vector<Case> cases = {
        {"destroy the peer's object",
         [](Recorder* p, Moments&) { engine::Destroy(p->gameObject()); },
         {"a:frame", "a:late", "p:deactivate", "p:removed"},
         quiet},
        {"destroy the peer",
         [](Recorder* p, Moments&) { engine::Destroy(p); },
         {"a:frame", "a:late", "p:deactivate", "p:removed"},
         quiet},
        {"disable the peer",
         [](Recorder* p, Moments&) { p->SetEnabled(false); },
         {"a:frame", "p:deactivate", "a:late"},
         quiet},
        {"deactivate the peer's object",
         [](Recorder* p, Moments&) { p->gameObject()->SetActive(false); },
         {"a:frame", "p:deactivate", "a:late"},
         quiet},
        {"add a component to the peer's object",
         [&](Recorder* p, Moments& m) { addRecorder(p->gameObject(), m); },
         {"a:frame", "n:create", "n:activate", "p:frame", "a:late", "p:late"},
         {"n:first", "a:frame", "p:frame", "n:frame", "a:late", "p:late", "n:late"}},
        {"make a new object",
         [&](Recorder*, Moments& m) { addRecorder(engine::GameObject::Create("new"), m); },
         {"a:frame", "n:create", "n:activate", "p:frame", "a:late", "p:late"},
         {"n:first", "a:frame", "p:frame", "n:frame", "a:late", "p:late", "n:late"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Moments m;
        Actor* actor;
        {
            engine::BuildScope build;
            // Made before the peer so that it runs earlier in the frame; the table relies on that
            // order.
            actor = engine::GameObject::Create("actor")->AddComponent<Actor>();
            actor->out = &m;
            actor->tag = "a";
        }
        Recorder* peer = MakeRecorder(m, "peer", "p");
        engine::Ref<engine::GameObject> peerObject(peer->gameObject());
        // Uses up both first-frame moments, so the lists compared below start from a settled
        // state.
        Frames(1);
        m.clear();
        actor->act = [&] { c.act(peer, m); };
        Frames(1);
        EXPECT_EQ(m, c.during);
        m.clear();
        Frames(1);
        EXPECT_EQ(m, c.next);
        // Nothing may record into this case's list once it is gone.
        if (auto* g = engine::GameObject::Find("new")) engine::DestroyImmediate(g);
        // The handle is to the object, not the component: it is empty after the first case, but in
        // the second only the component is gone and the object still has to be removed.
        if (peerObject) engine::DestroyImmediate(peerObject.get());
        engine::DestroyImmediate(actor->gameObject());
    }
}

TEST_F(LifecycleTest, DisabledInCreateGetsNoLaterMoment) {
    Moments m;
    {
        engine::BuildScope build;
        auto* r = engine::GameObject::Create("a")->AddComponent<Recorder>();
        r->out = &m;
        r->disableInCreate = true;
    }
    Frames(3);
    // No activate follows, and no deactivate either, since the component was not active yet.
    EXPECT_EQ(m, (Moments{"create"}));
}

TEST_F(LifecycleTest, ActivationTable) {
    struct Case {
        const char* what;
        std::function<void(Recorder*)> act;
        Moments expected;  // after the first frame's moments
    };
    std::vector<Case> cases = {
        {"deactivate object", [](Recorder* r) { r->gameObject()->SetActive(false); }, {"deactivate"}},
        {"disable component", [](Recorder* r) { r->SetEnabled(false); }, {"deactivate"}},
        {"deactivate then reactivate",
         [](Recorder* r) {
             r->gameObject()->SetActive(false);
             r->gameObject()->SetActive(true);
         },
         {"deactivate", "activate"}},
        {"deactivate the parent", [](Recorder* r) { r->gameObject()->parent()->SetActive(false); }, {"deactivate"}},
        {"destroy immediately",
         [](Recorder* r) { engine::DestroyImmediate(r->gameObject()); },
         {"deactivate", "removed"}},
        {"destroy the component", [](Recorder* r) { engine::DestroyImmediate(r); }, {"deactivate", "removed"}},
    };
    for (auto& c : cases) {
        Moments m;
        // Gives the case that deactivates the parent something to act on; the recorder sits on the
        // child.
        auto* parent = engine::GameObject::Create("parent");
        Recorder* r;
        {
            engine::BuildScope b;
            r = engine::GameObject::Create("child", parent)->AddComponent<Recorder>();
            r->out = &m;
        }
        Frames(1);
        // Drops create, activate and the first frame's moments, so only the effect of the action
        // is compared.
        m.clear();
        c.act(r);
        EXPECT_EQ(m, c.expected) << c.what;
        // Takes the child along where it still exists. It must happen before m goes out of scope,
        // because the recorder still points at it.
        engine::DestroyImmediate(parent);
    }
}

TEST_F(LifecycleTest, AnInactiveObjectGetsItsFirstMomentsWhenShown) {
    Moments m;
    Recorder* r = MakeRecorder(m, "hidden", "", false);
    Frames(2);
    EXPECT_TRUE(m.empty());
    // Create and activate run inside this call; the first-frame moment waits for the next frame.
    r->gameObject()->SetActive(true);
    EXPECT_EQ(m, (Moments{"create", "activate"}));
    Frames(1);
    EXPECT_EQ(m, (Moments{"create", "activate", "first", "frame", "late"}));
}

TEST_F(LifecycleTest, DeferredDestroyWaitsForTheEndOfTheFrame) {
    Moments m;
    Recorder* r = MakeRecorder(m, "a");
    engine::Ref<Recorder> ref(r);
    Frames(1);
    m.clear();
    engine::Destroy(r->gameObject());
    EXPECT_TRUE(ref);
    Frames(1);
    EXPECT_FALSE(ref);
    // The object still gets its frame and late moments in the frame that ends with its removal.
    EXPECT_EQ(m, (Moments{"frame", "late", "deactivate", "removed"}));
}

TEST_F(LifecycleTest, DelayedDestroyUsesScaledTime) {
    Moments m;
    engine::Ref<Recorder> ref(MakeRecorder(m, "a"));
    engine::Destroy(ref->gameObject(), 1.0f);
    // At 60 frames a second this is 0.5 s, short of the 1 s delay; the 40 frames below bring it to
    // about 1.17 s.
    Frames(30);
    EXPECT_TRUE(ref);
    Frames(40);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, PauseAndQuitReachEveryComponent) {
    Moments m;
    MakeRecorder(m, "a", "a");
    Recorder* b = MakeRecorder(m, "b", "b");
    // A disabled component gets no frame moments, yet it must still hear pause, resume and quit.
    b->SetEnabled(false);
    Frames(1);
    m.clear();
    auto before = engine::Clock::UtcNow();
    double realBefore = eng().time().realtimeSinceStartup;
    eng().Pause(600);
    // Both components hear the pause before either hears the resume.
    EXPECT_EQ(m, (Moments{"a:pause", "b:pause", "a:resume", "b:resume"}));
    // Both clocks jump by the full 600 s although no frame is stepped.
    EXPECT_NEAR((engine::Clock::UtcNow() - before).TotalSeconds(), 600.0, 1e-6);
    EXPECT_NEAR(eng().time().realtimeSinceStartup - realBefore, 600.0, 1e-6);
    m.clear();
    eng().Quit();
    EXPECT_EQ(m, (Moments{"a:quit", "b:quit"}));
}

class PauseProbe : public engine::Behaviour {
    ENGINE_COMPONENT(PauseProbe)
public:
    std::vector<double> seen;
    // Stores -1 for the pause and the monotonic clock for the resume, so the clock is read inside
    // the moment itself.
    void OnAppPause(bool p) override { seen.push_back(p ? -1 : engine::Clock::MonotonicSeconds()); }
};

TEST_F(LifecycleTest, ClocksHaveMovedOnWhenTheResumeMomentRuns) {
    auto* p = engine::GameObject::Create("p")->AddComponent<PauseProbe>();
    double start = engine::Clock::MonotonicSeconds();
    eng().Pause(42);
    ASSERT_EQ(p->seen.size(), 2u);
    // Entry 0 is the pause marker; entry 1 is already 42 s past the start.
    EXPECT_NEAR(p->seen[1] - start, 42.0, 1e-6);
}

TEST_F(LifecycleTest, HandlesReadEmptyAfterDestroyAndSceneUnload) {
    engine::SceneRegistry::Register("HandleScene", [](engine::Scene&) { engine::GameObject::Create("inside"); });
    auto op = engine::SceneManager::LoadSceneAsync("HandleScene");
    Frames(2);
    ASSERT_TRUE(op->isDone);
    engine::Ref<engine::GameObject> inside(engine::GameObject::Find("inside"));
    ASSERT_TRUE(inside);
    // A handle to the transform must empty together with the one to its object.
    engine::Ref<engine::Transform> tr(&inside->transform());
    engine::SceneRegistry::Register("Empty", [](engine::Scene&) {});
    engine::SceneManager::LoadSceneAsync("Empty");
    Frames(2);
    EXPECT_FALSE(inside);
    EXPECT_FALSE(tr);
    EXPECT_EQ(engine::GameObject::Find("inside"), nullptr);

    auto* g = engine::GameObject::Create("g");
    engine::Ref<engine::GameObject> ref(g);
    engine::DestroyImmediate(g);
    EXPECT_FALSE(ref);
    // The handle has nothing to give, so the message finds no receiver and the call answers false.
    EXPECT_FALSE(engine::SendMessage(ref.get(), "Anything"));
}

}  // namespace

namespace {

// A frame moment inherited from a base class, or declared private, is still called.
class CountsFrames : public engine::Behaviour {
public:
    int frames = 0;
    void OnFrame() override { ++frames; }
};
class InheritsFrame : public CountsFrames {
    ENGINE_COMPONENT(InheritsFrame)
};
// C++ checks access against the type used in the call, not the override, so a private override
// still runs through the base class.
class PrivateLate : public engine::Behaviour {
    ENGINE_COMPONENT(PrivateLate)
public:
    int lates = 0;

private:
    void OnLateFrame() override { ++lates; }
};
class NoMoments : public engine::Behaviour {
    ENGINE_COMPONENT(NoMoments)
};

TEST_F(LifecycleTest, OnlyOverriddenFrameMomentsAreListedAndAllOfThemRun) {
    auto* go = engine::GameObject::Create("g");
    auto* inherits = go->AddComponent<InheritsFrame>();
    auto* late = go->AddComponent<PrivateLate>();
    auto* none = go->AddComponent<NoMoments>();
    // An exact match: the inherited OnFrame sets its bit and no other bit is set.
    EXPECT_EQ(inherits->OverriddenMoments(), engine::MomentBit(engine::FrameMoment::Frame));
    const auto lateBit = engine::MomentBit(engine::FrameMoment::LateFrame);
    // Masked, so only the late bit is checked.
    EXPECT_EQ(late->OverriddenMoments() & lateBit, lateBit);
    EXPECT_EQ(none->OverriddenMoments(), 0u);
    Frames(3);
    EXPECT_EQ(inherits->frames, 3);
    EXPECT_EQ(late->lates, 3);
    // Removing one from the middle of the lists leaves the others running.
    engine::DestroyImmediate(inherits);
    Frames(2);
    // 3 frames before the removal and 2 after it.
    EXPECT_EQ(late->lates, 5);
}

}  // namespace
