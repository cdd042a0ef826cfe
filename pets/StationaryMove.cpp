/*
 * Turns touches on a room item into tapping, holding, dragging and throwing. The touch messages
 * handle taps and build up the hold time; once SetStationary raises catchFlag, UpdateTouch moves
 * the item by the polled finger. OnFrame runs the double-tap timeout, the drag and the flight in
 * that order, so a release sets velocity and throwTimer and UpdateThrow makes the first step in
 * the same frame. Movement is measured in local coordinates, and CheckCollisionWall limits the
 * position only after InitWall has supplied the box.
 */
#include "pets/StationaryMove.h"

#include <algorithm>
#include <cmath>

#include "app/ActiveScene.h"
#include "app/MainManager.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/message/message.h"
#include "online/VisitManager.h"
#include "pets/CageManager.h"
#include "pets/FurnitureManager.h"
#include "pets/RoomTouch.h"

namespace {
using engine::Vector3;
using engine::input::TouchPhase;

int Flag(StationaryMove::CollisionType c) { return static_cast<int>(c); }
}  // namespace

void StationaryMove::RegisterMessages(engine::MessageTable& t) {
    t.Add("TouchEventDown", &StationaryMove::TouchEventDown);
    t.Add("TouchEventStationary", &StationaryMove::TouchEventStationary);
    t.Add("TouchEventMove", &StationaryMove::TouchEventMove);
    t.Add("TouchEventUp", &StationaryMove::TouchEventUp);
}

void StationaryMove::OnFirstFrame() {
    Init(false);
    InitWall();
    if (CageManager* cage = cageManager.get()) cage->moveItemList.emplace_back(this);
}

void StationaryMove::OnFrame() {
    UpdateDoubleTouch();
    UpdateTouch();
    UpdateThrow();
}

void StationaryMove::Init(bool flag) {
    touchFlag = flag;
    noneTouchTime = 0;
}

void StationaryMove::InitWall() {
    // In another scene init stays false and no box is set, so a later call can still succeed.
    if (init || !app::ActiveSceneIs("Cage")) return;
    init = true;
    InitWall(WallX, WallY, WallYTopGap, WallYUnderGap);
}

void StationaryMove::InitWall(float x, float y, float topGap, float underGap) {
    wallX = x;
    wallY = y;
    wallYTopGap = topGap;
    wallYUnderGap = underGap;
    // Half the longer side serves both axes: a 100 by 60 collider gives 50, so the item keeps 50
    // from the left and right limits as well as from top and bottom.
    if (const engine::input::BoxCollider* box = boxCollider.get())
        scaleHalf = std::max(box->size.x, box->size.y) * 0.5f;
    boxSet_ = true;
}

void StationaryMove::InitWallReset() { InitWall(WallX, WallY, WallYTopGap, WallYUnderGap); }

int StationaryMove::CheckCollisionWall() {
    // Without a box (other screens, or none wanted) there is nothing to stay inside.
    if (nonWall || !boxSet_) return Flag(CollisionType::None);
    const float h = scaleHalf;
    // The limits are for the item's centre. With scaleHalf 50, the default margins and no side
    // gaps, x stays within -190..190 (240 - 50) and y within -250..250 (400 - 50 - 100).
    const float left = h - wallX + wallXLeftGap;
    const float right = wallX - h - wallXRightGap;
    const float bottom = h - wallY + wallYUnderGap;
    const float top = wallY - h - wallYTopGap;
    Vector3 p = transform().localPosition;
    int sides = Flag(CollisionType::None);
    // Standing exactly on a limit counts as a hit too. Opposite sides exclude each other, but a
    // corner reports two flags, for example Left and Down as 6.
    if (p.x <= left) {
        p.x = left;
        sides |= Flag(CollisionType::Left);
    } else if (p.x >= right) {
        p.x = right;
        sides |= Flag(CollisionType::Right);
    }
    if (p.y <= bottom) {
        p.y = bottom;
        sides |= Flag(CollisionType::Down);
    } else if (p.y >= top) {
        p.y = top;
        sides |= Flag(CollisionType::Up);
    }
    transform().localPosition = p;
    return sides;
}

bool StationaryMove::VisitMode() const {
    const FurnitureManager* slot = furnitureManager.get();
    return VisitManager::VisitMode && !(slot && slot->itemType == ORMAccess::CategoryType::Toy);
}

void StationaryMove::UpdatePositionDatabase() {
    FurnitureManager* slot = furnitureManager.get();
    // Must run while catchFlag is still set, thus before InitStationary. The item is put back
    // inside the box before the slot saves its place.
    if (!slot || !catchFlag) return;
    if (MainManager* main = MainManager::instance.get()) main->updateUserOuchiInfo = true;
    CheckCollisionWall();
    slot->UpdatePositionDatabase();
}

void StationaryMove::InitStationary() {
    count = 0;
    catchFlag = false;
    pets::SetHoldAlpha(stationarySpriteList, false);
}

void StationaryMove::SetStationary() {
    count = 0;
    catchFlag = true;
    pets::SetHoldAlpha(stationarySpriteList, true);
    catchPos = touchPos = pets::FirstTouchScreen();
}

void StationaryMove::UpdateDoubleTouch() {
    if (!touchFlag) return;
    noneTouchTime += engine::Time::deltaTime();
    if (noneTouchTime >= DoubleTouchForgiveTime) Init(false);
}

void StationaryMove::TouchEventDown() {
    CageManager* cage = cageManager.get();
    if (cage && cage->CheckWindowOpen()) return;
    if (touchFlag) {
        const engine::input::Camera* room = cage ? cage->catCamera.get() : nullptr;
        if (room) cage->DoubleTouch(pets::DoubleTouchPoint(*room));
        touchFlag = false;
    } else {
        touchFlag = true;
    }
    noneTouchTime = 0;
}

void StationaryMove::TouchEventStationary() {
    const CageManager* cage = cageManager.get();
    if (catchFlag || (cage && (cage->CheckWindowOpen() || cage->CheckCatsCatch() || cage->CheckItemCatch())) ||
        VisitMode()) {
        // Each of these cases starts the wait again from zero, so the full CatchLimit must pass
        // after it ends.
        count = 0;
        return;
    }
    count += engine::Time::deltaTime();
    if (count >= CatchLimit) SetStationary();
}

void StationaryMove::UpdateTouch() {
    if (!catchFlag || VisitMode()) return;
    // The release frame still has a touch and is handled below; the hold itself ends here, in the
    // first frame without a finger.
    if (engine::input::Input::touchCount() == 0) {
        InitStationary();
        return;
    }
    const engine::input::Touch touch = engine::input::Input::GetTouch(0);
    const bool release = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    if (touch.phase == TouchPhase::Began) deltaPositionList.clear();

    const Vector3 old = transform().localPosition;
    if (const engine::input::Camera* cam = camera.get())
        transform().SetPosition(cam->ScreenToWorldPoint(Vector3(touch.position.x, touch.position.y, 0)));
    velocity = transform().localPosition - old;
    // Keeps the last ten movements, the oldest going first.
    if (static_cast<int>(deltaPositionList.size()) > DeltaPositionNum - 1)
        deltaPositionList.erase(deltaPositionList.begin());
    deltaPositionList.push_back(velocity);

    if (release) {
        for (const Vector3& d : deltaPositionList) velocity += d;
        velocity.x = std::clamp(velocity.x, -ThrowVelocityMaxX, ThrowVelocityMaxX);
        velocity.y = std::clamp(velocity.y, -ThrowVelocityMaxY, ThrowVelocityMaxY);
        // Fast throws fly longer: with the defaults, velocity (20, 0) gives a share of 0.1 and 0.5
        // s, while (50, 100) gives 0.75, thus 3.75 s cut to 2.
        const float share = (std::abs(velocity.x) / ThrowVelocityMaxX + std::abs(velocity.y) / ThrowVelocityMaxY) / 2;
        throwTimer = std::clamp(ThrowTimeRatio * share, ThrowTimeMin, ThrowTimeMax);
        UpdatePositionDatabase();
    } else {
        // Holding a flying item ends its flight, since UpdateThrow does nothing at 0.
        throwTimer = 0;
        velocity = Vector3();
    }
    // ScreenToWorldPoint was given depth 0, so the item's own z is put back.
    transform().localPosition.z = old.z;
    if (!(release && throwFlag)) CheckCollisionWall();
    // A throwable item reports its position, others only this frame's movement.
    if (catchAction) catchAction(throwFlag ? transform().localPosition : transform().localPosition - old);
}

void StationaryMove::UpdateThrow() {
    if (!throwFlag || throwTimer <= 0) return;
    const float dt = engine::Time::deltaTime();
    throwTimer -= dt;
    transform().localPosition += velocity * (dt * ThrowPower);
    const int sides = CheckCollisionWall();
    if (sides & (Flag(CollisionType::Left) | Flag(CollisionType::Right))) velocity.x = -velocity.x;
    if (sides & (Flag(CollisionType::Up) | Flag(CollisionType::Down))) velocity.y = -velocity.y;
    // Slowing and gravity act once per frame: with the defaults a vertical velocity of 10 becomes
    // 10 * 0.95 - 0.98 = 8.52.
    velocity.x *= ThrowInertia;
    velocity.y = velocity.y * ThrowInertia - ThrowGravity;
    const Vector3 at = transform().localPosition;
    if (throwTimer <= 0) {
        throwTimer = 0;
        velocity = Vector3();
        if (stopAction) stopAction(at);
    } else if (throwAction) {
        // z carries the horizontal velocity, not a depth.
        throwAction(Vector3(at.x, at.y, velocity.x));
    }
}
