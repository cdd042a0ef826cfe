// The naming window: a scaling message window with its title, the name field on a frame (limited
// to 10 characters for the player, 8 for a dog, "&" and "_" filtered while typing), the OK button
// and the random button. Positions and sprites are sample values.
#include "scenes/name_input_window.h"

#include "engine/input/collider.h"
#include "engine/ui/input_field.h"
#include "foundation/ui/WidgetAddOns.h"
#include "online/NameInputWindow.h"
#include "scenes/ui_parts.h"
#include "scenes/window_parts.h"

namespace scenes {

using engine::GameObject;
using engine::ui::EventCall;
using namespace parts;

NameInputWindow* BuildNameInputWindow(GameObject* parent, const char* name, int depth, NameInputKind kind) {
    GameObject* body = nullptr;
    MessageWindow* message = MakeWindow(parent, name, depth, 420, 300, &body);
    GameObject* holder = message->gameObject();
    auto* window = holder->AddComponent<NameInputWindow>();
    window->window = message;
    window->catNameFlag = kind.catName;
    window->babyCatNameFlag = kind.catName && kind.babyCatName;
    window->titleText = MakeLabel(body, "Title", "", 24, 2, {0, 100, 0}, 380);

    engine::ui::Sprite* frame = MakeSprite(body, "NameField", "description_frame", 360, 60, 2, {0, 20, 0});
    GameObject* fieldObject = frame->gameObject();
    fieldObject->AddComponent<engine::input::BoxCollider>()->size = engine::Vector3(360, 60, 0);
    auto* field = fieldObject->AddComponent<engine::ui::InputField>();
    field->label = MakeLabel(fieldObject, "Label", "", 24, 3, {}, 340);
    field->SetCharacterLimit(window->Limit());
    fieldObject->AddComponent<UIInputCheckIllegal>();
    field->onChange.Add(EventCall(fieldObject, "CheckIllegal"));
    window->inputName = field;

    engine::ui::Button* ok = MakeButton(body, "OkButton", "btn_ok", "OK", 160, 56, 4, {90, -90, 0});
    ok->onClick.Add(EventCall(holder, "SaveUserName"));
    engine::ui::Button* random = MakeButton(body, "RandomButton", "btn_menu", "Random", 140, 56, 4, {-90, -90, 0});
    random->onClick.Add(EventCall(holder, "ClickRandom"));
    GameObject* randomObject = random->gameObject();
    window->randomObject = randomObject;
    if (engine::Transform* label = randomObject->transform().Find("Label"))
        window->randomText = label->gameObject()->GetComponent<engine::ui::Label>();
    randomObject->SetActive(false);
    return window;
}

}  // namespace scenes
