#pragma once
// Orthographic cameras: what part of the world a camera shows, where on the device screen, and
// the conversions between world points and screen pixels.
//
// A camera looks along its local +z. Its orthographic size is half the height of the view in
// world units; the width follows the aspect of its pixel rectangle. The layout is the 480 x 800
// virtual screen: a layout root scaled by 2 / 800 shown by a camera of size 1 fills the viewport
// height with 800 layout units, so on the default 480 x 800 device one layout unit is one pixel,
// and on another device the camera fits the same layout into its viewport (Screen::width() and
// height() give the device pixels; the viewport rectangle is a fraction of them).
#include <optional>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/input/collider.h"

namespace engine::input {

class Camera : public Behaviour {
    ENGINE_COMPONENT(Camera)
public:
    float orthographicSize = 1.0f;
    // Viewport in fractions of the screen (x, y from the bottom left, width, height).
    Rect rect{0, 0, 1, 1};
    // Drawing order: higher draws later, on top, and is asked first for touches.
    float depth = 0;
    // Distances along the view from the camera's plane; 2D scenes sit anywhere within them.
    float nearClipPlane = -1000.0f;
    float farClipPlane = 1000.0f;
    // Layers (GameObject::layer) this camera shows and hits.
    int cullingMask = kAllLayers;
    // The screen capture fills the lowest drawing camera's viewport with it; cameras drawn above
    // draw over what is there.
    Color backgroundColor{0, 0, 0, 1};
    // Whether touches through this camera reach colliders as widget events (touch_events.h).
    bool touchEvents = true;

    // The viewport in device pixels.
    Rect pixelRect() const;
    float aspect() const;

    // Screen points are (x, y) in pixels and z, the distance from the camera's plane along its view.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // Viewport points are (x, y) in fractions of the viewport and the same z.
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // From the near plane at the screen point, along the view.
    Ray ScreenPointToRay(Vector3 screen) const;
    // The topmost collider under a screen point within the clip planes and the culling mask.
    std::optional<RayHit> RayCast(Vector3 screen) const;

    // The first enabled camera of an active object tagged "MainCamera", in creation order.
    static Camera* main();
    // Enabled cameras of active objects, in drawing order (depth, then creation).
    static std::vector<Camera*> allCameras();

    void OnCreate() override;
};

}  // namespace engine::input
