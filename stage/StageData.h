#pragma once
// The stage record and the normal mode's holder: a stage table is a flat array of texts, 17 per
// stage, stage n (from 1) at 17 × (n − 1). Also the event flags every part of stage play tests,
// the endless event's record and the tutorial stages' preset colours.
#include <string>
#include <vector>

#include "engine/core/static_reset.h"

class StageData {
public:
    // Field k of a stage's record.
    enum class DataOffset : int {
        BlockColorTotal = 0,
        TouchTotal = 1,
        ScoreTotal = 2,
        Star1 = 3,
        Star2 = 4,
        TimeTotal = 5,
        ClearBlockExistTotal = 6,
        ClearBlockA = 7,
        ClearBlockB = 8,
        ClearBlockC = 9,
        ReleaseColor1 = 10,
        ReleaseColor2 = 11,
        ReleaseColor3 = 12,
        ReleaseColor4 = 13,
        ReleaseColor5 = 14,
        ReleaseColor6 = 15,
        Blocks = 16,
        Total = 17,
    };

    // The preset colours of a tutorial stage.
    struct TutorialStageData {
        int stageNo = 0;
        // The first block of every cell, at x + width * y, row by row from the top.
        std::vector<int> FirstColor;
        // The colours of the refilling blocks in order; 9 leaves the choice to the board.
        std::vector<int> NextColor;
    };

    // The stage being played in the normal mode, 1-based; −1 none.
    static inline int stageNumber = -1;
    // The normal mode's stage-map page, from 0; −1 none.
    static inline int worldNumber = -1;
    // The endless event is being played (written through SetEndlessEventFlag).
    static inline bool endlessEventFlag = false;
    // The old-map event is being played (written through SetOldMapEventFlag).
    static inline bool oldMapEventFlag = false;
    // Play must not update the normal progress.
    static inline bool NotUpdateFlag = false;
    // The stage select shows the old map.
    static inline bool OldMapFlag = false;
    // The endless event's single record: 5 colours, 60 s, nine plain rows between two wall rows.
    static std::vector<std::string> DefaultEndlessEventStageData();
    // Stages 1, 3, 4, 5, 6, 10 and 37 of the normal mode.
    static std::vector<TutorialStageData> DefaultTutorialStageData();
    static inline std::vector<TutorialStageData> tutorialStageData = DefaultTutorialStageData();
    static inline std::vector<std::string> endlessEventStageData = DefaultEndlessEventStageData();
    static inline const engine::detail::StaticResetRegistrar resetStageStatics_{[] {
        stageNumber = -1;
        worldNumber = -1;
        endlessEventFlag = false;
        oldMapEventFlag = false;
        NotUpdateFlag = false;
        OldMapFlag = false;
        tutorialStageData = DefaultTutorialStageData();
        endlessEventStageData = DefaultEndlessEventStageData();
    }};

    // The normal stage table of the stage data asset; empty while the asset is missing.
    static const std::vector<std::string>& data();
    // Whole records in data().
    static int stageTotal();
    // Field offset of stage stageNumber (from 0) of data(); the empty text outside the table.
    static std::string Get(int stageNumber, DataOffset offset);

    static bool EndlessEventFlag() { return endlessEventFlag; }
    // Entering the endless event also marks the play as not recorded and makes it stage 1.
    static void SetEndlessEventFlag(bool value);
    static bool OldMapEventFlag() { return oldMapEventFlag; }
    // The old-map event's flags move together; the difficult mode never updates normal progress.
    static void SetOldMapEventFlag(bool value);
    // There are no event tickets: always false, and setting it does nothing.
    static bool EventTicketFlag() { return false; }
    static void SetEventTicketFlag(bool) {}

    // Rewrites the endless record from the running server event: colour count, time in seconds
    // and a board of height × width plain cells; sets the board's endless size. A side the board
    // cannot hold is refused with an error and the default 9 x 9 taken instead (the board checks
    // the colour count as it does every record's).
    static void SetEventStageData(int eventBlockColorTotal, int eventStageTime, int eventStageHeight,
                                  int eventStageWidth);

    // The index in tutorialStageData of stageNo's layout; −1 when there is none, outside the
    // normal mode, or when the play is not recorded.
    static int InitTutorialStageData(int stageNo);
    // A copy of the layout's NextColor; none for an index without one.
    static std::vector<int> GetTutorialStageData(int index);

    // Field offset of stage index (from 0) of a table: the empty text, with an error line, when
    // the table holds no such field.
    static std::string Field(const std::vector<std::string>& table, int index, DataOffset offset);
    // A number field as the readers take it: 0, with an error line, when the text is not a
    // non-negative decimal integer.
    static int Number(const std::string& text, int index, DataOffset offset);
};

// The holder of the difficult mode.
class DifficultStageData {
public:
    static inline int worldNumber = -1;
    static inline int stageNumber = -1;
    static inline const engine::detail::StaticResetRegistrar resetDifficultStatics_{[] {
        worldNumber = -1;
        stageNumber = -1;
    }};

    // The difficult stage table of the stage data asset; empty while the asset is missing.
    static const std::vector<std::string>& data();
    static int stageTotal();
    static std::string Get(int stageNumber, StageData::DataOffset offset);
};
