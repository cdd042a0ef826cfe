#pragma once
// The combo praise: a picture that scales in over the board when a combo reaches a level, then
// plays the scene's colour animation.
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tweener.h"

class Effect : public engine::Behaviour {
    ENGINE_COMPONENT(Effect)
public:
    struct EffectLevel {
        int combo = 0;  // the combo count from which the level applies
        std::string spriteName;
    };
    // Ascending thresholds.
    std::vector<EffectLevel> effectLevel;
    engine::Ref<engine::ui::Sprite> sprite;
    engine::Ref<engine::ui::TweenColor> color;
    static constexpr float TIME = 0.3f;  // the scale-in

    // The level a combo count shows, or -1 for none.
    int LevelFor(int combo) const;
    // Shows the praise for a combo count; a call while it shows starts it over.
    void TweenEffect(int combo);
    // The end of the scale-in: the colour animation starts.
    void FinishScale();

    static void RegisterMessages(engine::MessageTable& t);
};
