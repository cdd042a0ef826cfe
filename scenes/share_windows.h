#pragma once
// The share controls the screens lay out: the "Not installed!" window of the share buttons, and the
// no-life window's tweet, talk and invitation buttons with the older web client's host they ask.
#include "engine/core/engine.h"
#include "engine/ui/label.h"

class MessageWindow;

namespace scenes {

struct NotInstalledWindow {
    MessageWindow* window = nullptr;
    engine::ui::Label* label = nullptr;
};
// A small window on the widget root, closed, with its text label and close button.
NotInstalledWindow AddNotInstalledWindow(engine::GameObject* root, int depth);

// The three buttons inside the no-life window's body (a share earns a life, at most `limit` times
// by the server's count), the missing-app window on the root, and the older client's host.
void AddNoLifeShareButtons(engine::GameObject* root, engine::GameObject* body);

}  // namespace scenes
