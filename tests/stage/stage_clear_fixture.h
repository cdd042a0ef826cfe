#pragma once
// The stage as the clear test leaves it (board and clock stopped, the moves left kept, the stage
// ended), with a recorder of the operations the clear sequence reaches by name.
#include <string>
#include <vector>

#include "app/MainManager.h"
#include "tests/stage/stage_fixture.h"

namespace stagetest {

// Notes the by-name calls of the clear sequence's end (the controller answers them too).
class ClearRecorder : public engine::Behaviour {
    ENGINE_COMPONENT(ClearRecorder)
public:
    engine::Ref<StageModeManager> stage;
    std::vector<std::string> calls;
    void OpenClear() { calls.push_back("OpenClear"); }
    void ContinueAnimation() { calls.push_back("ContinueAnimation"); }
    static void RegisterMessages(engine::MessageTable& t) {
        t.Add("OpenClear", &ClearRecorder::OpenClear);
        t.Add("ContinueAnimation", &ClearRecorder::ContinueAnimation);
    }
};

class StageClearFixture : public StageFixture {
protected:
    static constexpr int kBound = 60 * 60;  // a minute of frames

    // `stars` gives the stage record's 1-star and 2-star scores ("0" each unless given).
    void Play(int moves, bool dogs, const std::string& layout = {},
              std::pair<const char*, const char*> stars = {"0", "0"}) {
        std::vector<std::string> record =
            Record({{Offset::TouchTotal, "20"}, {Offset::Star1, stars.first}, {Offset::Star2, stars.second}});
        if (!layout.empty()) record[static_cast<size_t>(Offset::Blocks)] = layout;
        Load(record);
        run.main->catFlag = dogs;
        recorder = stage->gameObject()->AddComponent<ClearRecorder>();
        recorder->stage = stage;
        ASSERT_TRUE(eng().RunUntil([&] { return board->CheckFree(true); }, kBound));
        // What the clear test leaves.
        board->stopFlag = true;
        stage->timeGauge->stop = true;
        stage->restTouch(moves);
        stage->restTouchClear = moves;
        scoreBefore = stage->score->currentValue;
    }
    // Runs frames until the sequence reaches its end by name; false at the bound.
    bool RunToEnd() {
        return eng().RunUntil([&] { return !recorder->calls.empty(); }, kBound);
    }

    ClearRecorder* recorder = nullptr;
    int scoreBefore = 0;
};

}  // namespace stagetest
