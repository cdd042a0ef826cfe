/*
 * Turns a dialog request into one "show" call on the plug-in's Android object. The record form
 * fills in blanks for missing buttons and hands over to the flat form, which looks up the names of
 * the buttons' scene objects, registers them as receivers and sends everything as one positional
 * list. Extra parameters travel as a single joined text.
 */
#include "foundation/android/AlertDialog.h"

#include <cstdint>
#include <string_view>

#include "foundation/android/AndroidMessages.h"

namespace Brivo::Android {
namespace {

// The text form of one parameter: texts, whole numbers and flags.
std::string TextOf(const std::any& a) {
    // The pointer form of any_cast matches the exact stored type and gives null otherwise, so a
    // float or an unsigned number falls through to the empty text at the end.
    if (auto* s = std::any_cast<std::string>(&a)) return *s;
    // A stored null pointer must be caught here, since a string cannot be built from one.
    if (auto* s = std::any_cast<const char*>(&a)) return *s ? *s : "";
    if (auto* s = std::any_cast<std::string_view>(&a)) return std::string(*s);
    if (auto* i = std::any_cast<int>(&a)) return std::to_string(*i);
    if (auto* l = std::any_cast<long>(&a)) return std::to_string(*l);
    if (auto* l = std::any_cast<long long>(&a)) return std::to_string(*l);
    if (auto* b = std::any_cast<bool>(&a)) return *b ? "True" : "False";
    return "";
}

}  // namespace

// An absent element adds its own separator and the next one adds another, so "a", absent, 3
// becomes "a__3". No list and an empty list both give an empty text.
std::string AlertDialog::JoinParams(const std::optional<std::vector<std::any>>& params) {
    std::string joined;
    if (!params) return joined;
    for (const std::any& p : *params) {
        if (!p.has_value()) {
            joined += Split;
            continue;
        }
        if (!joined.empty()) joined += Split;
        joined += TextOf(p);
    }
    return joined;
}

void AlertDialog::Show(const Paramater* paramater) {
    if (!paramater) return;
    // Static, so the references below can bind to it for a missing button without copying a
    // record.
    static const Paramater::Button none;
    const auto& pos = paramater->positiveButton ? *paramater->positiveButton : none;
    const auto& neu = paramater->neutralButton ? *paramater->neutralButton : none;
    const auto& neg = paramater->negativeButton ? *paramater->negativeButton : none;
    Show(paramater->icon, paramater->title, paramater->message, pos.text, pos.SceneObject(), pos.method, pos.value,
         neu.text, neu.SceneObject(), neu.method, neu.value, neg.text, neg.SceneObject(), neg.method, neg.value,
         paramater->params);
}

void AlertDialog::Show(R::drawable icon, const std::string& title, const std::string& message,
                       const std::string& positiveText, engine::GameObject* positiveSceneObject,
                       const std::string& positiveMethod, const std::string& positiveValue,
                       const std::string& neutralText, engine::GameObject* neutralSceneObject,
                       const std::string& neutralMethod, const std::string& neutralValue,
                       const std::string& negativeText, engine::GameObject* negativeSceneObject,
                       const std::string& negativeMethod, const std::string& negativeValue,
                       const std::optional<std::vector<std::any>>& params) {
    if (Skip()) return;
    auto dialog = AJO();
    // Without an Android object nothing is registered either, so no receiver is left waiting for a
    // dialog that never appears.
    if (!dialog) return;
    using foundation::android::ObjectName;
    using foundation::android::RegisterReceiver;
    std::string positiveName = ObjectName(positiveSceneObject), neutralName = ObjectName(neutralSceneObject),
                negativeName = ObjectName(negativeSceneObject);
    // Registration comes before the dialog is shown, so the receivers are in place by the time a
    // button can be pressed. The order of the arguments after it is fixed: icon, title, message,
    // four texts for each button, then the parameters.
    RegisterReceiver(positiveName, positiveMethod);
    RegisterReceiver(neutralName, neutralMethod);
    RegisterReceiver(negativeName, negativeMethod);
    (void)dialog.TryCall("show", static_cast<int>(icon), title, message, positiveText, positiveName, positiveMethod,
                         positiveValue, neutralText, neutralName, neutralMethod, neutralValue, negativeText,
                         negativeName, negativeMethod, negativeValue, JoinParams(params));
}

}  // namespace Brivo::Android
