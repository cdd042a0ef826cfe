#pragma once
// The panel: draws the widgets below it, with its own alpha and depth, and may clip them to a region.
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/types.h"

namespace engine::ui {

class Panel : public Behaviour {
    ENGINE_COMPONENT(Panel)
public:
    enum class Clipping : int { None = 0, SoftClip = 3, ConstrainButDontClip = 4 };

    float alpha() const { return alpha_; }
    void SetAlpha(float a) { alpha_ = Mathf::Clamp01(a); }
    // Own alpha times that of the widgets and panels above.
    float finalAlpha() const;

    // Panels draw in depth order (then in creation order); their widgets by widget depth.
    int depth() const { return depth_; }
    void SetDepth(int d) { depth_ = d; }
    int startingRenderQueue = 3000;

    Clipping clipping = Clipping::None;
    // The clip region in the panel's local coordinates: (centre x, centre y, width, height).
    Vector4 baseClipRegion() const { return clipRegion_; }
    void SetBaseClipRegion(Vector4 r) { clipRegion_ = r; }
    // Moves the clip region (a scroll view moves the panel one way and the offset the other).
    Vector2 clipOffset() const { return clipOffset_; }
    void SetClipOffset(Vector2 o) { clipOffset_ = o; }
    Vector2 clipSoftness;
    // The region with the offset applied: (centre x, centre y, width, height).
    Vector4 finalClipRegion() const;
    bool hasClipping() const { return clipping == Clipping::SoftClip; }
    // Whether a world point lies inside the clip region (always, without clipping).
    bool IsVisible(Vector3 worldPos) const;

    // The panel that draws objects at this transform: the nearest one on it or above.
    static Panel* Find(const Transform* t);

private:
    float alpha_ = 1;
    int depth_ = 0;
    Vector4 clipRegion_{0, 0, 300, 200};
    Vector2 clipOffset_;
};

}  // namespace engine::ui
