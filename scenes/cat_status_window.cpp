// The dog profile: the window (title, figure, puppy badge, name with its rename button, breed,
// skills, strokes, feedings, the affection bar, the breeding sprite, the goodbye button with its
// reward), the confirmation window, the goodbye window with the two houses, the walking puppy and
// the heart, and the dog-name window. Positions and sprites are sample values.
#include "scenes/cat_status_window.h"

#include "foundation/ui/MessageWindow.h"
#include "online/NameInputWindow.h"
#include "pets/CageManager.h"
#include "pets/CatManager.h"
#include "pets/CatStatusWindow.h"
#include "scenes/dog_figure.h"
#include "scenes/name_input_window.h"
#include "scenes/ui_parts.h"
#include "scenes/window_parts.h"

namespace scenes {
namespace {
using engine::GameObject;
using engine::Vector3;
using engine::ui::Label;
using engine::ui::Sprite;
using namespace parts;

// The base of the window order: the profile is made at 44, the confirmation at 52, the goodbye
// window at 54 and the dog-name window at 56. A dialog reached from the profile must keep a higher
// number than the profile's own widgets, which go up to 50.
constexpr int kDepth = 44;

// Left column of a profile row. Give the matching Value the same y, since nothing else ties the
// two together.
Label* Caption(GameObject* body, const char* name, float y) {
    Label* label = MakeLabel(body, name, "", 20, kDepth + 2, {-120, y, 0}, 180);
    label->SetColor(kInkOnPaper);
    return label;
}

Label* Value(GameObject* body, const char* name, float y) {
    Label* label = MakeLabel(body, name, "", 20, kDepth + 2, {90, y, 0}, 220);
    label->SetColor(kInkOnPaper);
    return label;
}

// Both click targets and widget references go through status, so the component must already sit on
// its object. Handlers are named by string, so the compiler won't notice when a method is renamed.
void BuildProfile(GameObject* holder, CatStatusWindow& status) {
    GameObject* body = nullptr;
    // The frame takes the profile's size for a puppy or a grown dog when it opens.
    MessageWindow* window = MakeWindow(holder, "Profile", kDepth, 460, 620, &body);
    status.catStatusWindow = window;
    // Found by name and used without a check, so the body that MakeWindow returns must contain a
    // child called "Frame" with a Sprite.
    status.background = body->transform().Find("Frame")->gameObject()->GetComponent<Sprite>();
    status.titleLabel = MakeLabel(body, "Title", "", 26, kDepth + 2, {0, 270, 0}, 300);
    engine::ui::Button* close = MakeButton(body, "CloseButton", "btn_close", "×", 50, 50, kDepth + 6, {210, 275, 0});
    // Closing goes straight to the window's own object, while renaming and the goodbye go through
    // the status component.
    close->onClick.Add(engine::ui::EventCall(window->gameObject(), "Close"));

    status.iconSprite = MakeDogFigure(body, "Figure", {-130, 160, 0}, 90, kDepth + 3);
    status.babyIconSprite = MakeSprite(body, "Baby", "icon_new", 40, 24, kDepth + 4, {-180, 210, 0});
    status.catNameLabel = MakeLabel(body, "Name", "", 22, kDepth + 2, {70, 190, 0}, 220);
    status.catNameLabel->SetColor(kInkOnPaper);
    // Has the same place and width as the name label, so the two texts overlap if both have
    // content.
    status.noNameLabel = MakeLabel(body, "NoName", "", 20, kDepth + 2, {70, 190, 0}, 220);
    engine::ui::Button* rename = MakeButton(body, "NameButton", "btn_menu", "", 120, 48, kDepth + 3, {70, 130, 0});
    Bind(rename->gameObject(), status.gameObject(), "OpenCatNameInputWindow");
    status.nameButtonLabel = rename->GetComponentInChildren<Label>(true);

    status.catNameDesLabel = Caption(body, "BreedCaption", 60);
    status.breedLabel = Value(body, "Breed", 60);
    status.skillLabel = MakeLabel(body, "Skill", "", 18, kDepth + 2, {0, -5, 0}, 420);
    status.skillLabel->SetColor(kInkOnPaper);
    status.strokeNumDesLabel = Caption(body, "StrokeCaption", -80);
    status.strokeNumLabel = Value(body, "StrokeNum", -80);
    status.eatNumDesLabel = Caption(body, "EatCaption", -120);
    status.eatNumLabel = Value(body, "EatNum", -120);
    status.loveDesLabel = Caption(body, "LoveCaption", -160);
    status.loveBarSprite = MakeSprite(body, "LoveBar", "level_gauge", 200, 18, kDepth + 3, {90, -160, 0});
    // Lies exactly on the affection bar, one depth higher (48 over 47), so the word reads on top
    // of the gauge.
    status.loveMaxLabel = MakeLabel(body, "LoveMax", "MAX", 18, kDepth + 4, {90, -160, 0}, 100);

    status.mixButtonSprite = MakeSprite(body, "MixButton", "bt_mix_off", 150, 56, kDepth + 3, {-110, -235, 0});
    engine::ui::Button* sell = MakeButton(body, "SellButton", "btn_ok", "", 180, 56, kDepth + 3, {100, -235, 0});
    // The goodbye starts with the confirmation; only its Yes button leads on to the goodbye
    // window.
    Bind(sell->gameObject(), status.gameObject(), "OpenCheckWindow");
    status.desLabel = sell->GetComponentInChildren<Label>(true);
    // Moves the caption left of centre to leave room for the diamond at 50 and the count at 72 on
    // the same button.
    status.desLabel->transform().localPosition = Vector3(-20, 0, 0);
    MakeSprite(sell->gameObject(), "Diamond", "diamond", 20, 20, kDepth + 5, {50, 0, 0});
    status.numLabel = MakeLabel(sell->gameObject(), "Num", "", 18, kDepth + 5, {72, 0, 0}, 40);
    status.sellButton = sell->gameObject();
}

void BuildCheckWindow(GameObject* holder, CatStatusWindow& status) {
    GameObject* body = nullptr;
    MessageWindow* check = MakeWindow(holder, "CheckWindow", kDepth + 8, 400, 240, &body);
    check->textMesh = MakeLabel(body, "Text", "", 22, 2, {0, 40, 0}, 360);
    check->textMesh->SetColor(kInkOnPaper);
    // The string has to match the method's name on the component letter for letter, so change the
    // two together.
    Bind(MakeButton(body, "YesButton", "btn_yes", "Yes", 140, 56, 3, {-80, -60, 0})->gameObject(), status.gameObject(),
         "OepnGoodByeWindow");
    MakeButton(body, "NoButton", "btn_no", "No", 140, 56, 3, {80, -60, 0})
        ->onClick.Add(engine::ui::EventCall(check->gameObject(), "Close"));
    status.checkWindow = check;
}

void BuildGoodByeWindow(GameObject* holder, CatStatusWindow& status) {
    GameObject* body = nullptr;
    MessageWindow* goodBye = MakeWindow(holder, "GoodByeWindow", kDepth + 10, 460, 360, &body);
    status.goodByeWindow = goodBye;
    status.myHouseSprite = MakeSprite(body, "MyHouse", "bed_1", 128, 96, 2, {-150, 40, 0})->gameObject();
    status.otherHouseSprite = MakeSprite(body, "OtherHouse", "bed_1", 128, 96, 2, {150, 40, 0})->gameObject();
    // Position and size live on separate objects: the outer one carries the walk, the inner one
    // the growth, so either can be animated without disturbing the other. The start position is
    // read from the component's own field.
    GameObject* move = Child(body, "BabyMove", status.babyStartPosMy);
    GameObject* scale = Child(move, "BabyScale");
    // At zero scale the puppy is active but can't be seen until something scales it up.
    scale->transform().localScale = Vector3(0, 0, 0);
    status.babyMove = move;
    status.babyScale = scale;
    status.babySprite = MakeDogFigure(scale, "Baby", {}, 90, 4);
    GameObject* heart = MakeSprite(body, "Heart", "life_1", 28, 28, 5, status.heartStartPos)->gameObject();
    heart->SetActive(false);
    status.heartObject = heart;
    Bind(MakeButton(body, "StartButton", "btn_ok", "OK", 160, 56, 3, {0, -130, 0})->gameObject(), status.gameObject(),
         "StartGoodByeAnimation");
}
}  // namespace

// Creates the component before any widgets because the builders bind to its object and read its
// start positions. The room's manager must exist: it is dereferenced at the end, where manager and
// profile become linked both ways.
CatStatusWindow* AddCatStatusWindow(CageRoot& root) {
    GameObject* holder = Child(root.ui, "CatStatusWindow", {0, 0, -35});
    auto* status = holder->AddComponent<CatStatusWindow>();
    status->cageManager = root.cage;
    BuildProfile(holder, *status);
    BuildCheckWindow(holder, *status);
    BuildGoodByeWindow(holder, *status);
    status->catNameInputWindow =
        BuildNameInputWindow(holder, "CatNameInputWindow", kDepth + 12, NameInputKind{.catName = true});
    root.cage->catStatusWindow = status;
    return status;
}

}  // namespace scenes
