// The settings window of the menu screens, as a prefab the menu scenes copy: a message window whose
// rows carry a heading, the option's buttons with their check marks, the two volume sliders, the
// contact ID and the data-transfer text. The headings are pictures of the sample settings atlas.
#include <string>

#include "app/Setting.h"
#include "engine/core/engine.h"
#include "engine/resources/assets.h"
#include "engine/ui/atlas.h"
#include "engine/ui/progress_bar.h"
#include "foundation/ui/MessageWindow.h"
#include "online/AccountRemovalController.h"
#include "online/DeviceChangeCode.h"
#include "online/NameInputWindow.h"
#include "scenes/name_input_window.h"
#include "scenes/setting_online_windows.h"
#include "scenes/ui_parts.h"

namespace scenes {
namespace {
using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using engine::ui::EventCall;
using engine::ui::Sprite;
using namespace parts;

// Row n, counted from zero, sits at 300 - 46 * n. The fifteen rows built below end at 300 - 14 *
// 46 = -344, close to -380, half the height of the 760 high frame, so another row needs a smaller
// pitch or a taller frame.
constexpr float kTopRow = 300;
constexpr float kRowPitch = 46;

// Carries what the rows share, so that a row is one or two calls. The row count is its only
// changing state: the order of the Row calls is both the order on screen, top to bottom, and the
// order of the entries in Setting's contentsList.
struct Builder {
    GameObject* holder;  // the Setting component's object, the target of every handler
    GameObject* window;
    Setting* setting;
    engine::ui::Atlas* atlas;
    int rowCount = 0;

    // A row below the previous one, with its heading picture when it has one.
    GameObject* Row(const char* name, Ref<Sprite> Setting::*heading, bool catOnly = false) {
        // The count is read first and raised afterwards: the first row lands at 300, the second at
        // 254, the third at 208.
        GameObject* row = Child(window, name, {0, kTopRow - kRowPitch * static_cast<float>(rowCount++), 0});
        // heading is a pointer to a member of Setting, so the new sprite is stored straight into
        // the field the caller picked. Its sprite name stays empty here; only the atlas is set.
        // Rows passing nullptr make their own labels or have none.
        if (heading) {
            Sprite* s = MakeSprite(row, "Heading", "", 160, 32, 3, {-110, 0, 0});
            s->SetAtlas(atlas);
            setting->*heading = s;
        }
        // Every row is entered here, with or without a heading picture. catOnly is true for the
        // baby notification, name display and name input rows.
        Setting::Contents c;
        c.col = row;
        c.catOnly = catOnly;
        setting->contentsList.push_back(c);
        return row;
    }

    // Bound to the Setting handler of that name; with none, the screen binds it (help, contact mail).
    engine::ui::Button* Button(GameObject* row, const char* name, const char* caption, const char* handler, float x,
                               int width = 110) {
        // The handler is a plain string, so the compiler cannot tell whether Setting has such a
        // method: renaming one there means changing the string here too.
        engine::ui::Button* b = MakeButton(row, name, "btn_setting", caption, width, 40, 4, {x, 0, 0});
        if (handler) b->onClick.Add(EventCall(holder, handler));
        return b;
    }

    // A button with its check mark on its left edge.
    Sprite* Check(GameObject* row, const char* name, const char* caption, const char* handler, float x) {
        // The caller gets the check mark, not the button, because Setting keeps only the mark. The
        // mark is a child of the button, so its -40 counts from the button's own position and it
        // follows when x changes.
        engine::ui::Button* b = Button(row, name, caption, handler, x);
        return MakeSprite(b->gameObject(), "Check", "check", 28, 28, 6, {-40, 0, 0});
    }

    // Relies on the caption being a child object named "Label", and gives nullptr when there is no
    // such child or it has no label component.
    static engine::ui::Label* Caption(engine::ui::Button* button) {
        engine::Transform* t = button->gameObject()->transform().Find("Label");
        return t ? t->gameObject()->GetComponent<engine::ui::Label>() : nullptr;
    }

    // The bar goes on the parent of both pictures and is told which one is its fill. The fill has
    // depth 5 against 4 for the background of the same size, so it is drawn over it.
    engine::ui::ProgressBar* Slider(GameObject* row, const char* name, const char* handler) {
        GameObject* go = Child(row, name, {80, 0, 0});
        MakeSprite(go, "Background", "slider_bg", 200, 16, 4);
        Sprite* fill = MakeSprite(go, "Foreground", "slider_fill", 200, 16, 5);
        auto* bar = go->AddComponent<engine::ui::ProgressBar>();
        bar->foregroundWidget = fill;
        bar->onChange.Add(EventCall(holder, handler));
        return bar;
    }
};

// Setting and MessageWindow both sit on the root, which lets one holder pointer serve as target
// for the option handlers and for "Close". The visible parts hang under the child "Window".
void BuildSettingWindow(GameObject& root) {
    GameObject* holder = &root;
    auto* setting = holder->AddComponent<Setting>();
    auto* message = holder->AddComponent<MessageWindow>();
    GameObject* window = Child(holder, "Window");
    MakeSprite(window, "Frame", "window_frame", 440, 760, 1);
    message->titleLabel = MakeLabel(window, "Title", "", 30, 2, {0, 350, 0});
    message->titleJp = "設定";
    message->titleEn = "Settings";
    // The window that opens and closes is the child, not the holder, so the components on the
    // holder stay active while the window is hidden.
    message->window = window;
    message->openTweenType = MessageWindow::TweenType::Scale;
    message->closeTweenType = MessageWindow::TweenType::Scale;
    message->tweenTime = 0.3f;
    setting->window = message;

    // The prefab may fail to load; the atlas is then null, and the heading sprites are still
    // created and stored in Setting, just without an atlas.
    GameObject* atlasOriginal = engine::Assets::LoadPrefab("Atlas/SettingAtlas");
    // Filled by position, so the values must follow the order of Builder's fields. rowCount is
    // left out and keeps its zero.
    Builder b{holder, window, setting, atlasOriginal ? atlasOriginal->GetComponent<engine::ui::Atlas>() : nullptr};

    // The two sound rows have text headings at -170 instead of atlas pictures at -110, which
    // leaves the middle for the mute button and the right side for the slider.
    GameObject* row = b.Row("Music", nullptr);
    MakeLabel(row, "Heading", "BGM", 22, 3, {-170, 0, 0}, 80);
    setting->SoundCheckSprite = b.Check(row, "Mute", "ON", "ToggleMute", -70);
    setting->bgmVolume = b.Slider(row, "Volume", "SetBGMVolume");
    row = b.Row("Effects", nullptr);
    MakeLabel(row, "Heading", "SE", 22, 3, {-170, 0, 0}, 80);
    setting->SECheckSprite = b.Check(row, "Mute", "ON", "ToggleMuteSE", -70);
    setting->seVolume = b.Slider(row, "Volume", "SetSEVolume");

    row = b.Row("LifeNotification", &Setting::lifeNotificationLabel);
    setting->lifeNotificationCheckSprite = b.Check(row, "Toggle", "ON", "ToggleNotification", 120);
    row = b.Row("BabyNotification", &Setting::babyNotificationLabel, true);
    setting->babyNotificationCheckSprite = b.Check(row, "Toggle", "ON", "ToggleBabyNotification", 120);
    row = b.Row("PushNotification", &Setting::pushNotificationLabel);
    setting->pushNotificationCheckSprite = b.Check(row, "Toggle", "ON", "TogglePushNotification", 120);
    row = b.Row("NameDisp", &Setting::catNameLabel, true);
    setting->nameDispCheckSprite = b.Check(row, "Toggle", "ON", "ToggleNameDisp", 120);

    row = b.Row("Language", &Setting::languageLabel);
    // Two-way options have one button and one mark per choice, each with its own handler. The
    // buttons stand 120 apart and are 110 wide, which leaves a gap of 10.
    setting->LanguageJpCheckSprite = b.Check(row, "Japanese", "日本語", "SetJpLanguage", 40);
    setting->LanguageEnCheckSprite = b.Check(row, "English", "English", "SetEnLanguage", 160);
    row = b.Row("ButtonLanguage", &Setting::buttonLanguageLabel);
    setting->ButtonLanguageJpCheckSprite = b.Check(row, "Japanese", "日本語", "SetJpButtonLanguage", 40);
    setting->ButtonLanguageEnCheckSprite = b.Check(row, "English", "English", "SetEnButtonLanguage", 160);
    row = b.Row("BlockSprite", &Setting::blockSpriteLabel);
    setting->NormalCheckSprite = b.Check(row, "Normal", "Normal", "SetNormalBlockSprite", 40);
    setting->ColorCheckSprite = b.Check(row, "Color", "Color", "SetColorBlockSprite", 160);

    row = b.Row("NameInput", &Setting::nameInputLabel, true);
    // The caption starts empty; Setting gets the label on the next line and can fill it in.
    engine::ui::Button* name = b.Button(row, "Open", "", "OpenNameInputWindow", 120, 160);
    setting->nameInputButtonLabel = Builder::Caption(name);
    setting->nameInputWindow = BuildNameInputWindow(holder, "NameInputWindow", 64);

    row = b.Row("Help", &Setting::helpLabel);
    b.Button(row, "Open", "?", nullptr, 120, 60);

    row = b.Row("DeviceChange", nullptr);
    setting->deviceChangeCodeTitleLabel = MakeLabel(row, "Title", "", 20, 3, {-80, 10, 0}, 250);
    setting->deviceChangeCodeDesLabel = MakeLabel(row, "Text", "", 12, 3, {-80, -12, 0}, 250);
    DeviceChangeCode* deviceChange = BuildDeviceChangeWindows(holder, 66);
    // The click handlers of this row live on the device change object, not on the holder. That is
    // why its buttons come from MakeButton directly: Builder::Button can bind only to the holder.
    GameObject* deviceChangeObject = deviceChange->gameObject();
    MakeButton(row, "CodeButton", "btn_setting", "Issue code", 86, 36, 4, {98, 0, 0})
        ->onClick.Add(EventCall(deviceChangeObject, "DeviceLoadChangeCode"));
    MakeButton(row, "ChangeButton", "btn_setting", "Take over", 86, 36, 4, {180, 0, 0})
        ->onClick.Add(EventCall(deviceChangeObject, "OpenChangeWindow"));

    row = b.Row("Contact", nullptr);
    setting->desLabel = MakeLabel(row, "Des", "", 18, 3, {-110, 0, 0}, 180);
    setting->contactIDLabel = MakeLabel(row, "ContactID", "", 18, 3, {40, 0, 0}, 140);
    engine::ui::Button* contact = b.Button(row, "ContactButton", "", nullptr, 170, 90);
    setting->contactButtonLabel = Builder::Caption(contact);
    // The contact button has no handler of its own, so its object is handed to the form builder,
    // which must come after the button is made.
    BuildContactForm(holder, window, contact->gameObject(), 70);

    row = b.Row("AccountRemoval", nullptr);
    AccountRemovalController* removal = BuildAccountRemovalWindows(holder, 72);
    // nullptr keeps Builder from binding the click to Setting; the click instead opens the apply
    // window that the line above has built.
    b.Button(row, "RemoveButton", "Delete account", nullptr, 0, 240)
        ->onClick.Add(EventCall(removal->applyWindow->gameObject(), "Open"));

    row = b.Row("Policy", nullptr);
    // The spelling of the handler has to match the method in Setting letter for letter, so change
    // both together.
    b.Button(row, "PrivacyPolicy", "Privacy policy", "OpenPlivacyPolicy", 0, 240);

    engine::ui::Button* close = MakeButton(window, "CloseButton", "btn_close", "×", 50, 50, 6, {190, 350, 0});
    close->onClick.Add(EventCall(holder, "Close"));
    // Only the child is switched off, once all rows are in place. The holder stays active, so the
    // window can still be asked to open.
    window->SetActive(false);
}

}  // namespace
ENGINE_PREFAB("Prefabs/SettingWindow", BuildSettingWindow);
}  // namespace scenes
