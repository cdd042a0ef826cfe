// The lessons of the tutorial stages: their texts, cells, fingers, hooks and step changes.
#include <array>

#include "app/Tutorial.h"
#include "foundation/ui/MessageWindow.h"
#include "puzzle/Block.h"
#include "puzzle/BlockManager.h"
#include "stage/StageModeManager.h"
#include "storage/SaveData.h"

using engine::Vector3;
using Guided = Tutorial::GuidedStep;
using Text = Tutorial::Text;

namespace {

// SetUpGuidedStep writes the same rotation as a literal for the later steps, so a change here has
// to be made there too.
constexpr Vector3 kSwingRot{0, 0, 60};
const Text kUseRightAway{"さっそく使ってみよう！", "Let's use right away!"};

// Stage 1: matching three.
const Text kStage1Text{"色を3つそろえよう！", "Line up 3 marks."};
const Text kStage1ScoreText{"スコアを稼ごう！", "Let's increase the score."};
// The fields are filled by position, so their order must follow GuidedStep; swapping hintA and
// hintB there would still compile. Here the block at column 5, row 4 moves down to row 5, where it
// joins columns 3 and 4 to make three in a row.
const Guided kStage1{kStage1Text,
                     {5, 4},
                     {5, 5},
                     false,
                     {{3, 5}, {4, 5}},
                     {},
                     {84, 43, 0},
                     {84, -13.5f, 0},
                     "JudgeTimingTutorial001",
                     "ComboFinishTutorial001",
                     true};
// The hammer lesson of stage 8 places its message here as well.
constexpr Vector3 kStage1MessagePos{0, 225, 0};
constexpr Vector3 kStage1FingerPos{4, 333, 0};

// Stage 2: background panels.
const Text kStage2Text{"後ろのパネルを壊そう！", "Break the background panel."};

// Stage 3: lines of four.
const std::array<Guided, 4> kSame4{{
    {{"同じ色を横に4つ揃えると縦消しブロックに変わるよ！",
      "If 4 same color blocks are arranged horizontally, vertical-cutting block will appear!"},
     {7, 5},
     {7, 6},
     false,
     {{5, 6}, {6, 6}, {8, 6}},
     {{7, 6}},
     {188, -10, 0},
     {188, -62, 0},
     "JudgeTimingTutorialSame4",
     "ComboFinishTutorialSame4",
     true},
    {kUseRightAway,
     {7, 7},
     {8, 7},
     true,
     {{7, 6}, {7, 8}},
     {{7, 6}},
     {183, -113, 0},
     {235, -113, 0},
     nullptr,
     nullptr,
     true},
    {{"同じ色を縦に4つ揃えると横消しブロックに変わるよ！",
      "If 4 same color blocks are arranged vertically, horizontal-cutting block will appear!"},
     {1, 6},
     {2, 6},
     true,
     {{2, 5}, {2, 7}, {2, 8}},
     {},
     {-129, -61, 0},
     {-77, -61, 0},
     nullptr,
     nullptr,
     true},
    {kUseRightAway,
     {2, 8},
     {3, 8},
     true,
     {{3, 6}, {3, 7}},
     {},
     {-77, -165, 0},
     {-25, -165, 0},
     "JudgeTimingTutorialSame4_04",
     nullptr,
     true},
}};

// Stage 4: the bomb.
const std::array<Guided, 2> kBomb{{
    {{"縦と横に3つずつ揃えると\n爆弾ブロックに変わるよ！",
      "A bomb block will appear when 3 same color blocks are arranged both vertical and horizontal!"},
     {3, 5},
     {4, 5},
     true,
     {{4, 3}, {4, 4}, {5, 5}, {6, 5}},
     {{4, 5}, {4, 6}},
     {-20, -13.5f, 0},
     {32, -13.5f, 0},
     "JudgeTimingTutorialBomb",
     "ComboFinishTutorialBomb",
     true},
    {kUseRightAway,
     {4, 5},
     {4, 6},
     true,
     {{4, 7}, {4, 8}},
     {},
     {32, -13.5f, 0},
     {32, -65.5f, 0},
     "JudgeTimingTutorialBomb_02",
     nullptr,
     false},
}};

// Stage 5: the rainbow.
const std::array<Guided, 2> kSame5{{
    {{"同じ色を5つ揃えると\nレインボーブロックに変わるよ！",
      "When 5 same color blocks are arranged together, rainbow block will appear!"},
     {4, 4},
     {4, 5},
     true,
     {{2, 5}, {3, 5}, {5, 5}, {6, 5}},
     {{4, 5}},
     {32, 43, 0},
     {32, -13.5f, 0},
     "JudgeTimingTutorialSame5",
     "ComboFinishTutorialSame5",
     true},
    {kUseRightAway,
     {4, 4},
     {4, 5},
     true,
     {},
     {},
     {32, 43, 0},
     {32, -13.5f, 0},
     "JudgeTimingTutorialSame5_02",
     nullptr,
     false},
}};

// Stage 6: two specials swapped.
const Guided kSpecial{
    {"特殊ブロック同士を交換してみよう！", "Let's see impact by replacing special blocks each other!"},
    {4, 6},
    {4, 5},
    true,
    {},
    {},
    {32, -13.5f, 0},
    {32, -65.5f, 0},
    "JudgeTimingTutorialSpecial",
    nullptr,
    true};
const Text kSpecialAfterText{"他の特殊ブロックでも試してみてね！",
                             "Lets play & see impact by using other special blocks."};

// Stage 7: the dog food.
const Text kStage7Text{"わんこの餌を一番下に落とそう！", "Drop the dog food to the bottom."};

// Stage 8: the hammer.
const Text kHammerText{"ハンマーを使ってみよう！\n好きなブロックを破壊できるよ！",
                       "Lets use the Hammer!\nYou can destroy your favorite block!"};
constexpr Vector3 kHammerFingerPos{192, -198, 0};
constexpr Vector3 kHammerFingerRot{0, 0, -180};
// Applied to the hammer panel once, when the lesson is armed.
constexpr int kHammerPanelDepth = 8;
constexpr float kHammerAway = 1000;  // along −z while the lesson waits
// The hammer button and its count: while waiting, while aiming, and after the lesson.
constexpr int kHammerButtonWait = 20, kHammerCountWait = 21;
// While aiming, the blocks stand at 21 and their plates at 20, so the button and its count need 22
// and 23 to stay above them.
constexpr int kHammerButtonAim = 22, kHammerCountAim = 23;
constexpr int kHammerButtonRest = 5, kHammerCountRest = 6;

// Stage 10: obstacles.
const Guided kStage10{{"障害物を壊そう！", "Break the obstacle panel."},
                      {4, 4},
                      {4, 5},
                      false,
                      {{3, 5}, {5, 5}},
                      {},
                      {32, 38.5f, 0},
                      {32, -14.5f, 0},
                      "JudgeTimingTutorial010",
                      nullptr,
                      false};
// Stage 10's enemy lesson (not armed).
const Text kStage4EnemyText{"敵の隣のブロックを壊そう！", "Let's break the block next to the enemy."};

// Stage 15: the time limit.
const Text kStage15Text{"時間内にミッションクリアしよう！", "Let's clear the mission in time."};
constexpr Vector3 kStage15MessagePos{0, 281, 0};
constexpr Vector3 kStage15FingerPos{110, 323, 0};
constexpr Vector3 kStage15FingerRot{0, 0, 300};

// Stage 37: cages.
const Guided kStage37{{"檻を壊そう！", "Break the cage panel."},
                      {7, 1},
                      {7, 2},
                      false,
                      {},
                      {},
                      {188, 194.5f, 0},
                      {188, 142.5f, 0},
                      "JudgeTimingTutorial037",
                      nullptr,
                      false};

// The picture pages and their stages.
constexpr int kPictureStage7 = 320;
// The number in the constant's name is that of the picture, as in "gimmick_jp_10"; the value is
// the stage that shows it.
constexpr int kPictureStage10 = 346;

// The pointer leads into the SaveData instance, so writes through it change the live save state.
// It is null while there is no instance, and callers have to test for that.
SaveData::Data* Save() {
    SaveData* save = SaveData::instance.get();
    return save ? &save->data : nullptr;
}

// The two overloads skip an empty reference, so a block without a plate sprite needs no test at
// the call.
void SetDepth(const engine::Ref<engine::ui::Sprite>& s, int depth) {
    if (s) s->SetDepth(depth);
}
void SetDepth(const engine::Ref<engine::ui::Label>& l, int depth) {
    if (l) l->SetDepth(depth);
}

}  // namespace

// ---- Stage 1.
void Tutorial::InitTutorial001() {
    // The lesson starts with a hook-driven swap and then a message dismissed by a tap, so only its
    // first part uses a GuidedStep. The pair itself is not forced here but by UpdateTutorial001 on
    // its first frame.
    if (!Due(1)) return;
    HideFooterItem();
    updateFunc = &Tutorial::UpdateTutorial001;
    OpenWindow(kStage1.text);
    if (BlockManager* board = blockManager.get()) board->hintTime = kGuidedHintTime;
    SetFinger(kStage1.fingerStart, kStage1.fingerGoal, kSwingRot, true);
    AddHooks(kStage1);
    if (StageModeManager* stage = stageModeManager.get()) AddHook(stage->clearCallMethodList, "FinishTutorial001");
}

void Tutorial::UpdateTutorial001() {
    if (ResultShowing()) return;
    if (count > 0) {
        // The second part points at no pair, so the short delay used for the guided swap ends
        // here.
        if (BlockManager* board = blockManager.get()) board->hintTime = kNormalHintTime;
        InitUpdateTutorial001_02();
        updateFunc = &Tutorial::UpdateTutorial001_02;
        return;
    }
    if (swapSuccess) return;
    // Repeated every frame until the swap succeeds, so the pair, its depths and the permission are
    // restored if the board changes them.
    SetGuidedHint(kStage1);
    if (BoardIdle()) OpenWindow();
}

// Gives back the permission that SwapSuccessTutorial took away. Stage 1 can do so at once because
// no second guided swap follows.
void Tutorial::JudgeTimingTutorial001() {
    LowerSprites();
    SetForgive(true);
    CloseWindow();
}

void Tutorial::InitUpdateTutorial001_02() {
    if (ResultShowing()) return;
    OpenWindow(kStage1ScoreText);
    if (engine::GameObject* placement = messageObject.get()) placement->transform().localPosition = kStage1MessagePos;
    // Start and goal are equal and moveFlag is false, so the fingers stop swinging and rest on one
    // spot.
    SetFinger(kStage1FingerPos, kStage1FingerPos, {0, 0, 0}, false);
}

void Tutorial::UpdateTutorial001_02() {
    if (!Tapped()) return;
    CloseWindow();
    EachBlock([this](Block* b) {
        if (b->plateLife > 0) LiftSprite(b, kRestDepth);
    });
}

// ---- Stage 2.
void Tutorial::InitTutorial002() {
    if (!Due(2)) return;
    // With the result showing, neither the window nor the lift is requested; the step is still set
    // but has nothing to do until a window opens.
    if (!ResultShowing()) {
        OpenWindow(kStage2Text);
        flag = true;
    }
    updateFunc = &Tutorial::UpdateTutorial002;
}

void Tutorial::UpdateTutorial002() {
    if (flag) {
        // Cleared at once so the lift happens a single time; repeated each frame it would undo the
        // lowering done after the tap.
        flag = false;
        EachBlock([](Block* b) {
            if (b->plateLife <= 0) return;
            // The sprite goes to 21 and its plate to 20, which keeps the block in front of its
            // plate just as the rest depths 0 and −1 do.
            SetDepth(b->sprite, kLiftOverlayDepth);
            SetDepth(b->plateSprite, kLiftDepth);
        });
    }
    if (!Tapped()) return;
    CloseWindow();
    EachBlock([](Block* b) {
        if (b->plateLife <= 0) return;
        SetDepth(b->sprite, kRestDepth);
        SetDepth(b->plateSprite, kPlateRestDepth);
    });
}

// ---- Stage 3.
void Tutorial::TutorialSame4() {
    // Text, hooks and finger are set here, but the hint is left to FirstGuidedFrame, which also
    // repeats it. The bomb and rainbow lessons start in the same way.
    if (!Due(3)) return;
    updateFunc = &Tutorial::UpdateTutorialSame4;
    OpenWindow(kSame4[0].text);
    AddHooks(kSame4[0]);
    SetFinger(kSame4[0].fingerStart, kSame4[0].fingerGoal, kSwingRot, true);
}

// ComboFinishTutorialSame4 raises count at each turn end. The first makes it 1 and brings up
// kSame4[1], the second 2 and kSame4[2], the third 3 and kSame4[3]. The later table entries name
// no combo-finish hook, so the record added with the first step has to serve all three changes.
void Tutorial::UpdateTutorialSame4() { FirstGuidedFrame(kSame4[0], kSame4[1], &Tutorial::UpdateTutorialSame4_02); }
void Tutorial::UpdateTutorialSame4_02() { MoveOn(1, kSame4[2], &Tutorial::UpdateTutorialSame4_03); }
void Tutorial::UpdateTutorialSame4_03() { MoveOn(2, kSame4[3], &Tutorial::UpdateTutorialSame4_04); }

// Permission stays off on purpose of the flow: the swap hook removed it, and the next step gives
// it to its own pair only. Calling SetForgive(true) here would let the player swap other blocks in
// between.
void Tutorial::JudgeTimingTutorialSame4() {
    LowerSprites();
    CloseWindow();
}

// Ends the lesson. The last swap took all permission away and no further step will restore it, so
// without SetForgive(true) the board would stay locked.
void Tutorial::JudgeTimingTutorialSame4_04() {
    if (BlockManager* board = blockManager.get()) board->hintTime = kNormalHintTime;
    updateFunc = &Tutorial::UpdateDummy;
    SetForgive(true);
}

// ---- Stage 4.
void Tutorial::TutorialBomb() {
    if (!Due(4)) return;
    updateFunc = &Tutorial::UpdateTutorialBomb;
    OpenWindow(kBomb[0].text);
    AddHooks(kBomb[0]);
    SetFinger(kBomb[0].fingerStart, kBomb[0].fingerGoal, kSwingRot, true);
}

void Tutorial::UpdateTutorialBomb() { FirstGuidedFrame(kBomb[0], kBomb[1], &Tutorial::UpdateTutorialBomb_02); }

// As in stage 3, the board stays locked until the second step unlocks its pair.
void Tutorial::JudgeTimingTutorialBomb() {
    LowerSprites();
    CloseWindow();
}

// The second step has no swap hook, so its pair keeps permission until this call opens the whole
// board. The step that is left running is empty and cannot force the hint again.
void Tutorial::JudgeTimingTutorialBomb_02() {
    SetForgive(true);
    CloseWindow();
    if (BlockManager* board = blockManager.get()) board->hintTime = kNormalHintTime;
}

// ---- Stage 5.
void Tutorial::TutorialSame5() {
    if (!Due(5)) return;
    updateFunc = &Tutorial::UpdateTutorialSame5;
    OpenWindow(kSame5[0].text);
    AddHooks(kSame5[0]);
    SetFinger(kSame5[0].fingerStart, kSame5[0].fingerGoal, kSwingRot, true);
}

void Tutorial::UpdateTutorialSame5() { FirstGuidedFrame(kSame5[0], kSame5[1], &Tutorial::UpdateTutorialSame5_02); }

void Tutorial::JudgeTimingTutorialSame5() {
    LowerSprites();
    CloseWindow();
}

// Stage 5 ends through the bomb's hook, so a change to that ending affects this lesson too.
void Tutorial::JudgeTimingTutorialSame5_02() { JudgeTimingTutorialBomb_02(); }

// ---- Stage 6.
void Tutorial::TutorialSpecial() {
    if (!Due(6)) return;
    updateFunc = &Tutorial::UpdateTutorialSpecial;
    OpenWindow(kSpecial.text);
    SetFinger(kSpecial.fingerStart, kSpecial.fingerGoal, kSwingRot, true);
    AddHooks(kSpecial);
}

void Tutorial::UpdateTutorialSpecial() {
    if (ResultShowing()) return;
    // The cells are looked up again each frame, so the lift goes to whichever blocks stand there
    // now. The forced hint must not run here, as it would unlock the pair again.
    if (swapSuccess) {
        // The pair keeps standing out while it goes off.
        for (CellXY c : {kSpecial.hintA, kSpecial.hintB}) {
            LiftSprite(Cell(c), kLiftDepth);
            LiftOverlay(Cell(c), kLiftOverlayDepth);
        }
        return;
    }
    if (BoardIdle()) OpenWindow();
    SetGuidedHint(kSpecial);
}

void Tutorial::JudgeTimingTutorialSpecial() {
    // The hook can be called again by later turns. Once the lesson has gone idle it must do
    // nothing, or it would bring the second message back during normal play.
    if (updateFunc == &Tutorial::UpdateDummy) return;
    LowerSprites();
    // LowerSprites touches the block sprites only, so the overlays raised to 21 need their own
    // pass; depth 1 keeps them just in front of sprites at 0.
    EachBlock([this](Block* b) { LiftOverlay(b, kOverlayRestDepth); });
    if (BlockManager* board = blockManager.get()) board->hintTime = kNormalHintTime;
    // Only the text changes here; UpdateTutorialSpecial2 calls Open once the board is idle.
    if (MessageWindow* w = messageWindow.get()) w->SetText(Pick(kSpecialAfterText));
    if (engine::GameObject* f = fingers.get()) f->SetActive(false);
    updateFunc = &Tutorial::UpdateTutorialSpecial2;
}

// The board is still locked from the swap while this message waits, and the tap is what unlocks
// it. The lift is repeated each frame, so special blocks that appear meanwhile stand out as well.
void Tutorial::UpdateTutorialSpecial2() {
    if (ResultShowing()) return;
    if (BoardIdle()) OpenWindow();
    EachBlock([this](Block* b) {
        if (b->type == static_cast<int>(BlockManager::Type::Normal)) return;
        LiftSprite(b, kLiftDepth);
        LiftOverlay(b, kLiftOverlayDepth);
    });
    if (!Tapped()) return;
    LowerSprites();
    SetForgive(true);
    CloseWindow();
    // Going idle stops the per-frame lift, which would otherwise raise the sprites again, and
    // makes the judge hook return early.
    updateFunc = &Tutorial::UpdateDummy;
}

// ---- Stage 7.
void Tutorial::InitTutorial003() {
    if (!Due(7)) return;
    updateFunc = &Tutorial::UpdateTutorial003;
    OpenWindow(kStage7Text);
    // The lift waits for the first run of the step, which marks the blocks by their attribute and
    // not by fixed cells.
    flag = true;
    if (StageModeManager* stage = stageModeManager.get()) AddHook(stage->clearCallMethodList, "FinishTutorial003");
}

void Tutorial::UpdateTutorial003() {
    if (flag) {
        flag = false;
        EachBlock([this](Block* b) {
            const BlockAttribute* attr = b->attribute();
            // A block can have no attribute, so the pointer is tested before the flag is read.
            if (attr && attr->clearBlockFlag) LiftSprite(b, kLiftOverlayDepth);
        });
    }
    if (!Tapped()) return;
    CloseWindow();
    LowerSprites();
}

// ---- Stage 8.
void Tutorial::TutorialHammer() {
    if (!Due(8)) return;
    updateFunc = &Tutorial::UpdateTutorialHammer;
    OpenWindow(kHammerText);
    if (engine::GameObject* placement = messageObject.get()) placement->transform().localPosition = kStage1MessagePos;
    if (engine::GameObject* filter = menuFillter.get()) filter->SetActive(false);
    if (StageModeManager* stage = stageModeManager.get()) {
        if (engine::ui::Panel* panel = stage->hammerPanel.get()) {
            panel->SetDepth(kHammerPanelDepth);
            // Off and on again, so the panel takes its new depth among the others.
            panel->gameObject()->SetActive(false);
            panel->gameObject()->SetActive(true);
        }
        if (engine::GameObject* hammer = stage->hammerObject.get()) {
            // The place is saved before the move, since UpdateTutorialHammer puts the button back
            // there once the player starts aiming.
            hammerPos = hammer->transform().localPosition;
            hammer->transform().localPosition = hammerPos - Vector3{0, 0, kHammerAway};
        }
    }
    // Start and goal are the same, so the fingers stay on the button although moveFlag is true.
    SetFinger(kHammerFingerPos, kHammerFingerPos, kHammerFingerRot, true);
    if (SaveData::Data* save = Save()) {
        // Guarantees one hammer to try: a saved 0 becomes 1, while a saved 3 stays 3. The value is
        // then remembered as the mark to compare with.
        if (save->hammerPoint <= 0) save->hammerPoint = 1;
        hammerPoint = save->hammerPoint;
    }
}

void Tutorial::UpdateTutorialHammer() {
    if (ResultShowing()) return;
    if (BoardIdle()) OpenWindow();
    StageModeManager* stage = stageModeManager.get();
    // The two branches set opposite states every frame, so leaving the aiming mode without a hit
    // puts blocks, button and finger back into the waiting look.
    if (stage && stage->useHammerFlagValue) {
        EachBlock([](Block* b) {
            SetDepth(b->sprite, kLiftOverlayDepth);
            SetDepth(b->plateSprite, kLiftDepth);
        });
        SetDepth(stage->hammerSprite, kHammerButtonAim);
        SetDepth(stage->restHammerText, kHammerCountAim);
        if (engine::GameObject* f = fingers.get()) f->SetActive(false);
        if (engine::GameObject* hammer = stage->hammerObject.get()) hammer->transform().localPosition = hammerPos;
    } else {
        EachBlock([](Block* b) {
            SetDepth(b->sprite, kRestDepth);
            SetDepth(b->plateSprite, kPlateRestDepth);
        });
        // No swapping during the lesson.
        SetForgive(false);
        if (stage) {
            SetDepth(stage->hammerSprite, kHammerButtonWait);
            SetDepth(stage->restHammerText, kHammerCountWait);
        }
        if (engine::GameObject* f = fingers.get()) f->SetActive(true);
    }
    const SaveData::Data* save = Save();
    // The lesson adds no board hook; a change of the saved count is its end signal. If it started
    // at 1 and the save now holds 0, the values differ and the lesson finishes.
    if (save && save->hammerPoint != hammerPoint) JudgeTimingTutorialHammer();
}

void Tutorial::JudgeTimingTutorialHammer() {
    // The idle step also ends the comparison of the counts, which would otherwise stay unequal and
    // finish the lesson again each frame.
    updateFunc = &Tutorial::UpdateDummy;
    if (StageModeManager* stage = stageModeManager.get()) {
        SetDepth(stage->hammerSprite, kHammerButtonRest);
        SetDepth(stage->restHammerText, kHammerCountRest);
    }
    EachBlock([](Block* b) {
        SetDepth(b->sprite, kRestDepth);
        SetDepth(b->plateSprite, kPlateRestDepth);
        // Undoes the lock that the waiting branch renewed every frame.
        b->catchForgive = true;
    });
    CloseWindow();
    // Stage 8 lies above kFooterItemStages, so Init did not hide the bar; it goes only now that
    // the hammer has been shown.
    HideFooterItem();
}

// ---- Stage 10.
void Tutorial::InitTutorial010() {
    if (Due(10)) ArmObstacleLesson(kStage10, &Tutorial::UpdateTutorial010);
}

// Stage 10 lifts blocks of type Hinder without their overlays; stage 37 uses the same frame for
// type Lock and lifts the overlays as well.
void Tutorial::UpdateTutorial010() { ObstacleFrame(kStage10, static_cast<int>(BlockManager::Type::Hinder), false); }

void Tutorial::ArmObstacleLesson(const GuidedStep& lesson, Step step) {
    HideFooterItem();
    // Finger, hooks and step are set even while the result shows; only the window and the lift
    // request are held back.
    if (!ResultShowing()) {
        OpenWindow(lesson.text);
        flag = true;
    }
    updateFunc = step;
    SetFinger(lesson.fingerStart, lesson.fingerGoal, kSwingRot, true);
    AddHooks(lesson);
}

void Tutorial::ObstacleFrame(const GuidedStep& lesson, int kind, bool overlays) {
    if (flag) {
        flag = false;
        EachBlock([&](Block* b) {
            // The kind is compared with the block's integer type, so callers cast the enum value
            // first.
            if (b->type != kind) return;
            LiftSprite(b, kLiftDepth);
            if (overlays) LiftOverlay(b, kLiftOverlayDepth);
        });
    }
    // Neither the result nor a finished swap stops this, so the hint and the lock are renewed each
    // frame until the judge hook changes the step.
    SetGuidedHint(lesson);
}

void Tutorial::JudgeTimingTutorial010() {
    // The step has to change here, or ObstacleFrame would lock the board and lift the pair again
    // on the next frame. Stage 37 ends through this method too.
    updateFunc = &Tutorial::UpdateDummy;
    LowerSprites();
    SetForgive(true);
    CloseWindow();
    if (BlockManager* board = blockManager.get()) board->hintTime = kNormalHintTime;
}

void Tutorial::InitTutorial004() {
    // Tests the same stage as InitTutorial010 and uses the same flag and updateFunc, so the two
    // lessons cannot run side by side: the one armed later replaces the other's step.
    if (!Due(10)) return;
    OpenWindow(kStage4EnemyText);
    flag = true;
    updateFunc = &Tutorial::UpdateTutorial004;
}

void Tutorial::UpdateTutorial004() {
    if (flag) {
        flag = false;
        EachBlock([this](Block* b) {
            const BlockAttribute* attr = b->attribute();
            if (!attr || !attr->enemyFlag) return;
            LiftSprite(b, kLiftOverlayDepth);
            // The four direct neighbours, without diagonals. For an enemy at column 0, row 3 these
            // are (−1, 3), (1, 3), (0, 2) and (0, 4); Cell returns null for the first and
            // LiftSprite skips it.
            for (CellXY c : {CellXY{b->indexX - 1, b->indexY}, CellXY{b->indexX + 1, b->indexY},
                             CellXY{b->indexX, b->indexY - 1}, CellXY{b->indexX, b->indexY + 1}})
                LiftSprite(Cell(c), kLiftOverlayDepth);
        });
    }
    if (!Tapped()) return;
    CloseWindow();
    LowerSprites();
}

// ---- Stage 15.
void Tutorial::InitTutorial015() {
    if (!Due(15)) return;
    if (!ResultShowing()) OpenWindow(kStage15Text);
    updateFunc = &Tutorial::UpdateTutorial015;
    if (engine::GameObject* placement = messageObject.get()) placement->transform().localPosition = kStage15MessagePos;
    // Equal positions and moveFlag false give a still finger, turned by its own rotation.
    SetFinger(kStage15FingerPos, kStage15FingerPos, kStage15FingerRot, false);
}

void Tutorial::UpdateTutorial015() {
    // The step stays set after the tap, but does nothing while the window is closed.
    if (Tapped()) CloseWindow();
}

// ---- Stage 37.
void Tutorial::InitTutorial037() {
    if (Due(37)) ArmObstacleLesson(kStage37, &Tutorial::UpdateTutorial037);
}

void Tutorial::UpdateTutorial037() { ObstacleFrame(kStage37, static_cast<int>(BlockManager::Type::Lock), true); }

// ---- The picture pages: one picture for both text languages.
void Tutorial::InitTutorialGimmick() {
    // The stage number can match only one of the two, so one page at most opens.
    // OpenGimmickTutorial repeats the star test, which also covers a call that does not go through
    // Due.
    if (Due(kPictureStage10)) OpenGimmickTutorial("gimmick_jp_10");
    if (Due(kPictureStage7)) OpenGimmickTutorial("gimmick_jp_7");
}
