#pragma once
// Scrolling: a scroll view drags a clipping panel's content, glides on with momentum after a
// release and springs back inside the content's bounds. The spring is its own component
// (SpringPanel) so a screen can stop it by removing or disabling it; items pass their drags to
// the scroll view with DragScrollView.
//
// Touches: put a collider and a DragScrollView on the items (or on the scroll view's own object,
// as a backdrop that catches drags between them). The input part's "OnPress" and "OnDrag"
// messages reach the DragScrollView, which reads the move from input::TouchEvents (the
// message itself carries no vector) in world units through the press's camera.
#include "engine/core/callback.h"
#include "engine/core/game_object.h"
#include "engine/ui/panel.h"
#include "engine/ui/types.h"

namespace engine::ui {

// Moves an object's local position to a target, easing in; a panel on the object keeps its clip
// region in place on the screen by moving the clip offset the other way.
class SpringPanel : public Behaviour {
    ENGINE_COMPONENT(SpringPanel)
public:
    Vector3 target;
    float strength = 10.0f;
    MethodList<void()> onFinished;

    // Gets or adds the spring on the object, aims it and enables it.
    static SpringPanel* Begin(GameObject* go, Vector3 pos, float strength);

    void OnFrame() override;
    // One step of dt seconds.
    void Advance(float dt);
};

class ScrollView : public Behaviour {
    ENGINE_COMPONENT(ScrollView)
public:
    enum class Movement : int { Horizontal = 0, Vertical = 1, Unrestricted = 2 };
    enum class DragEffect : int { None = 0, Momentum = 1, MomentumAndSpring = 2 };

    Movement movement = Movement::Horizontal;
    DragEffect dragEffect = DragEffect::MomentumAndSpring;
    bool restrictWithinPanel = true;
    bool disableDragIfFits = false;
    float momentumAmount = 35.0f;
    // While set, presses and drags are ignored (the content stays where it is).
    bool frozen = false;
    MethodList<void()> onDragStarted;
    MethodList<void()> onDragFinished;
    MethodList<void()> onStoppedMoving;

    // The clipping panel on the same object.
    Panel* panel() const { return GetComponent<Panel>(); }
    // The content: every widget below the panel, in the panel's local coordinates.
    Bounds2 bounds() const;
    bool isDragging() const { return pressed_ && dragStarted_; }
    Vector3 currentMomentum() const { return momentum_; }
    // Whether the content is larger than the view along a movable axis.
    bool shouldMove() const;

    // A press on the content starts a drag; the release lets it glide and spring back.
    void Press(bool pressed);
    // A drag by a distance in world units (a pixel of the virtual screen when nothing is scaled).
    void Drag(Vector2 delta);
    // Moves the content by an offset in the panel's parent space, keeping the clip region in place.
    void MoveRelative(Vector3 offset);
    // Brings the content back inside the view: at once, or with the spring. Returns whether it moved.
    bool RestrictWithinBounds(bool instant);
    // Puts the content's top-left corner at the view's top-left corner and stops any motion.
    void ResetPosition();
    void StopMoving();

    void OnLateFrame() override;

private:
    Vector3 ConstrainOffset() const;
    Vector3 AxisFilter(Vector3 v) const;

    bool pressed_ = false;
    bool dragStarted_ = false;
    Vector3 momentum_;
};

// Put on an item of a scroll view: its presses and drags move the scroll view.
class DragScrollView : public Behaviour {
    ENGINE_COMPONENT(DragScrollView)
public:
    // Found in the parents on the first frame when empty.
    Ref<ScrollView> scrollView;

    static void RegisterMessages(MessageTable& t) {
        t.Add("OnPress", &DragScrollView::OnPress);
        t.Add("OnDrag", static_cast<void (DragScrollView::*)()>(&DragScrollView::OnDrag));
    }
    void OnPress(bool pressed);
    // The touch event: the pointer's move of this frame (input::TouchEvents::worldDragDelta()).
    void OnDrag();
    // A drag by a distance in world units.
    void OnDrag(Vector2 delta);
    void OnFirstFrame() override;

private:
    ScrollView* Find();
};

}  // namespace engine::ui
