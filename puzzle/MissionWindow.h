#pragma once
// The objective pop-up at a stage's start: one line per objective of the stage, a boss notice,
// and it closes itself after a while.
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/label.h"

class BlockManager;
class MessageWindow;
class StageModeManager;

class MissionWindow : public engine::Behaviour {
    ENGINE_COMPONENT(MissionWindow)
public:
    engine::Ref<MessageWindow> window;
    engine::Ref<BlockManager> blockManager;
    engine::Ref<StageModeManager> stageModeManager;
    engine::Ref<engine::ui::Label> bossLabel;
    // Seconds since the pop-up was last opened.
    float timer = 0;
    static constexpr float closeTime = 2.0f;
    // Stages whose pop-up waits until they have been cleared once.
    static inline const std::vector<int> TutorialStageList{1, 2, 3, 4, 5, 6, 7, 8, 10, 15, 37, 320, 346};

    // The objective lines in order, in the text language; empty when the stage asks for nothing.
    std::string MissionText() const;
    // Fills and opens the pop-up, unless the endless event runs or a tutorial stage is not yet cleared.
    void Open();

    void OnFirstFrame() override {}
    // Closes the open pop-up closeTime seconds after Open.
    void OnFrame() override;
};
