#pragma once
// A dimming cover and a window that scales in and out, shared by the prefab windows.
#include "foundation/ui/MessageWindow.h"
#include "scenes/ui_parts.h"

namespace scenes::parts {

// A full-screen sprite that swallows touches while shown.
inline engine::GameObject* MakeTouchCover(engine::GameObject* parent, const char* name, int depth, float alpha) {
    engine::ui::Sprite* cover = MakeSprite(parent, name, "fillter", 1200, 1200, depth);
    cover->SetColor(engine::Color(0, 0, 0, alpha));
    cover->gameObject()->AddComponent<engine::input::BoxCollider>()->size = engine::Vector3(1200, 1200, 0);
    return cover->gameObject();
}

// A window panel above the screen; its body (cover and frame) starts hidden.
inline MessageWindow* MakeScaledWindow(engine::GameObject* root, const char* name, int depth, int width, int height,
                                       engine::GameObject** body) {
    engine::ui::Panel* panel = MakePanel(root, name, depth);
    auto* message = panel->gameObject()->AddComponent<MessageWindow>();
    engine::GameObject* window = Child(panel->gameObject(), "Window", {0, 0, -static_cast<float>(depth)});
    MakeTouchCover(window, "Fillter", 0, 0.5f);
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
