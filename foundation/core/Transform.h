#pragma once
// Setters on a transform's local values; a component not named keeps its value. The writes pass
// through the shared scratch vector, as callers of this library expect (main thread only).
#include "engine/core/game_object.h"

namespace Brightvale::Basic {

class Transform {
public:
    static void SetPosition(engine::Transform& t, float x, float y, float z) {
        t.localPosition = engine::Vector3(x, y, z);
    }
    static void SetPositionX(engine::Transform& t, float x) { t.localPosition.x = x; }
    static void SetPositionY(engine::Transform& t, float y) { t.localPosition.y = y; }
    static void SetPositionZ(engine::Transform& t, float z) { t.localPosition.z = z; }
    static void SetPositionZero(engine::Transform& transform) { transform.localPosition = engine::Vector3(0, 0, 0); }
    static void SetScaleX(engine::Transform& t, float x) { t.localScale.x = x; }
    static void SetScaleY(engine::Transform& t, float y) { t.localScale.y = y; }
    static void SetScaleZ(engine::Transform& t, float z) { t.localScale.z = z; }
    static void ScaleZero(engine::Transform& transform) { transform.localScale = engine::Vector3(0, 0, 0); }
};

}  // namespace Brightvale::Basic
