/*
 * Works out a panel's effective alpha and clip rectangle from its own values and its ancestors.
 */
#include "engine/ui/panel.h"

#include "engine/ui/widget.h"

namespace engine::ui {

float Panel::finalAlpha() const {
    // Stops at the nearest panel or widget, whose own finalAlpha covers everything above it, so no
    // level is multiplied in twice.
    for (const GameObject* g = gameObject()->parent(); g; g = g->parent()) {
        if (auto* p = g->GetComponent<Panel>()) return alpha_ * p->finalAlpha();
        if (auto* w = g->GetComponent<Widget>()) return alpha_ * w->finalAlpha();
    }
    return alpha_;
}

Vector4 Panel::finalClipRegion() const {
    return {clipRegion_.x + clipOffset_.x, clipRegion_.y + clipOffset_.y, clipRegion_.z, clipRegion_.w};
}

bool Panel::IsVisible(Vector3 worldPos) const {
    if (!hasClipping()) return true;
    // The test runs in the panel's local space, where the region is a centre and a size: x 10 with
    // width 100 spans -40 to 60, edges included.
    Vector3 p = gameObject()->transform().InverseTransformPoint(worldPos);
    Vector4 r = finalClipRegion();
    return p.x >= r.x - r.z / 2 && p.x <= r.x + r.z / 2 && p.y >= r.y - r.w / 2 && p.y <= r.y + r.w / 2;
}

Panel* Panel::Find(const Transform* t) { return t ? t->gameObject()->GetComponentInParent<Panel>() : nullptr; }

}  // namespace engine::ui
