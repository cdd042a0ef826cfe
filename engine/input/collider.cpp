#include "engine/input/collider.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/input/input_service.h"

namespace engine::input {

void BoxCollider::OnCreate() { InputService::Get().AddCollider(this); }

bool BoxCollider::hittable() const { return enabled() && gameObject() && gameObject()->activeInHierarchy(); }

std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
    // Slabs of the oriented box in world space: flat boxes (half extent 0) still work, and a
    // box scaled to nothing on an axis is missed rather than hit everywhere.
    const Transform& t = transform();
    Vector3 c = t.TransformPoint(center);
    Quaternion rot = t.rotation();
    Vector3 s = t.lossyScale();
    const Vector3 axes[3] = {rot * Vector3{1, 0, 0}, rot * Vector3{0, 1, 0}, rot * Vector3{0, 0, 1}};
    const float half[3] = {std::fabs(size.x * s.x) * 0.5f, std::fabs(size.y * s.y) * 0.5f,
                           std::fabs(size.z * s.z) * 0.5f};
    constexpr float kParallel = 1e-9f;
    constexpr float kSlack = 1e-6f;
    float tmin = -std::numeric_limits<float>::infinity();
    float tmax = std::numeric_limits<float>::infinity();
    Vector3 p = c - ray.origin;
    for (int i = 0; i < 3; ++i) {
        float e = Vector3::Dot(axes[i], p);
        float f = Vector3::Dot(axes[i], ray.direction);
        if (std::fabs(f) > kParallel) {
            float t1 = (e + half[i]) / f;
            float t2 = (e - half[i]) / f;
            if (t1 > t2) std::swap(t1, t2);
            tmin = std::max(tmin, t1);
            tmax = std::min(tmax, t2);
            if (tmin > tmax + kSlack) return std::nullopt;
        } else if (half[i] <= 0 || -e - half[i] > kSlack || -e + half[i] < -kSlack) {
            // Along an axis the ray runs parallel to, a box without extent is a sliver never hit.
            return std::nullopt;
        }
    }
    if (tmax < 0) return std::nullopt;
    return std::max(tmin, 0.0f);
}

namespace {

int DepthOf(const GameObject* go) {
    bool found = false;
    int best = 0;
    for (auto& c : go->components()) {
        if (auto* d = dynamic_cast<const HitDepthSource*>(c.get())) {
            int v = d->HitDepth();
            if (!found || v > best) best = v;
            found = true;
        }
    }
    return best;
}

// Distances closer than this count as the same plane, so depth decides between them.
constexpr float kSamePlane = 1e-5f;

// Nearest first; hits within kSamePlane of the nearest of their run are one plane, ordered by
// depth, then latest created.
void SortTopmost(std::vector<RayHit>& hits) {
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RayHit& a, const RayHit& b) { return a.distance < b.distance; });
    for (size_t i = 0; i < hits.size();) {
        size_t j = i + 1;
        while (j < hits.size() && hits[j].distance - hits[i].distance <= kSamePlane) ++j;
        std::stable_sort(hits.begin() + i, hits.begin() + j, [](const RayHit& a, const RayHit& b) {
            if (a.depth != b.depth) return a.depth > b.depth;
            return a.collider->instanceId() > b.collider->instanceId();
        });
        i = j;
    }
}

}  // namespace

std::vector<RayHit> RayCastAll(const Ray& ray, float maxDistance, int layerMask) {
    std::vector<RayHit> hits;
    for (BoxCollider* c : InputService::Get().colliders()) {
        if (!c->hittable()) continue;
        GameObject* go = c->gameObject();
        if (go->layer < 0 || go->layer > 31 || !(static_cast<unsigned>(layerMask) & (1u << go->layer))) continue;
        auto d = c->Intersect(ray);
        if (!d || *d > maxDistance) continue;
        hits.push_back({Ref<BoxCollider>(c), ray.GetPoint(*d), *d, DepthOf(go)});
    }
    SortTopmost(hits);
    return hits;
}

std::optional<RayHit> RayCast(const Ray& ray, float maxDistance, int layerMask) {
    auto all = RayCastAll(ray, maxDistance, layerMask);
    if (all.empty()) return std::nullopt;
    return all.front();
}

}  // namespace engine::input
