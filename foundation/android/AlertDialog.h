/*
 * Offers two ways to ask for a dialog: a record that bundles icon, texts, up to three buttons and
 * extra parameters, and a flat call that takes the same values one by one. The record form unpacks
 * into the flat one, which gets its Android object through the base class. Both are static, so
 * callers need no instance, but one must be registered for a dialog to appear.
 */
#pragma once
// The older native alert dialog, shown through an Android object of the plug-in's dialog class.
#include <any>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "foundation/android/AndroidBase.h"
#include "foundation/android/R.h"

namespace Brivo::Android {

class AlertDialog : public AndroidBase<AlertDialog> {
    ENGINE_COMPONENT(AlertDialog)
public:
    // Owns copies of its texts and parameters, so it can be built ahead and shown later or more
    // than once; showing it takes a const pointer and leaves it unchanged.
    struct Paramater {
        // Pairs the button's text with a scene object, a method name and a value; the Android side
        // receives the object by name, not by pointer.
        struct Button {
            std::string text;
            // Held as a reference wrapper and turned into a plain pointer only when asked for, so
            // read it through SceneObject() at the time of use rather than keeping the pointer.
            engine::Ref<engine::GameObject> sceneObject;
            std::string method;
            std::string value;

            Button() = default;
            // Parameters share the members' names: inside the parentheses the name means the
            // parameter. The texts come by value and are moved in, so a temporary is not copied
            // again.
            Button(std::string text, engine::GameObject* sceneObject, std::string method, std::string value)
                : text(std::move(text)), sceneObject(sceneObject), method(std::move(method)), value(std::move(value)) {}
            const std::string& Text() const { return text; }
            engine::GameObject* SceneObject() const { return sceneObject.get(); }
            const std::string& Method() const { return method; }
            const std::string& Value() const { return value; }
        };

        R::drawable icon = R::drawable::ic_dialog_alert;
        std::string title;
        std::string message;
        // An unset button differs from a default one only in the record; both reach the flat call
        // as the same empty values.
        std::optional<Button> positiveButton, neutralButton, negativeButton;
        // An empty element is an absent one.
        std::optional<std::vector<std::any>> params;

        Paramater() = default;
        Paramater(R::drawable icon, std::string title, std::string message, std::optional<Button> positiveButton,
                  std::optional<Button> neutralButton, std::optional<Button> negativeButton,
                  std::optional<std::vector<std::any>> params)
            : icon(icon),
              title(std::move(title)),
              message(std::move(message)),
              positiveButton(std::move(positiveButton)),
              neutralButton(std::move(neutralButton)),
              negativeButton(std::move(negativeButton)),
              params(std::move(params)) {}
        R::drawable Icon() const { return icon; }
        const std::string& Title() const { return title; }
        const std::string& Message() const { return message; }
        // The accessors for texts, buttons and parameters return references into the record, which
        // must outlive their use.
        const std::optional<Button>& PositiveButton() const { return positiveButton; }
        const std::optional<Button>& NeutralButton() const { return neutralButton; }
        const std::optional<Button>& NegativeButton() const { return negativeButton; }
        const std::optional<std::vector<std::any>>& Params() const { return params; }
    };

    // The base class makes the Android object from this name, so it must match the plug-in's class
    // exactly; if the object cannot be made, Show returns without doing anything.
    std::string ClassName() const override { return "com.brightvale.utility.Dialog"; }

    // Nothing for an absent record; a missing button is passed as empty texts.
    static void Show(const Paramater* paramater);
    static void Show(R::drawable icon, const std::string& title, const std::string& message,
                     const std::string& positiveText, engine::GameObject* positiveSceneObject,
                     const std::string& positiveMethod, const std::string& positiveValue,
                     const std::string& neutralText, engine::GameObject* neutralSceneObject,
                     const std::string& neutralMethod, const std::string& neutralValue, const std::string& negativeText,
                     engine::GameObject* negativeSceneObject, const std::string& negativeMethod,
                     const std::string& negativeValue, const std::optional<std::vector<std::any>>& params);

    // The parameters as one text: each element after the first preceded by "_", an absent one as
    // "_" alone.
    static std::string JoinParams(const std::optional<std::vector<std::any>>& params);
};

}  // namespace Brivo::Android
