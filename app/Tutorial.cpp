/*
 * Runs the current lesson as a small state machine: updateFunc points to the step to run, and
 * OnFrame calls it before moving the finger and refreshing the footer. Init picks the first step,
 * and a step hands over by storing another pointer. Between frames the board calls hooks by name;
 * they change count, swapSuccess or updateFunc, and the steps act on these in a later frame.
 * SetUpGuidedStep and SetGuidedHint turn the data of a GuidedStep into window text, hooks, finger
 * and hint. Touch permission lives in catchForgive of each block, so a lesson that takes it away
 * has to give it back.
 */
#include "app/Tutorial.h"

#include <algorithm>

#include "app/MainManager.h"
#include "engine/input/input.h"
#include "foundation/core/ResourcesBytesLoader.h"
#include "foundation/ui/MessageWindow.h"
#include "puzzle/Block.h"
#include "puzzle/BlockManager.h"
#include "stage/StageData.h"
#include "stage/StageModeManager.h"
#include "stage/WorldManager.h"

using engine::Vector3;

void Tutorial::OnCreate() { updateFunc = &Tutorial::UpdateDummy; }

// The idle step and the closed window come first, so the early return below leaves no step of an
// earlier call running.
void Tutorial::Init() {
    updateFunc = &Tutorial::UpdateDummy;
    CloseWindow();
    if (WorldManager::worldMode != WorldManager::Mode::Normal || StageData::endlessEventFlag) return;
    // Tests the stage number alone, not the stars: stage 7 hides the bar even when replayed, stage
    // 8 does not hide it here.
    if (StageNumber() <= kFooterItemStages) HideFooterItem();
    // Each arms only on its own stage, so at most one of them does anything.
    InitTutorial001();
    InitTutorial002();
    InitTutorial003();
    TutorialSame4();
    TutorialSame5();
    TutorialBomb();
    TutorialSpecial();
    TutorialHammer();
    InitTutorial010();
    InitTutorial015();
    InitTutorial037();
    InitTutorialGimmick();
}

// The step runs before MoveFinger, so a path a step sets with SetFinger is already used in the
// same frame.
void Tutorial::OnFrame() {
    if (updateFunc) (this->*updateFunc)();
    MoveFinger();
    UpdateFooterButtons();
}

void Tutorial::MoveFinger() {
    engine::GameObject* f = fingers.get();
    if (!f || !f->activeSelf() || !fingerMoveFlag) return;
    fingerMoveLoopTimer += engine::Time::deltaTime();
    if (fingerMoveLoopTimer > 1) fingerMoveLoopTimer = 0;
    for (size_t i = 0; i < fingerList.size(); ++i) {
        engine::ui::Sprite* s = fingerList[i].get();
        if (!s) continue;
        // Finger i trails by 0.2 × i of the path. With the timer at 0.5, finger 0 is halfway,
        // finger 1 at 0.3 and finger 2 at 0.1; max holds a finger at the start until its turn
        // comes.
        const float t = std::max(0.0f, fingerMoveLoopTimer - kFingerTrail * static_cast<float>(i));
        s->transform().localPosition = fingerStartPosition + (fingerGoalPosition - fingerStartPosition) * t;
    }
}

void Tutorial::UpdateFooterButtons() {
    // Runs each frame, so the buttons are switched off again if something activates them. With 7
    // starred stages it still acts; with 8 it returns and leaves buttons and width as they are.
    if (StarCount() > kFooterButtonsStars) return;
    StageModeManager* stage = stageModeManager.get();
    if (!stage) return;
    if (engine::GameObject* go = stage->shuffleObject.get()) go->SetActive(false);
    if (engine::GameObject* go = stage->skillCatObject.get()) go->SetActive(false);
    if (engine::ui::Sprite* bg = stage->footerBackground.get()) bg->SetWidth(kFooterNarrowWidth);
}

int Tutorial::StageNumber() { return WorldManager::GetStageNumber(); }

// The clamp makes a negative result count as no stars, so Due(1) holds for it just as for 0.
int Tutorial::StarCount() { return std::max(0, WorldManager::GetStageStarsCount(WorldManager::Mode::Normal)); }

// On stage 3 with 2 starred stages 2 < 3 holds and the lesson is due; with 3 starred it is not.
bool Tutorial::Due(int stage) { return StageNumber() == stage && StarCount() < stage; }

bool Tutorial::ResultShowing() const {
    const StageModeManager* stage = stageModeManager.get();
    return stage && stage->resultFlag;
}

bool Tutorial::BoardIdle() const {
    const BlockManager* board = blockManager.get();
    return board && board->releaseTotal == 0 && board->comboCount == 0;
}

// The open window is required so that touches during normal play do not count as dismissing a
// message.
bool Tutorial::Tapped() {
    MessageWindow* w = messageWindow.get();
    return w && w->openFlag() && engine::input::Input::pointerDown();
}

std::string Tutorial::Pick(const Text& text) { return MainManager::Japanese(false) ? text.jp : text.en; }

void Tutorial::OpenWindow() {
    if (MessageWindow* w = messageWindow.get()) w->Open();
}

void Tutorial::OpenWindow(const Text& text) {
    if (MessageWindow* w = messageWindow.get()) {
        w->Open();
        w->SetText(Pick(text));
    }
}

void Tutorial::CloseWindow() {
    if (MessageWindow* w = messageWindow.get()) w->Close();
}

void Tutorial::HideFooterItem() {
    if (StageModeManager* stage = stageModeManager.get())
        if (engine::GameObject* go = stage->footerItem.get()) go->SetActive(false);
}

// The grid is indexed row first, so y goes before x: CellXY{5, 4} reads blocks(4, 5). A cell off
// the board gives null.
Block* Tutorial::Cell(CellXY c) const {
    const BlockManager* board = blockManager.get();
    if (!board || !board->blocks.Contains(c.y, c.x)) return nullptr;
    return board->blocks(c.y, c.x).get();
}

void Tutorial::EachBlock(const std::function<void(Block*)>& f) const {
    const BlockManager* board = blockManager.get();
    if (!board) return;
    for (const engine::Ref<Block>& r : board->blocks)
        if (Block* b = r.get()) f(b);
}

void Tutorial::LowerSprites() {
    EachBlock([](Block* b) {
        if (engine::ui::Sprite* s = b->sprite.get()) s->SetDepth(kRestDepth);
    });
}

// Accepts null, so the result of Cell can be passed straight in even for an empty or outside cell.
void Tutorial::LiftSprite(Block* b, int depth) {
    if (b)
        if (engine::ui::Sprite* s = b->sprite.get()) s->SetDepth(depth);
}

void Tutorial::LiftOverlay(Block* b, int depth) {
    if (b)
        if (engine::ui::Sprite* s = b->hideSprite.get()) s->SetDepth(depth);
}

void Tutorial::SetHintMarkDepth(int depth) {
    if (BlockManager* board = blockManager.get())
        if (engine::ui::Sprite* mark = board->hintMark.get()) mark->SetDepth(depth);
}

// The flag is written to the blocks themselves, so a block that arrives later keeps its own value
// until the next call.
void Tutorial::SetForgive(bool value) {
    BlockManager* board = blockManager.get();
    if (!board) return;
    for (int y = 0; y < board->blocks.GetLength(0); ++y)
        for (int x = 0; x < board->blocks.GetLength(1); ++x)
            if (Block* b = board->blocks(y, x).get()) b->catchForgive = value;
}

// The walk order makes no difference to the cells' permission.
void Tutorial::SetCatchForgive(bool value) { SetForgive(value); }

// A null name adds nothing, which is how a GuidedStep leaves out a hook.
void Tutorial::AddHook(std::vector<CallMethod>& list, const char* name) {
    if (name) list.emplace_back(gameObject(), name, "");
}

void Tutorial::AddSwapHook() {
    BlockManager* board = blockManager.get();
    if (!board) return;
    // A copy is kept because SwapSuccessTutorial finds the record again by comparing its target,
    // method name and parameter.
    swapSuccessCallMethod = CallMethod(gameObject(), "SwapSuccessTutorial", "");
    board->swapSuccessCallMethodList.push_back(swapSuccessCallMethod);
}

void Tutorial::AddHooks(const GuidedStep& step) {
    if (BlockManager* board = blockManager.get()) {
        AddHook(board->judgeTimingCallMethodList, step.judgeHook);
        AddHook(board->comboFinishCallMethodList, step.comboFinishHook);
    }
    if (step.swapHook) AddSwapHook();
}

void Tutorial::SwapSuccessTutorial() {
    SetForgive(false);
    if (BlockManager* board = blockManager.get()) {
        std::vector<CallMethod>& list = board->swapSuccessCallMethodList;
        const CallMethod& own = swapSuccessCallMethod;
        auto it = std::find_if(list.begin(), list.end(), [&](const CallMethod& m) {
            return m.target == own.target && m.methodName == own.methodName && m.stringParam == own.stringParam;
        });
        // Only the first match goes, so each successful swap uses up one record and a later step
        // has to add its own.
        if (it != list.end()) list.erase(it);
    }
    // Tells the first step of a lesson to stop forcing the hint, which would otherwise hand
    // permission back to the pair on the next frame.
    swapSuccess = true;
}

// With equal start and goal the fingers stay in place even when moveFlag is true, since the path
// has no length.
void Tutorial::SetFinger(Vector3 startPos, Vector3 goalPos, Vector3 rot, bool moveFlag) {
    engine::GameObject* f = fingers.get();
    if (!f) return;
    f->SetActive(true);
    for (const engine::Ref<engine::ui::Sprite>& r : fingerList)
        if (engine::ui::Sprite* s = r.get()) {
            s->transform().localPosition = startPos;
            s->transform().SetLocalEulerAngles(rot);
        }
    fingerStartPosition = startPos;
    fingerGoalPosition = goalPos;
    fingerMoveFlag = moveFlag;
    fingerMoveLoopTimer = 0;
}

void Tutorial::SetGuidedHint(const GuidedStep& step) {
    BlockManager* board = blockManager.get();
    if (!board) return;
    Block* a = Cell(step.hintA);
    Block* b = Cell(step.hintB);
    board->hintBlockA = a;
    board->hintBlockB = b;
    // Without a first block the hint pair has already been replaced, but delay, depths and
    // permission stay as they were.
    if (!a) return;
    board->hintTime = kGuidedHintTime;
    for (Block* p : {a, b}) {
        LiftSprite(p, kLiftDepth);
        if (step.pairOverlays) LiftOverlay(p, kLiftOverlayDepth);
    }
    for (CellXY c : step.sprites) LiftSprite(Cell(c), kLiftDepth);
    for (CellXY c : step.overlays) LiftOverlay(Cell(c), kLiftOverlayDepth);
    SetHintMarkDepth(kHintMarkDepth);
    // Everything is locked first and the pair unlocked after it; the other way round the pair
    // would be locked too.
    SetForgive(false);
    a->catchForgive = true;
    if (b) b->catchForgive = true;
}

void Tutorial::SetUpGuidedStep(const GuidedStep& step) {
    OpenWindow(step.text);
    AddHooks(step);
    SetFinger(step.fingerStart, step.fingerGoal, {0, 0, 60}, true);
    SetGuidedHint(step);
}

void Tutorial::FirstGuidedFrame(const GuidedStep& first, const GuidedStep& next, Step nextStep) {
    if (ResultShowing()) return;
    if (count > 0) {
        SetUpGuidedStep(next);
        updateFunc = nextStep;
        return;
    }
    // Between the swap and the end of the turn nothing is forced, so the depths set by the judge
    // hook are not undone.
    if (swapSuccess) return;
    if (BoardIdle()) OpenWindow();
    SetGuidedHint(first);
}

// With threshold 1 the step waits while count is 0 or 1 and moves on at 2.
void Tutorial::MoveOn(int threshold, const GuidedStep& next, Step nextStep) {
    if (ResultShowing() || count <= threshold) return;
    SetUpGuidedStep(next);
    updateFunc = nextStep;
}

void Tutorial::OpenGimmickTutorial(const std::string& paperName) {
    if (StarCount() >= StageNumber()) return;
    if (ResourcesBytesLoader* loader = gimmickTutorialResources.get()) loader->Set(paperName);
    if (engine::GameObject* page = gimmickTutorial.get()) page->SetActive(true);
    if (engine::GameObject* placement = messageObject.get()) placement->SetActive(false);
    // The window is opened although its message object is hidden, because Tapped needs an open
    // window to end the lesson.
    OpenWindow();
    updateFunc = &Tutorial::UpdateGimmickTutorial;
}

// The lock is renewed each frame, so blocks that joined the board since the last one are covered
// as well.
void Tutorial::UpdateGimmickTutorial() {
    SetForgive(false);
    if (!Tapped()) return;
    CloseWindow();
    SetForgive(true);
    updateFunc = &Tutorial::UpdateDummy;
}

// These strings must equal the names given to AddHook, AddSwapHook and the GuidedStep tables; the
// compiler does not check that they match.
void Tutorial::RegisterMessages(engine::MessageTable& t) {
    t.Add("SwapSuccessTutorial", &Tutorial::SwapSuccessTutorial);
    t.Add("FinishTutorial001", &Tutorial::FinishTutorial001);
    t.Add("FinishTutorial002", &Tutorial::FinishTutorial002);
    t.Add("FinishTutorial003", &Tutorial::FinishTutorial003);
    t.Add("JudgeTimingTutorial001", &Tutorial::JudgeTimingTutorial001);
    t.Add("JudgeTimingTutorialSame4", &Tutorial::JudgeTimingTutorialSame4);
    t.Add("JudgeTimingTutorialSame4_04", &Tutorial::JudgeTimingTutorialSame4_04);
    t.Add("JudgeTimingTutorialSame5", &Tutorial::JudgeTimingTutorialSame5);
    t.Add("JudgeTimingTutorialSame5_02", &Tutorial::JudgeTimingTutorialSame5_02);
    t.Add("JudgeTimingTutorialBomb", &Tutorial::JudgeTimingTutorialBomb);
    t.Add("JudgeTimingTutorialBomb_02", &Tutorial::JudgeTimingTutorialBomb_02);
    t.Add("JudgeTimingTutorialSpecial", &Tutorial::JudgeTimingTutorialSpecial);
    t.Add("JudgeTimingTutorialHammer", &Tutorial::JudgeTimingTutorialHammer);
    t.Add("JudgeTimingTutorial010", &Tutorial::JudgeTimingTutorial010);
    t.Add("JudgeTimingTutorial037", &Tutorial::JudgeTimingTutorial037);
    t.Add("ComboFinishTutorial001", &Tutorial::ComboFinishTutorial001);
    t.Add("ComboFinishTutorialSame4", &Tutorial::ComboFinishTutorialSame4);
    t.Add("ComboFinishTutorialSame5", &Tutorial::ComboFinishTutorialSame5);
    t.Add("ComboFinishTutorialBomb", &Tutorial::ComboFinishTutorialBomb);
}
