// The end of play: the clear test's seven conditions, the run-out test, the run-out logo and the
// continue offer's two phases, the endless note and the continue rare dog.
#include <string>

#include "puzzle/Block.h"
#include "stage/StageData.h"
#include "storage/SaveData.h"
#include "tests/stage/stage_play_fixture.h"

namespace {
using stagetest::StagePlayFixture;
using Type = BlockManager::Type;

// Stands in for the clear sequence: notes which start it got and whether the stage had ended then.
class ClearStartProbe : public engine::Behaviour {
    ENGINE_COMPONENT(ClearStartProbe)
public:
    // The table's names and the names the handlers record are the same strings, so an entry in
    // calls can be compared directly with a case's start column.
    static void RegisterMessages(engine::MessageTable& t) {
        t.Add("FlowerAnimation", &ClearStartProbe::FlowerAnimation);
        t.Add("CatOrNormalAnime", &ClearStartProbe::CatOrNormalAnime);
    }
    // Kept in order with repeats, so a size of 1 proves that the sequence was not started a second
    // time.
    std::vector<std::string> calls;
    // Starts as true, so a probe that is never called fails the check that the stage had not ended
    // yet.
    bool endedAtStart = true;
    void FlowerAnimation() { Note("FlowerAnimation"); }
    void CatOrNormalAnime() { Note("CatOrNormalAnime"); }

private:
    // Reads resultFlag at the moment of the call, which is what shows the order of the start and
    // the end. The probe has to sit on the same game object as the StageModeManager, or
    // GetComponent finds no manager there.
    void Note(const char* name) {
        calls.emplace_back(name);
        endedAtStart = gameObject()->GetComponent<StageModeManager>()->resultFlag;
    }
};

// Loads a stage and hangs the probe on the stage's own object, where Note can look up the manager.
class ClearConditionTest : public StagePlayFixture {
protected:
    ClearStartProbe* probe = nullptr;
    // Each call loads a new stage and replaces probe, so a table loop can call it per case without
    // calls carrying over from the case before.
    void LoadStage(const std::vector<std::string>& record) {
        Load(record);
        probe = stage->gameObject()->AddComponent<ClearStartProbe>();
        ASSERT_TRUE(stage->resultWindow->resultLogo) << "the scene's result window has its logo";
    }
};

// The base record has a move limit and no objectives, so it clears as it stands. Each row then
// changes that state, and a false result can be put down to the row's own change.
TEST_F(ClearConditionTest, EachConditionFailingAloneKeepsTheStageGoing) {
    struct Case {
        const char* name;
        // Record entries to overwrite before loading; needed for values the stage takes from its
        // record, such as the time limit.
        std::vector<std::pair<StageData::DataOffset, std::string>> fields;
        // Runs after loading, on the live stage and board, for state that no record field sets
        // here.
        std::function<void(StageModeManager&, BlockManager&)> setUp;
        bool clears;
        // The expected message name. Rows that do not clear leave it empty, and the loop does not
        // compare it for them.
        const char* start;
    };
    const Case cases[] = {
        {"all met", {}, [](StageModeManager&, BlockManager&) {}, true, "CatOrNormalAnime"},
        {"an objective pending",
         {},
         [](StageModeManager& s, BlockManager&) { s.missionList.push_back(s.plateIcon); },
         false,
         ""},
        {"flowers collected on a busy board",
         {},
         [](StageModeManager&, BlockManager& b) {
             // Two of two flowers meets the objective, so what holds this row back is fallTotal.
             // The later row with fallTotal alone clears, which shows that a busy board matters
             // here because of the flowers.
             b.flowerNeed = b.flowerCurrent = 2;
             b.fallTotal = 1;
         },
         false,
         ""},
        {"flowers collected on a free board",
         {},
         [](StageModeManager&, BlockManager& b) { b.flowerNeed = b.flowerCurrent = 2; },
         true,
         "FlowerAnimation"},
        {"loop plates on a busy board",
         {},
         [](StageModeManager&, BlockManager& b) {
             // Busy through swapTotal this time, while the flower row uses fallTotal, so the two
             // rows cover both counts.
             b.loopPlateExist = true;
             b.swapTotal = 1;
         },
         false,
         ""},
        {"loop plates on a free board",
         {},
         [](StageModeManager&, BlockManager& b) { b.loopPlateExist = true; },
         true,
         "CatOrNormalAnime"},
        {"a busy board without flowers or loop plates",
         {},
         [](StageModeManager&, BlockManager& b) { b.fallTotal = 1; },
         true,
         "CatOrNormalAnime"},
        {"a colour objective pending",
         {},
         [](StageModeManager& s, BlockManager&) { s.colorMissionList.push_back(s.colorIcons[0]); },
         false,
         ""},
        {"a timed stage before time-up",
         {{Offset::TimeTotal, "30"}},
         [](StageModeManager&, BlockManager&) {},
         false,
         ""},
        {"a timed stage at time-up",
         {{Offset::TimeTotal, "30"}},
         [](StageModeManager& s, BlockManager&) { s.timeGauge->restTime = 0; },
         true,
         "CatOrNormalAnime"},
        {"the result window shown",
         {},
         [](StageModeManager& s, BlockManager&) { s.resultWindow->gameObject()->SetActive(true); },
         false,
         ""},
        {"the stage has ended", {}, [](StageModeManager& s, BlockManager&) { s.resultFlag = true; }, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> record = Record({{Offset::TouchTotal, "20"}});
        // The offset's number is the index into the record, so each override replaces one entry
        // and leaves the rest of the base record alone.
        for (const auto& [o, v] : c.fields) record[static_cast<size_t>(o)] = v;
        LoadStage(record);
        // Differs from the record's 20, so finding 7 in restTouchClear later proves that the
        // current count was saved and not the stage's limit.
        stage->restTouch(7);
        c.setUp(*stage, *board);
        // The last row sets resultFlag itself, so a failed test is compared with the value before
        // the call and not with false.
        const bool endedBefore = stage->resultFlag;
        EXPECT_EQ(stage->CheckClear(), c.clears);
        if (!c.clears) {
            EXPECT_TRUE(probe->calls.empty());
            EXPECT_EQ(stage->resultFlag, endedBefore) << "a failed test has no effect";
            EXPECT_FALSE(board->stopFlag);
            continue;
        }
        // Comparing the whole list checks both the name and that one start was sent, not two.
        EXPECT_EQ(probe->calls, (std::vector<std::string>{c.start}));
        EXPECT_FALSE(probe->endedAtStart) << "the sequence starts before the stage counts as ended";
        EXPECT_TRUE(stage->resultFlag);
        // Stopped, or run again by the dog's or the flowers' part with swaps locked.
        EXPECT_TRUE(board->stopFlag || board->swapEndFlag) << "no swap is taken once cleared";
        EXPECT_TRUE(stage->timeGauge->stop);
        EXPECT_EQ(stage->restTouchClear, 7);
        EXPECT_EQ(stage->resultWindow->resultLogo->spriteName(), "efect_6");
        EXPECT_FALSE(stage->resultWindow->rankingSendFlag);
        // Nothing but the first call's own effects has changed since it returned true, so the
        // refusal comes from the ended state it left behind.
        EXPECT_FALSE(stage->CheckClear()) << "once ended, the test never acts again";
        EXPECT_EQ(probe->calls.size(), 1u);
    }
}

TEST_F(ClearConditionTest, AMoveStageClearsAtTheBoardReportAfterTheLastObjective) {
    // Nothing asked: the first settled board after a swap clears, with the moves left kept.
    LoadGrid(Record({{Offset::TouchTotal, "10"}}));
    // LoadGrid takes the place of LoadStage because a real match needs the known colours, so the
    // probe is added by hand.
    probe = stage->gameObject()->AddComponent<ClearStartProbe>();
    EXPECT_FALSE(stage->resultFlag) << "no report before the first swap";
    ASSERT_TRUE(puzzletest::StartSwap(*board, kMatch));
    // RunUntil gives -1 when the bound is reached, so a result of 0 or more means the stage ended
    // in time.
    ASSERT_GE(RunUntil([&] { return stage->resultFlag; }, kSettleFrames), 0);
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"CatOrNormalAnime"}));
    // Ten moves less the one swap played leaves 9.
    EXPECT_EQ(stage->restTouchClear, 9);
}

// The record asks for nothing but time, so every other condition is already met after the first
// match and the clock alone decides.
TEST_F(ClearConditionTest, ATimedStageClearsOnlyAtTimeUp) {
    LoadGrid(Record({{Offset::TimeTotal, "3"}}));
    probe = stage->gameObject()->AddComponent<ClearStartProbe>();
    ASSERT_TRUE(PlayMatch());
    EXPECT_FALSE(stage->resultFlag) << "objectives met early do not end a timed stage";
    // At 60 frames a second this allows five seconds for a three-second clock that the match has
    // already started.
    const int frames = RunUntil([&] { return stage->resultFlag; }, 5 * 60);
    ASSERT_GE(frames, 0);
    EXPECT_LE(stage->timeGauge->restTime, 0.0f);
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"CatOrNormalAnime"}));
    // Time-up could also lead to the continue offer; with the objectives met, the clear has to
    // win.
    EXPECT_FALSE(stage->continueAnimationFlag) << "a clear, not a run-out";
}

// Covers what follows when moves or time are gone and the stage is not cleared: the end itself,
// the offer and the windows around it.
class StageRunOutTest : public StagePlayFixture {
protected:
    // The settings store is the engine's: the language is set on the new engine before the scene.
    void LoadIn(bool japanese, const std::vector<std::string>& record, const std::function<void()>& more = {}) {
        Load(record, [&] {
            SetLanguage(japanese);
            // An empty std::function throws when called, so the default argument has to be tested
            // first. The extra step runs after the language is set and before the scene is built.
            if (more) more();
        });
    }
    bool Ended() const { return stage->resultFlag; }
};

// Ending and offering are separate results: a stalemate ends the stage without an offer, so the
// table holds an expectation for each.
TEST_F(StageRunOutTest, RunOutTable) {
    struct Case {
        const char* name;
        const char* touch;
        const char* time;
        std::function<void(StageModeManager&, BlockManager&)> setUp;
        // ends is the value of resultFlag after the call, even where the row had set it
        // beforehand; offer stands for both the logo and continueAnimationFlag.
        bool ends, offer;
    };
    auto noMoves = [](StageModeManager& s, BlockManager&) { s.restTouch(0); };
    const Case cases[] = {
        {"out of moves", "20", "0", noMoves, true, true},
        {"moves below zero", "20", "0", [](StageModeManager& s, BlockManager&) { s.restTouch(-2); }, true, true},
        {"moves left", "20", "0", [](StageModeManager& s, BlockManager&) { s.restTouch(1); }, false, false},
        {"no move limit", "0", "0", [](StageModeManager& s, BlockManager&) { s.restTouch(-4); }, false, false},
        {"time up", "0", "30", [](StageModeManager& s, BlockManager&) { s.timeGauge->restTime = 0; }, true, true},
        {"time left", "0", "30", [](StageModeManager&, BlockManager&) {}, false, false},
        {"an auto-release block on the board", "20", "0",
         [](StageModeManager& s, BlockManager& b) {
             // Zero moves would end the stage, as the first row shows. The block placed at row 6,
             // column 4 is what keeps it going.
             s.restTouch(0);
             b.blocks(6, 4)->type = static_cast<int>(Type::AutoReleaseSameColorRelease);
         },
         false, false},
        {"a stalemate", "20", "0",
         [](StageModeManager& s, BlockManager& b) {
             // Again out of moves, but the stalemate flag takes away the offer while the stage
             // still ends.
             s.restTouch(0);
             b.stalemateFlag = true;
         },
         true, false},
        {"the result window up", "20", "0",
         [](StageModeManager& s, BlockManager&) {
             s.restTouch(0);
             s.resultWindow->gameObject()->SetActive(true);
         },
         false, false},
        {"already ended", "20", "0",
         [](StageModeManager& s, BlockManager&) {
             // The stage is out of moves and would get an offer, but resultFlag is already up, so
             // the call must not start a second ending.
             s.restTouch(0);
             s.resultFlag = true;
         },
         true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadIn(false, Record({{Offset::TouchTotal, c.touch}, {Offset::TimeTotal, c.time}}));
        // Called for its check that the scene has a continue window; the returned pointer is not
        // needed here.
        ContinueWindow();
        c.setUp(*stage, *board);
        const bool endedBefore = stage->resultFlag;
        stage->CheckGameOverCommon();
        EXPECT_EQ(Ended(), c.ends);
        EXPECT_EQ(stage->continueAnimationFlag, c.offer);
        EXPECT_EQ(Shown(stage->turnEndSprite), c.offer);
        // The row that had already ended fits neither branch: its flag was set by hand, so the
        // board and the clock were not stopped with it.
        if (c.ends && !endedBefore) {
            EXPECT_TRUE(board->stopFlag);
            EXPECT_TRUE(board->swapEndFlag);
            EXPECT_TRUE(stage->timeGauge->stop);
        } else if (!c.ends) {
            EXPECT_FALSE(board->stopFlag);
        }
    }
}

TEST_F(StageRunOutTest, TheOfferOpensAfterTheLogoInTwoPhases) {
    LoadIn(false, Record({{Offset::TouchTotal, "20"}}));
    MessageWindow* offer = ContinueWindow();
    // With no ticket the offer must show the price, which the last check reads.
    run.save->data.continuePoint = 0;
    // Taken before the run-out, because the logo is enlarged from this scale and returns to it.
    const engine::Vector3 normal = stage->turnEndSpriteDefaultScale;
    stage->restTouch(0);
    stage->CheckGameOverCommon();

    // Phase one: the logo at twice its size over the cover, the offer still closed.
    EXPECT_TRUE(stage->continueAnimationFlag);
    EXPECT_TRUE(Shown(stage->turnEndSprite));
    EXPECT_TRUE(Shown(stage->continueFillter));
    EXPECT_FLOAT_EQ(stage->turnEndSprite->transform().localScale.x, 2 * normal.x);
    EXPECT_EQ(stage->turnEndSprite->spriteName(), "efect_13") << "a move stage keeps the start's logo";
    EXPECT_FALSE(offer->openFlag());

    // The bounce back to size takes 1.5 s, then the logo's end calls the second phase.
    const int frames = RunUntil([&] { return !stage->continueAnimationFlag; }, 3 * 60);
    ASSERT_GE(frames, 0);
    // 1.5 s at 60 frames a second is 90 frames; the range from 89 to 92 leaves room for rounding
    // and for the frame in which the end is noticed.
    EXPECT_GE(frames, 89);
    EXPECT_LE(frames, 92);
    EXPECT_FALSE(Shown(stage->turnEndSprite));
    EXPECT_TRUE(offer->openFlag());
    EXPECT_EQ(offer->text(), "No more moves left!!");
    EXPECT_EQ(stage->continueNoLabel->text(), "Give up");
    EXPECT_FALSE(Shown(stage->onceLabel));
    // The labels and the sprite below are read one frame after the opening, unlike the offer's
    // text and the refusal label above.
    eng().RunFrames(1, kFrame);
    EXPECT_EQ(stage->continueYesLabel->text(), "Get 5 extra moves?");
    EXPECT_EQ(stage->ticketPlusNumSprite->spriteName(), "tx_plus5");
    EXPECT_TRUE(Shown(stage->diamondValueObject)) << "no ticket: the price shows";
}

TEST_F(StageRunOutTest, ATimedStageRunsOutAtTimeUpWithTheTimeLogoAndTexts) {
    // The colour objective of 500 stays unmet, so time-up is a run-out. Without it the stage would
    // clear, as a timed stage with no objectives does.
    LoadIn(true, Record({{Offset::TimeTotal, "2"}, {Offset::ReleaseColor1, "500"}}));
    MessageWindow* offer = ContinueWindow();
    stage->timeSwapStart = true;  // as after the first swap
    // Two seconds is about 120 frames, so 240 leaves ample room.
    ASSERT_GE(RunUntil([&] { return stage->resultFlag; }, 4 * 60), 0);
    EXPECT_TRUE(stage->continueAnimationFlag);
    EXPECT_EQ(stage->turnEndSprite->spriteName(), "efect_12");
    ASSERT_GE(RunUntil([&] { return offer->openFlag(); }, 3 * 60), 0);
    eng().RunFrames(1, kFrame);
    EXPECT_EQ(offer->text(), "時間がなくなったよ！！");
    EXPECT_EQ(stage->continueNoLabel->text(), "あきらめる");
    EXPECT_EQ(stage->continueYesLabel->text(), "時間を15秒増やしますか？");
    EXPECT_EQ(stage->ticketPlusNumSprite->spriteName(), "tx_plus15sec");
}

TEST_F(StageRunOutTest, TheEndlessEventOfferCarriesTheOnceNote) {
    // The flag is a static of StageData and is set in the callback, so it already holds while the
    // scene is being built.
    LoadIn(false, Record({}), [] { StageData::endlessEventFlag = true; });
    ContinueWindow();
    // Setting the flag and calling the second phase directly skips the logo's 1.5 s.
    stage->continueAnimationFlag = true;  // the logo has played
    stage->ContinueAnimation();
    EXPECT_TRUE(Shown(stage->onceLabel));
    EXPECT_EQ(stage->onceLabel->text(), "It can be used only once!");
    EXPECT_TRUE(stage->continueWindow->openFlag());
}

TEST_F(StageRunOutTest, TheHeldBackRareDogComesWithTheFirstOfferOnly) {
    Load(Record({{Offset::TouchTotal, "20"}}));
    MessageWindow* offer = ContinueWindow();
    Mst_Cat rare;
    rare.id = 17;
    stage->continueSpecialCatFlag = true;
    stage->mst_catContinue = rare;
    // The current dog must be empty at first, or finding one after the offer would not show that
    // it came from mst_catContinue.
    ASSERT_FALSE(stage->mst_cat);

    stage->continueAnimationFlag = true;
    stage->ContinueAnimation();
    EXPECT_TRUE(offer->openFlag());
    EXPECT_TRUE(stage->specialCatWindow->openFlag());
    EXPECT_TRUE(stage->specialCatFlag);
    EXPECT_TRUE(stage->continueSpecialCatWindowFlag);
    ASSERT_TRUE(stage->mst_cat);
    EXPECT_EQ(stage->mst_cat->id, 17) << "a clear after the continue grants that dog";
    EXPECT_TRUE(board->stopFlag);

    // A continue, then a second run-out: the offer opens without the dog.
    stage->specialCatWindow->Close();
    offer->Close();
    // The dog's window stopped the board, so the pause is lifted before the second run-out is
    // played.
    stage->StopFinish();
    eng().RunFrames(1, kFrame);
    stage->continueAnimationFlag = true;
    stage->ContinueAnimation();
    EXPECT_TRUE(offer->openFlag());
    EXPECT_FALSE(stage->specialCatWindow->openFlag());
}

TEST_F(StageRunOutTest, ThePauseMenuOpensOnlyInPlay) {
    Load(Record({}));
    // Each of the two flags is raised alone, so each is shown to block the menu by itself; the
    // last call, with both down, shows that nothing else was blocking it.
    stage->clearAnimeFlag = true;
    stage->OpenMenuWindow();
    EXPECT_FALSE(stage->menuWindow->openFlag());
    stage->clearAnimeFlag = false;
    stage->resultFlag = true;
    stage->OpenMenuWindow();
    EXPECT_FALSE(stage->menuWindow->openFlag());
    stage->resultFlag = false;
    stage->OpenMenuWindow();
    EXPECT_TRUE(stage->menuWindow->openFlag());
    EXPECT_TRUE(board->stopFlag);
}

TEST_F(StageRunOutTest, TheFirstSwapOpensTheStartRareDogOnce) {
    // The unmet colour objective keeps the stage from clearing while moves are spent.
    LoadGrid(Record({{Offset::TouchTotal, "20"}, {Offset::ReleaseColor1, "500"}}));
    stage->specialCatFlag = true;
    ASSERT_FALSE(stage->specialCatWindow->openFlag());
    // Spends a move directly, without a swap on the board, so the window can be checked at once
    // with no cascade to wait for.
    stage->RestTouchDecrement();
    EXPECT_TRUE(stage->specialCatWindow->openFlag());
    EXPECT_TRUE(board->stopFlag);
    stage->specialCatWindow->Close();
    stage->StopFinish();
    stage->RestTouchDecrement();
    EXPECT_FALSE(stage->specialCatWindow->openFlag());
    // Two decrements from 20 give 18: the call that opened the window cost a move like the other.
    EXPECT_EQ(stage->restTouch(), 18);
}

}  // namespace
