/*
 * Polls the back key late in each frame on Android and, when the guard lets a press through, picks
 * the next screen from the active scene's name. Scenes without a branch ignore the key. Ranking
 * flags written by other screens can hold the press back, and a listener on scene loads clears
 * them.
 */
#include "foundation/android/AndroidBackButton.h"

#include "app/MainManager.h"
#include "engine/input/input.h"
#include "foundation/ui/SceneManager2.h"
#include "online/VisitManager.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdSetting.h"
#include "services/ads/VideoAdsButton.h"
#include "services/analytics/AnalyticsManager.h"

namespace Brivo::Android {

void AndroidBackButton::OnLateFrame() {
    if (!foundation::android::OnAndroid()) return;
    // The guard is given the key state on every late frame, pressed or not, and alone decides
    // whether Execute runs.
    if (guard.Fire(engine::input::Input::KeyDown(engine::input::Key::Back))) Execute();
}

void AndroidBackButton::OnAppPause(bool paused) {
    // Resets on the return to the app, not on leaving it.
    if (!paused) guard.Reset();
}

}  // namespace Brivo::Android

namespace {

void LoadScene(const std::string& name) {
    if (SceneManager2* loader = SceneManager2::instance()) loader->Load(name);
}

}  // namespace

void AndroidBackButtonCustom::ModeBack() {
    using Brivo::Android::Analytics::AnalyticsManager;
    // While this flag is set the press does nothing, whatever the scene.
    if (VideoAdsButton::AnimationFlag) return;
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    if (!scene || scene->name.empty()) return;
    const std::string& name = scene->name;
    if (name == "Ranking") {
        LoadScene("StageSelect000");
    } else if (name == "StageSelect000") {
        // The open ranking window closes itself on the same press.
        if (EventRankingFlag || NormalRankingFlag || WeeklyEventRankingFlag) return;
        AnalyticsManager::SendEvent("StageSelect", "Click", "StageSelect_Title");
        LoadScene("Title");
    } else if (name == "Cage") {
        if (VisitManager::VisitMode) return;
        AnalyticsManager::SendEvent("Cage", "Click", "Cage_StageSelect");
        // A percentage of 30 passes for draws 0 to 29, and 0 never passes. The scene change below
        // goes ahead whether or not an ad was asked for.
        if (engine::Random::Range(0, 100) < Brivo::Android::Ad::AdManager::SceneChangeInterStatialPercent) {
            if (MainManager* main = MainManager::instance.get())
                main->PlaySpecialAd(Brivo::AdSetting::ScreenSwitchingInterstitical);
        }
        LoadScene("StageSelect000");
    }
}

void AndroidBackButtonCustom::OnCreate() {
    engine::SceneManager::sceneLoaded().Add(
        engine::MethodRef<void(engine::Scene*, engine::LoadSceneMode)>(this, &AndroidBackButtonCustom::OnSceneLoaded));
}

void AndroidBackButtonCustom::OnRemoved() {
    // Names the same object and method as the Add in OnCreate, so the two must be changed
    // together; otherwise the event could still call a removed component.
    engine::SceneManager::sceneLoaded().Remove(
        engine::MethodRef<void(engine::Scene*, engine::LoadSceneMode)>(this, &AndroidBackButtonCustom::OnSceneLoaded));
}

void AndroidBackButtonCustom::OnSceneLoaded(engine::Scene* scene, engine::LoadSceneMode mode) {
    (void)scene;
    // An additive load keeps the current screen, so its open ranking windows must keep their
    // flags.
    if (mode == engine::LoadSceneMode::Single) ClearRankingFlags();
}
