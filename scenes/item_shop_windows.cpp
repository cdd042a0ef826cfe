// The item shop prefab (puzzle items and tickets with their counters, and the store's item pack)
// and the furniture shop prefab (one tab per owned kind, the dogs and the four grades of a kind).
// Positions, sizes and sprites are sample values.
#include "scenes/item_shop_windows.h"

#include "app/Header.h"
#include "economy/BuyDiamondButton.h"
#include "economy/PossessionItem.h"
#include "economy/ShopItem.h"
#include "economy/ShopWindow.h"
#include "economy/TabItem.h"
#include "engine/resources/assets.h"
#include "engine/ui/scroll_view.h"
#include "foundation/ui/MessageWindow.h"
#include "pets/CageManager.h"
#include "scenes/buy_window.h"
#include "scenes/ui_parts.h"
#include "scenes/window_parts.h"
#include "services/purchase/BillingControllerCustom.h"

namespace scenes {
namespace {
using engine::GameObject;
using engine::Vector3;
using engine::ui::Label;
using namespace parts;
using Type = BuyDiamondButton::ItemType;
using Category = BuyDiamondWindow::Category;

// Each shop's body, its rows' view one above, its done window four above: all below the buy
// window its rows open (kBuyWindowDepth).
constexpr int kItemShopDepth = 76;
constexpr int kFurnitureShopDepth = 74;
// With the present values the higher done window is at 76 + 4 = 80, so the build stops unless
// kBuyWindowDepth is above 80. Raising a shop's depth may mean raising the buy window's as well.
static_assert(kItemShopDepth + 4 < kBuyWindowDepth && kFurnitureShopDepth + 4 < kBuyWindowDepth);
// A row is 80 high and centred here, so its top edge is at 130 + 40 = 170. That is also the top of
// kClip: centre -40 plus half of 420. Change one and the first row is cut off or leaves a gap.
constexpr float kRowTop = 130;
// The rows' view: a little over four rows below the heading.
constexpr engine::Vector4 kClip{0, -40, 420, 420};

// The scrolling row area inside the window body.
engine::ui::Panel* MakeRowArea(GameObject* body, int depth) {
    // Clipping belongs to a panel, so the rows get one of their own; the title, tabs and counters
    // on the body are not cut. It lies at 77 in the item shop and 75 in the furniture shop.
    engine::ui::Panel* panel = MakePanel(body, "ScrollView", depth + 1);
    panel->clipping = engine::ui::Panel::Clipping::SoftClip;
    panel->SetBaseClipRegion(kClip);
    auto* scroll = panel->gameObject()->AddComponent<engine::ui::ScrollView>();
    scroll->movement = engine::ui::ScrollView::Movement::Vertical;
    return panel;
}

// A row: background, icon with its lock, amount, description, grade and price; the buy button
// and, for furniture, the use button and its label in the same place.
ShopItem* MakeRow(GameObject* parent, const char* name, bool furniture) {
    GameObject* go = Child(parent, name, {0, kRowTop, 0});
    auto* row = go->AddComponent<ShopItem>();
    MakeSprite(go, "Background", "shop_row", 400, 80, 2);
    row->itemSprite = MakeSprite(go, "Icon", "", 60, 60, 3, {-160, 0, 0});
    row->lockSprite = MakeSprite(go, "Lock", "item_lock", 36, 36, 4, {-160, 0, 0});
    row->lockSprite->gameObject()->SetActive(false);
    row->addNumLabel = MakeLabel(go, "Num", "", 20, 4, {-60, 18, 0}, 140);
    row->descriptionLabel = MakeLabel(go, "Description", "", 14, 4, {-40, -14, 0}, 180);
    if (furniture) row->gradeLabel = MakeLabel(go, "Grade", "", 16, 5, {-160, -32, 0}, 100);
    engine::ui::Button* buy = MakeButton(go, "BuyButton", "btn_buy", "", 120, 60, 4, {135, 0, 0});
    row->priceLabel = buy->GetComponentInChildren<Label>(true);
    // An item row ends here, with gradeLabel, useButton, useButtonSprite, useButtonLabel and
    // useLabel unset. Code that handles rows of both shops must check these before using them.
    if (!furniture) return row;
    engine::ui::Button* use = MakeButton(go, "UseButton", "btn_ok", "", 120, 60, 4, {135, 0, 0});
    // The click goes to the row's own object, where ShopItem sits. This button covers the buy
    // button exactly, so only one of the two should be active; the row starts with buying.
    use->onClick.Add(engine::ui::EventCall(go, "Click"));
    use->gameObject()->SetActive(false);
    row->useButton = use->gameObject();
    row->useButtonSprite = use->GetComponent<engine::ui::Sprite>();
    row->useButtonLabel = use->GetComponentInChildren<Label>(true);
    row->useLabel = MakeLabel(go, "UseLabel", "", 16, 5, {135, 34, 0}, 120);
    row->useLabel->gameObject()->SetActive(false);
    return row;
}

// The catalogue buy button of a row, reporting back to the shop after a purchase.
BuyDiamondButton* AddBuyButton(ShopItem& row, GameObject* shop, bool furniture) {
    // Found by name, so the string must stay the same as in MakeRow.
    GameObject* button = row.transform().Find("BuyButton")->gameObject();
    auto* buy = button->AddComponent<BuyDiamondButton>();
    // Copied at this moment: the row's type has to be set before AddBuyButton is called, or the
    // button takes over the row's initial value.
    buy->itemType = row.itemType;
    // The receiver is the shop's body, which carries ShopWindow. Both shops have their list made
    // anew after a purchase; furniture also asks for the done window and the check for a new dog.
    buy->buySccessMethodList.push_back({shop, "CreateShopitemList", ""});
    if (furniture) {
        buy->buySccessMethodList.push_back({shop, "OpenBuySuccessWindow", ""});
        buy->buySccessMethodList.push_back({shop, "CheckBuyCat", ""});
    }
    row.buyDiamondButton = buy;
    return buy;
}

// Builds the small window shown after a purchase, four above the shop: 80 for items, 78 for
// furniture. The static_assert on the depths counts on this 4, so change them together. The text
// starts empty and is reached through textMesh.
MessageWindow* MakeDoneWindow(GameObject* parent, int depth) {
    GameObject* doneBody = nullptr;
    MessageWindow* done = MakeWindow(parent, "BuySuccessWindow", depth + 4, 360, 220, &doneBody);
    // Keeps z in step with the depth: PlaceCopy puts the item shop at -76, and 4 more matches the
    // done window's 80.
    done->gameObject()->transform().localPosition.z = -4;
    done->textMesh = MakeLabel(doneBody, "Text", "", 24, 3, {0, 30, 0}, 320);
    engine::ui::Button* ok = MakeButton(doneBody, "OkButton", "btn_ok", "OK", 120, 50, 3, {0, -60, 0});
    ok->onClick.Add(engine::ui::EventCall(done->gameObject(), "Close"));
    return done;
}

// Gives back two things: the body, on which the caller builds the contents and puts ShopWindow,
// and through `window` the MessageWindow that opens and closes it. The close button speaks to the
// latter.
GameObject* MakeShopBody(GameObject& root, const char* title, int depth, MessageWindow** window) {
    GameObject* body = nullptr;
    *window = MakeWindow(&root, "Shop", depth, 440, 640, &body);
    MakeLabel(body, "Title", title, 28, 6, {0, 290, 0}, 200);
    engine::ui::Button* close = MakeButton(body, "CloseButton", "btn_close", "×", 50, 50, 8, {200, 300, 0});
    close->onClick.Add(engine::ui::EventCall((*window)->gameObject(), "Close"));
    return body;
}

// Builds the prefab's original, which knows no screen: the buy window and the header are connected
// later, on the copy, by AddItemShopWindow. The counter and the row made here are hidden patterns,
// not entries to be shown as they are.
void BuildItemShop(GameObject& root) {
    MessageWindow* window = nullptr;
    GameObject* body = MakeShopBody(root, "ITEM", kItemShopDepth, &window);
    auto* shop = body->AddComponent<ShopWindow>();
    shop->messageWindow = window;
    shop->itemTypeList = {Type::ContinueTicket, Type::Hammer, Type::Rainbow, Type::Slow, Type::Bomb, Type::Cross};
    shop->haveItemLabel = MakeLabel(body, "HaveItem", "", 18, 6, {0, 250, 0}, 300);

    // The counters, in a row under the heading, smaller than laid out so all of them fit.
    GameObject* counters = Child(body, "Possession", {-180, 210, 0});
    // At 0.8 a 44 wide icon is drawn about 35 wide; positions inside the counters shrink by the
    // same factor.
    counters->transform().localScale = Vector3(0.8f, 0.8f, 1);
    GameObject* counterGo = Child(counters, "PossessionItemBase");
    auto* counter = counterGo->AddComponent<PossessionItem>();
    counter->itemSprite = MakeSprite(counterGo, "Icon", "", 44, 44, 7, {-18, 0, 0});
    counter->possessionLabel = MakeLabel(counterGo, "Num", "", 18, 7, {26, 0, 0}, 50);
    counterGo->SetActive(false);
    shop->possessionItemBase = counter;

    engine::ui::Panel* area = MakeRowArea(body, kItemShopDepth);
    shop->draggablePanel = area;
    ShopItem* base = MakeRow(area->gameObject(), "ShopItemBase", false);
    AddBuyButton(*base, body, false);
    base->gameObject()->SetActive(false);
    shop->shopItemBase = base;

    // The store's item pack: its button buys the starter pack from the store.
    ShopItem* pack = MakeRow(area->gameObject(), "ItemPack", false);
    pack->itemSprite->SetSpriteName("item_pack");
    // This row skips AddBuyButton, so its buyDiamondButton stays unset and the purchase does not
    // pass through the buy window. The billing component takes that place on the same button
    // object.
    GameObject* store = pack->transform().Find("BuyButton")->gameObject();
    auto* billing = store->AddComponent<Brivo::Android::BillingControllerCustom>();
    billing->billingProductId = BillingProductId::starterpack;
    billing->onClick = true;
    pack->gameObject()->SetActive(false);
    shop->itemPack = pack;

    shop->buySuccessWindow = MakeDoneWindow(body, kItemShopDepth);
}

// Follows the item shop's pattern, with a bar of tabs in place of the counters and rows that can
// also be used. Its original too is without a header, buy window or room until
// AddFurnitureShopWindow connects the copy.
void BuildFurnitureShop(GameObject& root) {
    MessageWindow* window = nullptr;
    GameObject* body = MakeShopBody(root, "FURNITURE", kFurnitureShopDepth, &window);
    auto* shop = body->AddComponent<ShopWindow>();
    shop->messageWindow = window;
    shop->baseCategory = Category::Cat;
    // Walks the enum's numbers, both ends included, so Cat to Hurdle must stay in one unbroken
    // run. A kind put between them gets a tab by itself, and the bar's scale then has to be worked
    // out again.
    for (int c = static_cast<int>(Category::Cat); c <= static_cast<int>(Category::Hurdle); ++c)
        shop->tabCategoryList.push_back(static_cast<Category>(c));

    // Ten tabs 104 apart: the bar is drawn smaller so all of them fit the window.
    GameObject* bar = Child(body, "Tabs", {-196, 240, 0});
    // A step of 104 becomes 43.68, so with the first tab at -196 the tenth is centred near 197.
    // Half a tab is 21, which ends at about 218, just inside the window's half width of 220.
    bar->transform().localScale = Vector3(0.42f, 0.42f, 1);
    shop->tabItemObject = bar;
    engine::ui::Button* tabButton = MakeButton(bar, "TabItemBase", "s_bt_dog", "", 100, 80, 7);
    auto* tab = tabButton->gameObject()->AddComponent<TabItem>();
    tab->tabSprite = tabButton->GetComponent<engine::ui::Sprite>();
    tab->tabLabel = tabButton->GetComponentInChildren<Label>(true);
    // Shrunk with the bar: 20 is drawn at about 8.
    tab->tabLabel->SetFontSize(20);
    tab->newSprite = MakeSprite(tabButton->gameObject(), "New", "icon_new", 40, 24, 9, {36, 34, 0});
    tab->newSprite->gameObject()->SetActive(false);
    tab->shopWindow = shop;
    tabButton->gameObject()->SetActive(false);
    shop->tabItemBase = tab;

    engine::ui::Panel* area = MakeRowArea(body, kFurnitureShopDepth);
    shop->draggablePanel = area;
    ShopItem* base = MakeRow(area->gameObject(), "ShopItemBase", true);
    // Has to come before AddBuyButton, which copies the type into the button.
    base->itemType = Type::Cat1;
    AddBuyButton(*base, body, true);
    base->gameObject()->SetActive(false);
    shop->shopItemBase = base;

    shop->buySuccessWindow = MakeDoneWindow(body, kFurnitureShopDepth);
}

// Returns null if there is no such prefab, and both callers then stop before making a button. The
// z is the negative depth, so a shop with a higher depth also stands further forward.
GameObject* PlaceCopy(const char* path, GameObject* parent, const char* name, int depth) {
    GameObject* original = engine::Assets::LoadPrefab(path);
    if (!original) return nullptr;
    GameObject* go = engine::Instantiate(original, parent);
    go->name = name;
    go->transform().localPosition = Vector3(0, 0, -static_cast<float>(depth));
    return go;
}

// The buy buttons of a copy reach the screen's buy window.
void ConnectRows(ShopWindow& shop, BuyDiamondWindow* buyWindow, CageManager* cage) {
    // Only the base row is connected, so this belongs right after the copy is made, before the
    // shop is put to use. The item shop passes no cage, as its rows have nothing to do with the
    // room.
    if (ShopItem* base = shop.shopItemBase.get()) {
        base->cageManager = cage;
        if (BuyDiamondButton* buy = base->buyDiamondButton.get()) buy->buyDiamondWindow = buyWindow;
    }
}

}  // namespace

ShopWindow* AddItemShopWindow(GameObject* root, Header& header, BuyDiamondWindow* buyWindow) {
    GameObject* go = PlaceCopy("Prefabs/ShopWindow", root, "ShopWindow", kItemShopDepth);
    if (!go) return nullptr;
    // ShopWindow sits on the window's body, which starts hidden, so the search has to include
    // inactive children.
    auto* shop = go->GetComponentInChildren<ShopWindow>(true);
    ConnectRows(*shop, buyWindow, nullptr);
    // The header gets the MessageWindow, which opens and closes, and not the ShopWindow with the
    // goods.
    header.shopWindow = shop->messageWindow;
    GameObject* button =
        MakeButton(root, "ItemShopButton", "btn_menu", "ITEM", 110, 50, 6, {-170, 230, -10})->gameObject();
    button->GetComponent<engine::ui::Button>()->onClick.Add(
        engine::ui::EventCall(header.gameObject(), "OpenShopWindow"));
    return shop;
}

// Needs a header as well as the prefab: if either is missing the result is null and no button is
// made. Unlike the item shop's, the button is also stored in the header.
ShopWindow* AddFurnitureShopWindow(CageRoot& root) {
    GameObject* go = PlaceCopy("Prefabs/FurnitureShopWindow", root.ui, "FurnitureShopWindow", kFurnitureShopDepth);
    if (!go || !root.header) return nullptr;
    auto* shop = go->GetComponentInChildren<ShopWindow>(true);
    ConnectRows(*shop, root.buyWindow, root.cage);
    Header& header = *root.header;
    header.furnitureShopWindow = shop->messageWindow;
    GameObject* button =
        MakeButton(root.ui, "FurnitureShopButton", "btn_menu", "FURNITURE", 150, 50, 6, {-160, 290, -10})->gameObject();
    button->GetComponent<engine::ui::Button>()->onClick.Add(
        engine::ui::EventCall(header.gameObject(), "OpenFurnitureShopWindow"));
    header.furnitureShopButton = button;
    return shop;
}

}  // namespace scenes

// The paths are the keys PlaceCopy loads by, so each must match the string in its Add function.
ENGINE_PREFAB("Prefabs/ShopWindow", scenes::BuildItemShop);
ENGINE_PREFAB("Prefabs/FurnitureShopWindow", scenes::BuildFurnitureShop);
