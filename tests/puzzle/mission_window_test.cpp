// The objective pop-up: its lines from the board's and the stage's objectives, in both languages,
// its wait on tutorial stages and its close two seconds after it opened.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/MainManager.h"
#include "engine/store/store.h"
#include "foundation/ui/MessageWindow.h"
#include "puzzle/MissionWindow.h"
#include "storage/SaveData.h"
#include "tests/puzzle/board_fixture.h"

namespace puzzletest {
namespace {

// Builds a save record, a stage flow and a message window by hand, wires them to a mission window,
// and checks what an opening shows. Each test sets objectives on the board or stage flow, calls
// Open, then reads the text and open flag back from the message window. Both the language and the
// stage number are shared static state, so the constructor sets them before each test: Japanese,
// stage 50. Objectives must be in place before Open, since the tests look at the text right after
// it.
class MissionWindowTest : public BoardTest {
protected:
    MissionWindowTest() {
        SaveData::initFlag = false;  // no load: the record stays at its defaults
        engine::BuildScope build;
        save = engine::GameObject::Create("SaveData")->AddComponent<SaveData>();
        SaveData::instance = save;
        stageFlow = engine::GameObject::Create("Stage", root)->AddComponent<StageModeManager>();
        board->stageModeManager = stageFlow;
        engine::GameObject* holder = engine::GameObject::Create("MissionWindow");
        message = holder->AddComponent<MessageWindow>();
        window = engine::GameObject::Create("Window", holder);
        message->textMesh = engine::GameObject::Create("Text", window)->AddComponent<engine::ui::Label>();
        message->window = window;
        window->SetActive(false);
        mission = holder->AddComponent<MissionWindow>();
        mission->window = message;
        mission->blockManager = board;
        mission->stageModeManager = stageFlow;
        mission->bossLabel = engine::GameObject::Create("Boss", window)->AddComponent<engine::ui::Label>();
        StageData::stageNumber = 50;  // not a tutorial stage
        // Puts the stored language back to Japanese, so a test that ended in English does not
        // affect the next one.
        English(false);
    }
    static void English(bool english) { engine::Settings::SetInt(MainManager::settingLanguageKey, english ? 1 : 0); }
    std::string Text() const { return message->text(); }

    SaveData* save = nullptr;
    StageModeManager* stageFlow = nullptr;
    MessageWindow* message = nullptr;
    engine::GameObject* window = nullptr;
    MissionWindow* mission = nullptr;
};

TEST_F(MissionWindowTest, ScoreOnlyShowsOneLine) {
    stageFlow->scoreStar1 = 1000;
    mission->Open();
    EXPECT_EQ(Text(), "★スコアを貯めましょう");
    EXPECT_TRUE(message->openFlag());
    English(true);
    // The language is picked up when the text is built, so the switch shows only after another
    // Open.
    mission->Open();
    EXPECT_EQ(Text(), "★Let's accumulate score");
}

TEST_F(MissionWindowTest, LinesInOrderWithTheRedTimeLineLast) {
    board->plateTotal = 3;
    board->enemyTotal = 1;
    board->bossFlag = true;
    // One colour with nothing left and one with 4 left still give a single colour line.
    stageFlow->colorRestTotals = {0, 4};
    stageFlow->scoreStar1 = 1;
    {
        engine::BuildScope build;
        stageFlow->timeGauge = engine::GameObject::Create("TimeGauge")->AddComponent<TimeGauge>();
    }
    // With a time limit set, the time line joins the text; the score-only test has no gauge and
    // gets no such line.
    stageFlow->timeGauge->maxTime = 60;
    English(true);
    mission->Open();
    EXPECT_EQ(Text(),
              "★Let's break the panel\n★Let's defeat the enemy\n★Let's turn off the color specified\n"
              "★Let's accumulate score\n[FF0000]★Let's clear the mission in time");
    EXPECT_EQ(mission->bossLabel->text(), "!Boss appearance!");
    English(false);
    mission->Open();
    EXPECT_EQ(mission->bossLabel->text(), "!ボス出現!");
    // size() counts bytes, so the multi-byte text is cut exactly after the first line, newline
    // included.
    EXPECT_EQ(Text().substr(0, std::string("★パネルを壊しましょう\n").size()), "★パネルを壊しましょう\n");
}

TEST_F(MissionWindowTest, TutorialStageWaitsForItsFirstClearAndEndlessShowsNothing) {
    stageFlow->scoreStar1 = 1;
    StageData::stageNumber = 1;
    mission->Open();
    EXPECT_FALSE(message->openFlag()) << "stage 1 before its first clear";
    // The list's first entry belongs to stage 1; 3 stars there mark it as cleared.
    save->data.stageStars = {3};
    mission->Open();
    EXPECT_TRUE(message->openFlag()) << "stage 1 once cleared";

    // Closed first, so that the flag checked at the end can only be true if the endless Open
    // opened it again.
    message->Close();
    StageData::stageNumber = 50;
    StageData::endlessEventFlag = true;
    mission->Open();
    EXPECT_EQ(Text(), "★スコアを貯めましょう") << "the text of the last opening is untouched";
    EXPECT_FALSE(message->openFlag());
}

TEST_F(MissionWindowTest, NoObjectiveNoPopUp) {
    mission->Open();
    EXPECT_FALSE(message->openFlag());
}

TEST_F(MissionWindowTest, ClosesTwoSecondsAfterOpenEvenWhenOpenedLate) {
    stageFlow->scoreStar1 = 1;
    Step(64 * 3);  // the component has run 3 s before the stage opens the pop-up
    mission->Open();
    Step(1);
    EXPECT_TRUE(message->openFlag()) << "a late Open is not closed at once";
    // At 64 frames a second this makes 129 frames since Open, one past the two seconds.
    Step(64 * 2);
    EXPECT_FALSE(message->openFlag());
}

}  // namespace
}  // namespace puzzletest
