#include "foundation/android/DialogManager.h"

#include "foundation/android/AndroidMessages.h"

namespace Brightvale::Android::Dialog {

void DialogManager::OpenDialog(const std::string& title, const std::string& text, const std::string& positiveText,
                               const std::string& positiveSceneObject, const std::string& positiveMethod,
                               const std::string& neutralText, const std::string& neutralSceneObject,
                               const std::string& neutralMethod, const std::string& negativeText,
                               const std::string& negativeSceneObject, const std::string& negativeMethod,
                               const std::string& icon, const std::string& parameter) {
    foundation::android::RegisterReceiver(positiveSceneObject, positiveMethod);
    foundation::android::RegisterReceiver(neutralSceneObject, neutralMethod);
    foundation::android::RegisterReceiver(negativeSceneObject, negativeMethod);
    CallStaticAction("openDialog",
                     {title, text, positiveText, positiveSceneObject, positiveMethod, neutralText, neutralSceneObject,
                      neutralMethod, negativeText, negativeSceneObject, negativeMethod, icon, parameter});
}

void DialogManager::CloseDialog() { CallStaticAction("closeDialog"); }
void DialogManager::CloseAllDialog() { CallStaticAction("closeAllDialog"); }

}  // namespace Brightvale::Android::Dialog
