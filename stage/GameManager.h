#pragma once
// The play scene's base controller: lays out the board, turns every release into score, answers
// the back key with the pause menu and offers the pause pair Stop / StopFinish.
#include "engine/core/engine.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "foundation/ui/MessageWindow.h"
#include "puzzle/Effect.h"
#include "stage/ResultWindow.h"
#include "stage/Score.h"
#include "stage/TimeGauge.h"

class BlockManager;

class GameManager : public engine::Behaviour {
    ENGINE_COMPONENT(GameManager)
public:
    // The play scene's combo praise.
    engine::Ref<Effect> effect;
    engine::Ref<BlockManager> blockManager;
    engine::Ref<ResultWindow> resultWindow;
    // Laid over the board when the stage ends; active but transparent from the start.
    engine::Ref<engine::ui::Sprite> resultLogo;
    engine::Ref<engine::ui::Label> stageNoLabel;
    engine::Ref<MessageWindow> menuWindow;

private:
    bool timeStopTemp = false;  // timeGauge.stop as the last Stop found it

public:
    engine::Ref<TimeGauge> timeGauge;
    // score.currentValue is the stage score.
    engine::Ref<Score> score;
    // True from the end of the stage (cleared, or out of moves or time) until a continue.
    bool resultFlag = false;

    // A controller without its board (a bare component) is no play scene: it starts nothing.
    void OnActivate() override;
    void OnFirstFrame() override;
    void OnFrame() override { UpdateMenuWindow(); }

    // The scene-start sequence: board, windows, release bonus, server notices.
    void Init();
    // The release callback: releaseScore × comboCount to the score, the praise, score doors.
    void BlockReleaseBonus();
    // Freezes board and clock; not counted, so a second Stop saves the already stopped clock.
    void Stop();
    void StopFinish();

protected:
    void UpdateMenuWindow();

private:
    void InitWindow();
    void InitBlockReleaseBonus();
};
