/*
 * Each frame runs whichever step updateFunc points at: a wait, then the motion. The first frame
 * stores the pose and picks a value function per axis; after that every frame reads the live
 * transform, computes the axes and writes back just the vectors that move. All nine axes share the
 * one phase, curve.
 */
#include "foundation/ui/BreathMove.h"

#include <cmath>
#include <numbers>

#include "engine/core/time.h"

void BreathMove::OnFirstFrame() {
    engine::Transform& t = transform();
    posDef = t.localPosition;
    sclDef = t.localScale;
    rotDef = t.localEulerAngles();
    // A startTime of 0 skips the wait, so motion begins in this same pass of set-up.
    updateFunc = startTime != 0 ? &BreathMove::UpdateWait : &BreathMove::UpdateMove;
    const engine::Vector3 speeds[3] = {posMoveSpeed, sclMoveSpeed, rotMoveSpeed};
    for (int v = 0; v < 3; ++v) {
        const float axis[3] = {speeds[v].x, speeds[v].y, speeds[v].z};
        // Slots run vector by vector: scale y is 1 * 3 + 1 = 4.
        for (int a = 0; a < 3; ++a)
            valueFuncs[v * 3 + a] = axis[a] == 0 ? &BreathMove::UpdateValueDummy : &BreathMove::UpdateValue;
    }
}

void BreathMove::UpdateWait() {
    timer += engine::Time::deltaTime();
    if (timer >= startTime) updateFunc = &BreathMove::UpdateMove;
}

void BreathMove::UpdateMove() {
    constexpr float pi = std::numbers::pi_v<float>;
    // With a whole-number speed the sine is equal at π and −π, so the wrap doesn't show.
    if (curve < pi)
        curve += engine::Time::deltaTime();
    else
        curve = -pi;
    engine::Transform& t = transform();
    engine::Vector3 p = t.localPosition, s = t.localScale, r = t.localEulerAngles();
    if (Apply(0, p, posDef, posMoveRadius, posMoveSpeed)) t.localPosition = p;
    if (Apply(3, s, sclDef, sclMoveRadius, sclMoveSpeed)) t.localScale = s;
    if (Apply(6, r, rotDef, rotMoveRadius, rotMoveSpeed)) t.SetLocalEulerAngles(r);
}

bool BreathMove::Apply(int first, engine::Vector3& value, engine::Vector3 def, engine::Vector3 radius,
                       engine::Vector3 speed) const {
    // Writing back an untouched rotation would round it through a quaternion.
    bool moves = false;
    float* v[3] = {&value.x, &value.y, &value.z};
    const float d[3] = {def.x, def.y, def.z}, rad[3] = {radius.x, radius.y, radius.z},
                sp[3] = {speed.x, speed.y, speed.z};
    for (int a = 0; a < 3; ++a) {
        ValueFunc f = valueFuncs[first + a];
        // Slots are null until OnFirstFrame has filled them.
        if (!f) continue;
        moves = moves || f == &BreathMove::UpdateValue;
        *v[a] = (this->*f)(*v[a], d[a], rad[a], sp[a]);
    }
    return moves;
}

float BreathMove::UpdateValue(float, float def, float radius, float speed) const {
    // With def 10, radius 5 and speed 2, a curve of π/4 gives 10 + 5 * sin(π/2) = 15.
    return def + radius * std::sin(curve * speed);
}

float BreathMove::UpdateValueDummy(float value, float, float, float) const { return value; }
