// The present box prefab: the window with its two tabs, the scrolling list with the row template
// (message, times, icon, count, get button) and the close button; the gift button that opens it.
// Positions and sprites are sample values.
#include "scenes/present_box.h"

#include "economy/GiftIndex.h"
#include "economy/GiftWinodw.h"
#include "engine/resources/assets.h"
#include "engine/ui/scroll_view.h"
#include "scenes/ui_parts.h"
#include "scenes/window_parts.h"

namespace scenes {
namespace {
using engine::GameObject;
using engine::ui::EventCall;
using namespace parts;

// Builds the row that the gift window keeps as its indexOriginal. The texts start empty, so
// nothing can be read on the row until its labels are filled in. The button calls OnClick by name
// on the row's own object, where GiftIndex sits.
GiftIndex* BuildRow(GameObject* list) {
    GameObject* rowObject = Child(list, "GiftIndex", {0, 150, 0});
    auto* row = rowObject->AddComponent<GiftIndex>();
    row->background = MakeSprite(rowObject, "Background", "present_row", 400, 96, 2);
    row->icon = MakeSprite(rowObject, "Icon", "diamond", 56, 56, 3, {-160, 0, 0});
    row->getCountLabel = MakeLabel(rowObject, "Count", "", 18, 4, {-160, -34, 0}, 80);
    row->textLabel = MakeLabel(rowObject, "Text", "", 18, 3, {-20, 20, 0}, 220);
    row->insertTimeLabel = MakeLabel(rowObject, "InsertTime", "", 14, 3, {-20, -10, 0}, 220);
    row->getTimeLabel = MakeLabel(rowObject, "GetTime", "", 14, 3, {-20, -30, 0}, 220);
    engine::ui::Button* get = MakeButton(rowObject, "GetButton", "btn_get", "", 100, 56, 4, {145, 0, 0});
    get->onClick.Add(EventCall(rowObject, "OnClick"));
    row->getButton = get;
    return row;
}

// Puts GiftWinodw on the prefab's root and the MessageWindow below it. The two tabs therefore call
// GetList and GetHistory on the root, while the close button calls Close on the window's object.
// The calls go by name, so renaming a method means changing its string here.
void BuildGiftWindow(GameObject& root) {
    auto* gift = root.AddComponent<GiftWinodw>();
    GameObject* body = nullptr;
    MessageWindow* window = MakeWindow(&root, "Window", 64, 440, 640, &body);
    gift->messageWindow = window;

    engine::ui::Button* giftTab = MakeButton(body, "GiftTab", "btn_tab", "", 150, 50, 3, {-80, 280, 0});
    giftTab->onClick.Add(EventCall(&root, "GetList"));
    gift->giftTabSprite = giftTab->GetComponent<engine::ui::Sprite>();
    // Relies on MakeButton giving the button a child named "Label", even with an empty caption;
    // the result is used without a check.
    gift->giftTabLabel =
        giftTab->gameObject()->transform().Find("Label")->gameObject()->GetComponent<engine::ui::Label>();
    engine::ui::Button* recordTab = MakeButton(body, "RecordTab", "btn_tab", "", 150, 50, 3, {80, 280, 0});
    recordTab->onClick.Add(EventCall(&root, "GetHistory"));
    gift->recordTabSprite = recordTab->GetComponent<engine::ui::Sprite>();
    gift->recordTabLabel =
        recordTab->gameObject()->transform().Find("Label")->gameObject()->GetComponent<engine::ui::Label>();

    // The list has a panel of its own, one depth above the window's 64, so the clipping cuts the
    // rows but not the tabs or the close button.
    engine::ui::Panel* list = MakePanel(body, "List", 65);
    list->clipping = engine::ui::Panel::Clipping::SoftClip;
    list->SetBaseClipRegion({0, 0, 420, 520});
    auto* scroll = list->gameObject()->AddComponent<engine::ui::ScrollView>();
    scroll->movement = engine::ui::ScrollView::Movement::Vertical;
    gift->draggablePanel = list;
    gift->indexOriginal = BuildRow(list->gameObject());

    engine::ui::Button* close = MakeButton(body, "CloseButton", "btn_close", "×", 50, 50, 6, {195, 295, 0});
    close->onClick.Add(EventCall(window->gameObject(), "Close"));
}

}  // namespace

void AddPresentBox(GameObject* root) {
    GameObject* original = engine::Assets::LoadPrefab("Prefabs/GiftWindow");
    // Without the prefab there is no gift button either, as it would have nothing to open.
    if (!original) return;
    GameObject* giftObject = engine::Instantiate(original, root);
    giftObject->name = "GiftWindow";
    giftObject->transform().localPosition.z = -64;
    auto* gift = giftObject->GetComponent<GiftWinodw>();
    engine::ui::Button* button = MakeButton(root, "GiftButton", "btn_gift", "", 70, 60, 6, {190, 230, -10});
    button->onClick.Add(EventCall(giftObject, "ClickOpenButton"));
    // The button and its mark stand outside the prefab, so these two fields can be set only once
    // the copy exists.
    gift->openButton = button->gameObject();
    // A child of the button, so it moves and hides with it. The button reaches 35 right and 30 up
    // from its centre, the mark 46 and 36, so it overhangs the corner.
    GameObject* mark = MakeSprite(button->gameObject(), "NewLabel", "icon_new", 40, 24, 8, {26, 24, 0})->gameObject();
    mark->SetActive(false);
    gift->newLabel = mark;
}

}  // namespace scenes
// The path must match the one AddPresentBox loads.
ENGINE_PREFAB("Prefabs/GiftWindow", scenes::BuildGiftWindow);
