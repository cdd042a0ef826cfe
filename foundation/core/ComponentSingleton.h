#pragma once
// A singleton found by type: the instance is the first loaded active object of T; a later
// component removes only itself, its scene object stays.
#include "engine/core/engine.h"
#include "foundation/core/TypeInstance.h"

namespace Brightvale::Runtime::Singleton {

template <class T>
class ComponentSingleton : public engine::Behaviour {
public:
    static T* Instance() { return foundation::TypeInstance<T>::Get(); }

    void OnCreate() override { CheckExistInstance(); }

    bool CheckExistInstance() {
        if (Instance() == static_cast<T*>(this)) return true;
        engine::Destroy(this);
        return false;
    }
};

}  // namespace Brightvale::Runtime::Singleton
