#pragma once
// The tweening facility: move, scale, rotate, colour and value tweens of scene objects.
//
// Tweens advance once a frame, after the frame moments, on scaled time, in the order they were
// made; their completions run there. A tween made during a frame first advances in the next one.
// A tween of an inactive object waits (delay included) until the object is shown; a tween whose
// object is destroyed ends without completion, as does a stopped one. A new move, scale, rotate
// or colour tween replaces the running one of the same kind on that object (value tweens never
// replace each other).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/message/message.h"
#include "engine/tween/ease.h"

namespace engine::tween {

using TweenId = uint64_t;

enum class Kind { Move, Scale, Rotate, Color, Value };

// A component whose colour colour tweens drive (the widget kit's widgets are).
class ColorTarget {
public:
    virtual ~ColorTarget() = default;
    virtual Color tweenColor() const = 0;
    virtual void SetTweenColor(Color c) = 0;
};

// What a tween does. A plain value: prepare it once (as a field) and start it later, as often as
// needed. Fields are in the order designated initializers need:
//   tween::MoveTo(go, {.x = 0, .y = 0, .time = 0.175f, .ease = Ease::InOutCubic, .isLocal = true,
//                      .onComplete = "SwapFinish"});
struct Settings {
    // Per-axis values: the goal of a "to" tween, the start of a "from" tween. Unset axes keep theirs.
    std::optional<float> x{}, y{}, z{};
    float time = 1.0f;   // seconds of scaled time; 0 jumps to the end at the next advance
    float delay = 0.0f;  // seconds of scaled time before the tween starts
    Ease ease = Ease::OutExpo;
    bool isLocal = false;  // move and rotate: local coordinates instead of world ones
    // MoveTo: the points visited in order after the current position (world or local as isLocal);
    // when given, x, y and z are ignored. The easing runs over the whole path, by length.
    std::vector<Vector3> path{};
    std::optional<Color> color{};  // colour tweens: the colour
    std::optional<float> alpha{};  // colour tweens: the alpha alone (wins over color's alpha)
    bool includeChildren = true;   // colour tweens: also the object's descendants
    float from = 0, to = 0;        // value tweens
    // Completion by name: sent (no receiver required) to onCompleteTarget, or to the tweened object.
    std::string onComplete{};
    Ref<GameObject> onCompleteTarget{};
    MessageArg onCompleteParams{};
    // Completion by callback; runs before the message when both are given.
    std::function<void()> onCompleteCallback{};
    // Value tweens: every value, by name (a float argument) and/or by callback.
    std::string onUpdate{};
    Ref<GameObject> onUpdateTarget{};
    std::function<void(float)> onUpdateCallback{};

    Settings& Values(Vector3 v) {
        x = v.x;
        y = v.y;
        z = v.z;
        return *this;
    }
};

// Each returns the tween's id, or 0 when there is no object.
TweenId MoveTo(GameObject* go, const Settings& s);
TweenId MoveTo(GameObject* go, Vector3 position, float time);  // world position, default easing
TweenId MoveFrom(GameObject* go, const Settings& s);           // path is not used
TweenId ScaleTo(GameObject* go, const Settings& s);            // local scale
TweenId ScaleTo(GameObject* go, Vector3 scale, float time);
TweenId ScaleFrom(GameObject* go, const Settings& s);
// Euler angles in degrees, not wrapped: a goal of 720 turns twice from 0.
TweenId RotateTo(GameObject* go, const Settings& s);
TweenId RotateTo(GameObject* go, Vector3 euler, float time);  // world angles, default easing
TweenId RotateFrom(GameObject* go, const Settings& s);
TweenId ColorTo(GameObject* go, const Settings& s);
TweenId ColorTo(GameObject* go, Color color, float time);
TweenId ColorFrom(GameObject* go, const Settings& s);
// From s.from to s.to; the values go to onUpdate / onUpdateCallback. The object owns the tween:
// its activity and life, and the default receiver of the messages.
TweenId ValueTo(GameObject* go, const Settings& s);

// Stopped tweens fire no completion.
void Stop(TweenId id);
void Stop(GameObject* go);
void Stop(GameObject* go, Kind kind);
void StopWithChildren(GameObject* go);
void StopAll();

// Tweens of the object that have not ended: waiting for their delay or for the object to be
// shown count as running.
int Count(GameObject* go);
int Count(GameObject* go, Kind kind);
bool IsRunning(GameObject* go);
bool IsRunning(TweenId id);

}  // namespace engine::tween
