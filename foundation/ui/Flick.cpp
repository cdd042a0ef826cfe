/*
 * Drags the object through a parent pivot that eases toward finishPosition. A press places the
 * pivot under the finger and hangs the object on it; later touch phases just move the goal. Touch
 * and mouse input both end in Drag.
 */
#include "foundation/ui/Flick.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/input/input.h"

namespace Brightvale::Runtime::Finger {

using engine::input::Input;
using engine::input::TouchPhase;

void Flick::OnFrame() {
    if (!mainCamera) mainCamera = engine::input::Camera::main();
    TouchFlick(0);
}

engine::Vector3 Flick::FingerWorldPoint(engine::Vector2 screen) const {
    // Without a camera the goal stays where it was.
    if (!mainCamera) return finishPosition;
    return mainCamera->ScreenToWorldPoint(engine::Vector3(screen.x, screen.y, 0));
}

void Flick::Drag(bool began, bool following, engine::Vector2 screen) {
    if (began) {
        if (!offset) {
            engine::GameObject* made = engine::GameObject::Create("Offset", gameObject()->parent());
            made->transform().localPosition = {};
            made->transform().localScale = {1, 1, 1};
            offset = made;
        }
        engine::Vector3 world = FingerWorldPoint(screen);
        engine::Transform* pivotParent = offset->transform().parent();
        // The object leaves the pivot before the pivot jumps to the finger; still attached, it
        // would be carried along. Hanging it back afterwards keeps its grab offset.
        transform().SetParent(pivotParent, true);
        offset->transform().SetPosition(world);
        transform().SetParent(&offset->transform(), true);
        finishPosition = world;
        return;
    }
    if (offset && following) finishPosition = FingerWorldPoint(screen);
}

void Flick::EasePivot() {
    if (!offset) return;
    engine::Transform& p = offset->transform();
    // The cap at 1 stops a long frame from overshooting: at speed 10, 0.02 s covers a fifth of the
    // remaining way, and 0.1 s or more all of it.
    float rate = std::min(1.0f, engine::Time::deltaTime() * speed);
    p.SetPosition(p.position() + (finishPosition - p.position()) * rate);
}

void Flick::TouchFlick(int index) {
    // Easing comes before the touch check, so the object keeps gliding to its goal after the
    // finger lifts.
    EasePivot();
    if (index < 0 || Input::touchCount() <= index) return;
    engine::input::Touch t = Input::GetTouch(index);
    Drag(t.phase == TouchPhase::Began, t.phase != TouchPhase::Began, t.position);
}

void Flick::MouseFlick() {
    EasePivot();
    engine::Vector3 m = Input::pointerPosition();
    bool began = Input::pointerDown();
    Drag(began, !began && (Input::pointerHeld() || Input::pointerUp()), {m.x, m.y});
}

}  // namespace Brightvale::Runtime::Finger
