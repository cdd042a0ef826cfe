// The skill chooser: the skill area with the skill dog's figure as its button and the cool-down, the
// chooser window (its text, a clipped scroll panel with the template icon: figure, name, puppy and
// love badges, affection meter, the two skill texts, the lock and the cool-down), and the unlock
// dialog (the dog, its price in coins, yes and no, the hint balloon). Positions and sprites are
// sample values.
#include "scenes/cat_skill_select.h"

#include "engine/input/collider.h"
#include "engine/ui/scroll_view.h"
#include "foundation/ui/MessageWindow.h"
#include "pets/CatIcon.h"
#include "pets/CatManager.h"
#include "pets/CatSkillSelectWindow.h"
#include "pets/CatSkillUnlockWindow.h"
#include "scenes/dog_figure.h"
#include "scenes/ui_parts.h"
#include "scenes/window_parts.h"

namespace scenes {
namespace {
using engine::GameObject;
using engine::Vector3;
using engine::ui::Label;
using engine::ui::Sprite;
using namespace parts;

// Builds one holder object carrying both the chooser and the unlock component, then hangs the
// skill area and two windows beneath it. Taps are wired by method name to the holder, a row or a
// window, while rows reach the two components through plain pointers. The components therefore
// have to exist before the windows are built. Much of what depends on a dog's state starts hidden
// or with empty text, to be filled in at run time.
constexpr int kDepth = 46;
// Higher than the chooser's 46 and its scroll panel's 47, because the dialog has to appear over
// the list it is opened from.
constexpr int kUnlockDepth = 52;
constexpr engine::Vector4 kClip{0, 0, 400, 420};

// Returns the badge already inactive, so a dog without that state shows nothing until other code
// switches the badge on.
Sprite* Badge(GameObject* parent, const char* name, const char* sprite, int w, int h, Vector3 at, int depth) {
    Sprite* s = MakeSprite(parent, name, sprite, w, h, depth, at);
    s->gameObject()->SetActive(false);
    return s;
}

// One row of the chooser: the dog on the left, its skills on the right.
CatIcon* BuildTemplate(GameObject* panel, engine::ui::ScrollView* scroll, CatSkillSelectWindow& chooser,
                       CatSkillUnlockWindow& unlock) {
    // The row is 130 high and centred at 140, so it spans 75 to 205 and starts 5 below the clip's
    // upper edge at 210. Its width of 380 leaves 10 free on either side of the 400 wide view.
    GameObject* go = Child(panel, "CatIconBase", {0, 140, 0});
    auto* icon = go->AddComponent<CatIcon>();
    icon->skill = true;
    go->AddComponent<engine::input::BoxCollider>()->size = Vector3(380, 130, 0);
    // The row's collider covers its whole face and takes the touches there, so the row itself has
    // to pass drags on to the scroll view; otherwise the list could be moved only from outside the
    // rows.
    auto* drag = go->AddComponent<engine::ui::DragScrollView>();
    drag->scrollView = scroll;
    icon->dragContents = drag;
    // The handler is named by a string, so renaming the method will not fail to compile here;
    // change both together.
    Bind(go, go, "SelectCatSkill");
    MakeSprite(go, "Frame", "description_frame", 380, 80, kDepth + 2);

    CatManager* figure = MakeDogFigure(go, "Figure", {-130, 0, 0}, 90, kDepth + 3);
    icon->catManager = figure;
    // The icon and its figure share this one sprite: a change made through either pointer shows in
    // both.
    icon->iconSprite = figure->catSprite;
    icon->nameLabel = MakeLabel(go, "Name", "", 16, kDepth + 4, {-130, -52, 0}, 120);
    icon->babySprite = Badge(go, "Baby", "icon_new", 40, 24, {-170, 40, 0}, kDepth + 4);
    icon->loveSprite = Badge(go, "Love", "life_1", 28, 28, {-90, 40, 0}, kDepth + 4);
    icon->loveMeterSprite = MakeSprite(go, "LoveMeter", "level_gauge", 150, 14, kDepth + 4, {60, -45, 0});
    // Sits at the same spot as the meter, one depth above it, and starts hidden so that it covers
    // the meter only when switched on.
    icon->loveMaxLabel = MakeLabel(go, "LoveMax", "MAX", 14, kDepth + 5, {60, -45, 0}, 60);
    icon->loveMaxLabel->gameObject()->SetActive(false);
    icon->skillNormalLabel = MakeLabel(go, "SkillNormal", "", 16, kDepth + 4, {60, 30, 0}, 240);
    icon->skillScoreLabel = MakeLabel(go, "SkillScore", "", 16, kDepth + 4, {60, -5, 0}, 240);
    // Unlike the cool-down and the balloon below, the lock is left active, so a row starts out
    // looking locked until its state is applied.
    GameObject* lock = Child(go, "SkillLock", {0, 0, 0});
    icon->skillLockObject = lock;
    icon->skillLockSprite = MakeSprite(lock, "Lock", "item_lock", 36, 36, kDepth + 6, {150, 30, 0});
    GameObject* rest = Child(go, "SkillRestTime", {150, -20, 0});
    icon->skillRestTimeObject = rest;
    icon->skillRestTimeLabel = MakeLabel(rest, "Time", "", 16, kDepth + 6, {}, 100);
    rest->SetActive(false);
    GameObject* hint = MakeSprite(go, "Baloon", "baloon", 60, 40, kDepth + 7, {150, 60, 0})->gameObject();
    hint->SetActive(false);
    icon->baloon = hint;
    // These pointers lead back to the components on the shared holder, which lets a row hand its
    // tap to the chooser or to the unlock dialog.
    icon->catSkillSelectWindow = &chooser;
    icon->catSkillUnlockWindow = &unlock;
    return icon;
}

void BuildChooserWindow(GameObject* holder, CatSkillSelectWindow& chooser, CatSkillUnlockWindow& unlock) {
    GameObject* body = nullptr;
    MessageWindow* window = MakeWindow(holder, "CatSkillSelectWindow", kDepth, 440, 600, &body);
    chooser.catSelectWindow = window;
    window->textMesh = MakeLabel(body, "Text", "", 20, kDepth + 2, {0, 260, 0}, 380);
    window->textMesh->SetColor(kInkOnPaper);
    MakeButton(body, "CloseButton", "btn_close", "×", 50, 50, kDepth + 6, {195, 275, 0})
        ->onClick.Add(engine::ui::EventCall(window->gameObject(), "Close"));
    // The offset goes on this parent, leaving the scroll panel at its own origin. The 420 high
    // view then spans -230 to 190 in the body, below the text at 260 and the close button at 275.
    GameObject* icons = Child(body, "Icons", {0, -20, -2});
    engine::ui::Panel* panel = MakePanel(icons, "ScrollView", kDepth + 1);
    panel->clipping = engine::ui::Panel::Clipping::SoftClip;
    panel->SetBaseClipRegion(kClip);
    auto* scroll = panel->gameObject()->AddComponent<engine::ui::ScrollView>();
    scroll->movement = engine::ui::ScrollView::Movement::Vertical;
    // Built under the clipped panel, not under the body, so that the row is cut at the view's
    // edges and moves with the list.
    chooser.catIconBase = BuildTemplate(panel->gameObject(), scroll, chooser, unlock);
}

void BuildUnlockWindow(GameObject* root, CatSkillUnlockWindow& unlock) {
    GameObject* body = nullptr;
    MessageWindow* window = MakeWindow(root, "CatSkillUnlockWindow", kUnlockDepth, 400, 320, &body);
    unlock.unlockWindow = window;
    window->textMesh = MakeLabel(body, "Text", "", 22, 2, {0, 110, 0}, 360);
    window->textMesh->SetColor(kInkOnPaper);
    GameObject* dog = Child(body, "UnlockCatIcon", {-60, 30, 0});
    // A CatIcon for display only: it gets the figure, name and badges, but no collider, drag
    // forwarding, skill texts or lock. Code that handles icons in general has to allow for those
    // fields being unset here.
    auto* icon = dog->AddComponent<CatIcon>();
    CatManager* figure = MakeDogFigure(dog, "Figure", {}, 90, 3);
    icon->catManager = figure;
    icon->iconSprite = figure->catSprite;
    icon->nameLabel = MakeLabel(dog, "Name", "", 16, 4, {0, -55, 0}, 120);
    icon->babySprite = Badge(dog, "Baby", "icon_new", 40, 24, {-36, 36, 0}, 4);
    icon->loveSprite = Badge(dog, "Love", "life_1", 28, 28, {36, 36, 0}, 4);
    unlock.unlockCatIcon = icon;
    MakeSprite(body, "Coin", "coin", 32, 32, 3, {50, 30, 0});
    unlock.coinValueLabel = MakeLabel(body, "Price", "", 24, 3, {110, 30, 0}, 100);
    unlock.coinValueLabel->SetColor(kInkOnPaper);
    // Yes is aimed at the window's parent because the unlock component sits on the holder, while
    // No calls Close on the window itself. Placing the window under another object would break Yes
    // but not No.
    Bind(MakeButton(body, "YesButton", "btn_yes", "Yes", 140, 56, 3, {-80, -110, 0})->gameObject(),
         window->gameObject()->parent(), "Unlock");
    MakeButton(body, "NoButton", "btn_no", "No", 140, 56, 3, {80, -110, 0})
        ->onClick.Add(engine::ui::EventCall(window->gameObject(), "Close"));
}
}  // namespace

CatSkillSelectWindow* AddCatSkillSelect(GameObject* root, MessageWindow* coinShopWindow) {
    GameObject* holder = Child(root, "CatSkill", {0, 0, -20});
    // Both components go on the same object and are created before any window, since the builders
    // below store their addresses in the rows and fill in their fields.
    auto* chooser = holder->AddComponent<CatSkillSelectWindow>();
    auto* unlock = holder->AddComponent<CatSkillUnlockWindow>();
    unlock->coinShopWindow = coinShopWindow;

    // The skill area: the skill dog as its button, the cool-down under it.
    GameObject* area = Child(holder, "CatSkillObject", {185, -190, 10});
    MakeSprite(area, "Frame", "item_frame", 72, 72, 5);
    CatManager* button = MakeDogFigure(area, "CatSkillButton", {}, 80, 6);
    button->gameObject()->AddComponent<engine::input::BoxCollider>()->size = Vector3(72, 72, 0);
    // The collider and the binding belong to the figure's own object, so the dog is what gets
    // tapped; the call goes to the holder, where the chooser lives.
    Bind(button->gameObject(), holder, "Open");
    chooser->catSkillButton = button;
    chooser->catSkillObject = area;
    chooser->restTimeLabel = MakeLabel(area, "RestTime", "", 16, 7, {0, -56, 0}, 100);
    GameObject* hint = MakeSprite(area, "Baloon", "baloon", 60, 40, 7, {0, 64, 0})->gameObject();
    // The balloon has its own inactive flag, separate from the area's, so showing the area later
    // does not bring up the hint as well.
    hint->SetActive(false);
    unlock->baloon = hint;
    // Shown once a skill dog is chosen: until then its figure neither moves nor draws.
    area->SetActive(false);

    BuildChooserWindow(holder, *chooser, *unlock);
    BuildUnlockWindow(holder, *unlock);
    return chooser;
}

}  // namespace scenes
