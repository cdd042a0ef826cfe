#pragma once
// The animator: plays the states of a controller on its object, moving the object (and the
// descendants its clips name) along the current state's clip once per frame (FramePhase::Tween,
// after OnFrame), on the game's scaled time times speed times the state's speed.
//
// A new controller, Play and a transition start their state at the next frame's step with the
// pose at the start time; each later step moves time on. A state's normalized time is the
// time in it over its clip's length: it keeps growing past 1 (a clip that does not loop holds
// its last pose; a looping one starts over, the whole part counting the loops). A state
// without a clip lasts 1 second; a clip of length 0 reads 1 at once. A disabled animator
// stands still.
#include <map>
#include <string>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/media/animator_controller.h"
#include "engine/media/media_service.h"

namespace engine::media {

struct AnimatorStateInfo {
    std::string name;  // empty without a controller
    float normalizedTime = 0;
    float length = 0;  // seconds
    float speed = 1;
    bool loop = false;
    bool IsName(std::string_view n) const { return !name.empty() && name == n; }
};

class Animator : public MediaBehaviour {
    ENGINE_COMPONENT(Animator)
public:
    float speed = 1;

    AnimatorController* controller() const { return controller_.get(); }
    // Starts the controller's default state with its parameters' defaults; nullptr clears it
    // (the object keeps its last pose).
    void SetController(AnimatorController* c);

    // Restarts a state of the controller at normalizedTime; false (and a warning) when there
    // is no such state. Layers: there is one, 0; -1 means it too.
    bool Play(std::string_view state, int layer = -1, float normalizedTime = 0);
    bool HasState(std::string_view state) const;
    AnimatorStateInfo GetCurrentStateInfo(int layer = 0) const;

    // Parameters declared by the controller; unknown names or types are ignored with a warning
    // and read 0 / false.
    void SetFloat(std::string_view name, float v);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int v);
    int GetInteger(std::string_view name) const;
    void SetBool(std::string_view name, bool v);
    bool GetBool(std::string_view name) const;
    // A trigger stays set until a transition uses it or it is reset.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    // Moves the animation on by dt scaled seconds (what the engine does each frame).
    void Update(float dt);
    void Advance(float dt, float unscaledDt) override;

private:
    struct Value {
        AnimatorController::ParameterType type;
        float f = 0;
        int i = 0;
        bool b = false;
    };
    Value* Param(std::string_view name, AnimatorController::ParameterType type, bool warn);
    const Value* Param(std::string_view name) const;
    float Length() const;
    bool Loops() const;
    void ApplyPose();
    bool TakeTransition();
    bool Holds(const AnimatorController::Condition& c) const;

    // A copy (Instantiate) starts its controller afresh, from the default state.
    void Bind() const;

    Ref<AnimatorController> controller_;
    struct Run {
        bool bound = false;  // set up from controller_
        int state = -1;
        float time = 0;     // seconds in the current state
        bool fresh = true;  // the next step shows the start pose without moving on
        std::map<std::string, Value, std::less<>> params;
    };
    mutable FreshOnCopy<Run> run_;
};

}  // namespace engine::media
