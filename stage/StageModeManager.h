#pragma once
// The play scene's controller: a stage's flow from start to result.
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/static_reset.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "foundation/core/CallMethod.h"
#include "stage/GameManager.h"
#include "stage/TimeGauge.h"

class StageModeManager : public GameManager {
    ENGINE_COMPONENT(StageModeManager)
public:
    // The running server event is the weekly one (set by the event screens).
    static inline bool WeeklyEvent = false;
    ENGINE_STATIC_RESET_MEMBER([] { WeeklyEvent = false; });

    int restTouchPlus = 0;       // extra moves from items
    bool restTouchInit = false;  // the moves have been set up
    int restTouchTotal = 0;      // the stage's move limit; 0 none
    int restTouchValue = 0;      // moves left
    bool ColorFlower = false;    // the stage has colour seeds
    engine::Ref<engine::ui::Sprite> flowerSprite;
    std::vector<int> colorRestTotals;  // blocks of each required colour still to clear
    int scoreStar1 = 0;
    engine::Ref<TimeGauge> timeGauge;
    bool resultFlag = false;  // a clear or game-over result is showing
    engine::Ref<engine::GameObject> footerItem;
    engine::Ref<engine::ui::Sprite> footerBackground;
    engine::Ref<engine::GameObject> shuffleObject;
    engine::Ref<engine::GameObject> skillCatObject;
    engine::Ref<engine::ui::Panel> hammerPanel;
    engine::Ref<engine::GameObject> hammerObject;
    engine::Ref<engine::ui::Sprite> hammerSprite;
    engine::Ref<engine::ui::Label> restHammerText;
    bool useHammerFlagValue = false;
    std::vector<CallMethod> clearCallMethodList;

    // The moves left (the moves label lands with the stage flow).
    void SetRestTouch(int value) { restTouchValue = value; }
    // Spends one move.
    void RestTouchDecrement() {}
    // Moves lost to a bomb or enemy reaching zero.
    void RestTouchDamage(std::string damage) { (void)damage; }
    // Starts the game over of a board without moves; the stalemate window calls it by name once open.
    void Stalemate() {}

    static void RegisterMessages(engine::MessageTable& t) { t.Add("Stalemate", &StageModeManager::Stalemate); }
};
