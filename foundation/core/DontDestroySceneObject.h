#pragma once
// Marks its scene object to survive scene loads; run-long objects that are no singletons of
// their own (the main manager, the save state) are kept this way.
#include "engine/core/engine.h"

namespace Brivo {

class DontDestroySceneObject : public engine::Behaviour {
    ENGINE_COMPONENT(DontDestroySceneObject)
public:
    void OnCreate() override { engine::DontDestroyOnLoad(gameObject()); }
};

}  // namespace Brivo
