/*
 * Turns two taps on the floor within half a second into a call at that point of the room, and pans
 * the panels while the floor is held. touchFlag means one tap is waiting for its second, and
 * OnFrame drops it when the time is up. The pan works only between SetStationary and
 * InitStationary, which switch catchFlag.
 */
#include "pets/EmptyCollision.h"

#include <algorithm>
#include <string>

#include "engine/core/time.h"
#include "engine/message/message.h"
#include "foundation/core/Debug.h"
#include "pets/CageManager.h"
#include "pets/RoomTouch.h"

void EmptyCollision::RegisterMessages(engine::MessageTable& t) {
    t.Add("TouchEventDown", &EmptyCollision::TouchEventDown);
    t.Add("TouchEventStationary", &EmptyCollision::TouchEventStationary);
    t.Add("TouchEventMove", &EmptyCollision::TouchEventMove);
    t.Add("TouchEventUp", &EmptyCollision::TouchEventUp);
}

void EmptyCollision::OnFirstFrame() { Init(false); }

void EmptyCollision::OnFrame() {
    if (touchFlag) {
        noneTouchTime += engine::Time::deltaTime();
        if (noneTouchTime >= DoubleTouchForgiveTime) Init(false);
    }
    UpdateTouch();
}

void EmptyCollision::Init(bool flag) {
    touchFlag = flag;
    noneTouchTime = 0;
}

void EmptyCollision::TouchEventDown() {
    CageManager* cage = cageManager.get();
    if (cage && cage->CheckWindowOpen()) return;
    if (touchFlag) {
        if (const engine::input::Camera* room = camera.get(); room && cage) {
            engine::Vector3 at = pets::DoubleTouchPoint(*room);
            if (!panelList.empty())
                if (const engine::ui::Panel* origin = panelList.front().get()) {
                    // Taking away the panel's own offset gives a point in the room: with the panel
                    // panned to 100, a tap at 150 becomes 50.
                    at -= origin->transform().localPosition;
                    at.z = 0;
                }
            cage->DoubleTouch(at);
        }
        touchFlag = false;
    } else {
        touchFlag = true;
    }
    noneTouchTime = 0;
}

void EmptyCollision::InitStationary() {
    count = 0;
    catchFlag = false;
    pets::SetHoldAlpha(stationarySpriteList, false);
}

void EmptyCollision::SetStationary() {
    count = 0;
    catchFlag = true;
    pets::SetHoldAlpha(stationarySpriteList, true);
    // Both points start at the finger, so the first pan step is zero and the room does not jump.
    catchPos = touchPos = pets::FirstTouchScreen();
}

void EmptyCollision::UpdateTouch() {
    if (!catchFlag) return;
    touchPos = pets::FirstTouchScreen();
    const float dx = (touchPos.x - catchPos.x) * Speed;
    for (auto& p : panelList)
        if (engine::ui::Panel* panel = p.get()) {
            engine::Vector3& at = panel->transform().localPosition;
            // A finger movement of 10 moves each panel by 40, and no panel goes beyond 240 either
            // way.
            at.x = std::clamp(at.x + dx, -240.0f, 240.0f);
        }
    Debug::Log("違い = " + std::to_string(dx));
    // The next frame then measures only the new movement.
    catchPos = touchPos;
}
