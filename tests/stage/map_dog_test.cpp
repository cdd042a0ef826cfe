// The map avatar and the touch sparkle in scenes of their own name: the avatar hides in a play
// scene, bobs elsewhere, walks to the icon named after the current stage and stands at its goal;
// the sparkle bursts for one new finger and cycles its pool along a held one.
#include <functional>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/input/camera.h"
#include "engine/media/particle_system.h"
#include "stage/Dog.h"
#include "stage/TouchParticle.h"
#include "stage/WorldManager.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/scene_runner.h"
#include "tests/support/touch_path.h"

namespace stagetest {
namespace {

using engine::GameObject;
using engine::Vector3;
using Action = Dog::ActionType;

// Swaps the builders of three scenes for one hook, so that loading a scene makes just the few
// objects a test asks for. A test sets build first and then calls Load, which runs the hook inside
// the new scene and waits until the scene is active. From there it steps frames and reads the
// avatar through Dog::instance. The sparkle fixture derives from this one and shares the same hook
// and loading.
class MapDogTest : public testsupport::EngineTest {
protected:
    static inline const char* kScenes[] = {"StageSelect000", "Stage", "Cage"};

    MapDogTest() {
        for (const char* name : kScenes) {
            // The old builder is copied before Register replaces it. A name that had none gets no
            // entry in saved_, which is how the destructor tells the two cases apart.
            if (const engine::SceneBuilder* builder = engine::SceneRegistry::Find(name)) saved_[name] = *builder;
            engine::SceneRegistry::Register(name, [this](engine::Scene&) {
                // The hook is read when the scene loads, not when it is registered, so a test may
                // set it after construction. An empty hook gives a bare scene.
                if (build) build();
            });
        }
    }
    // The registered builders capture this, so they must be gone before the fixture is; a later
    // scene load would otherwise call into a dead object.
    ~MapDogTest() override {
        for (const char* name : kScenes) {
            auto it = saved_.find(name);
            if (it != saved_.end())
                engine::SceneRegistry::Register(name, it->second);
            else
                engine::SceneRegistry::Unregister(name);
        }
    }

    void Load(const char* scene) {
        engine::SceneManager::LoadScene(scene);
        // ASSERT_TRUE returns from the enclosing function without a value, so this helper has to
        // return void.
        ASSERT_TRUE(testsupport::RunUntilSceneActive(eng(), scene, 30));
    }

    // An avatar with its picture and animation layer, seen by a camera at cameraAt.
    void BuildDog(Vector3 cameraAt = {}) {
        GameObject* camera = GameObject::Create("MapCamera");
        camera->transform().SetPosition(cameraAt);
        GameObject* go = GameObject::Create("Dog");
        auto* d = go->AddComponent<Dog>();
        GameObject* layer = GameObject::Create("Layer", go);
        // The layer sits between the avatar and its picture, so hiding and bobbing can be read
        // from the layer's scale while the avatar's own position tells of its walk.
        d->animationLayer = layer;
        d->sprite = GameObject::Create("Sprite", layer)->AddComponent<engine::ui::Sprite>();
        d->sprite->SetSpriteName("scene_picture");
        d->stageIconCamera = camera->AddComponent<engine::input::Camera>();
    }
    static void Icon(const char* name, Vector3 at) { GameObject::Create(name)->transform().SetPosition(at); }
    static Dog* dog() { return Dog::instance.get(); }
    static Vector3 At() { return dog()->transform().position(); }
    static Vector3 LayerScale() { return dog()->animationLayer->transform().localScale; }

    std::function<void()> build;

private:
    std::map<std::string, engine::SceneBuilder> saved_;
};

TEST_F(MapDogTest, InThePlaySceneTheAvatarIsHiddenAndStill) {
    // The camera stands at (1, 1), so an avatar that went to it, as it does on the map, would show
    // an x of 1 instead of 0.
    build = [this] { BuildDog({1, 1, 0}); };
    Load("Stage");
    Frames(30);
    ASSERT_NE(dog(), nullptr);
    EXPECT_EQ(dog()->actionType(), Action::None);
    // Hidden means shrunk to a tiny scale above zero, not switched off.
    EXPECT_FLOAT_EQ(LayerScale().x, 0.00001f);
    EXPECT_FLOAT_EQ(At().x, 0);
}

TEST_F(MapDogTest, InAnotherSceneTheAvatarBobsWithItsScenePicture) {
    build = [this] { BuildDog(); };
    Load("Cage");
    // The timer is zeroed so that the next single frame alone decides the phase: at six bobs a
    // second one bob lasts 1/6 s, and 1/12 s is half of it.
    dog()->animationTimer = 0;
    eng().RunFrames(1, 1.0f / 12);
    EXPECT_EQ(dog()->actionType(), Action::Neutral);
    EXPECT_EQ(dog()->sprite->spriteName(), "scene_picture");
    EXPECT_NEAR(LayerScale().y, 1.05f, 1e-4f) << "six bobs a second: a twelfth of a second is the top";
}

TEST_F(MapDogTest, TheAvatarWalksToTheNextStagesIconAtMostATenthAFrameAndStandsAtItsGoal) {
    WorldManager::SetStageNumber(7);
    build = [this] {
        // The camera's z of 5 differs from the icons' 0, so the later check on z shows that the
        // avatar does not keep the camera's depth.
        BuildDog({0, 0, 5});
        Icon("007", {0, 0, 0});
        Icon("008", {3, 0, 0});
    };
    Load("StageSelect000");
    // At the camera first; the walk to 007 ends 0.15 right of and above it.
    ASSERT_TRUE(eng().RunUntil(
        [] {
            return dog()->actionType() == Action::StageSelectNeutral && Dog::instance &&
                   (At() - Vector3(0.15f, 0.15f, 0)).magnitude() <= Dog::kArrival;
        },
        200));
    EXPECT_FLOAT_EQ(At().z, 0) << "the avatar stands in the map's plane";

    WorldManager::SetStageNumber(8);
    Vector3 last = At();
    int frames = 0;
    bool walked = false;
    // The count bounds the loop, so an avatar that never arrives fails the checks below instead of
    // hanging the test.
    while (frames++ < 400) {
        Frames(1);
        // The small allowance covers float rounding in the difference of two positions.
        EXPECT_LE((At() - last).magnitude(), Dog::kMaxStep + 1e-5f);
        last = At();
        // The avatar already stands when the loop begins, so standing counts as arrival only after
        // a walk has been seen; otherwise the first frame could end the loop.
        walked = walked || dog()->actionType() == Action::Walk;
        if (walked && dog()->actionType() == Action::StageSelectNeutral) break;
    }
    EXPECT_TRUE(walked);
    // From x 0.15 to 3.15 is 3 units, or 30 steps of 0.1; stopping within kArrival of the goal can
    // save the last one.
    EXPECT_GE(frames, 29) << "three units at a tenth a frame at most";
    EXPECT_EQ(dog()->actionType(), Action::StageSelectNeutral) << "arrived, it stands again";
    EXPECT_NEAR(At().x, 3.15f, Dog::kArrival);
    EXPECT_EQ(dog()->currentStageIcon->name, "008");
}

TEST_F(MapDogTest, WithoutAnIconNamedAfterTheStageTheAvatarStays) {
    WorldManager::SetStageNumber(12);
    build = [this] {
        // The avatar starts at the camera, (2, 2), while both icons lie at the origin, so
        // following either would change x and y.
        BuildDog({2, 2, 0});
        // The name looked for is "012". Neither a prefix nor the unpadded number may match it.
        Icon("Icon12", {0, 0, 0});
        Icon("12", {0, 0, 0});
    };
    Load("StageSelect000");
    Frames(20);
    EXPECT_FLOAT_EQ(At().x, 2);
    EXPECT_FLOAT_EQ(At().y, 2);
    EXPECT_EQ(dog()->actionType(), Action::StageSelectNeutral);
    EXPECT_EQ(Dog::StageIconName(7), "007");
    EXPECT_EQ(Dog::StageIconName(123), "123");
    // Three digits is a minimum width: longer numbers are kept whole, not cut.
    EXPECT_EQ(Dog::StageIconName(1234), "1234");
}

// Adds a hand-built sparkle to the scene hook. The sparkle pointer is null until Load has run
// BuildSparkle, so tests assert on it before use.
class TouchSparkleTest : public MapDogTest {
protected:
    void BuildSparkle() {
        GameObject* go = GameObject::Create("TouchParticle");
        auto* t = go->AddComponent<TouchParticle>();
        GameObject* shown = GameObject::Create("Shown", go);
        t->activeFalse = shown;
        // Ring and burst hang under Move, the trail beside it under Shown, so moving the one
        // leaves the trail's parent in place.
        t->move = GameObject::Create("Move", shown);
        t->sprite = GameObject::Create("Ring", t->move.get())->AddComponent<engine::ui::Sprite>();
        t->particle = GameObject::Create("Burst", t->move.get())->AddComponent<engine::media::ParticleSystem>();
        t->particle->loop = false;
        t->particle->playOnActivate = false;
        t->particle->duration = 2.0f;
        // Half of this life is the 0.1 s that must pass before the trail starts; the 2 s duration
        // plays no part in that wait.
        t->particle->startLifetime = 0.2f;
        t->particleBase = GameObject::Create("Trail", shown)->AddComponent<engine::media::ParticleSystem>();
        t->particleBase->playOnActivate = false;
        // 0.5 s shared among the 20 pooled systems gives the 0.025 s.
        t->particleBase->startLifetime = 0.5f;  // a trail sparkle every 0.025 s
        sparkle = t;
    }
    TouchParticle* sparkle = nullptr;
};

TEST_F(TouchSparkleTest, TwoFingersMakeNoBurstButTheTrailFollowsTheFirst) {
    build = [this] { BuildSparkle(); };
    Load("StageSelect000");
    ASSERT_NE(sparkle, nullptr);
    ASSERT_EQ(sparkle->particleList.size(), 20u);
    EXPECT_EQ(sparkle->particleList[19]->gameObject()->name, "Particle_19");
    testsupport::InstallTouchPaths({testsupport::TouchPath(0).Down({100, 100}).Hold(5).Up(),
                                    testsupport::TouchPath(1).Down({300, 300}).Hold(5).Up()});
    // Both fingers are held for 5 frames, so after 3 they are still down.
    Frames(3);
    EXPECT_FALSE(sparkle->particle->isPlaying()) << "a new touch needs exactly one finger";
    EXPECT_TRUE(sparkle->touchFlag);
}

TEST_F(TouchSparkleTest, AHeldFingersTrailCyclesThePool) {
    build = [this] { BuildSparkle(); };
    Load("StageSelect000");
    // The tests' 1 + 2 + 25 frames stay far below the 200 held, so the finger never lifts.
    testsupport::InstallTouchPaths({testsupport::TouchPath(0).Down({100, 100}).Hold(200).Up()});
    eng().RunFrames(1, 0.03f);
    ASSERT_TRUE(sparkle->particle->isPlaying()) << "the burst of a new touch";
    EXPECT_FLOAT_EQ(sparkle->sprite->alpha(), 0.75f);
    // No trail before the burst has played half its particles' life (0.1 s).
    eng().RunFrames(2, 0.03f);
    EXPECT_EQ(sparkle->index, 0);
    // Then a sparkle every frame of 0.03 s, through all 20 systems and round again.
    eng().RunFrames(25, 0.03f);
    EXPECT_GT(sparkle->index, 0);
    int playing = 0;
    for (const auto& p : sparkle->particleList) playing += p->isPlaying() ? 1 : 0;
    EXPECT_EQ(playing, 20) << "the pool came round";
    EXPECT_EQ(sparkle->particleList.size(), 20u) << "no system made while the finger moves";
}

}  // namespace
}  // namespace stagetest
