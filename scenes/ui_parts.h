#pragma once
// Pieces the screen builders share: the camera with the widget root laid out in the 480 x 800
// virtual pixels, and small makers of objects, sprites, labels and buttons.
#include <string>

#include "app/Caption.h"
#include "engine/core/engine.h"
#include "engine/input/camera.h"
#include "engine/input/collider.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "scenes/captions.h"

namespace scenes::parts {

// The widget root's scale: 800 virtual pixels fill the camera's height of 2 units.
inline constexpr float kRootScale = 2.0f / 800;

inline engine::GameObject* Child(engine::GameObject* parent, const char* name, engine::Vector3 localPosition = {}) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform().localPosition = localPosition;
    return go;
}

inline engine::input::Camera* MakeCamera() {
    engine::GameObject* go = engine::GameObject::Create("Camera");
    go->tag = "MainCamera";
    auto* camera = go->AddComponent<engine::input::Camera>();
    camera->orthographicSize = 1;
    return camera;
}

// A root object scaled to virtual pixels, with a panel of the given depth.
inline engine::ui::Panel* MakeRoot(const char* name, int depth = 0) {
    engine::GameObject* root = engine::GameObject::Create(name);
    root->transform().localScale = engine::Vector3(kRootScale, kRootScale, kRootScale);
    auto* panel = root->AddComponent<engine::ui::Panel>();
    panel->SetDepth(depth);
    return panel;
}

inline engine::ui::Panel* MakePanel(engine::GameObject* parent, const char* name, int depth) {
    auto* panel = Child(parent, name)->AddComponent<engine::ui::Panel>();
    panel->SetDepth(depth);
    return panel;
}

inline engine::ui::Sprite* MakeSprite(engine::GameObject* parent, const char* name, const std::string& spriteName,
                                      int width, int height, int depth, engine::Vector3 localPosition = {}) {
    auto* s = Child(parent, name, localPosition)->AddComponent<engine::ui::Sprite>();
    s->SetSpriteName(spriteName);
    s->SetDimensions(width, height);
    s->SetDepth(depth);
    return s;
}

// Text on the windows' light paper: the dark brown of the pictures' outlines.
inline constexpr engine::Color kInkOnPaper{0.29f, 0.2f, 0.15f, 1.0f};

inline engine::ui::Label* MakeLabel(engine::GameObject* parent, const char* name, const std::string& text, int fontSize,
                                    int depth, engine::Vector3 localPosition = {}, int width = 400) {
    auto* l = Child(parent, name, localPosition)->AddComponent<engine::ui::Label>();
    l->SetDimensions(width, fontSize + 8);
    l->SetText(text);
    l->SetFontSize(fontSize);
    l->SetDepth(depth);
    l->alignment = engine::ui::Label::Alignment::Center;
    // A caption of the table shows in the chosen language and follows the switch.
    if (const captions::Entry* entry = captions::Find(text)) {
        auto* caption = l->gameObject()->AddComponent<Caption>();
        caption->label = l;
        caption->japanese = std::string(entry->japanese);
        caption->english = std::string(entry->english);
        caption->Apply();
    }
    return l;
}

// A sprite with a caption, touched through a collider of its size.
inline engine::ui::Button* MakeButton(engine::GameObject* parent, const char* name, const std::string& spriteName,
                                      const std::string& caption, int width, int height, int depth,
                                      engine::Vector3 localPosition = {}) {
    engine::ui::Sprite* s = MakeSprite(parent, name, spriteName, width, height, depth, localPosition);
    engine::GameObject* go = s->gameObject();
    engine::ui::Label* label = MakeLabel(go, "Label", caption, 24, depth + 1, {}, width);
    if (auto* c = label->gameObject()->GetComponent<Caption>()) {
        c->button = true;  // a button's caption follows the buttons' language choice
        c->Apply();
    }
    auto* collider = go->AddComponent<engine::input::BoxCollider>();
    collider->size = engine::Vector3(static_cast<float>(width), static_cast<float>(height), 0);
    return go->AddComponent<engine::ui::Button>();
}

}  // namespace scenes::parts
