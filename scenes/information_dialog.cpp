/*
 * Builds the notice window once, hidden, and hands its labels, sprites and buttons to the main
 * manager, which can then fill them for a notice. Clicks travel by method name through
 * TouchMessage: the OK and Cancel buttons send the answer to the manager's object and "Close" to
 * the window's root. The news box reports to the manager alone and leaves the window open.
 */
#include "scenes/information_dialog.h"

#include "foundation/ui/MessageWindow.h"
#include "foundation/ui/TouchMessage.h"
#include "scenes/ui_parts.h"

namespace scenes {
namespace {
using engine::GameObject;
using namespace parts;

constexpr int kBackgroundHeight = 250;

// Appends a receiver and keeps those already listed, so two calls on one TouchMessage make a
// single click reach two targets.
void Send(TouchMessage* touch, GameObject* target, const char* method) {
    touch->sendObjects.push_back({target, method, ""});
}

}  // namespace

void BuildInformationDialog(MainManager& main) {
    GameObject* holder = main.gameObject();
    GameObject* root = Child(holder, "InformationDialog");
    // The dialog hangs from the manager's object and not from a screen's UI root, so it has to
    // bring the root scale itself.
    root->transform().localScale = engine::Vector3(kRootScale, kRootScale, kRootScale);
    root->AddComponent<engine::ui::Panel>()->SetDepth(900);
    auto* message = root->AddComponent<MessageWindow>();
    GameObject* window = Child(root, "Window");
    // The MessageWindow sits on the root and the part it shows and hides is this child. The root
    // stays active and can be reached while the window is off.
    message->window = window;
    message->openTweenType = MessageWindow::TweenType::Scale;
    message->closeTweenType = MessageWindow::TweenType::Scale;
    message->tweenTime = 0.3f;
    main.informationDialog = message;

    main.informationBackground = MakeSprite(window, "Background", "window_frame", 420, kBackgroundHeight, 1);
    main.informationDialogTitle = MakeLabel(window, "Title", "", 28, 2, {0, 95, 0}, 380);
    message->textMesh = MakeLabel(window, "Text", "", 20, 2, {0, 25, 0}, 380);

    // The OK button answers through one of its two actions (the notice switches one on); each closes
    // the window. The version notice's also opens the app's store page.
    engine::ui::Button* ok = MakeButton(window, "Positive", "btn_ok", "OK", 160, 56, 3, {-100, -80, 0});
    GameObject* okObject = ok->gameObject();
    main.informationDialogPositiveObject = okObject;
    // Relies on MakeButton naming its caption child "Label"; the Cancel button and the news box do
    // the same.
    main.informationDialogPositiveLabel =
        okObject->transform().Find("Label")->gameObject()->GetComponent<engine::ui::Label>();
    auto* positive = okObject->AddComponent<TouchMessage>();
    Send(positive, holder, "InformationDialogPositive");
    Send(positive, root, "Close");
    main.positiveMessage = positive;
    auto* verCheck = okObject->AddComponent<TouchMessage>();
    Send(verCheck, holder, "InformationDialogVersionUp");
    Send(verCheck, root, "Close");
    // Both TouchMessages sit on one object and would both answer a click. The plain answer is the
    // default; whoever sets this flag has to clear the other one's.
    verCheck->onClickFlag = false;
    main.positiveMessageVerCheck = verCheck;

    engine::ui::Button* ng = MakeButton(window, "Negative", "btn_ng", "Cancel", 160, 56, 3, {100, -80, 0});
    GameObject* ngObject = ng->gameObject();
    main.informationDialogNegativeObject = ngObject;
    main.informationDialogNegativeLabel =
        ngObject->transform().Find("Label")->gameObject()->GetComponent<engine::ui::Label>();
    auto* negative = ngObject->AddComponent<TouchMessage>();
    Send(negative, holder, "InformationDialogNegative");
    Send(negative, root, "Close");

    // The news window's box for hiding the news for some days.
    engine::ui::Button* check = MakeButton(window, "NewsLater", "check_box", "", 220, 36, 3, {0, -135, 0});
    GameObject* checkObject = check->gameObject();
    main.informationCheckObject = checkObject;
    main.informationCheckLabel =
        checkObject->transform().Find("Label")->gameObject()->GetComponent<engine::ui::Label>();
    main.informationCheckSprite = MakeSprite(checkObject, "Tick", "check", 28, 28, 5, {-95, 0, 0});
    // Unticked means fully transparent, with the object still active, so the tick is changed
    // through its alpha.
    main.informationCheckSprite->SetAlpha(0);
    Send(checkObject->AddComponent<TouchMessage>(), holder, "CheckNewsLater");
    checkObject->SetActive(false);

    window->SetActive(false);
}

}  // namespace scenes
