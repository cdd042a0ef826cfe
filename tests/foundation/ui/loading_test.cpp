/*
 * Tests a loading overlay with a time-out, a loading screen that saves and restores its look, and
 * two turning indicators. The overlay and the screen are driven through static calls that reach an
 * instance in the scene; the overlay's instance becomes reachable in its first frame, so most of
 * its tests step once before opening. Frame lengths are chosen so that time-outs and turns can be
 * counted in whole frames, and the time scale is set to 0 to tell real time from scaled time.
 */
#include <string>
#include <thread>
#include <vector>

#include "engine/core/time.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "foundation/ui/Loading.h"
#include "foundation/ui/LoadingManager.h"
#include "foundation/ui/ProgressBar.h"
#include "foundation/ui/RotateLoadingEffect.h"
#include "tests/support/engine_fixture.h"

namespace {

class LoadingManagerTest : public testsupport::EngineTest {
protected:
    // Frames of half a second of real time: the time-outs add up exactly.
    static constexpr float kStep = 0.5f;

    LoadingManager* MakeOverlay(const std::string& name = "Loading") {
        engine::BuildScope scope;
        auto* go = engine::GameObject::Create(name);
        auto* overlay = engine::GameObject::Create(name + "Obj", go);
        overlay->SetActive(false);
        // The manager sits on the parent, which stays active, and switches the child. On the
        // hidden object itself it would get no frames.
        auto* m = go->AddComponent<LoadingManager>();
        m->loadingObj = overlay;
        return m;
    }
    static bool Shown(LoadingManager* m) { return m->loadingObj->activeSelf(); }
    void Steps(int n) { eng().RunFrames(n, kStep); }
};

TEST_F(LoadingManagerTest, TimeOuts) {
    struct Case {
        const char* what;
        float timeOut;
        // For a time-out of 30 s, 59 steps make 29.5 s and the overlay is still up; the 60th
        // reaches 30 s and closes it. A count of 0 means it shows right after Open and is gone one
        // frame later.
        int stepsShown;  // half-second frames it is still shown after
        bool closesAfterward;
    };
    const Case cases[] = {
        {"30 s of real time", 30, 59, true},
        {"-1: until Close", -1, 1000, false},
        {"0: the next frame", 0, 0, true},
        {"other negatives: the next frame", -5, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RestartEngine();
        LoadingManager* m = MakeOverlay();
        // This frame registers the overlay; an Open before it would do nothing.
        Steps(1);
        // Paused game: the time-out runs on real time.
        engine::Time::SetTimeScale(0);
        LoadingManager::Open(c.timeOut);
        EXPECT_TRUE(Shown(m));
        EXPECT_TRUE(m->isLoading);
        Steps(c.stepsShown);
        EXPECT_TRUE(Shown(m));
        Steps(1);
        EXPECT_EQ(Shown(m), !c.closesAfterward);
        EXPECT_EQ(m->isLoading, !c.closesAfterward);
        // For the timed cases the overlay is already down, so this also checks that a second close
        // changes nothing.
        LoadingManager::Close();
        EXPECT_FALSE(Shown(m));
        EXPECT_FALSE(m->isLoading);
    }
}

TEST_F(LoadingManagerTest, SecondOpenRestartsTheTimeOut) {
    LoadingManager* m = MakeOverlay();
    Steps(1);
    LoadingManager::Open(30);
    Steps(40);  // 20 s
    LoadingManager::Open(30);
    // After these 59 steps the first opening is 49.5 s old and the second 29.5 s. Had the first
    // time-out survived, the overlay would have closed 20 steps in.
    Steps(59);
    EXPECT_TRUE(Shown(m));
    Steps(1);
    EXPECT_FALSE(Shown(m));
    // Open(-1) after a timed opening holds.
    LoadingManager::Open(5);
    Steps(5);
    LoadingManager::Open(-1);
    // 50 s pass, far beyond the 2.5 s that were left of the timed opening, so the old time-out
    // must have been dropped.
    Steps(100);
    EXPECT_TRUE(Shown(m));
}

TEST_F(LoadingManagerTest, NothingWithoutARegisteredOverlay) {
    // Before any overlay exists.
    LoadingManager::Open(30);
    LoadingManager::Close();

    // Before its first frame.
    LoadingManager* m = MakeOverlay();
    // The overlay exists but has not had a frame yet, so the call is ignored and not kept for
    // later: after the next step it takes a new Open to show it.
    LoadingManager::Open(30);
    EXPECT_FALSE(Shown(m));
    EXPECT_FALSE(m->isLoading);
    Steps(1);
    LoadingManager::Open(30);
    EXPECT_TRUE(Shown(m));

    // Its scene object gone: the reference reads empty.
    engine::Destroy(m->gameObject());
    Steps(1);
    LoadingManager::Open(30);
    LoadingManager::Close();
    // Calls without an overlay must be silent as well as harmless, so the error log has to stay
    // empty.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(LoadingManagerTest, LastFirstFrameRegisters) {
    LoadingManager* a = MakeOverlay("A");
    Steps(1);
    LoadingManager::Open(10);
    LoadingManager* b = MakeOverlay("B");
    Steps(1);
    LoadingManager::Open(-1);
    // B had its first frame last and took over the static calls. A keeps its own time-out: 10 s
    // are 20 steps, and 1 + 20 have passed when it is checked.
    EXPECT_TRUE(Shown(b));
    // The first one still times out by itself.
    Steps(20);
    EXPECT_FALSE(Shown(a));
    EXPECT_TRUE(Shown(b));
}

TEST_F(LoadingManagerTest, CallsFromAnotherThreadRunOnTheMainThread) {
    LoadingManager* m = MakeOverlay();
    Steps(1);
    // Joining first makes sure the call has returned before the checks, so a still hidden overlay
    // means the request is waiting for the main thread's next frame.
    std::thread([] { LoadingManager::Open(30); }).join();
    EXPECT_FALSE(Shown(m)) << "posted, not run on the calling thread";
    Steps(1);
    EXPECT_TRUE(Shown(m));
    std::thread([] { LoadingManager::Close(); }).join();
    Steps(1);
    EXPECT_FALSE(Shown(m));
}

class LoadingTest : public testsupport::EngineTest {
protected:
    LoadingTest() {
        engine::BuildScope scope;
        auto* go = engine::GameObject::Create("Loading");
        root = engine::GameObject::Create("Root", go);
        root->SetActive(false);
        panel = root->AddComponent<engine::ui::Panel>();
        // Depth 5, the name "loading" and the hidden background are the values Off has to bring
        // back. They differ from what On puts in, so a missed restore shows.
        panel->SetDepth(5);
        spinner = engine::GameObject::Create("Spinner", root)->AddComponent<engine::ui::Sprite>();
        spinner->SetSpriteName("loading");
        background = engine::GameObject::Create("Background", root)->AddComponent<engine::ui::Sprite>();
        background->gameObject()->SetActive(false);
        loading = go->AddComponent<Loading>();
        loading->root = root;
        loading->panel = panel;
        loading->loadingSprite = spinner;
        loading->backgroundSprite = background;
    }
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::ui::Panel> panel;
    engine::Ref<engine::ui::Sprite> spinner, background;
    engine::Ref<Loading> loading;
};

TEST_F(LoadingTest, OnAndOff) {
    // The first argument forces the depth, the second shows the background and the third replaces
    // the sprite name.
    Loading::On(true, true, "wait");
    EXPECT_TRUE(root->activeSelf());
    EXPECT_EQ(spinner->spriteName(), "wait");
    EXPECT_EQ(panel->depth(), Loading::ForceDepth);
    EXPECT_TRUE(background->gameObject()->activeSelf());

    Loading::Off();
    EXPECT_FALSE(root->activeSelf());
    EXPECT_EQ(spinner->spriteName(), "loading");
    EXPECT_EQ(panel->depth(), 5);
    EXPECT_FALSE(background->gameObject()->activeSelf());

    // Without force or a sprite name, depth and picture stay.
    Loading::On(false, false, "");
    EXPECT_EQ(spinner->spriteName(), "loading");
    EXPECT_EQ(panel->depth(), 5);
    EXPECT_FALSE(background->gameObject()->activeSelf());
}

// The second On saves what the first one put in, so Off gives that back.
TEST_F(LoadingTest, OnTwiceRestoresTheSecondSavedValues) {
    Loading::On(true, false, "wait");
    // This call saves "wait" and ForceDepth over the earlier "loading" and 5, so the single Off
    // after it cannot reach the original values.
    Loading::On(false, false, "other");
    Loading::Off();
    EXPECT_EQ(spinner->spriteName(), "wait");
    EXPECT_EQ(panel->depth(), Loading::ForceDepth);
}

TEST_F(LoadingTest, NothingWithoutRoot) {
    loading->root = nullptr;
    Loading::On(true, true, "wait");
    EXPECT_EQ(spinner->spriteName(), "loading");
    EXPECT_EQ(panel->depth(), 5);
    // Nothing was saved, so Off must not write an empty saved name over the sprite's own.
    Loading::Off();
    EXPECT_EQ(spinner->spriteName(), "loading");
}

using SpinnerTest = testsupport::EngineTest;

TEST_F(SpinnerTest, RotateLoadingEffectSteps) {
    struct Case {
        float dt;
        int frames;
        float degrees;  // turned after the frames, mod 360
    };
    // 10 fps: a step every frame. 30 fps: every second frame. 100 fps: every sixth (0.05 s rounds up).
    const Case cases[] = {{0.1f, 5, 150}, {1.0f / 30, 6, 90}, {0.01f, 12, 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dt);
        RestartEngine();
        auto* go = engine::GameObject::Create("Spinner");
        auto* image = engine::GameObject::Create("Image", go);
        auto* fx = go->AddComponent<RotateLoadingEffect>();
        fx->loadingImage = image;
        Frames(1);  // its first frame moment: it turns from the next frame on
        float start = image->transform().eulerAngles().z;
        engine::Time::SetTimeScale(0);  // real time: it turns while paused
        eng().RunFrames(c.frames, c.dt);
        float turned = image->transform().eulerAngles().z - start;
        // Euler angles start again at 0 after a full turn, so a negative difference means the turn
        // crossed that point.
        if (turned < 0) turned += 360;
        EXPECT_NEAR(turned, c.degrees, 1e-2f);
    }
}

TEST_F(SpinnerTest, RotateLoadingEffectAtTenFpsTurnsEveryFrame) {
    auto* image = engine::GameObject::Create("Image");
    auto* fx = engine::GameObject::Create("Spinner")->AddComponent<RotateLoadingEffect>();
    fx->loadingImage = image;
    Frames(1);
    // Fourteen steps are 420°, more than a full turn. Checking frame by frame catches a skipped
    // step followed by a double one, which the total would hide.
    for (int i = 1; i <= 14; ++i) {
        float before = image->transform().eulerAngles().z;
        eng().Step(0.1f);
        float d = image->transform().eulerAngles().z - before;
        if (d < 0) d += 360;
        EXPECT_NEAR(d, 30.0f, 1e-2f) << "frame " << i;
    }
}

TEST_F(SpinnerTest, ProgressBarTurnsClockwiseOnScaledTime) {
    auto* go = engine::GameObject::Create("Bar");
    auto* bar = go->AddComponent<ProgressBar>();
    EXPECT_FALSE(bar->start);
    // Its first frame starts it, and it turns in that frame already.
    eng().RunFrames(1, 0.125f);
    EXPECT_TRUE(bar->start);
    // The bar turns −360° per second: 0.125 s gives −45°, read back as 315°.
    EXPECT_NEAR(go->transform().localEulerAngles().z, 315.0f, 1e-2f);
    // A quarter second more: a quarter turn clockwise.
    eng().RunFrames(1, 0.25f);
    EXPECT_NEAR(go->transform().localEulerAngles().z, 225.0f, 1e-2f);
    // Standing still while the time scale is 0, or when stopped.
    engine::Time::SetTimeScale(0);
    eng().RunFrames(3, 0.25f);
    EXPECT_NEAR(go->transform().localEulerAngles().z, 225.0f, 1e-2f);
    // Time runs again before the next check, so the bar standing still is due to Stop alone.
    engine::Time::SetTimeScale(1);
    bar->Stop();
    eng().RunFrames(3, 0.25f);
    EXPECT_NEAR(go->transform().localEulerAngles().z, 225.0f, 1e-2f);
    // The method is found by its name, so the spelling is part of what is tested. The bar goes on
    // from 225° to 180° and does not return to 0 first.
    engine::SendMessage(go, "ReStart");
    eng().RunFrames(1, 0.125f);
    EXPECT_NEAR(go->transform().localEulerAngles().z, 180.0f, 1e-2f);
}

}  // namespace
