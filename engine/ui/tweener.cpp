/*
 * Plays widget tweens from an engine service that calls Advance on its listed tweeners in the
 * Tween phase. Advance uses up the delay, moves factor_ by the signed amountPerDelta and hands it
 * to Sample, which eases it and calls OnUpdate. Activation and Play put a tweener on the list; one
 * that is disabled, as Finish does, is dropped at the end of the phase. The tween kinds at the end
 * read and write the animated property, and their Begin methods start from its present value.
 */
#include "engine/ui/tweener.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/panel.h"
#include "engine/ui/widget.h"

namespace engine::ui {

namespace {

// Rounding tolerance for deciding that a delay or a one-shot tween has reached its end.
constexpr double kEndSlack = 1e-6;

// Advances the playing widget tweens in FramePhase::Tween, in the order they were made.
class TweenerDriver : public EngineService {
public:
    void Add(Tweener* t) {
        // A tweener listed twice would advance twice in one phase, so a repeated Add does nothing.
        for (auto& r : list_)
            if (r.get() == t) return;
        // Dead references must go before the sort, because its comparison dereferences the
        // entries.
        std::erase_if(list_, [](const Ref<Tweener>& r) { return !r; });
        list_.emplace_back(t);
        std::stable_sort(list_.begin(), list_.end(), [](const Ref<Tweener>& a, const Ref<Tweener>& b) {
            return a->instanceId() < b->instanceId();
        });
    }

    ServiceRank rank() const override { return ServiceRank::WidgetTweens; }

    void OnPhase(FramePhase phase) override {
        if (phase != FramePhase::Tween) return;
        // Advance can run callbacks that call Add and change list_, so the loop walks a copy.
        // Tweens added meanwhile wait for the next phase.
        auto work = list_;
        for (auto& r : work) {
            Tweener* t = r.get();
            if (!t || !t->isActiveAndEnabled()) continue;
            // An exception from one tween is logged, and the others still advance.
            try {
                t->Advance(t->ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime());
            } catch (const std::exception& e) {
                Log::Error(std::string("widget tween of ") + t->gameObject()->name + " failed: " + e.what());
            }
        }
        std::erase_if(list_, [](const Ref<Tweener>& r) { return !r || !r->isActiveAndEnabled(); });
    }

private:
    std::vector<Ref<Tweener>> list_;
};

}  // namespace

float Tweener::amountPerDelta() const {
    // A duration of 2 gives 0.5 per second, negative when playing backwards.
    float a = duration > 0 ? 1.0f / duration : 1000.0f;
    return forward_ ? a : -a;
}

void Tweener::SetTweenFactor(float f) { factor_ = Mathf::Clamp01(f); }

void Tweener::OnActivate() {
    // Makes Advance load the delay again. factor_ is kept, so a tween that was disabled halfway
    // goes on from there.
    started_ = false;
    startFrame_ = Time::frameCount();
    Engine::Current().GetService<TweenerDriver>().Add(this);
}

void Tweener::Play(bool forward) {
    forward_ = forward;
    if (!enabled()) {
        SetEnabled(true);  // restarts the delay
    } else if (isActiveAndEnabled()) {
        // An enabled tweener gets no new OnActivate, so it has to be listed here; Add ignores it
        // if it is already there.
        Engine::Current().GetService<TweenerDriver>().Add(this);
    }
}

void Tweener::ResetToBeginning() {
    started_ = false;
    // When playing backwards the beginning is factor 1. The sample below shows that state at once
    // instead of on the next advance.
    factor_ = forward_ ? 0.0f : 1.0f;
    Sample(factor_, false);
}

void Tweener::Sample(float factor, bool isFinished) {
    float f = Mathf::Clamp01(factor);
    OnUpdate(tween::Evaluate(method, f), isFinished);
}

void Tweener::Advance(float dt) {
    if (Time::frameCount() <= startFrame_) return;  // starts with the next frame
    double step = dt;
    if (!started_) {
        started_ = true;
        delayLeft_ = delay > 0 ? delay : 0;
    }
    if (delayLeft_ > 0) {
        delayLeft_ -= step;
        if (delayLeft_ > kEndSlack) return;
        // The time left over after the delay goes into the motion: with 0.01 s of delay left and a
        // step of 0.016 s, the tween moves by 0.006 s.
        step = -delayLeft_;
        delayLeft_ = 0;
    }
    if (duration <= 0) {
        factor_ = forward_ ? 1.0f : 0.0f;
        Finish();
        return;
    }
    double f = factor_ + amountPerDelta() * step;
    switch (style) {
        case Style::Loop:
            // Keeps the overshoot so that loops do not lose time: 1.25 becomes 0.25, and backwards
            // -0.25 becomes 0.75.
            if (f > 1.0) f -= std::floor(f);
            if (f < 0.0) f -= std::floor(f);
            factor_ = static_cast<float>(f);
            Sample(factor_, false);
            return;
        case Style::PingPong:
            if (f > 1.0) {
                // Reflects the overshoot at the end and turns round: 1.25 becomes 0.75 going
                // backwards, while -0.25 becomes 0.25 going forwards.
                f = 1.0 - (f - std::floor(f));
                forward_ = false;
            } else if (f < 0.0) {
                f = -f;
                f -= std::floor(f);
                forward_ = true;
            }
            factor_ = static_cast<float>(f);
            Sample(factor_, false);
            return;
        case Style::Once:
            // Steps that add up to 0.9999995 count as complete, which saves an extra frame for an
            // invisible remainder.
            if (f + kEndSlack >= 1.0 && forward_) f = 1.0;
            if (f - kEndSlack <= 0.0 && !forward_) f = 0.0;
            factor_ = static_cast<float>(std::clamp(f, 0.0, 1.0));
            // The direction is part of the test, so a tween starting backwards from 1 is not taken
            // for finished.
            if ((forward_ && factor_ >= 1.0f) || (!forward_ && factor_ <= 0.0f))
                Finish();
            else
                Sample(factor_, false);
            return;
    }
}

void Tweener::Finish() {
    Sample(factor_, true);
    // Disabled before onFinished fires, so a listener that calls Play enables the tweener again
    // and it stays enabled.
    SetEnabled(false);
    onFinished.Fire(this);
}

// ---- the tween kinds ----

Vector3 TweenPosition::value() const {
    const Transform& t = gameObject()->transform();
    return worldSpace ? t.position() : t.localPosition;
}

void TweenPosition::SetValue(Vector3 v) {
    Transform& t = transform();
    if (worldSpace)
        t.SetPosition(v);
    else
        t.localPosition = v;
}

TweenPosition* TweenPosition::Begin(GameObject* go, float duration, Vector3 pos) {
    if (!go) return nullptr;
    auto* t = BeginOn<TweenPosition>(go, duration);
    // Starting from the present position avoids a jump when another move was under way. value()
    // follows worldSpace, as SetValue does, so pos is taken in that same space.
    t->from = t->value();
    t->to = pos;
    FinishBegin(t);
    return t;
}

Vector3 TweenScale::value() const { return gameObject()->transform().localScale; }
void TweenScale::SetValue(Vector3 v) { transform().localScale = v; }

TweenScale* TweenScale::Begin(GameObject* go, float duration, Vector3 scale) {
    if (!go) return nullptr;
    auto* t = BeginOn<TweenScale>(go, duration);
    t->from = t->value();
    t->to = scale;
    FinishBegin(t);
    return t;
}

Vector3 TweenRotation::value() const { return gameObject()->transform().localEulerAngles(); }
void TweenRotation::SetValue(Vector3 v) { transform().SetLocalEulerAngles(v); }

TweenRotation* TweenRotation::Begin(GameObject* go, float duration, Vector3 euler) {
    if (!go) return nullptr;
    auto* t = BeginOn<TweenRotation>(go, duration);
    t->from = t->value();
    t->to = euler;
    FinishBegin(t);
    return t;
}

float TweenAlpha::value() const {
    // A widget takes precedence over a panel on the same object. SetValue checks in the same
    // order, so reading and writing concern the same component.
    if (auto* w = GetComponent<Widget>()) return w->alpha();
    if (auto* p = GetComponent<Panel>()) return p->alpha();
    return 1.0f;
}

void TweenAlpha::SetValue(float a) {
    if (auto* w = GetComponent<Widget>())
        w->SetAlpha(a);
    else if (auto* p = GetComponent<Panel>())
        p->SetAlpha(a);
}

TweenAlpha* TweenAlpha::Begin(GameObject* go, float duration, float alpha) {
    if (!go) return nullptr;
    auto* t = BeginOn<TweenAlpha>(go, duration);
    t->from = t->value();
    t->to = alpha;
    FinishBegin(t);
    return t;
}

Color TweenColor::value() const {
    if (auto* w = GetComponent<Widget>()) return w->color();
    return Color::white();
}

void TweenColor::SetValue(Color c) {
    // Colours all widgets on the object, although value() reads just the one GetComponent returns;
    // after the first update they share one colour.
    for (Widget* w : gameObject()->GetComponents<Widget>()) w->SetColor(c);
}

void TweenColor::OnUpdate(float e, bool) {
    // Unclamped, so an eased amount beyond 1 overshoots the target: from 0 to 0.8 at 1.1 gives
    // 0.88.
    SetValue({Mathf::LerpUnclamped(from.r, to.r, e), Mathf::LerpUnclamped(from.g, to.g, e),
              Mathf::LerpUnclamped(from.b, to.b, e), Mathf::LerpUnclamped(from.a, to.a, e)});
}

TweenColor* TweenColor::Begin(GameObject* go, float duration, Color color) {
    if (!go) return nullptr;
    auto* t = BeginOn<TweenColor>(go, duration);
    t->from = t->value();
    t->to = color;
    FinishBegin(t);
    return t;
}

}  // namespace engine::ui
