// The share buttons: which app a share opens and with what, the "Not installed!" window, and the
// life a counted share earns, asked of the local game server once per share.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/DiamondShop.h"
#include "app/MainManager.h"
#include "engine/android/android_bridge.h"
#include "engine/message/message.h"
#include "engine/sdk/sharing.h"
#include "engine/store/store.h"
#include "foundation/android/UrlScheme.h"
#include "foundation/core/Global.h"
#include "foundation/net/brivo/JsonManager.h"
#include "foundation/ui/MessageWindow.h"
#include "services/social/NormalTweetButton.h"
#include "services/social/ShareApps.h"
#include "services/social/TweetButtonCustom.h"
#include "tests/app/main_manager_fixture.h"

namespace {

using Brivo::Android::LineManager;
using Brivo::Android::TwitterManager;
using Brivo::Android::UrlScheme;

// Counts the messages its owner's share delivers.
class ShareRecorder : public engine::Behaviour {
    ENGINE_COMPONENT(ShareRecorder)
public:
    int done = 0;
    void Done() { ++done; }
    // Ties the text "Done" to the method. The button knows its owner only as an object and a
    // method name, so the name given to it has to match this entry.
    static void RegisterMessages(engine::MessageTable& t) { t.Add("Done", &ShareRecorder::Done); }
};

class ShareButtonsTest : public maintest::MainManagerTest {
protected:
    void SetUp() override {
        MainManagerTest::SetUp();
        // The skip has to be asked again here, because the return in the base SetUp does not end
        // this one.
        if (IsSkipped()) return;
        // The language comes before the buttons exist, so a test that wants Japanese has to switch
        // before it runs the first frame.
        Language(false);
        run = Build({.startMainManager = false});
        // The id that the share requests carry as "generate_id".
        Global::deviceId = "dev-7";
        engine::BuildScope scope;
        engine::GameObject::Create("UrlScheme")->AddComponent<UrlScheme>();
        engine::GameObject::Create("JsonManager")->AddComponent<Brivo::JsonManager>();
        errorWindowObject = engine::GameObject::Create("ErrorWindow");
        errorWindow = errorWindowObject->AddComponent<MessageWindow>();
        errorWindow->window = engine::GameObject::Create("Body", errorWindowObject);
        errorLabel = engine::GameObject::Create("ErrorLabel")->AddComponent<engine::ui::Label>();
    }
    static void Language(bool japanese) {
        const int v = japanese ? MainManager::languageJapanese : MainManager::languageEnglish;
        // Both settings move together here, the one for texts and the one for captions; a test
        // that needs them to differ sets one key itself.
        engine::Settings::SetInt(MainManager::settingLanguageKey, v);
        engine::Settings::SetInt(MainManager::settingButtonLanguageKey, v);
    }
    static engine::android::AndroidBridge& Bridge() { return engine::android::AndroidBridge::Current(); }
    // Apps are absent until a test calls this, so a test that leaves it out gets the "Not
    // installed!" path.
    static void InstallApps() {
        Bridge().device().Install({"com.twitter.android", "Twitter", {"twitter"}});
        Bridge().device().Install({"jp.naver.line.android", "LINE", {"line"}});
    }
    // The addresses handed to other apps, in order. An empty list means that no app was opened.
    static std::vector<std::string> Opened() {
        std::vector<std::string> out;
        for (const auto& o : Bridge().schemeOpens()) out.push_back(o.url);
        return out;
    }
    void Reply(const std::string& path, int count) {
        test_support::ServerReply reply;
        // With a count of 2 the body reads {"status":true,"eof":true,"count":2,"result":true}. The
        // count is the one value the tests vary, and it decides whether a life is given.
        reply.body = R"({"status":true,"eof":true,"count":)" + std::to_string(count) + R"(,"result":true})";
        server->On(path, reply);
    }
    // The value in memory, which can change before it is stored; StoredLives checks the stored
    // one.
    int Lives() const { return run.save->data.chancePoint; }
    // The life as stored: a new run reads it back.
    int StoredLives() {
        // Replaces the run the test has been using, so this belongs at the end of a test, after
        // the last use of the buttons and of `run`.
        Restart();
        run = Build({.startMainManager = false});
        return run.save->data.chancePoint;
    }

    TweetButtonCustom* MakeTweet(int limit, int type) {
        engine::BuildScope scope;
        engine::GameObject* go = engine::GameObject::Create("TweetButton");
        auto* b = go->AddComponent<TweetButtonCustom>();
        b->text = "ライフが回復するまで";
        // The button is its own target: the app's result comes back to it as the message
        // "TweetResult", and only then does it ask the server. A test can therefore also send that
        // message itself.
        b->target = go;
        b->method = "TweetResult";
        // The highest count from the server that still earns a life; with 3, a count of 4 gives
        // nothing.
        b->limit = limit;
        b->type = type;
        b->errorWindow = errorWindow;
        b->errorLabel = errorLabel;
        b->buttonLabel = engine::GameObject::Create("Label", go)->AddComponent<engine::ui::Label>();
        return b;
    }
    // Built like the tweet button but without a caption label. The test that reads the caption
    // adds one, and the others run with none.
    LineSendMessageButtonCustom* MakeLine(int limit, int type) {
        engine::BuildScope scope;
        engine::GameObject* go = engine::GameObject::Create("LineButton");
        auto* b = go->AddComponent<LineSendMessageButtonCustom>();
        b->text = "いっしょにあそぼう";
        b->target = go;
        b->method = "LineResult";
        b->limit = limit;
        b->type = type;
        b->errorWindow = errorWindow;
        b->errorLabel = errorLabel;
        return b;
    }
    scenes::RunObjects run;
    engine::GameObject* errorWindowObject = nullptr;
    engine::Ref<MessageWindow> errorWindow;
    engine::Ref<engine::ui::Label> errorLabel;
};

struct RouteCase {
    const char* name;
    // The flags and the installed apps decide together: twitterOnly overrules lineFlag, and a
    // missing app leads to the window whichever app was chosen.
    bool lineFlag, twitterOnly, installed;
    // The front part of the address that the app is opened with; the escaped text is appended to
    // it.
    std::optional<std::string> scheme;  // none: the "Not installed!" window
};

class NormalTweetRoute : public ShareButtonsTest, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(NormalTweetRoute, OpensTheChosenApp) {
    const RouteCase& c = GetParam();
    if (c.installed) InstallApps();
    // A static flag that outlives the test, so it is set for each case and put back at the end.
    DiamondShop::ResultSocialLineFlag = c.lineFlag;
    NormalTweetButton* button = nullptr;
    ShareRecorder* recorder = nullptr;
    {
        engine::BuildScope scope;
        button = engine::GameObject::Create("ShareButton")->AddComponent<NormalTweetButton>();
        // This button has no input field and no text label, so `text` is sent as it stands.
        button->InputFlag = false;
        // The space and the # test the escaping: they must become %20 and %23, since a bare #
        // would cut the address off at that point.
        button->text = "Stage 3 a b#c";
        button->twitterOnly = c.twitterOnly;
        button->errorWindow = errorWindow;
        button->errorLabel = errorLabel;
        recorder = engine::GameObject::Create("Owner")->AddComponent<ShareRecorder>();
        button->target = recorder->gameObject();
        button->methodName = "Done";
    }
    eng().Step(0);
    button->OnClick();
    // Frames for the app's report to come back to the button and go on to the owner as "Done".
    eng().Step(0);
    eng().Step(0);
    if (c.scheme) {
        EXPECT_EQ(Opened(), std::vector<std::string>{*c.scheme + "Stage%203%20a%20b%23c"});
        // The report is delivered by name, so this spelling has to match what the button
        // registers.
        EXPECT_EQ(Bridge().schemeOpens()[0].method, "TweetSuccses");
        EXPECT_EQ(recorder->done, 1);  // the app's report reached the owner
        EXPECT_FALSE(errorWindow->openFlag());
    } else {
        EXPECT_TRUE(Opened().empty());
        // The missing app is noticed at the tap: nothing is opened and the owner hears nothing, so
        // a failed share cannot count as done.
        EXPECT_TRUE(errorWindow->openFlag());
        EXPECT_EQ(errorLabel->text(), "Not installed!");
        EXPECT_EQ(recorder->done, 0);
    }
    // Reached even when a check above fails, because EXPECT does not leave the test; an ASSERT
    // before this line could leave the flag set for later tests.
    DiamondShop::ResultSocialLineFlag = false;
}

// Three choices of app, each with the apps installed and missing. "TwitterOnly" also sets the LINE
// flag, which shows that twitterOnly has priority.
INSTANTIATE_TEST_SUITE_P(Share, NormalTweetRoute,
                         ::testing::Values(RouteCase{"Twitter", false, false, true, TwitterManager::TweetUrl},
                                           RouteCase{"Line", true, false, true, LineManager::SendMessageUrl},
                                           RouteCase{"TwitterOnly", true, true, true, TwitterManager::TweetUrl},
                                           RouteCase{"TwitterMissing", false, false, false, std::nullopt},
                                           RouteCase{"LineMissing", true, false, false, std::nullopt},
                                           RouteCase{"TwitterOnlyMissing", true, true, false, std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShareButtonsTest, TheInputTextIsSentWhenTheButtonShowsIt) {
    InstallApps();
    NormalTweetButton* button = nullptr;
    {
        engine::BuildScope scope;
        engine::GameObject* go = engine::GameObject::Create("ShareButton");
        button = go->AddComponent<NormalTweetButton>();
        button->text = "first";
        button->input = engine::GameObject::Create("Input", go)->AddComponent<engine::ui::InputField>();
        button->textLabel = engine::GameObject::Create("Text", go)->AddComponent<engine::ui::Label>();
    }
    eng().Step(0);
    // The first frame copies `text` into the input field as the starting value.
    EXPECT_EQ(button->input->value(), "first");
    // What is sent is read from the label that shows the input, so changing the label alone is
    // enough and `text` keeps "first".
    button->textLabel->SetText("edited");
    button->OnClickExecute();
    EXPECT_EQ(Opened(), std::vector<std::string>{TwitterManager::TweetUrl + "edited"});
}

struct RewardCase {
    const char* name;
    int count, type;
    int lives;  // gained
};

class TweetReward : public ShareButtonsTest, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(TweetReward, ACountedShareGivesALife) {
    // The button's limit stays at 3 in each case; only the count answered by the server and the
    // share's type change.
    const RewardCase& c = GetParam();
    InstallApps();
    Reply("/twitter/tweet", c.count);
    run.save->data.chancePoint = 5;  // at the maximum: a share still gives one
    TweetButtonCustom* button = MakeTweet(3, c.type);
    eng().Step(0);
    button->OnClick();
    ASSERT_TRUE(WaitForPosts("/twitter/tweet", 1));
    const maintest::Form form = Posts("/twitter/tweet")[0];
    EXPECT_EQ(Names(form), (std::vector<std::string>{"generate_id", "type"}));
    EXPECT_EQ(Field(form, "generate_id"), "dev-7");
    EXPECT_EQ(Field(form, "type"), std::to_string(c.type));
    // Not asserted, because the cases that give no life run through the full 300 frames. That wait
    // also gives a wrongly granted life time to appear.
    FramesUntil([&] { return Lives() != 5; }, 300);
    EXPECT_EQ(Lives(), 5 + c.lives);
    // Read back through a new run, so a life that was added only in memory fails here.
    EXPECT_EQ(StoredLives(), 5 + c.lives);
}

// With the limit 3, the counts 1 to 3 give one life each, while 0 and 4 lie just outside and give
// none. A count of 1 with type 1 gives none either, so the type matters as well as the count.
INSTANTIATE_TEST_SUITE_P(Share, TweetReward,
                         ::testing::Values(RewardCase{"Count1", 1, 0, 1}, RewardCase{"Count2", 2, 0, 1},
                                           RewardCase{"Count3", 3, 0, 1}, RewardCase{"Count0", 0, 0, 0},
                                           RewardCase{"Count4", 4, 0, 0}, RewardCase{"OtherType", 1, 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShareButtonsTest, OneShareAsksTheServerOnce) {
    InstallApps();
    Reply("/twitter/tweet", 1);
    TweetButtonCustom* button = MakeTweet(3, 0);
    // Taken from the save as it starts, so the test does not depend on how many lives a new player
    // has.
    const int before = Lives();
    eng().Step(0);
    button->OnClick();
    eng().Step(0);      // the app's result arrives: the request goes out
    button->OnClick();  // a tap while the server has not answered
    engine::SendMessage(button->gameObject(), "TweetResult", std::string("-1"));  // a repeated result
    // The second tap was dropped before an app was opened, not only before the request.
    EXPECT_EQ(Opened().size(), 1u);
    ASSERT_TRUE(FramesUntil([&] { return Lives() != before; }, 300));
    // Thirty more frames give a second request or a second life time to turn up before both are
    // counted.
    for (int i = 0; i < 30; ++i) eng().Step(0);
    EXPECT_EQ(Posts("/twitter/tweet").size(), 1u);
    EXPECT_EQ(Lives(), before + 1);

    // Once answered, the next share asks again.
    button->OnClick();
    // Two requests in total, one from each answered share: the lock holds only until the server's
    // answer.
    ASSERT_TRUE(WaitForPosts("/twitter/tweet", 2));
    EXPECT_EQ(Opened().size(), 2u);
}

TEST_F(ShareButtonsTest, OnlyADoneTweetAsksTheServer) {
    InstallApps();
    Reply("/twitter/tweet", 1);
    // "0" is the result of a share that was not completed; "-1", used below, is that of a
    // completed one.
    Bridge().device().urlSchemeResult = "0";  // the player cancelled
    TweetButtonCustom* button = MakeTweet(3, 0);
    eng().Step(0);
    button->OnClick();
    // The result would have led to a request within these frames, so an empty list afterwards is
    // meaningful.
    for (int i = 0; i < 30; ++i) eng().Step(0);
    EXPECT_EQ(Opened().size(), 1u);
    EXPECT_TRUE(Posts("/twitter/tweet").empty());
    // The cancelled share does not hold the button.
    Bridge().device().urlSchemeResult = "-1";
    button->OnClick();
    // One request in total, so it must come from the second share.
    EXPECT_TRUE(WaitForPosts("/twitter/tweet", 1));
}

TEST_F(ShareButtonsTest, LineAsksAfterAnyResult) {
    Language(true);
    InstallApps();
    Reply("/line/sendMessage", 2);
    // The same result that stops a tweet. The LINE button must ask the server all the same.
    Bridge().device().urlSchemeResult = "0";
    LineSendMessageButtonCustom* button = MakeLine(3, 0);
    // Added before the first frame, in which the button writes its caption.
    button->buttonLabel = engine::GameObject::Create("Label", button->gameObject())->AddComponent<engine::ui::Label>();
    const int before = Lives();
    eng().Step(0);
    EXPECT_TRUE(button->gameObject()->activeSelf());
    EXPECT_EQ(button->buttonLabel->text(), "トーク");
    button->OnClick();
    // The expected text goes through the same escaping function, so this checks the app, the text
    // and their order; the escaping itself is checked with fixed strings in the route test.
    EXPECT_EQ(Opened(),
              std::vector<std::string>{LineManager::SendMessageUrl + UrlScheme::EscapeAdd("いっしょにあそぼう")});
    ASSERT_TRUE(WaitForPosts("/line/sendMessage", 1));
    EXPECT_EQ(Field(Posts("/line/sendMessage")[0], "generate_id"), "dev-7");
    ASSERT_TRUE(FramesUntil([&] { return Lives() != before; }, 300));
    // The count 2 is within the limit of 3 and the type is 0, so one life is due even after the
    // result "0".
    EXPECT_EQ(Lives(), before + 1);
}

TEST_F(ShareButtonsTest, InEnglishTheChatButtonHidesAndTheTweetIsInEnglish) {
    InstallApps();
    TweetButtonCustom* tweet = MakeTweet(3, 0);
    LineSendMessageButtonCustom* line = MakeLine(3, 0);
    eng().Step(0);
    // The first frame hides the LINE button in English, while the tweet button stays and takes
    // English texts.
    EXPECT_FALSE(line->gameObject()->activeSelf());
    EXPECT_EQ(tweet->buttonLabel->text(), "Tweet");
    tweet->OnClick();
    // The button sends `textEn` and not the Japanese `text` that MakeTweet gave it.
    EXPECT_EQ(Opened(), std::vector<std::string>{TwitterManager::TweetUrl + UrlScheme::EscapeAdd(tweet->textEn)});
    EXPECT_EQ(tweet->textEn, "Enjoy Paw Moor!!\n" + TweetButtonCustom::ShortLink + "\n\n#pawmoor_game");
}

TEST_F(ShareButtonsTest, AMissingAppOpensTheErrorWindowAndSendsNothing) {
    Language(true);
    TweetButtonCustom* tweet = MakeTweet(3, 0);
    LineSendMessageButtonCustom* line = MakeLine(3, 0);
    eng().Step(0);
    // Each lambda has a type of its own; wrapping both in std::function lets one loop run the same
    // checks on them.
    for (auto click :
         {std::function<void()>([&] { tweet->OnClick(); }), std::function<void()>([&] { line->OnClick(); })}) {
        // Window and label are reset for each button, or the second could pass on what the first
        // left behind.
        errorWindow->Close();
        errorLabel->SetText("");
        click();
        EXPECT_TRUE(errorWindow->openFlag());
        EXPECT_EQ(errorLabel->text(), "インストールしてないよ！");
    }
    for (int i = 0; i < 10; ++i) eng().Step(0);
    EXPECT_TRUE(Opened().empty());
    // Looks at requests to any path, so an unexpected one elsewhere would also fail.
    EXPECT_TRUE(server->requests().empty());
}

TEST_F(ShareButtonsTest, TheInvitationCaptionFollowsTheButtonLanguage) {
    SocialLoginButton* button = nullptr;
    {
        engine::BuildScope scope;
        engine::GameObject* go = engine::GameObject::Create("SocialLoginButton");
        button = go->AddComponent<SocialLoginButton>();
        button->facebookLabel = engine::GameObject::Create("Label", go)->AddComponent<engine::ui::Label>();
    }
    eng().Step(0);
    EXPECT_EQ(button->facebookLabel->text(), "Invitation");
    engine::Settings::SetInt(MainManager::settingButtonLanguageKey, MainManager::languageJapanese);
    // One frame after the setting changes the caption has changed too, so it is kept up to date
    // while the button is shown and not set just once.
    eng().Step(0);
    EXPECT_EQ(button->facebookLabel->text(), "友達招待");
}

// ---- The invitation ----

class InvitationTest : public ShareButtonsTest {
protected:
    // Leaves the caption label unset, so the invitation has to work without one.
    SocialLoginButton* MakeInvite() {
        engine::BuildScope scope;
        return engine::GameObject::Create("SocialLoginButton")->AddComponent<SocialLoginButton>();
    }
    static engine::sdk::Sharing& Sheet() { return engine::sdk::Sharing::Current(); }
    int StoredInvitations() {
        // Reads the number through the database layer and not from `run.save`, so it tells whether
        // the count was stored.
        return run.orm->GetDataInt(static_cast<int>(SaveData::tbl_data_int_index::facebookInviteNum)).Data;
    }
};

TEST_F(InvitationTest, ATapHandsTheInvitationWithTheCodeToTheShareSheetAndASharedOneCountsOnce) {
    Language(true);
    // The code that the invitation text carries on its second line.
    run.save->data.resisteredId = "987654321";
    SocialLoginButton* button = MakeInvite();
    eng().Step(0);
    // Keeps the sheet unanswered for two frames, so the second message meets a pending share and
    // is ignored.
    Sheet().script().answerFrames = 2;
    engine::SendMessage(button->gameObject(), "OnClick");
    engine::SendMessage(button->gameObject(), "OnClick");  // while the sheet is up
    ASSERT_EQ(Sheet().shares().size(), 1u) << "one share at a time";
    EXPECT_EQ(Sheet().shares()[0].request.text, "いっしょにあそぼう！！\n招待コード：987654321");
    EXPECT_EQ(Sheet().shares()[0].request.url, TweetButtonCustom::ShortLink);
    EXPECT_TRUE(Sheet().shares()[0].request.imagePath.empty());
    // More frames than the two the sheet needs, so the answer has arrived and the pending state
    // must be over.
    for (int i = 0; i < 4; ++i) eng().Step(0);
    EXPECT_FALSE(button->SharePending());
    EXPECT_EQ(run.save->data.facebookInviteNum, 1);
    EXPECT_EQ(StoredInvitations(), 1) << "stored at once";
}

TEST_F(InvitationTest, OnlyASharedInvitationCountsAndTheDayCountsAtMostTheLimit) {
    struct Case {
        const char* name;
        engine::sdk::ShareResult result;
        int before;
        int after;
    };
    // Only a shared result adds one: dismissed leaves 0 and failed leaves 1. Going from 2 to 3
    // still counts, whereas a count already at FacebookInviteNumMax stays there although the share
    // went through.
    const Case cases[] = {
        {"shared", engine::sdk::ShareResult::Shared, 0, 1},
        {"dismissed", engine::sdk::ShareResult::Dismissed, 0, 0},
        {"failed", engine::sdk::ShareResult::Failed, 1, 1},
        {"the third", engine::sdk::ShareResult::Shared, 2, 3},
        {"past the limit", engine::sdk::ShareResult::Shared, SaveData::FacebookInviteNumMax,
         SaveData::FacebookInviteNumMax},
    };
    // One button serves all the cases, so a result that left it pending would also make the next
    // case fail.
    SocialLoginButton* button = MakeInvite();
    eng().Step(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        run.save->data.facebookInviteNum = c.before;
        Sheet().script().result = c.result;
        engine::SendMessage(button->gameObject(), "OnClick");
        for (int i = 0; i < 3; ++i) eng().Step(0);
        EXPECT_EQ(run.save->data.facebookInviteNum, c.after);
        EXPECT_FALSE(button->SharePending());
    }
}

TEST_F(InvitationTest, InEnglishTheInvitationIsInEnglishAndWithoutACodeHasNone) {
    SocialLoginButton* button = MakeInvite();
    eng().Step(0);
    engine::SendMessage(button->gameObject(), "OnClick");
    ASSERT_EQ(Sheet().shares().size(), 1u);
    // No code was set in this test, so the text ends after its first line instead of showing a
    // label with nothing behind it.
    EXPECT_EQ(Sheet().shares()[0].request.text, "Let's play Paw Moor together!!");
}

}  // namespace
