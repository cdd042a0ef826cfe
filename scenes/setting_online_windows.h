#pragma once
// The settings window's online windows: the device change (code display, code entry, error), the
// contact form and the account removal (explanation, confirmation, done, failed). Each set is made
// under the settings window's object, above its panel.
#include "engine/core/engine.h"

class AccountRemovalController;
class ContactManager;
class DeviceChangeCode;
class MessageWindow;

namespace scenes {

DeviceChangeCode* BuildDeviceChangeWindows(engine::GameObject* holder, int depth);
// The form's component goes on `settingsWindow` (the settings window's shown part), so the contact
// button follows the remote switch while the settings show; returns the form window.
MessageWindow* BuildContactForm(engine::GameObject* holder, engine::GameObject* settingsWindow,
                                engine::GameObject* contactButton, int depth);
AccountRemovalController* BuildAccountRemovalWindows(engine::GameObject* holder, int depth);

}  // namespace scenes
