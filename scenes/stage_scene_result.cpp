// Part of the play scene "Stage"; see stage_scene_parts.h.
// The result's own objects: the record labels, the level meter and the level-up window, the
// new-dog notice, the last-stage, new-record and item windows, and the buttons that leave the
// result. Positions, sprites and sizes are sample values.
#include "app/LevelMeter.h"
#include "app/LevelUpManager.h"
#include "economy/UnlockManager.h"
#include "engine/ui/button.h"
#include "foundation/ui/MessageWindow.h"
#include "puzzle/BlockManager.h"
#include "scenes/stage_scene_parts.h"
#include "scenes/ui_parts.h"
#include "scenes/unlock_window.h"
#include "stage/StageModeManager.h"

namespace scenes {
namespace {
using engine::GameObject;
using engine::ui::EventCall;
using parts::Child;
using parts::MakeButton;
using parts::MakeLabel;
using parts::MakePanel;
using parts::MakeSprite;

// A closed message window on its own panel; its frame is the returned window's `window`.
MessageWindow* MakeWindow(GameObject* root, const char* name, int depth, int width, int height) {
    // The component and the Close target are on the panel's object, which stays active; only the
    // child window is switched off. Callers must add their pieces to the window, not to the
    // holder, or they would show while it is closed.
    GameObject* holder = MakePanel(root, name, depth)->gameObject();
    auto* message = holder->AddComponent<MessageWindow>();
    GameObject* window = Child(holder, "Window", {0, 0, -static_cast<float>(depth)});
    MakeSprite(window, "Frame", "window_frame", width, height, 1);
    // The text is 40 narrower than the frame: a width of 400 gives 360, a margin of 20 on each
    // side.
    message->textMesh = MakeLabel(window, "Text", "", 22, 2, {0, 20, 0}, width - 40);
    message->window = window;
    message->openTweenType = MessageWindow::TweenType::Scale;
    message->closeTweenType = MessageWindow::TweenType::Scale;
    message->tweenTime = 0.3f;
    // Half the size less 25, which is half the button, sets it flush in the top right corner. For
    // a 400 by 320 frame the centre is at 175, 135, and the edges reach 200 and 160.
    engine::ui::Button* close =
        MakeButton(window, "CloseButton", "btn_close", "×", 50, 50, 6, {width / 2.0f - 25, height / 2.0f - 25, 0});
    close->onClick.Add(EventCall(holder, "Close"));
    window->SetActive(false);
    return message;
}

// The stage gets the component while its object is inactive, so whoever starts the meter must
// activate the object too.
void BuildLevelMeter(GameObject* root, StageModeManager& stage) {
    GameObject* go = Child(root, "LevelMeter", {0, -150, -62});
    auto* meter = go->AddComponent<LevelMeter>();
    meter->levelNumLabel = MakeLabel(go, "LevelNum", "", 24, 71, {-170, 0, 0}, 80);
    meter->levelMaxLabel = MakeLabel(go, "LevelMax", "MAX", 24, 71, {170, 0, 0}, 80);
    // Carries its text from the start, so at the top level it only needs to be activated.
    meter->levelMaxLabel->gameObject()->SetActive(false);
    engine::ui::Sprite* bar = MakeSprite(go, "Meter", "level_gauge", 260, 18, 70);
    // A filled sprite shows part of its width by its fill amount, so the gauge can move without
    // the sprite being resized.
    bar->type = engine::ui::Sprite::Type::Filled;
    bar->fillDirection = engine::ui::Sprite::FillDirection::Horizontal;
    meter->levelMeter = bar;
    meter->notStart = true;  // the result sets it up
    go->SetActive(false);
    stage.levelMeter = meter;
}

// Both windows are children of the root, not of the manager's object, so deactivating that object
// does not hide them.
void BuildLevelUp(GameObject* root, StageModeManager& stage) {
    GameObject* go = Child(root, "LevelUpManager", {0, 0, -80});
    auto* levelUp = go->AddComponent<LevelUpManager>();
    // At depth 79 it lies below the two windows, at 81 and 82. It starts inactive so that it
    // covers nothing before a level-up.
    GameObject* blocker = MakeSprite(go, "ActiveFalsePanel", "fillter", 1200, 1200, 79)->gameObject();
    blocker->SetActive(false);
    levelUp->activeFalsePanel = blocker;
    MessageWindow* window = MakeWindow(root, "LevelUpWindow", 81, 400, 320);
    // The pieces below go into this frame so that they appear and vanish with the window.
    GameObject* frame = window->window.get();
    levelUp->levelText = MakeLabel(frame, "LevelText", "", 30, 3, {0, 80, 0});
    levelUp->itemSprite = MakeSprite(frame, "ItemSprite", "", 64, 64, 3, {-40, -20, 0});
    levelUp->itemNumText = MakeLabel(frame, "ItemNum", "", 26, 3, {40, -20, 0}, 120);
    // Its close leads on to the end of the level-meter part.
    window->closeFinishMethodList.push_back(Brivo::CallMethod(stage.gameObject(), "CloseLevelUpAnime"));
    levelUp->levelUpWindow = window;
    // Unlike the level-up window, this one gets no call on close, so closing it does not reach
    // CloseLevelUpAnime through this wiring.
    levelUp->levelUpUnlockWindow = MakeWindow(root, "LevelUpUnlockWindow", 82, 400, 320);
    // Reads the window back from the field set just above, so the two lines must keep their order.
    levelUp->unlockItemSprite = MakeSprite(levelUp->levelUpUnlockWindow->window.get(), "UnlockSprite", "", 96, 96, 3);
    stage.levelUpManager = levelUp;
}

// Each label is hidden by itself and their parent stays active, so the record and the best record
// can be shown independently.
void BuildRecordLabels(GameObject* root, StageModeManager& stage) {
    GameObject* records = Child(root, "Records", {0, 40, -65});
    stage.recordLabel = MakeLabel(records, "Record", "0", 40, 66);
    stage.recordLabel->gameObject()->SetActive(false);
    stage.bestRecordLabel = MakeLabel(records, "BestRecord", "", 26, 66, {0, -50, 0});
    stage.bestRecordLabel->gameObject()->SetActive(false);
}

// The depths rise from 83 to 86, past the level-up windows at 81 and 82, so a later window is
// drawn over an earlier one if both are open. A new window needs a depth of its own in this
// series.
void BuildWindows(GameObject* root, StageModeManager& stage) {
    stage.lastStageClearWindow = MakeWindow(root, "LastStageClearWindow", 83, 420, 260);

    MessageWindow* record = MakeWindow(root, "NewRecordWindow", 84, 400, 300);
    stage.newRecordSprite =
        MakeSprite(record->window.get(), "NewRecordSprite", "new_record_tx", 300, 80, 3, {0, 70, 0});
    stage.newRecordLabel = MakeLabel(record->window.get(), "NewRecordLabel", "", 36, 3, {0, -30, 0});
    stage.newRecordWindow = record;

    MessageWindow* item = MakeWindow(root, "ItemGetWindow", 85, 400, 340);
    GameObject* frame = item->window.get();
    stage.getItemSprite = MakeSprite(frame, "ItemSprite", "", 96, 96, 3, {0, 60, 0});
    // The frame is 340 high, so its top edge is at 170 and the name sits 30 below it, above the
    // picture.
    stage.getItemName = MakeLabel(frame, "ItemName", "", 26, 3, {0, 140, 0});
    stage.getPowerLabel = MakeLabel(frame, "PowerLabel", "", 22, 3, {0, -30, 0});
    stage.getItemNum = MakeLabel(frame, "ItemNum", "", 26, 3, {0, -70, 0}, 120);
    stage.itemGetWindow = item;

    // The new-dog notice.
    GameObject* unlock = Child(root, "UnlockManager", {0, 0, -86});
    // The 86 matches the holder's z of -86, the same pairing as in MakeWindow; change them
    // together.
    stage.unlockManager = BuildUnlockWindow(unlock, 86, false);
}

// The buttons that leave the result: hidden until the result ends.
void BuildResultEndButtons(GameObject* root, StageModeManager& stage) {
    GameObject* row = Child(root, "ResultEndButtons", {0, -300, -70});
    struct Entry {
        const char* name;
        const char* sprite;
        const char* method;
        float x;
    };
    // With a width of 110 and steps of 130 the buttons stand 20 apart. The table order is also the
    // order of resultEndButtonList, and it runs from right to left on screen.
    const Entry entries[] = {{"RetryButton", "btn_next", "Retry", 130},
                             {"RetrySameStageButton", "btn_retry", "RetrySameStage", 0},
                             {"StageBackButton", "btn_back", "StageBack", -130}};
    for (const Entry& e : entries) {
        engine::ui::Button* b = MakeButton(row, e.name, e.sprite, "", 110, 60, 71, {e.x, 0, 0});
        b->onClick.Add(EventCall(stage.gameObject(), e.method));
        // Each button is hidden, not the row, so activating the row alone shows nothing; the list
        // entries must be activated.
        b->gameObject()->SetActive(false);
        stage.resultEndButtonList.emplace_back(b->gameObject());
    }
}
}  // namespace

// None of the five builders reads a field that another one sets. Run this once per stage: a second
// run would replace the single fields but extend the button list from 3 entries to 6.
void BuildStageResultParts(GameObject* root, StageModeManager& stage, BlockManager& board) {
    (void)board;
    BuildRecordLabels(root, stage);
    BuildLevelMeter(root, stage);
    BuildLevelUp(root, stage);
    BuildWindows(root, stage);
    BuildResultEndButtons(root, stage);
}
}  // namespace scenes
