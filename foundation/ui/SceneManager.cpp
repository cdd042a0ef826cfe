/*
 * Parks the sub-screens under itself, then switches between them in steps driven by the fade: a
 * request starts the fade-out, its end swaps the objects and starts the fade-in, and the end of
 * that hides the fade object.
 */
#include "foundation/ui/SceneManager.h"

#include "foundation/core/Global.h"
#include "foundation/ui/LoadManager.h"

void SceneManager::OnCreate() { Global::scene = this; }

void SceneManager::InitSceneObject() {
    for (auto& record : sceneObject) {
        if (!record || !record->sceneObject) continue;
        record->sceneObject->transform().SetParent(&transform());
        record->sceneObject->SetActive(false);
    }
    if (!develop) return;
    // A develop record must exist for a first switch to start. With isDevelop set its own scene is
    // used, and None falls back to INIT_SCENE.
    Scene first = develop->isDevelop ? develop->scene : scene;
    if (first == Scene::None) first = INIT_SCENE;
    SceneChange(first);
}

void SceneManager::SceneChange(Scene next) {
    if (!load) return;
    load->gameObject()->SetActive(true);
    load->StartFadeOut();
    // Only the request is stored here; FinishFadeOut reads it, so a newer request made before then
    // replaces it.
    scene = next;
}

void SceneManager::FinishFadeOut() {
    SetScene();
    if (load) load->StartFadeIn();
}

void SceneManager::FinishFadeIn() {
    if (load) load->gameObject()->SetActive(false);
}

void SceneManager::SetScene() {
    for (auto& record : sceneObject) {
        if (!record) continue;
        // The first record that matches and still has its object wins; without one, the current
        // sub-screen stays.
        if (engine::GameObject* next = record->IsChange(scene)) {
            ChangeSceneObject(next);
            scene = record->scene;
            return;
        }
    }
}

void SceneManager::ChangeSceneObject(engine::GameObject* next) {
    // A hidden sub-screen keeps its objects, parked at a tiny scale under the switcher.
    if (engine::GameObject* shown = current.get()) {
        shown->transform().SetParent(&transform());
        shown->transform().localScale = engine::Vector3(0.0001f, 0.0001f, 0.0001f);
        shown->SetActive(false);
    }
    next->transform().SetParent(nullptr);
    next->transform().localScale = engine::Vector3(1, 1, 1);
    next->SetActive(true);
    current = next;
}
