#include "foundation/android/AndroidMessages.h"

#include "engine/android/android_bridge.h"

namespace foundation::android {

void RegisterReceiver(std::string_view objectName, std::string_view method) {
    if (objectName.empty() || method.empty()) return;
    engine::Engine* eng = engine::Engine::TryCurrent();
    if (!eng) return;
    eng->GetService<engine::android::AndroidBridge>().RegisterReceiver(std::string(objectName), std::string(method));
}

std::string ObjectName(const engine::GameObject* object) { return object ? object->name : std::string(); }

}  // namespace foundation::android
