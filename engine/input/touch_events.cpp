/*
 * Follows finger 0 from press to release and turns its changes into messages for the object it
 * went down on. The frame where the touch begins hit-tests once and stores the result in press;
 * later frames compare the pointer with that record, and an ended touch closes it. TouchEvents
 * reads the same press and dragDelta, so both have to be up to date before a message that depends
 * on them is sent.
 */
#include "engine/input/touch_events.h"

#include <exception>
#include <string>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/input/camera.h"
#include "engine/input/input_service.h"

namespace engine::input {

namespace {

struct Under {
    Ref<GameObject> target;
    Ref<BoxCollider> collider;
    Ref<Camera> camera;
};

// The topmost collider under a screen point, through the touch-event cameras from the highest
// drawing one down; the first camera whose viewport holds the point and that hits anything wins.
Under TopmostAt(InputService& in, Vector2 p) {
    std::vector<Camera*> cams;
    for (Camera* c : in.cameras())
        if (c->isActiveAndEnabled() && c->touchEvents) cams.push_back(c);
    // Stable, so cameras of equal depth keep their creation order.
    std::stable_sort(cams.begin(), cams.end(), [](const Camera* a, const Camera* b) { return a->depth > b->depth; });
    for (Camera* c : cams) {
        if (!c->pixelRect().Contains(p)) continue;
        if (auto hit = c->RayCast(Vector3(p)))
            return {Ref<GameObject>(hit->gameObject()), hit->collider, Ref<Camera>(c)};
    }
    return {};
}

void Send(const Ref<GameObject>& target, const char* method, const MessageArg& arg = {}) {
    GameObject* go = target.get();
    if (!go) return;
    try {
        SendMessage(go, method, arg);
    } catch (const std::exception& e) {
        Log::Error(std::string(method) + " on " + go->name + " failed: " + e.what());
    }
}

// Thresholds are given on the 800-high layout and scaled to the device's pixels.
float ToPixels(float virtualPixels) {
    // On a screen 1600 pixels high, a drag threshold of 10 becomes 10 * 1600 / 800 = 20 pixels.
    return virtualPixels * static_cast<float>(Screen::height()) / static_cast<float>(Screen::kVirtualHeight);
}

}  // namespace

void InputService::DispatchWidgetEvents() {
    const Touch* pointer = Finger(0);
    // Just the flags are cleared; target, start and last stay readable through TouchEvents.
    if (!pointer) {
        press.active = press.dragging = false;
        return;
    }
    Vector2 pos = pointer->position;
    bool ended = pointer->phase == TouchPhase::Ended || pointer->phase == TouchPhase::Canceled;

    // press is filled before the message so that the receiver sees the new one. A press on nothing
    // is still active, with an empty target that Send skips.
    if (pointer->phase == TouchPhase::Began) {
        Under u = TopmostAt(*this, pos);
        press = {};
        press.active = true;
        press.target = u.target;
        press.collider = u.collider;
        press.camera = u.camera;
        press.start = press.last = pos;
        press.over = static_cast<bool>(u.target);
        dragDelta = {};
        Send(press.target, "OnPress", true);
        return;
    }
    if (!press.active) return;

    if (pos != press.last) {
        Vector2 delta = pos - press.last;
        press.last = pos;
        if (press.target) {
            // Measured in a straight line from the press. With a threshold of 20 pixels, two moves
            // of 12 the same way give nothing at first, then 24 > 20 starts the drag and OnDrag
            // carries 24. During OnDragStart dragDelta is still zero.
            if (!press.dragging && (pos - press.start).magnitude() > ToPixels(dragThreshold)) {
                press.dragging = true;
                Send(press.target, "OnDragStart");
                // The first drag carries the whole way since the press: nothing below the
                // threshold is lost.
                delta = pos - press.start;
            }
            if (press.dragging) {
                dragDelta = delta;
                Send(press.target, "OnDrag");
            }
            // Another collider coming in front counts as leaving too. This is tested when the
            // pointer moves, whether or not a drag has started.
            bool over = TopmostAt(*this, pos).collider == press.collider;
            if (press.over && !over) Send(press.target, "OnDragOut");
            press.over = over;
        }
    }

    if (ended) {
        // Copied because receivers run below and could change press.
        Ref<GameObject> target = press.target;
        Ref<BoxCollider> collider = press.collider;
        Vector2 start = press.start;
        if (press.dragging) Send(target, "OnDragEnd");
        Send(target, "OnPress", false);
        bool canceled = pointer->phase == TouchPhase::Canceled;
        // A click can follow a drag: with thresholds of 20 and 80 pixels, a release 60 away sends
        // both OnDragEnd and OnClick. The hit test is done anew because the OnPress receiver may
        // have moved or disabled the collider.
        if (!canceled && collider && (pos - start).magnitude() <= ToPixels(clickThreshold) &&
            TopmostAt(*this, pos).collider == collider)
            Send(target, "OnClick");
        press.active = press.dragging = false;
    }
}

// ---- the side channel ----

namespace {
InputService::Press& CurrentPress() { return InputService::Get().press; }
}  // namespace

Vector2 TouchEvents::dragDelta() { return InputService::Get().dragDelta; }
// Converts both ends of the move and subtracts them, since converting the delta alone would give a
// point, not a distance.
Vector3 TouchEvents::worldDragDelta() {
    InputService& in = InputService::Get();
    Vector2 d = in.dragDelta;
    Camera* c = in.press.camera.get();
    if (!c) return Vector3(d);
    Vector2 to = in.press.last;
    return c->ScreenToWorldPoint(Vector3(to)) - c->ScreenToWorldPoint(Vector3(to - d));
}
Vector2 TouchEvents::totalDelta() { return CurrentPress().last - CurrentPress().start; }
Vector2 TouchEvents::position() { return InputService::Get().pointerPosition(); }
Vector2 TouchEvents::pressPosition() { return CurrentPress().start; }
GameObject* TouchEvents::pressedObject() { return CurrentPress().target.get(); }
Camera* TouchEvents::camera() { return CurrentPress().camera.get(); }
bool TouchEvents::dragging() { return CurrentPress().dragging; }
float TouchEvents::dragThreshold() { return InputService::Get().dragThreshold; }
void TouchEvents::SetDragThreshold(float v) { InputService::Get().dragThreshold = v; }
float TouchEvents::clickThreshold() { return InputService::Get().clickThreshold; }
void TouchEvents::SetClickThreshold(float v) { InputService::Get().clickThreshold = v; }

}  // namespace engine::input
