// The main manager's frame: creation, the start-up order, the frame step, pause, resume, quit,
// the display filter and the log-in record.
#include "app/MainManager.h"

#include <cmath>
#include <limits>
#include <string>

#include "app/DiamondShop.h"
#include "app/NoLifeWindow.h"
#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/core/time.h"
#include "foundation/core/Debug.h"
#include "foundation/core/Global.h"
#include "foundation/net/JsonManager.h"
#include "foundation/net/URL.h"
#include "online/AccountRemovalController.h"
#include "storage/SaveData.h"

namespace {

using Brightvale::Runtime::Web::Json::JsonManager;
using Brightvale::Runtime::Web::Json::URL;

}  // namespace

// ---- Lifecycle ----

void MainManager::OnCreate() {
    // Every copy starts the ad SDK and its fallback, also one that goes right after. The log flag
    // is read here first, so the SDK thread's report only reads it.
    (void)Debug::isDebugBuild();
    engine::sdk::AdService::Current().Initialize(&MainManager::OnAdsInitialized);
    ForceAdsReadyAfterDelay();
    engine::Application::SetTargetFrameRate(60);
    InitInstance();
}

bool MainManager::InitInstance() {
    // The first copy serves the run; a later one takes its scene object with it.
    if (instance && instance.get() != this) {
        gameObject()->SetActive(false);
        engine::Destroy(gameObject());
        return false;
    }
    instance = this;
    return true;
}

void MainManager::OnFirstFrame() {
    // A removal whose answer never arrived is carried out before anything reads the record.
    if (AccountRemovalController::ApplyFlag()) AccountRemovalController::DeleteAllData();
    InitBGM();
    InitChancePoint();
    InitPlayTime();
    InitUserStatus();
    InitAdvertisement();
    InitInformationDailog();
    OpenInformationDialog(3);
    NoLifeWindow::NoLifeFlag(false);
    InitUserLogin();
    DiamondShop::LoadProductInfo();
    InitPurchase(nullptr);
}

void MainManager::OnFrame() {
    UpdatePlayTime();
    UpdateChancePoint();
    UpdateStagePlayLockTimer();
    UpdateInformationDialog();
    UpdateDisplayFillter();
    UpdateSpecialAd();
    UpdateVideoAdsManager();
}

void MainManager::OnAppPause(bool pause) { ApplicationPause(pause); }

// ---- Start-up, play time, pause, resume, quit ----

void MainManager::ApplicationPause(bool pause) {
    if (pause) {
        SaveUserLogin();
        SaveUserStatus(RequestCallback(this, &MainManager::SaveUserStatusFinish),
                       RequestCallback(this, &MainManager::SaveUserStatusFailure));
        return;
    }
    startTime = RealSecondsSinceStartup();
    InitPlayTime();
    InitChancePoint();
}

void MainManager::ApplicationQuit() {
    appEnd = true;
    SaveUserLogin();
    SaveUserStatus(RequestCallback(this, &MainManager::SaveUserStatusFinish),
                   RequestCallback(this, &MainManager::SaveUserStatusFailure));
    engine::Application::Quit();
}

void MainManager::InitFirstLogin() { NoLifeWindow::NoLifeFlag(false); }

void MainManager::InitPlayTime() {
    if (SaveData* saveData = SaveData::instance.get()) playTimeTotal = saveData->data.playTime;
}

void MainManager::UpdatePlayTime() {
    const float step = engine::Time::deltaTime();
    playTimeTotal += step;
    if (SaveData* saveData = SaveData::instance.get()) saveData->minusTime += step;
}

void MainManager::InitUserLogin() {
    // In memory only: the next save stores it.
    if (SaveData* saveData = SaveData::instance.get()) saveData->data.loginTotal += 1;
    startTime = RealSecondsSinceStartup();
}

int MainManager::RealSecondsSinceStartup() {
    const double seconds = std::trunc(engine::Time::state().realtimeSinceStartup);
    if (!(seconds < static_cast<double>(std::numeric_limits<int>::max()))) return std::numeric_limits<int>::max();
    return seconds > 0 ? static_cast<int>(seconds) : 0;
}

void MainManager::SaveSession(int session) {
    SaveData* saveData = SaveData::instance.get();
    if (!saveData) return;
    saveData->data.playTime += session;
    if (initChancePoint) saveData->data.logoutTime = engine::Clock::Now().ticks;
    saveData->SaveCouplingCat();
    saveData->SaveSkillCoolTimeCat();
    saveData->SaveSaleRestTimeAll();
    // A failed save logs its reason; the log-in record goes out either way.
    (void)saveData->Save();
    // The stored session ends here: a quit while paused adds nothing twice.
    startTime = RealSecondsSinceStartup();
}

void MainManager::OnAppQuit() {
    if (appEnd) return;  // the in-game quit stored it all already
    appEnd = true;
    SaveSession(RealSecondsSinceStartup() - startTime);
}

void MainManager::SaveUserLogin() {
    const int session = RealSecondsSinceStartup() - startTime;
    SaveSession(session);
    SaveData* saveData = SaveData::instance.get();
    const int strokes = saveData ? saveData->loginStrokeNum : 0;
    const int feedings = saveData ? saveData->loginEatNum : 0;
    // The answer is not read; a failure is not retried, the record is already saved locally.
    auto operation =
        JsonManager::Create(URL::InsertUserLogin(), RequestCallback(this, &MainManager::SaveUserLoginSuccess),
                            RequestCallback(this, &MainManager::SaveUserLoginFailure), RequestCallback(),
                            {"device_id", Global::deviceId, "total_playtime", std::to_string(session), "user_value01",
                             std::to_string(strokes), "user_value02", std::to_string(feedings), "app_ver", "1"});
    if (operation) operation->Start();
    if (saveData) {
        saveData->loginStrokeNum = 0;
        saveData->loginEatNum = 0;
    }
}

// ---- Display filter ----

void MainManager::DisplayFillter(bool value) {
    engine::GameObject* filter = displayFillter.get();
    if (!filter) return;
    filter->SetActive(value);
    displayFillterTimer = value ? DisplayFillterTime : 0.0f;
}

void MainManager::UpdateDisplayFillter() {
    if (displayFillterTimer <= 0) return;
    displayFillterTimer -= engine::Time::deltaTime();
    if (displayFillterTimer <= 0) DisplayFillter(false);
}
