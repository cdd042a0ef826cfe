#pragma once
// The stage record: a stage table is a flat array of texts, 17 per stage.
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
    // The endless event is being played.
    static inline bool endlessEventFlag = false;
    // The old-map event is being played.
    static inline bool oldMapEventFlag = false;
    // No star record is stored for the stage being played.
    static inline bool NotUpdateFlag = false;
    static inline std::vector<TutorialStageData> tutorialStageData;
    // The endless event's single record: 5 colours, 60 s, nine plain rows between two wall rows.
    static std::vector<std::string> DefaultEndlessEventStageData();
    static inline std::vector<std::string> endlessEventStageData = DefaultEndlessEventStageData();
    static inline const engine::detail::StaticResetRegistrar resetStageStatics_{[] {
        stageNumber = -1;
        endlessEventFlag = false;
        oldMapEventFlag = false;
        NotUpdateFlag = false;
        tutorialStageData.clear();
        endlessEventStageData = DefaultEndlessEventStageData();
    }};

    static bool EndlessEventFlag() { return endlessEventFlag; }
    // Entering the endless event also marks the play as not recorded and makes it stage 1.
    static void SetEndlessEventFlag(bool value);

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
};
