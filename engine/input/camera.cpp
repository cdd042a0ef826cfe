/*
 * Converts points between world, viewport (0 to 1 across the camera's rect) and screen pixels for
 * an orthographic camera. The viewport is the middle step in both directions, and pixelRect
 * supplies the size and aspect all of them rest on. Cameras enter the InputService's list on
 * creation, and main and allCameras search that list.
 */
#include "engine/input/camera.h"

#include <algorithm>

#include "engine/core/application.h"
#include "engine/input/input_service.h"

namespace engine::input {

void Camera::OnCreate() { InputService::Get().AddCamera(this); }

// Clamps the edges, not the size: x = -0.25 with width 1 covers 0 to 0.75 of the screen.
Rect Camera::pixelRect() const {
    float w = static_cast<float>(Screen::width());
    float h = static_cast<float>(Screen::height());
    float x0 = Mathf::Clamp01(rect.x), y0 = Mathf::Clamp01(rect.y);
    float x1 = Mathf::Clamp01(rect.x + rect.width), y1 = Mathf::Clamp01(rect.y + rect.height);
    return {x0 * w, y0 * h, std::max(0.0f, x1 - x0) * w, std::max(0.0f, y1 - y0) * h};
}

float Camera::aspect() const {
    Rect p = pixelRect();
    return p.height > 0 ? p.width / p.height : 1.0f;
}

// orthographicSize is half the visible height. With size 5 and aspect 0.6 the half width is 3, so
// a local x of 1.5 lands at 0.75. z stays the distance along the camera's view.
Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Transform& t = transform();
    Vector3 local = t.rotation().Inverse() * (world - t.position());
    float halfH = orthographicSize;
    float halfW = orthographicSize * aspect();
    // A camera of size 0 sees a point: everything projects onto the viewport's centre.
    float vx = halfW != 0 ? (local.x / halfW + 1) * 0.5f : 0.5f;
    float vy = halfH != 0 ? (local.y / halfH + 1) * 0.5f : 0.5f;
    return {vx, vy, local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    const Transform& t = transform();
    Vector3 local{(v.x * 2 - 1) * orthographicSize * aspect(), (v.y * 2 - 1) * orthographicSize, v.z};
    return t.position() + t.rotation() * local;
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
    Rect p = pixelRect();
    return {p.x + v.x * p.width, p.y + v.y * p.height, v.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    Rect p = pixelRect();
    // An empty rect maps to the centre instead of dividing by zero.
    return {p.width > 0 ? (s.x - p.x) / p.width : 0.5f, p.height > 0 ? (s.y - p.y) / p.height : 0.5f, s.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

// Rays start on the near plane and all run parallel to the camera's forward axis; the screen point
// only shifts the origin.
Ray Camera::ScreenPointToRay(Vector3 screen) const {
    Ray r;
    r.origin = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
    r.direction = (transform().rotation() * Vector3::forward()).normalized();
    return r;
}

std::optional<RayHit> Camera::RayCast(Vector3 screen) const {
    // The ray already starts at the near plane, so its length is the gap between the planes.
    float range = farClipPlane - nearClipPlane;
    if (range <= 0) return std::nullopt;
    return input::RayCast(ScreenPointToRay(screen), range, cullingMask);
}

Camera* Camera::main() {
    for (Camera* c : InputService::Get().cameras())
        if (c->isActiveAndEnabled() && c->gameObject()->tag == "MainCamera") return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* c : InputService::Get().cameras())
        if (c->isActiveAndEnabled()) out.push_back(c);
    // Lowest depth first; the stable sort keeps cameras of equal depth in list order.
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return out;
}

}  // namespace engine::input
