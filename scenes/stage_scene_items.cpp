// Part of the play scene "Stage"; see stage_scene_parts.h. The play items in the footer (hammer,
// rainbow, shuffle, the skill dog) with their check windows, the cover over the play field, the
// hit particle and the diamond counter that opens the shop. Positions are sample values.
#include <string>

#include "app/DiamondShop.h"
#include "economy/BuyDiamondButton.h"
#include "economy/BuyDiamondWindow.h"
#include "engine/media/particle_system.h"
#include "foundation/core/CallMethod.h"
#include "foundation/ui/BreathMove.h"
#include "foundation/ui/MessageWindow.h"
#include "pets/CatManager.h"
#include "puzzle/BlockManager.h"
#include "scenes/stage_scene_parts.h"
#include "scenes/ui_parts.h"
#include "stage/StageModeManager.h"

namespace scenes {
namespace {
using engine::GameObject;
using engine::Vector3;
using engine::ui::EventCall;
using ItemType = BuyDiamondButton::ItemType;

// The handler is bound as an object plus a method name in text, so renaming a method on the target
// means changing the string at each call here as well. One size serves for both width and height.
engine::ui::Button* CallButton(GameObject* parent, const char* name, const std::string& sprite,
                               const std::string& caption, int size, int depth, Vector3 at, GameObject* target,
                               const char* method) {
    engine::ui::Button* b = parts::MakeButton(parent, name, sprite, caption, size, size, depth, at);
    b->onClick.Add(EventCall(target, method));
    return b;
}

// The catalogue row an item is priced by; bought through the stage flow, never by its own tap.
BuyDiamondButton* Row(GameObject* holder, ItemType type, BuyDiamondWindow* window) {
    // The row goes on the item's holder, while the tap is handled by the separate button under it.
    // Window may be null when the scene has no continue row to borrow it from, so the row's user
    // must allow for that.
    auto* b = holder->AddComponent<BuyDiamondButton>();
    b->itemType = type;
    b->buyDiamondWindow = window;
    b->onClickFlag = false;
    return b;
}

// Turns the object about z only, with one speed for every item. Callers choose just the radius:
// 0.01 for the hammer, 0.1 for the rainbow.
BreathMove* Sway(GameObject* go, float radius) {
    auto* m = go->AddComponent<BreathMove>();
    m->rotMoveRadius = {0, 0, radius};
    m->rotMoveSpeed = {0, 0, 6};
    return m;
}

// "x" + stock, and the diamond price shown instead once the stock is used up.
struct StockLabels {
    // A child of the item itself, not of the price group, so hiding the price leaves it as it is.
    engine::ui::Label* rest = nullptr;
    // Holds both the icon and the number, so one SetActive switches the whole price.
    GameObject* price = nullptr;
    engine::ui::Label* priceLabel = nullptr;
};
// Rest and price share the same spot under the item, which is why the price starts hidden: with
// both shown they would overlap. The price group sits at x 2, so its icon lands at -10 and its
// number at 12, close to the stock label's 14.
StockLabels MakeStockLabels(GameObject* parent, int depth) {
    StockLabels s;
    s.rest = parts::MakeLabel(parent, "Rest", "", 16, depth, {14, -26, 0}, 40);
    s.price = parts::Child(parent, "Price", {2, -26, 0});
    parts::MakeSprite(s.price, "Icon", "diamond", 16, 16, depth, {-12, 0, 0});
    s.priceLabel = parts::MakeLabel(s.price, "Label", "", 16, depth, {10, 0, 0}, 30);
    s.price->SetActive(false);
    return s;
}

// A check window: title, text, and Yes / No; its dismissal lets play run again.
MessageWindow* MakeCheckWindow(GameObject* root, const char* name, int depth, GameObject* controller,
                               const char* yesMethod, engine::ui::Label** title) {
    // The MessageWindow sits on the panel's object, which stays active, and only the child
    // "Window" is hidden. This keeps the component reachable while nothing is shown.
    engine::ui::Panel* panel = parts::MakePanel(root, name, depth);
    auto* message = panel->gameObject()->AddComponent<MessageWindow>();
    GameObject* window = parts::Child(panel->gameObject(), "Window", {0, 0, static_cast<float>(-depth)});
    parts::MakeSprite(window, "Frame", "window_frame", 400, 300, 1);
    engine::ui::Label* heading = parts::MakeLabel(window, "Title", "", 26, 2, {0, 110, 0}, 360);
    // Title is optional: the skill dog asks for the heading, the shuffle passes null and keeps no
    // pointer to it.
    if (title) *title = heading;
    message->textMesh = parts::MakeLabel(window, "Text", "", 20, 2, {0, 30, 0}, 360);
    // Yes goes to the controller and No to this window's own Close. Nothing wired here closes the
    // window on Yes, so that is left to the controller's method.
    CallButton(window, "YesButton", "btn_yes", "Yes", 120, 3, {-80, -90, 0}, controller, yesMethod);
    CallButton(window, "NoButton", "btn_no", "No", 120, 3, {80, -90, 0}, panel->gameObject(), "Close");
    message->window = window;
    // Hung on the close rather than on the No button, so the call does not depend on which route
    // closed the window.
    message->closeFinishMethodList.push_back(Brivo::CallMethod(controller, "StopFinishCheckWindow"));
    window->SetActive(false);
    return message;
}

// Builds its check window by hand instead of through MakeCheckWindow, because it holds only a
// text: no title, no Yes or No, and no call to the controller when it closes. Code that closes it
// must not count on StopFinishCheckWindow following.
void BuildHammer(GameObject* root, GameObject* footer, StageModeManager& stage, BuyDiamondWindow* buyWindow) {
    GameObject* controller = stage.gameObject();
    GameObject* hammer = parts::Child(footer, "Hammer", {-56, 0, -1});
    stage.hammerObject = hammer;
    engine::ui::Button* button =
        CallButton(hammer, "HammerButton", "sword", "", 52, 5, {0, 6, 0}, controller, "OnClickHammerButton");
    // Relies on MakeButton having put a box collider on the button's own object.
    stage.hammerCollider = button->gameObject()->GetComponent<engine::input::BoxCollider>();
    // The sway is on the button, not on the hammer holder, so the stock label, the price and the
    // flying picture do not turn with it.
    stage.hammerBreathMove = Sway(button->gameObject(), 0.01f);
    stage.hammerIcon = Row(hammer, ItemType::HammerOne, buyWindow);
    // The picture that flies to the struck block, above the board.
    stage.hammerSprite = parts::MakeSprite(hammer, "HammerSprite", "sword", 40, 40, 60, {0, 0, -40});
    const StockLabels labels = MakeStockLabels(hammer, 7);
    stage.restHammerText = labels.rest;
    stage.price = labels.price;
    stage.priceLabel = labels.priceLabel;

    engine::ui::Panel* panel = parts::MakePanel(root, "HammerCheckWindow", 42);
    auto* check = panel->gameObject()->AddComponent<MessageWindow>();
    // Placed at y 300 instead of the centre, where the other check windows stand.
    GameObject* window = parts::Child(panel->gameObject(), "Window", {0, 300, -42});
    parts::MakeSprite(window, "Frame", "window_frame", 420, 90, 1);
    check->textMesh = parts::MakeLabel(window, "Text", "", 20, 2, {}, 400);
    check->window = window;
    window->SetActive(false);
    stage.hammerCheckWindow = check;

    // Neither loops nor plays on activation, so the burst stays silent until something starts it
    // through stage.hammerParticle.
    auto* particle = parts::Child(root, "HammerParticle", {0, 0, -35})->AddComponent<engine::media::ParticleSystem>();
    particle->loop = false;
    particle->playOnActivate = false;
    particle->duration = 0.6f;
    particle->startLifetime = 0.6f;
    stage.hammerParticle = particle;
}

// The plainest item: it has a stock label but no price group and no check window, so it needs no
// UI root. The label repeats the place and size used in MakeStockLabels; change both together to
// keep the row even.
void BuildRainbow(GameObject* footer, StageModeManager& stage, BuyDiamondWindow* buyWindow) {
    GameObject* rainbow = parts::Child(footer, "Rainbow", {0, 0, -1});
    engine::ui::Button* button = CallButton(rainbow, "RainbowButton", "block_19_1", "", 52, 5, {0, 6, 0},
                                            stage.gameObject(), "OnClickRainbowButton");
    // Despite its name this field holds the sway component, not a sprite.
    stage.rainbowSprite = Sway(button->gameObject(), 0.1f);
    // This is the price row; the button that takes the tap is the one made above and is not
    // stored.
    stage.rainbowButton = Row(rainbow, ItemType::RainbowOne, buyWindow);
    stage.restRainbowText = parts::MakeLabel(rainbow, "Rest", "", 16, 7, {14, -26, 0}, 40);
}

// The three items stand at x -56, 0 and 56 with buttons 52 wide, which leaves a gap of 4 between
// neighbours. A larger button needs wider spacing too.
void BuildShuffle(GameObject* root, GameObject* footer, StageModeManager& stage, BuyDiamondWindow* buyWindow) {
    GameObject* controller = stage.gameObject();
    GameObject* shuffle = parts::Child(footer, "Shuffle", {56, 0, -1});
    stage.shuffleObject = shuffle;
    CallButton(shuffle, "ShuffleButton", "shuffle", "", 52, 5, {0, 6, 0}, controller, "OnClickShuffleButton");
    stage.buyShuffleButton = Row(shuffle, ItemType::Shuffle, buyWindow);
    const StockLabels labels = MakeStockLabels(shuffle, 7);
    stage.restShuffleLabel = labels.rest;
    stage.shufflePriceObject = labels.price;
    stage.shufflePriceLabel = labels.priceLabel;
    // The Yes method differs from the skill dog's, CheckYesShuffle here against CheckYes there;
    // that name is what tells the controller which item was confirmed.
    stage.shuffleCheckWindow = MakeCheckWindow(root, "ShuffleCheckWindow", 43, controller, "CheckYesShuffle", nullptr);
}

void BuildSkillDog(GameObject* root, GameObject* footer, StageModeManager& stage, BuyDiamondWindow* buyWindow) {
    GameObject* controller = stage.gameObject();
    GameObject* holder = parts::Child(footer, "SkillCat", {150, 0, -1});
    stage.skillCatObject = holder;
    // The same object as skillCatObject, so a scale set through this field also reaches the price
    // and the remaining time.
    stage.skillCatScale = holder;
    stage.offsetObject = parts::Child(holder, "Offset");
    // A tap on the dog calls it.
    engine::ui::Button* dog = CallButton(holder, "Cat", "cat_face", "", 60, 6, {}, controller, "CallCat");
    // Added to the button's own object, so the sprite it drives is the button's picture, found by
    // GetComponent on the next line.
    auto* cat = dog->gameObject()->AddComponent<CatManager>();
    cat->catSprite = dog->gameObject()->GetComponent<engine::ui::Sprite>();
    stage.skillCat = cat;
    stage.buySkillButton = Row(holder, ItemType::Skill, buyWindow);
    stage.skillRestTimeLabel = parts::MakeLabel(holder, "RestTime", "", 16, 8, {0, 30, 0}, 90);
    // Made by hand because the dog has no stock count to pair with a price. It starts hidden like
    // the other price groups.
    GameObject* price = parts::Child(holder, "Price", {10, -24, 0});
    parts::MakeSprite(price, "Icon", "diamond", 18, 18, 8, {-16, 0, 0});
    stage.skillPriceLabel = parts::MakeLabel(price, "Label", "", 18, 8, {10, 0, 0}, 40);
    price->SetActive(false);
    stage.skillPriceObject = price;

    engine::ui::Label* title = nullptr;
    MessageWindow* check = MakeCheckWindow(root, "SkillCheckWindow", 43, controller, "CheckYes", &title);
    stage.skillCheckWindow = check;
    stage.skillCheckTitle = title;
    // The same label as the window's own text: a text written through either one replaces the
    // other's.
    stage.skillCheckDes = check->textMesh;
}

// Hangs on the UI root, not on the footer, and needs the shop to be set on the stage beforehand.
// Without a shop or its message window the counter is still built, but no call is added for the
// shop's closing.
void BuildDiamondCounter(GameObject* root, StageModeManager& stage) {
    // On the header's shelf, under the lives.
    engine::ui::Button* button = CallButton(root, "DiamondShopButton", "diamond", "", 24, 20, {118, 344, -10},
                                            stage.gameObject(), "OpenDiamondShopWindow");
    // Appended, not assigned: a second build would leave two labels in the list.
    stage.shopDiamondList.emplace_back(parts::MakeLabel(button->gameObject(), "Count", "", 20, 21, {34, 0, 0}, 50));
    // Leaving the shop lets play run again, unless the stage has ended.
    if (DiamondShop* shop = stage.diamondShopWindow.get())
        if (MessageWindow* w = shop->messageWindow.get())
            w->closeFinishMethodList.push_back(Brivo::CallMethod(stage.gameObject(), "StopFinishWindowClose"));
}
}  // namespace

// Must run after the footer, the continue row and the diamond shop have been stored on the stage,
// since all three are read here.
void BuildStageItemParts(GameObject* root, StageModeManager& stage, BlockManager& board) {
    (void)board;
    GameObject* footer = stage.footerItem.get();
    // Without a footer nothing is built, not even the cover and the diamond counter, which hang on
    // the root.
    if (!footer) return;
    BuyDiamondButton* continueRow = stage.buyContinuButton.get();
    // All four items share the purchase window of the continue row; if there is no such row, they
    // get null.
    BuyDiamondWindow* buyWindow = continueRow ? continueRow->buyDiamondWindow.get() : nullptr;

    // Centred at y -40 and 560 high, the cover reaches from y -320 to 240. Its depth of 30 is
    // lower than the 60 of the flying hammer picture.
    engine::ui::Sprite* cover = parts::MakeSprite(root, "HammerFillter", "fillter", 480, 560, 30, {0, -40, -15});
    cover->SetColor(engine::Color(0, 0, 0, 0.3f));
    cover->gameObject()->SetActive(false);
    stage.hammerFillter = cover;

    BuildHammer(root, footer, stage, buyWindow);
    BuildRainbow(footer, stage, buyWindow);
    BuildShuffle(root, footer, stage, buyWindow);
    BuildSkillDog(root, footer, stage, buyWindow);
    BuildDiamondCounter(root, stage);
}
}  // namespace scenes
