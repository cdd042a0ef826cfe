/*
 * Forwards each query to InputService and keeps no state here; the pointer's down, held and up are
 * worked out from the phase of finger 0's touch.
 */
#include "engine/input/input.h"

#include "engine/input/input_service.h"

namespace engine::input {

namespace {
// Expects a non-null touch, so callers test the pointer first. Canceled counts as an ending, which
// makes pointerUp true for a finger the system took away.
bool Ended(const Touch* t) { return t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled; }
}  // namespace

int Input::touchCount() { return static_cast<int>(InputService::Get().touches().size()); }

Touch Input::GetTouch(int index) {
    auto& t = InputService::Get().touches();
    if (index < 0 || index >= static_cast<int>(t.size())) return Touch{};
    return t[index];
}

const std::vector<Touch>& Input::touches() { return InputService::Get().touches(); }

bool Input::pointerDown() {
    // Null means finger 0 has no touch this frame; all three pointer queries then answer false.
    const Touch* t = InputService::Get().Finger(0);
    return t && t->phase == TouchPhase::Began;
}

bool Input::pointerHeld() {
    const Touch* t = InputService::Get().Finger(0);
    return t && !Ended(t);
}

bool Input::pointerUp() {
    const Touch* t = InputService::Get().Finger(0);
    return t && Ended(t);
}

Vector3 Input::pointerPosition() { return Vector3(InputService::Get().pointerPosition()); }

bool Input::KeyDown(Key key) { return InputService::Get().KeyDown(key); }
const std::string& Input::inputString() { return InputService::Get().typed(); }
bool Input::KeyHeld(Key key) { return InputService::Get().KeyHeld(key); }
bool Input::KeyUp(Key key) { return InputService::Get().KeyUp(key); }

}  // namespace engine::input
