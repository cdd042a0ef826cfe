#pragma once
// The persistent singleton found by type: the instance is the first loaded active object of T,
// kept over scene loads; any other object of T removes its whole scene object.
#include "engine/core/engine.h"
#include "engine/core/static_reset.h"
#include "foundation/core/Debug.h"
#include "foundation/core/String.h"
#include "foundation/core/TypeName.h"

namespace Brightvale::Runtime::Singleton {

template <class T>
class DontDestroySingleton : public engine::Behaviour {
public:
    DontDestroySingleton() { (void)&resetInstance_; }

    static T* Instance() {
        if (!instance) instance = engine::FindObjectOfType<T>();
        if (!instance) Debug::Log(Brightvale::Basic::String::Append({foundation::ShortTypeName<T>(), "は存在しません。"}));
        return instance.get();
    }

    void OnCreate() override {
        if (CheckExistInstance()) engine::DontDestroyOnLoad(gameObject());
    }

    bool CheckExistInstance() {
        if (Instance() == static_cast<T*>(this)) return true;
        engine::Destroy(gameObject());
        engine::Destroy(this);
        return false;
    }

private:
    static inline engine::Ref<T> instance;
    static inline const engine::detail::StaticResetRegistrar resetInstance_{[] { instance = nullptr; }};
};

}  // namespace Brightvale::Runtime::Singleton
