#pragma once
// The menu key. The newer component opens the native exit dialog ("Exit the app?", Yes and No, in
// the device country's language) whose Yes quits; the older one shows the plug-in's options menu.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "foundation/android/AndroidBase.h"
#include "foundation/android/KeyGuard.h"
#include "foundation/android/R.h"
#include "foundation/android/SimpleDialog.h"

namespace Brivo::Android {

class AndroidMenuButton : public AndroidBase<AndroidMenuButton> {
    ENGINE_COMPONENT(AndroidMenuButton)
public:
    struct Item {
        std::string text;
        R::drawable icon = R::drawable::none;
        engine::Ref<engine::GameObject> target;
        std::string method;
    };

    static constexpr float Span = foundation::android::KeyGuard::Span;
    static constexpr int MenuCount = 6;

    AndroidMenuButton() { item.reserve(MenuCount); }

    // An empty entry is an absent item.
    std::vector<std::optional<Item>> item;

    std::string ClassName() const override { return "com.brightvale.utility.MenuActivity"; }

    void OnLateFrame() override;
    void OnAppPause(bool paused) override {
        if (!paused) guard.Reset();
    }
    // Fills the list up with empty items to MenuCount entries, as the scene editor does.
    void OnValidate();

    // At the end of the frame, shows the menu of the present items.
    engine::Routine Thread(std::vector<std::optional<Item>> items);

private:
    foundation::android::KeyGuard guard;
};

}  // namespace Brivo::Android

namespace Brightvale::Android {

class AndroidMenuButton : public Brightvale::Android::Dialog::SimpleDialog {
    ENGINE_COMPONENT(AndroidMenuButton)
public:
    void OnFrame() override;

    // The method names the scene gives the dialog's buttons.
    void Positive();
    void Neutral() {}
    void Negative() {}

    static void RegisterMessages(engine::MessageTable& t) {
        t.Add("Positive", &AndroidMenuButton::Positive);
        t.Add("Neutral", &AndroidMenuButton::Neutral);
        t.Add("Negative", &AndroidMenuButton::Negative);
    }
};

}  // namespace Brightvale::Android
