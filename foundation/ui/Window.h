#pragma once
// The panel window that opens and closes by stretching its height (the stage result uses it).
// Closed, it stays active, flattened to a height of 0.00001.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"

class Window : public engine::Behaviour {
    ENGINE_COMPONENT(Window)
public:
    // A receiver of the window's finish messages. Unlike a CallMethod, these expect a receiver:
    // a missing one is logged as an error.
    struct SendSceneObject {
        engine::Ref<engine::GameObject> sceneObject;
        std::string openCompleteSendMethod;
        std::string closeCompleteSendMethod;
    };

    // ---- Scene fields.
    // Seconds of scaled time the height tween takes.
    float openCloseTime = 0.5f;
    // Parts hidden while the panel moves and while it is closed.
    std::vector<engine::Ref<engine::GameObject>> tweenInvisibleObjects;
    std::vector<SendSceneObject> sendSceneObjects;

    // Set by code: run when opening has finished.
    std::function<void()> openFinish;
    // The panel is open or opening.
    bool openFlag = false;

    // The closed look: the object active, the height 0, the hidden parts hidden.
    void Init();
    // Nothing while open or moving.
    void Open();
    // Nothing while closed or moving.
    void Close();
    // The finish steps, called by the tweens by name.
    void OpenTweenFinish();
    void CloseTweenFinish();

    void OnCreate() override { Init(); }

    static void RegisterMessages(engine::MessageTable& t);

private:
    void StartHeightTween(float height, const char* onComplete);
    // Sends the entries' messages of one kind, each expecting a receiver.
    void SendFinish(std::string SendSceneObject::*method);

    // No tween is running.
    bool tweenFinish = true;
};
