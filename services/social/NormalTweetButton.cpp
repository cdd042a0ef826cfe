/*
 * Shows the owner's text at the first frame and, on a click, passes a message to one of two share
 * apps. The app's report comes back to this object by message name, so "TweetSuccses" must stay
 * the same in both calls and in RegisterMessages; the handler then sends `methodName` on to
 * `target`.
 */
#include "services/social/NormalTweetButton.h"

#include "app/DiamondShop.h"
#include "engine/message/message.h"
#include "foundation/ui/MessageWindow.h"
#include "services/social/ShareApps.h"

void NormalTweetButton::OnFirstFrame() {
    if (!InputFlag) return;
    if (engine::ui::InputField* field = input.get()) field->SetValue(text);
    if (engine::ui::Label* label = textLabel.get()) label->SetText(text);
}

void NormalTweetButton::OnClick() {
    std::string message = text;
    if (InputFlag) {
        const engine::ui::Label* label = textLabel.get();
        // With `InputFlag` the label's content is shared, not `text`; without a label the message
        // is empty.
        message = label ? label->text() : "";
    }
    using Brivo::Android::LineManager;
    using Brivo::Android::TwitterManager;
    // LINE is chosen only when the result flag is set and `twitterOnly` is false.
    if (!DiamondShop::ResultSocialLineFlag || twitterOnly) {
        if (!TwitterManager::IsExistApplication()) return social::ShowNotInstalled(errorLabel, errorWindow);
        TwitterManager::Tweet(message, gameObject(), "TweetSuccses");
    } else {
        if (!LineManager::IsExistApplication()) return social::ShowNotInstalled(errorLabel, errorWindow);
        LineManager::SendMessage(message, gameObject(), "TweetSuccses");
    }
}

void NormalTweetButton::TweetSuccses(const std::string&) {
    engine::GameObject* go = target.get();
    if (go && !methodName.empty()) engine::SendMessage(go, methodName);
}

void NormalTweetButton::RegisterMessages(engine::MessageTable& t) {
    t.Add("OnClick", &NormalTweetButton::OnClick);
    t.Add("OnClickExecute", &NormalTweetButton::OnClickExecute);
    t.Add("TweetSuccses", &NormalTweetButton::TweetSuccses);
}
