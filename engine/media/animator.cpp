/*
 * Runs a controller as a small state machine and writes the current state's clip onto the object.
 * The controller is read but not changed here: the current state, the time in it and the parameter
 * values live in run_, which Bind fills from the controller's defaults on first use. Update then
 * moves time on, applies the pose, and tests the transitions against the parameters that the
 * setters left behind. Entry points that read or write run_ call Bind first, directly or through
 * Param.
 */
#include "engine/media/animator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/log.h"

namespace engine::media {

using PT = AnimatorController::ParameterType;

void Animator::SetController(AnimatorController* c) {
    controller_ = c;
    run_.bound = false;
    Bind();
}

// Const because getters may be the first to need the state, which is why run_ is mutable. The
// bound flag makes later calls return at once; clearing it, as SetController does, discards
// parameter values and the current state. Without a controller the state stays -1, which the index
// checks elsewhere treat as nothing to play.
void Animator::Bind() const {
    if (run_.bound) return;
    run_.bound = true;
    run_.params.clear();
    run_.state = -1;
    run_.time = 0;
    run_.fresh = true;
    const AnimatorController* c = controller_.get();
    if (!c) return;
    for (auto& p : c->parameters) run_.params[p.name] = Value{p.type, p.defaultFloat, p.defaultInt, p.defaultBool};
    run_.state = c->defaultStateIndex();
}

bool Animator::HasState(std::string_view state) const {
    const AnimatorController* c = controller();
    return c && c->FindState(state) >= 0;
}

bool Animator::Play(std::string_view state, int layer, float normalizedTime) {
    // Must come before the state is chosen: a Bind that ran later would put the default state
    // back.
    Bind();
    const AnimatorController* c = controller();
    int index = c ? c->FindState(state) : -1;
    if (index < 0 || (layer != -1 && layer != 0)) {
        Log::Warning("Animator on " + (gameObject() ? gameObject()->name : std::string()) + ": no state \"" +
                     std::string(state) + "\"" + (layer > 0 ? " on layer " + std::to_string(layer) : std::string()));
        return false;
    }
    run_.state = index;
    // Length() reads run_.state, so the state has to be set first. Starting at 0.5 in a 2 second
    // clip gives a time of 1 second; a negative start becomes 0.
    run_.time = std::max(0.0f, normalizedTime) * Length();
    run_.fresh = true;
    return true;
}

float Animator::Length() const {
    const AnimatorController* c = controller();
    if (!c || run_.state < 0 || run_.state >= static_cast<int>(c->states.size())) return 0;
    const AnimationClip* clip = c->states[run_.state].clip.get();
    return clip ? clip->length : 1.0f;
}

bool Animator::Loops() const {
    const AnimatorController* c = controller();
    if (!c || run_.state < 0 || run_.state >= static_cast<int>(c->states.size())) return false;
    const AnimationClip* clip = c->states[run_.state].clip.get();
    return clip && clip->loop;
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
    Bind();
    AnimatorStateInfo info;
    const AnimatorController* c = controller();
    if (layer != 0 || !c || run_.state < 0 || run_.state >= static_cast<int>(c->states.size())) return info;
    info.name = c->states[run_.state].name;
    info.length = Length();
    info.speed = c->states[run_.state].speed;
    info.loop = Loops();
    // Time 5 in a 2 second clip reads 2.5, looping or not. A zero length reads as finished, which
    // also avoids the division.
    info.normalizedTime = info.length > 0 ? run_.time / info.length : 1.0f;
    // A clip of a tiny length counts its loops past a float's range: the count stops at the top.
    if (!std::isfinite(info.normalizedTime)) info.normalizedTime = std::numeric_limits<float>::max();
    return info;
}

void Animator::Advance(float dt, float) { Update(dt); }

// A fresh state ignores dt for one step so that its start pose is shown, though transitions are
// still tested in that step. At most one transition is taken per call, and the new state's pose at
// time 0 is applied at once, over the old one. A transition does not set fresh, so the next call
// moves the new state on by its full dt.
void Animator::Update(float dt) {
    Bind();
    AnimatorController* c = controller();
    if (!c || run_.state < 0 || run_.state >= static_cast<int>(c->states.size())) return;
    if (run_.fresh) {
        run_.fresh = false;
    } else {
        float next = run_.time + dt * speed * c->states[run_.state].speed;
        // Time stops at the top of a float's range rather than becoming infinite (and the pose NaN).
        run_.time = std::isfinite(next) ? std::max(0.0f, next) : (next > 0 ? std::numeric_limits<float>::max() : 0.0f);
    }
    ApplyPose();
    if (TakeTransition()) ApplyPose();
}

// Update has already checked the controller and the state index, and this relies on it.
void Animator::ApplyPose() {
    const AnimatorController* c = controller();
    const AnimationClip* clip = c->states[run_.state].clip.get();
    if (!clip) return;
    float len = clip->length;
    float t = run_.time;
    // In a 2 second clip, time 5 samples at 1 when looping and at 2 when not. A looping clip at
    // exactly 2 samples its start, not its end.
    if (len > 0) t = clip->loop ? std::fmod(run_.time, len) : std::min(run_.time, len);
    clip->SampleAnimation(gameObject(), t);
}

// A parameter the controller does not declare makes the condition false whatever its mode, IfNot
// and NotEqual included.
bool Animator::Holds(const AnimatorController::Condition& cond) const {
    const Value* v = Param(cond.parameter);
    if (!v) return false;
    using M = AnimatorController::ConditionMode;
    // Numeric modes work on any type: an int is compared as a float, and a bool or trigger counts
    // as 1 or 0.
    float n = v->type == PT::Float ? v->f : v->type == PT::Int ? static_cast<float>(v->i) : (v->b ? 1.0f : 0.0f);
    switch (cond.mode) {
        case M::If: return v->b;
        case M::IfNot: return !v->b;
        case M::Greater: return n > cond.threshold;
        case M::Less: return n < cond.threshold;
        case M::Equals: return n == cond.threshold;
        case M::NotEqual: return n != cond.threshold;
    }
    return false;
}

// Takes the first transition in list order that passes, so order is priority. One without
// conditions passes on its exit time alone.
bool Animator::TakeTransition() {
    const AnimatorController* c = controller();
    const std::string& current = c->states[run_.state].name;
    float normalized = GetCurrentStateInfo().normalizedTime;
    for (auto& t : c->transitions) {
        // An empty from matches any state except the target itself, or it would restart its own
        // target at each step. A named from may lead back to the same state.
        if (t.from.empty() ? t.to == current : t.from != current) continue;
        // Normalized time keeps counting through loops, so an exit time of 0.75 blocks the first
        // pass up to 0.75 and nothing after that, even at 1.2.
        if (t.hasExitTime && normalized < t.exitTime) continue;
        if (!std::all_of(t.conditions.begin(), t.conditions.end(), [&](auto& cond) { return Holds(cond); })) continue;
        int to = c->FindState(t.to);
        if (to < 0) continue;
        // Triggers are used up only once the transition is certain; one that failed a test above
        // leaves them set for a later step.
        for (auto& cond : t.conditions)
            if (auto it = run_.params.find(cond.parameter); it != run_.params.end() && it->second.type == PT::Trigger)
                it->second.b = false;
        run_.state = to;
        run_.time = 0;
        return true;
    }
    return false;
}

Animator::Value* Animator::Param(std::string_view name, PT type, bool warn) {
    Bind();
    auto it = run_.params.find(name);
    bool fits = it != run_.params.end() && it->second.type == type;
    if (!fits) {
        if (warn)
            Log::Warning("Animator on " + (gameObject() ? gameObject()->name : std::string()) + ": no parameter \"" +
                         std::string(name) + "\" of that type");
        return nullptr;
    }
    return &it->second;
}

// Matches by name alone and gives no warning; the getters check the type themselves.
const Animator::Value* Animator::Param(std::string_view name) const {
    Bind();
    auto it = run_.params.find(name);
    return it == run_.params.end() ? nullptr : &it->second;
}

void Animator::SetFloat(std::string_view name, float v) {
    if (Value* p = Param(name, PT::Float, true)) p->f = v;
}
float Animator::GetFloat(std::string_view name) const {
    const Value* p = Param(name);
    return p && p->type == PT::Float ? p->f : 0.0f;
}
void Animator::SetInteger(std::string_view name, int v) {
    if (Value* p = Param(name, PT::Int, true)) p->i = v;
}
int Animator::GetInteger(std::string_view name) const {
    const Value* p = Param(name);
    return p && p->type == PT::Int ? p->i : 0;
}
void Animator::SetBool(std::string_view name, bool v) {
    if (Value* p = Param(name, PT::Bool, true)) p->b = v;
}
bool Animator::GetBool(std::string_view name) const {
    const Value* p = Param(name);
    // Triggers can be read here, but SetBool refuses them because its lookup wants the exact type.
    return p && (p->type == PT::Bool || p->type == PT::Trigger) ? p->b : false;
}
void Animator::SetTrigger(std::string_view name) {
    if (Value* p = Param(name, PT::Trigger, true)) p->b = true;
}
void Animator::ResetTrigger(std::string_view name) {
    if (Value* p = Param(name, PT::Trigger, true)) p->b = false;
}

}  // namespace engine::media
