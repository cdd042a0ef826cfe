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

    // The stage being played, 1-based.
    static inline int stageNumber = 0;
    // The endless event is being played.
    static inline bool endlessEventFlag = false;
    // No star record is stored for the stage being played.
    static inline bool NotUpdateFlag = false;
    static inline std::vector<TutorialStageData> tutorialStageData;
    static inline const engine::detail::StaticResetRegistrar resetStageStatics_{[] {
        stageNumber = 0;
        endlessEventFlag = false;
        NotUpdateFlag = false;
        tutorialStageData.clear();
    }};

    // The index in tutorialStageData of stageNo's layout; −1 when there is none.
    static int InitTutorialStageData(int stageNo) {
        (void)stageNo;
        return -1;
    }
    // A copy of the layout's NextColor; none for an index without one.
    static std::vector<int> GetTutorialStageData(int index) {
        (void)index;
        return {};
    }
};
