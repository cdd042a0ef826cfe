// The furniture shop's tab pictures, captions, kind names and new-marks.
#include <array>
#include <string>

#include "app/MainManager.h"
#include "economy/BuyDiamondWindow.h"
#include "engine/store/store.h"

namespace {

// One tab's picture, its two captions, its two kind names and its new-mark value. A row's position
// in the table stands for its category, so moving or inserting a row shifts the kinds after it.
// Captions and names are kept apart because they differ: the pool tab reads "Water" while the kind
// is called "Pool".
struct TabKind {
    const char* sprite;
    const char* labelEn;
    const char* labelJp;
    const char* nameJp;
    const char* nameEn;
    int newValue;
};

// Kinds 41..50 in category order.
const std::array<TabKind, 10> kTabs{{
    {"s_bt_dog", "Dog", "わんこ", "わんこ", "Dog", BuyDiamondWindow::NewCat},
    {"s_bt_bed", "Bed", "ベッド", "ベッド", "Bed", BuyDiamondWindow::NewBed},
    {"s_bt_bowl", "Bowl", "ボウル", "ボウル", "Bowl", BuyDiamondWindow::NewBowl},
    {"s_bt_pool", "Water", "水飲み場", "水飲み場", "Pool", BuyDiamondWindow::NewPool},
    {"s_bt_garden", "Environment", "環境", "お庭", "Garden", BuyDiamondWindow::NewGround},
    {"s_bt_toy", "Toy", "おもちゃ", "オモチャ", "Toy", BuyDiamondWindow::NewToy},
    {"s_bt_food", "Food", "ごはん", "ごはん", "Dog Food", BuyDiamondWindow::NewFood},
    {"s_bt_garden", "Environment", "環境", "お庭", "Garden", BuyDiamondWindow::NewBackGround},
    {"s_bt_fence", "Fence", "柵", "フェンス", "Fence", BuyDiamondWindow::NewFence},
    {"s_bt_hurdle", "Hurdle", "ハードル", "ハードル", "Hurdle", BuyDiamondWindow::NewHurdle},
}};

// Finds a row by its distance from Category::Cat. Cat + 2 gives index 2, the bowl; Cat - 1 and Cat
// + 10 fall outside the ten rows and give nullptr, which callers must test.
const TabKind* Tab(int category) {
    const int at = category - static_cast<int>(BuyDiamondWindow::Category::Cat);
    if (at < 0 || at >= static_cast<int>(kTabs.size())) return nullptr;
    return &kTabs[static_cast<std::size_t>(at)];
}

// The settings key under which a tab's last seen value is kept, one for each category number.
std::string Key(int category) { return BuyDiamondWindow::FurnitureShopTabKey + std::to_string(category); }

}  // namespace

// An unknown category yields an empty name, which is still set on the sprite. The name is returned
// even when there is no sprite.
std::string BuyDiamondWindow::SetTabSprite(engine::ui::Sprite* sprite, int category) {
    const TabKind* tab = Tab(category);
    std::string name = tab ? tab->sprite : "";
    if (sprite) sprite->SetSpriteName(name);
    return name;
}

std::string BuyDiamondWindow::SetTabLabel(engine::ui::Label* label, int category) {
    const TabKind* tab = Tab(category);
    std::string text = tab ? (MainManager::Japanese(true) ? tab->labelJp : tab->labelEn) : "";
    if (label) label->SetText(text);
    return text;
}

std::string BuyDiamondWindow::GetItemName(int category) {
    const TabKind* tab = Tab(category);
    if (!tab) return "";
    return MainManager::Japanese(true) ? tab->nameJp : tab->nameEn;
}

// The -1 for an unknown category lies below the stored default of 0, so GetTabIsNew answers false
// for it.
int BuyDiamondWindow::GetTabNewValue(int category) {
    const TabKind* tab = Tab(category);
    return tab ? tab->newValue : -1;
}

int BuyDiamondWindow::GetTabKeyValue(int category) { return engine::Settings::GetInt(Key(category), 0); }

// A tab never marked as seen reads 0, so it is new once its table value is 1 or more. Raising a
// value in the table brings the mark back for players who had cleared it.
bool BuyDiamondWindow::GetTabIsNew(int category) { return GetTabKeyValue(category) < GetTabNewValue(category); }

void BuyDiamondWindow::UpdateTabKeyValue(int category) {
    engine::Settings::SetInt(Key(category), GetTabNewValue(category));
}
