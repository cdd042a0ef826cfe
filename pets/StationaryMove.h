#pragma once
// Makes a room item movable: a finger resting 0.6 s on it picks it up, the item follows the finger
// inside the room's box and its place is saved when it is let go; a throwable item (the toy) flies
// on with the finger's last movements, bounces off the box's sides and slows down. A second tap
// within 0.5 s calls a dog to that point.
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/input/camera.h"
#include "engine/input/collider.h"
#include "engine/ui/sprite.h"

class CageManager;
class FurnitureManager;
namespace engine {
class MessageTable;
}

class StationaryMove : public engine::Behaviour {
    ENGINE_COMPONENT(StationaryMove)
public:
    // The sides an item was put back from.
    enum class CollisionType : int { None = 0, Up = 1, Down = 2, Left = 4, Right = 8 };

    static constexpr float DoubleTouchForgiveTime = 0.5f;
    static constexpr int DeltaPositionNum = 10;
    static constexpr float CatchLimit = 0.6f;
    static constexpr float WallX = 240, WallY = 400;

    // Set in the scene.
    engine::Ref<CageManager> cageManager;
    engine::Ref<FurnitureManager> furnitureManager;  // may be unset
    engine::Ref<engine::input::Camera> camera;
    engine::Ref<engine::input::BoxCollider> boxCollider;
    std::vector<engine::Ref<engine::GameObject>> moveObjectList;
    std::vector<engine::Ref<engine::ui::Sprite>> stationarySpriteList;  // dimmed while held
    bool throwFlag = false;
    float ThrowTimeRatio = 5, ThrowTimeMin = 0.2f, ThrowTimeMax = 2, ThrowPower = 10, ThrowInertia = 0.95f,
          ThrowGravity = 0.98f, ThrowVelocityMaxX = 100, ThrowVelocityMaxY = 100;
    float WallYTopGap = 100, WallYUnderGap = 100;
    float wallXLeftGap = 0, wallXRightGap = 0;
    bool nonWall = false;

    // Set by the room for the bed and the toy.
    engine::MethodRef<void(engine::Vector3)> catchAction, throwAction, stopAction;

    bool touchFlag = false;
    float noneTouchTime = 0;
    float throwTimer = 0;
    engine::Vector3 velocity;
    std::vector<engine::Vector3> deltaPositionList;
    bool catchFlag = false;
    float count = 0;
    engine::Vector3 catchPos, touchPos;
    float wallX = 0, wallY = 0, wallYTopGap = 0, wallYUnderGap = 0;
    float scaleHalf = 0;
    bool init = false;

    void OnFirstFrame() override;
    void OnFrame() override;
    static void RegisterMessages(engine::MessageTable& t);

    void Init(bool touchFlag);
    // The room's box, once, only in the room scene.
    void InitWall();
    void InitWall(float wallX, float wallY, float wallYTopGap, float wallYUnderGap);
    // The room's box again after a margin change.
    void InitWallReset();
    // Keeps the item inside its box; the CollisionType flags of the sides it was put back from.
    int CheckCollisionWall();
    // Visiting a friend, unless the item is the toy.
    bool VisitMode() const;
    void UpdatePositionDatabase();
    void InitStationary();
    void SetStationary();
    void TouchEventDown();
    void TouchEventStationary();
    void TouchEventMove() {}
    void TouchEventUp() {}

private:
    void UpdateDoubleTouch();
    void UpdateTouch();
    void UpdateThrow();

    bool boxSet_ = false;
};
