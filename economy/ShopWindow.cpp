/*
 * Builds and refreshes the rows of a shop page, together with its possession counters, category
 * tabs and item pack. The first creation or activation copies hidden templates, and later rebuilds
 * reuse the rows by index, so a purchase or a tab change need not create them again. Each row gets
 * its type, then its catalogue data through ShopItem::Init, and then its owned, placed and locked
 * state through CheckHaveItem. That last step passes a lock from row to row, so the rows must be
 * handled in list order. Heading and pack are laid out after the list, because the pack's place
 * depends on how many rows are active.
 */
#include "economy/ShopWindow.h"

#include <string>

#include "app/DiamondShop.h"
#include "app/MainManager.h"
#include "economy/PossessionItem.h"
#include "economy/ShopItem.h"
#include "economy/TabItem.h"
#include "engine/core/scene.h"
#include "foundation/ui/MessageWindow.h"
#include "pets/CatSelectWindow.h"
#include "storage/ORMAccess.h"
#include "storage/SaveData.h"

namespace {

using Category = BuyDiamondWindow::Category;

// The test relies on the enumerators from Cat to Hurdle lying together. These are the kinds whose
// rows come from the catalogue by category.
bool OwnedKind(Category c) { return c >= Category::Cat && c <= Category::Hurdle; }

// A copy of a template under its parent, with its scale and rotation, moved by offset.
template <class T>
T* CopyOf(T* base, engine::Vector3 offset) {
    engine::GameObject* original = base->gameObject();
    engine::Transform* parent = original->transform().parent();
    engine::GameObject* copy = engine::Instantiate(original, parent ? parent->gameObject() : nullptr);
    copy->transform().localScale = original->transform().localScale;
    copy->transform().SetLocalRotation(original->transform().localRotation());
    copy->transform().localPosition = original->transform().localPosition + offset;
    copy->SetActive(true);
    // The result is null when the copy carries no T, so callers test it before use.
    return copy->GetComponent<T>();
}

void Show(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

}  // namespace

void ShopWindow::OnCreate() {
    if (!create) CreateShopitemList();
}

// OnCreate and this method share the create flag, so whichever runs first builds the list. Heading
// and pack are refreshed at every activation, after the rows they are arranged around exist.
void ShopWindow::OnActivate() {
    if (!create) CreateShopitemList();
    InitHeadingAndItemPack();
}

// Safe to repeat: existing rows are filled again, an empty slot gets a new copy, and surplus rows
// are hidden. The templates are switched on for the copying and off again at the end.
void ShopWindow::CreateShopitemList() {
    Show(shopItemBase.get(), true);
    Show(possessionItemBase.get(), true);
    Show(tabItemBase.get(), true);

    // Owned kinds replace the list with a run of consecutive item types: a first type of 20 and a
    // count of 3 would give 20, 21 and 22. Other categories keep the list they already have.
    if (OwnedKind(baseCategory)) {
        const int category = static_cast<int>(baseCategory);
        const int first = BuyDiamondWindow::GetItemType(category);
        itemTypeList.clear();
        for (int i = 0; i < BuyDiamondWindow::GetItemNum(category); ++i)
            itemTypeList.push_back(static_cast<BuyDiamondButton::ItemType>(first + i));
    }

    // Lives across the whole loop and is changed by CheckHaveItem. With grades 1 and 2 owned out
    // of 5 and a sufficient level, grade 3 can be bought while 4 and 5 are locked.
    bool lockFlag = false;
    for (std::size_t a = 0; a < itemTypeList.size(); ++a) {
        ShopItem* row = a < shopItemList.size() ? shopItemList[a].get() : nullptr;
        if (!row) {
            ShopItem* base = shopItemBase.get();
            if (!base) break;
            // The offset counts from the template, so with a distance of 100 the row at index 2
            // sits 200 below it.
            row = CopyOf(base, {0, -itemDistanceY * static_cast<float>(a), 0});
            if (!row) break;
            row->shopWindow = this;
            if (a < shopItemList.size())
                shopItemList[a] = row;
            else
                shopItemList.emplace_back(row);
            // A copy shows its row on its first moment, so the row goes in first.
            if (PossessionItem* counterBase = possessionItemBase.get()) {
                counterBase->itemType = itemTypeList[a];
                CopyOf(counterBase, {possessionDistanceX * static_cast<float>(a), 0, 0});
            }
        }
        // Init reads itemType, so the type is assigned first. The row is switched on explicitly
        // because an earlier, shorter list may have hidden it.
        row->itemType = itemTypeList[a];
        row->category = baseCategory;
        row->Init();
        row->gameObject()->SetActive(true);
        CheckHaveItem(row, lockFlag);
    }
    // Rows left over from a longer list are hidden but kept, ready for the next category that
    // needs them. InitHeadingAndItemPack counts only the active ones.
    for (std::size_t a = itemTypeList.size(); a < shopItemList.size(); ++a)
        if (ShopItem* row = shopItemList[a].get()) row->gameObject()->SetActive(false);

    if (nonTab) {
        if (engine::GameObject* bar = tabItemObject.get()) bar->SetActive(false);
        if (engine::ui::Panel* panel = draggablePanel.get()) panel->SetBaseClipRegion({0, 5, 360, 420});
    } else {
        // Tabs are built only on the first pass, unlike the rows. The category is written to the
        // template before copying so that the copy starts with it.
        if (!create)
            if (TabItem* base = tabItemBase.get())
                for (std::size_t i = 0; i < tabCategoryList.size(); ++i) {
                    base->category = tabCategoryList[i];
                    TabItem* tab = CopyOf(base, {tabDistanceX * static_cast<float>(i), 0, 0});
                    if (!tab) continue;
                    tab->shopWindow = this;
                    tabItemList.emplace_back(tab);
                }
        // Runs on every rebuild, because baseCategory may have changed since the tabs were made:
        // the current tab is white, the others grey.
        for (const engine::Ref<TabItem>& ref : tabItemList)
            if (TabItem* tab = ref.get())
                if (engine::ui::Sprite* sprite = tab->tabSprite.get())
                    sprite->SetColor(tab->category == baseCategory ? engine::Color::white() : engine::Color::gray());
    }

    Show(shopItemBase.get(), false);
    Show(possessionItemBase.get(), false);
    Show(tabItemBase.get(), false);
    // Set last, since the tab block above still needs to see the first pass as unfinished.
    create = true;
}

// Step 0 is the template's own place and y falls with each step: from y 150 with a distance of
// 100, step 2 lies at -50. Without a template the steps count from the origin.
engine::Vector3 ShopWindow::RowPosition(int step) const {
    engine::Vector3 at = shopItemBase ? shopItemBase->transform().localPosition : engine::Vector3{};
    at.y -= itemDistanceY * static_cast<float>(step);
    return at;
}

void ShopWindow::SetShopItemPosition() {
    for (std::size_t a = 0; a < shopItemList.size(); ++a)
        if (ShopItem* row = shopItemList[a].get()) row->transform().localPosition = RowPosition(static_cast<int>(a));
}

// Works out one row's flags and updates the lock for the rows after it. The row's own lock is
// stored before its ownership is examined, so the first grade not owned stays open to buy and only
// later ones close.
void ShopWindow::CheckHaveItem(ShopItem* shopItemCopy, bool& lockFlag) {
    if (!shopItemCopy) return;
    std::vector<Tbl_User_Item> owned;
    const bool read = baseCategory != Category::None;
    if (read) {
        SaveData* save = SaveData::instance.get();
        if (ORMAccess* orm = save ? save->oRMAccess.get() : nullptr)
            owned = orm->GetDataItemList(static_cast<ORMAccess::CategoryType>(static_cast<int>(baseCategory) - 40));
    }
    shopItemCopy->useFlag = false;
    shopItemCopy->haveFlag = false;
    shopItemCopy->lockFlag = false;
    shopItemCopy->category = baseCategory;
    // With category None no ownership is read: the row stays unlocked and not owned, and the
    // running lock is unchanged.
    if (!read) return;

    const BuyDiamondButton::Item* item = BuyDiamondButton::Row(static_cast<int>(shopItemCopy->itemType));
    if (!item) return;
    const SaveData* save = SaveData::instance.get();
    const int level = save ? save->data.level : 1;
    // A level below the requirement locks this row and, through the shared flag, each one after
    // it. Without save data the level counts as 1.
    if (level < item->unlockLevel) lockFlag = true;
    shopItemCopy->lockFlag = lockFlag;
    for (const Tbl_User_Item& row : owned) {
        if (row.item_id != item->addNum) continue;
        shopItemCopy->haveFlag = true;
        // Any copy of the grade may be the placed one (a second copy has its own identity).
        if (row.use_flag == static_cast<int>(ORMAccess::UseFlagType::Cage1)) shopItemCopy->useFlag = true;
    }
    if (!shopItemCopy->haveFlag) lockFlag = true;
}

void ShopWindow::InitHeadingAndItemPack() {
    const bool japanese = MainManager::Japanese(false);
    if (engine::ui::Label* label = haveItemLabel.get()) label->SetText(japanese ? "アイテム所持数" : "Inventory");
    if (engine::ui::Sprite* sprite = haveItemSprite.get()) sprite->SetSpriteName(japanese ? "tx_item_jp" : "tx_item");
    // A window with a tab template gets the heading only; the pack is arranged just in windows
    // without one.
    if (tabItemBase) return;

    ShopItem* pack = itemPack.get();
    if (!DiamondShop::ItemPackFlag || !pack) {
        Show(pack, false);
        // Puts the rows back at their plain positions, in case an earlier call had moved them down
        // for the pack.
        SetShopItemPosition();
        return;
    }
    pack->category = Category::ItemPack;
    if (engine::ui::Label* label = pack->descriptionLabel.get())
        label->SetText(japanese ? DiamondShop::ItemPackDesJp : DiamondShop::ItemPackDesEn);
    if (engine::ui::Label* label = pack->addNumLabel.get())
        label->SetText("x" + std::to_string(DiamondShop::ItemPackNum));
    // The currency is chosen by its own test, Japanese(true), while the other texts use
    // Japanese(false), so the two must not be merged.
    if (engine::ui::Label* label = pack->priceLabel.get())
        label->SetText(MainManager::Japanese(true) ? "￥" + std::to_string(DiamondShop::ItemPackPriceJp)
                                                   : "＄" + DiamondShop::ItemPackPriceEn);
    pack->gameObject()->SetActive(true);
    // The active rows are the leading ones, so their count is also the first free step: with 4
    // shown at steps 0 to 3, a pack at the bottom goes to step 4.
    int shown = 0;
    for (const engine::Ref<ShopItem>& ref : shopItemList)
        if (ShopItem* row = ref.get(); row && row->gameObject()->activeSelf()) ++shown;
    if (DiamondShop::ItemPackTopFlag) {
        // At the top the pack takes step 0 and every row moves down by one, hidden rows included.
        pack->transform().localPosition = RowPosition(0);
        for (std::size_t a = 0; a < shopItemList.size(); ++a)
            if (ShopItem* row = shopItemList[a].get())
                row->transform().localPosition = RowPosition(static_cast<int>(a) + 1);
    } else {
        SetShopItemPosition();
        pack->transform().localPosition = RowPosition(shown);
    }
}

void ShopWindow::OpenBuySuccessWindow() {
    MessageWindow* window = buySuccessWindow.get();
    if (!window) return;
    window->SetText(MainManager::Japanese(false) ? "購入しました！" : "Success!");
    window->Open();
}

void ShopWindow::CheckBuyCat() {
    if (baseCategory != Category::Cat) return;
    // The flag is static, so it outlives the scene being reloaded. It is set before the load so
    // that the new scene can find it.
    CatSelectWindow::CatSelectOpenFlag = true;
    if (engine::Scene* scene = engine::SceneManager::GetActiveScene()) engine::SceneManager::LoadScene(scene->name);
}

void ShopWindow::RegisterMessages(engine::MessageTable& t) {
    t.Add("CreateShopitemList", &ShopWindow::CreateShopitemList);
    t.Add("SetShopItemPosition", &ShopWindow::SetShopItemPosition);
    t.Add("OpenBuySuccessWindow", &ShopWindow::OpenBuySuccessWindow);
    t.Add("CheckBuyCat", &ShopWindow::CheckBuyCat);
}
