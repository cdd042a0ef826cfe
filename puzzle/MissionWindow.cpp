/*
 * Turns the counters of the board and the stage into a list of objective sentences and shows it in
 * a pop-up for closeTime seconds. Open decides whether the stage may show it, fills the window
 * from MissionText, sets the boss label and zeroes timer; OnFrame then adds up frame time and
 * closes the window. The two share timer, and a reference that is null just drops its share of the
 * work.
 */
#include "puzzle/MissionWindow.h"

#include <algorithm>
#include <numeric>

#include "app/MainManager.h"
#include "engine/core/time.h"
#include "foundation/ui/MessageWindow.h"
#include "puzzle/BlockManager.h"
#include "stage/StageData.h"
#include "stage/StageModeManager.h"
#include "storage/SaveData.h"

namespace {
struct Line {
    const char* japanese;
    const char* english;
};
constexpr Line kPlate{"★パネルを壊しましょう", "★Let's break the panel"};
constexpr Line kClearBlock{"★わんこの餌を落としましょう", "★Let's drop the dog food"};
constexpr Line kEnemy{"★敵を倒しましょう", "★Let's defeat the enemy"};
constexpr Line kFlower{"★花を咲かせましょう", "★Let's bloom flowers"};
constexpr Line kRibbon{"★首輪を外しましょう", "★Let's break the collar"};
constexpr Line kLoopPlate{"★ループパネルを壊しましょう", "★Let's break the loop panel"};
constexpr Line kColor{"★指定の色を消しましょう", "★Let's turn off the color specified"};
constexpr Line kScore{"★スコアを貯めましょう", "★Let's accumulate score"};
// "[FF0000]" is the label's colour markup: the time line shows red.
constexpr Line kTime{"[FF0000]★時間内にミッションをクリアしましょう", "[FF0000]★Let's clear the mission in time"};
constexpr Line kBoss{"!ボス出現!", "!Boss appearance!"};

const char* Text(const Line& line, bool japanese) { return japanese ? line.japanese : line.english; }
}  // namespace

std::string MissionWindow::MissionText() const {
    const bool japanese = MainManager::Japanese(false);
    std::string text;
    auto add = [&](bool wanted, const Line& line) {
        if (!wanted) return;
        // The break goes in front of a line, and only when another is already there, so the text
        // has no newline at either end and stays empty when nothing is wanted, which Open tests.
        if (!text.empty()) text += "\n";
        text += Text(line, japanese);
    };
    if (const BlockManager* board = blockManager.get()) {
        add(board->plateTotal > 0, kPlate);
        add(board->clearBlockExist > 0, kClearBlock);
        add(board->enemyTotal > 0, kEnemy);
        add(board->flowerNeed > 0, kFlower);
        add(board->ribbonTotal > 0, kRibbon);
        add(board->loopPlateTotal > 0, kLoopPlate);
    }
    if (const StageModeManager* stage = stageModeManager.get()) {
        const std::vector<int>& colors = stage->colorRestTotals;
        // All colours share one line: rests of 0, 4 and 2 sum to 6 and add it, while an empty list
        // sums to 0 and adds nothing.
        add(std::accumulate(colors.begin(), colors.end(), 0) > 0, kColor);
        add(stage->scoreStar1 > 0, kScore);
        const TimeGauge* gauge = stage->timeGauge.get();
        add(gauge && gauge->maxTime > 0, kTime);
    }
    return text;
}

void MissionWindow::Open() {
    if (StageData::endlessEventFlag) return;
    const int stage = StageData::stageNumber;
    if (std::find(TutorialStageList.begin(), TutorialStageList.end(), stage) != TutorialStageList.end()) {
        const SaveData* save = SaveData::instance.get();
        // Stage N counts as cleared once stageStars has at least N entries: stage 3 returns with 2
        // entries and goes on with 3. Without a save the count is 0, so a listed stage stays shut.
        const size_t cleared = save ? save->data.stageStars.size() : 0;
        if (cleared < static_cast<size_t>(stage)) return;
    }
    const std::string text = MissionText();
    MessageWindow* w = window.get();
    if (w) w->SetText(text);
    if (engine::ui::Label* boss = bossLabel.get()) {
        const BlockManager* board = blockManager.get();
        boss->SetText(board && board->bossFlag ? Text(kBoss, MainManager::Japanese(false)) : "");
    }
    // The close counts from here, not from the component's start: a stage flow that opens the
    // pop-up late would otherwise see it close in the same frame.
    timer = 0;
    if (w && !text.empty()) w->Open();
}

void MissionWindow::OnFrame() {
    timer += engine::Time::deltaTime();
    MessageWindow* w = window.get();
    // timer also runs while the window is shut, so the time alone can't decide the close.
    if (w && w->openFlag() && timer >= closeTime) w->Close();
}
