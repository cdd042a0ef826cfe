#pragma once
// Fills the effect pools while the board starts, one set of objects a frame, so that play takes
// objects made ahead instead of copying templates.
#include "engine/core/engine.h"

class BlockManager;

class BlockEffectManager : public engine::Behaviour {
    ENGINE_COMPONENT(BlockEffectManager)
public:
    engine::Ref<BlockManager> blockManager;
    static constexpr int CreateCount = 99;    // sets made in all
    static constexpr int OneFrameCreate = 1;  // sets made a frame
    int createNumCount = 0;

    // The class-wide pools start afresh with this board's templates.
    void OnFirstFrame() override;
    void OnFrame() override;
};
