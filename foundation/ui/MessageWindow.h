#pragma once
// The pop-up of every screen: dialogs, shops, notices, the tutorial's speech window. It animates in
// and out with one of six styles, raises the app-wide input cover while it moves, shows its title in
// the player's language, can close itself after a while, and fires call lists when it has finished
// opening or closing.
//
// Main thread only: a caller on another thread posts through engine::MainThread::Post.
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "foundation/core/CallMethod.h"

class MessageWindow : public engine::Behaviour {
    ENGINE_COMPONENT(MessageWindow)
public:
    enum class TweenType : int {
        None = 0,
        Scale = 1,
        Slide_Right = 2,
        Slide_Up = 3,
        Slide_Left = 4,
        Slide_Down = 5,
        OpenY = 6
    };

    // Slide distances in the virtual pixels of the 480 x 800 layout.
    static constexpr float OutScreenX = 480.0f;
    static constexpr float OutScreenY = 800.0f;

    // ---- Scene fields.
    // The object shown, hidden and tweened; this component's object when empty.
    engine::Ref<engine::GameObject> window;
    engine::Ref<engine::ui::Label> titleLabel;
    std::string titleJp;
    std::string titleEn;
    engine::Ref<engine::ui::Label> textMesh;
    // The window's own input cover, shown while it is open.
    engine::Ref<engine::GameObject> fillter;
    // A cover shown only while the window moves.
    engine::Ref<engine::GameObject> endMyFillter;
    TweenType openTweenType = TweenType::None;
    TweenType closeTweenType = TweenType::None;
    // Parts hidden while the window moves.
    std::vector<engine::Ref<engine::GameObject>> tweenInvisibleObjects;
    std::vector<Brivo::CallMethod> openFinishMethodList;
    std::vector<Brivo::CallMethod> closeFinishMethodList;
    float tweenTime = 0.5f;
    // Above 0: the window closes itself this long (scaled seconds) after it has opened.
    float autoCloseTime = 0.0f;

    // Get: the first read with `window` empty resolves it to this object and answers that object's
    // own active state; every other read answers the last request, whether or not it took effect.
    bool openFlag();
    // Set: opens (true) or closes (false). A request matching the window's state, or arriving while
    // the window is moving, is only recorded.
    void SetOpenFlag(bool value);
    void Open() { SetOpenFlag(true); }
    void Close() { SetOpenFlag(false); }

    // The body label's text; empty without a label.
    std::string text() const;
    void SetText(const std::string& value);

    bool fillterFlag() const;
    void SetFillterFlag(bool value);

    // Whether `window` (resolved as openFlag does) is active with all its parents.
    bool GetWindowActiveInHierarchy();

    // The finish steps: called by the tweens by name, and directly for style None.
    void OpenTweenComplete();
    void CloseTweenComplete();

    // The auto-close countdown, then the title in the text language.
    void OnFrame() override;

    static void RegisterMessages(engine::MessageTable& t);

private:
    engine::GameObject* ResolveWindow();
    static void RunFinishList(const std::vector<Brivo::CallMethod>& list);
    void StartOpenTween(engine::GameObject* go);
    void StartCloseTween(engine::GameObject* go);
    static engine::Vector3 SlideOffset(TweenType type);
    void Slide(engine::GameObject* go, engine::Vector3 from, engine::Vector3 to, bool horizontal,
               engine::tween::Settings s);

    // Taken when the first open or close actually starts.
    engine::Vector3 defaultScale{1, 1, 1};
    engine::Vector3 defaultPosition{};
    bool first = true;
    // The last requested state.
    bool openFlagValue = false;
    // The start position of a slide.
    engine::Vector3 pos{};
    float autoCloseTimer = 0.0f;
};
