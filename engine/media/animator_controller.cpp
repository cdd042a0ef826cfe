/*
 * Builds animation clips and controllers, either through calls or from JSON text, and writes a
 * clip's curves onto a hierarchy of transforms. Load looks in the media cache, reads the text and
 * passes it to Parse, which creates the controller and lets Build fill it. The helpers below
 * Build's level check one JSON value each and throw Bad with a message saying where the value
 * stands. Parse catches that, releases what was created so far and returns nullptr, so a
 * half-built controller does not reach the caller.
 */
#include "engine/media/animator_controller.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/media/media_service.h"
#include "engine/resources/assets.h"

namespace engine::media {

// ---- clips ----

AnimationClip* AnimationClip::Create(std::string name, bool loop) {
    auto c = std::unique_ptr<AnimationClip>(new AnimationClip());
    c->name = std::move(name);
    c->loop = loop;
    // The service takes over ownership here; the pointer returned is for use, and Destroy is the
    // way to give the clip up.
    return MediaService::Get().Adopt(std::move(c));
}

void AnimationClip::Destroy(AnimationClip* clip) {
    if (clip) MediaService::Get().Release(clip);
}

// A path and property pair has one curve at most, so setting it again replaces the curve in place.
// The length only grows: replacing a curve that ends at 3 with one that ends at 1 leaves the clip
// at 3 seconds.
void AnimationClip::SetCurve(std::string path, ClipProperty property, AnimationCurve curve) {
    // Has to be read before the curve is moved from below.
    length = std::max(length, curve.endTime());
    for (auto& b : curves) {
        if (b.path == path && b.property == property) {
            b.curve = std::move(curve);
            return;
        }
    }
    curves.push_back({std::move(path), property, std::move(curve)});
}

// Paths are looked up from root at each call, and an empty path means root itself. A curve whose
// target is not found is skipped while the others still apply. Properties without a curve keep
// their present value, so a state that does not animate a property leaves it as the previous state
// set it.
void AnimationClip::SampleAnimation(GameObject* root, float time) const {
    if (!root) return;
    for (auto& b : curves) {
        Transform* t = b.path.empty() ? &root->transform() : root->transform().Find(b.path);
        if (!t) continue;
        float v = b.curve.Evaluate(time);
        switch (b.property) {
            case ClipProperty::PositionX: t->localPosition.x = v; break;
            case ClipProperty::PositionY: t->localPosition.y = v; break;
            case ClipProperty::PositionZ: t->localPosition.z = v; break;
            case ClipProperty::ScaleX: t->localScale.x = v; break;
            case ClipProperty::ScaleY: t->localScale.y = v; break;
            case ClipProperty::ScaleZ: t->localScale.z = v; break;
            case ClipProperty::EulerX:
            case ClipProperty::EulerY:
            case ClipProperty::EulerZ: {
                // A curve drives one axis, so the angles are read back and written whole to keep
                // the other two.
                Vector3 e = t->localEulerAngles();
                if (b.property == ClipProperty::EulerX)
                    e.x = v;
                else if (b.property == ClipProperty::EulerY)
                    e.y = v;
                else
                    e.z = v;
                t->SetLocalEulerAngles(e);
                break;
            }
        }
    }
}

// ---- controllers ----

AnimatorController* AnimatorController::Create(std::string name) {
    auto c = std::unique_ptr<AnimatorController>(new AnimatorController());
    c->name = std::move(name);
    return MediaService::Get().Adopt(std::move(c));
}

void AnimatorController::Destroy(AnimatorController* controller) {
    if (controller) MediaService::Get().Release(controller);
}

// The name is not checked for duplicates here; with two alike, FindState finds the first, and the
// second can't be reached by name. A null clip is allowed and makes a state that poses nothing.
AnimatorController::State& AnimatorController::AddState(std::string stateName, AnimationClip* clip, float speed) {
    states.push_back({std::move(stateName), Ref<AnimationClip>(clip), speed});
    return states.back();
}

int AnimatorController::FindState(std::string_view stateName) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

const AnimatorController::Parameter* AnimatorController::FindParameter(std::string_view parameterName) const {
    for (auto& p : parameters)
        if (p.name == parameterName) return &p;
    return nullptr;
}

// An empty or unknown default name falls back to the first state, so -1 means there are no states
// at all.
int AnimatorController::defaultStateIndex() const {
    if (states.empty()) return -1;
    int i = defaultState.empty() ? -1 : FindState(defaultState);
    return i >= 0 ? i : 0;
}

namespace {

using nlohmann::json;

// Thrown by the parsing helpers and caught in Parse. The where text grows on the way down, giving
// messages such as "state 2 clip curve 0 key 1: key times must rise".
struct Bad {
    std::string why;
};

// Points into obj, so the result is good only while the document lives. A key that holds null
// counts as present: the typed readers below reject it instead of using their fallback.
const json* Member(const json& obj, const char* key) {
    auto it = obj.find(key);
    return it == obj.end() ? nullptr : &*it;
}

std::string Text(const json& obj, const char* key, const std::string& where, std::string fallback = {}) {
    const json* v = Member(obj, key);
    if (!v) return fallback;
    if (!v->is_string()) throw Bad{where + ": \"" + key + "\" must be text"};
    return v->get<std::string>();
}

// Reads a double first so that the range can be checked before narrowing. The fallback covers a
// missing key only; a wrong type or range throws.
float Number(const json& obj, const char* key, const std::string& where, float fallback) {
    const json* v = Member(obj, key);
    if (!v) return fallback;
    if (!v->is_number()) throw Bad{where + ": \"" + key + "\" must be a number"};
    double d = v->get<double>();
    // Beyond a float's range the conversion itself would be undefined.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
        throw Bad{where + ": \"" + key + "\" must be a finite number within a float's range"};
    return static_cast<float>(d);
}

bool Flag(const json& obj, const char* key, const std::string& where, bool fallback) {
    const json* v = Member(obj, key);
    if (!v) return fallback;
    if (!v->is_boolean()) throw Bad{where + ": \"" + key + "\" must be true or false"};
    return v->get<bool>();
}

const json& List(const json& obj, const char* key, const std::string& where) {
    // Static because a reference is returned: a missing list reads as this empty one, and callers
    // loop over it without a special case.
    static const json empty = json::array();
    const json* v = Member(obj, key);
    if (!v) return empty;
    if (!v->is_array()) throw Bad{where + ": \"" + key + "\" must be a list"};
    return *v;
}

void MustBeObject(const json& v, const std::string& where) {
    if (!v.is_object()) throw Bad{where + " must be an object"};
}

// Also catches a missing property, which arrives as empty text and matches no name.
ClipProperty PropertyOf(const std::string& s, const std::string& where) {
    static const std::pair<const char*, ClipProperty> names[] = {
        {"localPosition.x", ClipProperty::PositionX}, {"localPosition.y", ClipProperty::PositionY},
        {"localPosition.z", ClipProperty::PositionZ}, {"localScale.x", ClipProperty::ScaleX},
        {"localScale.y", ClipProperty::ScaleY},       {"localScale.z", ClipProperty::ScaleZ},
        {"localEulerAngles.x", ClipProperty::EulerX}, {"localEulerAngles.y", ClipProperty::EulerY},
        {"localEulerAngles.z", ClipProperty::EulerZ},
    };
    for (auto& [n, p] : names)
        if (s == n) return p;
    throw Bad{where + ": unknown property \"" + s + "\""};
}

// Works in two passes, because a linear tangent needs the next key as well as the previous one.
// The first pass checks and collects the keys, the second gives them tangents.
AnimationCurve CurveOf(const json& c, const std::string& where) {
    MustBeObject(c, where);
    std::string interp = Text(c, "interpolation", where, "linear");
    if (interp != "linear" && interp != "flat" && interp != "step")
        throw Bad{where + ": interpolation must be linear, flat or step"};
    struct Raw {
        float t, v;
        bool tangents;
        float in, out;
    };
    std::vector<Raw> raw;
    const json& keys = List(c, "keys", where);
    for (size_t i = 0; i < keys.size(); ++i) {
        const json& k = keys[i];
        std::string kw = where + " key " + std::to_string(i);
        if (!k.is_array() || (k.size() != 2 && k.size() != 4))
            throw Bad{kw + " must be [time, value] or [time, value, in, out]"};
        for (auto& n : k)
            if (!n.is_number() || !std::isfinite(n.get<double>())) throw Bad{kw + " must hold finite numbers"};
        Raw r{k[0].get<float>(), k[1].get<float>(), k.size() == 4, 0, 0};
        if (r.tangents) {
            r.in = k[2].get<float>();
            r.out = k[3].get<float>();
        }
        // Strictly rising times keep the slope divisions below from dividing by zero, and mean the
        // curve's constructor has no keys of equal time to merge.
        if (!raw.empty() && r.t <= raw.back().t) throw Bad{kw + ": key times must rise"};
        raw.push_back(r);
    }
    if (raw.empty()) throw Bad{where + " has no keys"};
    std::vector<Keyframe> out;
    for (size_t i = 0; i < raw.size(); ++i) {
        Keyframe k(raw[i].t, raw[i].v);
        // Tangents written in a key win over the curve's interpolation, for that key alone. Its
        // linear neighbours still use the straight slope towards it.
        if (raw[i].tangents) {
            k.inTangent = raw[i].in;
            k.outTangent = raw[i].out;
        } else if (interp == "linear") {
            // For keys (0, 0), (1, 2) and (3, 2) the middle one arrives with slope 2 and leaves
            // with slope 0. The outer side of the first and last key stays 0, which Evaluate does
            // not use.
            if (i > 0) k.inTangent = (raw[i].v - raw[i - 1].v) / (raw[i].t - raw[i - 1].t);
            if (i + 1 < raw.size()) k.outTangent = (raw[i + 1].v - raw[i].v) / (raw[i + 1].t - raw[i].t);
        } else if (interp == "step") {
            // Evaluate takes an infinite tangent on either side of a segment as a request to hold
            // the earlier key's value. The flat kind needs no branch, since tangents start at 0.
            k.inTangent = k.outTangent = std::numeric_limits<float>::infinity();
        }
        out.push_back(k);
    }
    return AnimationCurve(std::move(out));
}

// Adds the clip to made as soon as it exists, before the curves are read, since any of those reads
// may throw and Parse releases what the list holds.
AnimationClip* ClipOf(const json& c, const std::string& where, std::vector<Object*>& made) {
    MustBeObject(c, where);
    AnimationClip* clip = AnimationClip::Create(Text(c, "name", where, "clip"), Flag(c, "loop", where, false));
    made.push_back(clip);
    const json& curves = List(c, "curves", where);
    for (size_t i = 0; i < curves.size(); ++i) {
        std::string cw = where + " curve " + std::to_string(i);
        MustBeObject(curves[i], cw);
        std::string path = Text(curves[i], "path", cw);
        ClipProperty property = PropertyOf(Text(curves[i], "property", cw), cw);
        clip->SetCurve(std::move(path), property, CurveOf(curves[i], cw));
    }
    // Applied after the curves because SetCurve would raise a shorter length again. With curves
    // ending at 1.5, a length of 2 holds the last pose for half a second before a loop, and a
    // length of 1 cuts the rest off. A missing or negative length keeps the one the curves gave.
    float length = Number(c, "length", where, -1);
    if (length >= 0) clip->length = length;
    return clip;
}

AnimatorController::ParameterType TypeOf(const std::string& s, const std::string& where) {
    using T = AnimatorController::ParameterType;
    if (s == "float") return T::Float;
    if (s == "int") return T::Int;
    if (s == "bool") return T::Bool;
    if (s == "trigger") return T::Trigger;
    throw Bad{where + ": type must be float, int, bool or trigger"};
}

AnimatorController::ConditionMode ModeOf(const std::string& s, const std::string& where) {
    using M = AnimatorController::ConditionMode;
    if (s == "if") return M::If;
    if (s == "ifnot") return M::IfNot;
    if (s == "greater") return M::Greater;
    if (s == "less") return M::Less;
    if (s == "equals") return M::Equals;
    if (s == "notequal") return M::NotEqual;
    throw Bad{where + ": mode must be if, ifnot, greater, less, equals or notequal"};
}

// The order of sections matters: conditions are checked against the parameters and transitions
// against the states already added to ctl. Because names are checked here, a controller that gets
// through has no transition to an unknown state and no condition on an unknown parameter.
void Build(AnimatorController& ctl, const json& doc, std::vector<Object*>& made) {
    MustBeObject(doc, "the controller");
    if (const json* n = Member(doc, "name")) {
        if (!n->is_string()) throw Bad{"\"name\" must be text"};
        ctl.name = n->get<std::string>();
    }
    const json& params = List(doc, "parameters", "the controller");
    for (size_t i = 0; i < params.size(); ++i) {
        std::string w = "parameter " + std::to_string(i);
        MustBeObject(params[i], w);
        AnimatorController::Parameter p;
        p.name = Text(params[i], "name", w);
        if (p.name.empty()) throw Bad{w + " has no name"};
        if (ctl.FindParameter(p.name)) throw Bad{w + ": \"" + p.name + "\" is declared twice"};
        p.type = TypeOf(Text(params[i], "type", w, "float"), w);
        switch (p.type) {
            case AnimatorController::ParameterType::Float: p.defaultFloat = Number(params[i], "default", w, 0); break;
            case AnimatorController::ParameterType::Int:
                // A fraction is cut off, so 2.7 becomes 2.
                p.defaultInt = static_cast<int>(Number(params[i], "default", w, 0));
                break;
            // Covers bool and trigger; a trigger may therefore start out set.
            default: p.defaultBool = Flag(params[i], "default", w, false); break;
        }
        ctl.AddParameter(std::move(p));
    }
    const json& states = List(doc, "states", "the controller");
    if (states.empty()) throw Bad{"the controller has no states"};
    for (size_t i = 0; i < states.size(); ++i) {
        std::string w = "state " + std::to_string(i);
        MustBeObject(states[i], w);
        std::string sname = Text(states[i], "name", w);
        if (sname.empty()) throw Bad{w + " has no name"};
        if (ctl.FindState(sname) >= 0) throw Bad{w + ": \"" + sname + "\" is declared twice"};
        AnimationClip* clip = nullptr;
        // A state without a clip is accepted and keeps a null one.
        if (const json* c = Member(states[i], "clip")) clip = ClipOf(*c, w + " clip", made);
        ctl.AddState(sname, clip, Number(states[i], "speed", w, 1));
    }
    // Checked after the states are in. An empty default is left as it is, and defaultStateIndex
    // then picks the first state.
    ctl.defaultState = Text(doc, "default", "the controller");
    if (!ctl.defaultState.empty() && ctl.FindState(ctl.defaultState) < 0)
        throw Bad{"the default state \"" + ctl.defaultState + "\" does not exist"};
    const json& transitions = List(doc, "transitions", "the controller");
    for (size_t i = 0; i < transitions.size(); ++i) {
        std::string w = "transition " + std::to_string(i);
        const json& t = transitions[i];
        MustBeObject(t, w);
        AnimatorController::Transition tr;
        tr.from = Text(t, "from", w);
        tr.to = Text(t, "to", w);
        // An empty from is allowed and means any state, but the target is required: state names
        // can't be empty, so a missing "to" fails the next check.
        if (!tr.from.empty() && ctl.FindState(tr.from) < 0) throw Bad{w + ": no state \"" + tr.from + "\""};
        if (ctl.FindState(tr.to) < 0) throw Bad{w + ": no state \"" + tr.to + "\""};
        const json& conds = List(t, "conditions", w);
        for (size_t j = 0; j < conds.size(); ++j) {
            std::string cw = w + " condition " + std::to_string(j);
            MustBeObject(conds[j], cw);
            AnimatorController::Condition c;
            c.parameter = Text(conds[j], "parameter", cw);
            if (!ctl.FindParameter(c.parameter)) throw Bad{cw + ": no parameter \"" + c.parameter + "\""};
            c.mode = ModeOf(Text(conds[j], "mode", cw, "if"), cw);
            c.threshold = Number(conds[j], "threshold", cw, 0);
            tr.conditions.push_back(std::move(c));
        }
        float exit = Number(t, "exitTime", w, -1);
        // Without an exit time, a transition with conditions may fire at any moment, and one
        // without conditions waits for 1, the end of the first pass. That wait keeps an
        // unconditional transition from leaving its state in the step that entered it. An explicit
        // 0 counts as an exit time, while a negative number reads as none.
        tr.hasExitTime = exit >= 0 || tr.conditions.empty();
        tr.exitTime = exit >= 0 ? exit : 1;
        ctl.AddTransition(std::move(tr));
    }
}

}  // namespace

// The error text is written on failure only, and error may be null. defaultName holds unless the
// document has a name of its own.
AnimatorController* AnimatorController::Parse(std::string_view text, std::string* error, std::string defaultName) {
    // The last argument turns exceptions off, so malformed text comes back as a discarded value.
    json doc = json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded()) {
        if (error) *error = "not JSON";
        return nullptr;
    }
    AnimatorController* ctl = Create(std::move(defaultName));
    std::vector<Object*> made;
    try {
        Build(*ctl, doc, made);
    } catch (const Bad& b) {
        // The clips are released one by one as well as the controller, since they were handed to
        // the service separately.
        for (Object* o : made) MediaService::Get().Release(o);
        Destroy(ctl);
        if (error) *error = b.why;
        return nullptr;
    } catch (const json::exception& e) {
        for (Object* o : made) MediaService::Get().Release(o);
        Destroy(ctl);
        if (error) *error = e.what();
        return nullptr;
    }
    return ctl;
}

// Repeated loads of a path share one controller while it is cached, so a change made to it shows
// for all its users. Failures are not cached, and the next call reads the file again.
AnimatorController* AnimatorController::Load(std::string_view path) {
    std::string key = "controller:" + std::string(path);
    auto& media = MediaService::Get();
    // A cache miss and an entry of another type both give null here and lead to a fresh load.
    if (auto* c = dynamic_cast<AnimatorController*>(media.Cached(key))) return c;
    auto text = Assets::LoadText(path);
    if (!text) {
        Log::Warning("animator controller " + std::string(path) + " not found");
        return nullptr;
    }
    std::string error;
    std::string base(path);
    // The name defaults to the file name with its extension: "doors/gate.json" gives "gate.json".
    if (auto slash = base.rfind('/'); slash != std::string::npos) base = base.substr(slash + 1);
    AnimatorController* c = Parse(*text, &error, base);
    if (!c) {
        Log::Error("animator controller " + std::string(path) + ": " + error);
        return nullptr;
    }
    media.Cache(key, c);
    return c;
}

}  // namespace engine::media
