#pragma once
// Animation clips and animator controllers (media assets, handled through Ref like textures).
//
// A clip moves transforms: each curve drives one local property of the animated object or of a
// descendant named by its path ("" is the object itself, "Body/Arm" a child's child). A
// controller is a set of named states, each playing a clip at a speed, with parameters and
// transitions between states.
//
// A controller asset is a JSON text loaded by path (AnimatorController::Load):
//
//   {
//     "name": "ButtonTap",                  (default: the last part of the path)
//     "default": "Tap",                     (default: the first state)
//     "parameters": [ {"name": "pressed", "type": "bool", "default": false} ],
//                                           (types: "float", "int", "bool", "trigger")
//     "states": [
//       { "name": "Tap", "speed": 1,
//         "clip": { "name": "tap", "length": 0.3, "loop": false,
//                   "curves": [ { "path": "", "property": "localScale.x",
//                                 "interpolation": "linear",
//                                 "keys": [[0, 1], [0.15, 0.9], [0.3, 1]] } ] } } ],
//     "transitions": [ { "from": "Tap", "to": "Idle", "exitTime": 1,
//                        "conditions": [ {"parameter": "pressed", "mode": "ifnot"} ] } ]
//   }
//
// Properties: "localPosition.x|y|z", "localScale.x|y|z", "localEulerAngles.x|y|z". Keys are
// [time, value] or [time, value, inTangent, outTangent]; "interpolation" ("linear", the default,
// "flat" or "step") sets the slopes of keys given without them. A clip's length defaults to its
// last key. A transition's "from" may be left out (from any state); "exitTime" (normalized time
// of the state) makes it wait for that point; one without conditions leaves at the end (1).
// Condition modes: "if", "ifnot" (bool or trigger), "greater", "less", "equals", "notequal"
// (with "threshold").
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/media/animation_curve.h"
#include "engine/media/media_asset.h"

namespace engine::media {

enum class ClipProperty { PositionX, PositionY, PositionZ, ScaleX, ScaleY, ScaleZ, EulerX, EulerY, EulerZ };

class AnimationClip : public MediaAsset {
public:
    static AnimationClip* Create(std::string name, bool loop = false);
    static void Destroy(AnimationClip* clip);

    struct Binding {
        std::string path;
        ClipProperty property;
        AnimationCurve curve;
    };

    std::string name;
    // Seconds; grows to cover each curve set.
    float length = 0;
    bool loop = false;
    std::vector<Binding> curves;

    // Replaces the curve of the same path and property.
    void SetCurve(std::string path, ClipProperty property, AnimationCurve curve);
    // Puts the object (and the descendants the curves name) in the pose at `time` seconds.
    void SampleAnimation(GameObject* root, float time) const;

private:
    AnimationClip() = default;
};

class AnimatorController : public MediaAsset {
public:
    enum class ParameterType { Float, Int, Bool, Trigger };
    enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

    struct State {
        std::string name;
        Ref<AnimationClip> clip;
        float speed = 1;
    };
    struct Parameter {
        std::string name;
        ParameterType type = ParameterType::Float;
        float defaultFloat = 0;
        int defaultInt = 0;
        bool defaultBool = false;
    };
    struct Condition {
        std::string parameter;
        ConditionMode mode = ConditionMode::If;
        float threshold = 0;
    };
    struct Transition {
        std::string from;  // "" for any state
        std::string to;
        std::vector<Condition> conditions;
        bool hasExitTime = false;
        float exitTime = 1;
    };

    static AnimatorController* Create(std::string name);
    // The controller in the JSON asset at path, read once per engine; nullptr (and a logged
    // reason) when it is missing or malformed.
    static AnimatorController* Load(std::string_view path);
    // From JSON text; nullptr and the reason in *error when malformed.
    static AnimatorController* Parse(std::string_view json, std::string* error, std::string defaultName = "Controller");
    static void Destroy(AnimatorController* controller);

    std::string name;
    std::string defaultState;
    std::vector<State> states;
    std::vector<Parameter> parameters;
    std::vector<Transition> transitions;

    State& AddState(std::string stateName, AnimationClip* clip, float speed = 1);
    void AddParameter(Parameter p) { parameters.push_back(std::move(p)); }
    void AddTransition(Transition t) { transitions.push_back(std::move(t)); }
    int FindState(std::string_view stateName) const;
    const Parameter* FindParameter(std::string_view parameterName) const;
    // The default state, else the first; -1 without states.
    int defaultStateIndex() const;

private:
    AnimatorController() = default;
};

}  // namespace engine::media
