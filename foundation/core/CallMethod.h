#pragma once
// Message-call records: a target scene object, a method name and a text parameter, fired through
// the engine's send-message. Delivery is synchronous (every receiver has run when the call
// returns), needs no receiver, and a receiver without a parameter gets the call without the argument.
#include <string>

#include "engine/core/engine.h"
#include "engine/message/message.h"

class CallMethod {
public:
    engine::Ref<engine::GameObject> target;
    std::string methodName;
    std::string stringParam;

    CallMethod() = default;
    CallMethod(engine::Ref<engine::GameObject> target_, std::string methodName_, std::string stringParam_)
        : target(std::move(target_)), methodName(std::move(methodName_)), stringParam(std::move(stringParam_)) {}

    // Send(stringParam).
    void Send() const;
    // Nothing when the target is empty or destroyed.
    void Send(const std::string& text) const;
};

namespace Brivo {

// The library's record; it can carry any message argument.
class CallMethod {
public:
    engine::Ref<engine::GameObject> target;
    std::string methodName;
    std::string stringParam;

    CallMethod() = default;
    CallMethod(engine::Ref<engine::GameObject> target_, std::string methodName_)
        : target(std::move(target_)), methodName(std::move(methodName_)) {}
    CallMethod(engine::Ref<engine::GameObject> target_, std::string methodName_, std::string stringParam_)
        : target(std::move(target_)), methodName(std::move(methodName_)), stringParam(std::move(stringParam_)) {}

    void Set(engine::Ref<engine::GameObject> target_, std::string methodName_, std::string stringParam_);

    // Call(stringParam).
    void Call() const;
    void Call(const std::string& text) const;
    void Call(const char* text) const { Call(std::string(text ? text : "")); }
    // Nothing when the target is empty or destroyed, or the method name is empty.
    void Call(const engine::MessageArg& value) const;
};

}  // namespace Brivo
