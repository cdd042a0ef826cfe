#pragma once
// A sine "breathing" of an object's local position, scale and rotation around its first-frame
// pose. An axis whose speed is 0 is never written, so other code may move it.
#include <array>

#include "engine/core/engine.h"
#include "engine/core/math.h"

class BreathMove : public engine::Behaviour {
    ENGINE_COMPONENT(BreathMove)
public:
    // ---- Scene fields.
    engine::Vector3 posMoveRadius, posMoveSpeed;
    engine::Vector3 sclMoveRadius, sclMoveSpeed;
    engine::Vector3 rotMoveRadius, rotMoveSpeed;  // degrees
    // Seconds before the motion starts.
    float startTime = 0;

    // The pose at the first frame (rotation in degrees).
    engine::Vector3 posDef, sclDef{1, 1, 1}, rotDef;
    // The phase in seconds, from −π to π.
    float curve = 0;
    float timer = 0;

    using UpdateFunc = void (BreathMove::*)();
    using ValueFunc = float (BreathMove::*)(float value, float def, float radius, float speed) const;
    UpdateFunc updateFunc = &BreathMove::UpdateDummy;
    // Position x, y, z, scale x, y, z, rotation x, y, z.
    std::array<ValueFunc, 9> valueFuncs{};

    void OnFirstFrame() override;
    void OnFrame() override { (this->*updateFunc)(); }

    void UpdateWait();
    void UpdateMove();
    void UpdateDummy() {}

    float UpdateValue(float value, float def, float radius, float speed) const;
    float UpdateValueDummy(float value, float def, float radius, float speed) const;

private:
    // One vector's three axes through their value functions; false when none of them moves.
    bool Apply(int first, engine::Vector3& value, engine::Vector3 def, engine::Vector3 radius,
               engine::Vector3 speed) const;
};
