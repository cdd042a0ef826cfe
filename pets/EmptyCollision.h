#pragma once
// The room's empty floor as a touch surface: a double tap on it calls a dog. The dogs ask whether it
// is held and tell it to let go; a rest never holds it, so the pan it carries is never started by
// touches.
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/input/camera.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"

class CageManager;
namespace engine {
class MessageTable;
}

class EmptyCollision : public engine::Behaviour {
    ENGINE_COMPONENT(EmptyCollision)
public:
    static constexpr float DoubleTouchForgiveTime = 0.5f;
    static constexpr float Speed = 4;
    static constexpr float CatchLimit = 0.6f;

    // Set in the scene.
    engine::Ref<CageManager> cageManager;
    engine::Ref<engine::input::Camera> camera;
    // The panels a pan moves; the first is the room's origin for double taps.
    std::vector<engine::Ref<engine::ui::Panel>> panelList;
    std::vector<engine::Ref<engine::ui::Sprite>> stationarySpriteList;

    bool touchFlag = false;
    float noneTouchTime = 0;
    // The floor is held.
    bool catchFlag = false;
    float count = 0;
    engine::Vector3 catchPos, touchPos;

    void OnFirstFrame() override;
    void OnFrame() override;
    static void RegisterMessages(engine::MessageTable& t);

    void Init(bool touchFlag);
    void TouchEventDown();
    void TouchEventStationary() { count = 0; }
    void TouchEventMove() {}
    void TouchEventUp() { InitStationary(); }
    // Drops the hold.
    void InitStationary();
    void SetStationary();
    // The pan while held.
    void UpdateTouch();
};
