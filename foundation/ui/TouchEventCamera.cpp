/*
 * Each frame GetEvent picks one touch, and a row of judges tests its phase and casts a ray through
 * it. The first judge with an answer decides the event, and OnFrame sends the matching message to
 * the object that ray hit. The judges share the followed touch, the last hit and the down point,
 * so their order and the moment of each cast matter.
 */
#include "foundation/ui/TouchEventCamera.h"

#include "engine/core/application.h"
#include "engine/message/message.h"

namespace Brightvale::Runtime::Touch {

using engine::input::Input;
using engine::input::TouchPhase;

// Replaces whatever targetCamera held with the camera on this object.
void TouchEventCamera::OnFirstFrame() { targetCamera = GetComponent<engine::input::Camera>(); }

void TouchEventCamera::OnFrame() {
    event = GetEvent();
    const char* message = MessageFor(event);
    // Without an event this frame, hit may still hold an earlier frame's object, so nothing may be
    // sent past this point.
    if (!message) return;
    if (engine::GameObject* target = hit.gameObject())
        engine::SendMessage(target, message, {}, engine::SendOptions::DontRequireReceiver);
}

const char* TouchEventCamera::MessageFor(Event e) {
    switch (e) {
        case Event::Down: return "TouchEventDown";
        case Event::Stationary: return "TouchEventStationary";
        case Event::Move: return "TouchEventMove";
        case Event::Up: return "TouchEventUp";
        default: return nullptr;
    }
}

TouchEventCamera::Event TouchEventCamera::GetEvent() {
    const auto& touches = Input::touches();
    if (!touches.empty()) {
        bool found = false;
        // The first touch that is not cancelled is followed, so another finger takes over when the
        // earlier one leaves the list. If all are cancelled the frame yields Wait.
        for (const auto& t : touches) {
            if (t.phase == TouchPhase::Canceled) continue;
            touch = t;
            found = true;
            break;
        }
        if (!found) return Event::Wait;
    }
    if (!targetCamera) return Event::Wait;
    if (touches.empty()) return Event::Wait;  // every judge needs a touch
    // Stationary is asked before Move because it also takes the Moved phase and decides between
    // the two by distance.
    for (Event (TouchEventCamera::*judge)() : {&TouchEventCamera::JudgeDown, &TouchEventCamera::JudgeUp,
                                               &TouchEventCamera::JudgeStationary, &TouchEventCamera::JudgeMove}) {
        _event = (this->*judge)();
        if (_event != Event::None) return _event;
    }
    return Event::Wait;
}

// Needs targetCamera, which GetEvent checks before running any judge. A miss resets hit, so no
// older object stays behind as the target.
bool TouchEventCamera::Cast() {
    std::optional<engine::input::RayHit> found = targetCamera->RayCast(engine::Vector3(touch.position));
    admit = found.has_value();
    hit = found ? *found : engine::input::RayHit{};
    return admit;
}

TouchEventCamera::Event TouchEventCamera::JudgeDown() {
    // The phase is tested first, so a ray is cast only for a touch this judge can answer.
    if (touch.phase != TouchPhase::Began || !Cast()) return Event::None;
    oldScreenPosition = engine::Vector3(touch.position);
    return Event::Down;
}

TouchEventCamera::Event TouchEventCamera::JudgeUp() {
    // The ray is cast anew at the release, so Up goes to the object under the finger then, which
    // need not be the one that received Down.
    if (touch.phase != TouchPhase::Ended || !Cast()) return Event::None;
    return Event::Up;
}

TouchEventCamera::Event TouchEventCamera::JudgeStationary() {
    if (touch.phase != TouchPhase::Stationary && touch.phase != TouchPhase::Moved) return Event::None;
    if (!Cast()) return Event::None;
    // Measured on the followed touch: the primary pointer tracks finger 0 only, and would be a
    // stale point once another finger is followed.
    float slide = engine::Vector2::Distance(touch.position, engine::Vector2(oldScreenPosition.x, oldScreenPosition.y));
    // Dividing by the screen height makes the limit independent of resolution: at a height of 2000
    // pixels a slide of 80 gives 0.04 and stays Stationary, while 120 gives 0.06 and becomes Move,
    // even if the finger is resting at that moment.
    return slide / static_cast<float>(engine::Screen::height()) <= StationaryAdjust ? Event::Stationary : Event::Move;
}

TouchEventCamera::Event TouchEventCamera::JudgeMove() {
    if (touch.phase != TouchPhase::Moved || !Cast()) return Event::None;
    return Event::Move;
}

}  // namespace Brightvale::Runtime::Touch
