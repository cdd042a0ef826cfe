// The records and trophies window. Positions, sizes and sprites are sample values.
#include "scenes/record_window.h"

#include "economy/RecordManager.h"
#include "engine/ui/scroll_view.h"
#include "pets/CageManager.h"
#include "scenes/ui_parts.h"
#include "scenes/window_parts.h"

namespace scenes {
namespace {
using engine::GameObject;
using engine::Vector3;
using namespace parts;

// Centre of the first row in both lists; the drag areas are placed from it too.
constexpr float kFirstRowY = 190;
// The row frames are 70 high, which leaves a gap of 10 between rows.
constexpr float kRowStep = 80;
constexpr int kRowWidth = 420;

// The list's drag area: one row high, hanging down from the first row's top, so its vertical
// scale counts rows.
GameObject* MakeDragArea(GameObject* list) {
    // The object sits at the top edge of the first row's slot, 190 + 40 = 230, and the box hangs
    // below it, from 230 to 150. Since scaling keeps that top edge fixed, a vertical scale of 3
    // covers 230 down to -10, exactly three rows.
    GameObject* go = Child(list, "DragArea", {0, kFirstRowY + kRowStep / 2, 0});
    auto* box = go->AddComponent<engine::input::BoxCollider>();
    box->size = Vector3(kRowWidth, kRowStep, 0);
    box->center = Vector3(0, -kRowStep / 2, 0);
    go->AddComponent<engine::ui::DragScrollView>();
    return go;
}

// Returns the dimming overlay, not the button, because that is what the manager switches. The
// overlay is a child of the button and starts on for both tabs. A tap sends SwitchTab with the
// tab's name to the manager's object.
GameObject* MakeTab(GameObject* body, const char* name, const char* caption, float x, GameObject* manager,
                    const char* tab) {
    engine::ui::Button* button = MakeButton(body, name, "btn_tab", caption, 180, 52, 4, {x, 250, 0});
    Bind(button->gameObject(), manager, "SwitchTab", tab);
    engine::ui::Sprite* filter = MakeSprite(button->gameObject(), "Filter", "fillter", 180, 52, 6);
    filter->SetColor(engine::Color(0, 0, 0, 0.4f));
    return filter->gameObject();
}

}  // namespace

// Builds the window, its tabs and both lists, then adds a button to the room's menu. If there is
// no menu window, the record window is still built, but nothing here opens it.
void AddRecordWindow(CageRoot& root) {
    GameObject* body = nullptr;
    MessageWindow* window = MakeWindow(root.ui, "RecordWindow", 58, 460, 640, &body);
    // On the window's body: the figures are taken when the window first opens.
    auto* records = body->AddComponent<RecordManager>();
    engine::ui::Button* close = MakeButton(body, "CloseButton", "btn_close", "×", 50, 50, 6, {205, 295, 0});
    close->onClick.Add(engine::ui::EventCall(window->gameObject(), "Close"));
    // The tabs call the body, where RecordManager sits, whereas the close button calls the object
    // that holds the MessageWindow.
    records->recordTabFilter = MakeTab(body, "RecordTab", "Record", -95, body, "Record");
    records->trophyTabFilter = MakeTab(body, "TrophyTab", "Trophy", 95, body, "Trophy");

    // One scroll panel serves both lists, so a tab change swaps the lists inside it. The view's
    // top is -30 + 260 = 230, level with the top of the first row's slot.
    engine::ui::Panel* panel = MakePanel(body, "ScrollPanel", 59);
    panel->clipping = engine::ui::Panel::Clipping::SoftClip;
    panel->SetBaseClipRegion(engine::Vector4(0, -30, 440, 520));
    panel->gameObject()->AddComponent<engine::ui::ScrollView>()->movement = engine::ui::ScrollView::Movement::Vertical;
    records->draggableCamera = panel->gameObject();

    GameObject* recordList = Child(panel->gameObject(), "RecordList");
    GameObject* recordRow = Child(recordList, "RecordIndex", {0, kFirstRowY, 0});
    auto* record = recordRow->AddComponent<RecordIndex>();
    MakeSprite(recordRow, "Frame", "ranking_row", kRowWidth, 70, 1);
    record->titleText = MakeLabel(recordRow, "Title", "", 22, 3, {-90, 0, 0}, 220);
    record->valueText = MakeLabel(recordRow, "Value", "", 22, 3, {110, 0, 0}, 180);
    records->recordIndexOriginal = record;
    // The same step sizes the drag area; if the two differed, a scale counted in rows would no
    // longer match the list's length.
    records->recordIndexHeight = kRowStep;
    records->recordWindow = recordList;
    // The drag area belongs to its list, so it is hidden along with it and cannot catch drags
    // meant for the other one.
    records->cameraDragCollider_record = MakeDragArea(recordList);

    GameObject* trophyList = Child(panel->gameObject(), "TrophyList");
    GameObject* trophyRow = Child(trophyList, "TrophyIndex", {0, kFirstRowY, 0});
    auto* trophy = trophyRow->AddComponent<TrophyIndex>();
    MakeSprite(trophyRow, "Frame", "ranking_row", kRowWidth, 70, 1);
    trophy->trophy = MakeSprite(trophyRow, "Trophy", "result_star", 56, 56, 3, {-160, 0, 0});
    trophy->titleText = MakeLabel(trophyRow, "Title", "", 22, 3, {40, 0, 0}, 280);
    records->trophyIndexOriginal = trophy;
    records->trophyIndexHeight = kRowStep;
    records->trophyWindow = trophyList;
    records->cameraDragCollider_trophy = MakeDragArea(trophyList);
    // The record list is the one shown first.
    trophyList->SetActive(false);

    // The room's menu opens it.
    if (MessageWindow* menu = root.cage->menuWindow.get()) {
        GameObject* menuBody = menu->window.get();
        engine::ui::Button* open = MakeButton(menuBody, "RecordButton", "btn_menu", "Record", 200, 56, 6, {0, 60, 0});
        // One tap has two targets: it opens this window and closes the menu it was opened from.
        TouchMessage* message = Bind(open->gameObject(), window->gameObject(), "Open");
        message->sendObjects.push_back({menu->gameObject(), "Close", ""});
    }
}

}  // namespace scenes
