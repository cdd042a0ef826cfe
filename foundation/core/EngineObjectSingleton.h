#pragma once
// Remembers the last one created; nothing reads it.
#include "engine/core/engine.h"
#include "engine/core/static_reset.h"

class EngineObjectSingleton : public engine::Behaviour {
    ENGINE_COMPONENT(EngineObjectSingleton)
public:
    void OnCreate() override { instance = this; }
    static engine::Object* GetInstance() { return instance.get(); }

private:
    static inline engine::Ref<engine::Object> instance;
    static inline const engine::detail::StaticResetRegistrar resetInstance_{[] { instance = nullptr; }};
};
