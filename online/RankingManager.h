#pragma once
// The ranking screen.
#include "engine/core/engine.h"
#include "engine/core/static_reset.h"

class RankingManager : public engine::Behaviour {
    ENGINE_COMPONENT(RankingManager)
public:
    // The ranking screen returns to the stage map.
    static inline bool stageSelectToRankingFlag = false;
    ENGINE_STATIC_RESET_MEMBER([] { stageSelectToRankingFlag = false; });

    // Uploads the stars of the normal or difficult mode and marks that ranking stale.
    static void SetScoreNewVersion() {}
};
