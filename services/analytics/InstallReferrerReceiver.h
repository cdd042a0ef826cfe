#pragma once
// The scene object that hears the referrer plug-in's answer: only its (object, "OnReceive") pair is
// registered with the bridge, it hands the answer on once, then removes itself.
#include <functional>
#include <string>

#include "engine/core/engine.h"

class InstallReferrerReceiver : public engine::Behaviour {
    ENGINE_COMPONENT(InstallReferrerReceiver)
public:
    std::function<void(const std::string&)> _onReceive;

    // A new object of that name that survives scene loads, registered for "OnReceive".
    static InstallReferrerReceiver* Create(const std::string& name, std::function<void(const std::string&)> callback);

    void OnReceive(const std::string& message);
    void OnRemoved() override;
    static void RegisterMessages(engine::MessageTable& t);
};
