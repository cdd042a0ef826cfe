#pragma once
// Small components that extend the widget kit: button and event helpers, label and sprite colliders
// that follow their widget, frame animations, render order, and the input-field text filter. They
// are configured in the scene; nothing in code creates them.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/input/collider.h"
#include "engine/media/material.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tweener.h"
#include "foundation/core/CallMethod.h"
#include "foundation/core/Point.h"

namespace Brivo {

enum class CountryCode : int { JP = 0, US = 1 };

class WidgetButton : public engine::Behaviour {
    ENGINE_COMPONENT(WidgetButton)
public:
    engine::Ref<engine::ui::Label> label;
    engine::Ref<engine::ui::Sprite> background;
    engine::Ref<engine::input::BoxCollider> targetCollider;
    std::function<void()> clickAction;
    std::function<void(int)> clickActionInt;
    std::function<void(const std::string&)> clickActionString;
    CallMethod clickCallMethod;
    int intValue = 0;
    std::string stringValue;

    // Action, int action, text action, then the message call; each only when set.
    void OnClick();
    // The collider off and both widgets grey.
    void Off();
    void On();
    static void RegisterMessages(engine::MessageTable& t);

private:
    void Tint(engine::Color c);
};

class WidgetButtonEnabled : public engine::Behaviour {
    ENGINE_COMPONENT(WidgetButtonEnabled)
public:
    engine::Ref<engine::Behaviour> targetComponent;
    bool _enabled = false;
    void OnClick() {
        if (targetComponent) targetComponent->SetEnabled(_enabled);
    }
    static void RegisterMessages(engine::MessageTable& t) { t.Add("OnClick", &WidgetButtonEnabled::OnClick); }
};

class WidgetToggleSprite : public engine::Behaviour {
    ENGINE_COMPONENT(WidgetToggleSprite)
public:
    engine::Ref<engine::ui::Sprite> target;
    std::string on;
    std::string off;
    // Swaps between the two names; a sprite showing neither is left alone.
    void OnClick();
    static void RegisterMessages(engine::MessageTable& t) { t.Add("OnClick", &WidgetToggleSprite::OnClick); }
};

// Keeps a box collider over its label's printed text, by the label's pivot.
class WidgetLabelCollider : public engine::Behaviour {
    ENGINE_COMPONENT(WidgetLabelCollider)
public:
    engine::Ref<engine::ui::Label> targetLabel;
    engine::Ref<engine::input::BoxCollider> targetCollider;
    void OnFirstFrame() override { Set(); }
    void OnFrame() override;
    void Set();

private:
    std::string oldText;
    engine::ui::Pivot oldPivot = engine::ui::Pivot::Center;
};

// An editor tool: it does nothing while the app runs.
class WidgetLabelDimensionsWithSprite : public engine::Behaviour {
    ENGINE_COMPONENT(WidgetLabelDimensionsWithSprite)
public:
    engine::Ref<engine::ui::Label> label;
    engine::Ref<engine::ui::Sprite> sprite;
    engine::Vector2 rate{1, 1};
    engine::Vector2 spriteSize;
    engine::Vector2 labelSize;
};

// Shows the text of the country; nothing in the game changes Country, so labels show `jp`.
class WidgetLabelLocalization : public engine::Behaviour {
    ENGINE_COMPONENT(WidgetLabelLocalization)
public:
    static inline CountryCode Country = CountryCode::JP;
    engine::Ref<engine::ui::Label> label;
    std::string jp;
    std::string us;
    CountryCode country = CountryCode::JP;
    void OnActivate() override { Set(Country); }
    void Set(CountryCode c);
    void Set() { Set(country); }
};

class WidgetSpriteCollider : public engine::Behaviour {
    ENGINE_COMPONENT(WidgetSpriteCollider)
public:
    engine::Ref<engine::ui::Sprite> sprite;
    engine::Ref<engine::input::BoxCollider> collider;
    engine::Vector2 rate{1, 1};
    bool editor = false;
    void OnFrame() override {
        if (!editor) Set();
    }
    void Set();

private:
    engine::ui::Pivot oldPivot = engine::ui::Pivot::Center;
    engine::Vector2 oldRate{1, 1};
    bool first = true;
};

class WidgetSpriteLinkScale : public engine::Behaviour {
    ENGINE_COMPONENT(WidgetSpriteLinkScale)
public:
    engine::Ref<engine::ui::Sprite> origin;
    engine::Ref<engine::ui::Sprite> target;
    engine::Vector2 rate{1, 1};
    // An editor tool by default: with editor set it does nothing while the app runs.
    bool editor = true;
    engine::Vector2 originSize;
    engine::Vector2 targetSize;
    void OnLateFrame() override;

private:
    Point lastOrigin;
    Point lastTarget;
};

// Draws its renderer after everything else.
class WidgetRenderFront : public engine::Behaviour {
    ENGINE_COMPONENT(WidgetRenderFront)
public:
    static constexpr int RenderQueue = 10000;
    void OnActivate() override { _renderer = gameObject()->GetComponent<engine::media::Renderer>(); }
    void OnFrame() override;

private:
    engine::Ref<engine::media::Renderer> _renderer;
};

// Frame animation by patterns: the sprite shows spriteName + the frame number from 1.
// A pattern that does not loop, with `order` off, holds its last frame and stops there, running
// `finish` and the finish message as the end of a sequence does. An ordered sequence with `roop`
// on starts again at its first pattern after the last one, with the last one's finish message.
class WidgetSpriteAnimation : public engine::Behaviour {
    ENGINE_COMPONENT(WidgetSpriteAnimation)
public:
    struct Pattern {
        std::string patternName;
        std::string spriteName;
        int animationCount = 1;
        float animationSpeed = 0.1f;
        bool roop = false;
        engine::Ref<engine::GameObject> finishSceneObject;
        std::string finishSendMessage;
        std::function<void()> finish;
    };

    std::string initAnimation;
    bool play = true;
    bool order = false;
    bool roop = false;
    std::vector<Pattern> patternList;
    engine::Ref<engine::ui::Sprite> sprite;
    engine::Ref<engine::GameObject> finishSceneObject;
    std::string finishSendMessage;
    std::function<void()> finish;

    void OnFirstFrame() override;
    void OnFrame() override;
    void Play() {
        play = true;
        stop = false;
        pause = false;
    }
    void Pause() { pause = true; }
    void Stop() {
        counter = 0;
        timer = 0;
        stop = true;
    }
    void SetRandomAnimationSpeed();
    // The index of the first pattern of that name, -1 when none.
    int ChangeAnimation(const std::string& name);
    void ChangeAnimation(int index);
    int frameCounter() const { return counter; }
    int currentIndex() const { return current; }

private:
    void ShowFrame();
    void EndSequence(const Pattern& p);
    int counter = 0;
    float timer = 0;
    bool stop = false;
    bool pause = false;
    int current = -1;
    int orderCount = 0;
};

// A slide show of sprites, each for its own time.
class WidgetSpriteSimpleAnimation : public engine::Behaviour {
    ENGINE_COMPONENT(WidgetSpriteSimpleAnimation)
public:
    struct Status {
        float time = 0;
        std::string spriteName;
        float _time = 0;
    };
    bool play = true;
    bool roop = false;
    bool makePixelPerfect = false;
    engine::Ref<engine::ui::Sprite> sprite;
    std::vector<Status> statusList;
    int currentIndex = 0;

    void OnFirstFrame() override { Start(); }
    void OnActivate() override { Start(); }
    void OnFrame() override;
    void Reset();

private:
    void Start();
};

class WidgetUtility {
public:
    // (right - left, top - bottom) of the drawn rectangle; (0, 0) without a widget.
    static engine::Vector2 DrawingSize(const engine::ui::Widget* widget);
};

}  // namespace Brivo

class WidgetEvent : public engine::Behaviour {
    ENGINE_COMPONENT(WidgetEvent)
public:
    engine::Ref<engine::ui::Tweener> tweener;
    void ActiveSwitch() { gameObject()->SetActive(!gameObject()->activeSelf()); }
    void ActiveTrue() {
        if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    }
    void ActiveFalse() {
        if (gameObject()->activeSelf()) gameObject()->SetActive(false);
    }
    void TweenPlayForward() {
        if (tweener) tweener->PlayForward();
    }
    void TweenPlayReverse() {
        if (tweener) tweener->PlayReverse();
    }
    static void RegisterMessages(engine::MessageTable& t);
};

// Every frame: the label's text without line breaks.
class LabelEraseNewLine : public engine::Behaviour {
    ENGINE_COMPONENT(LabelEraseNewLine)
public:
    void OnFirstFrame() override { label = gameObject()->GetComponent<engine::ui::Label>(); }
    void OnFrame() override;

private:
    engine::Ref<engine::ui::Label> label;
};

// Filters '&' and '_' out of an input field's text. A display filter, no security control.
class UIInputCheckIllegal : public engine::Behaviour {
    ENGINE_COMPONENT(UIInputCheckIllegal)
public:
    static inline const std::vector<char> IllegalList{'&', '_'};
    // Bound to the input field's change event: filters the field that sent it.
    void CheckIllegal();
    static std::string CheckIllegalReflect(std::string& text);
    static void RegisterMessages(engine::MessageTable& t) { t.Add("CheckIllegal", &UIInputCheckIllegal::CheckIllegal); }
};
