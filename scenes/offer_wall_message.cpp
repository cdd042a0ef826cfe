#include "scenes/offer_wall_message.h"

#include "foundation/ui/MessageWindow.h"
#include "scenes/ui_parts.h"
#include "scenes/window_parts.h"

namespace scenes {

using namespace parts;

// Above the screens' windows and the video offer's, below the notices' dialog.
constexpr int kMessageDepth = 86;

void BuildOfferWallMessage(MainManager& main) {
    engine::GameObject* root = Child(main.gameObject(), "TapJoyMessage");
    root->transform().localScale = engine::Vector3(kRootScale, kRootScale, kRootScale);
    root->AddComponent<engine::ui::Panel>()->SetDepth(kMessageDepth);
    engine::GameObject* body = nullptr;
    MessageWindow* window = MakeWindow(root, "TapJoyMessageWindow", kMessageDepth, 320, 260, &body);
    main.tapJoyMessageWindowTitle = MakeLabel(body, "Title", "", 26, 2, {0, 85, 0}, 300);
    main.tapJoyMessageWindowTitle->SetColor(kInkOnPaper);
    MakeSprite(body, "Diamond", "diamond", 60, 60, 3, {-40, 15, 0});
    window->textMesh = MakeLabel(body, "Text", "", 30, 3, {40, 15, 0}, 120);
    window->textMesh->SetColor(kInkOnPaper);
    // OK closes the window; once it has closed, the main manager hides the message.
    engine::ui::Button* ok = MakeButton(body, "OkButton", "btn_ok", "OK", 160, 56, 3, {0, -80, 0});
    ok->onClick.Add(engine::ui::EventCall(window->gameObject(), "Close"));
    window->closeFinishMethodList.push_back(Brivo::CallMethod(main.gameObject(), "FinishTapJoyMessage"));
    main.tapJoyMessageWindow = window;
    main.tapJoyMessageObject = root;
    root->SetActive(false);
}

}  // namespace scenes
