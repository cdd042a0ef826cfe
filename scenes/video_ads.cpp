/*
 * Builds the video offer as one hidden tree under the main manager's object and wires it with
 * calls sent by name. BuildVideoAds makes the scaled root and its VideoAdsButton first, because
 * the three window builders store their widgets in that component. A tap on the offer button opens
 * the info window, and "Yes" there sends "OnClick" to the component.
 */
#include "scenes/video_ads.h"

#include "scenes/ui_parts.h"
#include "scenes/window_parts.h"

namespace scenes {
namespace {
using engine::GameObject;
using engine::ui::EventCall;
using namespace parts;

// Layout depths: the button sits just above a screen's own widgets, the windows above its windows.
constexpr int kButtonDepth = 8;
// These must keep rising: the reward and loading windows (both 75) lie over the info window (70),
// and the cover (80) lies over them all.
constexpr int kInfoDepth = 70;
constexpr int kRewardDepth = 75;
constexpr int kFilterDepth = 80;

void BuildInfoWindow(GameObject* root, VideoAdsButton& video) {
    GameObject* body = nullptr;
    MessageWindow* info = MakeWindow(root, "VideoInfoWindow", kInfoDepth, 380, 340, &body);
    video.infoWindow = info;
    video.infoLabel = MakeLabel(body, "InfoLabel", "", 22, 2, {0, 105, 0}, 340);
    video.infoLabel->SetColor(kInkOnPaper);
    // The gauge: a heart that fills as the points come in; the component keeps its parent at y 5.
    GameObject* gauge = Child(body, "Heart", {0, 5, 0});
    // Scaled by 3, the 30 pixel frame is 90 wide and the 28 pixel heart 84, which leaves a rim of
    // 3 on each side.
    MakeSprite(gauge, "HeartFrame", "life_frame", 30, 30, 2)->transform().localScale = engine::Vector3(3, 3, 1);
    engine::ui::Sprite* heart = MakeSprite(gauge, "HeartGauge", "life_1", 28, 28, 3);
    heart->transform().localScale = engine::Vector3(3, 3, 1);
    // Filled and vertical together make the fill amount cut the heart's height: 0 shows none of
    // it, 0.5 shows 42 of its 84 pixels.
    heart->type = engine::ui::Sprite::Type::Filled;
    heart->fillDirection = engine::ui::Sprite::FillDirection::Vertical;
    heart->SetFillAmount(0);
    video.heartSprite = heart;
    video.restNumLabel = MakeLabel(body, "RestNumLabel", "", 22, 2, {0, -70, 0}, 340);
    video.restNumLabel->SetColor(kInkOnPaper);
    engine::ui::Button* yes = MakeButton(body, "WatchButton", "btn_yes", "Yes", 140, 56, 3, {0, -125, 0});
    // Sent to the component's object; nothing wired here closes the info window.
    yes->onClick.Add(EventCall(video.gameObject(), "OnClick"));
    // Centred near the corner of the 380 x 340 window: its right edge is at 170 + 25 = 195, 5 past
    // the frame's edge at 190.
    engine::ui::Button* close = MakeButton(body, "CloseButton", "btn_close", "×", 50, 50, 6, {170, 150, 0});
    close->onClick.Add(EventCall(info->gameObject(), "Close"));
}

void BuildRewardWindow(GameObject* root, VideoAdsButton& video) {
    GameObject* body = nullptr;
    MessageWindow* reward = MakeWindow(root, "VideoRewardWindow", kRewardDepth, 320, 260, &body);
    video.getItemWindow = reward;
    MakeLabel(body, "Title", "You got a life!", 26, 2, {0, 85, 0}, 300)->SetColor(kInkOnPaper);
    video.getItemSprite = MakeSprite(body, "ItemSprite", "life", 60, 60, 3, {0, 10, 0});
    engine::ui::Button* ok = MakeButton(body, "OkButton", "btn_ok", "OK", 160, 56, 3, {0, -80, 0});
    ok->onClick.Add(EventCall(reward->gameObject(), "Close"));
}

// Up while a video is on its way (the watch button opens it); shown and hidden as one object.
void BuildLoadWindow(GameObject* root, VideoAdsButton& video) {
    engine::ui::Panel* panel = MakePanel(root, "VideoLoadWindow", kRewardDepth);
    // MakePanel leaves the object at the origin, so the z that goes with its depth is set by hand.
    panel->transform().localPosition.z = -static_cast<float>(kRewardDepth);
    auto* load = panel->gameObject()->AddComponent<MessageWindow>();
    MakeSprite(panel->gameObject(), "Frame", "window_frame", 240, 90, 1);
    load->textMesh = MakeLabel(panel->gameObject(), "Text", "", 24, 2, {}, 200);
    load->textMesh->SetColor(kInkOnPaper);
    panel->gameObject()->SetActive(false);
    video.loadWindow = load;
}

}  // namespace

VideoAdsButton* BuildVideoAds(MainManager& main) {
    GameObject* root = Child(main.gameObject(), "VideoAds");
    // Relative to its parent the root is scaled by 2 / 800 = 0.0025, so everything below it is
    // given in virtual pixels.
    root->transform().localScale = engine::Vector3(kRootScale, kRootScale, kRootScale);
    root->AddComponent<engine::ui::Panel>()->SetDepth(kButtonDepth);
    auto* video = root->AddComponent<VideoAdsButton>();

    // On the right of the stage map, below the gift button.
    GameObject* button =
        MakeButton(root, "VideoButton", "btn_video", "VIDEO", 110, 56, kButtonDepth, {180, 120, -10})->gameObject();
    video->buttonObject = button;
    BuildInfoWindow(root, *video);
    // Must follow BuildInfoWindow, which sets infoWindow; before that there is no object to send
    // "Open" to.
    button->GetComponent<engine::ui::Button>()->onClick.Add(EventCall(video->infoWindow->gameObject(), "Open"));
    BuildRewardWindow(root, *video);
    BuildLoadWindow(root, *video);

    GameObject* filter = MakeCover(root, "AnimationFilter", kFilterDepth, 0);
    filter->transform().localPosition.z = -static_cast<float>(kFilterDepth);
    // Has its own switch: showing the root does not show the cover.
    filter->SetActive(false);
    video->animationFilter = filter;

    root->SetActive(false);
    main._video = root;
    return video;
}

}  // namespace scenes
