/*
 * Opens and closes a panel by tweening its vertical scale, with `openFlag` for the direction and
 * `tweenFinish` for rest. Open and Close start a tween, which reports back by message name; the
 * finish step then notifies receivers and allows the next move.
 */
#include "foundation/ui/Window.h"

#include "engine/tween/tween.h"
#include "foundation/ui/ActiveList.h"

namespace {
constexpr float kFlat = 0.00001f;
}

void Window::RegisterMessages(engine::MessageTable& t) {
    t.Add("Open", &Window::Open);
    t.Add("Close", &Window::Close);
    t.Add("OpenTweenFinish", &Window::OpenTweenFinish);
    t.Add("CloseTweenFinish", &Window::CloseTweenFinish);
}

// Leaves both flags alone, so it suits a closed window at rest.
void Window::Init() {
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    transform().localScale = {1, 0, 1};
    foundation::SetActiveAll(tweenInvisibleObjects, false);
}

// `onComplete` must be a name from RegisterMessages. Without that call `tweenFinish` stays false,
// and Open and Close both refuse from then on.
void Window::StartHeightTween(float height, const char* onComplete) {
    engine::tween::ScaleTo(gameObject(), {.y = height,
                                          .time = openCloseTime,
                                          .ease = engine::tween::Ease::Linear,
                                          .isLocal = true,
                                          .onComplete = onComplete,
                                          .onCompleteTarget = gameObject()});
}

void Window::Open() {
    if (openFlag || !tweenFinish) return;
    openFlag = true;
    tweenFinish = false;
    transform().localScale = {1, kFlat, 1};
    StartHeightTween(1.0f, "OpenTweenFinish");
}

void Window::OpenTweenFinish() {
    foundation::SetActiveAll(tweenInvisibleObjects, true);
    if (openFinish) openFinish();
    SendFinish(&SendSceneObject::openCompleteSendMethod);
    // Set last, so a Close called from inside `openFinish` is ignored.
    tweenFinish = true;
}

void Window::Close() {
    if (!openFlag || !tweenFinish) return;
    openFlag = false;
    tweenFinish = false;
    StartHeightTween(kFlat, "CloseTweenFinish");
    foundation::SetActiveAll(tweenInvisibleObjects, false);
}

void Window::CloseTweenFinish() {
    // Hidden again in case a part was switched on during the tween.
    foundation::SetActiveAll(tweenInvisibleObjects, false);
    SendFinish(&SendSceneObject::closeCompleteSendMethod);
    tweenFinish = true;
}

// The member pointer picks the open or close name; entries with that name empty are skipped.
void Window::SendFinish(std::string SendSceneObject::*method) {
    for (const SendSceneObject& s : sendSceneObjects)
        if (!(s.*method).empty())
            engine::SendMessage(s.sceneObject.get(), s.*method, {}, engine::SendOptions::RequireReceiver);
}
