#pragma once
// The finger readings the room's touch surfaces share.
#include <vector>

#include "engine/core/math.h"
#include "engine/input/camera.h"
#include "engine/input/input.h"
#include "engine/ui/sprite.h"

namespace pets {

// The first touch's screen position, zero without a finger.
inline engine::Vector3 FirstTouchScreen() {
    if (engine::input::Input::touchCount() == 0) return {};
    const engine::Vector2 p = engine::input::Input::GetTouch(0).position;
    return {p.x, p.y, 0};
}

// A double tap's point: the first touch at depth 10 through the room camera, in that camera's local
// space, z 0.
inline engine::Vector3 DoubleTouchPoint(const engine::input::Camera& camera) {
    engine::Vector3 screen = FirstTouchScreen();
    screen.z = 10;
    engine::Vector3 local = camera.transform().InverseTransformPoint(camera.ScreenToWorldPoint(screen));
    local.z = 0;
    return local;
}

// A hold dims the listed pictures to half; letting go shows them whole again.
inline void SetHoldAlpha(const std::vector<engine::Ref<engine::ui::Sprite>>& sprites, bool held) {
    for (const auto& s : sprites)
        if (engine::ui::Sprite* sprite = s.get()) sprite->SetAlpha(held ? 0.5f : 1.0f);
}

}  // namespace pets
