/*
 * Prepares a play scene when its board is linked, then lets the board drive the score through a
 * release callback. Init can run from both OnActivate and OnFirstFrame, so its steps have to bear
 * repeating. Pausing works through the stop flags of the board and the time gauge, which Stop sets
 * and StopFinish puts back.
 */
#include "stage/GameManager.h"

#include <string>

#include "app/MainManager.h"
#include "engine/input/input.h"
#include "puzzle/BlockManager.h"
#include "stage/StageData.h"
#include "stage/WorldManager.h"

void GameManager::OnActivate() {
    if (blockManager.get()) Init();
}

void GameManager::OnFirstFrame() {
    if (blockManager.get()) Init();
}

void GameManager::Init() {
    if (BlockManager* board = blockManager.get()) board->Init();
    InitWindow();
    InitBlockReleaseBonus();
    if (MainManager* main = MainManager::instance.get()) main->OpenInformationDialog(1);
}

void GameManager::InitWindow() {
    if (ResultWindow* w = resultWindow.get()) w->InitOpenAnimation();
    if (engine::ui::Sprite* logo = resultLogo.get()) {
        logo->gameObject()->SetActive(true);
        logo->SetAlpha(0);
    }
    if (engine::ui::Label* label = stageNoLabel.get())
        label->SetText(StageData::endlessEventFlag ? std::string("Event")
                                                   : "stage" + std::to_string(WorldManager::GetStageNumber()));
}

void GameManager::InitBlockReleaseBonus() {
    if (BlockManager* board = blockManager.get()) {
        engine::MethodRef<void()> bonus(this, &GameManager::BlockReleaseBonus);
        // Removing first keeps a single registration when Init runs again; two would score each
        // release twice.
        board->blockReleaseFuncs.Remove(bonus);
        board->blockReleaseFuncs.Add(bonus);
    }
    if (Score* s = score.get()) s->currentValue = 0;
    if (TimeGauge* gauge = timeGauge.get()) gauge->stop = true;
}

void GameManager::BlockReleaseBonus() {
    BlockManager* board = blockManager.get();
    Score* s = score.get();
    if (!board || !s) return;
    // A releaseScore of 100 at combo 3 adds 300. The score doors below are given the new total,
    // not this gain.
    s->currentValue += board->releaseScore * board->comboCount;
    if (Effect* praise = effect.get()) praise->TweenEffect(board->comboCount);
    board->BreakDoor(nullptr, s->currentValue, LockDoor::LockType::Score);
}

void GameManager::Stop() {
    if (BlockManager* board = blockManager.get()) board->stopFlag = true;
    if (TimeGauge* gauge = timeGauge.get()) {
        timeStopTemp = gauge->stop;
        gauge->stop = true;
    }
}

void GameManager::StopFinish() {
    if (BlockManager* board = blockManager.get()) board->stopFlag = false;
    // Restores the saved state instead of clearing it, so a clock that stood still before the
    // pause stays stopped.
    if (TimeGauge* gauge = timeGauge.get()) gauge->stop = timeStopTemp;
}

void GameManager::UpdateMenuWindow() {
    if (!engine::input::Input::KeyDown(engine::input::Key::Back)) return;
    if (ResultWindow* w = resultWindow.get(); w && w->gameObject()->activeSelf()) return;
    if (resultFlag) return;
    MessageWindow* menu = menuWindow.get();
    if (!menu) return;
    if (menu->openFlag()) {
        menu->Close();
        return;
    }
    // Tested only after the closing branch: Stop sets this flag when the menu opens, so an earlier
    // test would keep the key from closing it.
    if (BlockManager* board = blockManager.get(); board && board->stopFlag) return;
    menu->Open();
    Stop();
}
