#include "foundation/core/CallMethod.h"

void CallMethod::Send() const { Send(stringParam); }

void CallMethod::Send(const std::string& text) const {
    if (engine::GameObject* go = target.get())
        engine::SendMessage(go, methodName, engine::MessageArg(text), engine::SendOptions::DontRequireReceiver);
}

namespace Brivo {

void CallMethod::Set(engine::Ref<engine::GameObject> target_, std::string methodName_, std::string stringParam_) {
    target = std::move(target_);
    methodName = std::move(methodName_);
    stringParam = std::move(stringParam_);
}

void CallMethod::Call() const { Call(engine::MessageArg(stringParam)); }

void CallMethod::Call(const std::string& text) const { Call(engine::MessageArg(text)); }

void CallMethod::Call(const engine::MessageArg& value) const {
    engine::GameObject* go = target.get();
    if (!go || methodName.empty()) return;
    engine::SendMessage(go, methodName, value, engine::SendOptions::DontRequireReceiver);
}

}  // namespace Brivo
