#pragma once
// Widget touch events: the primary pointer reaches colliders as messages, sent in FramePhase::Touch
// (before OnFrame) to the object of the topmost collider under the pointer, through the
// touch-event cameras (Camera::touchEvents), the highest drawing one first.
//
//   "OnPress" (bool true)   the pointer went down on the object
//   "OnDragStart"           the pressed pointer moved beyond the drag threshold
//   "OnDrag"                each frame the pressed pointer moves after the drag started; the
//                           delta is TouchEvents::dragDelta() in pixels, worldDragDelta() in
//                           world units (message arguments have no vector kind, so the delta
//                           travels beside the message rather than in it)
//   "OnDragOut"             the pressed pointer left the object's collider (each time it leaves)
//   "OnDragEnd"             the pointer came up or was canceled after a drag
//   "OnPress" (bool false)  the pointer came up or was canceled
//   "OnClick"               the pointer came up over the same collider, within the click
//                           threshold of where it went down (not after a cancel)
//
// On release the order is OnDragEnd, OnPress(false), OnClick. Every message goes to the pressed
// object only, and only while it is alive and active. A receiver that throws is logged; the
// remaining messages of the frame still go out.
#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace engine::input {

class Camera;

// The pointer as the current widget event sees it; valid while its message is delivered, and
// keeps the last values afterwards.
struct TouchEvents {
    // Pixels the pointer moved for this "OnDrag" (the whole way since the press on the first one).
    static Vector2 dragDelta();
    // The same move in world units, through the camera of the press (what a dragged object
    // follows); the pixels as they are when the press went through no camera.
    static Vector3 worldDragDelta();
    // Pixels from the press to now.
    static Vector2 totalDelta();
    static Vector2 position();
    static Vector2 pressPosition();
    static GameObject* pressedObject();
    // The camera the press went through.
    static Camera* camera();
    static bool dragging();

    // In virtual pixels (the 800-high layout), scaled to the device: how far the pointer moves
    // before a drag starts, and how far from the press a release still clicks.
    static float dragThreshold();
    static void SetDragThreshold(float virtualPixels);
    static float clickThreshold();
    static void SetClickThreshold(float virtualPixels);
};

}  // namespace engine::input
