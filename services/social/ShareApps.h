#pragma once
// The two share apps, reached through their URL schemes: whether each is installed, and handing it
// a text. The app may report back by sending `methodName` to `callbackObject` with a result text.
#include <string>

#include "engine/core/engine.h"
#include "engine/ui/label.h"

class MessageWindow;

namespace Brivo::Android {

class TwitterManager {
public:
    static inline const std::string TweetUrl = "twitter://post?message=";
    static bool IsExistApplication();
    static void Tweet(const std::string& text, engine::GameObject* callbackObject, const std::string& methodName);
};

class LineManager {
public:
    static inline const std::string SendMessageUrl = "line://msg/text/";
    static bool IsExistApplication();
    static void SendMessage(const std::string& text, engine::GameObject* callbackObject, const std::string& methodName);
};

}  // namespace Brivo::Android

namespace social {

// "Not installed!" in the text language, on the label, and the window opened.
void ShowNotInstalled(const engine::Ref<engine::ui::Label>& errorLabel, const engine::Ref<MessageWindow>& errorWindow);

}  // namespace social
