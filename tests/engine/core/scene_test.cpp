/*
 * Runs scene loads through the engine's frame loop and checks which objects are left after each
 * one. The fixture registers builders under the names One and Two; a test asks for a load by name,
 * steps the engine with Frames, then looks at the returned operation, the active scene and what
 * GameObject::Find returns. Marker carries the evidence, holding a value set from outside and the
 * copy of it taken in OnCreate.
 */
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "tests/support/engine_fixture.h"

namespace {

class Marker : public engine::Behaviour {
    ENGINE_COMPONENT(Marker)
public:
    int value = 0;
    // Starts at -1 to tell two failures apart: -1 means OnCreate did not run, 0 that it ran before
    // the builder set value.
    int seenInCreate = -1;
    void OnCreate() override { seenInCreate = value; }
};

class SceneTest : public testsupport::EngineTest {
protected:
    SceneTest() {
        engine::SceneRegistry::Register("One", [](engine::Scene&) {
            auto* m = engine::GameObject::Create("one")->AddComponent<Marker>();
            m->value = 1;
        });
        engine::SceneRegistry::Register("Two", [](engine::Scene&) { engine::GameObject::Create("two"); });
    }
};

TEST_F(SceneTest, SingleLoadReplacesAndSurvivorsStay) {
    auto* keep = engine::GameObject::Create("keep");
    keep->AddComponent<Marker>()->value = 5;
    engine::DontDestroyOnLoad(keep);
    auto op = engine::SceneManager::LoadSceneAsync("One");
    // The request only queues the load; the frame below carries it out.
    EXPECT_FALSE(op->isDone);
    Frames(1);
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name, "One");
    auto* one = engine::GameObject::Find("one");
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->GetComponent<Marker>()->seenInCreate, 1);  // fields set by the builder come first

    engine::SceneManager::LoadSceneAsync("Two");
    Frames(1);
    EXPECT_EQ(engine::GameObject::Find("one"), nullptr);
    EXPECT_NE(engine::GameObject::Find("two"), nullptr);
    ASSERT_NE(engine::GameObject::Find("keep"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("keep")->GetComponent<Marker>()->value, 5);
}

TEST_F(SceneTest, AdditiveLoadKeepsTheActiveSceneAndCanBeUnloaded) {
    engine::SceneManager::LoadSceneAsync("One");
    Frames(1);
    engine::SceneManager::LoadSceneAsync("Two", engine::LoadSceneMode::Additive);
    Frames(1);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name, "One");
    EXPECT_EQ(engine::SceneManager::sceneCount(), 2);
    EXPECT_NE(engine::GameObject::Find("one"), nullptr);
    EXPECT_NE(engine::GameObject::Find("two"), nullptr);
    auto un = engine::SceneManager::UnloadSceneAsync("Two");
    Frames(1);
    EXPECT_TRUE(un->isDone);
    EXPECT_EQ(engine::GameObject::Find("two"), nullptr);
    EXPECT_EQ(engine::SceneManager::sceneCount(), 1);
}

TEST_F(SceneTest, ActivationHoldsUntilAllowed) {
    auto op = engine::SceneManager::LoadSceneAsync("One");
    // Must be set before the first frame, which would otherwise finish the load.
    op->allowSceneActivation = false;
    Frames(5);
    EXPECT_FALSE(op->isDone);
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_EQ(engine::GameObject::Find("one"), nullptr);
    int completed = 0;
    // Added while the load is held, so the count of 1 belongs to the activation frame.
    op->completed.Add([&](engine::AsyncOperation*) { ++completed; });
    op->allowSceneActivation = true;
    Frames(1);
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(completed, 1);
    EXPECT_NE(engine::GameObject::Find("one"), nullptr);
}

TEST_F(SceneTest, AnUnknownNameFails) {
    auto op = engine::SceneManager::LoadSceneAsync("NoSuchScene");
    EXPECT_TRUE(op->failed);
    EXPECT_TRUE(op->isDone);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "NoSuchScene"));
    Frames(1);
    // The failed request leaves the unnamed starting scene active.
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name, "");
}

}  // namespace
