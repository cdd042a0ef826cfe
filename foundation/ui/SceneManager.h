#pragma once
// The older switcher of screens inside one scene: it keeps its sub-screen objects under itself,
// shows one at a time and swaps them behind the black fade of its LoadManager. Registered in
// Global::scene, through which the touch buttons ask for a switch.
#include <optional>
#include <vector>

#include "engine/core/engine.h"

class LoadManager;

class SceneManager : public engine::Behaviour {
    ENGINE_COMPONENT(SceneManager)
public:
    enum class Scene : int { None = 0, Main = 1, Title = 2, Game = 3, Ranking = 4 };

    // The sub-screen shown for one value.
    struct SceneObject {
        Scene scene = Scene::None;
        engine::Ref<engine::GameObject> sceneObject;
        SceneObject() = default;
        SceneObject(engine::GameObject* sceneObject_, Scene scene_) : scene(scene_), sceneObject(sceneObject_) {}
        // The object when `value` is this record's sub-screen, else nothing.
        engine::GameObject* IsChange(Scene value) const { return value == scene ? sceneObject.get() : nullptr; }
    };
    // The sub-screen to open first while developing.
    struct Develop {
        bool isDevelop = false;
        Scene scene = Scene::None;
        Develop() = default;
        Develop(bool isDevelop_, Scene scene_) : isDevelop(isDevelop_), scene(scene_) {}
    };

    static constexpr Scene INIT_SCENE = Scene::Title;

    // Scene fields; a record may be absent.
    std::optional<Develop> develop;
    std::vector<std::optional<SceneObject>> sceneObject;
    engine::Ref<LoadManager> load;
    // The requested, then the shown sub-screen.
    Scene scene = Scene::None;

    void OnCreate() override;
    void OnFirstFrame() override { InitSceneObject(); }

    void InitSceneObject();
    // Starts a switch behind the fade; nothing without a LoadManager.
    void SceneChange(Scene next);
    // From the LoadManager: the screen is black, then clear.
    void FinishFadeOut();
    void FinishFadeIn();
    void SetScene();
    void ChangeSceneObject(engine::GameObject* next);

    engine::GameObject* currentObject() const { return current.get(); }

private:
    engine::Ref<engine::GameObject> current;
};
