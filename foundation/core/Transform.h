#pragma once
// Setters on a transform's local values.
#include "engine/core/game_object.h"

namespace Brightvale::Basic {

class Transform {
public:
    static void SetPositionZero(engine::Transform& transform) { transform.localPosition = engine::Vector3(0, 0, 0); }
    static void ScaleZero(engine::Transform& transform) { transform.localScale = engine::Vector3(0, 0, 0); }
};

}  // namespace Brightvale::Basic
