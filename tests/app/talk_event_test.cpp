// The talk events: which dialogue plays, the lines and their places, the board pause, the scroll,
// and the shipped sample script.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/TalkEvent.h"
#include "engine/core/engine.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "foundation/ui/TouchMessage.h"
#include "puzzle/BlockManager.h"
#include "stage/StageData.h"
#include "stage/WorldManager.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using Mode = WorldManager::Mode;

// Looks a dialogue up by stage and by whether it plays after the stage is cleared. A missing key
// gives nullptr, which the callers here follow unchecked, so ask only for dialogues the table
// holds.
const TalkEvent::EventData* Find(int stage, bool clear) {
    for (const TalkEvent::EventData& d : TalkEvent::eventDatas())
        if (d.stageNumber == stage && d.clearEventFlag == clear) return &d;
    return nullptr;
}

// Sets up a board and a talk window with a single template line. Open() and Next() add copies of
// that line to indexList, and the tests follow them through Lines() and Line().
class TalkEventTest : public testsupport::EngineTest {
protected:
    // Every expected place of a line is counted from here: 80 further right for the player's face,
    // 120 lower for each line after the first.
    static constexpr Vector3 kTemplatePlace{-40, 200, 0};
    static constexpr int kFrameBound = 300;

    TalkEventTest() {
        engine::BuildScope scope;
        GameObject* boardObject = GameObject::Create("BlockManager");
        boardObject->SetActive(false);
        board = boardObject->AddComponent<BlockManager>();

        GameObject* root = GameObject::Create("TalkEvent");
        // Starts switched off; it is Open() that shows the window when there is a dialogue to
        // play.
        root->SetActive(false);
        talk = root->AddComponent<TalkEvent>();
        talk->blockManager = board;
        GameObject* line = GameObject::Create("Index", root);
        line->transform().localPosition = kTemplatePlace;
        // A scale other than 1 shows whether a copied line keeps the template's own.
        line->transform().localScale = {0.9f, 0.9f, 1};
        TalkEventIndex* index = line->AddComponent<TalkEventIndex>();
        index->faceSprite = GameObject::Create("Face", line)->AddComponent<engine::ui::Sprite>();
        index->talkLabel = GameObject::Create("Text", line)->AddComponent<engine::ui::Label>();
        index->okButton = GameObject::Create("Ok", line)->AddComponent<TouchMessage>();
        talk->indexOriginal = index;
        // Two callbacks, so that their order can be checked too. They are used up when they run.
        talk->finishCallMethods = {[this] { finished.push_back("first"); }, [this] { finished.push_back("second"); }};
    }

    // Open() takes only the before or after choice as an argument. The world and the stage come
    // from WorldManager's static state, so both have to be set before the call.
    void Play(Mode mode, int stage, bool clear) {
        WorldManager::worldMode = mode;
        WorldManager::SetStageNumber(stage);
        talk->Open(clear);
    }
    int Lines() const { return static_cast<int>(talk->indexList.size()); }
    // Does not check n; the tests assert the number of lines before they ask for one.
    TalkEventIndex* Line(int n) const { return talk->indexList[static_cast<size_t>(n)].get(); }

    engine::Ref<BlockManager> board;
    engine::Ref<TalkEvent> talk;
    std::vector<std::string> finished;
};

// The dialogues belong to the normal world only, so the same stage number in another world finds
// nothing. With nothing to play, Open() finishes at once: board on, callbacks run, window off.
TEST_F(TalkEventTest, WithoutADialogueTheBoardGoesStraightBackOn) {
    struct Case {
        const char* name;
        Mode mode;
        int stage;
        bool clear;
    };
    const Case cases[] = {
        {"stage 21 has none", Mode::Normal, 21, false},
        {"stage 1 has only a before-dialogue", Mode::Normal, 1, true},
        {"another world", Mode::Difficult, 1, false},
        {"an event world", Mode::Event1, 20, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        finished.clear();
        // The round before has emptied the list, so it is filled again for each case.
        talk->finishCallMethods = {[this] { finished.push_back("first"); }, [this] { finished.push_back("second"); }};
        // Switched on by hand, otherwise the window would already be off and the check after
        // Open() would pass by itself.
        talk->gameObject()->SetActive(true);
        Play(c.mode, c.stage, c.clear);
        EXPECT_TRUE(board->enabled());
        EXPECT_FALSE(talk->gameObject()->activeSelf());
        EXPECT_EQ(Lines(), 0);
        EXPECT_EQ(finished, (std::vector<std::string>{"first", "second"}));
        EXPECT_TRUE(talk->finishCallMethods.empty());
        EXPECT_FALSE(talk->indexOriginal->gameObject()->activeSelf());
    }
}

TEST_F(TalkEventTest, ADialoguePausesTheBoardAndSlidesItsFirstLineIn) {
    Play(Mode::Normal, 1, false);
    EXPECT_FALSE(board->enabled());
    EXPECT_TRUE(talk->gameObject()->activeSelf());
    EXPECT_TRUE(finished.empty());
    ASSERT_EQ(Lines(), 1);
    EXPECT_EQ(talk->currentIndex, 0);
    TalkEventIndex* first = Line(0);
    EXPECT_TRUE(first->gameObject()->activeSelf());
    EXPECT_EQ(first->gameObject()->parent(), talk->gameObject());
    EXPECT_EQ(first->faceSprite->spriteName(), "chara_user");
    EXPECT_EQ(first->talkLabel->text(), Find(1, false)->talks[0]);
    EXPECT_EQ(first->transform().localScale, (Vector3{0.9f, 0.9f, 1}));
    // The player's own face sits 80 to the right; the line slides in from 480 further right.
    const Vector3 place = kTemplatePlace + Vector3{80, 0, 0};
    Frames(1);
    EXPECT_GT(first->transform().localPosition.x, place.x + 100);
    EXPECT_FLOAT_EQ(first->transform().localPosition.y, place.y);
    // An exact comparison: the movement has to end right on the place, not just near it.
    ASSERT_TRUE(eng().RunUntil([&] { return first->transform().localPosition == place; }, kFrameBound));

    talk->Next();
    ASSERT_EQ(Lines(), 2);
    TalkEventIndex* second = Line(1);
    EXPECT_EQ(second->faceSprite->spriteName(), "chara_normal_1");
    // Only the newest line keeps its button, so the player cannot go on from an older one.
    EXPECT_FALSE(first->okButton->gameObject()->activeSelf());
    EXPECT_TRUE(second->okButton->gameObject()->activeSelf());
    // The other speaker gets no shift to the right, and the second line sits one step of 120
    // lower, at (-40, 80).
    const Vector3 secondPlace = kTemplatePlace - Vector3{0, 120, 0};
    ASSERT_TRUE(eng().RunUntil([&] { return second->transform().localPosition == secondPlace; }, kFrameBound));
    EXPECT_FALSE(board->enabled());
}

TEST_F(TalkEventTest, NextPastTheLastLineEndsTheDialogue) {
    Play(Mode::Normal, 1, false);
    const size_t count = Find(1, false)->talks.size();
    // Counts from 1 because Open() has already shown the first line. With three lines, two calls
    // show the rest and the third one, below, ends the dialogue.
    for (size_t i = 1; i < count; ++i) talk->Next();
    ASSERT_EQ(Lines(), static_cast<int>(count));
    // indexList is emptied at the end, so the objects are noted here to see afterwards that they
    // are really gone.
    std::vector<engine::Ref<GameObject>> shown;
    for (int i = 0; i < Lines(); ++i) shown.push_back(Line(i)->gameObject());
    talk->Next();
    EXPECT_EQ(Lines(), 0);
    EXPECT_EQ(talk->currentIndex, -1);
    EXPECT_FALSE(talk->gameObject()->activeSelf());
    EXPECT_TRUE(board->enabled());
    EXPECT_EQ(finished, (std::vector<std::string>{"first", "second"}));
    // The lines are gone from the list at once, but their objects are checked only after a frame,
    // when the destruction has taken effect and the references read as empty.
    Frames(1);
    for (const auto& go : shown) EXPECT_FALSE(go);
    // The template stays for the next dialogue.
    EXPECT_TRUE(talk->indexOriginal);
}

TEST_F(TalkEventTest, FromTheFifthLineTheListScrollsUp) {
    // Stage 500 has twenty lines, enough to go past the fourth.
    Play(Mode::Normal, 500, false);
    for (int i = 1; i < 4; ++i) talk->Next();
    Frames(30);
    EXPECT_EQ(talk->transform().localPosition, Vector3{});
    for (int i = 4; i < 6; ++i) talk->Next();
    ASSERT_EQ(Lines(), 6);
    // Six lines are two more than fit before scrolling, so the list rises by 2 x 120 = 240.
    ASSERT_TRUE(eng().RunUntil([&] { return std::abs(talk->transform().localPosition.y - 240) < 0.01f; }, kFrameBound));
    EXPECT_NEAR(talk->transform().localPosition.x, 0, 0.01f);
}

// ---- The shipped sample script.

class TalkEventScript : public testsupport::EngineTest {};

TEST_F(TalkEventScript, TheTableHoldsEveryKeyOnce) {
    const auto& table = TalkEvent::eventDatas();
    ASSERT_EQ(table.size(), 55u);
    std::set<std::pair<int, bool>> keys;
    for (const auto& d : table) keys.insert({d.stageNumber, d.clearEventFlag});
    // A set drops repeats, so 55 keys from 55 entries means that no stage and time occurs twice.
    EXPECT_EQ(keys.size(), 55u);
    std::set<std::pair<int, bool>> expected;
    // Thirty dialogues play before a stage and twenty-five after one, at every twentieth stage
    // from 20 to 500, which makes the 55.
    for (int s : {1,   20,  40,  60,  80,  100, 101, 120, 140, 160, 180, 200, 201, 220, 240,
                  260, 280, 300, 301, 320, 340, 360, 380, 400, 401, 420, 440, 460, 480, 500})
        expected.insert({s, false});
    for (int s = 20; s <= 500; s += 20) expected.insert({s, true});
    EXPECT_EQ(keys, expected);
}

TEST_F(TalkEventScript, TheDialoguesHaveTheirShapes) {
    const auto faces = [](int stage, bool clear) { return Find(stage, clear)->faces; };
    EXPECT_EQ(faces(1, false), (std::vector<int>{0, 1, 0}));
    EXPECT_NE(Find(1, false)->talks[0].find('\n'), std::string::npos);
    for (int s : {101, 201, 301, 401}) {
        SCOPED_TRACE(s);
        EXPECT_EQ(faces(s, false), std::vector<int>{0});
        const std::string& text = Find(s, false)->talks[0];
        // Two line breaks, so these single speeches fill three lines of text.
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2);
    }
    EXPECT_EQ(Find(500, false)->talks.size(), 20u);
    EXPECT_EQ(faces(500, true), (std::vector<int>{0, 3, 2}));
    EXPECT_EQ(Find(100, true)->talks.size(), 4u);
    EXPECT_EQ(faces(20, true), std::vector<int>{2});
    for (int s : {220, 260, 320, 340, 400}) EXPECT_EQ(faces(s, true), std::vector<int>{0}) << s;
    for (const auto& d : TalkEvent::eventDatas()) {
        SCOPED_TRACE(std::to_string(d.stageNumber) + (d.clearEventFlag ? " after" : " before"));
        // Face n belongs to line n, so the two lists have to be equally long. It is an assertion
        // because the later checks count on it.
        ASSERT_EQ(d.faces.size(), d.talks.size());
        // These dialogues have shapes of their own, checked by name above. The remainder test
        // takes in 101, 201, 301 and 401; stage 500 is left out both before and after, stage 100
        // only after.
        const bool special = d.stageNumber == 1 || d.stageNumber % 100 == 1 || d.stageNumber == 500 ||
                             (d.clearEventFlag && d.stageNumber == 100);
        if (special) continue;
        if (d.clearEventFlag) {
            EXPECT_EQ(d.talks.size(), 1u);
        } else {
            EXPECT_GE(d.talks.size(), 2u);
            EXPECT_LE(d.talks.size(), 5u);
        }
    }
}

TEST_F(TalkEventScript, ADamagedScriptReadsAsNothingAndBrokenDialoguesAreLeftOut) {
    // Here the whole script is unusable: no text, no JSON, a list at the top, a number in place of
    // the dialogues, or faces of the wrong type. The result is then empty, not a table with no
    // entries.
    for (const char* text : {"", "not json", "[1, 2]", R"({"eventDatas": 3})", R"({"eventDatas": [{"faces": "x"}]})"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(TalkEvent::ParseEventDatas(text));
    }
    // A script that reads well loses only its broken dialogues. Stage 2 has one face for two
    // lines, 3 and 4 use faces outside 0 to 7, and 5 has no lines. Stage 6 stays: 7 is the highest
    // face allowed, and the unknown "extra" is ignored.
    const auto table = TalkEvent::ParseEventDatas(R"({"eventDatas": [
        {"stageNumber": 1, "faces": [0, 1], "talks": ["a", "b"]},
        {"stageNumber": 2, "faces": [0], "talks": ["a", "b"]},
        {"stageNumber": 3, "faces": [8], "talks": ["a"]},
        {"stageNumber": 4, "faces": [-1], "talks": ["a"]},
        {"stageNumber": 5, "faces": [], "talks": []},
        {"stageNumber": 6, "clearEventFlag": true, "faces": [7], "talks": ["z"], "extra": 1}]})");
    ASSERT_TRUE(table);
    ASSERT_EQ(table->size(), 2u);
    // The dialogues that are kept stay in the order of the script.
    EXPECT_EQ((*table)[0].stageNumber, 1);
    EXPECT_EQ((*table)[1].stageNumber, 6);
    EXPECT_TRUE((*table)[1].clearEventFlag);
}

}  // namespace
