#pragma once
// A singleton found by type: the instance is the first loaded active object of T; a later
// component removes only itself, its scene object stays.
#include "engine/core/engine.h"
#include "engine/core/static_reset.h"
#include "foundation/core/Debug.h"
#include "foundation/core/String.h"
#include "foundation/core/TypeName.h"

namespace Brightvale::Runtime::Singleton {

template <class T>
class ComponentSingleton : public engine::Behaviour {
public:
    ComponentSingleton() { (void)&resetInstance_; }

    static T* Instance() {
        if (!instance) instance = engine::FindObjectOfType<T>();
        if (!instance) Debug::Log(Brightvale::Basic::String::Append({foundation::ShortTypeName<T>(), "は存在しません。"}));
        return instance.get();
    }

    void OnCreate() override { CheckExistInstance(); }

    bool CheckExistInstance() {
        if (Instance() == static_cast<T*>(this)) return true;
        engine::Destroy(this);
        return false;
    }

private:
    static inline engine::Ref<T> instance;
    static inline const engine::detail::StaticResetRegistrar resetInstance_{[] { instance = nullptr; }};
};

}  // namespace Brightvale::Runtime::Singleton
