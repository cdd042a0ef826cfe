#include "scenes/android_objects.h"

#include "engine/core/engine.h"
#include "foundation/android/AndroidBackButton.h"
#include "foundation/android/AndroidCommandManager.h"
#include "foundation/android/AndroidManager.h"
#include "foundation/android/AndroidMenuButton.h"
#include "foundation/android/DialogManager.h"
#include "foundation/android/UrlScheme.h"

namespace scenes {

void BuildAndroidObjects() {
    // The back key lives with the managers, so it answers on every screen of the run.
    engine::GameObject* manager = engine::GameObject::Create("AndroidManager");
    manager->AddComponent<Brightvale::Android::AndroidManager>();
    manager->AddComponent<Brivo::Android::AndroidManager>();
    manager->AddComponent<AndroidBackButtonCustom>();
    engine::DontDestroyOnLoad(manager);
    // The menu key's native exit dialog answers on every screen too: Yes quits, No only closes it.
    engine::GameObject* menu = engine::GameObject::Create("AndroidMenuButton");
    auto* dialog = menu->AddComponent<Brightvale::Android::AndroidMenuButton>();
    dialog->icon = Brightvale::Android::R::drawable::ic_dialog_alert;
    dialog->positiveSceneObject = menu;
    dialog->positiveMethod = "Positive";
    dialog->negativeSceneObject = menu;
    dialog->negativeMethod = "Negative";
    engine::DontDestroyOnLoad(menu);
    // The share apps are opened through their URL schemes on every screen.
    engine::GameObject* urlScheme = engine::GameObject::Create("UrlScheme");
    urlScheme->AddComponent<Brivo::Android::UrlScheme>();
    engine::DontDestroyOnLoad(urlScheme);

    engine::GameObject::Create("DialogManager")->AddComponent<Brightvale::Android::Dialog::DialogManager>();
    engine::GameObject::Create("AndroidCommandManager")->AddComponent<Brightvale::Android::AndroidCommandManager>();
}

}  // namespace scenes
