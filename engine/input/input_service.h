#pragma once
// The per-engine input part: samples the scripted source in FramePhase::Input, sends the widget
// touch events in FramePhase::Touch, and keeps the cameras and colliders for hit tests.
#include <array>
#include <functional>
#include <vector>

#include "engine/core/engine.h"
#include "engine/input/camera.h"
#include "engine/input/collider.h"
#include "engine/input/input.h"
#include "engine/input/input_script.h"

namespace engine::input {

class InputService : public EngineService {
public:
    // The current engine's (made on first use).
    static InputService& Get();

    ServiceRank rank() const override { return ServiceRank::Input; }

    void OnPhase(FramePhase phase) override;

    // Replaces the script; its frame 1 is the next sampled frame.
    void Install(InputScript script);
    // An event for the next sampled frame (its frame number is ignored).
    void Queue(ScriptEvent event);
    // Whether every scripted event has been applied.
    bool scriptDone() const;
    // Frames sampled since the script was installed (or the engine began): the next sampled
    // frame is the script's frame framesSampled() + 1.
    int framesSampled() const { return framesSampled_; }
    // Called with every event, scripted or queued, that a frame took, and the script frame it
    // took it in: what a recorder writes (input_recorder.h). Empty: nobody is told.
    using AppliedObserver = std::function<void(int frame, const ScriptEvent& event)>;
    void SetAppliedObserver(AppliedObserver observer) { applied_ = std::move(observer); }

    // The state of this frame.
    const std::vector<Touch>& touches() const { return touches_; }
    const Touch* Finger(int fingerId) const;
    bool KeyDown(Key k) const { return keys_[Index(k)].down; }
    bool KeyHeld(Key k) const { return keys_[Index(k)].held; }
    bool KeyUp(Key k) const { return keys_[Index(k)].up; }
    const std::string& typed() const { return typed_; }
    Vector2 pointerPosition() const { return pointerPosition_; }

    void AddCamera(Camera* c) { cameras_.emplace_back(c); }
    void AddCollider(BoxCollider* c) { colliders_.emplace_back(c); }
    // Live entries in creation order.
    std::vector<Camera*> cameras();
    std::vector<BoxCollider*> colliders();

    // Widget event state (touch_events.h).
    struct Press {
        bool active = false;  // the pointer is down (whether or not it hit anything)
        Ref<GameObject> target;
        Ref<BoxCollider> collider;
        Ref<Camera> camera;
        Vector2 start;
        Vector2 last;
        bool dragging = false;
        bool over = false;  // the pointer is over the pressed collider
    };
    Press press;
    Vector2 dragDelta;
    float dragThreshold = 10.0f;   // virtual pixels
    float clickThreshold = 40.0f;  // virtual pixels

private:
    static int Index(Key k) { return static_cast<int>(k); }
    void Sample();
    // False when the event does not fit the state (a finger not down, a key not held).
    bool Apply(const ScriptEvent& e);
    void ApplyAndTell(const ScriptEvent& e);
    void DispatchWidgetEvents();

    struct KeyState {
        bool down = false, held = false, up = false;
    };
    std::vector<Touch> touches_;
    std::array<KeyState, kKeyCount> keys_{};
    Vector2 pointerPosition_;
    std::string typed_;  // this frame's

    InputScript script_;
    size_t next_ = 0;
    int framesSampled_ = 0;  // since the script was installed
    std::vector<ScriptEvent> queued_;
    AppliedObserver applied_;

    std::vector<Ref<Camera>> cameras_;
    std::vector<Ref<BoxCollider>> colliders_;
};

}  // namespace engine::input
