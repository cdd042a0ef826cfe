// The install-reward wall as a prefab the stage select copies: the wall window with its texts, the
// row template (icon, name, description, install date and the row button with its reward), the
// empty-list text and the thank-you window; and the more-apps icon of the title. Positions,
// sprites and the default icon are sample values.
#include "scenes/reward_wall.h"

#include "economy/RewardBox.h"
#include "economy/RewardWindow.h"
#include "engine/media/texture.h"
#include "engine/resources/assets.h"
#include "engine/ui/texture_widget.h"
#include "foundation/ui/MessageWindow.h"
#include "foundation/ui/TouchMessage.h"
#include "scenes/ui_parts.h"
#include "services/ads/IconManager.h"

namespace scenes {
namespace {
using engine::Color;
using engine::GameObject;
using engine::Vector3;
using engine::ui::EventCall;
using namespace parts;

GameObject* Cover(GameObject* parent) {
    engine::ui::Sprite* cover = MakeSprite(parent, "Fillter", "fillter", 1200, 1200, 0);
    cover->SetColor(Color(0, 0, 0, 0.5f));
    cover->gameObject()->AddComponent<engine::input::BoxCollider>()->size = Vector3(1200, 1200, 0);
    return cover->gameObject();
}

// A window panel above the screen: its body (cover and frame) starts hidden and scales in and out.
MessageWindow* ScaledWindow(GameObject* root, const char* name, int depth, int width, int height, GameObject** out) {
    GameObject* holder = MakePanel(root, name, depth)->gameObject();
    holder->transform().localPosition.z = -static_cast<float>(depth);
    GameObject* body = Child(holder, "Body");
    Cover(body);
    MakeSprite(body, "Frame", "window_frame", width, height, 1);
    *out = body;
    auto* message = holder->AddComponent<MessageWindow>();
    message->window = body;
    message->openTweenType = MessageWindow::TweenType::Scale;
    message->closeTweenType = MessageWindow::TweenType::Scale;
    message->tweenTime = 0.3f;
    body->SetActive(false);
    return message;
}

engine::ui::TextureWidget* MakeTexture(GameObject* parent, const char* name, int size, int depth, Vector3 at) {
    auto* widget = Child(parent, name, at)->AddComponent<engine::ui::TextureWidget>();
    widget->SetDimensions(size, size);
    widget->SetDepth(depth);
    return widget;
}

// The row template: its button's first target is the row itself, the method set per row.
RewardBox* BuildRow(GameObject* rows, RewardWindow* wall, MessageWindow* wallWindow) {
    GameObject* rowObject = Child(rows, "RewardBox", {0, 150, 0});
    auto* row = rowObject->AddComponent<RewardBox>();
    MakeSprite(rowObject, "Frame", "reward_row", 400, 90, 2);
    row->renderer = MakeTexture(rowObject, "Icon", 64, 3, {-160, 0, 0});
    row->name = MakeLabel(rowObject, "Name", "", 22, 3, {-20, 25, 0}, 200);
    row->description = MakeLabel(rowObject, "Description", "", 16, 3, {-20, -5, 0}, 200);
    row->install_Data = MakeLabel(rowObject, "InstallDate", "", 14, 3, {-20, -30, 0}, 200);
    engine::ui::Button* button = MakeButton(rowObject, "Button", "btn_get", "", 110, 60, 4, {140, 0, 0});
    GameObject* buttonObject = button->gameObject();
    row->buttonTitle = buttonObject->transform().Find("Label")->gameObject()->GetComponent<engine::ui::Label>();
    row->rewardTitleLabel = MakeLabel(buttonObject, "RewardTitle", "", 16, 6, {0, 12, 0}, 110);
    row->rewardNumLabel = MakeLabel(buttonObject, "RewardNum", "", 22, 6, {0, -12, 0}, 110);
    auto* touch = buttonObject->AddComponent<TouchMessage>();
    touch->sendObjects.push_back({rowObject, "GoMarket", ""});
    row->touchMessage = touch;
    row->rewardWindow = wall;
    row->window = wallWindow;
    return row;
}

void BuildRewardWindow(GameObject& root) {
    auto* wall = root.AddComponent<RewardWindow>();
    GameObject* camera = Child(&root, "UICamera");
    camera->SetActive(false);
    wall->uiCamera = camera;

    GameObject* body = nullptr;
    MessageWindow* wallWindow = ScaledWindow(&root, "Window", 70, 440, 640, &body);
    GameObject* wallHolder = wallWindow->gameObject();
    wall->title = MakeLabel(body, "Title", "アプリを遊んでダイヤをゲット", 26, 2, {0, 290, 0});
    wall->description = MakeLabel(body, "Description",
                                  "アプリを初めて起動した後、\nこのページのGetボタンを押すと\n報酬を受け取れます。\n"
                                  "反映まで数分かかることがあります。",
                                  16, 2, {0, 225, 0});
    GameObject* zero = Child(body, "RewardBoxZero");
    wall->rewardZerotext = MakeLabel(zero, "Text", "現在対象のアプリはありません。", 20, 2);
    zero->SetActive(false);
    wall->rewardBoxZero = zero;
    GameObject* rows = Child(body, "Rows");
    wall->rewardWindow = wallWindow;
    RewardBox* templateRow = BuildRow(rows, wall, wallWindow);
    wall->rewardBox = templateRow;
    engine::ui::Button* close = MakeButton(body, "CloseButton", "btn_close", "×", 50, 50, 6, {195, 295, 0});
    close->onClick.Add(EventCall(wallHolder, "Close"));

    GameObject* thanksBody = nullptr;
    MessageWindow* thanks = ScaledWindow(&root, "MessageWindow", 80, 360, 280, &thanksBody);
    GameObject* thanksHolder = thanks->gameObject();
    templateRow->massageWindowTitle = MakeLabel(thanksBody, "Title", "", 24, 2, {0, 90, 0}, 340);
    templateRow->massageWindowSprite = MakeSprite(thanksBody, "Sprite", "diamond", 64, 64, 2, {0, 20, 0});
    templateRow->massageWindowLabel = MakeLabel(thanksBody, "Text", "", 20, 2, {0, -40, 0}, 340);
    engine::ui::Button* ok = MakeButton(thanksBody, "OkButton", "btn_yes", "OK", 140, 56, 3, {0, -100, 0});
    ok->onClick.Add(EventCall(thanksHolder, "Close"));
    templateRow->massageWindow = thanks;
    wall->messageWindow = thanks;
}

// A plain picture of the more-apps button until its download shows; made once per run.
engine::media::Texture* DefaultMoreIcon() {
    static engine::Ref<engine::media::Texture> made;
    if (!made) {
        engine::media::Texture* texture = engine::media::Texture::Create(64, 64);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) texture->SetPixel(x, y, Color(0.95f, 0.6f, 0.2f, 1));
        texture->name = "more_default";
        made = texture;
    }
    return made.get();
}

}  // namespace

void AddRewardWall(GameObject* root) {
    GameObject* button =
        MakeButton(root, "RewardButton", "btn_reward", "FREE", 80, 60, 6, {190, -360, -10})->gameObject();
    GameObject* logo = MakeSprite(button, "NewLogo", "icon_new", 40, 24, 8, {30, 26, 0})->gameObject();
    logo->SetActive(false);
    button->SetActive(false);

    GameObject* original = engine::Assets::LoadPrefab("Prefabs/RewardWindow");
    if (!original) return;
    GameObject* wallObject = engine::Instantiate(original, root);
    wallObject->name = "RewardWindow";
    auto* wall = wallObject->GetComponent<RewardWindow>();
    wall->rewardButtonList.emplace_back(button);
    wall->newLogoList.emplace_back(logo);
    auto* touch = button->AddComponent<TouchMessage>();
    touch->sendObjects.push_back({wallObject, "InitReward", ""});
}

void AddMoreIcon(GameObject* button) {
    auto* icon = button->AddComponent<Brightvale::Runtime::More::IconManager>();
    icon->isInit = true;
    icon->defaultIcon = DefaultMoreIcon();
    // The widget kit's click reaches every component of the button, the icon's OnClick too.
    // Beside the button's left end (the button is 180 wide), clear of its caption.
    MakeTexture(button, "Icon", 48, 5, {-122, 0, 0});
}

}  // namespace scenes
ENGINE_PREFAB("Prefabs/RewardWindow", scenes::BuildRewardWindow);
