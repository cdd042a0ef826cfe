#include "foundation/android/SimpleDialog.h"

#include "foundation/android/AndroidMessages.h"
#include "foundation/core/Debug.h"

namespace Brightvale::Android::Dialog {
namespace {

bool HasManager(DialogManager* instance) {
    if (instance) return true;
    Debug::Log("Brightvale.Android.Dialog.DialogManager.Instanceが生成されていません。");
    return false;
}

}  // namespace

void SimpleDialog::Open() {
    Open(DialogManager::Instance(), title, text, positiveText, positiveSceneObject.get(), positiveMethod, neutralText,
         neutralSceneObject.get(), neutralMethod, negativeText, negativeSceneObject.get(), negativeMethod,
         std::to_string(static_cast<int>(icon)), parameter);
}

void SimpleDialog::Close() { Close(DialogManager::Instance()); }
void SimpleDialog::CloseAll() { CloseAll(DialogManager::Instance()); }

void SimpleDialog::Open(DialogManager* instance, const std::string& title, const std::string& text,
                        const std::string& positiveText, engine::GameObject* positiveSceneObject,
                        const std::string& positiveMethod, const std::string& neutralText,
                        engine::GameObject* neutralSceneObject, const std::string& neutralMethod,
                        const std::string& negativeText, engine::GameObject* negativeSceneObject,
                        const std::string& negativeMethod, const std::string& icon, const std::string& parameter) {
    if (!HasManager(instance)) return;
    using foundation::android::ObjectName;
    instance->OpenDialog(title, text, positiveText, ObjectName(positiveSceneObject), positiveMethod, neutralText,
                         ObjectName(neutralSceneObject), neutralMethod, negativeText, ObjectName(negativeSceneObject),
                         negativeMethod, icon, parameter);
}

void SimpleDialog::Close(DialogManager* instance) {
    if (HasManager(instance)) instance->CloseDialog();
}

void SimpleDialog::CloseAll(DialogManager* instance) {
    if (HasManager(instance)) instance->CloseAllDialog();
}

void SimpleDialog::OpenIfAsked() {
    if (!open) return;
    open = false;
    Open();
}

void SimpleDialog::CloseIfAsked() {
    if (!autoClose) return;
    autoClose = false;
    CloseAll();
}

}  // namespace Brightvale::Android::Dialog
