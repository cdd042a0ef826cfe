/*
 * After the base singleton step succeeds, compares game objects and destroys this one when the
 * registered instance is missing or sits elsewhere.
 */
#include "foundation/core/UniqueSceneObject.h"

#include "foundation/core/SceneObject.h"

namespace Brivo {

bool UniqueSceneObject::CreationStep() {
    if (!Singleton<UniqueSceneObject>::CreationStep()) return false;
    UniqueSceneObject* registered = instance.get();
    if (!registered || registered->gameObject() != gameObject()) {
        engine::Destroy(this);
        SceneObjectCustom::Destroy(gameObject());
    }
    return true;
}

}  // namespace Brivo
