// Where the screens place the share pieces: the run-long reminder scheduler and URL-scheme bridge
// of the start scene, and the no-life window's rewarded share buttons with the older client's host.
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "foundation/android/UrlScheme.h"
#include "foundation/core/Debug.h"
#include "foundation/net/brivo/JsonManager.h"
#include "foundation/ui/MessageWindow.h"
#include "services/notify/LocalNotification.h"
#include "services/social/NormalTweetButton.h"
#include "services/social/TweetButtonCustom.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/scene_runner.h"

namespace {

class ShareSceneTest : public testsupport::EngineTest {};

// Finds the single T in memory, hidden windows included, which matters because the no-life window
// is not open here. A wrong count is recorded without stopping the test; with none the result is
// null, so callers assert on it before reading fields.
template <class T>
T* Only() {
    auto all = engine::FindObjectsOfTypeAll<T>();
    EXPECT_EQ(all.size(), 1u);
    return all.empty() ? nullptr : all[0];
}

// The start scene must load first, since it places the scheduler and the bridge. Both are checked
// at the title and again on the stage select, which shows that they survive the change of scene.
TEST_F(ShareSceneTest, TheStageSelectsNoLifeWindowCarriesTheRewardedShares) {
    Debug::SetIsDebugBuild(true);
    ASSERT_FALSE(engine::SceneManager::LoadSceneAsync("Start")->failed);
    ASSERT_TRUE(testsupport::RunUntilSceneActive(eng(), "Title", 120));
    ASSERT_NE(Rookwell::LocalNotification::LocalNotificationController::instance.get(), nullptr);
    ASSERT_NE(Brivo::Android::UrlScheme::Instance(), nullptr);

    ASSERT_FALSE(engine::SceneManager::LoadSceneAsync("StageSelect000")->failed);
    ASSERT_TRUE(testsupport::RunUntilSceneActive(eng(), "StageSelect000", 120));
    // A few frames let the newly active scene's objects settle before they are looked up.
    eng().RunFrames(5);
    EXPECT_NE(Brivo::Android::UrlScheme::Instance(), nullptr) << "the bridge outlives the scene change";
    EXPECT_NE(Rookwell::LocalNotification::LocalNotificationController::instance.get(), nullptr);
    EXPECT_NE(Brivo::JsonManager::Instance(), nullptr);

    TweetButtonCustom* tweet = Only<TweetButtonCustom>();
    ASSERT_NE(tweet, nullptr);
    EXPECT_EQ(tweet->limit, 3);
    EXPECT_EQ(tweet->type, 0);
    // The target must be this copy's own object; a reference left on another object would name the
    // wrong receiver. The method is held as text, so the compiler cannot notice when the name
    // changes.
    EXPECT_EQ(tweet->target.get(), tweet->gameObject());
    EXPECT_EQ(tweet->method, "TweetResult");
    EXPECT_TRUE(tweet->errorWindow && tweet->errorLabel && tweet->buttonLabel);

    LineSendMessageButtonCustom* line = Only<LineSendMessageButtonCustom>();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->limit, 3);
    EXPECT_EQ(line->type, 0);
    EXPECT_EQ(line->method, "LineResult");
    EXPECT_TRUE(line->errorWindow && line->errorLabel);

    // The invite button has no limit or method to compare here; its label reference is what the
    // scene has to fill in.
    SocialLoginButton* invite = Only<SocialLoginButton>();
    ASSERT_NE(invite, nullptr);
    EXPECT_TRUE(invite->facebookLabel);
}

}  // namespace
