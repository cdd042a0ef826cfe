#pragma once
// The decorations of a stage-selection screen: its two clouds take the current world mode's look.
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/ui/sprite.h"

class StageSelectObjects : public engine::Behaviour {
    ENGINE_COMPONENT(StageSelectObjects)
public:
    engine::Ref<engine::ui::Sprite> cloud1, cloud2;
    // Carried by the scene; nothing moves them.
    std::vector<engine::Ref<engine::ui::Sprite>> birds;
    std::vector<engine::Vector3> birdMoves;
    bool lateInitFinish = false;

    void OnFirstFrame() override;
    void OnFrame() override;
    void InitFriendIcons() {}
};
