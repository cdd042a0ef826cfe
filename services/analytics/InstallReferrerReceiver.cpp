/*
 * Passes one message from the Android bridge to a stored callback. Create stores the callback
 * before it registers the name, so an early answer already finds it. OnReceive then unregisters,
 * destroys the object and calls the callback last, with nothing of the receiver used afterwards.
 */
#include "services/analytics/InstallReferrerReceiver.h"

#include "engine/android/android_bridge.h"

namespace {
constexpr const char* kMethod = "OnReceive";
}

InstallReferrerReceiver* InstallReferrerReceiver::Create(const std::string& name,
                                                         std::function<void(const std::string&)> callback) {
    engine::GameObject* go = engine::GameObject::Create(name);
    engine::DontDestroyOnLoad(go);
    auto* receiver = go->AddComponent<InstallReferrerReceiver>();
    receiver->_onReceive = std::move(callback);
    engine::android::AndroidBridge::Current().RegisterReceiver(name, kMethod);
    return receiver;
}

void InstallReferrerReceiver::RegisterMessages(engine::MessageTable& t) {
    t.Add("OnReceive", &InstallReferrerReceiver::OnReceive);
}

void InstallReferrerReceiver::OnReceive(const std::string& message) {
    // Taken before the call, so a second answer finds nothing to call.
    auto callback = std::move(_onReceive);
    // A moved-from std::function has no specified content, so it is emptied explicitly.
    _onReceive = nullptr;
    engine::android::AndroidBridge::Current().UnregisterReceiver(gameObject()->name, kMethod);
    engine::Destroy(gameObject());
    if (callback) callback(message);
}

// Covers an object removed before its answer came; with no bridge service it does nothing.
void InstallReferrerReceiver::OnRemoved() {
    if (auto* bridge = engine::Engine::Current().FindService<engine::android::AndroidBridge>())
        bridge->UnregisterReceiver(gameObject()->name, kMethod);
}
