// Positions, sizes and sprites are sample values.
#include "scenes/setting_online_windows.h"

#include <string>

#include "engine/input/collider.h"
#include "engine/ui/input_field.h"
#include "engine/ui/popup_list.h"
#include "engine/ui/tweener.h"
#include "foundation/ui/MessageWindow.h"
#include "online/AccountRemovalController.h"
#include "online/ContactManager.h"
#include "online/DeviceChangeCode.h"
#include "scenes/ui_parts.h"
#include "scenes/window_parts.h"

namespace scenes {
namespace {

using engine::GameObject;
using engine::ui::EventCall;
using engine::ui::Label;
using namespace parts;

// A window with a close button at its top right, which closes that window.
MessageWindow* Window(GameObject* holder, const char* name, int depth, int width, int height, GameObject** body) {
    // The caller's body pointer is filled here and then used as the close button's parent, so it
    // must not be null.
    MessageWindow* message = MakeWindow(holder, name, depth, width, height, body);
    // Places the button's centre 30 in from the top and right edges: a 400 by 380 window gives
    // {170, 160}. Being 44 wide, it ends 8 short of the edge. Depth 6 keeps it over the other
    // buttons at 4.
    engine::ui::Button* close =
        MakeButton(*body, "CloseButton", "btn_close", "×", 44, 44, 6,
                   {static_cast<float>(width) / 2 - 30, static_cast<float>(height) / 2 - 30, 0});
    close->onClick.Add(EventCall(message->gameObject(), "Close"));
    return message;
}

// Makes a button 52 high that calls a method by name on target. The target must be the object that
// carries the component with that method: the controller's object for actions, the window's own
// object for "Close".
engine::ui::Button* Call(GameObject* parent, const char* name, const char* sprite, const char* caption,
                         GameObject* target, const char* method, engine::Vector3 at, int width = 180) {
    engine::ui::Button* b = MakeButton(parent, name, sprite, caption, width, 52, 4, at);
    b->onClick.Add(EventCall(target, method));
    return b;
}

// A text field on a frame; its label shows the typed text.
engine::ui::InputField* Field(GameObject* parent, const char* name, engine::Vector3 at, int limit) {
    engine::ui::Sprite* frame = MakeSprite(parent, name, "description_frame", 320, 48, 2, at);
    GameObject* go = frame->gameObject();
    // Matches the frame's size, so a tap anywhere on the box reaches the field.
    go->AddComponent<engine::input::BoxCollider>()->size = engine::Vector3(320, 48, 0);
    auto* field = go->AddComponent<engine::ui::InputField>();
    field->label = MakeLabel(go, "Label", "", 22, 3, {}, 300);
    field->SetCharacterLimit(limit);
    return field;
}

// A label in the dark ink that can be read on the windows' light paper. The default width of 340
// fits the narrowest window here, which is 380.
Label* Text(GameObject* parent, const char* name, const char* text, int size, engine::Vector3 at, int width = 340) {
    Label* l = MakeLabel(parent, name, text, size, 3, at, width);
    l->SetColor(kInkOnPaper);
    return l;
}

}  // namespace

// Builds the three device-change windows with their controller, which sits on a child object of
// its own and is returned. They take depth, depth + 1 and depth + 2, so the caller must leave
// three depths free. The body variable is reused: each Window call points it at the new window, so
// a window's parts have to be added before the next one is made.
DeviceChangeCode* BuildDeviceChangeWindows(GameObject* holder, int depth) {
    GameObject* go = Child(holder, "DeviceChange");
    auto* change = go->AddComponent<DeviceChangeCode>();

    GameObject* body = nullptr;
    change->codeWindow = Window(holder, "DeviceChangeCodeWindow", depth, 400, 380, &body);
    // This heading appears in both the display and the entry window. The list collects both
    // labels, display window first, so the controller can write the same text to them; the
    // invitation heading works the same way.
    change->changeDesLabelList.push_back(Text(body, "ChangeCodeDes", "", 20, {0, 120, 0}));
    change->changeCodeLabel = Text(body, "ChangeCode", "", 30, {0, 84, 0});
    change->invitaionDesLabelList.push_back(Text(body, "InvitationCodeDes", "", 20, {0, 36, 0}));
    change->invitationCodeLabel = Text(body, "InvitationCode", "", 30, {0, 0, 0});
    change->expirationDateDesLabel = Text(body, "ExpirationDateDes", "", 20, {0, -48, 0});
    change->expirationDateLabel = Text(body, "ExpirationDate", "", 22, {0, -80, 0});
    Call(body, "OkButton", "btn_ok", "OK", change->codeWindow->gameObject(), "Close", {0, -140, 0}, 140);

    change->changeWindow = Window(holder, "DeviceChangeWindow", depth + 1, 400, 420, &body);
    change->changeDesLabelList.push_back(Text(body, "ChangeCodeDes", "", 20, {0, 150, 0}));
    // Takes at most 16 characters, as does the invitation code; longer codes would need a higher
    // limit.
    change->uiInputChangeCode = Field(body, "ChangeCodeInput", {0, 110, 0}, 16);
    change->exampleChangeLabel = Text(body, "ExampleChange", "", 16, {0, 74, 0});
    change->invitaionDesLabelList.push_back(Text(body, "InvitationCodeDes", "", 20, {0, 30, 0}));
    change->uiInputInvitationCode = Field(body, "InvitationCodeInput", {0, -10, 0}, 16);
    change->exampleInvitationLabel = Text(body, "ExampleInvitation", "", 16, {0, -46, 0});
    // Aimed at the controller's object, since the window itself has no such method to carry out
    // the change.
    Call(body, "ChangeButton", "btn_ok", "Take over", go, "DeviceExecuteDeviceChange", {0, -140, 0});

    // The highest of the three, so an error shows over the entry window and closing it leads back
    // to the typed codes.
    change->errorWindow = Window(holder, "DeviceChangeErrorWindow", depth + 2, 380, 240, &body);
    change->errorLabel = Text(body, "Error", "", 22, {0, 30, 0});
    Call(body, "OkButton", "btn_ok", "OK", change->errorWindow->gameObject(), "Close", {0, -60, 0}, 140);
    return change;
}

// Builds the contact form under holder while its ContactManager goes on settingsWindow. Calls
// meant for the manager therefore target settingsWindow, and only "Open" and "Close" target the
// form. Each call adds another ContactManager, so call it once per settings window. contactButton
// must not be null.
MessageWindow* BuildContactForm(GameObject* holder, GameObject* settingsWindow, GameObject* contactButton, int depth) {
    auto* contact = settingsWindow->AddComponent<ContactManager>();
    contact->contactButton = contactButton;

    GameObject* body = nullptr;
    MessageWindow* form = Window(holder, "ContactWindow", depth, 420, 520, &body);
    Text(body, "Title", "Contact", 28, {0, 220, 0});

    engine::ui::Sprite* category = MakeSprite(body, "Category", "description_frame", 320, 48, 2, {0, 150, 0});
    GameObject* categoryObject = category->gameObject();
    categoryObject->AddComponent<engine::input::BoxCollider>()->size = engine::Vector3(320, 48, 0);
    auto* popup = categoryObject->AddComponent<engine::ui::PopupList>();
    contact->popupLabel = MakeLabel(categoryObject, "Label", "", 22, 3, {}, 300);
    // The popup and the contact manager share this label, so the category the popup writes is the
    // one the manager reads.
    popup->textLabel = contact->popupLabel;
    contact->popupList = popup;
    // The open list: one row a category below the box, in front of the fields it covers.
    GameObject* rows = Child(categoryObject, "Items", {0, -50, -5});
    // Rows are 46 high and 46 apart, so they touch without gaps. With the parent at -50, rows 0, 1
    // and 2 sit at -50, -96 and -142 below the box's centre. Depth 8 draws them over the fields,
    // buttons and close button.
    for (int i = 0; i < static_cast<int>(ContactManager::PopupListJP.size()); ++i) {
        engine::ui::Button* item = MakeButton(rows, ("Item" + std::to_string(i)).c_str(), "description_frame", "", 320,
                                              46, 8, {0, -46.0f * static_cast<float>(i), 0});
        auto* row = item->gameObject()->AddComponent<engine::ui::PopupListItem>();
        row->list = popup;
        row->label = item->gameObject()->transform().Find("Label")->gameObject()->GetComponent<Label>();
        // Equals the row's position in itemRows, so a tapped row can be matched to its category.
        row->index = i;
        popup->itemRows.emplace_back(row);
    }
    popup->itemsRoot = rows;
    // Hidden until the list is opened; otherwise the rows would cover the mail field and take its
    // taps.
    rows->SetActive(false);

    engine::ui::InputField* gmail = Field(body, "GmailInput", {0, 80, 0}, 64);
    contact->gmailInput = gmail;
    contact->gmailLabel = gmail->label;

    contact->desLabel = Text(body, "Des", "", 18, {0, 0, 0});
    // Lies on the same spot as the description, so the two should not show together; the error
    // starts hidden.
    Label* error = Text(body, "Error", "", 22, {0, 0, 0});
    error->SetColor(engine::Color(0.85f, 0.15f, 0.1f, 1.0f));
    contact->errorLabel = error;
    // Shrinks the error from 1.3 times its size to normal in 0.3 seconds. It starts disabled, so
    // it doesn't play before there is an error to show.
    auto* tween = error->gameObject()->AddComponent<engine::ui::TweenScale>();
    tween->from = engine::Vector3(1.3f, 1.3f, 1);
    tween->to = engine::Vector3(1, 1, 1);
    tween->duration = 0.3f;
    tween->SetEnabled(false);
    contact->errorTween = tween;
    error->gameObject()->SetActive(false);

    engine::ui::Button* send = Call(body, "SendButton", "btn_ok", "Send", settingsWindow, "OpenMailer", {0, -190, 0});
    // Lets the manager switch the send button's touches on and off without hiding it.
    contact->yesCollider = send->gameObject()->GetComponent<engine::input::BoxCollider>();

    // The contact button refreshes the form, then shows it.
    if (auto* button = contactButton->GetComponent<engine::ui::Button>()) {
        // If contactButton has no Button component, neither call is bound, and the returned window
        // is then the caller's only way to open the form.
        button->onClick.Add(EventCall(settingsWindow, "SetText"));
        button->onClick.Add(EventCall(form->gameObject(), "Open"));
    }
    return form;
}

// Builds the removal's four windows, at depth to depth + 3, and returns their controller. The way
// through is by button: the first window calls OpenConfirm, the second RemoveAccount, and after
// that the controller has a done and a fail window to choose from. Nothing here opens the first
// window; that is left to the caller.
AccountRemovalController* BuildAccountRemovalWindows(GameObject* holder, int depth) {
    GameObject* go = Child(holder, "AccountRemoval");
    auto* removal = go->AddComponent<AccountRemovalController>();

    GameObject* body = nullptr;
    removal->applyWindow = Window(holder, "AccountRemovalApplyWindow", depth, 420, 360, &body);
    Text(body, "Text", "Delete your account and this device's game data?", 22, {0, 60, 0});
    Call(body, "NextButton", "btn_menu", "Delete account", go, "OpenConfirm", {0, -100, 0}, 220);

    removal->confirmWindow = Window(holder, "AccountRemovalConfirmWindow", depth + 1, 420, 320, &body);
    Text(body, "Text", "All progress is lost. Are you sure?", 22, {0, 50, 0});
    Call(body, "RemoveButton", "btn_ok", "Delete", go, "RemoveAccount", {-90, -90, 0}, 150);
    // Acts on the confirmation window alone and never reaches the controller, so cancelling starts
    // no removal.
    Call(body, "CancelButton", "btn_menu", "Cancel", removal->confirmWindow->gameObject(), "Close", {90, -90, 0}, 150);

    // Done: only quitting is offered, so nothing of the removed account is written again.
    removal->removedWindow = MakeWindow(holder, "AccountRemovalDoneWindow", depth + 2, 400, 300, &body);
    Text(body, "Text", "Your account was deleted.", 22, {0, 50, 0});
    // The only button in this window: it comes from MakeWindow directly, because Window would add
    // a close button.
    Call(body, "QuitButton", "btn_ok", "Quit", go, "Quit", {0, -80, 0}, 160);

    removal->failWindow = Window(holder, "AccountRemovalFailWindow", depth + 3, 400, 300, &body);
    Text(body, "Text", "The account could not be deleted.", 22, {0, 50, 0});
    Call(body, "OkButton", "btn_ok", "OK", removal->failWindow->gameObject(), "Close", {0, -80, 0}, 140);
    return removal;
}

}  // namespace scenes
