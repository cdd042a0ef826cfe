#pragma once
// A native dialog set up in the scene: its texts, button targets and icon. `open` opens it at the
// next chance; `autoClose` closes every native dialog when the component goes away.
#include <string>

#include "engine/core/engine.h"
#include "foundation/android/DialogManager.h"
#include "foundation/android/R.h"

namespace Brightvale::Android::Dialog {

class SimpleDialog : public engine::Behaviour {
    ENGINE_COMPONENT(SimpleDialog)
public:
    bool open = false;
    bool autoClose = false;
    std::string title;
    std::string text;
    std::string positiveText;
    engine::Ref<engine::GameObject> positiveSceneObject;
    std::string positiveMethod;
    std::string neutralText;
    engine::Ref<engine::GameObject> neutralSceneObject;
    std::string neutralMethod;
    std::string negativeText;
    engine::Ref<engine::GameObject> negativeSceneObject;
    std::string negativeMethod;
    // Sent as its decimal value; 0 when unset.
    Brightvale::Android::R::drawable icon{};
    std::string parameter;

    void Open();
    void Close();
    void CloseAll();

    static void Open(DialogManager* instance, const std::string& title, const std::string& text,
                     const std::string& positiveText, engine::GameObject* positiveSceneObject,
                     const std::string& positiveMethod, const std::string& neutralText,
                     engine::GameObject* neutralSceneObject, const std::string& neutralMethod,
                     const std::string& negativeText, engine::GameObject* negativeSceneObject,
                     const std::string& negativeMethod, const std::string& icon, const std::string& parameter);
    static void Close(DialogManager* instance);
    static void CloseAll(DialogManager* instance);

    void OnFirstFrame() override { OpenIfAsked(); }
    void OnActivate() override { OpenIfAsked(); }
    void OnFrame() override { OpenIfAsked(); }
    void OnDeactivate() override { CloseIfAsked(); }
    void OnRemoved() override { CloseIfAsked(); }

protected:
    void OpenIfAsked();
    void CloseIfAsked();
};

}  // namespace Brightvale::Android::Dialog
