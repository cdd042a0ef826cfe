/*
 * Runs a click in a fixed order: the message calls, the scene request, the sound. A missing
 * target, loader or MainManager skips just its own step, and a call that throws is logged without
 * stopping those after it.
 */
#include "foundation/ui/TouchMessage.h"

#include <exception>

#include "app/MainManager.h"
#include "engine/core/scene.h"
#include "engine/message/message.h"
#include "foundation/core/Debug.h"
#include "foundation/ui/SceneManager2.h"

void TouchMessage::RegisterMessages(engine::MessageTable& t) { t.Add("OnClick", &TouchMessage::OnClick); }

void TouchMessage::OnClick() {
    // A disabled button does nothing at all, the sound included.
    if (!onClickFlag) return;
    // Copied: a receiver may edit this button's list.
    const std::vector<SendObject> calls = sendObjects;
    for (const SendObject& call : calls) {
        engine::GameObject* target = call.sendObject.get();
        if (!target) continue;
        if (sendObjectActivate && !target->activeSelf()) target->SetActive(true);
        try {
            engine::SendMessage(target, call.methodName, engine::MessageArg(call.stringParam),
                                engine::SendOptions::DontRequireReceiver);
        } catch (const std::exception& e) {
            Debug::LogError("TouchMessage: " + call.methodName + " on " + target->name + " failed: " + e.what());
        } catch (...) {
            Debug::LogError("TouchMessage: " + call.methodName + " on " + target->name + " failed");
        }
    }
    // Comes after the calls, so a receiver that has already asked the loader for a scene wins:
    // Load ignores a second request while one is pending.
    if (SceneManager2* loader = SceneManager2::instance()) {
        // Reloading takes precedence, so nextSceneName is not read when this flag is set.
        if (nextSceneSame) {
            if (engine::Scene* active = engine::SceneManager::GetActiveScene()) loader->Load(active->name);
        } else if (!nextSceneName.empty()) {
            loader->Load(nextSceneName);
        }
    }
    if (playSound)
        if (MainManager* main = MainManager::instance.get()) main->PlaySound(MainManager::SoundType::TouchSound);
}
