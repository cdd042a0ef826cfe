/*
 * Shows one shop row and lets the player place or remove the furniture it sells. Init turns the
 * row's item type into a catalogue entry and sets the parts that stay fixed, while OnFrame redraws
 * the texts, colours and buttons from three flags: useFlag, haveFlag and lockFlag.
 * ShopWindow::CheckHaveItem fills those flags from storage, so the row itself does not decide what
 * is owned or locked. Click writes the placement inside one save scope, then updates the room and
 * has the window rebuild its list, which brings the flags up to date.
 */
#include "economy/ShopItem.h"

#include <string>

#include "app/MainManager.h"
#include "economy/ShopWindow.h"
#include "foundation/core/Debug.h"
#include "pets/CageManager.h"
#include "storage/ORMAccess.h"
#include "storage/SaveData.h"
#include "storage/SaveScope.h"

namespace {

using Category = BuyDiamondWindow::Category;
using UseFlag = ORMAccess::UseFlagType;

// The green of the button that takes a placed piece out.
constexpr engine::Color kRemoveColor{0, 1, 0.2f, 1};

// OnFrame calls this every frame, so SetActive runs only when the state really changes. A missing
// component is skipped.
void SetShown(engine::Component* c, bool on) {
    if (c && c->gameObject()->activeSelf() != on) c->gameObject()->SetActive(on);
}

void SetLabel(engine::ui::Label* label, const std::string& text, engine::Color color) {
    if (!label) return;
    label->SetText(text);
    label->SetColor(color);
}

}  // namespace

// Without a buy button or a catalogue entry the row is left as it was. itemType must be set
// beforehand, since everything here is looked up from it.
void ShopItem::Init() {
    BuyDiamondButton* button = buyDiamondButton.get();
    if (!button) return;
    const BuyDiamondButton::Item* item = BuyDiamondButton::Row(static_cast<int>(itemType));
    if (!item) return;
    button->itemType = itemType;
    unlockLevel = item->unlockLevel;
    engine::ui::Sprite* icon = itemSprite.get();
    BuyDiamondButton::SetAtlas(*item, icon);
    if (engine::ui::Label* label = addNumLabel.get()) label->SetText("x" + std::to_string(item->addNum));
    // The icon's own size is recorded once, before the first resize below. A reused row that
    // showed a dog at 80 by 80 can then return to this size for furniture.
    if (icon && defaultSize.x == 0 && defaultSize.y == 0)
        defaultSize = engine::Vector2(static_cast<float>(icon->width()), static_cast<float>(icon->height()));
    if (icon) {
        if (item->category == Category::Cat) {
            icon->SetDimensions(catIconSize, catIconSize);
            // For a dog, addNum is the number of the dog rather than an amount: 3 selects the
            // sprite "dog_3_1".
            icon->SetSpriteName("dog_" + std::to_string(item->addNum) + "_1");
        } else {
            icon->SetDimensions(static_cast<int>(defaultSize.x), static_cast<int>(defaultSize.y));
            icon->SetSpriteName(item->itemSpriteName);
        }
    }
    gameObject()->name = item->titleEN;
}

void ShopItem::OnFrame() {
    BuyDiamondButton* button = buyDiamondButton.get();
    if (!button) return;
    const BuyDiamondButton::Item* item = BuyDiamondButton::Row(static_cast<int>(itemType));
    if (!item) return;
    const bool japanese = MainManager::Japanese(false);
    const bool dog = item->category == Category::Cat;
    const engine::Color white = engine::Color::white();
    const engine::Color grey = engine::Color::gray();
    const engine::Color red = engine::Color::red();

    if (engine::ui::Label* label = descriptionLabel.get())
        label->SetText(BuyDiamondButton::GetDescriptionText(static_cast<int>(itemType)));
    if (engine::ui::Label* label = useLabel.get()) {
        SetShown(label, !dog && useFlag);
        if (!dog && haveFlag && useFlag) label->SetText(japanese ? "使用中" : "Use");
    }
    if (engine::ui::Label* label = gradeLabel.get()) {
        SetShown(label, true);
        // The order of the tests matters: dogs are locked by player level, furniture by the grade
        // before it. A locked grade 4 therefore reads "Buy Grade3", while an unlocked one shows
        // its own grade.
        if (dog && lockFlag)
            SetLabel(label, (japanese ? "レベル" : "Level") + std::to_string(unlockLevel), red);
        else if (dog)
            SetLabel(label, "", white);
        else if (lockFlag)
            SetLabel(label,
                     japanese ? "グレード" + std::to_string(item->addNum - 1) + "購入"
                              : "Buy Grade" + std::to_string(item->addNum - 1),
                     red);
        else
            SetLabel(label, (japanese ? "グレード" : "Grade") + std::to_string(item->addNum), white);
    }
    if (engine::ui::Label* label = priceLabel.get())
        label->SetText(BuyDiamondButton::GetPriceButtonText(static_cast<int>(itemType), item->currency));
    SetShown(lockSprite.get(), lockFlag);
    if (engine::ui::Sprite* icon = itemSprite.get()) icon->SetColor(lockFlag ? grey : white);
    // Buying needs a row that is neither locked nor owned, while the use button below needs an
    // owned one. The two are not shown together, and a locked row the player does not own shows
    // neither.
    SetShown(button, !lockFlag && !haveFlag);

    engine::GameObject* use = useButton.get();
    if (!use) return;
    if (use->activeSelf() != haveFlag) use->SetActive(haveFlag);
    engine::ui::Label* label = useButtonLabel.get();
    engine::ui::Sprite* sprite = useButtonSprite.get();
    if (!label) return;
    // An owned dog has nothing to place, so its button is only a grey notice. Click returns early
    // for the same category, and likewise for a placed piece that can only be replaced.
    if (dog) {
        SetLabel(label, japanese ? "解放ずみ" : "Unlockd", grey);
        if (sprite) sprite->SetColor(grey);
    } else if (useFlag && NotRemoveItem()) {
        SetLabel(label, japanese ? "使用中" : "Use", grey);
        if (sprite) sprite->SetColor(grey);
    } else if (useFlag) {
        SetLabel(label, japanese ? "はずす" : "Remove", white);
        if (sprite) sprite->SetColor(kRemoveColor);
    } else {
        SetLabel(label, japanese ? "配置する" : "Select", white);
        if (sprite) sprite->SetColor(white);
    }
}

bool ShopItem::NotRemoveItem() const {
    return category == Category::Ground || category == Category::Food || category == Category::BackGround;
}

void ShopItem::Click() {
    if (lockFlag || !haveFlag || category == Category::Cat) return;
    if (useFlag && NotRemoveItem()) return;
    const BuyDiamondButton::Item* item = BuyDiamondButton::Row(static_cast<int>(itemType));
    SaveData* save = SaveData::instance.get();
    ORMAccess* orm = save ? save->oRMAccess.get() : nullptr;
    const int c = static_cast<int>(category);
    // The range check comes before the conversion below, where the storage kind is the window
    // category minus 40. A category outside Bed to Hurdle must not reach that cast.
    if (!item || !orm || c < static_cast<int>(Category::Bed) || c > static_cast<int>(Category::Hurdle)) return;
    const int n = item->addNum;
    const auto kind = static_cast<ORMAccess::CategoryType>(c - 40);
    // This is a local list read before the updates, so use_flag in it stays as it was at the
    // click, and the pointer kept in chosen remains valid.
    const std::vector<Tbl_User_Item> rows = orm->GetDataItemList(kind);
    const int placed = static_cast<int>(UseFlag::Cage1);

    // Taking the kind's piece out and putting the new one in is one stored action: a kill or a
    // failed write between them must not leave the room without it.
    SaveScope scope(save);
    // item_id holds the grade and state03 tells copies of the same grade apart, so both are passed
    // to the update. Each placed copy of this grade is taken out.
    if (useFlag) {
        for (const Tbl_User_Item& row : rows)
            if (row.item_id == n && row.use_flag == placed)
                save->UpdateItemUseFlag(kind, n, row.state03, UseFlag::Get, ORMAccess::State05Type::NotUse);
    } else {
        // One pass does both jobs: whatever grade of this kind is placed goes back, and the owned
        // copy with the lowest state03 is picked. With copies numbered 5 and 2, number 2 is
        // placed.
        const Tbl_User_Item* chosen = nullptr;
        for (const Tbl_User_Item& row : rows) {
            if (row.use_flag == placed)
                save->UpdateItemUseFlag(kind, row.item_id, row.state03, UseFlag::Get, ORMAccess::State05Type::NotUse);
            if (row.item_id == n && (!chosen || row.state03 < chosen->state03)) chosen = &row;
        }
        // The flags may be older than the rows just read. If no copy of the grade is found, the
        // scope is cancelled so that the pieces taken out above are not stored without a
        // replacement.
        if (!chosen) {
            scope.Cancel();
        } else {
            save->UpdateItemUseFlag(kind, n, chosen->state03, UseFlag::Cage1, ORMAccess::State05Type::NotUse);
        }
    }
    if (!scope.Commit()) {
        Debug::LogError("ShopItem: the room's furniture was not changed");
        // Rebuilding the list reads ownership and placement again, so the row shows what is stored
        // and not what was attempted.
        if (ShopWindow* shop = shopWindow.get()) shop->CreateShopitemList();
        return;
    }
    // useFlag still has its value from before the click here: true means the piece was just taken
    // out, passed as -1, and false passes the new grade. The rebuild on the next line rewrites the
    // flag, so this call must come first.
    if (CageManager* cage = cageManager.get()) cage->ChangeFurnitureSprite(category, useFlag ? -1 : n);
    if (ShopWindow* shop = shopWindow.get()) shop->CreateShopitemList();
}

void ShopItem::RegisterMessages(engine::MessageTable& t) { t.Add("Click", &ShopItem::Click); }
