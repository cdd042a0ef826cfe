/*
 * Sells a dog's skill for coins and keeps the hint balloon up until an unlocked skill dog has been
 * seen. OpenUnlockWindow copies the tapped icon onto the dialog's own icon and remembers that icon
 * and its price, and Unlock later works from these two, so it must run after an open. Unlock
 * checks the stored row, takes the coins and marks the skill inside one SaveScope. Once that is
 * committed it updates the copies held in memory, among them CatSkillSelectWindow::UseCat.
 */
#include "pets/CatSkillUnlockWindow.h"

#include <optional>

#include "app/MainManager.h"
#include "economy/BuyDiamondWindow.h"
#include "engine/message/message.h"
#include "engine/store/store.h"
#include "foundation/core/Debug.h"
#include "foundation/ui/MessageWindow.h"
#include "pets/CatIcon.h"
#include "pets/CatManager.h"
#include "pets/CatSkillSelectWindow.h"
#include "storage/ORMAccess.h"
#include "storage/SaveData.h"
#include "storage/SaveScope.h"

namespace {
// An unset widget counts as hidden, so a mark missing on the list icon is hidden in the dialog
// too.
template <class W>
bool Shown(const W* widget) {
    return widget && widget->gameObject()->activeSelf();
}

template <class W>
void Show(W* widget, bool shown) {
    if (widget) widget->gameObject()->SetActive(shown);
}
}  // namespace

void CatSkillUnlockWindow::RegisterMessages(engine::MessageTable& t) {
    t.Add("Unlock", &CatSkillUnlockWindow::UnlockButton);
}

bool CatSkillUnlockWindow::SaveSkillCatTap() { return engine::Settings::GetInt(SaveSkillCatTapKey, 0) == 1; }

void CatSkillUnlockWindow::SaveSkillCatTap(bool value) {
    if (value) engine::Settings::SetInt(SaveSkillCatTapKey, 1);
}

void CatSkillUnlockWindow::OnFrame() {
    const std::optional<Tbl_User_Item>& use = CatSkillSelectWindow::UseCat;
    // Testing the flag first keeps the settings from being written again on every frame. The
    // balloon line reads the flag afresh, so the hint goes in the same frame.
    if (use && use->state07 > 0 && !SaveSkillCatTap()) SaveSkillCatTap(true);
    if (engine::GameObject* hint = baloon.get()) hint->SetActive(!SaveSkillCatTap());
}

void CatSkillUnlockWindow::OpenUnlockWindow(CatIcon* catIcon) {
    if (!catIcon) return;
    if (CatIcon* shown = unlockCatIcon.get()) {
        shown->mstCat = catIcon->mstCat;
        shown->item = catIcon->item;
        CatManager* to = shown->catManager.get();
        const CatManager* from = catIcon->catManager.get();
        if (to && from) {
            to->catNo = from->catNo;
            to->identityNo = from->identityNo;
            to->SetScale(from->Scale);
            to->iconFlag = true;
            to->nonWall = true;
            to->ChangeAtlas(from->catNo, from->identityNo);
        }
        if (engine::ui::Label* name = shown->nameLabel.get())
            name->SetText(catIcon->nameLabel ? catIcon->nameLabel->text() : std::string());
        // The marks are taken from what the list icon shows at the moment, not worked out again
        // from the row.
        Show(shown->babySprite.get(), Shown(catIcon->babySprite.get()));
        Show(shown->loveSprite.get(), Shown(catIcon->loveSprite.get()));
    }
    MessageWindow* window = unlockWindow.get();
    if (window) window->SetText(MainManager::Japanese(false) ? "アンロックしますか？" : "Unlock skill?");
    // The price is fixed here from the breed's master row, and Unlock charges this value, so the
    // player pays what the label shows.
    unlockValue = catIcon->mstCat ? catIcon->mstCat->skill_value : 0;
    if (engine::ui::Label* price = coinValueLabel.get()) price->SetText("x" + std::to_string(unlockValue));
    selectCatIcon = catIcon;
    if (window) window->Open();
}

bool CatSkillUnlockWindow::Unlock() {
    CatIcon* icon = selectCatIcon.get();
    SaveData* save = SaveData::instance.get();
    ORMAccess* orm = save ? save->oRMAccess.get() : nullptr;
    if (!icon || !icon->item || !orm) return false;
    const int breed = icon->item->item_id, identity = icon->item->state03;
    // The stored row decides: a skill already unlocked is not paid for again.
    const std::optional<Tbl_User_Item> stored = orm->GetDataItemOne(ORMAccess::CategoryType::Cat, breed, identity);
    if (!stored) return false;
    // Nothing is bought in this case, hence false, but the icon's outdated copy takes over the
    // stored state before the dialog closes.
    if (stored->state07 >= 1) {
        icon->item->state07 = stored->state07;
        if (MessageWindow* window = unlockWindow.get()) window->Close();
        return false;
    }
    const int price = unlockValue;
    // Coins equal to the price are enough: with a price of 300, a player with 300 goes on and ends
    // at 0, while 299 opens the coin shop and leaves the dialog as it is.
    if (save->data.coinNum < price) {
        if (MessageWindow* shop = coinShopWindow.get()) shop->Open();
        return false;
    }
    // Taken before the deduction, because the report below needs the balance on both sides of the
    // purchase.
    const int before = save->data.coinNum;
    SaveScope scope(save);
    save->data.coinNum -= price;
    orm->UnlockSkill(ORMAccess::CategoryType::Cat, breed, identity);
    const bool saved = save->Save();
    if (!saved) scope.Cancel();
    const Mst_Cat* mst = icon->mstCat ? &*icon->mstCat : nullptr;
    BuyDiamondWindow::SendUserItemsData(static_cast<int>(BuyDiamondWindow::Category::SkillUnlock), 0, 0,
                                        mst ? mst->id : breed, mst ? mst->skill_id : 0, mst ? mst->skill_score_id : 0,
                                        price, before, before - price);
    // Commit stands first in the condition so that it runs even after a failed save. The copies in
    // memory are changed only past this point, so a failed unlock does not show as bought.
    if (!scope.Commit() || !saved) {
        Debug::LogWarning("CatSkillUnlockWindow.Unlock: the unlock was not stored");
        return false;
    }
    icon->item->state07 = 1;
    save->LoadUserCat();
    std::optional<Tbl_User_Item>& use = CatSkillSelectWindow::UseCat;
    // UseCat is its own copy of the row. If this dog is the skill dog, the change must reach it
    // here, or its button would stay half transparent and the hint balloon would not go away.
    if (use && use->item_id == breed && use->state03 == identity) use->state07 = 1;
    if (MessageWindow* window = unlockWindow.get()) window->Close();
    return true;
}
