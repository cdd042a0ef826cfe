// The lessons of the tutorial stages: the speech window with its dimming cover, the finger trail and
// the picture page, all in the UI root's panel, so the sprites a lesson lifts (depths 20 to 23) show
// above the cover (19) and under the window's frame.
#include <string>

#include "app/Tutorial.h"
#include "engine/media/material.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/texture_widget.h"
#include "foundation/core/ResourcesBytesLoader.h"
#include "foundation/ui/MessageWindow.h"
#include "puzzle/BlockManager.h"
#include "scenes/stage_scene_parts.h"
#include "scenes/ui_parts.h"
#include "stage/StageModeManager.h"

namespace scenes {
namespace {
using engine::GameObject;
using engine::Vector3;

// Between the blocks at rest (0 and below) and the lifted sprites (20 and above).
constexpr int kCoverDepth = 19;
constexpr int kFrameDepth = 30;
constexpr int kFingers = 3;
// The lessons give finger places with the tip 32 right of and 31 above the cell; this board's
// cells sit there once the trail is moved back by as much.
constexpr Vector3 kFingerOrigin{-32, -31, 0};
// Where the window stands until a lesson moves it: below the cells the first lessons point at.
constexpr Vector3 kMessagePlace{0, -236, 0};
}  // namespace

void BuildStageTutorial(GameObject* root, StageModeManager& stage, BlockManager& board) {
    GameObject* go = parts::Child(root, "Tutorial");
    auto* message = go->AddComponent<MessageWindow>();
    // The window shows and hides at once: no moving window raises the input cover over the board.
    message->openTweenType = MessageWindow::TweenType::None;
    message->closeTweenType = MessageWindow::TweenType::None;
    GameObject* body = parts::Child(go, "Window", {0, 0, -36});
    message->window = body;
    // The dimming cover has no collider: the lessons' swaps reach the board through it.
    parts::MakeSprite(body, "Fillter", "fillter", 1200, 1200, kCoverDepth)->SetColor(engine::Color(0, 0, 0, 0.8f));

    GameObject* placement = parts::Child(body, "Message", kMessagePlace);
    parts::MakeSprite(placement, "Frame", "window_frame", 440, 120, kFrameDepth);
    engine::ui::Label* text = parts::MakeLabel(placement, "Text", "", 22, kFrameDepth + 1, {}, 400);
    text->SetDimensions(400, 96);
    text->SetColor(parts::kInkOnPaper);
    message->textMesh = text;

    // The picture page of a gimmick, at the pages' own size; hidden until a lesson opens it.
    GameObject* page = parts::Child(body, "GimmickTutorial");
    page->SetActive(false);
    GameObject* picture = parts::Child(page, "Picture");
    picture->AddComponent<engine::media::Renderer>();
    auto* widget = picture->AddComponent<engine::ui::TextureWidget>();
    widget->SetDimensions(240, 400);
    widget->SetDepth(kFrameDepth + 2);
    auto* loader = picture->AddComponent<ResourcesBytesLoader>();

    // The trail, inside the window so that it goes with it; later fingers fainter.
    GameObject* fingers = parts::Child(body, "Fingers", kFingerOrigin);
    fingers->SetActive(false);
    auto* tutorial = go->AddComponent<Tutorial>();
    for (int i = 0; i < kFingers; ++i) {
        const std::string name = "Finger" + std::to_string(i + 1);
        engine::ui::Sprite* finger = parts::MakeSprite(fingers, name.c_str(), "finger", 64, 64, kFrameDepth + 5 - i);
        finger->SetAlpha(1.0f - 0.3f * static_cast<float>(i));
        tutorial->fingerList.emplace_back(finger);
    }
    body->SetActive(false);

    tutorial->stageModeManager = &stage;
    tutorial->blockManager = &board;
    tutorial->messageWindow = message;
    tutorial->messageObject = placement;
    tutorial->fingers = fingers;
    tutorial->gimmickTutorial = page;
    tutorial->gimmickTutorialResources = loader;
    stage.tutorial = tutorial;
}
}  // namespace scenes
