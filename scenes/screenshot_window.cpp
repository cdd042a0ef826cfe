/*
 * Builds the camera button and the window that shows the picture taken with it. The
 * ScreenShotButton component on the camera button is the centre: AddScreenShot hands it the
 * window, picture, zoom backdrop and share button as they are made. Taps on the picture and on the
 * backdrop come back to it by method name, while the close button calls the window directly.
 */
#include "scenes/screenshot_window.h"

#include "engine/input/collider.h"
#include "engine/ui/texture_widget.h"
#include "foundation/ui/MessageWindow.h"
#include "scenes/ui_parts.h"
#include "services/social/ScreenShotShareButton.h"

namespace scenes {

using engine::GameObject;
using engine::Vector3;
using namespace parts;

namespace {

// Makes a dark cover that also takes touches, since its collider is as large as its sprite. The
// caller decides whether it starts hidden.
GameObject* MakeCover(GameObject* parent, const char* name, int depth, float alpha) {
    engine::ui::Sprite* cover = MakeSprite(parent, name, "fillter", 1200, 1200, depth);
    cover->SetColor(engine::Color(0, 0, 0, alpha));
    cover->gameObject()->AddComponent<engine::input::BoxCollider>()->size = Vector3(1200, 1200, 0);
    return cover->gameObject();
}

}  // namespace

ScreenShotButton* AddScreenShot(GameObject* root) {
    constexpr int kDepth = 60;
    constexpr int kTextureHeight = 400;

    engine::ui::Panel* front = MakePanel(root, "ScreenShotFront", 30);
    engine::ui::Button* button =
        MakeButton(front->gameObject(), "ScreenShotButton", "camera", "", 64, 64, 6, {200, 250, -30});
    auto* shot = button->gameObject()->AddComponent<ScreenShotButton>();
    shot->frontPanel = front;

    engine::ui::Panel* panel = MakePanel(root, "ScreenShotWindow", kDepth);
    auto* window = panel->gameObject()->AddComponent<MessageWindow>();
    // The content is pulled forward by the panel's depth: 60 gives z -60, nearer than the camera
    // button's -30.
    GameObject* body = Child(panel->gameObject(), "Window", {0, 0, -static_cast<float>(kDepth)});
    window->fillter = MakeCover(body, "Fillter", 0, 0.5f);
    MakeSprite(body, "Frame", "window_frame", 440, 700, 1);
    window->window = body;
    window->openTweenType = MessageWindow::TweenType::Scale;
    window->closeTweenType = MessageWindow::TweenType::Scale;
    window->tweenTime = 0.3f;
    window->textMesh = MakeLabel(body, "Text", "", 22, 3, {0, -150, 0}, 400);
    window->textMesh->SetColor(parts::kInkOnPaper);  // read on the window's light paper

    // Behind the zoomed picture; a tap on it zooms back.
    GameObject* zoomFilter = MakeCover(body, "ZoomFilter", 4, 0.8f);
    // The collider from MakeCover serves as this button's touch area. Depth 4 covers the text and
    // share button at 3 but stays under the picture at 5.
    zoomFilter->AddComponent<engine::ui::Button>()->onClick.Add(
        engine::ui::EventCall(button->gameObject(), "TextureZoom"));
    zoomFilter->SetActive(false);
    shot->zoomFilter = zoomFilter;

    auto* texture = Child(body, "Texture", {0, 133, 0})->AddComponent<engine::ui::TextureWidget>();
    // Keeps a 480 by 800 shape: 400 * 480 / 800 is 240. These are integers, so the multiplication
    // has to come first; 480 / 800 on its own would be 0.
    texture->SetDimensions(kTextureHeight * 480 / 800, kTextureHeight);
    texture->SetDepth(5);
    // Repeats the picture's size as plain numbers, so it must be changed along with
    // kTextureHeight.
    texture->gameObject()->AddComponent<engine::input::BoxCollider>()->size = Vector3(240, 400, 0);
    texture->gameObject()->AddComponent<engine::ui::Button>()->onClick.Add(
        engine::ui::EventCall(button->gameObject(), "TextureZoom"));
    shot->targetTexture = texture;

    engine::ui::Button* share = MakeButton(body, "ShareButton", "btn_ok", "", 160, 56, 3, {0, -230, 0});
    shot->screenShotShareButton = share->gameObject()->AddComponent<ScreenShotShareButton>();
    share->onClick.Add(engine::ui::EventCall(share->gameObject(), "OnClick"));
    // Needs the button to have a child called "Label" even though its caption is empty; the lookup
    // is not checked.
    shot->screenShotShareButtonLabel =
        share->gameObject()->transform().Find("Label")->gameObject()->GetComponent<engine::ui::Label>();

    engine::ui::Button* close = MakeButton(body, "CloseButton", "btn_close", "", 50, 50, 6, {195, 325, 0});
    close->onClick.Add(engine::ui::EventCall(panel->gameObject(), "Close"));

    shot->screenShotWindow = window;
    // Hides the content only. The panel with the MessageWindow stays active, and the window shows
    // the content when opened.
    body->SetActive(false);
    return shot;
}

}  // namespace scenes
