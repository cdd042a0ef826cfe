#pragma once
// World modes of stage play: the family of stages the player is in, and through it the current
// world page, stage, stage table, star list and server stage id of that family.
#include <string>
#include <vector>

#include "engine/core/static_reset.h"
#include "stage/StageData.h"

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

    // The current mode and the one before the last SetWorld.
    static inline Mode worldMode = Mode::Normal;
    static inline Mode prevWorldMode = Mode::Normal;
    // Developer devices: the build setting BURROWBAY_DEBUG_DEVICE_IDS (comma-separated), empty by
    // default.
    static std::vector<std::string> ConfiguredDebugDeviceIds();
    static inline std::vector<std::string> debugDeviceIdList = ConfiguredDebugDeviceIds();
    // The running device is one of debugDeviceIdList.
    static inline bool DebugUser = false;
    static inline const engine::detail::StaticResetRegistrar resetWorldMode_{[] {
        worldMode = Mode::Normal;
        prevWorldMode = Mode::Normal;
        DebugUser = false;
        debugDeviceIdList = ConfiguredDebugDeviceIds();
    }};

    // Switches the mode and opens the stage select.
    static void SetWorld(Mode mode);
    static void SetPrevWorld();

    // The current mode's world page (from 0); −1 without a mode.
    static int GetWorldNumber();
    static void SetWorldNumber(int worldNumber);
    // The current stage number (1-based) of the current mode: 1 while the endless event runs
    // (outside Difficult); −1 without a mode.
    static int GetStageNumber();
    // Sets the current mode's stage number; nothing without a mode.
    static void SetStageNumber(int stageNumber);
    // The stage id the game server's logs name: the running event's id while the endless flag is
    // set, else the stage number plus the mode's offset; −1 without a mode.
    static int GetStageNumberAsServer();
    // The stage records of the current table, 17 texts per stage; the endless event's single
    // record while its flag is set; none without a table.
    static const std::vector<std::string>& GetStageData();
    // Field offset of stage index stageNumber (from 0) of GetStageData(); the empty text, with an
    // error line, outside the table.
    static std::string GetStageData(int stageNumber, StageData::DataOffset offset);
    // A number field of GetStageData(); 0, with an error line, when it holds no decimal number.
    static int GetStageDataNumber(int stageNumber, StageData::DataOffset offset);
    // Whole records of the current table; −1 without a mode.
    static int GetStageTotal();
    // The family name analytics use; "error" without a mode.
    static std::string GetStageName();

    // The current mode's star list itself (entry k: stars of stage k + 1); null without a mode or
    // save state.
    static std::vector<int>* GetStageStars();
    static std::vector<int>* GetStageStars(Mode mode);
    static int GetStageStarsCount();
    static int GetStageStarsCount(Mode mode);
    static int getStageStarsNum();
    static int getStageStarsNum(Mode mode);
    // The normal stars, whatever the mode.
    static int getStageStarsNumAll();

    // Stores a stage result: starDataTemp becomes the current mode's list and the stage's row is
    // written. True while the endless event runs (nothing stored); false without a mode.
    static bool SaveStarData(std::vector<int> starDataTemp, int stageNumber, int starTotal);
    // Fills each empty star list from the stored rows of its mode, placed by stage number.
    static void LoadStageData();
    // Recognises a developer device: every normal stage cleared, no play lock, many lives.
    static void InitDebugDevice();
    // Every mode's current stage back to its progress; nothing calls it.
    static void SetStageSelect();
    static std::string GetBackgroundSpriteName();

    static bool ValidMode(Mode mode) { return static_cast<unsigned>(mode) < static_cast<unsigned>(ModeTotal); }

private:
    // The endless event runs: not recorded, not the old map, not the difficult mode.
    static bool EndlessEventRuns();
    // The one place the stage select is asked for.
    static void OpenStageSelect();
};
