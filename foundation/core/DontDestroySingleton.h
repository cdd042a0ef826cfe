#pragma once
// The persistent singleton found by type: the instance is the first loaded active object of T,
// kept over scene loads; any other object of T removes its whole scene object.
#include "engine/core/engine.h"
#include "foundation/core/TypeInstance.h"

namespace Brightvale::Runtime::Singleton {

template <class T>
class DontDestroySingleton : public engine::Behaviour {
public:
    static T* Instance() { return foundation::TypeInstance<T>::Get(); }

    void OnCreate() override {
        if (CheckExistInstance()) engine::DontDestroyOnLoad(gameObject());
    }

    bool CheckExistInstance() {
        if (Instance() == static_cast<T*>(this)) return true;
        engine::Destroy(gameObject());
        engine::Destroy(this);
        return false;
    }
};

}  // namespace Brightvale::Runtime::Singleton
