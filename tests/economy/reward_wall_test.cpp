// The install-reward wall against a local reward server: when it shows, the claim-all grants at the
// screen start, the rows of the list and their store links and claims.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "economy/RewardBox.h"
#include "economy/RewardWindow.h"
#include "engine/android/android_bridge.h"
#include "engine/media/texture.h"
#include "engine/sdk/url_opener.h"
#include "foundation/core/Global.h"
#include "foundation/ui/MessageWindow.h"
#include "foundation/ui/TouchMessage.h"
#include "scenes/reward_wall.h"
#include "tests/app/main_manager_fixture.h"

namespace economytest {
namespace {

using test_support::ServerReply;

constexpr const char* kStatusPath = "/BVReward/rest/user/check_new_status";
constexpr const char* kClaimAllPath = "/BVReward/rest/user/submit_reward_all";
constexpr const char* kListPath = "/BVReward/rest/user/get_appli_list";
constexpr const char* kClaimPath = "/BVReward/rest/user/submit_reward";
constexpr const char* kActionPath = "/history/insertUserAction";
// The paths that count as requests of the wall. The action log is left out, so a log sent by other
// code does not upset a count of zero.
const std::vector<std::string> kWallPaths = {kStatusPath, kClaimAllPath, kListPath, kClaimPath};

// Encodes a 4 by 4 texture for the server to send as an icon. The texture is destroyed once its
// bytes are out, and the string keeps its own copy of them.
std::string Png() {
    engine::media::Texture* t = engine::media::Texture::Create(4, 4);
    const auto bytes = t->EncodeToPNG();
    engine::media::Texture::Destroy(t);
    return std::string(bytes.begin(), bytes.end());
}

class RewardWallTest : public maintest::MainManagerTest {
protected:
    void SetUp() override {
        MainManagerTest::SetUp();
        if (IsSkipped()) return;
        run = Build({.startMainManager = false});
        // The manager holds the ad flags without running its start-up.
        MainManager::instance = run.main;
        // The wall takes its server from the app config; this entry sends its requests to the
        // local one. Without the entry it stays hidden, as a case below checks.
        eng().app().config[RewardWindow::RewardServerConfigKey] = server->baseUrl();
        Global::country = "JP";
        // Different from the plug-in's device id on purpose: the wall's requests carry the
        // plug-in's id, the action logs this one, so a mix-up shows.
        Global::deviceId = "game-id";
    }

    // Without a value the list stays empty, which is a missing flag and not a flag of 0 percent.
    // The whole ad list is replaced, so it has to run before the wall is built.
    void SetFlag(std::optional<int> percentage) {
        MainManager::AdList list;
        if (percentage) {
            MainManager::AdList::Ad flag;
            flag.id = 19;
            flag.percentage = *percentage;
            list.adList.push_back(flag);
        }
        run.main->adList = list;
    }
    // Sets the answer to the status request: whether there are marks to show, and how many apps
    // the list has. A size of 0 hides the wall.
    void OnStatus(int listSize, bool marks = true) {
        server->On(kStatusPath, ServerReply::Json(R"({"status":)" + std::string(marks ? "true" : "false") +
                                                  R"(,"list_size":)" + std::to_string(listSize) + "}"));
    }

    // The stage select's part of the wall: the wall and its open button on a widget root.
    void BuildWall() {
        {
            // The scope ends before the lookups below and before the first frame.
            engine::BuildScope scope;
            root = engine::GameObject::Create("UI Root");
            scenes::AddRewardWall(root);
        }
        wall = root->GetComponentInChildren<RewardWindow>(true);
        ASSERT_NE(wall.get(), nullptr);
        // Looked up by its name below the root, as it stands beside the wall and is not a part of
        // it.
        button = root->transform().Find("RewardButton")->gameObject();
        eng().Step(0.0f);
    }

    // The comparison adds 0 or 1, and the four paths differ, so a request counts at most once.
    std::size_t WallRequests() const {
        std::size_t n = 0;
        for (const auto& r : server->requests())
            for (const auto& path : kWallPaths) n += r.path == path;
        return n;
    }
    // The reward logs of a category: their app ids, sorted (logs sent together arrive in either order).
    std::vector<std::string> Logs(const std::string& category) const {
        std::vector<std::string> ids;
        for (const auto& form : Posts(kActionPath))
            if (Field(form, "action_category") == category) ids.push_back(Field(form, "action_state01"));
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    // Reads the database and not the save data in memory. Comparing both shows whether a grant was
    // really written.
    int StoredDiamonds() {
        return run.orm->GetDataInt(static_cast<int>(SaveData::tbl_data_int_index::diamondPoint)).Data;
    }
    // Counts error lines that contain the given text; lines of a lower level with the same text do
    // not count.
    int ErrorLines(const std::string& part) const {
        int n = 0;
        for (const auto& line : log.lines())
            n += line.level == engine::LogLevel::Error && line.text.find(part) != std::string::npos;
        return n;
    }
    // Frames without any time passing: requests and replies can move on while clocks in the scene
    // stand still.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) eng().Step(0.0f);
    }

    // Opens the wall through its button and waits for the rows.
    void OpenWithList(const std::string& list, std::size_t rows) {
        server->On(kListPath, ServerReply::Json(list));
        // References to the rows standing now. They turn null when the rows are destroyed, which
        // is how the wait below knows that the old rows are gone.
        const std::vector<engine::Ref<RewardBox>> before = wall->rewardBoxList;
        // The number of list requests so far. Without it, a rebuild with the same number of rows
        // could pass for finished before the new request was even sent.
        const std::size_t asked = Posts(kListPath).size();
        // Goes through the button's own touch component, so its wiring to the wall is tested as
        // well.
        button->GetComponent<TouchMessage>()->OnClick();
        const auto built = [&] {
            for (const auto& row : before)
                if (row) return false;
            return Posts(kListPath).size() > asked && wall->rewardBoxList.size() == rows &&
                   wall->rewardWindow->openFlag();
        };
        ASSERT_TRUE(FramesUntil(built, 2000)) << wall->rewardBoxList.size() << " rows";
    }
    // Fetch the row anew after each rebuild, as the pointer dies with it. An index past the end
    // throws instead of reading beyond the list.
    RewardBox* Row(std::size_t i) { return wall->rewardBoxList.at(i).get(); }
    // The method that the row's button calls, which tells a store row from a claim row.
    static std::string Method(RewardBox* row) { return row->touchMessage->sendObjects.at(0).methodName; }

    scenes::RunObjects run;
    engine::GameObject* root = nullptr;
    engine::GameObject* button = nullptr;
    engine::Ref<RewardWindow> wall;
};

// The three conditions the wall needs before it sends anything: the flag, a reward server and a
// device id from the plug-in.
struct HiddenCase {
    const char* name;
    std::optional<int> flag;
    bool rewardServer;
    const char* deviceId;
};

class RewardWallHiddenTest : public RewardWallTest, public ::testing::WithParamInterface<HiddenCase> {};

TEST_P(RewardWallHiddenTest, HidesWithItsButtonsAndAsksNothing) {
    const HiddenCase& c = GetParam();
    SetFlag(c.flag);
    // SetUp has entered the server already, so this case has to take it out again.
    if (!c.rewardServer) eng().app().config.erase(RewardWindow::RewardServerConfigKey);
    engine::android::AndroidBridge::Current().device().deviceId = c.deviceId;
    // A status with two apps would let the wall show, so what hides it here can only be the
    // condition the case breaks.
    OnStatus(2);
    BuildWall();
    Frames(60);
    EXPECT_FALSE(wall->gameObject()->activeSelf());
    EXPECT_FALSE(button->activeSelf());
    // Hidden is not enough: not even the status may be asked for.
    EXPECT_EQ(WallRequests(), 0u);
}

// Each case breaks one condition and keeps the other two. 99 sits right below the 100 at which the
// other tests show the wall.
INSTANTIATE_TEST_SUITE_P(Cases, RewardWallHiddenTest,
                         ::testing::Values(HiddenCase{"NoFlag", std::nullopt, true, "dev-1"},
                                           HiddenCase{"FlagBelowHundred", 99, true, "dev-1"},
                                           HiddenCase{"NoRewardServer", 100, false, "dev-1"},
                                           HiddenCase{"NoPlugInDeviceId", 100, true, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RewardWallTest, AStatusOfNoAppsHidesTheWallAfterTheReply) {
    SetFlag(100);
    engine::android::AndroidBridge::Current().device().deviceId = "dev-1";
    // Given to the device so that the exact comparison of the form below proves it is not sent
    // along.
    engine::android::AndroidBridge::Current().device().macAddress = "02:00:00:00:00:00";
    OnStatus(0);
    BuildWall();
    // Until the reply is in, the button is still shown; only the answer of zero apps takes it
    // away.
    EXPECT_TRUE(button->activeSelf());
    ASSERT_TRUE(FramesUntil([&] { return !wall->gameObject()->activeSelf(); }, 2000));
    EXPECT_FALSE(button->activeSelf());
    const auto status = Posts(kStatusPath);
    ASSERT_EQ(status.size(), 1u);
    EXPECT_EQ(status[0], (maintest::Form{{"device_id", "dev-1"}, {"package_name", "com.brightvale.burrowbay"}}));
    // Further frames, so that a claim-all sent late would still be seen.
    Frames(30);
    EXPECT_TRUE(Posts(kClaimAllPath).empty());
}

TEST_F(RewardWallTest, AFailedStatusLeavesTheWallAsItWas) {
    SetFlag(100);
    // The body promises two apps, but with status 500 it must not be believed: the wall neither
    // hides nor goes on to claim.
    server->On(kStatusPath, ServerReply::Json(R"({"status":true,"list_size":2})", 500));
    BuildWall();
    ASSERT_TRUE(WaitForPosts(kStatusPath, 1));
    Frames(30);
    EXPECT_TRUE(wall->gameObject()->activeSelf());
    EXPECT_TRUE(button->activeSelf());
    EXPECT_TRUE(Posts(kClaimAllPath).empty());
}

// One reply to the claim-all and what it has to leave behind. The diamonds are the sum over all
// granted rewards, while the thanks text is that of the last grant alone.
struct ClaimAllCase {
    const char* name;
    const char* rewards;
    int diamonds;
    std::vector<std::string> logged;  // app ids of the "10001" logs
    int errorLines;
    const char* thanks;  // the last thank-you text; "" when none opened
};
// With more than one reward granted, the main manager's offer-wall message says their diamonds in
// all ("" when it stays shut: the thank-you window tells a single one).
std::string OfferWallMessage(const ClaimAllCase& c) {
    return c.logged.size() > 1 ? "x" + std::to_string(c.diamonds) : "";
}

class RewardWallClaimAllTest : public RewardWallTest, public ::testing::WithParamInterface<ClaimAllCase> {};

TEST_P(RewardWallClaimAllTest, GrantsEachApprovedRewardOnceAndStoresIt) {
    const ClaimAllCase& c = GetParam();
    SetFlag(100);
    OnStatus(2);
    server->On(kClaimAllPath, ServerReply::Json(std::string(R"({"reward_list":)") + c.rewards + "}"));
    // Grants are measured against the balance before the wall exists, since the claim-all starts
    // by itself once the status is in.
    const int before = run.save->data.diamondPoint;
    BuildWall();
    ASSERT_TRUE(WaitForPosts(kClaimAllPath, 1));
    // The reply is handled when it arrives: wait for what it leaves (its logs, or its error lines).
    if (c.logged.empty())
        ASSERT_TRUE(FramesUntil([&] { return ErrorLines("RewardWindow") >= c.errorLines; }));
    else
        ASSERT_TRUE(FramesUntil([&] { return Logs("10001").size() >= c.logged.size(); }, 2000));
    // A few more frames, so that a grant or log too many would still turn up in the checks below.
    Frames(10);
    EXPECT_EQ(run.save->data.diamondPoint, before + c.diamonds);
    EXPECT_EQ(StoredDiamonds(), before + c.diamonds) << "the grant is stored at once";
    EXPECT_EQ(Logs("10001"), c.logged);
    for (const auto& form : Posts(kActionPath)) EXPECT_EQ(Field(form, "device_id"), "game-id");
    EXPECT_EQ(ErrorLines("RewardWindow"), c.errorLines);
    // The hidden template row makes these grants, so the thank-you window and its text are found
    // there and not on a row of the list.
    RewardBox* grantor = wall->rewardBox.get();
    EXPECT_EQ(grantor->massageWindowLabel->text(), c.thanks);
    // Made into a string because comparing two character pointers would compare addresses and not
    // texts.
    EXPECT_EQ(grantor->massageWindow->openFlag(), std::string(c.thanks) != "");
    const std::string message = OfferWallMessage(c);
    EXPECT_EQ(run.main->tapJoyMessageObject->activeSelf(), !message.empty());
    EXPECT_EQ(run.main->tapJoyMessageWindow->openFlag(), !message.empty());
    if (!message.empty()) {
        EXPECT_EQ(run.main->tapJoyMessageWindow->text(), message);
        EXPECT_EQ(run.main->tapJoyMessageWindowTitle->text(), "ダイヤをゲットしました！");
    }
    // The marks follow the status.
    EXPECT_TRUE(wall->newLogoList.at(0)->activeSelf());
}

// Kind 1 is 3 diamonds and kind 2 is 5, so TwoApps gets 3 + 5 = 8 and is thanked for the 5 last.
// In UnknownKindAndRepeat, kind 5 is refused without using up app 9, the next entry grants 3, and
// the repeat is refused: two error lines, one log. Kinds 0 and -3 are refused likewise. A list
// that is a string and not an array grants nothing and logs no error.
INSTANTIATE_TEST_SUITE_P(
    Cases, RewardWallClaimAllTest,
    ::testing::Values(
        ClaimAllCase{"TwoApps",
                     R"([{"app_id":7,"push_type":1},{"app_id":8,"push_type":2}])",
                     8,
                     {"7", "8"},
                     0,
                     "ダイヤを5つプレゼント"},
        ClaimAllCase{"UnknownKindAndRepeat",
                     R"([{"app_id":9,"push_type":5},{"app_id":9,"push_type":1},{"app_id":9,"push_type":1}])",
                     3,
                     {"9"},
                     2,
                     "ダイヤを3つプレゼント"},
        ClaimAllCase{"KindZero", R"([{"app_id":4,"push_type":0},{"app_id":5,"push_type":-3}])", 0, {}, 2, ""},
        ClaimAllCase{"NoList", R"("none")", 0, {}, 0, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RewardWallTest, AFailedClaimAllGrantsNothing) {
    SetFlag(100);
    OnStatus(2);
    // A reply that would grant 3 diamonds if its status were not 500.
    server->On(kClaimAllPath, ServerReply::Json(R"({"reward_list":[{"app_id":7,"push_type":1}]})", 500));
    const int before = run.save->data.diamondPoint;
    BuildWall();
    ASSERT_TRUE(WaitForPosts(kClaimAllPath, 1));
    Frames(60);
    EXPECT_EQ(run.save->data.diamondPoint, before);
    EXPECT_TRUE(Logs("10001").empty());
    EXPECT_TRUE(button->activeSelf());
}

// Four apps: one to install with a store page and reward kind 5 (read as 2), one installed, one
// with kind 0 and one whose store link is a script.
std::string FourApps() {
    // App 7 has both languages, an icon and a store link. App 8 has an install date, which makes
    // it claimable, and no icon. Apps 9 and 10 leave several keys out, so the reader has to cope
    // with missing ones. Of the four, app 9 with kind 0 gets no row, hence the three rows awaited
    // throughout.
    return R"({"app_list":[)"
           R"({"app_id":7,"name_jp":"犬","name_en":"Dog","desc_jp":"説明","desc_en":"About","icon_path":"ICON",)"
           R"("market_url":"market://details?id=x","push_type":5,"install_date":"","pckg_name":"p.seven"},)"
           R"({"app_id":8,"name_jp":"猫","name_en":"Cat","market_url":"https://store.example/8","push_type":1,)"
           R"("install_date":"2026-05-01","pckg_name":"p.eight"},)"
           R"({"app_id":9,"name_en":"Zero","push_type":0,"install_date":""},)"
           R"({"app_id":10,"name_en":"Script","market_url":"javascript:x","push_type":1,"install_date":""}]})";
}

class RewardWallRowsTest : public RewardWallTest {
protected:
    void SetUp() override {
        RewardWallTest::SetUp();
        if (IsSkipped()) return;
        SetFlag(100);
        OnStatus(3);
        // An empty claim-all, so that in these tests diamonds can come from a row's claim alone.
        server->On(kClaimAllPath, ServerReply::Json(R"({"reward_list":[]})"));
        ServerReply icon;
        icon.body = Png();
        icon.contentType = "image/png";
        server->On("/icons/7.png", icon);
    }
    std::string List() {
        std::string list = FourApps();
        // The 4 is the length of "ICON". The address is known once the server runs, which is why
        // the list is finished here and not in FourApps.
        list.replace(list.find("ICON"), 4, server->baseUrl() + "/icons/7.png");
        return list;
    }
};

TEST_F(RewardWallRowsTest, RowsStandAHundredApartWithTheirButtonsAndIcons) {
    BuildWall();
    ASSERT_TRUE(WaitForPosts(kClaimAllPath, 1));
    OpenWithList(List(), 3);
    // The app that was left out is reported, once.
    EXPECT_EQ(ErrorLines("unknown reward kind 0"), 1);
    // The rows hang from the template's place: top, top - 100, top - 200. The template itself
    // stays hidden.
    const float top = wall->rewardBox->gameObject()->transform().localPosition.y;
    EXPECT_FALSE(wall->rewardBox->gameObject()->activeSelf());
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(Row(i)->gameObject()->transform().localPosition.y, top - 100.0f * static_cast<float>(i));

    RewardBox* store = Row(0);
    // A copied row must point at itself; with the template's target left in, a tap would act on
    // the template.
    EXPECT_EQ(store->touchMessage->sendObjects.at(0).sendObject.get(), store->gameObject()) << "a row calls itself";
    EXPECT_EQ(store->rewardWindow.get(), wall.get());
    EXPECT_EQ(store->name->text(), "犬");
    EXPECT_EQ(Method(store), "GoMarket");
    // In the app list a kind of 5 is read as 2, which is worth 5 diamonds. The claim-all is
    // stricter and refuses the same kind.
    EXPECT_EQ(store->push_type, 2);
    EXPECT_EQ(store->rewardNumLabel->text(), "5");
    EXPECT_EQ(store->rewardTitleLabel->text(), "ダイヤ");
    EXPECT_EQ(store->buttonTitle->text(), "");
    RewardBox* installed = Row(1);
    // The install date turns the button from the store link into the claim. Such a row shows "Get"
    // in place of the number of diamonds.
    EXPECT_EQ(Method(installed), "GetReword");
    EXPECT_EQ(installed->buttonTitle->text(), "Get");
    EXPECT_EQ(installed->rewardNumLabel->text(), "");
    // The third row is app 10, since app 9 was skipped without leaving a gap.
    EXPECT_EQ(Row(2)->app_id, 10);

    // The icon is loaded after the row stands, so it has to be waited for. Its texture is named
    // after the path of its address.
    ASSERT_TRUE(FramesUntil([&] { return store->renderer->mainTexture() != nullptr; }, 2000));
    EXPECT_EQ(store->renderer->mainTexture()->name, "/icons/7.png");
    EXPECT_EQ(Row(1)->renderer->mainTexture(), nullptr);
}

TEST_F(RewardWallRowsTest, AStorePageOpensOnlyForAStoreOrHttpsLink) {
    BuildWall();
    OpenWithList(List(), 3);
    auto& opener = engine::sdk::UrlOpener::Current();
    // A refused link leaves no trace: nothing is handed to the opener and the window stays open
    // for another choice.
    Row(2)->GoMarket();  // "javascript:x"
    EXPECT_TRUE(opener.requests().empty());
    EXPECT_TRUE(wall->rewardWindow->openFlag());
    // An accepted link is opened and closes the window, and the visit is logged under "10000" with
    // the app's id.
    Row(0)->GoMarket();
    EXPECT_EQ(opener.opened(), (std::vector<std::string>{"market://details?id=x"}));
    EXPECT_FALSE(wall->rewardWindow->openFlag());
    ASSERT_TRUE(FramesUntil([&] { return !Logs("10000").empty(); }, 2000));
    // More frames after the first log, so that a second one for the same tap would be noticed.
    Frames(20);
    EXPECT_EQ(Logs("10000"), (std::vector<std::string>{"7"}));

    for (const char* link : {"https://store.example/x", "market://details?id=y"})
        EXPECT_TRUE(RewardBox::StoreLinkAllowed(link)) << link;
    for (const char* link : {"http://store.example/x", "javascript:x", "intent://x", "", "market:", "https://"})
        EXPECT_FALSE(RewardBox::StoreLinkAllowed(link)) << link;
}

TEST_F(RewardWallRowsTest, ADoubleTapClaimsOnceAndTheClaimedRowLosesItsButton) {
    ServerReply slow = ServerReply::Json("{}");
    // The answer takes 100 ms, so the second tap surely falls while the first claim is still out.
    slow.delay = std::chrono::milliseconds(100);
    server->On(kClaimPath, slow);
    BuildWall();
    OpenWithList(List(), 3);
    const int before = run.save->data.diamondPoint;
    Row(1)->GetReword();
    Row(1)->GetReword();
    ASSERT_TRUE(FramesUntil([&] { return Logs("10001").size() == 1; }, 3000));
    Frames(20);
    ASSERT_EQ(Posts(kClaimPath).size(), 1u);
    // The claim names the app by its package and not by its id; the whole form is compared, so an
    // extra field would fail.
    EXPECT_EQ(Posts(kClaimPath)[0], (maintest::Form{{"device_id", "0000000000000000"}, {"package_name", "p.eight"}}));
    // App 8 has kind 1, worth 3 diamonds; two claims granted would make it 6.
    EXPECT_EQ(run.save->data.diamondPoint, before + 3);
    EXPECT_EQ(StoredDiamonds(), before + 3);
    EXPECT_EQ(Logs("10001"), (std::vector<std::string>{"8"}));
    // Rebuilt from the same list: the claimed app has no button left, the others keep theirs.
    ASSERT_EQ(wall->rewardBoxList.size(), 3u);
    // It is the object of the button that is switched off; the row itself stays in the list.
    EXPECT_FALSE(Row(1)->touchMessage->gameObject()->activeSelf());
    EXPECT_TRUE(Row(0)->touchMessage->gameObject()->activeSelf());
    EXPECT_TRUE(Row(1)->massageWindow->openFlag());
    // Calls the method directly, past the hidden button: the claim is refused by what the wall
    // remembers and not merely by the missing button.
    Row(1)->GetReword();
    Frames(30);
    EXPECT_EQ(Posts(kClaimPath).size(), 1u);

    // A new list says anew what can be claimed.
    OpenWithList(List(), 3);
    EXPECT_TRUE(Row(1)->touchMessage->gameObject()->activeSelf());
}

TEST_F(RewardWallRowsTest, AFailedClaimCanBeTriedAgain) {
    server->On(kClaimPath, ServerReply::Json("{}", 500));
    BuildWall();
    OpenWithList(List(), 3);
    const int before = run.save->data.diamondPoint;
    Row(1)->GetReword();
    ASSERT_TRUE(WaitForPosts(kClaimPath, 1));
    // The claim has to be over before the next tap. While app 8 is still in flight, the tap would
    // be dropped like a double tap and no second request would come.
    ASSERT_TRUE(FramesUntil([&] { return !wall->ClaimInFlight(8); }, 2000));
    Row(1)->GetReword();
    // The second request proves that a failed claim does not mark the app as claimed.
    ASSERT_TRUE(WaitForPosts(kClaimPath, 2));
    Frames(30);
    EXPECT_EQ(run.save->data.diamondPoint, before);
    EXPECT_TRUE(Logs("10001").empty());
}

TEST_F(RewardWallRowsTest, ASecondBuildRemovesTheFirstRows) {
    BuildWall();
    OpenWithList(List(), 3);
    // A copy of the references, because the wall's own list is replaced by the second build.
    std::vector<engine::Ref<RewardBox>> first = wall->rewardBoxList;
    OpenWithList(List(), 3);
    for (const auto& row : first) EXPECT_EQ(row.get(), nullptr);
    // Counted below the root and not in the wall's list, so that an old row left in the scene
    // without being listed would be found.
    EXPECT_EQ(root->GetComponentsInChildren<RewardBox>(true).size(), 4u) << "the template and three rows";
    // The new rows start at the template's place again and do not continue below the old ones.
    EXPECT_FLOAT_EQ(Row(0)->gameObject()->transform().localPosition.y,
                    wall->rewardBox->gameObject()->transform().localPosition.y);

    // An empty list: no rows, the empty text instead.
    OpenWithList(R"({"app_list":[]})", 0);
    EXPECT_TRUE(wall->rewardBoxZero->activeSelf());
    // Just the template is left: it has to outlive each rebuild, as the next rows are made from
    // it.
    EXPECT_EQ(root->GetComponentsInChildren<RewardBox>(true).size(), 1u);
}

TEST_F(RewardWallRowsTest, AnIconArrivingAfterItsRowWasRebuiltGoesOnlyToTheRowStanding) {
    ServerReply slow;
    slow.body = Png();
    slow.contentType = "image/png";
    // Held back by 150 ms so that the icon can arrive after the row that asked for it has been
    // rebuilt.
    slow.delay = std::chrono::milliseconds(150);
    server->On("/icons/7.png", slow);
    BuildWall();
    OpenWithList(List(), 3);
    // Kept as a reference, so that it reads null once the row is gone instead of pointing at freed
    // memory.
    engine::Ref<RewardBox> first = Row(0);
    OpenWithList(List(), 3);
    EXPECT_EQ(first.get(), nullptr);
    // Asks for the row anew in each frame; the one to get the icon is the row standing now.
    ASSERT_TRUE(FramesUntil([&] { return Row(0)->renderer->mainTexture() != nullptr; }, 3000));
    // Time for the other row's icon to arrive too, which must neither crash nor land on the
    // template.
    Frames(30);
    EXPECT_EQ(Row(0)->renderer->mainTexture()->name, "/icons/7.png");
    EXPECT_EQ(wall->rewardBox->renderer->mainTexture(), nullptr) << "the hidden template keeps no icon";
}

TEST_F(RewardWallRowsTest, OutsideJapanTheTextsAreEnglish) {
    // Changed before the wall is built, because its title and empty text are checked straight
    // after the build.
    Global::country = "US";
    BuildWall();
    EXPECT_EQ(wall->title->text(), "How to get");
    EXPECT_EQ(wall->rewardZerotext->text(), "Currently no application can use this.");
    OpenWithList(List(), 3);
    // App 7 carries both names, so the country decides here and not a missing Japanese text.
    EXPECT_EQ(Row(0)->name->text(), "Dog");
    EXPECT_EQ(Row(0)->description->text(), "About");
    EXPECT_EQ(Row(0)->rewardTitleLabel->text(), "Diamond");
}

TEST_F(RewardWallRowsTest, IconsComeOnlyOverHttps) {
    BuildWall();
    std::string list = FourApps();
    // The same icon path on the same server port, but with a plain http address.
    list.replace(list.find("ICON"), 4, "http://127.0.0.1:" + std::to_string(server->port()) + "/icons/7.png");
    OpenWithList(list, 3);
    Frames(60);
    EXPECT_EQ(Row(0)->renderer->mainTexture(), nullptr);
    // The server's requests are checked as well: an empty texture alone could also mean that the
    // icon was fetched and then thrown away.
    for (const auto& r : server->requests()) EXPECT_NE(r.path, "/icons/7.png");
}

}  // namespace
}  // namespace economytest
