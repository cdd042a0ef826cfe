#pragma once
// Pieces the screens with windows share: a button bound to one method, a touch-swallowing cover and
// a window that scales in and out.
#include <string>

#include "engine/core/engine.h"
#include "foundation/ui/MessageWindow.h"
#include "foundation/ui/TouchMessage.h"
#include "scenes/ui_parts.h"

namespace scenes::parts {

// A button whose tap calls one method (with a text) on a target, and may reload the screen.
inline TouchMessage* Bind(engine::GameObject* button, engine::GameObject* target, const char* method,
                          const std::string& param = "", bool reload = false) {
    auto* message = button->AddComponent<TouchMessage>();
    message->sendObjects.push_back({target, method, param});
    message->nextSceneSame = reload;
    return message;
}

// A full-screen sprite that swallows touches while shown.
inline engine::GameObject* MakeCover(engine::GameObject* parent, const char* name, int depth, float alpha) {
    engine::ui::Sprite* cover = MakeSprite(parent, name, "fillter", 1200, 1200, depth);
    cover->SetColor(engine::Color(0, 0, 0, alpha));
    cover->gameObject()->AddComponent<engine::input::BoxCollider>()->size = engine::Vector3(1200, 1200, 0);
    return cover->gameObject();
}

// A window that scales in and out; its body starts hidden.
inline MessageWindow* MakeWindow(engine::GameObject* root, const char* name, int depth, int width, int height,
                                 engine::GameObject** body) {
    engine::ui::Panel* panel = MakePanel(root, name, depth);
    auto* message = panel->gameObject()->AddComponent<MessageWindow>();
    engine::GameObject* window = Child(panel->gameObject(), "Window", {0, 0, -static_cast<float>(depth)});
    MakeCover(window, "Fillter", 0, 0.5f);
    MakeSprite(window, "Frame", "window_frame", width, height, 1);
    message->window = window;
    message->openTweenType = MessageWindow::TweenType::Scale;
    message->closeTweenType = MessageWindow::TweenType::Scale;
    message->tweenTime = 0.3f;
    window->SetActive(false);
    *body = window;
    return message;
}

}  // namespace scenes::parts
