#pragma once
// The widget: the drawable element of the kit. State only: colour and alpha, depth, pivot and size.
// The screen capture is the one place that turns this state into pixels.
#include <array>
#include <cstdint>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/input/collider.h"
#include "engine/tween/tween.h"
#include "engine/ui/types.h"

namespace engine::ui {

class Panel;

class Widget : public Behaviour, public tween::ColorTarget, public input::HitDepthSource {
    ENGINE_COMPONENT(Widget)
public:
    Color color() const { return color_; }
    void SetColor(Color c);
    float alpha() const { return color_.a; }
    void SetAlpha(float a);
    // Own alpha times that of the enclosing widgets and panels.
    float finalAlpha() const;

    int depth() const { return depth_; }
    void SetDepth(int d);
    Pivot pivot() const { return pivot_; }
    // Keeps the transform: the rectangle moves around the new pivot point.
    void SetPivot(Pivot p);
    Vector2 pivotOffset() const { return PivotOffset(pivot_); }

    int width() const { return width_; }
    int height() const { return height_; }
    virtual void SetWidth(int w);
    virtual void SetHeight(int h);
    void SetDimensions(int w, int h);
    Vector2 localSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }

    // The part drawn, in fractions of the rectangle (x0, y0, x1, y1); all of it by default.
    Vector4 drawRegion() const { return drawRegion_; }
    void SetDrawRegion(Vector4 r);

    // The drawn rectangle in local coordinates: (left, bottom, right, top).
    virtual Vector4 drawingDimensions() const;
    // Corners in local and world coordinates: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> localCorners() const;
    std::array<Vector3, 4> worldCorners() const;

    // Sizes the widget to its content (a sprite's picture, a label's text); nothing for a bare widget.
    virtual void MakePixelPerfect() {}
    // Counts every change of what the widget shows, so a change that keeps the values still shows.
    void MarkAsChanged() { ++changeCount_; }
    uint64_t changeCount() const { return changeCount_; }

    // The panel that draws the widget: the nearest one on its object or above.
    Panel* panel() const;
    bool isVisible() const;

    // Colour tweens of the tweening facility.
    Color tweenColor() const override { return color_; }
    void SetTweenColor(Color c) override { SetColor(c); }

    // Touches: among colliders on one plane, the widget drawn on top is hit first, in the order
    // the capture draws: by its panel's depth, then by its own (widget depths count within
    // -32767..32767 inside a panel).
    int HitDepth() const override;

protected:
    Color color_ = Color::white();
    int depth_ = 0;
    Pivot pivot_ = Pivot::Center;
    int width_ = 100;
    int height_ = 100;
    Vector4 drawRegion_{0, 0, 1, 1};
    uint64_t changeCount_ = 0;
};

// Every widget of a kind in the loaded scenes, inactive ones included (prefab originals excluded),
// in creation order.
template <class T>
std::vector<T*> FindAll();

}  // namespace engine::ui

#include "engine/core/engine.h"

namespace engine::ui {

template <class T>
std::vector<T*> FindAll() {
    std::vector<T*> out;
    Engine::Current().ForEachObject([&](GameObject* g) {
        for (auto& c : g->components())
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    });
    return out;
}

}  // namespace engine::ui
