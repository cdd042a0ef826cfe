#pragma once
// The persistent owner of the plug-in's native dialogs: opens one with up to three buttons and
// closes the top one or all.
#include <string>

#include "engine/core/engine.h"
#include "foundation/core/DontDestroyAndroidSingleton.h"

namespace Brightvale::Android::Dialog {

class DialogManager : public Brightvale::Runtime::Singleton::DontDestroyAndroidSingleton<DialogManager> {
    ENGINE_COMPONENT(DialogManager)
public:
    // Object arguments are scene object names; a pressed button sends its method to its object
    // with `parameter`.
    void OpenDialog(const std::string& title, const std::string& text, const std::string& positiveText,
                    const std::string& positiveSceneObject, const std::string& positiveMethod,
                    const std::string& neutralText, const std::string& neutralSceneObject,
                    const std::string& neutralMethod, const std::string& negativeText,
                    const std::string& negativeSceneObject, const std::string& negativeMethod, const std::string& icon,
                    const std::string& parameter);
    void CloseDialog();
    void CloseAllDialog();
};

}  // namespace Brightvale::Android::Dialog
