#pragma once
// The share button of the result and roulette screens: its owner sets the text (shown in the text
// input when `InputFlag`), a click hands it to Twitter or LINE, and the app's report sends
// `methodName` to `target`.
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

class MessageWindow;

class NormalTweetButton : public engine::Behaviour {
    ENGINE_COMPONENT(NormalTweetButton)
public:
    engine::Ref<engine::ui::Label> textLabel;
    engine::Ref<engine::ui::InputField> input;
    std::string text;
    engine::Ref<MessageWindow> errorWindow;
    engine::Ref<engine::ui::Label> errorLabel;
    bool InputFlag = true;
    engine::Ref<engine::GameObject> target;
    std::string methodName;
    bool twitterOnly = false;
    std::vector<engine::Ref<engine::ui::Sprite>> socialIconList;

    void OnFirstFrame() override;
    void OnClick();
    void OnClickExecute() { OnClick(); }
    // The app's report; its text is not looked at.
    void TweetSuccses(const std::string& result);

    static void RegisterMessages(engine::MessageTable& t);
};
