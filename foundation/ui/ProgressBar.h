#pragma once
// The game's turning spinner (not the widget kit's progress bar): one clockwise turn per second of
// scaled time, so it stands still while the game is paused.
#include "engine/core/engine.h"

class ProgressBar : public engine::Behaviour {
    ENGINE_COMPONENT(ProgressBar)
public:
    // Turns per second; negative is clockwise.
    static constexpr float SPEED = -1.0f;
    bool start = false;

    void InitStart() { start = true; }
    void ReStart() { start = true; }
    void Stop() { start = false; }
    void Finish() { start = false; }

    void OnFirstFrame() override { start = true; }
    void OnFrame() override;

    static void RegisterMessages(engine::MessageTable& t);
};
