#pragma once
// Turns the touch screen into messages for scene objects with colliders: a ray from the camera
// through the finger finds the object under it, which receives "TouchEventDown",
// "TouchEventStationary", "TouchEventMove" or "TouchEventUp" (no receiver required).
#include <optional>

#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/input/camera.h"
#include "engine/input/collider.h"
#include "engine/input/input.h"

namespace Brightvale::Runtime::Touch {

class TouchEventCamera : public engine::Behaviour {
    ENGINE_COMPONENT(TouchEventCamera)
public:
    enum class Event : int { None = 0, Wait = 1, Down = 2, Stationary = 3, Move = 4, Up = 5 };

    static constexpr const char* MethodName = "TouchEvent";
    // A finger that slid at most this fraction of the screen height from its down point is still.
    static constexpr float StationaryAdjust = 0.05f;

    engine::Ref<engine::input::Camera> targetCamera;
    // This frame's result, and the last judge's.
    Event event = Event::None;
    Event _event = Event::None;
    // The collider hit by the last ray.
    engine::input::RayHit hit;
    // Pixels: where the current touch went down.
    engine::Vector3 oldScreenPosition;
    // The last ray hit something.
    bool admit = false;
    // The touch being followed.
    engine::input::Touch touch;

    void OnFirstFrame() override;
    void OnFrame() override;

    Event GetEvent();

    // The message name for an event ("TouchEventDown" ...); empty for None and Wait.
    static const char* MessageFor(Event e);

private:
    // The judges: each gives its event or None.
    Event JudgeDown();
    Event JudgeUp();
    Event JudgeStationary();
    Event JudgeMove();
    // Casts a ray through the followed touch; stores the hit and whether there was one.
    bool Cast();
};

}  // namespace Brightvale::Runtime::Touch
