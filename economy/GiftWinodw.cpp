// The present box window: the present and history tabs, their lists from the game server, and
// the settling of takes whose answer never arrived.
#include "economy/GiftWinodw.h"

#include "app/MainManager.h"
#include "economy/BuyDiamondWindow.h"
#include "engine/core/log.h"
#include "engine/store/store.h"
#include "engine/ui/scroll_view.h"
#include "foundation/core/Global.h"
#include "foundation/net/JsonManager.h"
#include "foundation/net/URL.h"
#include "foundation/ui/MessageWindow.h"
#include "foundation/ui/Show.h"
#include "storage/SaveData.h"

namespace {

using Brightvale::Runtime::Web::Json::Callback;
using Brightvale::Runtime::Web::Json::JsonManager;
using Brightvale::Runtime::Web::Json::URL;

// Empty both when there is no user database and when the pending list cannot be read, so callers
// treat the two like "nothing pending". The vector is the caller's own, so records can be granted
// or deleted while looping over it.
std::vector<Tbl_Present> PendingTakes() {
    ORMAccess* orm = GiftIndex::UserDatabase();
    if (!orm) return {};
    return orm->GetPresentPendingList().value_or(std::vector<Tbl_Present>{});
}

// Null when there is no request or GetJson yields nothing. Callers test for null before they
// settle or forget takes; CreateIndex accepts it and adds no rows.
const GiftWinodw::Data* Reply(GiftWinodw::Request* request) {
    return request ? request->GetJson<GiftWinodw::Data>() : nullptr;
}

}  // namespace

void GiftWinodw::OnFirstFrame() {
    if (GiftIndex* original = indexOriginal.get(); original && original->gameObject()->activeSelf())
        original->gameObject()->SetActive(false);
    // The resting position and clip offset are recorded before the player can scroll; ResetPanel
    // puts them back on a tab change.
    if (engine::ui::Panel* panel = draggablePanel.get()) {
        draggablePanelDefaultPosition = panel->gameObject()->transform().localPosition;
        draggablePanelDefaultClipOffset = panel->clipOffset();
    }
    // historyFlag starts out true, so this first call passes GetList's guard and loads the present
    // tab.
    GetList();
    // A take whose answer never arrived is settled by the history.
    if (!PendingTakes().empty()) {
        // Held in a local, so the list request in jsonOperation is not replaced. SettleSuccess
        // builds no rows, so its reply may come while either tab is showing.
        auto operation = JsonManager::Create(URL::RequestPresentHistory(), Callback(this, &GiftWinodw::SettleSuccess),
                                             {"device_id", Global::deviceId});
        if (operation) operation->Start();
    }
}

void GiftWinodw::OnFrame() {
    // While the list is empty, as between GetList and its reply, the label keeps its last state.
    if (indexList.empty()) return;
    bool untaken = false;
    // Checked per frame because getFlag can change after the list was built: with three rows the
    // label stays on until the third is flagged too.
    for (const auto& row : indexList)
        if (row && !row->getFlag) untaken = true;
    Show(newLabel.get(), untaken);
}

// With the history tab current, the closing GetList switches back to the presents and requests
// them anew; with the present tab current it returns at once and the rows stay.
void GiftWinodw::ClickOpenButton() {
    const bool japanese = MainManager::Japanese(true);
    if (engine::ui::Label* label = giftTabLabel.get()) label->SetText(japanese ? "プレゼント" : "GIFT");
    if (engine::ui::Label* label = recordTabLabel.get()) label->SetText(japanese ? "りれき" : "RECORD");
    if (MessageWindow* window = messageWindow.get()) window->Open();
    GetList();
}

// Reads historyFlag, so it has to run after the flag was switched.
void GiftWinodw::ColourTabs() {
    const engine::Color white(1, 1, 1, 1);
    const engine::Color grey(0.5f, 0.5f, 0.5f, 1);
    const engine::Color& gift = historyFlag ? grey : white;
    const engine::Color& record = historyFlag ? white : grey;
    if (engine::ui::Sprite* s = giftTabSprite.get()) s->SetColor(gift);
    if (engine::ui::Label* l = giftTabLabel.get()) l->SetColor(gift);
    if (engine::ui::Sprite* s = recordTabSprite.get()) s->SetColor(record);
    if (engine::ui::Label* l = recordTabLabel.get()) l->SetColor(record);
}

// The spring is stopped first, or it could go on moving the content after the reset. Position and
// clip offset are restored together because they describe the same scroll state.
void GiftWinodw::ResetPanel() {
    engine::ui::Panel* panel = draggablePanel.get();
    if (!panel) return;
    if (auto* spring = panel->GetComponent<engine::ui::SpringPanel>()) spring->SetEnabled(false);
    panel->gameObject()->transform().localPosition = draggablePanelDefaultPosition;
    panel->SetClipOffset(draggablePanelDefaultClipOffset);
}

// The list must end up empty, not just its objects destroyed: CreateIndex takes the name and
// position of the next row from the list's size.
void GiftWinodw::DestroyRows(std::vector<engine::Ref<GiftIndex>>& list) {
    for (auto& row : list)
        if (row) engine::Destroy(row->gameObject());
    list.clear();
}

void GiftWinodw::ShowRows(std::vector<engine::Ref<GiftIndex>>& list, bool on) {
    for (auto& row : list)
        if (row) row->gameObject()->SetActive(on);
}

// Acts only when coming from the history tab. The present rows are rebuilt from a new reply, while
// the history rows are just hidden and stay until GetHistory destroys them.
void GiftWinodw::GetList() {
    if (!historyFlag) return;
    historyFlag = false;
    ColourTabs();
    DestroyRows(indexList);
    ResetPanel();
    ShowRows(indexHistoryList, false);
    jsonOperation = JsonManager::Create(URL::RequestPresentList(), Callback(this, &GiftWinodw::GetListSuccess),
                                        {"device_id", Global::deviceId});
    if (jsonOperation) jsonOperation->Start();
}

// The mirror of GetList. The present rows are hidden but stay in indexList, so OnFrame goes on
// reading their flags while the history is shown.
void GiftWinodw::GetHistory() {
    if (historyFlag) return;
    historyFlag = true;
    ColourTabs();
    DestroyRows(indexHistoryList);
    ResetPanel();
    ShowRows(indexList, false);
    jsonOperation = JsonManager::Create(URL::RequestPresentHistory(), Callback(this, &GiftWinodw::GetHistorySuccess),
                                        {"device_id", Global::deviceId});
    if (jsonOperation) jsonOperation->Start();
}

void GiftWinodw::GetListSuccess(Request* request) {
    // The history tab was opened meanwhile: its rows stand, the present tab is rebuilt when shown.
    if (historyFlag) return;
    const Data* data = Reply(request);
    // Skipped without a reply: a failed read says nothing about which presents the server still
    // holds.
    if (data) ForgetListedPending(*data);
    CreateIndex(data, indexList);
    for (auto& row : indexList)
        if (row && row->getTimeLabel) row->getTimeLabel->SetText("");
    // Also covers the empty list, which OnFrame skips: without this an old label would stay on.
    Show(newLabel.get(), !indexList.empty());
    if (!indexList.empty()) engine::Settings::SetInt(SaveData::plesentIconActive_key, 1);
}

// A reply that comes after the player went back to the presents is dropped whole. Its pending
// takes stay on record for a later history reply.
void GiftWinodw::GetHistorySuccess(Request* request) {
    if (!historyFlag) return;
    const Data* data = Reply(request);
    if (data) SettlePending(*data);
    CreateIndex(data, indexHistoryList);
    for (auto& row : indexHistoryList) {
        if (!row) continue;
        // CreateIndex serves both tabs, so history rows get here the same Hide call it gives to
        // presents already granted.
        row->Hide();
        if (row->insertTimeLabel) row->insertTimeLabel->SetText("");
    }
}

void GiftWinodw::SettleSuccess(Request* request) {
    if (const Data* data = Reply(request)) SettlePending(*data);
}

// The history only proves the handover; what is granted comes from the stored take. With takes 7
// and 9 pending and only 7 in the history, 7 is granted and 9 stays pending. The startup request
// and the history tab may both settle the same take, which relies on GrantPresent ignoring an id
// already granted.
void GiftWinodw::SettlePending(const Data& history) {
    for (const Tbl_Present& take : PendingTakes())
        for (const Data::Present& present : history.present_list)
            if (present.id == take.present_id) {
                GiftIndex::GrantPresent(take.present_id, take.present_type, take.element_id, take.element_volume,
                                        false);
                break;
            }
}

void GiftWinodw::ForgetListedPending(const Data& presents) {
    ORMAccess* orm = GiftIndex::UserDatabase();
    if (!orm) return;
    for (const Tbl_Present& take : PendingTakes())
        for (const Data::Present& present : presents.present_list)
            if (present.id == take.present_id) {
                orm->DeletePresentPending(take.present_id);
                break;
            }
}

// Appends to the list, so callers empty it beforehand through DestroyRows. Null data or a missing
// template leaves it as it is.
void GiftWinodw::CreateIndex(const Data* data, std::vector<engine::Ref<GiftIndex>>& list) {
    GiftIndex* original = indexOriginal.get();
    if (!data || !original) return;
    engine::GameObject* templateObject = original->gameObject();
    ORMAccess* orm = GiftIndex::UserDatabase();
    for (const Data::Present& present : data->present_list) {
        engine::GameObject* copy = engine::Instantiate(templateObject, templateObject->parent());
        copy->name = "GiftIndex" + std::to_string(list.size());
        copy->transform().localScale = templateObject->transform().localScale;
        engine::Vector3 at = templateObject->transform().localPosition;
        // The size is read before this row is appended: the first row sits on the template, the
        // third (size 2) lies 210 below it.
        at.y -= indexHeight * static_cast<float>(list.size());
        copy->transform().localPosition = at;
        // The template was switched off in OnFirstFrame, so the copy has to be switched on.
        copy->SetActive(true);
        auto* row = copy->GetComponent<GiftIndex>();
        if (row->textLabel) row->textLabel->SetText(present.userMessage);
        if (row->insertTimeLabel) row->insertTimeLabel->SetText(present.insertDatetime);
        if (row->getTimeLabel) row->getTimeLabel->SetText(present.presentGetTime);
        row->id = present.id;
        row->presentType = present.presentType;
        row->elementId = present.elementId;
        row->elementVolume = present.elementVolume;
        if (row->getCountLabel) row->getCountLabel->SetText(std::to_string(present.elementVolume));
        const std::string sprite =
            BuyDiamondWindow::SetSpriteName(row->icon.get(), present.presentType, present.elementId);
        // An empty sprite name marks a present this game cannot show. The row is still listed, but
        // without a button it cannot be taken.
        if (sprite.empty()) {
            BuyDiamondWindow::NotSupport(row->icon.get(), row->textLabel.get());
            row->RemoveButton();
        } else if (present.id < 1 || present.elementVolume < 0) {
            // Id 0 or a count of -1 ends here, while a count of 0 passes. The row stays visible
            // and only loses its button.
            engine::Log::Warning("GiftWinodw: present " + std::to_string(present.id) + " cannot be taken (count " +
                                 std::to_string(present.elementVolume) + ")");
            row->RemoveButton();
        } else if (std::optional<Tbl_Present> known = orm ? orm->GetPresent(present.id) : std::nullopt;
                   known && known->state == Tbl_Present::Granted && &list == &indexList) {
            // The lists are compared by address to limit this to the present tab;
            // GetHistorySuccess hides its rows itself.
            row->Hide();  // granted here already
        }
        list.emplace_back(row);
    }
}

void GiftWinodw::RegisterMessages(engine::MessageTable& t) {
    t.Add("ClickOpenButton", &GiftWinodw::ClickOpenButton);
    t.Add("GetList", &GiftWinodw::GetList);
    t.Add("GetHistory", &GiftWinodw::GetHistory);
}
