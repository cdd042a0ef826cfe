#pragma once
// One row of the present box: a present (or a taken one in the history) with its message, times,
// icon, count and get button. Taking it asks the game server to hand it over, then grants it.
#include <memory>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "foundation/net/JsonOperation.h"
#include "storage/ORMAccess.h"

class GiftIndex : public engine::Behaviour {
    ENGINE_COMPONENT(GiftIndex)
public:
    using Request = Brightvale::Runtime::Web::Json::JsonOperation;

    // ---- Scene fields.
    engine::Ref<engine::ui::Label> textLabel;
    engine::Ref<engine::ui::Label> insertTimeLabel;
    engine::Ref<engine::ui::Label> getTimeLabel;
    engine::Ref<engine::ui::Label> getCountLabel;
    engine::Ref<engine::ui::Sprite> icon;
    engine::Ref<engine::ui::Sprite> background;
    engine::Ref<engine::ui::Button> getButton;

    // ---- State.
    int id = 0;
    int presentType = 0;
    int elementId = 0;
    int elementVolume = 0;
    int isPending = 0;
    // Taken, or a row of the history.
    bool getFlag = false;
    std::shared_ptr<Request> jsonOperation;

    void OnFirstFrame() override;
    void OnClick();
    void GetGift();
    void GetGiftSucceeded(Request* request);
    void GetGiftFailed(Request* request);
    void Hide();
    // Removes the get button of a row that cannot be taken.
    void RemoveButton();

    // Grants a present the game server handed over and marks its id granted, as one stored
    // action; nothing for an id already granted. False when nothing was stored.
    // The user database of the run's save state, or nullptr.
    static ORMAccess* UserDatabase();
    static bool GrantPresent(int id, int presentType, int elementId, int elementVolume, bool reloadScene);

    static void RegisterMessages(engine::MessageTable& t);
};
