#include "foundation/ui/SceneManager2.h"

#include "app/MainManager.h"
#include "foundation/core/Debug.h"
#include "foundation/core/Resources.h"

void SceneManager2::OnCreate() {
    if (instance_) {
        // Only the component goes: a later scene's copy leaves its object (and any panel on it) in place.
        SetEnabled(false);
        engine::Destroy(this);
        return;
    }
    instance_ = this;
    engine::DontDestroyOnLoad(gameObject());
    // The first scene fades in from covered.
    updateFunc = &SceneManager2::UpdateFadein;
    fadeTimer = fadeTime;
    SetFadeLevel();
    if (!fadeSprite) Debug::LogError("fadeSprite");
}

bool SceneManager2::requestPending() const { return !nextSceneName.empty() && !loadAlive_.expired(); }

void SceneManager2::Load(const std::string& sceneName) {
    if (requestPending()) return;
    // A request left behind by a routine that ended early (its object was switched off) must not
    // block every later change.
    if (!nextSceneName.empty()) Abandon("its load stopped before it ended");
    Resources::LoadStop = true;
    // A paused game still fades.
    engine::Time::SetTimeScale(1);
    nextSceneName = sceneName;
    sceneChangeTiming = false;
    StartRoutine(LoadRoutine());
    if (nextSceneName.empty()) return;  // refused at once
    // The fade-out goes on from the current level.
    updateFunc = &SceneManager2::UpdateFadeout;
    if (loading) loading->SetActive(true);
    DisplayFillter(true);
}

engine::Routine SceneManager2::LoadRoutine() {
    auto alive = std::make_shared<char>();
    loadAlive_ = alive;
    asyncOperation = engine::SceneManager::LoadSceneAsync(nextSceneName, engine::LoadSceneMode::Single);
    engine::AsyncOperationPtr op = asyncOperation;
    op->allowSceneActivation = false;
    while (!sceneChangeTiming) {
        if (op->failed) {
            Abandon(op->error);
            co_return;
        }
        co_await engine::NextFrame{};
    }
    sceneChangeTiming = false;
    Resources::CleanCache();
    op->allowSceneActivation = true;
    while (!op->isDone) co_await engine::NextFrame{};
    if (op->failed) {
        Abandon(op->error);
        co_return;
    }
    nextSceneName.clear();
    updateFunc = &SceneManager2::UpdateFadein;
}

void SceneManager2::OnFrame() {
    if (!nextSceneName.empty() && loadAlive_.expired()) Abandon("its load stopped before it ended");
    (this->*updateFunc)();
}

void SceneManager2::Abandon(const std::string& reason) {
    // A load held before activation would hold every later one behind it in the engine: let it
    // finish, under the cover, so the next request can replace it.
    if (asyncOperation && !asyncOperation->isDone) asyncOperation->allowSceneActivation = true;
    Debug::LogError("SceneManager2: the scene " + nextSceneName + " was not loaded: " + reason);
    nextSceneName.clear();
    sceneChangeTiming = false;
    Resources::LoadStop = false;
    updateFunc = &SceneManager2::UpdateFadein;
}

void SceneManager2::SetFadeLevel() {
    if (fadeSprite) fadeSprite->SetAlpha(fadeTime > 0 ? fadeTimer / fadeTime : (fadeTimer > 0 ? 1.0f : 0.0f));
}

void SceneManager2::UpdateFadeout() {
    fadeTimer += engine::Time::deltaTime();
    SetFadeLevel();
    if (fadeTimer >= fadeTime) {
        fadeTimer = fadeTime;
        SetFadeLevel();
        updateFunc = &SceneManager2::UpdateDummy;
        sceneChangeTiming = true;
    }
}

void SceneManager2::UpdateFadein() {
    fadeTimer -= engine::Time::deltaTime();
    SetFadeLevel();
    if (fadeTimer <= 0) {
        fadeTimer = 0;
        SetFadeLevel();
        updateFunc = &SceneManager2::UpdateDummy;
        if (loading) loading->SetActive(false);
        DisplayFillter(false);
    }
}

void SceneManager2::DisplayFillter(bool value) {
    if (MainManager* main = MainManager::instance.get()) main->DisplayFillter(value);
}
