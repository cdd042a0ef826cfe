/*
 * Keeps a widget's look and size as plain state and derives from it the rectangles, corners,
 * opacity and hit order that others ask for. Setters store the value, limited where a range
 * applies, and count a change; queries work afresh on each call from that state, the transform and
 * the panel.
 */
#include "engine/ui/widget.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/ui/panel.h"

namespace engine::ui {

void Widget::SetColor(Color c) {
    color_ = c;
    MarkAsChanged();
}

void Widget::SetAlpha(float a) {
    color_.a = Mathf::Clamp01(a);
    MarkAsChanged();
}

// The climb stops at the first panel or widget found, because its own final alpha brings in what
// lies above it. A widget of alpha 0.5 inside one of 0.8, with nothing further up, gives 0.4.
float Widget::finalAlpha() const {
    float a = color_.a;
    if (auto* p = gameObject()->GetComponent<Panel>()) return a * p->finalAlpha();
    // The nearest widget or panel above multiplies in, and so on up.
    for (const GameObject* g = gameObject()->parent(); g; g = g->parent()) {
        if (auto* p = g->GetComponent<Panel>()) return a * p->finalAlpha();
        if (auto* w = g->GetComponent<Widget>()) return a * w->finalAlpha();
    }
    return a;
}

void Widget::SetDepth(int d) {
    depth_ = d;
    MarkAsChanged();
}

void Widget::SetPivot(Pivot p) {
    pivot_ = p;
    MarkAsChanged();
}

void Widget::SetWidth(int w) {
    width_ = w < 0 ? 0 : w;
    MarkAsChanged();
}

void Widget::SetHeight(int h) {
    height_ = h < 0 ? 0 : h;
    MarkAsChanged();
}

void Widget::SetDimensions(int w, int h) {
    SetWidth(w);
    SetHeight(h);
}

void Widget::SetDrawRegion(Vector4 r) {
    auto c = [](float v) { return Mathf::Clamp01(v); };
    drawRegion_ = {c(r.x), c(r.y), c(r.z), c(r.w)};
    MarkAsChanged();
}

// A centred 100 by 100 widget with draw region (0, 0, 0.5, 1) gives (-50, -50, 0, 50), its left
// half.
Vector4 Widget::drawingDimensions() const {
    Vector2 po = pivotOffset();
    float left = -po.x * width_, bottom = -po.y * height_;
    float w = static_cast<float>(width_), h = static_cast<float>(height_);
    return {left + drawRegion_.x * w, bottom + drawRegion_.y * h, left + drawRegion_.z * w, bottom + drawRegion_.w * h};
}

std::array<Vector3, 4> Widget::localCorners() const {
    Vector2 po = pivotOffset();
    float l = -po.x * width_, b = -po.y * height_;
    float r = l + width_, t = b + height_;
    return {Vector3{l, b, 0}, Vector3{l, t, 0}, Vector3{r, t, 0}, Vector3{r, b, 0}};
}

std::array<Vector3, 4> Widget::worldCorners() const {
    auto c = localCorners();
    const Transform& tr = gameObject()->transform();
    for (auto& v : c) v = tr.TransformPoint(v);
    return c;
}

Panel* Widget::panel() const { return gameObject()->GetComponentInParent<Panel>(); }

bool Widget::isVisible() const {
    if (!isActiveAndEnabled()) return false;
    Panel* p = panel();
    if (p && !p->isActiveAndEnabled()) return false;
    return finalAlpha() > 0.001f && width_ > 0 && height_ > 0;
}

int Widget::HitDepth() const {
    // Panel depth counts in steps of 65536 and the widget's own is held within 32767 either way,
    // so the bands of two panels do not overlap: panel 2 with widget -5 gives 131067. The 64-bit
    // product keeps a large panel depth from overflowing before the final clamp.
    constexpr int64_t kPanelStep = 1 << 16;
    Panel* p = panel();
    int64_t v = int64_t(p ? p->depth() : 0) * kPanelStep + std::clamp(depth_, -32767, 32767);
    return static_cast<int>(std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace engine::ui
