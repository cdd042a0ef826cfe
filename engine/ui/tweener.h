#pragma once
// Widget tween components: a value of their object played from `from` to `to` over `duration`,
// once, looping or back and forth. Enabled means playing: a component that is enabled and active
// advances once a frame with the other tweens (after the frame moments); a tween that plays once
// disables itself at its end and then fires its finish list.
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/tween/ease.h"
#include "engine/ui/event.h"

namespace engine::ui {

class Tweener : public Behaviour {
    ENGINE_COMPONENT(Tweener)
public:
    enum class Style : int { Once = 0, Loop = 1, PingPong = 2 };

    tween::Ease method = tween::Ease::Linear;
    Style style = Style::Once;
    float duration = 1.0f;  // seconds; 0 jumps to the end
    float delay = 0.0f;     // seconds before a start
    // Plays on real time, so a paused game (time scale 0) still animates its screens.
    bool ignoreTimeScale = true;
    int tweenGroup = 0;
    EventList onFinished;

    // Progress 0..1 before easing, and the direction of play (+1 forward, −1 back).
    float tweenFactor() const { return factor_; }
    void SetTweenFactor(float f);
    int direction() const { return forward_ ? 1 : -1; }
    float amountPerDelta() const;

    void Play(bool forward);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void Toggle() { Play(!forward_); }
    // Back to the start of the current direction, shown at once (the tween keeps its enabled state).
    void ResetToBeginning();
    // Shows the value at a factor; isFinished marks the last sample of a play.
    void Sample(float factor, bool isFinished);

    // The tween whose finish list is firing, or null.
    static Tweener* current() { return EventSender::currentAs<Tweener>(); }

    void OnActivate() override;
    // One step of dt seconds; the driver calls it.
    void Advance(float dt);

protected:
    // The eased value to show: 0 is `from`, 1 is `to` (curves may overshoot).
    virtual void OnUpdate(float eased, bool isFinished) {
        (void)eased;
        (void)isFinished;
    }

    template <class T>
    static T* BeginOn(GameObject* go, float duration) {
        T* t = go->GetComponent<T>();
        if (!t) t = go->AddComponent<T>();
        t->style = Style::Once;
        t->duration = duration;
        t->factor_ = 0;
        t->forward_ = true;
        t->started_ = false;
        t->SetEnabled(true);
        return t;
    }
    // After the values are set: a tween of no duration shows its end at once.
    static void FinishBegin(Tweener* t) {
        if (t->duration > 0) return;
        t->Sample(1, true);
        t->SetEnabled(false);
    }

private:
    void Finish();

    float factor_ = 0;
    bool forward_ = true;
    bool started_ = false;
    double delayLeft_ = 0;
    uint64_t startFrame_ = 0;
};

class TweenPosition : public Tweener {
    ENGINE_COMPONENT(TweenPosition)
public:
    Vector3 from, to;
    bool worldSpace = false;
    Vector3 value() const;
    void SetValue(Vector3 v);
    static TweenPosition* Begin(GameObject* go, float duration, Vector3 pos);

protected:
    void OnUpdate(float e, bool) override { SetValue(Vector3::LerpUnclamped(from, to, e)); }
};

class TweenScale : public Tweener {
    ENGINE_COMPONENT(TweenScale)
public:
    Vector3 from{1, 1, 1}, to{1, 1, 1};
    Vector3 value() const;
    void SetValue(Vector3 v);
    static TweenScale* Begin(GameObject* go, float duration, Vector3 scale);

protected:
    void OnUpdate(float e, bool) override { SetValue(Vector3::LerpUnclamped(from, to, e)); }
};

// Local Euler angles, not wrapped: from 0 to 360 turns once.
class TweenRotation : public Tweener {
    ENGINE_COMPONENT(TweenRotation)
public:
    Vector3 from, to;
    Vector3 value() const;
    void SetValue(Vector3 v);
    static TweenRotation* Begin(GameObject* go, float duration, Vector3 euler);

protected:
    void OnUpdate(float e, bool) override { SetValue(Vector3::LerpUnclamped(from, to, e)); }
};

// The alpha of the widget, else of the panel, on its object.
class TweenAlpha : public Tweener {
    ENGINE_COMPONENT(TweenAlpha)
public:
    float from = 1, to = 1;
    float value() const;
    void SetValue(float a);
    static TweenAlpha* Begin(GameObject* go, float duration, float alpha);

protected:
    void OnUpdate(float e, bool) override { SetValue(Mathf::LerpUnclamped(from, to, e)); }
};

// The colour of the widgets on its object.
class TweenColor : public Tweener {
    ENGINE_COMPONENT(TweenColor)
public:
    Color from = Color::white(), to = Color::white();
    Color value() const;
    void SetValue(Color c);
    static TweenColor* Begin(GameObject* go, float duration, Color color);

protected:
    void OnUpdate(float e, bool) override;
};

}  // namespace engine::ui
