/*
 * Shows a sprite picked by combo count and scales it up from almost nothing, after which the
 * tween's completion message starts the colour tween.
 */
#include "puzzle/Effect.h"

#include "engine/tween/tween.h"

void Effect::RegisterMessages(engine::MessageTable& t) { t.Add("FinishScale", &Effect::FinishScale); }

// Returns the index of the last threshold reached, or -1 below the first; entries must ascend by
// combo. With thresholds 3, 5 and 8, combo 2 gives -1, 6 gives 1 and 9 gives 2.
int Effect::LevelFor(int combo) const {
    if (effectLevel.empty() || combo < effectLevel.front().combo) return -1;
    const int count = static_cast<int>(effectLevel.size());
    for (int i = 0; i + 1 < count; ++i) {
        const EffectLevel& low = effectLevel[static_cast<size_t>(i)];
        const EffectLevel& high = effectLevel[static_cast<size_t>(i) + 1];
        if (combo >= low.combo && combo < high.combo) return i;
        if (i == count - 2 && combo >= high.combo) return i + 1;
    }
    return -1;
}

void Effect::TweenEffect(int combo) {
    engine::ui::Sprite* s = sprite.get();
    const int level = LevelFor(combo);
    if (!s || level < 0) return;
    // A colour tween left from an earlier combo would otherwise keep recolouring the sprite while
    // it grows.
    if (engine::ui::TweenColor* c = color.get()) {
        c->ResetToBeginning();
        c->SetEnabled(false);
    }
    s->SetSpriteName(effectLevel[static_cast<size_t>(level)].spriteName);
    s->SetAlpha(1);
    engine::tween::Stop(gameObject(), engine::tween::Kind::Scale);
    transform().localScale = engine::Vector3{0.0001f, 0.0001f, 0.0001f};
    engine::tween::Settings in;
    in.Values({1, 1, 1});
    in.time = TIME;
    in.isLocal = true;
    // Looked up by name, so it must match the string in RegisterMessages.
    in.onComplete = "FinishScale";
    in.onCompleteTarget = gameObject();
    engine::tween::ScaleTo(gameObject(), in);
}

void Effect::FinishScale() {
    if (engine::ui::TweenColor* c = color.get()) {
        c->ResetToBeginning();
        c->PlayForward();
    }
}
