#pragma once
// The pop-up offered on the stage map when no life is left: at most once per run, by a chance the
// game server sets (ad flag 22).
#include <optional>
#include <string>

#include "app/MainManager.h"
#include "engine/core/engine.h"
#include "engine/ui/label.h"

class BuyDiamondButton;
class MessageWindow;

class NoLifeWindow : public engine::Behaviour {
    ENGINE_COMPONENT(NoLifeWindow)
public:
    // The server ad flag that carries the chance.
    static constexpr int AdFlagId = 22;
    static inline const std::string NoLifeFlagKey = "NoLifeFlagKey";
    // The window was shown in this run; the start-up clears it.
    static bool NoLifeFlag();
    static void NoLifeFlag(bool value);

    // ---- Scene fields.
    engine::Ref<BuyDiamondButton> lifePointBuyButton;
    engine::Ref<MessageWindow> noLifeWindow;
    engine::Ref<engine::ui::Label> titleLabel, facebookButtonLabel, tweetButtonLabel;
    engine::Ref<engine::GameObject> moreObject, tapJoyObject, appButton, adIcon;

    // ---- State.
    bool tapJoyFlag = false;
    std::optional<MainManager::AdList::Ad> adFlag;

    void Life();
    void InitAdIcon();
    void FinishAdIcon();

    void OnFirstFrame() override;
    void OnFrame() override;
    static void RegisterMessages(engine::MessageTable& t);
};
