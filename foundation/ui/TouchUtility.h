#pragma once
// The touch button that forwards its click to scene objects and switches sub-screens.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "foundation/ui/SceneManager.h"

class TouchUtility : public engine::Behaviour {
    ENGINE_COMPONENT(TouchUtility)
public:
    // One receiver of the click, fired like a CallMethod.
    struct SendSceneObject {
        engine::Ref<engine::GameObject> sceneObject;
        std::string methodName = "OnClick";
    };

    // ---- Scene fields: data for the receivers, which get this component as argument.
    int index = 0;
    // When empty, its scene object's name on creation.
    std::string name;
    // Clicks left: -1 unlimited, 0 none.
    int limit = -1;
    // An entry may be absent.
    std::vector<std::optional<SendSceneObject>> sendSceneObject{SendSceneObject{}};
    // The sub-screen to switch to; None sends the click instead.
    SceneManager::Scene scene = SceneManager::Scene::None;

    void OnCreate() override;

    // Called by the widget kit on click.
    void OnClick();
    // Whether a click happened since the last call; clears it.
    bool GetClick();

    static void RegisterMessages(engine::MessageTable& t);

private:
    bool isClick = false;
};
