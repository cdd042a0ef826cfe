#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/media/material.h"
#include "engine/media/particle_system.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::media::Material;
using engine::media::ParticleSystem;
using engine::media::Renderer;

class ParticleTest : public testsupport::EngineTest {
protected:
    // A burst: emits for 1 s, its particles live 0.5 s; built inactive so nothing plays yet.
    ParticleSystem* Burst(bool loop = false) {
        engine::BuildScope build;
        auto* go = engine::GameObject::Create("burst");
        go->SetActive(false);
        auto* p = go->AddComponent<ParticleSystem>();
        p->duration = 1;
        p->startLifetime = 0.5f;
        p->loop = loop;
        return p;
    }
    void Step(int n = 1) { eng().RunFrames(n, 0.25f); }
};

TEST_F(ParticleTest, AOneShotPlaysOnActivationAndStopsWhenItsLastParticleDies) {
    ParticleSystem* p = Burst();
    EXPECT_TRUE(p->isStopped());
    p->Play();  // an inactive object plays nothing
    EXPECT_FALSE(p->isPlaying());
    p->gameObject()->SetActive(true);
    EXPECT_TRUE(p->isPlaying());
    struct Row {
        bool playing, emitting, alive;
        float time;
    };
    // Emission for 1 s, then the particles run out 0.5 s later.
    const std::vector<Row> rows = {{true, true, true, 0.25f}, {true, true, true, 0.5f}, {true, true, true, 0.75f},
                                   {true, false, true, 1},    {true, false, true, 1},   {false, false, false, 0},
                                   {false, false, false, 0}};
    for (size_t i = 0; i < rows.size(); ++i) {
        Step();
        EXPECT_EQ(p->isPlaying(), rows[i].playing) << "frame " << i + 1;
        EXPECT_EQ(p->isEmitting(), rows[i].emitting) << "frame " << i + 1;
        EXPECT_EQ(p->IsAlive(), rows[i].alive) << "frame " << i + 1;
        EXPECT_NEAR(p->time(), rows[i].time, 1e-5) << "frame " << i + 1;
    }
    EXPECT_TRUE(p->isStopped());
}

TEST_F(ParticleTest, StopPauseClearAndLooping) {
    ParticleSystem* p = Burst(true);
    p->gameObject()->SetActive(true);
    Step(5);
    EXPECT_TRUE(p->isPlaying());
    EXPECT_NEAR(p->time(), 0.25f, 1e-5);  // looping: the cycle starts over
    // Stopped, the particles already out live on, then die.
    p->Stop();
    EXPECT_TRUE(p->isStopped());
    EXPECT_FALSE(p->isEmitting());
    EXPECT_TRUE(p->IsAlive());
    Step(1);
    EXPECT_TRUE(p->IsAlive());
    Step(1);
    EXPECT_FALSE(p->IsAlive());
    // Cleared, they are gone at once; the system keeps playing.
    p->Play();
    Step(1);
    p->Clear();
    EXPECT_TRUE(p->isPlaying());
    p->Stop();
    p->Play();
    Step(1);
    p->Stop(true);
    EXPECT_FALSE(p->IsAlive());
    // Paused it stands still; Play goes on from there.
    p->Play();
    Step(2);
    p->Pause();
    EXPECT_TRUE(p->isPaused());
    Step(3);
    EXPECT_NEAR(p->time(), 0.5f, 1e-5);
    p->Play();
    Step(1);
    EXPECT_NEAR(p->time(), 0.75f, 1e-5);
    // It runs on the game's time.
    engine::Time::SetTimeScale(0);
    Step(2);
    EXPECT_NEAR(p->time(), 0.75f, 1e-5);
    engine::Time::SetTimeScale(1);
    // Deactivated it stops and clears; shown again it plays from the start.
    p->gameObject()->SetActive(false);
    EXPECT_TRUE(p->isStopped());
    EXPECT_FALSE(p->IsAlive());
    p->gameObject()->SetActive(true);
    EXPECT_TRUE(p->isPlaying());
    EXPECT_EQ(p->time(), 0);
}

TEST_F(ParticleTest, ACopyStartsFromTheBeginning) {
    ParticleSystem* p = Burst(true);
    p->gameObject()->SetActive(true);
    Step(3);
    auto* copy = engine::Instantiate(p);
    EXPECT_TRUE(copy->isPlaying());  // played on its own activation
    EXPECT_EQ(copy->time(), 0);
    EXPECT_NEAR(p->time(), 0.75f, 1e-5);
    Step(1);
    EXPECT_NEAR(copy->time(), 0.25f, 1e-5);
    EXPECT_EQ(copy->duration, 1);
}

TEST_F(ParticleTest, StartDelayAndPlayOnActivateOff) {
    ParticleSystem* p = Burst();
    p->startDelay = 0.5f;
    p->gameObject()->SetActive(true);
    Step(1);
    EXPECT_TRUE(p->isPlaying());
    EXPECT_FALSE(p->isEmitting());
    Step(2);
    EXPECT_TRUE(p->isEmitting());
    EXPECT_NEAR(p->time(), 0.25f, 1e-5);

    ParticleSystem* q = Burst();
    q->playOnActivate = false;
    q->gameObject()->SetActive(true);
    EXPECT_TRUE(q->isStopped());
}

// Plays a system from within the media pass, as a finished clip's receiver would.
class PlaysInPass : public engine::media::MediaBehaviour {
    ENGINE_COMPONENT(PlaysInPass)
public:
    ParticleSystem* target = nullptr;
    void Advance(float, float) override {
        if (target) target->Play();
        target = nullptr;
    }
};

// Idle systems leave the frame's pass; played again they are advanced in their place by creation
// order: in the same pass when made after the one that plays them, from the next frame otherwise.
TEST_F(ParticleTest, IdleSystemsSleepAndWakeInCreationOrder) {
    auto& media = engine::media::MediaService::Get();
    // Made (and so ordered) as each becomes active.
    ParticleSystem* before = Burst();
    before->gameObject()->SetActive(true);
    PlaysInPass* player = nullptr;
    {
        engine::BuildScope build;
        player = engine::GameObject::Create("player")->AddComponent<PlaysInPass>();
    }
    ParticleSystem* after = Burst();
    after->gameObject()->SetActive(true);
    before->Stop(true);
    after->Stop(true);
    Step(1);
    EXPECT_EQ(media.awakeCount(), 1u);  // only the player

    player->target = after;
    Step(1);
    EXPECT_TRUE(after->isPlaying());
    EXPECT_NEAR(after->time(), 0.25f, 1e-5);  // advanced in the pass that woke it
    player->target = before;
    Step(1);
    EXPECT_TRUE(before->isPlaying());
    EXPECT_EQ(before->time(), 0);  // passed already: it moves from the next frame
    Step(1);
    EXPECT_NEAR(before->time(), 0.25f, 1e-5);
    EXPECT_NEAR(after->time(), 0.75f, 1e-5);
    EXPECT_EQ(media.awakeCount(), 3u);

    // Stopped with particles out it stays in the pass until they die, then leaves it.
    after->Stop();
    Step(1);
    EXPECT_TRUE(after->IsAlive());
    Step(1);
    EXPECT_FALSE(after->IsAlive());
    EXPECT_EQ(media.awakeCount(), 2u);
    // Destroyed while asleep or awake, nothing of it is advanced after.
    engine::DestroyImmediate(after->gameObject());
    engine::DestroyImmediate(before->gameObject());
    Step(2);
    EXPECT_EQ(media.awakeCount(), 1u);
}

using MaterialTest = testsupport::EngineTest;

TEST_F(MaterialTest, MaterialsAreHandlesComparedByIdentity) {
    Material* a = Material::Create("block");
    Material* b = Material::Copy(a);
    EXPECT_EQ(b->name, "block (Instance)");
    EXPECT_EQ(b->renderQueue, a->renderQueue);
    engine::Ref<Material> ra(a), ra2(a), rb(b);
    EXPECT_TRUE(ra == ra2);
    EXPECT_FALSE(ra == rb);  // alike, not the same

    auto* p = engine::GameObject::Create("fx")->AddComponent<ParticleSystem>();
    p->material = a;
    auto* q = engine::GameObject::Create("fx2")->AddComponent<ParticleSystem>();
    q->material = p->material;  // an effect takes the block's material
    EXPECT_TRUE(q->material == p->material);
    Material::Destroy(a);
    EXPECT_FALSE(q->material);
    EXPECT_FALSE(ra2);
}

TEST_F(MaterialTest, ARendererGetsItsOwnCopyOnlyWhenItAsks) {
    Material* shared = Material::Create("bg");
    auto* tex = engine::media::Texture::Create(4, 4);
    shared->mainTexture = tex;
    auto* r1 = engine::GameObject::Create("r1")->AddComponent<Renderer>();
    auto* r2 = engine::GameObject::Create("r2")->AddComponent<Renderer>();
    r1->SetMaterial(shared);
    r2->SetMaterial(shared);
    EXPECT_EQ(r1->sharedMaterial.get(), r2->sharedMaterial.get());

    Material* own = r1->material();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, shared);
    EXPECT_EQ(r1->material(), own);  // made once
    EXPECT_EQ(r1->sharedMaterial.get(), own);
    EXPECT_EQ(own->mainTexture.get(), tex);  // the same picture, not a copy of it
    own->renderQueue = 2999;
    EXPECT_EQ(shared->renderQueue, 3000);
    EXPECT_EQ(r2->sharedMaterial.get(), shared);

    // A copied renderer shares the material it showed and makes its own copy when it asks.
    auto* r3 = engine::Instantiate(r1);
    EXPECT_EQ(r3->sharedMaterial.get(), own);
    Material* third = r3->material();
    EXPECT_NE(third, own);
    EXPECT_EQ(third->renderQueue, 2999);

    // Removing the material: a renderer without one has nothing to copy.
    r2->SetMaterial(nullptr);
    EXPECT_EQ(r2->material(), nullptr);
}

}  // namespace
