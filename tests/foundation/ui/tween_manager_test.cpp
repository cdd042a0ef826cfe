/*
 * Checks how TweenManager reaches the objects around it, on a small tree built anew for each test.
 * The walk over descendants is tested by itself first, then the calls that skip or start tweens,
 * labels and particles. Each of those tests also places components that must stay untouched, since
 * what a call leaves alone is as much its contract as what it changes.
 */
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/media/particle_system.h"
#include "engine/ui/label.h"
#include "engine/ui/tweener.h"
#include "foundation/ui/TweenManager.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::media::ParticleSystem;
using engine::ui::TweenPosition;
using engine::ui::TweenScale;

// Root ─┬─ A ─┬─ A1
//       │     └─ A2 ── A2a
//       └─ B
class TweenManagerTest : public testsupport::EngineTest {
protected:
    TweenManagerTest() {
        engine::BuildScope scope;
        root = engine::GameObject::Create("Root");
        auto* a = engine::GameObject::Create("A", root);
        engine::GameObject::Create("A1", a);
        auto* a2 = engine::GameObject::Create("A2", a);
        engine::GameObject::Create("A2a", a2);
        engine::GameObject::Create("B", root);
    }
    // The path is relative to Root and must exist, because the result is used without a null test.
    engine::GameObject* Find(const char* path) const { return root->transform().Find(path)->gameObject(); }
    template <class T>
    static T* Stopped(engine::GameObject* go) {
        // Starts out disabled, so that enabled() afterwards shows whether the call under test
        // reached it.
        T* t = go->AddComponent<T>();
        t->SetEnabled(false);
        return t;
    }

    engine::Ref<engine::GameObject> root;
};

TEST_F(TweenManagerTest, TheWalkIsDepthFirstWithChildrenBeforeTheirParent) {
    std::vector<std::string> order;
    TweenManager::ForEachDescendant(root.get(), [&](engine::GameObject* go) { order.push_back(go->name); });
    // Root is not in the list: the walk covers what lies below the object it is given. A2a comes
    // before A2, and siblings keep the order in which they were created.
    EXPECT_EQ(order, (std::vector<std::string>{"A1", "A2a", "A2", "A", "B"}));
}

TEST_F(TweenManagerTest, TweenSkipAllZeroesEachDescendantsFirstPositionAndScaleTween) {
    // A2 gets no tweens although it lies between A and A2a, so the skip has to pass through an
    // object that has nothing to zero.
    std::vector<engine::GameObject*> below = {Find("A"), Find("A/A2/A2a"), Find("B")};
    for (engine::GameObject* go : below) {
        for (int i = 0; i < 2; ++i) {
            go->AddComponent<TweenPosition>()->duration = 2;
            go->AddComponent<TweenScale>()->duration = 2;
        }
    }
    root->AddComponent<TweenPosition>()->duration = 2;
    TweenManager::TweenSkipAll(root.get());
    for (engine::GameObject* go : below) {
        SCOPED_TRACE(go->name);
        auto positions = go->GetComponents<TweenPosition>();
        auto scales = go->GetComponents<TweenScale>();
        EXPECT_FLOAT_EQ(positions[0]->duration, 0);
        EXPECT_FLOAT_EQ(positions[1]->duration, 2);
        EXPECT_FLOAT_EQ(scales[0]->duration, 0);
        EXPECT_FLOAT_EQ(scales[1]->duration, 2);
    }
    EXPECT_FLOAT_EQ(root->GetComponent<TweenPosition>()->duration, 2);  // the object itself is not skipped
}

TEST_F(TweenManagerTest, OnActiveAllStartsItsOwnTweensAndLabelsAndTheParticlesBelow) {
    auto* manager = root->AddComponent<TweenManager>();
    auto* position = Stopped<TweenPosition>(root.get());
    auto* scale = Stopped<TweenScale>(root.get());
    auto* label = Stopped<engine::ui::Label>(root.get());
    auto* belowTween = Stopped<TweenPosition>(Find("A"));
    ParticleSystem* ownParticles = root->AddComponent<ParticleSystem>();
    ParticleSystem* deep = Find("A/A2/A2a")->AddComponent<ParticleSystem>();
    for (ParticleSystem* p : {ownParticles, deep}) {
        // Without these two steps a system might already be playing, and isPlaying() would say
        // nothing about OnActiveAll.
        p->playOnActivate = false;
        p->Stop(true);
    }
    manager->OnActiveAll();
    EXPECT_TRUE(position->enabled());
    EXPECT_TRUE(scale->enabled());
    EXPECT_TRUE(label->enabled());
    EXPECT_FALSE(belowTween->enabled());
    EXPECT_TRUE(deep->isPlaying());
    // Tweens and particles are treated in opposite ways: the manager starts the tweens on its own
    // object but not those below, and the particles below but not its own.
    EXPECT_FALSE(ownParticles->isPlaying());
}

TEST_F(TweenManagerTest, OnActiveTweenAllRunsEveryManagerBelow) {
    auto* top = root->AddComponent<TweenManager>();
    auto* topTween = Stopped<TweenScale>(root.get());
    std::vector<TweenPosition*> below;
    for (const char* path : {"A", "A/A2/A2a", "B"}) {
        engine::GameObject* go = Find(path);
        go->AddComponent<TweenManager>();
        below.push_back(Stopped<TweenPosition>(go));
    }
    auto* without = Stopped<TweenPosition>(Find("A/A1"));
    top->OnActiveTweenAll();
    for (TweenPosition* t : below) EXPECT_TRUE(t->enabled()) << t->gameObject()->name;
    // A1 has a tween but no manager, so nothing starts it. The top manager's own tween stays off
    // too, as the call runs the managers below and not itself.
    EXPECT_FALSE(without->enabled());
    EXPECT_FALSE(topTween->enabled());
}

}  // namespace
