#pragma once
// World modes of stage play.
#include <string>
#include <vector>

#include "engine/core/static_reset.h"

class WorldManager {
public:
    // Also the game mode stored with each stage result.
    enum class Mode : int {
        Normal = 0,
        Difficult = 1,
        Event1 = 2,
        Saturday_Sunday = 3,
        Monday = 4,
        Tuesday = 5,
        Wednesday = 6,
        Thursday = 7,
        Friday = 8,
    };

    // Fills the star lists of the save record from the stage rows of each game mode.
    static void LoadStageData() {}
    // The developer-device check of the stage selection.
    static void InitDebugDevice() {}

    // The current world mode.
    static inline Mode worldMode = Mode::Normal;
    static inline const engine::detail::StaticResetRegistrar resetWorldMode_{[] { worldMode = Mode::Normal; }};
    // The current stage number (1-based) of the current mode; −1 without a stage.
    static int GetStageNumber() { return -1; }
    // The stage records of the current table, 17 texts per stage; none without a table.
    static std::vector<std::string> GetStageData() { return {}; }
};
