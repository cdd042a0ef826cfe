#pragma once
// Placed on a scene object that must exist once: a copy met later (in a reloaded scene while the
// first survives) removes itself.
#include "foundation/core/Singleton.h"

namespace Brivo {

class UniqueSceneObject : public Singleton<UniqueSceneObject> {
    ENGINE_COMPONENT(UniqueSceneObject)
public:
    bool CreationStep() override;
};

}  // namespace Brivo
