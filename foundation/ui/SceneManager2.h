#pragma once
// The only way the game changes scene. One request at a time: the screen fades out through a
// full-screen panel while the next scene loads with its activation held, the resource cache is
// emptied, the scene activates and the screen fades back in. Lives for the whole run.
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/static_reset.h"
#include "engine/ui/panel.h"

class SceneManager2 : public engine::Behaviour {
    ENGINE_COMPONENT(SceneManager2)
public:
    static SceneManager2* instance() { return instance_.get(); }
    static void SetInstance(SceneManager2* value) { instance_ = value; }

    // Shown from a request until the fade-in has ended; the panel's alpha is the fade level.
    engine::Ref<engine::GameObject> loading;
    engine::Ref<engine::ui::Panel> fadeSprite;
    float fadeTime = 0.5f;
    // 0 clear .. fadeTime covered.
    float fadeTimer = 0;
    using UpdateFunc = void (SceneManager2::*)();
    UpdateFunc updateFunc = &SceneManager2::UpdateDummy;
    // The scene being loaded; empty when no request is pending.
    std::string nextSceneName;
    engine::AsyncOperationPtr asyncOperation;
    // Raised when the fade-out has ended: lets the load activate.
    bool sceneChangeTiming = false;

    // Requests a change (a request while another is pending is ignored); returns at once.
    void Load(const std::string& sceneName);

    void UpdateFadein();
    void UpdateFadeout();
    void UpdateDummy() {}

    void OnCreate() override;
    void OnFrame() override;

private:
    engine::Routine LoadRoutine();
    void SetFadeLevel();
    // Gives up a request whose load failed or whose routine ended early, and uncovers the screen.
    void Abandon(const std::string& reason);
    bool requestPending() const;
    static void DisplayFillter(bool value);

    // Expires when the load routine of the pending request has ended, however it ended.
    std::weak_ptr<void> loadAlive_;

    static inline engine::Ref<SceneManager2> instance_;
    static inline const engine::detail::StaticResetRegistrar resetInstance_{[] { instance_ = nullptr; }};
};
