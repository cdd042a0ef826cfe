#pragma once
// Making, copying and destroying scene objects.
#include <string_view>
#include <vector>

#include "engine/core/engine.h"
#include "foundation/core/Debug.h"

namespace Brightvale::Basic {

class SceneObject {
public:
    static void Destroy(engine::GameObject* sceneObject) { Destroy(sceneObject, 0); }
    // The marked destroy: at once inactive, renamed "__DestroySceneObject", detached and zeroed, so
    // nothing finds or shows it while the engine frees it after `time` seconds (0: at the frame's end).
    static void Destroy(engine::GameObject* sceneObject, float time);

    // A new scene object made from the template stored under the resource path; nothing (and a
    // log line) when there is no template there.
    static engine::GameObject* CreateFromResources(std::string_view path);

    // A copy with the source's name, local position and local scale, under the source's parent.
    static engine::GameObject* Clone(engine::GameObject* sceneObject);
    // The same under `parent` when one is given.
    static engine::GameObject* Clone(engine::GameObject* sceneObject, engine::GameObject* parent);

    // Replaces every entry of the list by its copy under `parent` and returns the T components of
    // the copies in list order; empty (and a log line) for an empty list.
    template <class T>
    static std::vector<T*> GetCloneBaseList(std::vector<engine::Ref<engine::GameObject>>& sceneObjectList,
                                            engine::GameObject* parent) {
        std::vector<T*> found;
        if (sceneObjectList.empty()) {
            Debug::Log("GetCloneBaseList: the scene object list is not set");
            return found;
        }
        for (auto& entry : sceneObjectList) {
            if (!entry) continue;
            entry = Clone(entry.get(), parent);
            for (T* t : entry->GetComponents<T>()) found.push_back(t);
        }
        return found;
    }
};

}  // namespace Brightvale::Basic

namespace Brivo {

class SceneObjectCustom {
public:
    // Destroyed at the end of the frame, as it stands (no marking).
    static void Destroy(engine::GameObject* sceneObject);
    // The marked destroy of Brightvale::Basic::SceneObject.
    static void Destroy(engine::GameObject* sceneObject, float time);

    static engine::GameObject* CreateFromResources(std::string_view path);
    static engine::GameObject* Clone(engine::GameObject* sceneObject);
    static engine::GameObject* Clone(engine::GameObject* sceneObject, engine::GameObject* parent);
    static engine::GameObject* Clone(engine::GameObject* sceneObject, engine::Transform* parent);
};

}  // namespace Brivo

namespace BV {

// The third generation of the scene-object helpers.
class SceneObjectExtensions {
public:
    // Through the cached resource load, with the load stop honoured.
    static engine::GameObject* CreateFromResources(std::string_view path);
    static void Destroy(engine::GameObject* sceneObject) { Destroy(sceneObject, 0); }
    // The marked destroy of Brivo::SceneObjectCustom.
    static void Destroy(engine::GameObject* sceneObject, float time) {
        Brivo::SceneObjectCustom::Destroy(sceneObject, time);
    }
    static engine::GameObject* Clone(engine::GameObject* sceneObject) {
        return Brivo::SceneObjectCustom::Clone(sceneObject);
    }
    static engine::GameObject* Clone(engine::GameObject* sceneObject, engine::Transform* parent) {
        return Brivo::SceneObjectCustom::Clone(sceneObject, parent);
    }
    template <class T>
    static T* Clone(engine::GameObject* sceneObject) {
        engine::GameObject* copy = Clone(sceneObject);
        return copy ? copy->GetComponent<T>() : nullptr;
    }
    template <class T>
    static T* Clone(engine::GameObject* sceneObject, engine::Transform* parent) {
        engine::GameObject* copy = Clone(sceneObject, parent);
        return copy ? copy->GetComponent<T>() : nullptr;
    }
};

}  // namespace BV
