/*
 * A click is checked against the limit, remembered for GetClick, and then either switches the
 * sub-screen or goes to the receivers, never both.
 */
#include "foundation/ui/TouchUtility.h"

#include "engine/message/message.h"
#include "foundation/core/Global.h"

void TouchUtility::RegisterMessages(engine::MessageTable& t) {
    t.Add("OnClick", &TouchUtility::OnClick);
    t.Add("GetClick", &TouchUtility::GetClick);
}

void TouchUtility::OnCreate() {
    if (name.empty()) name = gameObject()->name;
}

void TouchUtility::OnClick() {
    if (limit == 0) return;
    // A negative limit is never counted down; a limit of 2 answers two clicks and then stays at 0.
    if (limit > 0) --limit;
    isClick = true;
    if (scene != SceneManager::Scene::None) {
        if (SceneManager* switcher = Global::scene.get()) switcher->SceneChange(scene);
        return;
    }
    const auto receivers = sendSceneObject;  // a receiver may edit the list
    for (const auto& entry : receivers) {
        if (!entry || entry->methodName.empty()) continue;
        engine::GameObject* target = entry->sceneObject.get();
        if (!target) continue;
        engine::SendMessage(target, entry->methodName, engine::MessageArg(engine::Ref<engine::Component>(this)),
                            engine::SendOptions::DontRequireReceiver);
    }
}

// Several clicks between two calls are reported as one.
bool TouchUtility::GetClick() {
    bool was = isClick;
    isClick = false;
    return was;
}
