#pragma once
// Box colliders and ray casts: the hit tests behind touches.
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/math.h"

namespace engine::input {

inline constexpr int kAllLayers = -1;

struct Ray {
    Vector3 origin;
    Vector3 direction{0, 0, 1};  // unit length
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

// A box in its object's local space; it follows the object's position, rotation and scale.
// A size of 0 along the view (a flat box, as widgets have) is hit where the ray crosses its plane.
class BoxCollider : public Behaviour {
    ENGINE_COMPONENT(BoxCollider)
public:
    Vector3 center;
    Vector3 size{1, 1, 0};

    // The distance along the ray to the box, or nothing; 0 when the ray starts inside.
    std::optional<float> Intersect(const Ray& ray) const;
    // Whether ray casts can hit it now: enabled, on an active object.
    bool hittable() const;

    void OnCreate() override;
};

// A component on a collider's object that tells how high it lies among things at the same
// distance (the widget kit's widgets report their panel's depth, then their own, so what is
// drawn on top is hit first). The highest on the object counts; an object without one has
// depth 0.
class HitDepthSource {
public:
    virtual ~HitDepthSource() = default;
    virtual int HitDepth() const = 0;
};

struct RayHit {
    Ref<BoxCollider> collider;
    Vector3 point;
    float distance = 0;
    int depth = 0;
    GameObject* gameObject() const { return collider ? collider->gameObject() : nullptr; }
};

// The topmost hit: the nearest along the ray; among hits at the same distance the highest
// depth; among those the latest created collider. Only colliders on layers in layerMask count.
std::optional<RayHit> RayCast(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity(),
                              int layerMask = kAllLayers);
// Every hit, topmost first.
std::vector<RayHit> RayCastAll(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity(),
                               int layerMask = kAllLayers);

}  // namespace engine::input
