#pragma once
// The plug-in's own exit dialog, prepared under `id` when the component is created.
#include <string>

#include "engine/core/engine.h"
#include "foundation/core/DontDestroyAndroidSingleton.h"

namespace Brightvale::Android {

class AppExitDialog : public Brightvale::Runtime::Singleton::DontDestroyAndroidSingleton<AppExitDialog> {
    ENGINE_COMPONENT(AppExitDialog)
public:
    std::string id;

    // The persistent singleton's step, then "Create" with `id`, once per component: a duplicate
    // that removes itself still prepares its dialog.
    void OnCreate() override;
    // Shows the prepared dialog; the object argument is a scene object name.
    void Open(const std::string& positiveText, const std::string& positiveSceneObject,
              const std::string& positivelMethod, const std::string& parameter, const std::string& neutralText,
              const std::string& negativeText, const std::string& neutralURL);

private:
    bool isCreate = false;
};

}  // namespace Brightvale::Android
