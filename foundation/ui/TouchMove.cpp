/*
 * Each frame Catch turns the fingers into a pan or a zoom, then DisplayCheck eases the size back
 * and keeps the view on the background. An open window skips Catch but not DisplayCheck. The state
 * carried between frames is the anchor point, the finger distance and the hold counter, and each
 * is renewed whenever the set of fingers changes.
 */
#include "foundation/ui/TouchMove.h"

#include <algorithm>

#include "foundation/core/Debug.h"
#include "foundation/core/Resources.h"
#include "foundation/ui/MessageWindow.h"
#include "storage/SaveData.h"

using engine::input::Input;
using engine::input::TouchPhase;

void TouchMove::Test() { Debug::Log("タッチ！"); }

void TouchMove::OnFirstFrame() {
    if (background) defaultScale = background->transform().localScale;
    // A 960 x 1200 background gives min(960 / 480, 1200 / 800) = 1.5; a larger view would show
    // past its edge.
    MaxSize = std::min(defaultScale.x / DisplaySizeX, defaultScale.y / DisplaySizeY);
    messageWindowList.clear();
    // Collected once, so a window created later does not stop the map.
    for (MessageWindow* w : Resources::FindObjectsOfTypeAll<MessageWindow>()) messageWindowList.emplace_back(w);
    if (camera) {
        SaveData* save = SaveData::instance.get();
        camera->orthographicSize = save && !save->data.stageStars.empty() ? InitSize : FirstSize;
    }
}

void TouchMove::OnFrame() {
    if (!camera) return;
    if (AnyWindowOpen()) {
        prevMessageFlag = true;
        DisplayCheck();
        return;
    }
    Catch();
    DisplayCheck();
}

bool TouchMove::AnyWindowOpen() {
    for (auto& w : messageWindowList)
        if (w && w->GetWindowActiveInHierarchy()) return true;
    return false;
}

float TouchMove::ViewSize() const {
    float s = camera->orthographicSize;
    return s == 0 ? 1.0f : s;
}

void TouchMove::Catch() {
    touchPos = {};
    if (Input::touchCount() == 0) {
        pinchFlag = false;
        return;
    }
    touch = Input::GetTouch(0);
    touchPos = touch.position;
    if (touch.phase == TouchPhase::Began) catchPos = touchPos;
    // Cleared only when a finger is down, so the new anchor is also taken if the next touch comes
    // long after the window closed.
    if (prevMessageFlag) {
        prevMessageFlag = false;
        pinchStopFrame = 2;
        catchPos = touchPos;
    }
    if (Input::touchCount() >= 2) {
        touch2 = Input::GetTouch(1);
        float d = engine::Vector2::Distance(touch.position, touch2.position);
        auto changing = [](const engine::input::Touch& t) {
            return t.phase == TouchPhase::Began || t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        };
        // A finger landing or lifting makes the distance jump, so this frame and the next only
        // measure it; zooming starts on the one after.
        if (changing(touch) || changing(touch2)) {
            pinchStopFrame = 1;
            distance = d;
            pinchFlag = true;
        } else if (pinchStopFrame > 0) {
            --pinchStopFrame;
            distance = d;
            pinchFlag = true;
        } else if (!pinchFlag) {
            distance = d;
            pinchFlag = true;
        } else {
            // Spreading the fingers makes c negative and the view smaller: from 200 to 240 pixels,
            // c is -40 and the size changes by -0.3.
            float c = distance - d;
            distance = d;
            if (c != 0) {
                float size = camera->orthographicSize + c * PinchRate;
                camera->orthographicSize = std::max(std::min(size, MaxSize), PinchMinSize);
            }
        }
        return;
    }
    // catchPos stood still during the pinch; without a new anchor the remaining finger would move
    // the map by the whole gap.
    if (pinchFlag) catchPos = touchPos;
    pinchFlag = false;
    // Scaled by the view size so the map keeps up with the finger: 10 pixels at size 1.3 move the
    // camera 13 units the opposite way.
    pos = (touchPos - catchPos) * ViewSize();
    camera->transform().localPosition -= engine::Vector3(pos);
    catchPos = touchPos;
}

void TouchMove::DisplayCheck() {
    // A pinch may go below MinSize; once it ends, a fifth of the gap is closed each frame (0.65,
    // 0.72, 0.776) until the step is tiny and the size snaps to MinSize.
    if (!pinchFlag && camera->orthographicSize < MinSize) {
        float step = (MinSize - camera->orthographicSize) * Ineritia;
        camera->orthographicSize += step;
        if (step < 0.00001f) camera->orthographicSize = MinSize;
    }
    // A background narrower than the view gives no room to move: the view is centred on that axis.
    float s = ViewSize();
    auto limit = [](float value, float room) { return room <= 0 ? 0.0f : std::clamp(value, -room, room); };
    engine::Vector3& p = camera->transform().localPosition;
    // Uses the size just eased above. At size 1.3 a background 960 wide leaves (960 - 480 * 1.3) /
    // 2 = 168 units either way.
    p.x = limit(p.x, (defaultScale.x - DisplaySizeX * s) / 2);
    p.y = limit(p.y, (defaultScale.y - DisplaySizeY * s) / 2);
}
