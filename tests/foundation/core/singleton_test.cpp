/*
 * Runs five kinds of single-instance objects through scripted creation orders and checks which
 * object ends up registered, with what state, and which duplicates are gone. The fixture registers
 * a scene that builds one object of g_sceneKind, and CreationOrders plays the text steps of each
 * Case against it. AddKind, Registered, StateOf and LiveComponents turn a Kind into calls on the
 * concrete class. The test classes push their creation results into g_results, so the order of
 * events is checked too. Both globals carry over from case to case and have to be set before the
 * first step.
 */
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "foundation/core/ComponentSingleton.h"
#include "foundation/core/Debug.h"
#include "foundation/core/DontDestroySceneObject.h"
#include "foundation/core/DontDestroySingleton.h"
#include "foundation/core/Singleton.h"
#include "foundation/core/UniqueSceneObject.h"
#include "tests/support/engine_fixture.h"

namespace {

// Results of the creation steps (or of CheckExistInstance) in the order they ran.
std::vector<bool> g_results;

// Here a result of true means stop: some object, possibly this one, is already the instance.
// setUps counts the runs that were not stopped, so it stays 0 on a duplicate.
class Solo : public Brivo::Singleton<Solo> {
    ENGINE_COMPONENT(Solo)
public:
    int state = 0;
    int setUps = 0;
    bool CreationStep() override {
        // The base step decides about the registration, so it runs first, and its answer is passed
        // on unchanged.
        bool stop = Brivo::Singleton<Solo>::CreationStep();
        g_results.push_back(stop);
        if (!stop) ++setUps;
        return stop;
    }
};

// Records in the same sense as Solo, false for the one that registers, but the registered object
// outlives a scene load.
class Keeper : public Brivo::SingletonDontDestroy<Keeper> {
    ENGINE_COMPONENT(Keeper)
public:
    int state = 0;
    bool CreationStep() override {
        bool stop = Brivo::SingletonDontDestroy<Keeper>::CreationStep();
        g_results.push_back(stop);
        return stop;
    }
};

// Records the opposite sense: true means that this object is the instance. A first object and its
// duplicate give {true, false} here, where Solo gives {false, true}.
class Found : public Brightvale::Runtime::Singleton::DontDestroySingleton<Found> {
    ENGINE_COMPONENT(Found)
public:
    int state = 0;
    void OnCreate() override {
        // The base has to run before the question below, or the result would describe the time
        // before this object was handled.
        DontDestroySingleton<Found>::OnCreate();
        g_results.push_back(Instance() == this);
    }
};

// Records like Found. A duplicate loses only this component, while its object stays in the scene.
class Piece : public Brightvale::Runtime::Singleton::ComponentSingleton<Piece> {
    ENGINE_COMPONENT(Piece)
public:
    int state = 0;
    void OnCreate() override {
        ComponentSingleton<Piece>::OnCreate();
        g_results.push_back(Instance() == this);
    }
};

// Unique has no test class of its own. It stands for a pair of library components, so it records
// no results and has no state.
enum class Kind { Solo, Keeper, Unique, Found, Piece };
// Read when the scene is built, not when it is registered, so one registration serves every kind.
Kind g_sceneKind = Kind::Solo;

void AddKind(engine::GameObject* go, Kind kind) {
    switch (kind) {
        case Kind::Solo: go->AddComponent<Solo>(); break;
        case Kind::Keeper: go->AddComponent<Keeper>(); break;
        case Kind::Unique:
            go->AddComponent<Brivo::DontDestroySceneObject>();
            go->AddComponent<Brivo::UniqueSceneObject>();
            break;
        case Kind::Found: go->AddComponent<Found>(); break;
        case Kind::Piece: go->AddComponent<Piece>(); break;
    }
}

// Gives null when there is no instance. For Found the question itself may find an object that has
// not registered yet, as the last test shows.
engine::GameObject* Registered(Kind kind) {
    engine::Component* c = nullptr;
    switch (kind) {
        case Kind::Solo: c = Solo::Instance(); break;
        case Kind::Keeper: c = Keeper::Instance(); break;
        case Kind::Unique: c = Brivo::UniqueSceneObject::Instance(); break;
        case Kind::Found: c = Found::Instance(); break;
        case Kind::Piece: c = Piece::Instance(); break;
    }
    return c ? c->gameObject() : nullptr;
}

// An object carries one kind, so the order of these lookups does not matter. Unique gives null,
// and since callers dereference the result, a Unique case must have neither a "state" step nor an
// expected state.
int* StateOf(engine::GameObject* go) {
    if (auto* s = go->GetComponent<Solo>()) return &s->state;
    if (auto* k = go->GetComponent<Keeper>()) return &k->state;
    if (auto* f = go->GetComponent<Found>()) return &f->state;
    if (auto* p = go->GetComponent<Piece>()) return &p->state;
    return nullptr;
}

// Counts components, not objects: after a Piece duplicate two objects remain but only one
// component.
int LiveComponents(Kind kind) {
    switch (kind) {
        case Kind::Solo: return static_cast<int>(engine::FindObjectsOfType<Solo>(true).size());
        case Kind::Keeper: return static_cast<int>(engine::FindObjectsOfType<Keeper>(true).size());
        case Kind::Unique: return static_cast<int>(engine::FindObjectsOfType<Brivo::UniqueSceneObject>(true).size());
        case Kind::Found: return static_cast<int>(engine::FindObjectsOfType<Found>(true).size());
        case Kind::Piece: return static_cast<int>(engine::FindObjectsOfType<Piece>(true).size());
    }
    return 0;
}

class SingletonTest : public testsupport::EngineTest {
protected:
    SingletonTest() {
        // Global, so results of an earlier test would otherwise stand in front of the ones
        // compared here.
        g_results.clear();
        // The scene holds one object of the kind under test, as a scene file would.
        engine::SceneRegistry::Register(
            "SingletonScene", [](engine::Scene&) { AddKind(engine::GameObject::Create("scene copy"), g_sceneKind); });
    }
};

// Steps: "load" (the scene, single, one frame), "new NAME" (an object of the kind, created now),
// "frame", "destroy NAME", "rename OLD NEW", "state NAME VALUE".
struct Case {
    const char* what;
    Kind kind;
    std::vector<std::string> steps;
    // What true means depends on the kind: stopped for Solo and Keeper, is the instance for Found
    // and Piece.
    std::vector<bool> results;  // creation-step results, in order (not recorded for Unique)
    std::string registered;     // name of the registered object after the steps, "" for none
    // Without a value the state is not checked. It must be empty when no object is expected,
    // because the check reads through the registered object.
    std::optional<int> state;   // the registered object's state
    std::vector<std::string> present;
    std::vector<std::string> absent;
    int components;  // live components of the kind
};

TEST_F(SingletonTest, CreationOrders) {
    // Take the persistent duplicate in its own scene: a registers (false), b is stopped (true) and
    // is gone after the frame, then the load brings a scene copy that is stopped as well (true),
    // which leaves a as the only component. Cases that load twice with a survivor rename it first,
    // because the second load makes another object called "scene copy" and the names could not
    // tell them apart.
    const std::vector<Case> cases = {
        {"two in one scene: the first stays, the second goes",
         Kind::Solo,
         {"new a", "new b", "frame"},
         {false, true},
         "a",
         0,
         {"a"},
         {"b"},
         1},
        {"registered, destroyed, then a new one registers",
         Kind::Solo,
         {"new a", "frame", "destroy a", "frame", "new b", "frame"},
         {false, false},
         "b",
         0,
         {"b"},
         {"a"},
         1},
        {"a scene reloaded without persistence: the new copy registers",
         Kind::Solo,
         {"load", "state scene copy 7", "load"},
         {false, false},
         "scene copy",
         0,
         {"scene copy"},
         {},
         1},
        {"a persistent one across a reload keeps its state",
         Kind::Keeper,
         {"load", "state scene copy 7", "rename scene copy first", "load"},
         {false, true},
         "first",
         7,
         {"first"},
         {"scene copy"},
         1},
        {"a persistent duplicate in its own scene goes before it is marked",
         Kind::Keeper,
         {"new a", "new b", "frame", "load"},
         {false, true, true},
         "a",
         0,
         {"a"},
         {"b", "scene copy"},
         1},
        {"a unique object duplicated in a later scene",
         Kind::Unique,
         {"load", "rename scene copy first", "load"},
         {},
         "first",
         std::nullopt,
         {"first"},
         {"scene copy"},
         1},
        {"two unique objects in one scene",
         Kind::Unique,
         {"new a", "new b", "frame"},
         {},
         "a",
         std::nullopt,
         {"a"},
         {"b"},
         1},
        {"found by type: a reload finds the survivor",
         Kind::Found,
         {"load", "state scene copy 3", "rename scene copy first", "load"},
         {true, false},
         "first",
         3,
         {"first"},
         {"scene copy"},
         1},
        {"found by type: the next one after a destroy",
         Kind::Found,
         {"new a", "frame", "destroy a", "frame", "new b"},
         {true, true},
         "b",
         0,
         {"b"},
         {"a"},
         1},
        {"component singleton: a duplicate removes only its component",
         Kind::Piece,
         {"new a", "new b", "frame"},
         {true, false},
         "a",
         0,
         {"a", "b"},
         {},
         1},
        {"component singleton: its scene reloaded, the new one registers",
         Kind::Piece,
         {"load", "state scene copy 5", "load"},
         {true, true},
         "scene copy",
         0,
         {"scene copy"},
         {},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops the objects and registrations of the case before. The scene registered in the
        // constructor has to outlast this, since nothing registers it again.
        RestartEngine();
        g_results.clear();
        g_sceneKind = c.kind;
        for (const std::string& step : c.steps) {
            if (step == "load") {
                engine::SceneManager::LoadSceneAsync("SingletonScene");
                // The load is asynchronous, so frames have to pass before the new object exists
                // and a refused duplicate is gone.
                Frames(2);
            } else if (step == "frame") {
                Frames(1);
            } else if (step.rfind("new ", 0) == 0) {
                // Everything after the first four characters is the name. The creation step runs
                // inside AddKind, so its result is recorded before the next step starts.
                AddKind(engine::GameObject::Create(step.substr(4)), c.kind);
            } else if (step.rfind("destroy ", 0) == 0) {
                // The object lives on until a frame ends, so the cases put a "frame" step before
                // the next "new".
                engine::Destroy(engine::GameObject::Find(step.substr(8)));
            } else if (step.rfind("rename ", 0) == 0) {
                // "rename scene copy first": the last word is the new name.
                auto cut = step.rfind(' ');
                // Object names may contain spaces, new names may not. In "rename scene copy first"
                // the last space is at 17, so the old name is the 10 characters from 7, "scene
                // copy", and the new one starts at 18.
                engine::GameObject* go = engine::GameObject::Find(step.substr(7, cut - 7));
                ASSERT_NE(go, nullptr) << step;
                go->name = step.substr(cut + 1);
            } else if (step.rfind("state ", 0) == 0) {
                // Cut the same way: in "state scene copy 7" the last space is at 16, which leaves
                // "scene copy" from 6 and the number 7.
                auto cut = step.rfind(' ');
                engine::GameObject* go = engine::GameObject::Find(step.substr(6, cut - 6));
                ASSERT_NE(go, nullptr) << step;
                *StateOf(go) = std::stoi(step.substr(cut + 1));
            }
        }
        if (c.kind != Kind::Unique) {
            EXPECT_EQ(g_results, c.results);
        }
        engine::GameObject* reg = Registered(c.kind);
        // No instance counts as the empty name. This has to be an ASSERT, because the state check
        // below would go through a null pointer if an expected object were missing.
        ASSERT_EQ(reg ? reg->name : std::string(), c.registered);
        if (c.state) {
            EXPECT_EQ(*StateOf(reg), *c.state);
        }
        for (const std::string& n : c.present) {
            EXPECT_NE(engine::GameObject::Find(n), nullptr) << n;
        }
        for (const std::string& n : c.absent) {
            EXPECT_EQ(engine::GameObject::Find(n), nullptr) << n;
        }
        // Catches a leftover component that the name checks cannot see, such as one on a Piece
        // duplicate whose object is meant to stay.
        EXPECT_EQ(LiveComponents(c.kind), c.components);
    }
}

TEST_F(SingletonTest, ADuplicateIsDisabledAtOnceAndOnlyTheRegisteredOneIsSetUp) {
    auto* first = engine::GameObject::Create("a")->AddComponent<Solo>();
    auto* second = engine::GameObject::Create("b")->AddComponent<Solo>();
    // No frame has run, so both creation steps took place inside AddComponent.
    EXPECT_EQ(g_results, (std::vector<bool>{false, true}));
    EXPECT_TRUE(first->enabled());
    EXPECT_FALSE(second->enabled());  // before any frame
    EXPECT_EQ(first->setUps, 1);
    EXPECT_EQ(second->setUps, 0);
    // Asked again, the registered object answers "already the instance".
    EXPECT_TRUE(first->CreationStep());
    // The repeated step was stopped, so it did not count as a second set-up.
    EXPECT_EQ(first->setUps, 1);
    EXPECT_EQ(Solo::Instance(), first);
}

TEST_F(SingletonTest, OnlyTheRegisteredPersistentObjectIsMarkedToSurvive) {
    auto* keeper = engine::GameObject::Create("a")->AddComponent<Keeper>();
    engine::Scene* survivors = keeper->gameObject()->scene();
    // Registering moved the object out of the active scene, which is what lets it outlast a load.
    EXPECT_NE(survivors, engine::SceneManager::GetActiveScene());
    auto* duplicate = engine::GameObject::Create("b")->AddComponent<Keeper>();
    // The duplicate was stopped before that move, so it still belongs to the active scene and
    // would go with it.
    EXPECT_EQ(duplicate->gameObject()->scene(), engine::SceneManager::GetActiveScene());
}

TEST_F(SingletonTest, InstanceOfNothingRegisteredSaysSoOnlyInDebugBuilds) {
    EXPECT_EQ(Solo::Instance(), nullptr);
    EXPECT_EQ(Found::Instance(), nullptr);
    EXPECT_EQ(Piece::Instance(), nullptr);
    // Outside debug builds a missing instance is reported by the null result alone.
    EXPECT_TRUE(log.lines().empty());

    Debug::SetIsDebugBuild(true);
    // Cleared so that the line numbers below start with the first of the three questions.
    log.Clear();
    EXPECT_EQ(Solo::Instance(), nullptr);
    EXPECT_EQ(Found::Instance(), nullptr);
    EXPECT_EQ(Piece::Instance(), nullptr);
    auto lines = log.lines();
    ASSERT_EQ(lines.size(), 3u);
    // One line per question, in the order asked. The class name stands bare, without the namespace
    // it is declared in.
    EXPECT_EQ(lines[0].text, "Solo is not exist.");
    EXPECT_EQ(lines[1].text, "Foundは存在しません。");
    EXPECT_EQ(lines[2].text, "Pieceは存在しません。");
}

TEST_F(SingletonTest, InstanceNeverCreatesButTheFoundKindsFindAnExistingObject) {
    // Made inside a build scope the object exists before its creation step registers it.
    {
        // Creation steps are held back until this scope closes. Until then Solo, which knows only
        // what has registered, answers null, while Found searches the existing objects and gets b.
        engine::BuildScope build;
        engine::GameObject::Create("a")->AddComponent<Solo>();
        engine::GameObject::Create("b")->AddComponent<Found>();
        EXPECT_EQ(Solo::Instance(), nullptr);
        ASSERT_NE(Found::Instance(), nullptr);
        EXPECT_EQ(Found::Instance()->gameObject()->name, "b");
    }
    // The scope has closed and the step has run. One Solo shows that asking for the missing
    // instance did not make a second one.
    EXPECT_EQ(engine::FindObjectsOfType<Solo>().size(), 1u);
    ASSERT_NE(Solo::Instance(), nullptr);
    EXPECT_EQ(Solo::Instance()->gameObject()->name, "a");
}

}  // namespace
