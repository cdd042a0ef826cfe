#pragma once
// The present box: the presents the game server keeps for the player, and a history tab of the
// ones taken.
#include <memory>
#include <string>
#include <vector>

#include "economy/GiftIndex.h"
#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/json/record.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "foundation/net/JsonOperation.h"

class MessageWindow;

class GiftWinodw : public engine::Behaviour {
    ENGINE_COMPONENT(GiftWinodw)
public:
    using Request = Brightvale::Runtime::Web::Json::JsonOperation;

    // Reply of both list requests.
    struct Data {
        struct Present {
            int id = 0;
            int userId = 0;
            int senderId = 0;
            int presentType = 0;
            int elementId = 0;
            int elementVolume = 0;
            int isPending = 0;
            std::string insertDatetime;
            std::string presentGetTime;
            std::string userMessage;
            ENGINE_JSON_FIELDS(id, userId, senderId, presentType, elementId, elementVolume, isPending, insertDatetime,
                               presentGetTime, userMessage)
        };
        std::vector<Present> present_list;
        ENGINE_JSON_FIELDS(present_list)
    };

    static constexpr float indexHeight = 105;

    // ---- Scene fields.
    engine::Ref<engine::ui::Panel> draggablePanel;
    engine::Ref<engine::ui::Sprite> giftTabSprite;
    engine::Ref<engine::ui::Label> giftTabLabel;
    engine::Ref<engine::ui::Sprite> recordTabSprite;
    engine::Ref<engine::ui::Label> recordTabLabel;
    engine::Ref<MessageWindow> messageWindow;
    engine::Ref<GiftIndex> indexOriginal;
    engine::Ref<engine::GameObject> newLabel;
    engine::Ref<engine::GameObject> openButton;

    // ---- State.
    engine::Vector3 draggablePanelDefaultPosition{};
    engine::Vector2 draggablePanelDefaultClipOffset{};
    std::vector<engine::Ref<GiftIndex>> indexList;
    std::vector<engine::Ref<GiftIndex>> indexHistoryList;
    std::shared_ptr<Request> jsonOperation;
    bool historyFlag = true;

    void OnFirstFrame() override;
    void OnFrame() override;

    void ClickOpenButton();
    void GetList();
    void GetHistory();
    void GetListSuccess(Request* request);
    void GetHistorySuccess(Request* request);
    void CreateIndex(const Data* data, std::vector<engine::Ref<GiftIndex>>& list);

    // Settles the takes on record: a pending present the history lists was handed over and is
    // granted; one the present list shows again was not and is forgotten.
    static void SettlePending(const Data& history);
    static void ForgetListedPending(const Data& presents);

    static void RegisterMessages(engine::MessageTable& t);

private:
    void SettleSuccess(Request* request);
    void ColourTabs();
    void ResetPanel();
    static void DestroyRows(std::vector<engine::Ref<GiftIndex>>& list);
    static void ShowRows(std::vector<engine::Ref<GiftIndex>>& list, bool on);
};
