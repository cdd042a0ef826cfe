#pragma once
// World modes of stage play.
#include <array>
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
    static constexpr int ModeTotal = 9;

    // Fills the star lists of the save record from the stage rows of each game mode.
    static void LoadStageData() {}
    // The developer-device check of the stage selection.
    static void InitDebugDevice() {}

    // The current world mode.
    static inline Mode worldMode = Mode::Normal;
    // The stage table of each mode by mode value, 17 texts per stage, as the stage data loaders
    // fill it.
    static inline std::array<std::vector<std::string>, ModeTotal> stageTables;
    // The current stage (1-based; −1 none) of each mode other than Normal, by mode value; Normal's
    // is StageData.stageNumber.
    static inline std::array<int, ModeTotal> stageNumbers = [] {
        std::array<int, ModeTotal> none;
        none.fill(-1);
        return none;
    }();
    static inline const engine::detail::StaticResetRegistrar resetWorldMode_{[] {
        worldMode = Mode::Normal;
        for (auto& table : stageTables) table.clear();
        stageNumbers.fill(-1);
    }};

    // The current stage number (1-based) of the current mode: 1 while the endless event runs
    // (outside Difficult); −1 without a mode.
    static int GetStageNumber();
    // Sets the current mode's stage number; nothing without a mode.
    static void SetStageNumber(int stageNumber);
    // The stage records of the current table, 17 texts per stage, stage n from 17 × (n − 1); the
    // endless event's single record while its flag is set; none without a table.
    static const std::vector<std::string>& GetStageData();

private:
    static bool ValidMode(Mode mode) { return static_cast<unsigned>(mode) < static_cast<unsigned>(ModeTotal); }
};
