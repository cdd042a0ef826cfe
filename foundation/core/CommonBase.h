#pragma once
// A component that answers every moment the engine calls, and the pointer and contact messages a
// scene can send, with a handler that does nothing. Nothing derives from it.
#include "engine/core/engine.h"

class CommonBase : public engine::Behaviour {
    ENGINE_COMPONENT(CommonBase)
public:
    void OnCreate() override {}
    void OnActivate() override {}
    void OnDeactivate() override {}
    void OnFirstFrame() override {}
    void OnFrame() override {}
    void OnLateFrame() override {}
    void OnFixedStep() override {}
    void OnAppPause(bool) override {}
    void OnAppQuit() override {}
    void OnRemoved() override {}
    // Message handlers: focus, pointer and contact moments.
    virtual void OnAppFocus(bool) {}
    virtual void OnPointerEnter() {}
    virtual void OnPointerOver() {}
    virtual void OnPointerExit() {}
    virtual void OnPointerDown() {}
    virtual void OnPointerUp() {}
    virtual void OnPointerUpAsButton() {}
    virtual void OnPointerDrag() {}
    virtual void OnTriggerEnter() {}
    virtual void OnTriggerStay() {}
    virtual void OnTriggerExit() {}
    virtual void OnCollisionEnter() {}
    virtual void OnCollisionStay() {}
    virtual void OnCollisionExit() {}
    virtual void OnControllerColliderHit() {}
    static void RegisterMessages(engine::MessageTable& t);
};
