#pragma once
// Lets a finger drag its object with eased following: the object hangs under a pivot that heads
// for the finger, keeping the offset it had from where the finger went down.
#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/input/camera.h"

namespace Brightvale::Runtime::Finger {

class Flick : public engine::Behaviour {
    ENGINE_COMPONENT(Flick)
public:
    // The scene's camera, else the engine's main camera.
    engine::Ref<engine::input::Camera> mainCamera;
    // Following rate per second.
    float speed = 10.0f;
    // World: where the pivot is heading.
    engine::Vector3 finishPosition;
    engine::Vector3 oldPosition;

    void OnFrame() override;

    void TouchFlick(int index);
    // The same drag with the mouse button; nothing calls it.
    void MouseFlick();

    engine::GameObject* pivot() const { return offset.get(); }

private:
    // One frame of the drag: the pivot eases on, a press hangs the object under it at the finger,
    // and a held press moves the goal.
    void Drag(bool began, bool following, engine::Vector2 screen);
    void EasePivot();
    engine::Vector3 FingerWorldPoint(engine::Vector2 screen) const;

    engine::Ref<engine::GameObject> offset;
};

}  // namespace Brightvale::Runtime::Finger
