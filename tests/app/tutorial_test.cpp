// The tutorial against the real board: arming, the stage 1 lesson played through with the pointer,
// the step changes of the multi-step lessons, the hammer grant, the finger trail and the footer.
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/MainManager.h"
#include "app/Tutorial.h"
#include "engine/input/input_service.h"
#include "engine/media/material.h"
#include "engine/media/texture.h"
#include "engine/store/store.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "foundation/core/ResourcesBytesLoader.h"
#include "foundation/ui/MessageWindow.h"
#include "storage/SaveData.h"
#include "tests/puzzle/harness_fixture.h"

namespace {

using engine::Vector3;
using engine::input::ScriptAction;
using puzzletest::Swap;

// Counts the swap hook records after the tutorial's on the board's swap list.
class SwapProbe : public engine::Behaviour {
    ENGINE_COMPONENT(SwapProbe)
public:
    int swaps = 0;
    void OnSwap() { ++swaps; }
    static void RegisterMessages(engine::MessageTable& t) { t.Add("OnSwap", &SwapProbe::OnSwap); }
};

// 9 x 11 without a run. Swapping (5, 4) and (5, 5) lines up the 0s of (3..5, 5); the fall then
// brings the 2s of (3, 4) and (4, 4) down beside the 2 at (2, 5): a second wave in the same turn.
const std::vector<std::string> kGrid = {
    "012340123", "234012340", "401234012", "123401234", "340220401", "012001123",
    "234012340", "401234012", "123401234", "340123401", "012340123",
};

constexpr int kTemplateSpriteDepth = 10;  // the board fixture's resting block sprite depth

class TutorialTest : public puzzletest::HarnessTest {
protected:
    TutorialTest() {
        engine::BuildScope build;
        engine::GameObject* saveObject = engine::GameObject::Create("SaveData");
        saveObject->SetActive(false);
        save = saveObject->AddComponent<SaveData>();
        SaveData::instance = save;

        stage = engine::GameObject::Create("StageModeManager")->AddComponent<StageModeManager>();
        board->stageModeManager = stage;
        stage->footerItem = engine::GameObject::Create("FooterItem");
        stage->footerBackground = Sprite("FooterBackground");
        stage->footerBackground->SetDimensions(120, 64);
        stage->shuffleObject = engine::GameObject::Create("Shuffle");
        stage->skillCatObject = engine::GameObject::Create("SkillCat");
        stage->hammerPanel = engine::GameObject::Create("HammerPanel")->AddComponent<engine::ui::Panel>();
        stage->hammerObject = engine::GameObject::Create("Hammer");
        stage->hammerObject->transform().localPosition = {150, -300, 0};
        stage->hammerSprite = Sprite("HammerButton");
        stage->restHammerText = engine::GameObject::Create("HammerCount")->AddComponent<engine::ui::Label>();

        engine::ui::Sprite* mark = Sprite("HintMark");
        mark->gameObject()->SetActive(false);
        board->hintMark = mark;

        messageObject = engine::GameObject::Create("Message");
        window = engine::GameObject::Create("MessageWindow", messageObject)->AddComponent<MessageWindow>();
        engine::GameObject* body = engine::GameObject::Create("Window", window->gameObject());
        body->SetActive(false);
        window->window = body;
        window->textMesh = engine::GameObject::Create("Text", body)->AddComponent<engine::ui::Label>();

        fingers = engine::GameObject::Create("Fingers");
        menuFillter = engine::GameObject::Create("MenuFillter");
        page = engine::GameObject::Create("GimmickTutorial");
        page->SetActive(false);
        engine::GameObject* picture = engine::GameObject::Create("Picture", page);
        picture->AddComponent<engine::media::Renderer>();
        loader = picture->AddComponent<ResourcesBytesLoader>();

        probe = engine::GameObject::Create("Probe")->AddComponent<SwapProbe>();

        // Made after the board, so its frame step runs after the board's, as in the play scene.
        tutorial = engine::GameObject::Create("Tutorial")->AddComponent<Tutorial>();
        tutorial->stageModeManager = stage;
        tutorial->blockManager = board;
        tutorial->messageWindow = window;
        tutorial->messageObject = messageObject;
        tutorial->menuFillter = menuFillter;
        tutorial->fingers = fingers;
        for (int i = 0; i < 3; ++i) {
            engine::ui::Sprite* f = Sprite("Finger" + std::to_string(i), fingers);
            tutorial->fingerList.push_back(f);
        }
        tutorial->gimmickTutorial = page;
        tutorial->gimmickTutorialResources = loader;
    }

    static engine::ui::Sprite* Sprite(const std::string& name, engine::GameObject* parent = nullptr) {
        return engine::GameObject::Create(name, parent)->AddComponent<engine::ui::Sprite>();
    }

    // The board of kGrid at rest, the result not showing, the pointer on the board's camera.
    void MakeBoard() {
        MakeGrid(kGrid);
        AllowReshuffle();
        UseCamera();
    }
    // The stage start: stage `number` played with `stars` normal stages starred.
    void Arm(int number, int stars) {
        StageData::stageNumber = number;
        save->data.stageStars.assign(static_cast<size_t>(stars), 3);
        tutorial->Init();
    }

    bool StepIs(Tutorial::Step s) const { return tutorial->updateFunc == s; }
    int Depth(int x, int y) { return At(x, y)->sprite->depth(); }
    int OverlayDepth(int x, int y) { return At(x, y)->hideSprite->depth(); }
    // The cells that may be caught, as "x,y" texts.
    std::vector<std::string> Touchable() {
        std::vector<std::string> out;
        for (int y = 0; y < board->blockTotalY; ++y)
            for (int x = 0; x < board->blockTotalX; ++x)
                if (At(x, y)->catchForgive) out.push_back(std::to_string(x) + "," + std::to_string(y));
        return out;
    }
    bool AllTouchable() { return Touchable().size() == static_cast<size_t>(board->blockTotalX * board->blockTotalY); }
    bool AllSpritesAt(int depth) {
        for (const engine::Ref<Block>& b : board->blocks)
            if (b->sprite->depth() != depth) return false;
        return true;
    }
    void Pointer(ScriptAction action, engine::Vector2 at) {
        engine::input::ScriptEvent e;
        e.action = action;
        e.position = at;
        engine::input::InputService::Get().Queue(e);
        Step(1);
    }
    engine::Vector2 ScreenOf(int x, int y) {
        const Vector3 p = camera->WorldToScreenPoint(At(x, y)->transform().position());
        return {p.x, p.y};
    }
    void Tap(int x, int y) {
        Pointer(ScriptAction::Down, ScreenOf(x, y));
        Pointer(ScriptAction::Up, ScreenOf(x, y));
    }
    // A tap where no cell is needed (the fixture's screen corner).
    void TapAnywhere() {
        Pointer(ScriptAction::Down, {1, 1});
        Pointer(ScriptAction::Up, {1, 1});
    }
    // The board's turn end as it sends its lists: combo finish, then judge.
    void TurnEnd() {
        BlockManager::SendCallMethodList(board->comboFinishCallMethodList);
        BlockManager::SendCallMethodList(board->judgeTimingCallMethodList);
        Step(1);
    }
    void Judge() {
        BlockManager::SendCallMethodList(board->judgeTimingCallMethodList);
        Step(1);
    }
    static std::vector<std::string> Names(const std::vector<CallMethod>& list) {
        std::vector<std::string> out;
        for (const CallMethod& m : list) out.push_back(m.methodName);
        return out;
    }
    bool HintIs(int ax, int ay, int bx, int by) {
        return board->hintBlockA.get() == At(ax, ay) && board->hintBlockB.get() == At(bx, by);
    }

    engine::Ref<SaveData> save;
    engine::Ref<MessageWindow> window;
    engine::GameObject* messageObject = nullptr;
    engine::GameObject* fingers = nullptr;
    engine::GameObject* menuFillter = nullptr;
    engine::GameObject* page = nullptr;
    ResourcesBytesLoader* loader = nullptr;
    SwapProbe* probe = nullptr;
    Tutorial* tutorial = nullptr;
};

TEST_F(TutorialTest, Stage1LessonPlaysThroughOnTheBoard) {
    MakeBoard();
    Arm(1, 0);
    // Its records: its own object, the method name, the empty text.
    for (const auto* list : {&board->swapSuccessCallMethodList, &board->judgeTimingCallMethodList,
                             &board->comboFinishCallMethodList, &stage->clearCallMethodList}) {
        ASSERT_EQ(list->size(), 1u);
        EXPECT_EQ(list->front().target.get(), tutorial->gameObject());
        EXPECT_EQ(list->front().stringParam, "");
    }
    EXPECT_EQ(Names(board->swapSuccessCallMethodList), std::vector<std::string>{"SwapSuccessTutorial"});
    EXPECT_EQ(Names(board->judgeTimingCallMethodList), std::vector<std::string>{"JudgeTimingTutorial001"});
    EXPECT_EQ(Names(board->comboFinishCallMethodList), std::vector<std::string>{"ComboFinishTutorial001"});
    EXPECT_EQ(Names(stage->clearCallMethodList), std::vector<std::string>{"FinishTutorial001"});
    board->swapSuccessCallMethodList.emplace_back(probe->gameObject(), "OnSwap", "");

    Step(1);
    EXPECT_TRUE(StepIs(&Tutorial::UpdateTutorial001));
    EXPECT_TRUE(HintIs(5, 4, 5, 5));
    EXPECT_FLOAT_EQ(board->hintTime, 0.1f);
    for (auto [x, y] : {std::pair{5, 4}, {5, 5}, {3, 5}, {4, 5}}) EXPECT_EQ(Depth(x, y), 20) << x << "," << y;
    EXPECT_EQ(Depth(0, 0), kTemplateSpriteDepth);
    EXPECT_EQ(board->hintMark->depth(), 22);
    EXPECT_TRUE(window->openFlag());
    EXPECT_EQ(window->text(), "色を3つそろえよう！");
    EXPECT_FALSE(stage->footerItem->activeSelf());

    // Only the pair can be caught.
    EXPECT_EQ(Touchable(), (std::vector<std::string>{"5,4", "5,5"}));
    for (auto [x, y] : {std::pair{3, 5}, {4, 5}, {5, 3}, {6, 4}, {0, 0}}) {
        Tap(x, y);
        EXPECT_FALSE(board->catchBlock) << "caught " << x << "," << y;
    }

    // The swap: accepted, the hook runs once and leaves the list; the probe after it still runs.
    bool permissionTakenAtSwap = false;
    int countChanges = 0;
    int lastCount = 0;
    bool windowOpenAtStep2 = false;
    bool loweredAtStep2 = false;
    const puzzletest::TurnResult turn = Drag(Swap{5, 4, 0, 1}, [&] {
        if (tutorial->swapSuccess && probe->swaps == 1 && !permissionTakenAtSwap)
            permissionTakenAtSwap = Touchable().empty();
        if (tutorial->count != lastCount) {
            ++countChanges;
            lastCount = tutorial->count;
            windowOpenAtStep2 = window->openFlag();
            loweredAtStep2 = AllSpritesAt(0);
        }
    });
    EXPECT_TRUE(turn.accepted);
    ASSERT_TRUE(turn.settled);
    EXPECT_GE(turn.waves, 2) << "the grid's fall makes a second wave";
    EXPECT_TRUE(permissionTakenAtSwap);
    EXPECT_EQ(probe->swaps, 1);
    EXPECT_TRUE(tutorial->swapSuccess);
    EXPECT_EQ(Names(board->swapSuccessCallMethodList), std::vector<std::string>{"OnSwap"});

    // The cascade's turn end counted once; step 2 was set up after the judge hook lowered and
    // closed everything (else its window would be closed).
    EXPECT_EQ(tutorial->count, 1);
    EXPECT_EQ(countChanges, 1);
    EXPECT_TRUE(windowOpenAtStep2);
    EXPECT_TRUE(loweredAtStep2);
    EXPECT_TRUE(StepIs(&Tutorial::UpdateTutorial001_02));
    EXPECT_TRUE(window->openFlag());
    EXPECT_EQ(window->text(), "スコアを稼ごう！");
    EXPECT_EQ(messageObject->transform().localPosition, (Vector3{0, 225, 0}));
    for (const auto& f : tutorial->fingerList) EXPECT_EQ(f->transform().localPosition, (Vector3{4, 333, 0}));
    EXPECT_FALSE(tutorial->fingerMoveFlag);
    EXPECT_FLOAT_EQ(board->hintTime, 5.0f);
    EXPECT_TRUE(AllTouchable());

    // A tap closes it; the step stays.
    TapAnywhere();
    EXPECT_FALSE(window->openFlag());
    EXPECT_TRUE(StepIs(&Tutorial::UpdateTutorial001_02));

    // A second accepted swap no longer reaches the swap hook: permission stays.
    const std::vector<Swap> legal = puzzletest::LegalSwaps(*board);
    ASSERT_FALSE(legal.empty());
    bool touchableAtSecondSwap = false;
    const puzzletest::TurnResult second = Drag(legal.front(), [&] {
        if (probe->swaps == 2 && !touchableAtSecondSwap) touchableAtSecondSwap = AllTouchable();
    });
    ASSERT_TRUE(second.settled);
    EXPECT_EQ(probe->swaps, 2);
    EXPECT_TRUE(touchableAtSecondSwap);
}

TEST_F(TutorialTest, StageTextFollowsTheTextLanguage) {
    engine::Settings::SetInt(MainManager::settingLanguageKey, MainManager::languageEnglish);
    Arm(1, 0);
    EXPECT_EQ(window->text(), "Line up 3 marks.");
}

struct ArmCase {
    const char* name;
    int stage;
    int stars;
    WorldManager::Mode mode;
    bool endless;
    Tutorial::Step step;
    bool footerHidden;
};

void PrintTo(const ArmCase& c, std::ostream* os) { *os << c.name; }

class TutorialArmTest : public TutorialTest, public ::testing::WithParamInterface<ArmCase> {};

TEST_P(TutorialArmTest, InitArmsAtMostTheStagesLesson) {
    const ArmCase& c = GetParam();
    WorldManager::worldMode = c.mode;
    DifficultStageData::stageNumber = c.stage;
    StageData::endlessEventFlag = c.endless;
    Arm(c.stage, c.stars);
    EXPECT_TRUE(StepIs(c.step));
    EXPECT_EQ(!stage->footerItem->activeSelf(), c.footerHidden);
}

using M = WorldManager::Mode;
using T = Tutorial;
INSTANTIATE_TEST_SUITE_P(
    Cases, TutorialArmTest,
    ::testing::Values(ArmCase{"Stage1", 1, 0, M::Normal, false, &T::UpdateTutorial001, true},
                      ArmCase{"Stage1Starred", 1, 1, M::Normal, false, &T::UpdateDummy, true},
                      ArmCase{"Stage1Difficult", 1, 0, M::Difficult, false, &T::UpdateDummy, false},
                      ArmCase{"Stage1Endless", 1, 0, M::Normal, true, &T::UpdateDummy, false},
                      ArmCase{"Stage2", 2, 1, M::Normal, false, &T::UpdateTutorial002, true},
                      ArmCase{"Stage3", 3, 2, M::Normal, false, &T::UpdateTutorialSame4, true},
                      ArmCase{"Stage4", 4, 3, M::Normal, false, &T::UpdateTutorialBomb, true},
                      ArmCase{"Stage5", 5, 4, M::Normal, false, &T::UpdateTutorialSame5, true},
                      ArmCase{"Stage6", 6, 5, M::Normal, false, &T::UpdateTutorialSpecial, true},
                      ArmCase{"Stage7", 7, 6, M::Normal, false, &T::UpdateTutorial003, true},
                      ArmCase{"Stage8", 8, 7, M::Normal, false, &T::UpdateTutorialHammer, false},
                      // Records are counted, whichever stages hold them.
                      ArmCase{"Stage8EightRecords", 8, 8, M::Normal, false, &T::UpdateDummy, false},
                      ArmCase{"Stage9", 9, 0, M::Normal, false, &T::UpdateDummy, false},
                      ArmCase{"Stage10", 10, 9, M::Normal, false, &T::UpdateTutorial010, true},
                      ArmCase{"Stage15", 15, 14, M::Normal, false, &T::UpdateTutorial015, false},
                      ArmCase{"Stage37", 37, 36, M::Normal, false, &T::UpdateTutorial037, true},
                      ArmCase{"Picture320", 320, 0, M::Normal, false, &T::UpdateGimmickTutorial, false},
                      ArmCase{"Picture346", 346, 0, M::Normal, false, &T::UpdateGimmickTutorial, false},
                      ArmCase{"Picture346Starred", 346, 346, M::Normal, false, &T::UpdateDummy, false}),
    [](const ::testing::TestParamInfo<ArmCase>& info) { return std::string(info.param.name); });

TEST_F(TutorialTest, InitBeforeTheFirstFrameKeepsItsLesson) {
    // No frame has run yet: the tutorial's first frame comes after Init.
    Arm(1, 0);
    Step(2);
    EXPECT_TRUE(StepIs(&Tutorial::UpdateTutorial001));
}

TEST_F(TutorialTest, PicturePageShowsTheSamplePictureUntilATap) {
    MakeBoard();
    Arm(346, 0);
    EXPECT_EQ(loader->assetName, "gimmick_jp_10");
    auto* renderer = loader->GetComponent<engine::media::Renderer>();
    ASSERT_TRUE(renderer->sharedMaterial && renderer->sharedMaterial->mainTexture) << "the sample picture loads";
    EXPECT_GT(renderer->sharedMaterial->mainTexture->width(), 0);
    EXPECT_TRUE(page->activeSelf());
    EXPECT_FALSE(messageObject->activeSelf());
    EXPECT_TRUE(window->openFlag());

    Step(1);
    EXPECT_TRUE(Touchable().empty());
    TapAnywhere();
    EXPECT_FALSE(window->openFlag());
    EXPECT_TRUE(AllTouchable());
    EXPECT_TRUE(StepIs(&Tutorial::UpdateDummy));
}

TEST_F(TutorialTest, Stage3StepsChangeAtTurnEnds1To3) {
    MakeBoard();
    Arm(3, 0);
    Step(1);
    EXPECT_TRUE(HintIs(7, 5, 7, 6));
    EXPECT_EQ(OverlayDepth(7, 6), 21);
    EXPECT_EQ(Touchable(), (std::vector<std::string>{"7,5", "7,6"}));

    // A long cascade judges many times but ends its turn once.
    Judge();
    Judge();
    EXPECT_TRUE(StepIs(&Tutorial::UpdateTutorialSame4));
    TurnEnd();
    EXPECT_TRUE(StepIs(&Tutorial::UpdateTutorialSame4_02));
    EXPECT_TRUE(HintIs(7, 7, 8, 7));
    EXPECT_TRUE(window->openFlag());
    EXPECT_EQ(window->text(), "さっそく使ってみよう！");
    EXPECT_EQ(Depth(7, 8), 20);

    // A later step does not open its window again once a judge closed it.
    Judge();
    Step(5);
    EXPECT_FALSE(window->openFlag());

    TurnEnd();
    EXPECT_TRUE(StepIs(&Tutorial::UpdateTutorialSame4_03));
    EXPECT_TRUE(HintIs(1, 6, 2, 6));
    EXPECT_EQ(window->text(), "同じ色を縦に4つ揃えると横消しブロックに変わるよ！");
    TurnEnd();
    EXPECT_TRUE(StepIs(&Tutorial::UpdateTutorialSame4_04));
    EXPECT_TRUE(HintIs(2, 8, 3, 8));
    EXPECT_EQ(tutorial->count, 3);
    EXPECT_EQ(Names(board->comboFinishCallMethodList), std::vector<std::string>{"ComboFinishTutorialSame4"});

    // Its judge hook ends the lesson.
    Judge();
    EXPECT_TRUE(StepIs(&Tutorial::UpdateDummy));
    EXPECT_FLOAT_EQ(board->hintTime, 5.0f);
    EXPECT_TRUE(AllTouchable());
}

TEST_F(TutorialTest, Stage6SecondJudgeSetsStep2AgainAndAnIdleStepIgnoresIt) {
    MakeBoard();
    Arm(6, 0);
    Step(1);
    EXPECT_TRUE(HintIs(4, 6, 4, 5));

    Judge();
    EXPECT_TRUE(StepIs(&Tutorial::UpdateTutorialSpecial2));
    EXPECT_FALSE(fingers->activeSelf());
    EXPECT_EQ(window->text(), "他の特殊ブロックでも試してみてね！");
    EXPECT_FLOAT_EQ(board->hintTime, 5.0f);

    // A second judge during the same cascade sets step 2 up again.
    fingers->SetActive(true);
    board->hintTime = 0.1f;
    Judge();
    EXPECT_TRUE(StepIs(&Tutorial::UpdateTutorialSpecial2));
    EXPECT_FALSE(fingers->activeSelf());
    EXPECT_FLOAT_EQ(board->hintTime, 5.0f);

    // Step 2 ends on a tap; after that its judge hook does nothing.
    EXPECT_TRUE(window->openFlag());
    TapAnywhere();
    EXPECT_TRUE(StepIs(&Tutorial::UpdateDummy));
    EXPECT_TRUE(AllTouchable());
    fingers->SetActive(true);
    At(0, 0)->sprite->SetDepth(20);
    Judge();
    EXPECT_TRUE(fingers->activeSelf());
    EXPECT_EQ(Depth(0, 0), 20);
    EXPECT_TRUE(StepIs(&Tutorial::UpdateDummy));
}

TEST_F(TutorialTest, Stage2LiftsThePanelBlocksUntilATap) {
    MakeBoard();
    At(1, 1)->plateLife = 1;
    At(6, 8)->plateLife = 2;
    Arm(2, 0);
    EXPECT_EQ(window->text(), "後ろのパネルを壊そう！");
    Step(1);
    for (Block* b : {At(1, 1), At(6, 8)}) {
        EXPECT_EQ(b->sprite->depth(), 21);
        EXPECT_EQ(b->plateSprite->depth(), 20);
    }
    EXPECT_EQ(Depth(0, 0), kTemplateSpriteDepth);
    EXPECT_TRUE(AllTouchable()) << "no restriction";
    TapAnywhere();
    EXPECT_FALSE(window->openFlag());
    for (Block* b : {At(1, 1), At(6, 8)}) {
        EXPECT_EQ(b->sprite->depth(), 0);
        EXPECT_EQ(b->plateSprite->depth(), -1);
    }
}

TEST_F(TutorialTest, Stage10PointsAtItsPairUntilItsJudgeHook) {
    MakeBoard();
    Arm(10, 0);
    EXPECT_FALSE(stage->footerItem->activeSelf());
    Step(1);
    EXPECT_TRUE(HintIs(4, 4, 4, 5));
    EXPECT_EQ(Depth(3, 5), 20);
    EXPECT_EQ(Depth(5, 5), 20);
    EXPECT_EQ(Touchable(), (std::vector<std::string>{"4,4", "4,5"}));
    Judge();
    EXPECT_TRUE(StepIs(&Tutorial::UpdateDummy));
    EXPECT_TRUE(AllTouchable());
    EXPECT_TRUE(AllSpritesAt(0));
    EXPECT_FALSE(window->openFlag());
    EXPECT_FLOAT_EQ(board->hintTime, 5.0f);
}

TEST_F(TutorialTest, HammerLessonGrantsOneHammerOnlyToAPlayerWithout) {
    const struct {
        int before;
        int after;
    } cases[] = {{0, 1}, {-2, 1}, {3, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        save->data.hammerPoint = c.before;
        Arm(8, 0);
        EXPECT_EQ(save->data.hammerPoint, c.after);
        EXPECT_EQ(tutorial->hammerPoint, c.after);
    }
}

TEST_F(TutorialTest, HammerLessonWaitsForAHammerToBeUsed) {
    MakeBoard();
    save->data.hammerPoint = 0;
    Arm(8, 0);
    EXPECT_EQ(stage->hammerObject->transform().localPosition, (Vector3{150, -300, -1000}));
    EXPECT_EQ(stage->hammerPanel->depth(), 8);
    EXPECT_FALSE(menuFillter->activeSelf());
    Step(1);
    EXPECT_TRUE(Touchable().empty()) << "no swapping during the lesson";
    EXPECT_EQ(stage->hammerSprite->depth(), 20);
    EXPECT_EQ(stage->restHammerText->depth(), 21);

    stage->useHammerFlagValue = true;
    Step(1);
    EXPECT_EQ(stage->hammerObject->transform().localPosition, (Vector3{150, -300, 0}));
    EXPECT_EQ(stage->hammerSprite->depth(), 22);
    EXPECT_EQ(stage->restHammerText->depth(), 23);
    EXPECT_TRUE(AllSpritesAt(21));
    EXPECT_FALSE(fingers->activeSelf());

    // The hammer is used: the lesson ends.
    save->data.hammerPoint = 0;
    stage->useHammerFlagValue = false;
    Step(1);
    EXPECT_TRUE(StepIs(&Tutorial::UpdateDummy));
    EXPECT_EQ(stage->hammerSprite->depth(), 5);
    EXPECT_EQ(stage->restHammerText->depth(), 6);
    EXPECT_TRUE(AllTouchable());
    EXPECT_TRUE(AllSpritesAt(0));
    EXPECT_FALSE(stage->footerItem->activeSelf());
}

TEST_F(TutorialTest, FingersTrailTheFirstBy02Seconds) {
    Step(1);
    tutorial->SetFinger({0, 0, 0}, {100, 0, 0}, {0, 0, 60}, true);
    EXPECT_TRUE(fingers->activeSelf());
    tutorial->fingerMoveLoopTimer = 0.3f - puzzletest::kFrame;
    Step(1);
    const float expected[] = {30, 10, 0};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(tutorial->fingerList[i]->transform().localPosition.x, expected[i], 1e-3) << i;
        EXPECT_NEAR(tutorial->fingerList[i]->transform().localEulerAngles().z, 60, 1e-3);
    }
    // Past 1 the phase starts again.
    tutorial->fingerMoveLoopTimer = 1.0f - puzzletest::kFrame / 2;
    Step(1);
    for (const auto& f : tutorial->fingerList) EXPECT_NEAR(f->transform().localPosition.x, 0, 1e-3);
    // A standing finger does not move.
    tutorial->SetFinger({5, 5, 0}, {100, 0, 0}, {0, 0, 0}, false);
    Step(10);
    for (const auto& f : tutorial->fingerList) EXPECT_EQ(f->transform().localPosition, (Vector3{5, 5, 0}));
}

TEST_F(TutorialTest, FooterButtonsHiddenWhileSevenOrFewerStagesAreStarred) {
    const struct {
        int stars;
        bool hidden;
    } cases[] = {{0, true}, {7, true}, {8, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stars);
        stage->shuffleObject->SetActive(true);
        stage->skillCatObject->SetActive(true);
        stage->footerBackground->SetWidth(120);
        Arm(50, c.stars);  // no lesson on stage 50: the footer rule holds in every stage
        Step(1);
        EXPECT_EQ(!stage->shuffleObject->activeSelf(), c.hidden);
        EXPECT_EQ(!stage->skillCatObject->activeSelf(), c.hidden);
        EXPECT_EQ(stage->footerBackground->width(), c.hidden ? 88 : 120);
        EXPECT_EQ(stage->footerBackground->height(), 64);
    }
}

}  // namespace
