#pragma once
// Scene singletons: the first object of T registers itself as the instance; a later one disables
// itself and removes its scene object. The concrete class begins with ENGINE_COMPONENT(T).
//
// The engine's creation moment (OnCreate) runs CreationStep. A class that needs its own one-time
// set-up overrides CreationStep, calls the base first and does its set-up only when that returned
// false (this call registered the object):
//
//   bool CreationStep() override {
//       if (Brivo::Singleton<Loading>::CreationStep()) return true;
//       ...set-up...
//       return false;
//   }
#include "engine/core/engine.h"
#include "engine/core/static_reset.h"
#include "foundation/core/Debug.h"
#include "foundation/core/String.h"
#include "foundation/core/TypeName.h"

namespace Brivo {

template <class T>
class Singleton : public engine::Behaviour {
public:
    Singleton() { (void)&resetInstance_; }

    // The registered object, or nothing (with a debug line). Never searches or creates one.
    static T* Instance() {
        if (!instance)
            Debug::Log(Brightvale::Basic::String::Append({foundation::ShortTypeName<T>(), " is not exist."}));
        return instance.get();
    }

    void OnCreate() override { CreationStep(); }

    // false exactly when this call registered the object; true when it already was the instance,
    // or when it is a duplicate (then it is disabled and its scene object destroyed).
    virtual bool CreationStep() {
        T* self = static_cast<T*>(this);
        if (instance.get() == self) return true;
        if (!instance) {
            instance = self;
            return false;
        }
        SetEnabled(false);
        engine::Destroy(gameObject());
        return true;
    }

protected:
    // Reads empty once the registered object is destroyed, so the next one can register.
    static inline engine::Ref<T> instance;

private:
    static inline const engine::detail::StaticResetRegistrar resetInstance_{[] { instance = nullptr; }};
};

// The same, and the registered object's scene object survives scene loads.
template <class T>
class SingletonDontDestroy : public Singleton<T> {
public:
    bool CreationStep() override {
        if (Singleton<T>::CreationStep()) return true;
        engine::DontDestroyOnLoad(this->gameObject());
        return false;
    }
};

}  // namespace Brivo
