/*
 * Tests coroutines run by the engine on behalf of a component: when each kind of wait resumes, how
 * nested routines and exceptions behave, and what ends a routine early. The routines write steps
 * into lists owned by the tests and take them by reference, so a list has to outlive its routine.
 * A counter of live guards shows that the locals of a stopped routine are destroyed. The last test
 * fixes the order of frame moment, routine, late moment and end of frame.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "tests/support/engine_fixture.h"

namespace {

using Steps = std::vector<std::string>;

class Host : public engine::Behaviour {
    ENGINE_COMPONENT(Host)
public:
    int callbacks = 0;
    // Stands for game code; the counter must stay 0 when a routine is cut short.
    void GameCallback() { ++callbacks; }
};

// Counts live instances, to see a routine's locals destroyed when it ends early.
struct Guard {
    // The counter belongs to the test and is held by pointer, so it must outlive the routine's
    // frame.
    explicit Guard(int* live) : live_(live) { ++*live_; }
    ~Guard() { --*live_; }
    int* live_;
};

using RoutineTest = testsupport::EngineTest;

engine::Routine Waits(Steps& out) {
    out.push_back("start");
    co_await engine::NextFrame{};
    out.push_back("frame " + std::to_string(engine::Time::frameCount()));
    co_await engine::Seconds{0.5};
    out.push_back("seconds " + std::to_string(engine::Time::frameCount()));
    // Resumes later in the same frame, so the number noted after it equals the one noted for the
    // seconds wait.
    co_await engine::EndOfFrame{};
    out.push_back("end of frame " + std::to_string(engine::Time::frameCount()));
    out.push_back("done");
}

TEST_F(RoutineTest, EachWaitResumesWhenDue) {
    Steps s;
    auto* h = engine::GameObject::Create("h")->AddComponent<Host>();
    h->StartRoutine(Waits(s));
    EXPECT_EQ(s, (Steps{"start"}));  // the first step runs inside the start call
    Frames(1);
    EXPECT_EQ(s.back(), "frame 1");
    // The wait began in frame 1 and 0.5 s is 30 frames, so frames 2 to 30 must bring nothing.
    Frames(29);  // 0.5 s at 60 frames a second: due at frame 31
    EXPECT_EQ(s.back(), "frame 1");
    Frames(1);
    EXPECT_EQ(s, (Steps{"start", "frame 1", "seconds 31", "end of frame 31", "done"}));
}

engine::Routine Scaled(Steps& out, bool real) {
    if (real)
        co_await engine::RealSeconds{1.0};
    else
        co_await engine::Seconds{1.0};
    out.push_back(std::to_string(engine::Time::frameCount()));
}

TEST_F(RoutineTest, ScaledAndRealSecondsFollowTheirClocks) {
    Steps scaled, real;
    auto* h = engine::GameObject::Create("h")->AddComponent<Host>();
    // At half speed 1 scaled second takes 120 frames, while 1 real second still takes 60.
    engine::Time::SetTimeScale(0.5f);
    h->StartRoutine(Scaled(scaled, false));
    h->StartRoutine(Scaled(real, true));
    Frames(60);
    EXPECT_TRUE(scaled.empty());
    EXPECT_EQ(real, (Steps{"60"}));
    Frames(60);
    EXPECT_EQ(scaled, (Steps{"120"}));
}

engine::Routine Inner(Steps& out) {
    out.push_back("inner start");
    co_await engine::NextFrame{};
    out.push_back("inner end");
}
engine::Routine Outer(Steps& out) {
    out.push_back("outer start");
    // The inner routine starts at once, inside the start call, and the outer goes on in the same
    // frame in which the inner ends.
    co_await Inner(out);
    out.push_back("outer end");
    bool flag = false;
    // The condition assigns rather than compares, so it holds on its first check; the step after
    // it still comes one frame later. The flag lives in the routine's frame and stays valid while
    // it waits.
    co_await engine::Until{[&flag] { return flag = true; }};
    out.push_back("until");
}

TEST_F(RoutineTest, NestedRoutinesRunToTheirEndInsideTheOuter) {
    Steps s;
    auto* h = engine::GameObject::Create("h")->AddComponent<Host>();
    h->StartRoutine(Outer(s));
    EXPECT_EQ(s, (Steps{"outer start", "inner start"}));
    Frames(1);
    EXPECT_EQ(s, (Steps{"outer start", "inner start", "inner end", "outer end"}));
    Frames(1);
    EXPECT_EQ(s.back(), "until");
}

engine::Routine Forever(int* live, Host* host) {
    // Destroyed together with the routine's frame, although the loop below does not end by itself.
    Guard g(live);
    engine::Ref<Host> ref(host);
    while (true) co_await engine::NextFrame{};
    ref->GameCallback();  // never reached: ending a routine runs no game code
}
engine::Routine NestedForever(int* live, Host* host) {
    Guard g(live);
    co_await Forever(live, host);
}

TEST_F(RoutineTest, EndedWithItsHostAndNotWhenOnlyDisabled) {
    struct Case {
        const char* what;
        std::function<void(Host*)> act;
        // Whether the routine still runs after the action: only disabling the component leaves it
        // going.
        bool survives;
    };
    std::vector<Case> cases = {
        {"host disabled", [](Host* h) { h->SetEnabled(false); }, true},
        {"object deactivated", [](Host* h) { h->gameObject()->SetActive(false); }, false},
        {"host destroyed", [](Host* h) { engine::DestroyImmediate(h); }, false},
        {"object destroyed at frame end", [](Host* h) { engine::Destroy(h->gameObject()); }, false},
        {"stopped", [](Host* h) { h->StopAllRoutines(); }, false},
    };
    for (auto& c : cases) {
        int live = 0;
        auto* go = engine::GameObject::Create("h");
        auto* h = go->AddComponent<Host>();
        engine::Ref<engine::GameObject> goRef(go);
        h->StartRoutine(NestedForever(&live, h));
        // One guard in the outer routine and one in the inner, both reached during the start call.
        EXPECT_EQ(live, 2) << c.what;
        c.act(h);
        // Frames have to pass for the deferred destroy to take effect, and for a surviving routine
        // to show that it goes on.
        Frames(2);
        EXPECT_EQ(live, c.survives ? 2 : 0) << c.what;
        // The pointer h may dangle by now, so the object and its component are looked up first; a
        // host that is gone counts as 0.
        EXPECT_EQ(h && goRef && goRef->GetComponent<Host>() ? h->callbacks : 0, 0) << c.what;
        if (goRef) engine::DestroyImmediate(goRef.get());
        // The surviving routine must end with its object, before live goes out of scope while
        // guards still point at it.
        EXPECT_EQ(live, 0) << c.what;
    }
}

engine::Routine Throws(Steps& out) {
    out.push_back("before");
    co_await engine::NextFrame{};
    throw std::runtime_error("boom");
}
engine::Routine Counts(Steps& out) {
    for (int i = 0; i < 3; ++i) {
        co_await engine::NextFrame{};
        out.push_back("tick");
    }
}

TEST_F(RoutineTest, AnExceptionEndsOnlyItsRoutine) {
    Steps a, b;
    auto* h = engine::GameObject::Create("h")->AddComponent<Host>();
    h->StartRoutine(Throws(a));
    h->StartRoutine(Counts(b));
    // The throwing routine ends in frame 1, while the other, on the same host, ticks in frames 1
    // to 3 and finishes.
    Frames(4);
    EXPECT_EQ(a, (Steps{"before"}));
    EXPECT_EQ(b, (Steps{"tick", "tick", "tick"}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "boom"));
    // Both the failed and the finished routine have left the engine's list.
    EXPECT_EQ(eng().routines().count(), 0u);
}

engine::Routine InnerThrows() {
    co_await engine::NextFrame{};
    throw std::runtime_error("inner");
}
engine::Routine CatchesInner(Steps& out) {
    try {
        // The exception comes out of the await itself, one frame later, so an ordinary try block
        // around it catches it.
        co_await InnerThrows();
    } catch (const std::runtime_error& e) {
        out.push_back(std::string("caught ") + e.what());
    }
}

TEST_F(RoutineTest, AnInnerExceptionReachesTheOuterRoutine) {
    Steps s;
    engine::GameObject::Create("h")->AddComponent<Host>()->StartRoutine(CatchesInner(s));
    Frames(2);
    EXPECT_EQ(s, (Steps{"caught inner"}));
}

engine::Routine DestroysOwnHost(Host* h, int* live) {
    Guard g(live);
    co_await engine::NextFrame{};
    engine::DestroyImmediate(h->gameObject());
    // A coroutine may be destroyed only while suspended, so this wait gives a point where it can
    // be ended after its host is gone. From the destroy call on, h must not be used.
    co_await engine::NextFrame{};
}

TEST_F(RoutineTest, ARoutineMayDestroyItsOwnHost) {
    int live = 0;
    auto* h = engine::GameObject::Create("h")->AddComponent<Host>();
    h->StartRoutine(DestroysOwnHost(h, &live));
    Frames(3);
    EXPECT_EQ(live, 0);
}

TEST_F(RoutineTest, AnInactiveObjectStartsNoRoutine) {
    Steps s;
    auto* go = engine::GameObject::Create("h");
    auto* h = go->AddComponent<Host>();
    go->SetActive(false);
    // Zero is the answer when no routine was started; the count below confirms that none is
    // waiting.
    EXPECT_EQ(h->StartRoutine(Counts(s)), 0u);
    EXPECT_EQ(eng().routines().count(), 0u);
}

}  // namespace

namespace {

// Within one frame a routine resumes before the late moment of its own object, and end-of-frame
// waits after it: OnFrame, routine, OnLateFrame, end of frame.
class LateHost : public engine::Behaviour {
    ENGINE_COMPONENT(LateHost)
public:
    // Null until the test sets it, so moments before that are not noted.
    std::vector<std::string>* out = nullptr;
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void Note(const std::string& what) {
        if (out) out->push_back(what + " " + std::to_string(engine::Time::frameCount()));
    }
};

// One turn of the loop takes one frame: it resumes after OnFrame, then waits for the end of that
// frame, and the next turn starts in the frame after.
engine::Routine Resumes(LateHost* host, int frames) {
    for (int i = 0; i < frames; ++i) {
        co_await engine::NextFrame{};
        host->Note("routine");
        co_await engine::EndOfFrame{};
        host->Note("end");
    }
}

TEST_F(RoutineTest, ARoutineResumesBeforeTheLateMomentOfItsObjectInTheSameFrame) {
    Steps s;
    auto* h = engine::GameObject::Create("h")->AddComponent<LateHost>();
    Frames(1);  // the first frame of the new component
    h->out = &s;
    h->StartRoutine(Resumes(h, 2));
    Frames(4);
    // Started after frame 1, so its two turns fall in frames 2 and 3; frames 4 and 5 show only the
    // host's own moments.
    EXPECT_EQ(s, (Steps{"frame 2", "routine 2", "late 2", "end 2", "frame 3", "routine 3", "late 3", "end 3", "frame 4",
                        "late 4", "frame 5", "late 5"}));
}

}  // namespace
