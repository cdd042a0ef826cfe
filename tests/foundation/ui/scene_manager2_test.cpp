/*
 * Drives SceneManager2 through whole scene changes frame by frame and checks its fade timer,
 * pending scene name, resource cache and loading object on the way. The registered scene builders
 * push a Build record while a scene is being constructed, so a test can look back at the state
 * that held under the cover. Most tests make a loader, let its opening fade-in finish, call Load
 * and run frames until the named scene is active. The loader instance, the Resources state and the
 * record list are static, so the order of set-up and requests matters.
 */
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/resources/assets.h"
#include "engine/ui/panel.h"
#include "foundation/core/Debug.h"
#include "foundation/core/Resources.h"
#include "foundation/core/ResourcesManager.h"
#include "foundation/ui/SceneManager2.h"
#include "foundation/ui/StartManager.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/scene_runner.h"

namespace {

// What a scene saw while it was being built.
struct Build {
    std::string scene;
    size_t cacheCount;
    bool loadStop;
    // Panel alpha, or -1 if there was no loader or no panel. No real alpha has that value, so a
    // check for 1 cannot pass by accident.
    float fadeLevel;
};

class SceneManager2Test : public testsupport::EngineTest {
protected:
    // At this step a fade of 0.5 s takes 0.5 * 60 = 30 frames, which the frame counts below rest
    // on.
    static constexpr float kDt = 1.0f / 60.0f;

    SceneManager2Test() {
        Debug::SetIsDebugBuild(true);
        // The list is static and outlives each test; without this, BuildsOf would also count
        // scenes built by earlier tests.
        builds.clear();
        for (const char* name : {"A", "B", "Title"}) {
            // The captured name points to a string literal, so it stays valid for as long as the
            // builder is registered.
            engine::SceneRegistry::Register(name, [name](engine::Scene&) {
                SceneManager2* loader = SceneManager2::instance();
                // Recorded before the ResourcesManager is added below, because that component
                // opens loading again and would hide the LoadStop value the scene started with.
                builds.push_back({name, Resources::cacheCount(), Resources::LoadStop,
                                  loader && loader->fadeSprite ? loader->fadeSprite->alpha() : -1.0f});
                engine::GameObject::Create(std::string("Thing") + name)->AddComponent<ResourcesManager>();
            });
        }
        // The second loader of a later scene, with a panel of its own.
        engine::SceneRegistry::Register("WithLoader", [](engine::Scene&) {
            // The extra panel lets a test tell the removal of the component from the removal of
            // the whole object.
            engine::GameObject* go = engine::GameObject::Create("OtherLoader");
            go->AddComponent<engine::ui::Panel>();
            go->AddComponent<SceneManager2>();
        });
    }
    ~SceneManager2Test() override {
        for (const char* name : {"A", "B", "Title", "WithLoader"}) engine::SceneRegistry::Unregister(name);
    }

    SceneManager2* MakeLoader(float fadeTime = 0.5f) {
        // The scope stays open until the function returns, after the fields are set. A loader
        // added without a scope logs an error about its missing fadeSprite at once.
        engine::BuildScope scope;
        engine::GameObject* go = engine::GameObject::Create("SceneManager2");
        engine::GameObject* fade = engine::GameObject::Create("Fade", go);
        engine::GameObject* loading = engine::GameObject::Create("Loading", go);
        // Starts hidden, so finding it active later shows that Load switched it on.
        loading->SetActive(false);
        auto* loader = go->AddComponent<SceneManager2>();
        loader->fadeSprite = fade->AddComponent<engine::ui::Panel>();
        loader->loading = loading;
        loader->fadeTime = fadeTime;
        return loader;
    }
    // Runs frames until the loader is idle (no request, no fade), at most maxFrames.
    bool RunUntilIdle(SceneManager2* loader, int maxFrames = 200) {
        // Both conditions are needed: once the new scene is active the name is already empty while
        // UpdateFadein still runs. Returns false when the limit is hit, which for 200 frames is
        // about 3.3 s.
        return eng().RunUntil(
            [loader] { return loader->nextSceneName.empty() && loader->updateFunc == &SceneManager2::UpdateDummy; },
            maxFrames, kDt);
    }
    int BuildsOf(const std::string& scene) const {
        int n = 0;
        for (const Build& b : builds) n += b.scene == scene;
        return n;
    }

    // Static because the scene builders write to it without holding a pointer to the fixture.
    static inline std::vector<Build> builds;
};

TEST_F(SceneManager2Test, TheFirstSceneFadesInFromCovered) {
    SceneManager2* loader = MakeLoader();
    EXPECT_EQ(SceneManager2::instance(), loader);
    EXPECT_FLOAT_EQ(loader->fadeTimer, 0.5f);
    EXPECT_FLOAT_EQ(loader->fadeSprite->alpha(), 1.0f);
    int frames = 0;
    // The timer counts down from 0.5 to 0, about 30 frames. The limit of 100 ends the loop if the
    // fade never finishes.
    while (loader->updateFunc != &SceneManager2::UpdateDummy && frames < 100) {
        Frames(1);
        ++frames;
    }
    EXPECT_NEAR(frames, 30, 1);
    EXPECT_FLOAT_EQ(loader->fadeSprite->alpha(), 0.0f);
    EXPECT_FALSE(log.Contains("fadeSprite"));
}

TEST_F(SceneManager2Test, ALoaderWithoutAFadePanelSaysSo) {
    engine::GameObject::Create("Loader")->AddComponent<SceneManager2>();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "fadeSprite"));
}

// While a name is pending, a further Load is ignored, neither queued nor swapped in. LoadStop and
// the loading object change inside the call, before the next frame.
TEST_F(SceneManager2Test, OfTwoRequestsInOneFrameOnlyTheFirstIsServed) {
    SceneManager2* loader = MakeLoader();
    ASSERT_TRUE(RunUntilIdle(loader));
    loader->Load("A");
    loader->Load("B");
    EXPECT_EQ(loader->nextSceneName, "A");
    EXPECT_TRUE(Resources::LoadStop);
    EXPECT_TRUE(loader->loading->activeSelf());
    ASSERT_TRUE(testsupport::RunUntilSceneActive(eng(), "A", 120));
    ASSERT_TRUE(RunUntilIdle(loader));
    // One more second after the loader is idle, so that a wrongly queued B would have time to show
    // up.
    Frames(60);
    EXPECT_EQ(BuildsOf("A"), 1);
    EXPECT_EQ(BuildsOf("B"), 0);
    EXPECT_FALSE(loader->loading->activeSelf());
}

TEST_F(SceneManager2Test, TheCacheIsEmptiedOnceUnderTheCoverBeforeTheSceneActivates) {
    SceneManager2* loader = MakeLoader();
    ASSERT_TRUE(RunUntilIdle(loader));
    engine::Assets::RegisterBytes("Test/Picture", {1, 2, 3});
    Resources::Load("Test/Picture", false);
    loader->Load("A");
    // Fading out: the cache still serves the screen being left.
    Frames(10);
    EXPECT_EQ(Resources::cacheCount(), 1u);
    ASSERT_TRUE(testsupport::RunUntilSceneActive(eng(), "A", 120));
    ASSERT_EQ(builds.size(), 1u);
    // These values come from the moment of building: the cache was already empty, loading still
    // stopped and the panel fully opaque.
    EXPECT_EQ(builds[0].cacheCount, 0u);
    EXPECT_TRUE(builds[0].loadStop);
    EXPECT_FLOAT_EQ(builds[0].fadeLevel, 1.0f);
    // The new scene's ResourcesManager opened loading; what it caches now stays.
    EXPECT_FALSE(Resources::LoadStop);
    Resources::Load("Test/Picture", true);
    // Running the rest of the fade-in shows that the cache is not emptied a second time, which
    // would throw away what the new scene loaded.
    ASSERT_TRUE(RunUntilIdle(loader));
    EXPECT_EQ(Resources::cacheCount(), 1u);
}

TEST_F(SceneManager2Test, TheRequestEndsWhenTheSceneIsActiveAndANewOneFadesOutFromThePartialLevel) {
    SceneManager2* loader = MakeLoader();
    ASSERT_TRUE(RunUntilIdle(loader));
    loader->Load("A");
    ASSERT_TRUE(testsupport::RunUntilSceneActive(eng(), "A", 120));
    // Open again at once, though the fade-in has only begun.
    Frames(1);
    EXPECT_TRUE(loader->nextSceneName.empty());
    EXPECT_EQ(loader->updateFunc, &SceneManager2::UpdateFadein);
    Frames(9);
    // Ten frames of fade-in leave roughly 0.5 - 10/60 = 0.33 s, hence the bounds of 0.2 and 0.5.
    const float partial = loader->fadeTimer;
    ASSERT_GT(partial, 0.2f);
    ASSERT_LT(partial, 0.5f);

    loader->Load("B");
    EXPECT_EQ(loader->nextSceneName, "B");
    Frames(1);
    // The timer climbs one step from where it stood instead of restarting at 0, so the panel does
    // not jump. Alpha is timer / fadeTime, for example 0.35 / 0.5 = 0.7.
    EXPECT_NEAR(loader->fadeTimer, partial + kDt, 1e-4);
    EXPECT_NEAR(loader->fadeSprite->alpha(), loader->fadeTimer / loader->fadeTime, 1e-5);
    // Starts at 1 because the first fade-out frame has already run above. From 0.33 s about (0.5 -
    // 0.33) * 60 = 10 frames are left.
    int frames = 1;
    while (loader->updateFunc == &SceneManager2::UpdateFadeout && frames < 100) {
        Frames(1);
        ++frames;
    }
    // Covered in the frames the partial level left, not a whole fade.
    EXPECT_NEAR(frames, (0.5f - partial) / kDt, 1.5);
    ASSERT_TRUE(testsupport::RunUntilSceneActive(eng(), "B", 10));
}

TEST_F(SceneManager2Test, ARequestSetsTheTimeScaleToOne) {
    SceneManager2* loader = MakeLoader();
    ASSERT_TRUE(RunUntilIdle(loader));
    engine::Time::SetTimeScale(0);
    loader->Load("A");
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    int frames = 0;
    EXPECT_TRUE(testsupport::RunUntilSceneActive(eng(), "A", 40, &frames));
    // About 30 frames of fade-out and one for the change itself.
    EXPECT_NEAR(frames, 31, 2);
}

TEST_F(SceneManager2Test, AnUnknownSceneIsDroppedAndTheScreenUncovered) {
    SceneManager2* loader = MakeLoader();
    ASSERT_TRUE(RunUntilIdle(loader));
    // The name is rejected inside Load: with no frame run, the pending name is empty and LoadStop
    // is lowered again. The later request for Title shows that the loader still works.
    loader->Load("NoSuchScene");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "NoSuchScene"));
    EXPECT_TRUE(loader->nextSceneName.empty());
    EXPECT_FALSE(Resources::LoadStop);
    ASSERT_TRUE(RunUntilIdle(loader));
    EXPECT_FLOAT_EQ(loader->fadeSprite->alpha(), 0.0f);
    EXPECT_FALSE(loader->loading->activeSelf());

    loader->Load("Title");
    EXPECT_TRUE(testsupport::RunUntilSceneActive(eng(), "Title", 120));
}

TEST_F(SceneManager2Test, TheActiveSceneLoadsAgainFromScratch) {
    SceneManager2* loader = MakeLoader();
    loader->Load("A");
    ASSERT_TRUE(testsupport::RunUntilSceneActive(eng(), "A", 120));
    // A Ref turns false when its object is destroyed, so it can still be tested after the scene
    // change, where a raw pointer would dangle.
    engine::Ref<engine::GameObject> first = engine::GameObject::Find("ThingA");
    ASSERT_TRUE(first);
    ASSERT_TRUE(RunUntilIdle(loader));
    // Naming the scene that is already active still counts as a request: the old ThingA is
    // destroyed and a second one built.
    loader->Load("A");
    ASSERT_TRUE(RunUntilIdle(loader));
    EXPECT_EQ(BuildsOf("A"), 2);
    EXPECT_FALSE(first);
    EXPECT_NE(engine::GameObject::Find("ThingA"), nullptr);
    // The loader and its children outlived both changes.
    EXPECT_EQ(SceneManager2::instance(), loader);
    EXPECT_TRUE(loader->fadeSprite);
}

TEST_F(SceneManager2Test, ALaterLoaderRemovesOnlyItsComponent) {
    SceneManager2* loader = MakeLoader();
    loader->Load("WithLoader");
    ASSERT_TRUE(testsupport::RunUntilSceneActive(eng(), "WithLoader", 120));
    Frames(1);
    engine::GameObject* other = engine::GameObject::Find("OtherLoader");
    ASSERT_NE(other, nullptr);
    // The first loader keeps the instance. The newcomer gives up its component but leaves its
    // object and panel to the scene that owns them.
    EXPECT_EQ(other->GetComponent<SceneManager2>(), nullptr);
    EXPECT_NE(other->GetComponent<engine::ui::Panel>(), nullptr);
    EXPECT_EQ(SceneManager2::instance(), loader);
}

TEST_F(SceneManager2Test, ARequestWhoseLoadStoppedEarlyDoesNotBlockTheNext) {
    SceneManager2* loader = MakeLoader();
    ASSERT_TRUE(RunUntilIdle(loader));
    loader->Load("A");
    // Five frames are well inside the 30 of the fade-out, so the name is still pending when the
    // object is switched off. If it stayed set, later Load calls would be ignored, as a second
    // request is; the loader therefore logs an error and clears it.
    Frames(5);
    // Switching the loader's object off ends its routines.
    loader->gameObject()->SetActive(false);
    Frames(1);
    loader->gameObject()->SetActive(true);
    Frames(1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "SceneManager2"));
    EXPECT_TRUE(loader->nextSceneName.empty());
    ASSERT_TRUE(RunUntilIdle(loader));
    loader->Load("B");
    EXPECT_TRUE(testsupport::RunUntilSceneActive(eng(), "B", 120));
}

TEST_F(SceneManager2Test, TheStartScreenAsksForTheTitleOnItsSecondFrame) {
    SceneManager2* loader = MakeLoader();
    engine::GameObject::Create("StartManager")->AddComponent<StartManager>();
    Frames(1);
    EXPECT_TRUE(loader->nextSceneName.empty());
    Frames(1);
    EXPECT_EQ(loader->nextSceneName, "Title");
    // The first fade-in had barely begun: the fade-out ends within a frame or two.
    int frames = 0;
    // Only a frame or so of fade-in has passed, so the timer is still close to 0.5 and the cover
    // is almost complete.
    while (loader->updateFunc == &SceneManager2::UpdateFadeout && frames < 10) {
        Frames(1);
        ++frames;
    }
    EXPECT_LE(frames, 3);
    EXPECT_TRUE(testsupport::RunUntilSceneActive(eng(), "Title", 10));
    // Two more seconds show that Title is not requested and built again.
    Frames(120);
    EXPECT_EQ(BuildsOf("Title"), 1);
}

}  // namespace
