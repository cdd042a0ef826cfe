#pragma once
// The share buttons of the no-life window: a share the game server counts earns a life while its
// count is within `limit` (`type` 0 only). One share asks the server once: a repeated result of
// the app, or a tap while the server has not answered, asks nothing more.
#include <string>

#include "engine/core/engine.h"
#include "engine/ui/label.h"
#include "foundation/net/brivo/JsonOperation.h"
#include "services/social/TweetButton.h"

class MessageWindow;

namespace social {

// The course of one share: the app opened, its first result taken, the server's answer awaited.
class OneShare {
public:
    // A tap is refused while the server has not answered the last share.
    bool Busy() const { return requestPending_; }
    void Opened() { awaitingResult_ = true; }
    // True exactly once per opening: the result that may ask the server.
    bool TakeResult();
    void RequestEnded() { requestPending_ = false; }

private:
    bool awaitingResult_ = false;
    bool requestPending_ = false;
};

// The reply reads and counts this share within 1 .. limit.
bool Earns(Brivo::JsonOperation* reply, int limit);
// Type 0: one life (past the maximum too), saved in one save scope; other types give nothing.
void GiveLife(int type);

}  // namespace social

class TweetButtonCustom : public Brivo::Android::TweetButton {
    ENGINE_COMPONENT(TweetButtonCustom)
public:
    static inline const std::string ShortLink = "https://pawmoor.example/UK/S/sawta";
    std::string textEn = "Enjoy Paw Moor!!\n" + ShortLink + "\n\n#pawmoor_game";
    int limit = 0;
    int type = 0;
    engine::Ref<engine::ui::Label> buttonLabel;
    engine::Ref<MessageWindow> errorWindow;
    engine::Ref<engine::ui::Label> errorLabel;

    void OnFrame() override;
    void OnClick() override;
    void TweetResult(const std::string& result);
    void TweetSuccess(Brivo::JsonOperation* jo);
    void TweetEnded(Brivo::JsonOperation* jo);
    void PresentIncentive();

    static void RegisterMessages(engine::MessageTable& t);

private:
    social::OneShare share_;
};

class LineSendMessageButtonCustom : public Brivo::Android::LineSendMessageButton {
    ENGINE_COMPONENT(LineSendMessageButtonCustom)
public:
    int limit = 0;
    int type = 0;
    engine::Ref<engine::ui::Label> buttonLabel;
    engine::Ref<MessageWindow> errorWindow;
    engine::Ref<engine::ui::Label> errorLabel;

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnClick() override;
    void LineResult(const std::string& result);
    void LineSuccess(Brivo::JsonOperation* jo);
    void LineEnded(Brivo::JsonOperation* jo);
    void PresentIncentive();

    static void RegisterMessages(engine::MessageTable& t);

private:
    social::OneShare share_;
};

// The invitation button: its caption in the button language, and a tap hands an invitation (the
// text with the player's invitation code, and the link) to the share sheet. A completed share counts
// one of the day's invitations (up to the daily limit), stored at once; one share at a time.
class SocialLoginButton : public engine::Behaviour {
    ENGINE_COMPONENT(SocialLoginButton)
public:
    engine::Ref<engine::ui::Label> facebookLabel;
    // The invitation's texts (scene), by the text language, and its link.
    std::string text = "いっしょにあそぼう！！";
    std::string textEn = "Let's play Paw Moor together!!";
    std::string url = TweetButtonCustom::ShortLink;

    void OnFrame() override;
    void OnClick();
    // The text handed to the share sheet: the invitation and, once the server gave one, the code.
    std::string InvitationText() const;
    // A completed share counts one invitation of today's, within the daily limit.
    static void CountInvitation();
    bool SharePending() const { return pending_; }

    static void RegisterMessages(engine::MessageTable& t);

private:
    bool pending_ = false;
};
