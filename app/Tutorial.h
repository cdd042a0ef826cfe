#pragma once
// The play scene's scripted lessons: at stage start Init arms the lesson of a tutorial stage of the
// normal world while fewer normal stages than its number hold a star record. A lesson talks through
// the stage's message window, points with the finger sprites, lifts sprites above the window's
// dimming layer, forces the board's hint pair and limits which blocks may be caught. The board and
// the stage flow report to it by calling its hook methods by name through their CallMethod lists.
//
// Tutorial.cpp holds the machinery; TutorialScripts.cpp the lessons of each stage.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/ui/sprite.h"
#include "foundation/core/CallMethod.h"

class Block;
class BlockManager;
class MessageWindow;
class ResourcesBytesLoader;
class StageModeManager;

class Tutorial : public engine::Behaviour {
    ENGINE_COMPONENT(Tutorial)
public:
    // A step of a lesson, called once per frame. A member pointer keeps the component copyable.
    using Step = void (Tutorial::*)();

    // A board cell: column x from the left, row y from the top.
    struct CellXY {
        int x = 0;
        int y = 0;
    };
    // A text in the two text languages.
    struct Text {
        const char* jp = "";
        const char* en = "";
    };
    // One guided swap step: its text, hint pair, what it lifts, its finger and its hooks.
    struct GuidedStep {
        Text text;
        CellXY hintA;
        CellXY hintB;
        bool pairOverlays = false;     // the pair's overlays go to 21 as well
        std::vector<CellXY> sprites;   // further block sprites lifted to 20
        std::vector<CellXY> overlays;  // further block overlays lifted to 21
        engine::Vector3 fingerStart;
        engine::Vector3 fingerGoal;
        const char* judgeHook = nullptr;  // added to the board's judge list
        const char* comboFinishHook = nullptr;
        bool swapHook = false;
    };

    // Draw depths of lifted sprites (blocks rest at 0, plates at −1).
    static constexpr int kLiftDepth = 20;
    static constexpr int kLiftOverlayDepth = 21;
    static constexpr int kHintMarkDepth = 22;
    static constexpr int kRestDepth = 0;
    static constexpr int kPlateRestDepth = -1;
    static constexpr int kOverlayRestDepth = 1;
    // Hint delays: almost at once while a lesson points at a pair, the board's own pace after it.
    static constexpr float kGuidedHintTime = 0.1f;
    static constexpr float kNormalHintTime = 5.0f;
    // Up to this many starred normal stages the shuffle and skill-dog buttons stay hidden.
    static constexpr int kFooterButtonsStars = 7;
    // Stages up to this number start with the footer item bar hidden.
    static constexpr int kFooterItemStages = 7;
    static constexpr int kFooterNarrowWidth = 88;
    static constexpr float kFingerTrail = 0.2f;  // seconds between one finger and the next

    // ---- Scene references.
    engine::Ref<StageModeManager> stageModeManager;
    engine::Ref<BlockManager> blockManager;
    engine::Ref<MessageWindow> messageWindow;
    engine::Ref<engine::GameObject> messageObject;
    engine::Ref<engine::GameObject> menuFillter;
    engine::Ref<engine::GameObject> fingers;
    std::vector<engine::Ref<engine::ui::Sprite>> fingerList;
    engine::Ref<engine::GameObject> gimmickTutorial;
    engine::Ref<ResourcesBytesLoader> gimmickTutorialResources;

    // ---- Run-time state.
    Step updateFunc = &Tutorial::UpdateDummy;
    int count = 0;      // turn ends seen by the lesson's combo-finish hook
    bool flag = false;  // lift the marked blocks on the next frame
    bool swapSuccess = false;
    CallMethod swapSuccessCallMethod;
    bool fingerMoveFlag = false;
    float fingerMoveLoopTimer = 0;
    engine::Vector3 fingerStartPosition;
    engine::Vector3 fingerGoalPosition;
    int hammerPoint = 0;
    engine::Vector3 hammerPos;

    // The idle step is set here, not on the first frame: a stage start that calls Init before
    // this component's first frame keeps the lesson it armed.
    void OnCreate() override;
    // The step, the finger, and the footer buttons hidden while few stages are starred.
    void OnFrame() override;

    // Arms at most one lesson: only in the normal world outside the endless event.
    void Init();

    // ---- Hooks and helpers of every lesson.
    // Takes all touch permission away and takes its own record off the board's swap list.
    void SwapSuccessTutorial();
    // Touch permission of every cell.
    void SetForgive(bool value);
    void SetCatchForgive(bool value);
    void SetFinger(engine::Vector3 startPos, engine::Vector3 goalPos, engine::Vector3 rot, bool moveFlag);
    void OpenGimmickTutorial(const std::string& paperName);
    void FinishTutorial001() {}
    void FinishTutorial002() {}
    void FinishTutorial003() {}
    void UpdateDummy() {}
    void UpdateGimmickTutorial();

    // ---- The lessons (TutorialScripts.cpp), in the order Init arms them.
    void InitTutorial001();
    void InitTutorial002();
    void InitTutorial003();
    void TutorialSame4();
    void TutorialSame5();
    void TutorialBomb();
    void TutorialSpecial();
    void TutorialHammer();
    void InitTutorial010();
    void InitTutorial015();
    void InitTutorial037();
    void InitTutorialGimmick();
    // Not armed by Init: the enemy lesson of stage 10.
    void InitTutorial004();

    // Stage 1.
    void UpdateTutorial001();
    void InitUpdateTutorial001_02();
    void UpdateTutorial001_02();
    void JudgeTimingTutorial001();
    void ComboFinishTutorial001() { ++count; }
    // Stage 2.
    void UpdateTutorial002();
    // Stage 3.
    void UpdateTutorialSame4();
    void UpdateTutorialSame4_02();
    void UpdateTutorialSame4_03();
    void UpdateTutorialSame4_04() {}
    void JudgeTimingTutorialSame4();
    void JudgeTimingTutorialSame4_04();
    void ComboFinishTutorialSame4() { ++count; }
    // Stage 4.
    void UpdateTutorialBomb();
    void UpdateTutorialBomb_02() {}
    void JudgeTimingTutorialBomb();
    void JudgeTimingTutorialBomb_02();
    void ComboFinishTutorialBomb() { ++count; }
    // Stage 5.
    void UpdateTutorialSame5();
    void UpdateTutorialSame5_02() {}
    void JudgeTimingTutorialSame5();
    void JudgeTimingTutorialSame5_02();
    void ComboFinishTutorialSame5() { ++count; }
    // Stage 6.
    void UpdateTutorialSpecial();
    void UpdateTutorialSpecial2();
    void JudgeTimingTutorialSpecial();
    // Stage 7.
    void UpdateTutorial003();
    // Stage 8.
    void UpdateTutorialHammer();
    void JudgeTimingTutorialHammer();
    // Stage 10 (and 37, whose judge hook is the same).
    void UpdateTutorial010();
    void JudgeTimingTutorial010();
    // Stage 15.
    void UpdateTutorial015();
    // Stage 37.
    void UpdateTutorial037();
    void JudgeTimingTutorial037() { JudgeTimingTutorial010(); }
    // Stage 10's enemy lesson.
    void UpdateTutorial004();

    static void RegisterMessages(engine::MessageTable& t);

    // ---- What the lessons read of the stage.
    // The stage number of the current world; −1 without one.
    static int StageNumber();
    // Normal stages with a star record; 0 without a save state.
    static int StarCount();
    // The lesson of `stage` is due: that stage is played and fewer stages than its number are starred.
    static bool Due(int stage);

private:
    bool ResultShowing() const;
    bool BoardIdle() const;
    // The primary pointer went down this frame while the window is open.
    bool Tapped();
    static std::string Pick(const Text& text);
    void OpenWindow();
    void OpenWindow(const Text& text);
    void CloseWindow();
    void HideFooterItem();
    Block* Cell(CellXY c) const;
    void EachBlock(const std::function<void(Block*)>& f) const;
    void LowerSprites();  // every block sprite to 0
    void LiftSprite(Block* b, int depth);
    void LiftOverlay(Block* b, int depth);
    void SetHintMarkDepth(int depth);
    void AddHook(std::vector<CallMethod>& list, const char* name);
    void AddSwapHook();
    void AddHooks(const GuidedStep& step);
    // The forced hint of a guided step: the pair, the delay, the lifts and permission to the pair only.
    void SetGuidedHint(const GuidedStep& step);
    // A later step's whole set-up: window, hooks, finger, hint.
    void SetUpGuidedStep(const GuidedStep& step);
    // The first step of a multi-step lesson: nothing while the result shows; after the first turn
    // end the next step is set up; before the first swap the window reopens on an idle board and
    // the hint set-up repeats.
    void FirstGuidedFrame(const GuidedStep& first, const GuidedStep& next, Step nextStep);
    // A later step: moves on once count passes threshold.
    void MoveOn(int threshold, const GuidedStep& next, Step nextStep);
    // Stages 10 and 37: the footer bar hidden, the window, the lift request, the finger and hooks.
    void ArmObstacleLesson(const GuidedStep& lesson, Step step);
    // Their step: blocks of the kind lifted once on request, then the forced hint every frame.
    void ObstacleFrame(const GuidedStep& lesson, int kind, bool overlays);
    void MoveFinger();
    void UpdateFooterButtons();
};
