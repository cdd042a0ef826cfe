#include "foundation/android/ProgressDialog.h"

namespace Brivo::Android {

void ProgressDialog::Show(const Paramater* paramater) {
    if (paramater) Show(paramater->icon, paramater->title, paramater->message);
}

void ProgressDialog::Show(R::drawable icon, const std::string& title, const std::string& message) {
    if (Skip()) return;
    auto dialog = AJO();
    if (!dialog) return;
    if (dialog.TryCall("show", static_cast<int>(icon), title, message)) isShow_ = true;
}

void ProgressDialog::Close() {
    if (Skip()) return;
    auto dialog = AJO();
    if (!dialog) return;
    if (dialog.TryCall("close")) isShow_ = false;
}

}  // namespace Brivo::Android
