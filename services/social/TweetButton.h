#pragma once
// The plain share buttons: a click hands `text` to the share app; the app's result goes to
// `method` of `target`.
#include <string>

#include "engine/core/engine.h"

namespace Brivo::Android {

class TweetButton : public engine::Behaviour {
    ENGINE_COMPONENT(TweetButton)
public:
    std::string text;
    engine::Ref<engine::GameObject> target;
    std::string method;

    virtual void OnClick();
    static void RegisterMessages(engine::MessageTable& t) { t.Add("OnClick", &TweetButton::OnClick); }
};

class LineSendMessageButton : public engine::Behaviour {
    ENGINE_COMPONENT(LineSendMessageButton)
public:
    std::string text;
    engine::Ref<engine::GameObject> target;
    std::string method;

    virtual void OnClick();
    static void RegisterMessages(engine::MessageTable& t) { t.Add("OnClick", &LineSendMessageButton::OnClick); }
};

}  // namespace Brivo::Android
