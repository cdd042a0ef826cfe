#include "foundation/android/AndroidMenuButton.h"

#include "app/MainManager.h"
#include "engine/input/input.h"
#include "foundation/android/AndroidManager.h"
#include "foundation/android/AndroidMessages.h"
#include "foundation/android/UserData.h"

namespace Brivo::Android {

void AndroidMenuButton::OnLateFrame() {
    if (!foundation::android::OnAndroid()) return;
    if (guard.Fire(engine::input::Input::KeyDown(engine::input::Key::Menu))) StartRoutine(Thread(item));
}

void AndroidMenuButton::OnValidate() {
    while (item.size() < static_cast<size_t>(MenuCount)) item.emplace_back(Item{});
}

engine::Routine AndroidMenuButton::Thread(std::vector<std::optional<Item>> items) {
    if (items.empty()) co_return;
    co_await engine::EndOfFrame{};
    std::string texts, icons, objects, methods;
    bool first = true;
    for (const auto& entry : items) {
        if (!entry) continue;
        if (!first) {
            texts += Split;
            icons += Split;
            objects += Split;
            methods += Split;
        }
        first = false;
        const int icon = static_cast<int>(entry->icon);
        const std::string objectName = foundation::android::ObjectName(entry->target.get());
        texts += entry->text;
        icons += icon == 0 ? std::string() : std::to_string(icon);
        objects += objectName;
        methods += entry->method;
        foundation::android::RegisterReceiver(objectName, entry->method);
    }
    CallStatic("Show", {texts, icons, objects, methods, std::string(Split)});
}

}  // namespace Brivo::Android

namespace Brightvale::Android {

void AndroidMenuButton::OnFrame() {
    SimpleDialog::OnFrame();
    if (!AndroidManager::AndroidButton(engine::input::Key::Menu)) return;
    if (Brivo::Android::UserData::IsJapanese()) {
        title = "終了しますか？";
        positiveText = "はい";
        negativeText = "いいえ";
    } else {
        title = "Exit the app?";
        positiveText = "Yes";
        negativeText = "No";
    }
    Open();
}

void AndroidMenuButton::Positive() {
    if (MainManager* main = MainManager::instance.get()) main->ApplicationQuit();
}

}  // namespace Brightvale::Android
