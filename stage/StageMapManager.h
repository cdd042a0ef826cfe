#pragma once
// The stage map loaded on top of the stage-select screen.
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/static_reset.h"

class StageSelectManager;

class StageMapManager : public engine::Behaviour {
    ENGINE_COMPONENT(StageMapManager)
public:
    // The next map plays the opening motion of a newly opened stage.
    static inline bool autoNextStageOpen = false;
    ENGINE_STATIC_RESET_MEMBER([] { autoNextStageOpen = false; });

    // A first clear: the next map opens the new stage with its motion.
    static void SetNextStageMotion() { autoNextStageOpen = true; }

    // pending: owned by i39m
    // The row of the map table: Normal or Difficult maps.
    enum class Mode : int { Normal = 0, Difficult = 1 };
    struct StageMap {
        Mode mode;
        std::string bgName;
        int mapMax;
        int mapImageMax;
        int frameMax;
        int stageMax;
        int imageMax;
    };
    static inline std::vector<StageMap> StageMapList = {{Mode::Normal, "bg_s_", 4, 99999, 8, 50, 50},
                                                        {Mode::Difficult, "bg_d_", 2, 2, 8, 50, 50}};
    static inline Mode CurrentMode = Mode::Normal;
    static inline engine::Ref<StageSelectManager> stageSelectManager;
    static inline const engine::detail::StaticResetRegistrar resetPendingMapTable_{[] {
        CurrentMode = Mode::Normal;
        stageSelectManager = nullptr;
    }};
    // The row in use; none when the table has no such row.
    static const StageMap* CurrentStageMap() {
        const auto index = static_cast<size_t>(CurrentMode);
        return index < StageMapList.size() ? &StageMapList[index] : nullptr;
    }
};
