#pragma once
// The scene "ModeSelect": one window that opens by itself shortly after the scene starts and leads
// on to the stage select or to the rankings.
#include "engine/core/engine.h"

class MessageWindow;
class TouchMessage;

class ModeSelectManager : public engine::Behaviour {
    ENGINE_COMPONENT(ModeSelectManager)
public:
    engine::Ref<TouchMessage> stageButton;
    engine::Ref<engine::GameObject> defaultButtons;
    engine::Ref<engine::GameObject> loginButtons;
    engine::Ref<MessageWindow> window;
    float openTimer = 0.2f;

    void OnFirstFrame() override;
    void OnFrame() override;
    void InitStageButton() {}
    void FacebookLoginFinish();
    // The rankings' back button returns here.
    void SetRankingToTitle();

    static void RegisterMessages(engine::MessageTable& t);
};
