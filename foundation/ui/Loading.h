#pragma once
// The library's older overlay with sprite, depth and background options. Nothing calls it; it is
// kept for screens that may.
#include <string>

#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tweener.h"
#include "foundation/core/Singleton.h"

class Loading : public Brivo::Singleton<Loading> {
    ENGINE_COMPONENT(Loading)
public:
    // ---- Scene fields.
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::ui::Panel> panel;
    // Played forward when shown.
    engine::Ref<engine::ui::Tweener> tweener;
    engine::Ref<engine::ui::Sprite> loadingSprite;
    // An optional dark background.
    engine::Ref<engine::ui::Sprite> backgroundSprite;

    // What the last On replaced, given back by Off.
    int depth = 0;
    std::string loadingSpriteName;

    // Raised above every panel with force; spriteName, when not empty, replaces the spinner picture.
    // Nothing without an instance or a root.
    static void On(bool force, bool background, const std::string& spriteName);
    static void Off();

    static constexpr int ForceDepth = 99999;

private:
    void Show(bool force, bool background, const std::string& spriteName);
    void Hide();
};
