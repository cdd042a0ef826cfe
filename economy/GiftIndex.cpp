// A present row and its take: the take is recorded as pending first, so a present the server
// handed over is granted even when its answer never arrives (the history settles it), and a
// present id is granted once.
#include "economy/GiftIndex.h"

#include "app/MainManager.h"
#include "economy/BuyDiamondWindow.h"
#include "engine/core/log.h"
#include "foundation/core/Global.h"
#include "foundation/net/JsonManager.h"
#include "foundation/net/URL.h"
#include "storage/SaveData.h"
#include "storage/SaveScope.h"

namespace {

using Brightvale::Runtime::Web::Json::Callback;
using Brightvale::Runtime::Web::Json::JsonManager;
using Brightvale::Runtime::Web::Json::URL;

// Only a row in the Granted state counts. A pending row, a missing row and a missing database all
// give false, so callers that need the database must test for it themselves.
bool AlreadyGranted(int id) {
    ORMAccess* orm = GiftIndex::UserDatabase();
    std::optional<Tbl_Present> row = orm ? orm->GetPresent(id) : std::nullopt;
    return row && row->state == Tbl_Present::Granted;
}

}  // namespace

ORMAccess* GiftIndex::UserDatabase() {
    SaveData* save = SaveData::instance.get();
    return save ? save->oRMAccess.get() : nullptr;
}

void GiftIndex::OnFirstFrame() {
    engine::ui::Button* button = getButton.get();
    if (!button) return;
    if (engine::Transform* child = button->gameObject()->transform().Find("Label"))
        if (auto* label = child->gameObject()->GetComponent<engine::ui::Label>())
            label->SetText(MainManager::Japanese(true) ? "受け取る" : "Get");
}

void GiftIndex::OnClick() { GetGift(); }

// Runs a take in a fixed order: refuse a repeated press, settle a present already granted, record
// the take as pending, then ask the server. The reply handlers finish it.
void GiftIndex::GetGift() {
    engine::ui::Button* button = getButton.get();
    if (getFlag || !button || !button->isEnabled()) return;
    // The present may have been granted by another route while this row was still on show; the row
    // is then only greyed out, with no request sent.
    if (AlreadyGranted(id)) {
        Hide();
        return;
    }
    ORMAccess* orm = GiftIndex::UserDatabase();
    // The take is on record before the server hears of it.
    if (!orm || !orm->InsertPresentPending({id, presentType, elementId, elementVolume, Tbl_Present::Pending})) {
        engine::Log::Error("GiftIndex: the take of present " + std::to_string(id) + " could not be recorded");
        return;
    }
    jsonOperation = JsonManager::Create(URL::RequestPresentItem(), Callback(this, &GiftIndex::GetGiftSucceeded),
                                        Callback(this, &GiftIndex::GetGiftFailed), Callback(),
                                        {"device_id", Global::deviceId, "present_id", std::to_string(id)});
    if (!jsonOperation) return;
    // Disabled before the start, so a second press is stopped by the isEnabled check above, and a
    // failure reported during Start would still find the button disabled and enable it again.
    button->SetIsEnabled(false);
    jsonOperation->Start();
}

void GiftIndex::GetGiftSucceeded(Request*) {
    // GrantPresent also returns false for a present that is already granted, so the second test
    // lets the row close in that case too.
    if (GrantPresent(id, presentType, elementId, elementVolume, true) || AlreadyGranted(id)) Hide();
}

void GiftIndex::GetGiftFailed(Request*) {
    // The pending record stays: the present list (not handed over) or the history (handed over)
    // settles it.
    if (engine::ui::Button* button = getButton.get(); button && !getFlag) button->SetIsEnabled(true);
}

// Adds the item and marks the present as granted in one save scope. True means this call granted
// and stored it; false covers a missing save or database, an earlier grant and a failed store.
bool GiftIndex::GrantPresent(int id, int presentType, int elementId, int elementVolume, bool reloadScene) {
    SaveData* save = SaveData::instance.get();
    ORMAccess* orm = GiftIndex::UserDatabase();
    if (!save || !orm || AlreadyGranted(id)) return false;
    SaveScope scope(save);
    BuyDiamondWindow::GetItem(presentType, elementId, elementVolume, 0, reloadScene);
    // The granted mark is what stops a second grant of the same id, so the scope is cancelled when
    // the mark cannot be written.
    if (!orm->UpdatePresentGranted(id)) scope.Cancel();
    if (!scope.Commit()) {
        engine::Log::Error("GiftIndex: present " + std::to_string(id) + " was not stored");
        return false;
    }
    return true;
}

// Shows the present as taken: grey pictures, no button, and a flag that makes GetGift return at
// once.
void GiftIndex::Hide() {
    const engine::Color grey(0.5f, 0.5f, 0.5f, 1);
    if (engine::ui::Sprite* s = icon.get()) s->SetColor(grey);
    if (engine::ui::Sprite* s = background.get()) s->SetColor(grey);
    RemoveButton();
    getFlag = true;
}

void GiftIndex::RemoveButton() {
    if (engine::ui::Button* button = getButton.get()) engine::Destroy(button->gameObject());
    // Cleared along with the destroyed object, so the later null tests on the button hold.
    getButton = nullptr;
}

void GiftIndex::RegisterMessages(engine::MessageTable& t) { t.Add("OnClick", &GiftIndex::OnClick); }
