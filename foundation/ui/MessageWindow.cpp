/*
 * Opens and closes a window by recording the request, raising the covers and starting a tween of
 * the chosen style. The tween ends by sending a named message to this component, whose finish step
 * runs the call list and lowers the covers; style None calls that step directly. The frame update
 * feeds the same path when the auto-close countdown runs out.
 */
#include "foundation/ui/MessageWindow.h"

#include "app/MainManager.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "foundation/ui/ActiveList.h"

namespace {

// The height scale at the closed end of OpenY, where its opening starts and its closing ends.
constexpr float kFlat = 0.00001f;

// The app-wide input cover; absent in scenes without a main manager.
void SetDisplayFillter(bool value) {
    if (MainManager* main = MainManager::instance.get()) main->DisplayFillter(value);
}

}  // namespace

void MessageWindow::RegisterMessages(engine::MessageTable& t) {
    // The tweens find their finish steps by these names, so the text must match onComplete in the
    // two start methods; otherwise the covers would stay up.
    t.Add("OpenTweenComplete", &MessageWindow::OpenTweenComplete);
    t.Add("CloseTweenComplete", &MessageWindow::CloseTweenComplete);
    t.Add("Open", &MessageWindow::Open);
    t.Add("Close", &MessageWindow::Close);
}

engine::GameObject* MessageWindow::ResolveWindow() {
    if (!window) window = gameObject();
    return window.get();
}

bool MessageWindow::openFlag() {
    if (!window) openFlagValue = ResolveWindow()->activeSelf();
    return openFlagValue;
}

void MessageWindow::SetOpenFlag(bool value) {
    engine::GameObject* go = ResolveWindow();
    // Recorded ahead of the early returns, so openFlag answers the latest request even when no
    // tween starts.
    openFlagValue = value;
    if (go->activeSelf() == value) return;

    if (endMyFillter) endMyFillter->SetActive(true);
    SetDisplayFillter(true);

    // A request while the window moves is only recorded: the running tween decides the end state.
    if (engine::tween::IsRunning(go)) return;

    // The resting pose is taken once, before any tween has touched the transform. A later reading
    // could catch the window where a close left it, shrunk or off screen.
    if (first) {
        defaultScale = go->transform().localScale;
        defaultPosition = go->transform().localPosition;
        first = false;
    }
    // OpenTweenComplete shows these parts again; after a close they stay hidden.
    foundation::SetActiveAll(tweenInvisibleObjects, false);

    if (value) {
        // The tween is set up before the object is activated, so the window first appears in its
        // starting pose and not at its resting place.
        StartOpenTween(go);
        if (!go->activeSelf()) go->SetActive(true);
        SetFillterFlag(true);
    } else {
        StartCloseTween(go);
    }
}

// How far a slide style starts (opening) or ends (closing) off screen; zero for the other styles.
engine::Vector3 MessageWindow::SlideOffset(TweenType type) {
    // The offset is added to the resting position, and one table serves both directions:
    // Slide_Right opens from 480 to the right of it and closes towards that same point.
    switch (type) {
        case TweenType::Slide_Right: return {OutScreenX, 0, 0};
        case TweenType::Slide_Up: return {0, OutScreenY, 0};
        case TweenType::Slide_Left: return {-OutScreenX, 0, 0};
        case TweenType::Slide_Down: return {0, -OutScreenY, 0};
        default: return {};
    }
}

// Places the window at `from` and tweens the one axis a slide moves to that axis of `to`.
void MessageWindow::Slide(engine::GameObject* go, engine::Vector3 from, engine::Vector3 to, bool horizontal,
                          engine::tween::Settings s) {
    pos = from;
    go->transform().localPosition = pos;
    // Only the moving axis gets a target; the other keeps the value just placed.
    if (horizontal)
        s.x = to.x;
    else
        s.y = to.y;
    engine::tween::MoveTo(go, s);
}

void MessageWindow::StartOpenTween(engine::GameObject* go) {
    using engine::tween::Ease;
    engine::tween::Settings s{.time = tweenTime,
                              .ease = Ease::OutBack,
                              .isLocal = true,
                              .onComplete = "OpenTweenComplete",
                              .onCompleteTarget = gameObject()};
    engine::Vector3 offset = SlideOffset(openTweenType);
    switch (openTweenType) {
        case TweenType::Scale:
            go->transform().localScale = {0.1f, 0.1f, 0.1f};
            engine::tween::ScaleTo(go, s.Values(defaultScale));
            break;
        case TweenType::Slide_Right:
        case TweenType::Slide_Up:
        case TweenType::Slide_Left:
        // A non-zero x offset means a horizontal slide. Slide_Up has the offset (0, 800, 0), so y
        // is tweened: a window resting at y 20 starts at 820 and comes down to 20.
        case TweenType::Slide_Down: Slide(go, defaultPosition + offset, defaultPosition, offset.x != 0, s); break;
        case TweenType::OpenY:
            // This style works between fixed scales, ending at a height of 1, and does not use
            // defaultScale.
            go->transform().localScale = {1, kFlat, 1};
            s.y = 1.0f;
            s.ease = Ease::Linear;
            engine::tween::ScaleTo(go, s);
            break;
        default:
            // Finishes before the window is shown.
            OpenTweenComplete();
            break;
    }
}

void MessageWindow::StartCloseTween(engine::GameObject* go) {
    using engine::tween::Ease;
    engine::tween::Settings s{.time = tweenTime,
                              .ease = Ease::InBack,
                              .isLocal = true,
                              .onComplete = "CloseTweenComplete",
                              .onCompleteTarget = gameObject()};
    engine::Vector3 offset = SlideOffset(closeTweenType);
    switch (closeTweenType) {
        case TweenType::Scale:
            go->transform().localScale = defaultScale;
            engine::tween::ScaleTo(go, s.Values({0.1f, 0.1f, 0.1f}));
            break;
        case TweenType::Slide_Right:
        case TweenType::Slide_Up:
        case TweenType::Slide_Left:
        // The opening's mirror image: it starts at rest and ends at the offset, so a resting y of
        // 20 with Slide_Down ends at -780.
        case TweenType::Slide_Down: Slide(go, defaultPosition, defaultPosition + offset, offset.x != 0, s); break;
        case TweenType::OpenY:
            s.y = kFlat;
            s.ease = Ease::Linear;
            engine::tween::ScaleTo(go, s);
            break;
        default: CloseTweenComplete(); break;
    }
}

void MessageWindow::RunFinishList(const std::vector<Brivo::CallMethod>& list) {
    // A call may change the list (the level-up's unlock notice empties it so the calls behind it do
    // not run): each call runs from a copy, and the walk stops where the list now ends.
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Brivo::CallMethod call = list[i];
        call.Call();
    }
}

void MessageWindow::OpenTweenComplete() {
    if (endMyFillter) endMyFillter->SetActive(false);
    RunFinishList(openFinishMethodList);
    foundation::SetActiveAll(tweenInvisibleObjects, true);
    // Armed only now, so the time spent opening does not count. An autoCloseTime of 0 leaves the
    // countdown off, because OnFrame acts only above 0.
    autoCloseTimer = autoCloseTime;
    SetDisplayFillter(false);
}

// The call list runs while the window object is still active; the object is hidden after it, and
// the app-wide cover is lowered last.
void MessageWindow::CloseTweenComplete() {
    SetFillterFlag(false);
    if (endMyFillter) endMyFillter->SetActive(false);
    RunFinishList(closeFinishMethodList);
    foundation::SetActiveAll(tweenInvisibleObjects, false);
    ResolveWindow()->SetActive(false);
    SetDisplayFillter(false);
}

std::string MessageWindow::text() const { return textMesh ? textMesh->text() : std::string(); }

void MessageWindow::SetText(const std::string& value) {
    if (engine::ui::Label* label = textMesh.get()) label->SetText(value);
}

bool MessageWindow::fillterFlag() const { return fillter && fillter->activeSelf(); }

void MessageWindow::SetFillterFlag(bool value) {
    if (engine::GameObject* go = fillter.get(); go && go->activeSelf() != value) go->SetActive(value);
}

bool MessageWindow::GetWindowActiveInHierarchy() { return ResolveWindow()->activeInHierarchy(); }

void MessageWindow::OnFrame() {
    if (autoCloseTimer > 0) {
        autoCloseTimer -= engine::Time::deltaTime();
        if (autoCloseTimer < 0) {
            // Cleared before the request so that one countdown asks for one close. That close
            // takes the ordinary path, with its tween and call list.
            autoCloseTimer = 0;
            SetOpenFlag(false);
        }
    }
    // Both titles must be filled, otherwise the label keeps the text it has. Checking each frame
    // picks up a language change while the window is open, and the comparison avoids setting the
    // same text again.
    if (engine::ui::Label* label = titleLabel.get(); label && !titleJp.empty() && !titleEn.empty()) {
        const std::string& title = MainManager::Japanese(false) ? titleJp : titleEn;
        if (label->text() != title) label->SetText(title);
    }
}
