/*
 * Slides a panel's transform and shifts its clip offset the opposite way, so the content moves
 * while the clipped window stays put. Drags build up momentum_ while pressed_ is set, and
 * OnLateFrame spends it after the release. ConstrainOffset works out how far the content has to go
 * to fill the view again, and RestrictWithinBounds applies that at once or through a SpringPanel.
 * DragScrollView passes presses and drags on to the scroll view.
 */
#include "engine/ui/scroll_view.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/input/touch_events.h"
#include "engine/ui/widget.h"

namespace engine::ui {

namespace {

constexpr float kRestrictStrength = 8.0f;
constexpr float kMomentumDamping = 9.0f;
constexpr float kMomentumStop = 0.5f;  // units per second

// A zero scale gives 0 instead of an infinity that would end up in positions and clip offsets.
float SafeDiv(float a, float b) { return b == 0 ? 0.0f : a / b; }

// A move of the object in its parent space, seen from inside the object.
Vector2 ToLocal(const Transform& t, Vector3 parentDelta) {
    return {SafeDiv(parentDelta.x, t.localScale.x), SafeDiv(parentDelta.y, t.localScale.y)};
}

// Drag divides by this result, so a frame time of 0 is replaced by a sixtieth of a second.
float FrameTime() {
    float dt = Time::unscaledDeltaTime();
    return dt > 0 ? dt : 1.0f / 60.0f;
}

}  // namespace

// ---- SpringPanel ----

SpringPanel* SpringPanel::Begin(GameObject* go, Vector3 pos, float strength) {
    if (!go) return nullptr;
    // An existing spring is reused, so a second call redirects a running motion rather than adding
    // a rival one.
    auto* sp = go->GetComponent<SpringPanel>();
    if (!sp) sp = go->AddComponent<SpringPanel>();
    sp->target = pos;
    sp->strength = strength;
    sp->SetEnabled(true);
    return sp;
}

void SpringPanel::OnFrame() { Advance(Time::unscaledDeltaTime()); }

void SpringPanel::Advance(float dt) {
    Transform& t = transform();
    Vector3 before = t.localPosition;
    // The share of the remaining way covered in this step; the exponential keeps the pace
    // independent of the frame rate. Strength 8 and dt 0.1 give 1 - e^-0.8, about 0.55. A long
    // stall counts as one second at most.
    float f = 1.0f - std::exp(-strength * (dt > 1 ? 1 : dt));
    Vector3 after = Vector3::LerpUnclamped(before, target, f);
    // The approach slows down as it nears the target, so the last 0.1 unit (0.01 squared) is
    // jumped to end it.
    bool done = (target - after).sqrMagnitude() < 0.01f;
    if (done) after = target;
    t.localPosition = after;
    if (auto* p = GetComponent<Panel>()) {
        Vector2 d = ToLocal(t, after - before);
        p->SetClipOffset(p->clipOffset() - d);
    }
    // Disabled before the callbacks run, so a listener that calls Begin again leaves the spring
    // enabled.
    if (done) {
        SetEnabled(false);
        onFinished.Invoke();
    }
}

// ---- ScrollView ----

Bounds2 ScrollView::bounds() const {
    Bounds2 b;
    const Transform& self = gameObject()->transform();
    // Starts from the children, so widgets on the panel's own object do not count as content.
    // Without an enabled widget nothing is encapsulated, which is why callers test b.valid.
    for (auto& ch : gameObject()->children())
        for (Widget* w : ch->GetComponentsInChildren<Widget>(false)) {
            if (!w->enabled()) continue;
            for (auto& c : w->worldCorners()) {
                Vector3 p = self.InverseTransformPoint(c);
                b.Encapsulate({p.x, p.y});
            }
        }
    return b;
}

Vector3 ScrollView::AxisFilter(Vector3 v) const {
    if (movement == Movement::Horizontal) v.y = 0;
    if (movement == Movement::Vertical) v.x = 0;
    v.z = 0;
    return v;
}

bool ScrollView::shouldMove() const {
    Panel* p = panel();
    if (!p || !p->hasClipping()) return true;
    Bounds2 b = bounds();
    if (!b.valid) return false;
    Vector4 r = p->finalClipRegion();
    // The soft border is taken off both sides: a region 300 wide with softness 10 leaves a view of
    // 280.
    Vector2 view{r.z - 2 * p->clipSoftness.x, r.w - 2 * p->clipSoftness.y};
    Vector2 size = b.size();
    bool h = movement != Movement::Vertical && size.x > view.x + 0.001f;
    bool v = movement != Movement::Horizontal && size.y > view.y + 0.001f;
    return h || v;
}

Vector3 ScrollView::ConstrainOffset() const {
    Panel* p = panel();
    if (!p || !p->hasClipping()) return {};
    Bounds2 b = bounds();
    if (!b.valid) return {};
    Vector4 r = p->finalClipRegion();
    Vector2 vmin{r.x - r.z / 2 + p->clipSoftness.x, r.y - r.w / 2 + p->clipSoftness.y};
    Vector2 vmax{r.x + r.z / 2 - p->clipSoftness.x, r.y + r.w / 2 - p->clipSoftness.y};
    // The shift that brings the view inside the content on one axis. For a view of 0..100, content
    // at 20..300 gives 20 and content at -300..80 gives -20. Content that fits is aligned instead,
    // by its left edge on x and its top edge on y.
    auto axis = [](float vlo, float vhi, float clo, float chi, bool alignLow) {
        if (chi - clo <= vhi - vlo) return alignLow ? clo - vlo : chi - vhi;
        if (vlo < clo) return clo - vlo;
        if (vhi > chi) return chi - vhi;
        return 0.0f;
    };
    // The view has to move by dv inside the content; the content moves the other way.
    Vector3 dv{axis(vmin.x, vmax.x, b.min.x, b.max.x, true), axis(vmin.y, vmax.y, b.min.y, b.max.y, false), 0};
    const Transform& t = gameObject()->transform();
    // The bounds are in the panel's own units; multiplying by its scale gives the parent-space
    // offset that MoveRelative expects.
    Vector3 off{-dv.x * t.localScale.x, -dv.y * t.localScale.y, 0};
    return AxisFilter(off);
}

void ScrollView::MoveRelative(Vector3 offset) {
    Transform& t = transform();
    t.localPosition += offset;
    // The clip offset is in the panel's own units: a move of 10 at scale 2 shifts it by 5.
    if (Panel* p = panel()) p->SetClipOffset(p->clipOffset() - ToLocal(t, offset));
}

bool ScrollView::RestrictWithinBounds(bool instant) {
    Vector3 off = ConstrainOffset();
    // Offsets shorter than 0.001 count as inside, so rounding leftovers do not trigger another
    // correction.
    if (off.sqrMagnitude() < 1e-6f) return false;
    momentum_ = {};
    if (instant) {
        // A spring still running would pull the content away from the place set here.
        if (auto* sp = GetComponent<SpringPanel>()) sp->SetEnabled(false);
        MoveRelative(off);
    } else {
        SpringPanel::Begin(gameObject(), transform().localPosition + off, kRestrictStrength);
    }
    return true;
}

void ScrollView::ResetPosition() {
    StopMoving();
    Panel* p = panel();
    if (!p || !p->hasClipping()) return;
    Bounds2 b = bounds();
    if (!b.valid) return;
    Vector4 r = p->finalClipRegion();
    float vleft = r.x - r.z / 2 + p->clipSoftness.x, vtop = r.y + r.w / 2 - p->clipSoftness.y;
    const Transform& t = gameObject()->transform();
    // Aligns the corner even when the content already covers the view, a case where
    // ConstrainOffset would return zero.
    Vector3 off{-(b.min.x - vleft) * t.localScale.x, -(b.max.y - vtop) * t.localScale.y, 0};
    MoveRelative(AxisFilter(off));
}

void ScrollView::StopMoving() {
    // With the momentum cleared here, OnLateFrame finds nothing left to stop and does not fire
    // onStoppedMoving.
    momentum_ = {};
    if (auto* sp = GetComponent<SpringPanel>()) sp->SetEnabled(false);
}

void ScrollView::Press(bool pressed) {
    if (pressed) {
        if (frozen || !isActiveAndEnabled()) return;
        // A refused press leaves pressed_ unset, so the drags that follow it are ignored too.
        if (disableDragIfFits && !shouldMove()) return;
        pressed_ = true;
        dragStarted_ = false;
        StopMoving();
        return;
    }
    // The release is not held back by frozen, so a press made before freezing still ends properly.
    if (!pressed_) return;
    pressed_ = false;
    if (dragStarted_) {
        dragStarted_ = false;
        onDragFinished.Invoke();
    }
    Panel* p = panel();
    if (restrictWithinPanel && p && p->hasClipping()) RestrictWithinBounds(dragEffect != DragEffect::MomentumAndSpring);
}

void ScrollView::Drag(Vector2 delta) {
    if (!pressed_ || frozen || !isActiveAndEnabled()) return;
    const Transform* parent = transform().parent();
    // The delta comes in world units while localPosition is in the parent's space, hence the
    // division by the parent's scale.
    Vector3 ps = parent ? parent->lossyScale() : Vector3::one();
    Vector3 offset = AxisFilter({SafeDiv(delta.x, ps.x), SafeDiv(delta.y, ps.y), 0});
    // A sideways move on a vertical view is filtered to zero and must not count as the start of a
    // drag.
    if (offset.sqrMagnitude() == 0) return;
    if (!dragStarted_) {
        dragStarted_ = true;
        onDragStarted.Invoke();
    }
    Panel* p = panel();
    bool clipped = restrictWithinPanel && p && p->hasClipping();
    if (clipped && dragEffect == DragEffect::MomentumAndSpring) {
        // Past the edge the content follows at half the pace.
        Vector3 out = ConstrainOffset();
        if (out.x != 0) offset.x *= 0.5f;
        if (out.y != 0) offset.y *= 0.5f;
    }
    if (dragEffect != DragEffect::None) {
        // At the default momentumAmount of 35 the factor is 1. Moving 12 units in 1/60 s is 720
        // units per second; averaged with a resting momentum it gives 360, so a single jerky frame
        // counts only half.
        Vector3 velocity = offset / FrameTime() * (momentumAmount / 35.0f);
        momentum_ = momentum_ * 0.5f + velocity * 0.5f;
    }
    MoveRelative(offset);
    // Without the spring effect the content is held at the edge during the drag itself, which also
    // drops the momentum.
    if (clipped && dragEffect != DragEffect::MomentumAndSpring) RestrictWithinBounds(true);
}

void ScrollView::OnLateFrame() {
    if (pressed_) return;
    if (dragEffect == DragEffect::None || momentum_.magnitude() <= kMomentumStop) {
        // Clearing the momentum before the callback makes it fire once per glide, not on each
        // resting frame.
        if (momentum_.sqrMagnitude() > 0) {
            momentum_ = {};
            onStoppedMoving.Invoke();
        }
        return;
    }
    float dt = Time::unscaledDeltaTime();
    MoveRelative(AxisFilter(momentum_ * dt));
    momentum_ *= std::exp(-kMomentumDamping * dt);
    Panel* p = panel();
    // Reaching an edge clears momentum_, so the glide ends there and, with MomentumAndSpring, the
    // spring takes over.
    if (restrictWithinPanel && p && p->hasClipping()) RestrictWithinBounds(dragEffect != DragEffect::MomentumAndSpring);
}

// ---- DragScrollView ----

ScrollView* DragScrollView::Find() {
    // The search begins on this object and goes upwards, so the nearest scroll view wins; a
    // reference already set is kept.
    if (!scrollView) {
        for (GameObject* g = gameObject(); g; g = g->parent())
            if (auto* sv = g->GetComponent<ScrollView>()) {
                scrollView = sv;
                break;
            }
    }
    return scrollView.get();
}

void DragScrollView::OnFirstFrame() { Find(); }

void DragScrollView::OnPress(bool pressed) {
    if (ScrollView* sv = Find()) sv->Press(pressed);
}

void DragScrollView::OnDrag() {
    Vector3 d = input::TouchEvents::worldDragDelta();
    OnDrag(Vector2{d.x, d.y});
}

void DragScrollView::OnDrag(Vector2 delta) {
    if (ScrollView* sv = Find()) sv->Drag(delta);
}

}  // namespace engine::ui
