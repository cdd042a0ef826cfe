/*
 * Builds the share controls of the no-life window and the message window they use for errors.
 * AddNoLifeShareButtons first creates the web client's host and the error window, then the tweet,
 * talk and invitation buttons. The two share buttons are set up alike with text, limit, reward
 * type and a result method on their own object, and both point to the same error window and label.
 */
#include "scenes/share_windows.h"

#include "engine/input/collider.h"
#include "foundation/net/brivo/JsonManager.h"
#include "foundation/ui/MessageWindow.h"
#include "scenes/ui_parts.h"
#include "services/social/TweetButtonCustom.h"

namespace scenes {

using engine::GameObject;
using engine::Vector3;
using namespace parts;

namespace {

constexpr int kShareLimit = 3;
constexpr int kLifeReward = 0;
const std::string kTweetText =
    "ライフが回復するまで、わんこと遊んでるよ！\n" + TweetButtonCustom::ShortLink + "\n\n#pawmoor_game";
const std::string kTalkText = "いっしょにあそぼう！！\n" + TweetButtonCustom::ShortLink;

// Expects a button with a child "Label" that has a label component: the result of Find is used
// unchecked.
engine::ui::Label* CaptionOf(engine::ui::Button* button) {
    return button->gameObject()->transform().Find("Label")->gameObject()->GetComponent<engine::ui::Label>();
}

}  // namespace

// The MessageWindow sits on the panel while its body is a child, so hiding the body leaves the
// component reachable for "Open" and "Close" calls. The label starts empty, and its pointer is
// returned with the window so that the caller can pass both on.
NotInstalledWindow AddNotInstalledWindow(GameObject* root, int depth) {
    engine::ui::Panel* panel = MakePanel(root, "NotInstalledWindow", depth);
    auto* window = panel->gameObject()->AddComponent<MessageWindow>();
    GameObject* body = Child(panel->gameObject(), "Window", {0, 0, -static_cast<float>(depth)});
    engine::ui::Sprite* cover = MakeSprite(body, "Fillter", "fillter", 1200, 1200, 0);
    cover->SetColor(engine::Color(0, 0, 0, 0.5f));
    // The collider has the size of the dark cover, so touches beside the 320 by 200 frame land on
    // the cover and not on what lies behind it.
    cover->gameObject()->AddComponent<engine::input::BoxCollider>()->size = Vector3(1200, 1200, 0);
    MakeSprite(body, "Frame", "window_frame", 320, 200, 1);
    engine::ui::Label* label = MakeLabel(body, "Text", "", 24, 3, {0, 20, 0}, 280);
    engine::ui::Button* close = MakeButton(body, "CloseButton", "btn_close", "", 50, 50, 6, {140, 80, 0});
    close->onClick.Add(engine::ui::EventCall(panel->gameObject(), "Close"));
    window->window = body;
    window->openTweenType = MessageWindow::TweenType::Scale;
    window->closeTweenType = MessageWindow::TweenType::Scale;
    window->tweenTime = 0.3f;
    body->SetActive(false);
    return {window, label};
}

void AddNoLifeShareButtons(GameObject* root, GameObject* body) {
    // The share requests go through the older client, hosted by the screen.
    GameObject::Create("OldJsonManager")->AddComponent<Brivo::JsonManager>();
    // Made before the buttons because both take its window and label. They share it, so a text set
    // by one replaces that of the other.
    const NotInstalledWindow error = AddNotInstalledWindow(root, 56);

    engine::ui::Button* tweetButton = MakeButton(body, "TweetButton", "btn_ok", "", 160, 56, 3, {-90, -120, 0});
    auto* tweet = tweetButton->gameObject()->AddComponent<TweetButtonCustom>();
    tweet->text = kTweetText;
    // The result comes back to the button's own object by method name, so "TweetResult" and
    // "LineResult" must match methods there.
    tweet->target = tweetButton->gameObject();
    tweet->method = "TweetResult";
    tweet->limit = kShareLimit;
    tweet->type = kLifeReward;
    tweet->buttonLabel = CaptionOf(tweetButton);
    tweet->errorWindow = error.window;
    tweet->errorLabel = error.label;

    engine::ui::Button* lineButton = MakeButton(body, "LineButton", "btn_line", "", 140, 56, 3, {90, -120, 0});
    auto* line = lineButton->gameObject()->AddComponent<LineSendMessageButtonCustom>();
    line->text = kTalkText;
    line->target = lineButton->gameObject();
    line->method = "LineResult";
    line->limit = kShareLimit;
    line->type = kLifeReward;
    line->buttonLabel = CaptionOf(lineButton);
    line->errorWindow = error.window;
    line->errorLabel = error.label;

    engine::ui::Button* invite = MakeButton(body, "SocialLoginButton", "btn_ok", "", 160, 56, 3, {0, -180, 0});
    // The invitation button is given only its caption; it has no limit, reward type or error
    // window.
    invite->gameObject()->AddComponent<SocialLoginButton>()->facebookLabel = CaptionOf(invite);
}

}  // namespace scenes
