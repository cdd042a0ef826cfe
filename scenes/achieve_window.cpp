// The achievements of the dog room. Positions, sizes and sprites are sample values.
#include "scenes/achieve_window.h"

#include "app/Header.h"
#include "economy/AchieveBase.h"
#include "economy/AchieveManager.h"
#include "engine/ui/scroll_view.h"
#include "pets/CageManager.h"
#include "scenes/ui_parts.h"
#include "scenes/window_parts.h"

namespace scenes {
namespace {
using engine::GameObject;
using engine::Vector3;
using namespace parts;

// Rows start below the title and step down by the manager's row step.
constexpr float kFirstRowY = 200;
// The row is 20 units narrower than the 440 wide view. At kFirstRowY the first one spans y 156 to
// 244, below the view's upper edge at 260.
constexpr int kRowWidth = 420, kRowHeight = 88;

// Lays out a single row with its item and condition labels empty; the caller hands it to the
// manager as achieveBase.
AchieveBase* MakeRowTemplate(GameObject* parent, AchieveManager* manager) {
    GameObject* go = Child(parent, "AchieveBase", {0, kFirstRowY, 0});
    auto* row = go->AddComponent<AchieveBase>();
    row->achieveManager = manager;
    row->frameSprite = MakeSprite(go, "Frame", "shop_row", kRowWidth, kRowHeight, 1);
    // The collider has the frame's size, so a drag of the list can start anywhere on the row.
    go->AddComponent<engine::input::BoxCollider>()->size = Vector3(kRowWidth, kRowHeight, 0);
    go->AddComponent<engine::ui::DragScrollView>();
    row->itemSprite = MakeSprite(go, "ItemSprite", "diamond", 56, 56, 3, {-170, 8, 0});
    row->itemLabel = MakeLabel(go, "ItemLabel", "", 18, 4, {-170, -30, 0}, 70);
    row->conditionLabel = MakeLabel(go, "ConditionLabel", "", 20, 3, {-20, 16, 0}, 220);
    row->conditionNumLabel = MakeLabel(go, "ConditionNumLabel", "", 20, 3, {-20, -18, 0}, 220);
    engine::ui::Button* get = MakeButton(go, "GetButton", "btn_get", "Get", 100, 48, 4, {150, 0, 0});
    // The click names its method as a string and goes to the row object, which carries the
    // AchieveBase; renaming GetItem there means changing it here too.
    Bind(get->gameObject(), go, "GetItem");
    row->getButton = get->gameObject();
    row->getButtonLabel = get->gameObject()->GetComponentInChildren<engine::ui::Label>();
    // Shares the Get button's place at x 150, so it starts hidden and the two should not show
    // together.
    row->clearLabel = MakeLabel(go, "ClearLabel", "Received", 20, 5, {150, 0, 0}, 110);
    row->clearLabel->gameObject()->SetActive(false);
    return row;
}

}  // namespace

// Needs root.ui and root.cage set; root.header may be null, and then only the header's link to the
// button is skipped. The manager is made first because the row template and the room's button both
// point at it.
void AddAchieveWindow(CageRoot& root) {
    CageManager& cage = *root.cage;
    GameObject* managerGo = Child(root.ui, "AchieveManager");
    auto* manager = managerGo->AddComponent<AchieveManager>();
    cage.achieveManager = manager;

    GameObject* body = nullptr;
    MessageWindow* window = MakeWindow(root.ui, "AchieveWindow", 56, 460, 660, &body);
    manager->achieveWindow = window;
    MakeLabel(body, "Title", "ACHIEVE", 28, 3, {0, 290, 0}, 300);
    engine::ui::Button* close = MakeButton(body, "CloseButton", "btn_close", "×", 50, 50, 6, {205, 300, 0});
    close->onClick.Add(engine::ui::EventCall(window->gameObject(), "Close"));

    // The clipped, dragged list holding the template row; its markers beyond the view's ends stay
    // with the window, so a row leaving one end is the one the other end needs.
    engine::ui::Panel* panel = MakePanel(body, "ScrollPanel", 57);
    // Moves the list towards the camera, in front of the window's body, so that touches reach the
    // rows first.
    panel->transform().localPosition = Vector3(0, 0, -100);
    panel->clipping = engine::ui::Panel::Clipping::SoftClip;
    // Centre and size: the view runs from y -300 to 260, which leaves the title at 290 outside the
    // clipped area.
    panel->SetBaseClipRegion(engine::Vector4(0, -20, 440, 560));
    panel->gameObject()->AddComponent<engine::ui::ScrollView>()->movement = engine::ui::ScrollView::Movement::Vertical;
    manager->panel = panel;
    manager->achieveBase = MakeRowTemplate(panel->gameObject(), manager);
    manager->limitTop = Child(body, "LimitTop", {0, kFirstRowY - AchieveManager::DistanceY, 0});
    // The top marker lies one step before the first row and this one Limit steps after that, so
    // Limit - 1 steps past the first row: with a Limit of 8, on the eighth row's place.
    manager->limitBottom =
        Child(body, "LimitBottom",
              {0, kFirstRowY - AchieveManager::DistanceY + AchieveManager::Limit * AchieveManager::DistanceY, 0});

    GameObject* getBody = nullptr;
    // Depth 66 draws it over the list window (56) and its scroll panel (57), which can stay open
    // behind it.
    MessageWindow* getItem = MakeWindow(root.ui, "AchieveGetItemWindow", 66, 360, 300, &getBody);
    getItem->textMesh = MakeLabel(getBody, "Text", "", 26, 3, {0, 90, 0}, 320);
    manager->getItemSprite = MakeSprite(getBody, "ItemSprite", "diamond", 96, 96, 3, {0, 0, 0});
    engine::ui::Button* ok = MakeButton(getBody, "OkButton", "btn_ok", "OK", 140, 56, 4, {0, -100, 0});
    ok->onClick.Add(engine::ui::EventCall(getItem->gameObject(), "Close"));
    manager->getItemWindow = getItem;

    // The room's button to the list, with the badge of unclaimed achievements.
    engine::ui::Button* button =
        MakeButton(root.ui, "AchieveButton", "btn_menu", "ACHIEVE", 140, 56, 6, {150, -300, -10});
    Bind(button->gameObject(), managerGo, "Open");
    cage.achieveButton = button->gameObject();
    if (root.header) root.header->achieveButton = button->gameObject();
    engine::ui::Sprite* badge = MakeSprite(button->gameObject(), "Badge", "icon_new", 36, 36, 8, {60, 24, 0});
    // The badge object and its number label go into their lists together, so both have the same
    // index; another badge needs an entry in each.
    manager->achieveNumObjectList.emplace_back(badge->gameObject());
    manager->achieveNumLabelList.emplace_back(MakeLabel(badge->gameObject(), "Num", "", 18, 9, {}, 36));
    badge->gameObject()->SetActive(false);
}

}  // namespace scenes
