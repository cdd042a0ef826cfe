#pragma once
// The stage record: a stage table is a flat array of texts, 17 per stage.
#include <vector>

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
};
