#pragma once
// The older native progress dialog, through an Android object of the plug-in's class.
#include <string>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/static_reset.h"
#include "foundation/android/AndroidBase.h"
#include "foundation/android/R.h"

namespace Brivo::Android {

class ProgressDialog : public AndroidBase<ProgressDialog> {
    ENGINE_COMPONENT(ProgressDialog)
public:
    struct Paramater {
        R::drawable icon = R::drawable::ic_dialog_alert;
        std::string title;
        std::string message;

        Paramater() = default;
        Paramater(R::drawable icon, std::string title, std::string message)
            : icon(icon), title(std::move(title)), message(std::move(message)) {}
        R::drawable Icon() const { return icon; }
        const std::string& Title() const { return title; }
        const std::string& Message() const { return message; }
    };

    std::string ClassName() const override { return "com.brightvale.utility.ProgressDialog"; }

    // A progress dialog is showing.
    static bool IsShow() { return isShow_; }

    static void Show(const Paramater* paramater);
    // A failed call leaves IsShow as it was.
    static void Show(R::drawable icon, const std::string& title, const std::string& message);
    static void Close();

private:
    static inline bool isShow_ = false;
    ENGINE_STATIC_RESET_MEMBER([] { isShow_ = false; });
};

}  // namespace Brivo::Android
