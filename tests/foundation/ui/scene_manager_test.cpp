/*
 * Checks how SceneManager swaps sub-screens inside one engine scene while LoadManager fades a
 * black sprite over them. Make wires the two to each other, SceneChange starts a switch, and
 * RunSwitch runs frames until the LoadManager's mode is None. During a switch the sprite goes from
 * clear to black, the objects are exchanged at full black, and the sprite clears again. Parked and
 * Shown describe the two states in which a sub-screen may be found at rest.
 */
#include <optional>
#include <string>

#include "engine/core/engine.h"
#include "engine/ui/sprite.h"
#include "foundation/core/Global.h"
#include "foundation/ui/LoadManager.h"
#include "foundation/ui/SceneManager.h"
#include "tests/support/engine_fixture.h"

namespace {

using Scene = SceneManager::Scene;
using Mode = LoadManager::Mode;

class SubScreenTest : public testsupport::EngineTest {
protected:
    // A switcher with the sub-screens Title and Main and a LoadManager with its black sprite.
    void Make(std::optional<SceneManager::Develop> develop, Scene preset = Scene::None, bool withLoad = true) {
        // Held until Make returns, so the switcher and the LoadManager are brought up with their
        // references to each other already set.
        engine::BuildScope scope;
        engine::GameObject* go = engine::GameObject::Create("SceneManager");
        switcher = go->AddComponent<SceneManager>();
        switcher->develop = develop;
        switcher->scene = preset;
        title = engine::GameObject::Create("TitleScreen");
        main = engine::GameObject::Create("MainScreen");
        // The empty entry in the middle is a slot the switcher has to step over to reach Main.
        switcher->sceneObject = {SceneManager::SceneObject(title, Scene::Title), std::nullopt,
                                 SceneManager::SceneObject(main, Scene::Main)};
        // Leaves load empty. RunSwitch reads load->mode and so must not be called after this.
        if (!withLoad) return;
        engine::GameObject* loadGo = engine::GameObject::Create("Load");
        load = loadGo->AddComponent<LoadManager>();
        load->background = loadGo->AddComponent<engine::ui::Sprite>();
        load->scene = switcher;
        switcher->load = load;
    }
    // Frames until the LoadManager is back at rest, at most maxFrames.
    int RunSwitch(int maxFrames = 200) {
        int frames = 0;
        // One frame runs before the mode is looked at, so the result is at least 1. Reaching the
        // limit simply returns maxFrames; the caller has to check the state itself.
        do {
            Frames(1);
            ++frames;
        } while (load->mode != Mode::None && frames < maxFrames);
        return frames;
    }
    static bool Parked(engine::GameObject* go, SceneManager* under) {
        return !go->activeSelf() && go->parent() == under->gameObject();
    }
    static bool Shown(engine::GameObject* go) {
        // The scale is part of the check because a screen that is switched out is shrunk to 0.0001
        // and must be back at 1.
        return go->activeSelf() && go->parent() == nullptr && go->transform().localScale == engine::Vector3(1, 1, 1);
    }

    engine::Ref<SceneManager> switcher;
    engine::Ref<LoadManager> load;
    engine::Ref<engine::GameObject> title, main;
};

TEST_F(SubScreenTest, TheSwitcherRegistersItself) {
    Make(std::nullopt);
    EXPECT_EQ(Global::scene, switcher);
}

TEST_F(SubScreenTest, TheFirstSubScreenFollowsTheDevelopmentRecord) {
    struct Case {
        std::optional<SceneManager::Develop> develop;
        Scene preset;
        Scene first;  // None: nothing is opened
    };
    // With the record's flag true its own scene is opened, with false the preset one, and None
    // falls back to Title. So (false, Main) with preset None gives Title, while (false, Title)
    // with preset Main gives Main. Without a record nothing is opened.
    const Case cases[] = {
        {std::nullopt, Scene::Main, Scene::None},
        {SceneManager::Develop(true, Scene::None), Scene::Main, Scene::Title},
        {SceneManager::Develop(true, Scene::Main), Scene::Title, Scene::Main},
        {SceneManager::Develop(false, Scene::Main), Scene::None, Scene::Title},
        {SceneManager::Develop(false, Scene::Title), Scene::Main, Scene::Main},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.first));
        // Each case starts on a fresh engine, so no screens or fades of the previous case remain.
        RestartEngine();
        Make(c.develop, c.preset);
        Frames(1);
        // Every sub-screen is put under the switcher and hidden first.
        if (c.first == Scene::None) {
            EXPECT_TRUE(Parked(title, switcher));
            EXPECT_TRUE(Parked(main, switcher));
            // With no switch requested the LoadManager stays in FadeIn, the mode it starts in.
            EXPECT_EQ(load->mode, Mode::FadeIn);
            continue;
        }
        // Asked in the switcher's first frame, set up in the same frame.
        EXPECT_EQ(load->mode, Mode::FadeOut);
        RunSwitch();
        engine::GameObject* shown = c.first == Scene::Title ? title.get() : main.get();
        engine::GameObject* hidden = c.first == Scene::Title ? main.get() : title.get();
        EXPECT_TRUE(Shown(shown));
        EXPECT_TRUE(Parked(hidden, switcher));
        EXPECT_EQ(switcher->scene, c.first);
        EXPECT_FALSE(load->gameObject()->activeSelf());
        EXPECT_FALSE(load->background->enabled());
    }
}

TEST_F(SubScreenTest, ASwitchFadesToBlackAndBackOnRealTime) {
    Make(SceneManager::Develop(true, Scene::Title));
    RunSwitch();
    ASSERT_TRUE(Shown(title));
    // Stopped only after the opening switch is over. If the fade counted scaled time, alpha would
    // stay at 0 from here on.
    engine::Time::SetTimeScale(0);

    switcher->SceneChange(Scene::Main);
    EXPECT_TRUE(load->gameObject()->activeSelf());
    Frames(1);  // set-up: painted clear
    EXPECT_EQ(load->background->color(), engine::Color(0, 0, 0, 0));
    EXPECT_TRUE(load->background->enabled());
    Frames(15);
    // 15 frames are 0.25 s, half of the 0.5 s fade. The tolerance is slightly more than one
    // frame's change of 1/30.
    EXPECT_NEAR(load->background->alpha(), 0.5f, 0.04f);
    EXPECT_TRUE(Shown(title));
    // Black: the swap happens behind it.
    ASSERT_TRUE(eng().RunUntil([&] { return Shown(main); }, 40));
    EXPECT_FLOAT_EQ(load->background->alpha(), 1.0f);
    EXPECT_TRUE(Parked(title, switcher));
    EXPECT_EQ(title->transform().localScale, engine::Vector3(0.0001f, 0.0001f, 0.0001f));
    int frames = RunSwitch();
    // 0.5 s of fade-in and its set-up and finish frames.
    EXPECT_NEAR(frames, 32, 2);
    EXPECT_FLOAT_EQ(load->background->alpha(), 0.0f);
}

TEST_F(SubScreenTest, ARequestDuringASwitchRestartsTheFadeAndTheLastWins) {
    Make(SceneManager::Develop(true, Scene::Main));
    // Far enough for a visible level, about 11/30, yet well before black, so Main has not been
    // swapped in.
    Frames(12);
    ASSERT_EQ(load->mode, Mode::FadeOut);
    ASSERT_GT(load->background->alpha(), 0.2f);
    switcher->SceneChange(Scene::Title);
    Frames(1);
    // The new request starts from clear again, not from the level already reached.
    EXPECT_EQ(load->background->color(), engine::Color(0, 0, 0, 0));
    RunSwitch();
    EXPECT_TRUE(Shown(title));
    EXPECT_TRUE(Parked(main, switcher));
    EXPECT_EQ(switcher->scene, Scene::Title);
}

TEST_F(SubScreenTest, AnUnknownSubScreenKeepsTheShownOneAndTheFadeRunsThrough) {
    Make(SceneManager::Develop(true, Scene::Title));
    RunSwitch();
    // Ranking has no entry in sceneObject, so nothing is exchanged at black. Both fades still run,
    // 30 frames each plus the set-up, and the LoadManager comes to rest instead of leaving the
    // screen black.
    switcher->SceneChange(Scene::Ranking);
    int frames = RunSwitch();
    EXPECT_GT(frames, 60);
    EXPECT_TRUE(Shown(title));
    EXPECT_EQ(switcher->currentObject(), title.get());
    EXPECT_FALSE(load->gameObject()->activeSelf());
}

TEST_F(SubScreenTest, WithoutALoadManagerNothingSwitches) {
    Make(SceneManager::Develop(true, Scene::Title), Scene::None, false);
    // The opening request has no LoadManager to carry it out, so scene stays None and the screens
    // stay parked. The direct SceneChange below is dropped in the same way.
    Frames(60);
    EXPECT_EQ(switcher->scene, Scene::None);
    EXPECT_TRUE(Parked(title, switcher));
    switcher->SceneChange(Scene::Main);
    EXPECT_EQ(switcher->scene, Scene::None);
}

TEST_F(SubScreenTest, AFadeStepWithoutAFadeWaits) {
    // Nothing is opened without a record, so the mode waits in FadeIn however many frames pass.
    // StartFadeIn sets it going, and it then ends in None like any other fade.
    Make(std::nullopt);
    Frames(120);
    EXPECT_EQ(load->mode, Mode::FadeIn);
    load->StartFadeIn();
    RunSwitch();
    EXPECT_EQ(load->mode, Mode::None);
}

}  // namespace
