/*
 * Makes, copies and destroys scene objects for three helper classes, whose methods mostly forward
 * to the shared functions in the unnamed namespace. MarkedDestroy hides and detaches an object
 * before the engine frees it, FromResources instantiates a template read directly, and CloneUnder
 * copies an object under a parent. The BV loader differs: it goes through the cached
 * Resources::Load, so a raised LoadStop can make it return nothing.
 */
#include "foundation/core/SceneObject.h"

#include <string>

#include "engine/core/application.h"
#include "engine/media/material.h"
#include "engine/resources/assets.h"
#include "foundation/core/Resources.h"
#include "foundation/core/Transform.h"

namespace {

// The steps before the engine call matter because a delayed destroy leaves the object alive for
// `time` seconds. With releaseMaterial, its renderer also lets go of its material during that
// wait.
void MarkedDestroy(engine::GameObject* go, float time, bool releaseMaterial = false) {
    if (!go) return;
    go->SetActive(false);
    go->name = "__DestroySceneObject";
    go->transform().SetParent(nullptr);
    // Zeroed after detaching, when no parent's position or scale applies to the object any more.
    Brightvale::Basic::Transform::SetPositionZero(go->transform());
    Brightvale::Basic::Transform::ScaleZero(go->transform());
    if (releaseMaterial) {
        if (auto* renderer = go->GetComponent<engine::media::Renderer>()) {
            // The picture is cleared while the material can still be reached through the renderer;
            // the next line drops that link.
            if (engine::media::Material* m = renderer->sharedMaterial.get()) m->mainTexture = nullptr;
            renderer->SetMaterial(nullptr);
        }
    }
    // In the editor the object goes at once and `time` is ignored.
    if (engine::Application::isEditor())
        engine::DestroyImmediate(go);
    else
        engine::Destroy(go, time);
}

engine::GameObject* FromResources(std::string_view path) {
    engine::GameObject* original = engine::Assets::LoadPrefab(path);
    if (!original) {
        // The second lookup only chooses the log text; both cases return nothing.
        if (engine::Assets::Exists(path))
            Debug::Log("CreateFromResources: the resource is not a scene object template: " + std::string(path));
        else
            Debug::Log("CreateFromResources: no template, or a wrong path: " + std::string(path));
        return nullptr;
    }
    return engine::Instantiate(original);
}

engine::GameObject* CloneUnder(engine::GameObject* source, engine::GameObject* parent) {
    if (!source) return nullptr;
    // Without a parent the copy becomes a sibling of the source.
    if (!parent) parent = source->parent();
    engine::GameObject* copy = engine::Instantiate(source, parent);
    if (!copy) return nullptr;
    copy->name = source->name;
    // The local values are copied as they are, not converted between parents: a source at local x
    // 10 under one parent stands at local x 10 under the new one, wherever that is.
    copy->transform().localScale = source->transform().localScale;
    copy->transform().localPosition = source->transform().localPosition;
    return copy;
}

}  // namespace

namespace Brightvale::Basic {

void SceneObject::Destroy(engine::GameObject* sceneObject, float time) { MarkedDestroy(sceneObject, time); }
engine::GameObject* SceneObject::CreateFromResources(std::string_view path) { return FromResources(path); }
engine::GameObject* SceneObject::Clone(engine::GameObject* sceneObject) { return CloneUnder(sceneObject, nullptr); }
engine::GameObject* SceneObject::Clone(engine::GameObject* sceneObject, engine::GameObject* parent) {
    return CloneUnder(sceneObject, parent);
}

}  // namespace Brightvale::Basic

namespace Brivo {

void SceneObjectCustom::Destroy(engine::GameObject* sceneObject) {
    if (sceneObject) engine::Destroy(sceneObject);
}
void SceneObjectCustom::Destroy(engine::GameObject* sceneObject, float time) { MarkedDestroy(sceneObject, time, true); }
engine::GameObject* SceneObjectCustom::CreateFromResources(std::string_view path) { return FromResources(path); }
engine::GameObject* SceneObjectCustom::Clone(engine::GameObject* sceneObject) {
    return CloneUnder(sceneObject, nullptr);
}
engine::GameObject* SceneObjectCustom::Clone(engine::GameObject* sceneObject, engine::GameObject* parent) {
    return CloneUnder(sceneObject, parent);
}
engine::GameObject* SceneObjectCustom::Clone(engine::GameObject* sceneObject, engine::Transform* parent) {
    // A null transform becomes a null parent, which CloneUnder replaces by the source's own.
    return CloneUnder(sceneObject, parent ? parent->gameObject() : nullptr);
}

}  // namespace Brivo

namespace BV {

engine::GameObject* SceneObjectExtensions::CreateFromResources(std::string_view path) {
    // The cache may hold another kind of object for this path, such as stored bytes, so the cast
    // is checked and a mismatch ends in the same log line as a miss.
    auto* original = dynamic_cast<engine::GameObject*>(Resources::Load(path, true));
    if (!original) {
        Debug::Log("CreateFromResources: no template, a wrong path, or loading is stopped: " + std::string(path));
        return nullptr;
    }
    return engine::Instantiate(original);
}

}  // namespace BV
