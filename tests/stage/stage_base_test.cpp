// The play-scene base: one release-bonus registration, scoring a release, the back key and the
// uncounted pause pair.
#include <string>

#include "engine/input/input_script.h"
#include "tests/stage/stage_fixture.h"

namespace {
using stagetest::StageFixture;

// The tests call Load themselves instead of sharing a SetUp, because one of them passes a function
// that changes StageData for its load.
class StageBaseTest : public StageFixture {
protected:
    // Builds the reference the controller would register and counts the entries equal to it. The
    // cast names GameManager as the object type, since the method is taken from that class. Two
    // entries would make each release score twice.
    int Registrations() const {
        engine::MethodRef<void()> bonus(static_cast<GameManager*>(stage), &GameManager::BlockReleaseBonus);
        int n = 0;
        for (const auto& m : board->blockReleaseFuncs.items()) n += m == bonus;
        return n;
    }
};

TEST_F(StageBaseTest, InitTwiceLeavesOneRegistrationAndScoreZero) {
    Load(Record({}));
    EXPECT_EQ(Registrations(), 1) << "activation and first frame both ran the start";
    // Any value but zero will do; it makes the reset by Init visible.
    stage->score->currentValue = 55;
    stage->Init();
    EXPECT_EQ(Registrations(), 1);
    EXPECT_EQ(stage->score->currentValue, 0);
    EXPECT_TRUE(stage->timeGauge->stop) << "the clock stands until play starts";
}

TEST_F(StageBaseTest, ReleaseScoresPointsTimesChainAndCaptionNamesTheStage) {
    Load(Record({}));
    EXPECT_EQ(stage->stageNoLabel->text(), "stage1");
    // One release gives 40 * 3 = 120. The second call with the same values must add to the score,
    // giving 240, and not just set it.
    board->releaseScore = 40;
    board->comboCount = 3;
    stage->BlockReleaseBonus();
    EXPECT_EQ(stage->score->currentValue, 120);
    stage->BlockReleaseBonus();
    EXPECT_EQ(stage->score->currentValue, 240);
}

TEST_F(StageBaseTest, BoardNoticesNameTheControllerClearBeforeRunOut) {
    Load(Record({}));
    // Returns the method names in list order and checks on the way that each entry is aimed at the
    // controller. The comparisons therefore also fix the order, CheckClear before CheckGameOver.
    auto names = [&](const std::vector<CallMethod>& list) {
        std::vector<std::string> out;
        for (const CallMethod& c : list) {
            EXPECT_EQ(c.target.get(), stage->gameObject());
            out.push_back(c.methodName);
        }
        return out;
    };
    EXPECT_EQ(names(board->swapSuccessCallMethodList), (std::vector<std::string>{"RestTouchDecrement"}));
    EXPECT_EQ(names(board->restTouchTimeBombCallMethodList), (std::vector<std::string>{"RestTouchDamage"}));
    // At the turn end only: a judge pass that finds matches is no settled board.
    EXPECT_EQ(names(board->comboFinishCallMethodList), (std::vector<std::string>{"CheckClear", "CheckGameOver"}));
    EXPECT_TRUE(names(board->judgeTimingCallMethodList).empty());
    EXPECT_EQ(board->timeGauge.get(), stage->timeGauge.get()) << "board and controller share one clock";
}

TEST_F(StageBaseTest, EndlessEventCaptionReadsEvent) {
    // The flag is set by the function handed to Load, so that it is in place when the caption is
    // written.
    Load(Record({}), [] { StageData::endlessEventFlag = true; });
    EXPECT_EQ(stage->stageNoLabel->text(), "Event");
}

TEST_F(StageBaseTest, StopStopStopFinishLeavesTheClockStopped) {
    Load(Record({}));
    stage->timeGauge->stop = false;
    // The pair keeps one saved clock state, not a count. The second Stop saves a clock that
    // already stands, so StopFinish gives back a stopped clock, although this one call releases
    // the board.
    stage->Stop();
    stage->Stop();
    stage->StopFinish();
    EXPECT_FALSE(board->stopFlag);
    EXPECT_TRUE(stage->timeGauge->stop);

    stage->timeGauge->stop = false;
    stage->Stop();
    stage->StopFinish();
    EXPECT_FALSE(stage->timeGauge->stop) << "one pair restores the running clock";
}

TEST_F(StageBaseTest, BackKeyFollowsTheWindows) {
    struct Case {
        // The first four flags are the state before the key, the last two the state expected after
        // it.
        const char* name;
        bool resultWindowUp, ended, boardStopped, menuOpen;
        bool menuAfter, boardStoppedAfter;
    };
    const Case cases[] = {
        {"plain play opens the menu and stops", false, false, false, false, true, true},
        {"result window up", true, false, false, false, false, false},
        {"stage ended", false, true, false, false, false, false},
        {"another window holds the board", false, false, true, false, false, true},
        {"menu open only closes it", false, false, false, true, false, false},
    };
    // One load serves all the cases, as each sets all four inputs anew and inherits nothing from
    // the one before.
    Load(Record({}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stage->resultWindow->gameObject()->SetActive(c.resultWindowUp);
        stage->resultFlag = c.ended;
        board->stopFlag = c.boardStopped;
        stage->menuWindow->SetOpenFlag(c.menuOpen);
        // The script presses the key in the first frame. The frame after the checks lets it go, so
        // the next case gets a new press.
        ASSERT_TRUE(engine::input::InstallScript("1 key back\n").ok);
        eng().RunFrames(1);
        EXPECT_EQ(stage->menuWindow->openFlag(), c.menuAfter);
        EXPECT_EQ(board->stopFlag, c.boardStoppedAfter);
        eng().RunFrames(1);  // the key comes up
    }
}

}  // namespace
