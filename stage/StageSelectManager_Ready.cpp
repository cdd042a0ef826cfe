// The ready window of the stage-select screen: the stage, its stars, its event reward or dog, and
// the five pre-stage item slots with their locks, choices and the diamonds reserved for them.
#include <algorithm>
#include <string>

#include "app/DiamondShop.h"
#include "app/Header.h"
#include "app/MainManager.h"
#include "economy/BuyDiamondButton.h"
#include "economy/BuyDiamondWindow.h"
#include "engine/message/message.h"
#include "foundation/ui/MessageWindow.h"
#include "foundation/ui/Show.h"
#include "stage/StageData.h"
#include "stage/StageIcon.h"
#include "stage/StageItem.h"
#include "stage/StageModeManager.h"
#include "stage/StageSelectManager.h"
#include "storage/SaveData.h"

namespace {

using Mode = WorldManager::Mode;
using Type = BlockManager::Type;

// Points into the live save, so writes through it change the save; null while there is none, which
// the counters below read as 0.
SaveData::Data* Record() {
    SaveData* save = SaveData::instance.get();
    return save ? &save->data : nullptr;
}

// Taking the counter as a template argument turns each one into a plain function without
// parameters, which is what Slot::owned can hold. The value is read at each call, never cached in
// the table.
template <int SaveData::Data::*Counter>
int Owned() {
    const SaveData::Data* data = Record();
    return data ? data->*Counter : 0;
}

int NormalStarredStages() {
    const SaveData::Data* data = Record();
    return data ? static_cast<int>(data->stageStars.size()) : 0;
}

// No item waits to be pre-selected.
bool NoDefaultItem() {
    // An empty value and the kind Total both mean that nothing waits.
    return !StageSelectManager::ItemDefaultUseNo || *StageSelectManager::ItemDefaultUseNo == Type::Total;
}

// Takes out one entry at most. UseItem calls it before adding a kind, which keeps that kind from
// being listed twice.
void RemoveFirst(Type kind) {
    auto& list = BlockManager::startCreateBlocks;
    if (auto it = std::find(list.begin(), list.end(), kind); it != list.end()) list.erase(it);
}

}  // namespace

// In the order Play buys them; the ready window locks all but the slow block.
const std::vector<StageSelectManager::Slot>& StageSelectManager::Slots() {
    // Holds member pointers and not items, so the one table, built at first use, serves whichever
    // screen object applies them with this->*.
    static const std::vector<Slot> slots = {
        {Type::SameColorRelease, &StageSelectManager::rainbowBlock, UNLOCK_RAINBOW_BLOCK,
         &Owned<&SaveData::Data::rainbowPoint>},
        {Type::Bomb, &StageSelectManager::bombBlock, UNLOCK_BOMB_BLOCK, &Owned<&SaveData::Data::bombPoint>},
        {Type::CrossRelease, &StageSelectManager::crossBlock, UNLOCK_CROSS_BLOCK, &Owned<&SaveData::Data::crossPoint>},
        {Type::Slow, &StageSelectManager::slowBlock, UNLOCK_SLOW_BLOCK, &Owned<&SaveData::Data::slowPoint>},
        {Type::AddTime, &StageSelectManager::movePlus, UNLOCK_MOVE_PLUS, &Owned<&SaveData::Data::movePlus>},
    };
    return slots;
}

// Null for a kind without a slot. The pointer stays valid, because the table is static and never
// changes.
const StageSelectManager::Slot* StageSelectManager::SlotOf(Type kind) {
    for (const Slot& slot : Slots())
        if (slot.kind == kind) return &slot;
    return nullptr;
}

// The check mark is the only record of a choice, so showing or hiding it changes the choice. Its
// own active state is read, so a hidden parent window does not undo it.
bool StageSelectManager::Chosen(const StageItem* stageItem) {
    return stageItem && stageItem->checkSprite && stageItem->checkSprite->gameObject()->activeSelf();
}

// An item without a buy button costs 0 and so reserves nothing.
int StageSelectManager::SlotPrice(const StageItem* stageItem) {
    const BuyDiamondButton* button = stageItem ? stageItem->buyButton.get() : nullptr;
    return button ? BuyDiamondButton::GetPriceButton(static_cast<int>(button->itemType)) : 0;
}

// A positive amount reserves and a negative one frees. The total stops at 0: freeing 9 with 5
// reserved leaves 0.
void StageSelectManager::Reserve(int diamonds) {
    if (Header* bar = header.get()) bar->diamondDummy = std::max(0, bar->diamondDummy + diamonds);
}

bool StageSelectManager::SlotLocked(StageItem* stageItem, int unlockStageNum) {
    // The stage after the last starred one counts as reached: the bomb, with its limit of 7, is
    // locked at 5 starred stages (6 < 7) and open at 6. Other modes have no stage limit.
    const bool byStage = WorldManager::worldMode == Mode::Normal && NormalStarredStages() + 1 < unlockStageNum;
    // MovePlusCheck is false for a missing item, so an unset slot always counts as locked.
    return byStage || !MovePlusCheck(stageItem);
}

bool StageSelectManager::MovePlusCheck(StageItem* stageItem) {
    if (!stageItem) return false;
    // Every other item passes here; the rules below concern only the extra moves.
    if (stageItem->itemType != BuyDiamondButton::ItemType::MovePlus) return true;
    if (StageData::endlessEventFlag) return false;
    // A timed stage has no move limit to add to.
    return WorldManager::GetStageDataNumber(WorldManager::GetStageNumber() - 1, StageData::DataOffset::TouchTotal) > 0;
}

void StageSelectManager::OpenReadyWindow(StageIcon* icon) {
    // Comes first, because the stage number, the stars and the item locks below all depend on the
    // current stage.
    if (icon) icon->SetStageData();
    if (MessageWindow* window = readyWindow.get()) window->Open();
    const int n = WorldManager::GetStageNumber();

    int earned = 0;
    if (icon) {
        const std::vector<int>* stars = WorldManager::GetStageStars();
        // Stage n is entry n - 1, so stage 12 needs at least 12 entries. A stage without an entry
        // keeps 0 stars and counts as not won below.
        if (stars && n >= 1 && static_cast<int>(stars->size()) > n - 1) earned = (*stars)[static_cast<size_t>(n - 1)];
        if (Label* label = stageNumLabel.get()) label->SetText("STAGE:" + std::to_string(n));
    } else if (Label* label = stageNumLabel.get()) {
        label->SetText("STAGE");
    }
    for (size_t k = 0; k < readyStars.size(); ++k) {
        Sprite* star = readyStars[k].get();
        if (!star) continue;
        // With 2 stars earned, stars 0 and 1 are lit at size 110 and star 2 is dark at size 100.
        const bool won = static_cast<int>(k) < earned;
        star->SetSpriteName(won ? "result_star_1" : "result_star_2");
        star->SetDimensions(won ? 110 : 100, won ? 110 : 100);
    }
    // The hint follows the language; an item description shown there stays.
    if (Label* label = itemHelpLabel.get(); label && (label->text() == ItemHelpLabelJP || label->text() == ItemHelpLabelEN))
        label->SetText(MainManager::Japanese(false) ? ItemHelpLabelJP : ItemHelpLabelEN);

    // Each check also redraws the owned count, drops a choice that is locked for this stage and
    // applies a waiting pre-selection.
    for (const Slot& slot : Slots())
        if (slot.kind != Type::Slow) checkItemLock((this->*slot.item).get(), slot.unlockStage, slot.owned(), slot.kind);
    // The play lock's step; nothing answers until the play lock is built.
    engine::SendMessage(gameObject(), "ReadyWindowPlayLock", engine::MessageArg{},
                        engine::SendOptions::DontRequireReceiver);

    // Cleared at every opening, so that the reward of a stage looked at earlier cannot stay set
    // for this one.
    StageModeManager::stageTreasureItem.reset();
    Show(treasureWindow.get(), false);
    if (icon && icon->treasureFlag) {
        // A dog hides only the treasure display; the reward is still recorded below if the stage
        // has no stars yet.
        if (icon->catFlag) {
            Show(treasureWindow.get(), false);
        } else {
            Show(treasureWindow.get(), true);
            if (Sprite* sprite = treasureItem.get())
                BuyDiamondWindow::SetSpriteName(sprite, static_cast<int>(icon->treasureCategory), 1);
            if (Label* label = treasureNum.get()) label->SetText("x" + std::to_string(icon->treasureNum));
        }
        if (earned <= 0) {
            Show(treasureCheck.get(), false);
            StageModeManager::stageTreasureItem.emplace(icon->treasureCategory, icon->treasureId, icon->treasureNum);
        } else {
            // Already won.
            Show(treasureCheck.get(), true);
        }
    }

    const bool dog = icon && icon->catFlag;
    if (dog) {
        if (Sprite* sprite = catSprite.get()) {
            // Put back after the sprite change, so the picture keeps its place whatever
            // SetSpriteName does to the position.
            pos = sprite->transform().localPosition;
            BuyDiamondWindow::SetSpriteName(sprite, static_cast<int>(BuyDiamondWindow::Category::Cat), icon->catNo);
            sprite->transform().localPosition = pos;
        }
        const engine::Color white(1, 1, 1, 1), black(0, 0, 0, 1);
        if (icon->openFlag) {
            if (Label* label = descriptionLabel.get())
                label->SetText(MainManager::Japanese(false) ? "クリアおめでとう！" : "Congratulations");
            if (Sprite* sprite = catSprite.get()) sprite->SetColor(white);
        } else {
            if (Label* label = descriptionLabel.get()) label->SetText(icon->descriptionText);
            // Stage 1's dog is never a silhouette: white, not the last window's colour.
            if (Sprite* sprite = catSprite.get()) sprite->SetColor(icon->stageIndex == 1 ? white : black);
        }
    }
    // Outside the branch, so the window left open by a dog's stage is hidden again for a stage
    // without one and for the endless event.
    Show(descriptionWindow.get(), dog);
}

void StageSelectManager::checkItemLock(StageItem* stageItem, int unlockStageNum, int itemNum, Type itemNo) {
    if (SlotLocked(stageItem, unlockStageNum)) {
        // Done even for a missing item, so a locked kind cannot stay in the list of starting
        // blocks.
        RemoveFirst(itemNo);
        if (stageItem) {
            if (Label* label = stageItem->numLabel.get()) label->SetText(" ");
            if (Sprite* sprite = stageItem->itemSprite.get()) sprite->SetAlpha(0.3f);
            Show(stageItem->lockSprite.get(), true);
            // A dropped choice the player does not own frees its reserved diamonds.
            if (Chosen(stageItem) && itemNum <= 0) Reserve(-SlotPrice(stageItem));
            // Hidden only after the reservation is freed: Chosen reads this mark, and hiding it
            // first would leave the diamonds reserved.
            Show(stageItem->checkSprite.get(), false);
        }
    } else if (stageItem) {
        if (Label* label = stageItem->numLabel.get()) label->SetText("x" + std::to_string(itemNum));
        if (Sprite* sprite = stageItem->itemSprite.get()) sprite->SetAlpha(1);
        Show(stageItem->lockSprite.get(), false);
    }
    // The wish is cleared after UseItem and not before, because UseItem reads it to choose the
    // item where a plain press would toggle it. It is dropped even if the slot turns out to be
    // locked.
    if (ItemDefaultUseNo && *ItemDefaultUseNo == itemNo) {
        UseItem(BlockManager::TypeNames().Name(itemNo));
        ItemDefaultUseNo.reset();
    }
}

// Toggles a slot's choice, or sends the player to a purchase window and leaves the choice as it
// was. Nothing is paid here: diamonds are only reserved in the header.
void StageSelectManager::UseItem(const std::string& itemName) {
    const std::optional<Type> kind = BlockManager::TypeNames().Parse(itemName);
    const Slot* slot = kind ? SlotOf(*kind) : nullptr;
    StageItem* item = slot ? (this->*slot->item).get() : nullptr;
    if (!item || SlotLocked(item, slot->unlockStage)) return;
    SaveData::Data* data = Record();
    if (!data) return;

    const int price = SlotPrice(item);
    // Set before the checks on diamonds, so the description shows even when the choice is then
    // refused.
    if (Label* label = itemHelpLabel.get(); label && item->buyButton)
        label->SetText(BuyDiamondButton::GetDescriptionTextNonNewLine(static_cast<int>(item->buyButton->itemType)));
    const int owned = slot->owned();
    const bool wasChosen = Chosen(item);
    // An owned item skips all of this, as it needs neither diamonds nor a reservation.
    if (owned <= 0) {
        if (data->chancePoint <= 0) {
            if (BuyDiamondButton* button = lifePointBuyButton.get();
                button && button->gameObject()->activeInHierarchy()) {
                button->OpenBuyWindow();
                return;
            }
        }
        const int reserved = header ? header->diamondDummy : 0;
        // Diamonds promised to other choices do not count: with 20 owned, 12 reserved and a price
        // of 9, only 8 are free and the shop opens. Undoing a choice needs no diamonds, so it
        // passes.
        if (data->diamondPoint - reserved < price && !wasChosen) {
            if (DiamondShop* shop = diamondShopWindow.get()) shop->OpenOrConnect();
            return;
        }
    }

    RemoveFirst(*kind);
    // While a pre-selection waits, an item already chosen stays chosen; otherwise the unlock
    // notice could switch it off.
    if (wasChosen && NoDefaultItem()) {
        Show(item->checkSprite.get(), false);
    } else {
        Show(item->checkSprite.get(), true);
        BlockManager::startCreateBlocks.push_back(*kind);
    }
    // Reserved while chosen and not owned; a repeated choice reserves nothing more.
    const bool nowChosen = Chosen(item);
    // Only a change of the mark moves the reservation: at a price of 9, choosing adds 9, undoing
    // takes 9 off, and a pre-selection of a chosen item adds 0.
    if (owned <= 0 && nowChosen != wasChosen) Reserve(nowChosen ? price : -price);
}
