#include "foundation/android/AppExitDialog.h"

#include "foundation/android/AndroidMessages.h"

namespace Brightvale::Android {

void AppExitDialog::OnCreate() {
    DontDestroyAndroidSingleton<AppExitDialog>::OnCreate();
    if (isCreate) return;
    isCreate = true;
    CallStaticAction("Create", {id});
}

void AppExitDialog::Open(const std::string& positiveText, const std::string& positiveSceneObject,
                         const std::string& positivelMethod, const std::string& parameter,
                         const std::string& neutralText, const std::string& negativeText,
                         const std::string& neutralURL) {
    if (!GetPlugin()) return;
    foundation::android::RegisterReceiver(positiveSceneObject, positivelMethod);
    CallStaticAction("Open", {id, positiveText, positiveSceneObject, positivelMethod, parameter, neutralText,
                              negativeText, neutralURL});
}

}  // namespace Brightvale::Android
