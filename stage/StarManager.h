#pragma once
// The stars of the result window: the result's stars one per second inside their frames, then the
// new ones flying to the level meter.
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/sprite.h"
#include "stage/StarBase.h"

class StarManager : public engine::Behaviour {
    ENGINE_COMPONENT(StarManager)
public:
    // The templates of the result stars and of the new stars (scene values).
    engine::Ref<StarBase> starBase, newStarBase;
    // The group of star frames: hidden until 1 s into the result.
    engine::Ref<engine::GameObject> starFrame;
    engine::Ref<engine::ui::Sprite> starFrameBase;
    // The copies, index 0 left, 1 centre, 2 right.
    std::vector<engine::Ref<StarBase>> starList, newStarList;
    std::vector<engine::Ref<engine::ui::Sprite>> starLFrameist;
    int starTotal = 0, prevStarTotal = 0;
    // At least one star of this result is new to the player.
    bool newStarFlag = false;
    engine::Vector3 pos, rot;
    // Seconds between stars.
    float starDiray = 1.0f;
    float starTimer = 0, wakuTimer = 0;
    // Result stars shown so far.
    int starCount = 0;

    void OnFrame() override { UpdateStar(); }

    // Builds the stars of a result and their tweens (0, 0 for a game over).
    void InitStar(int starTotal, int prevStarTotal);
    // Shows the new stars, which then fly.
    void StartNewStarTween();

private:
    void SetStarParticle();
    void SetStarWakuTween();
    // Shows the result stars one by one, and the frames.
    void UpdateStar();
    // A copy of a template under the template's parent, at pos and rot with the template's scale.
    engine::GameObject* CopyAt(const engine::GameObject* original, const std::string& name) const;
    void RemoveCopies();
};
