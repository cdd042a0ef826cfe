// The server notices: the chain of types at start-up, choosing the notice that applies, the notice
// window and the player's answers. The real main client against a local server, real save.
#include <map>
#include <ostream>
#include <string>
#include <utility>

#include "app/MainManager.h"
#include "engine/android/android_bridge.h"
#include "engine/message/message.h"
#include "engine/sdk/url_opener.h"
#include "engine/store/store.h"
#include "foundation/core/Global.h"
#include "foundation/ui/MessageWindow.h"
#include "foundation/ui/TouchMessage.h"
#include "tests/app/main_manager_fixture.h"

namespace maintest {
namespace {

// Path the local server answers on, and the one the tests count posts by.
constexpr const char* kNotices = "/user/loadIncentiveFlgResource";
using Type = MainManager::IncentiveParamsType;

// One notice as the server sends it; the fields a case leaves out are the server's usual values.
std::string Notice(const std::string& fields) {
    // The case's fields go after the usual values, so an overridden key stands twice in the object
    // and the tests rely on the later one winning. With "dispType":3 the text holds dispType 0
    // first and 3 last. Empty input adds no comma, which keeps the JSON valid.
    return R"({"id":1,"activeFlg":1,"dispType":0,"intervalType":0,"intervalVolume":0,"textCode":0,)"
           R"("isOneTimeOnly":0,"incentiveType":0,"incentiveVolume":0,"title":"T","message":"M",)"
           R"("textOk":"OK","textNg":"Later","url":"")" +
           (fields.empty() ? "" : "," + fields) + "}";
}
// The text goes in as it is: a caller joins several notices with commas itself and can slip in a
// bare null entry.
std::string List(const std::string& notices) { return R"({"incentive_list":[)" + notices + "]}"; }
const std::string kEmpty = List("");

// Common ground for the notice tests: Serve sets the replies, StartWithFailedVersionCheck or Build
// starts a run, Ask or NextReply waits for an answer, and the small readers below look at the
// result through run. Replies must be set before the run starts, because start-up asks by itself.
class NoticesTest : public MainManagerTest {
protected:
    // The replies by display type; a type not listed gets an empty list.
    void Serve(std::map<int, test_support::ServerReply> byType) {
        // The handler owns the map by move, since it is called long after Serve has returned. The
        // disp_type form field picks the reply and must be a number, as std::stoi throws
        // otherwise.
        server->On(kNotices, [byType = std::move(byType)](const test_support::RecordedRequest& request) {
            for (const auto& [name, value] : request.form)
                if (name == "disp_type")
                    if (auto it = byType.find(std::stoi(value)); it != byType.end()) return it->second;
            return test_support::ServerReply::Json(kEmpty);
        });
    }

    // Steps until the notice reply after the current one has been handled.
    bool NextReply() {
        // Clearing the optional first makes has_value() mean a new reply; a reply left from an
        // earlier request would end the wait at once. Returns false if none arrives within the
        // bound.
        run.main->incentiveFlag.reset();
        return FramesUntil([&] { return run.main->incentiveFlag.has_value(); }, 3000);
    }

    // A run whose start-up version check fails, so the chain stops and a test asks by hand.
    void StartWithFailedVersionCheck(std::map<int, test_support::ServerReply> byType) {
        // Replaces whatever the caller listed for the version type. The 500 reply keeps the chain
        // from going on to news and rating, so those types are still unasked when a test calls
        // Ask. The wait goes by the log line of the failure.
        byType[static_cast<int>(Type::TitleVerCheck)] = test_support::ServerReply::Json("{}", 500);
        Serve(std::move(byType));
        run = Build();
        StepTo(0.5);
        ASSERT_TRUE(FramesUntil([&] { return log.Contains("LoadIncentiveFlagFailure"); }, 3000));
        // Two stages with three stars each, set only after the failed check. The rating choices
        // that depend on the stages played start from this record.
        run.save->data.stageStars = {3, 3};
    }

    // Asks for one type and waits for its reply.
    void Ask(Type type) {
        // The old reply is dropped before asking, so the wait below can only end on the reply to
        // this request. The type must not have been asked in this run: a second request for it
        // sends nothing and the wait would run out.
        run.main->incentiveFlag.reset();
        run.main->OpenInformationDialog(static_cast<int>(type));
        ASSERT_TRUE(FramesUntil([&] { return run.main->incentiveFlag.has_value(); }, 3000));
    }

    // Reads the run's per-type mark, indexed by the enum value. It tells that a type was asked,
    // not that its notice was shown.
    bool asked(Type type) const { return run.main->incentiveMessageEndFlags[static_cast<std::size_t>(type)]; }
    bool windowOpen() const { return run.main->informationDialog->openFlag(); }
    engine::GameObject* ok() const { return run.main->informationDialogPositiveObject.get(); }
    engine::GameObject* ng() const { return run.main->informationDialogNegativeObject.get(); }

    scenes::RunObjects run;
};

// ---- Choosing ----

struct ChoiceCase {
    // Becomes the suffix of the test name, so it must be unique and made of letters and digits.
    const char* name;
    // TitleVerCheck is asked by start-up itself; for any other type the test does the asking.
    Type asked;
    std::string reply;
    // 200 makes the test wait for a parsed reply, any other value for the failure line in the log.
    int status;
    // Left null when the record and settings need no change.
    std::function<void(scenes::RunObjects&)> state;  // before the type is asked
    bool window;
    int nextAsked;  // -1: no further type is asked
};

// GoogleTest finds this through the namespace of the type and prints the case name in failures
// instead of the raw bytes of the struct.
void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }

// Joins the run helpers with the case table; each case gets its own fixture object and so its own
// run.
class NoticeChoiceTest : public NoticesTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(NoticeChoiceTest, ShowsTheFirstNoticeThatAppliesOrLeadsOn) {
    const ChoiceCase& c = GetParam();
    const int askedType = static_cast<int>(c.asked);
    // The version check goes out during start-up, so its reply is served before Build and the
    // state is set before the first step. The other types go through the failed version check,
    // which leaves them free to be asked here.
    if (c.asked == Type::TitleVerCheck) {
        Serve({{askedType, test_support::ServerReply::Json(c.reply, c.status)}});
        run = Build();
        if (c.state) c.state(run);
        StepTo(0.5);
        if (c.status == 200) {
            ASSERT_TRUE(NextReply());
        } else {
            // A failed request is awaited by its log line, as NextReply waits for a parsed notice
            // list.
            ASSERT_TRUE(FramesUntil([&] { return log.Contains("LoadIncentiveFlagFailure"); }, 3000));
        }
    } else {
        StartWithFailedVersionCheck({{askedType, test_support::ServerReply::Json(c.reply, c.status)}});
        if (c.state) c.state(run);
        Ask(c.asked);
    }
    EXPECT_EQ(windowOpen(), c.window);
    // The asked type and the version check are skipped because they have been asked in any case.
    // Every other type must match nextAsked: for NewsHiddenForDays, type 0 must be marked and the
    // rest not. With -1 no index matches, so none may be marked.
    for (int t = 0; t < static_cast<int>(Type::Max); ++t) {
        if (t == askedType || t == static_cast<int>(Type::TitleVerCheck)) continue;
        EXPECT_EQ(asked(static_cast<Type>(t)), t == c.nextAsked) << "type " << t;
    }
}

// Log-in totals are picked against intervalVolume: 9 is a multiple of 3 and shows the notice, 7 is
// not and hides it.
void LogIn(scenes::RunObjects& r, int count) { r.save->data.loginTotal = count; }

// Several cases stand in pairs around a limit: intervalType 105 against 106 for the version, four
// refusals against five for a one-time notice. In SkippedRatingThenTheNextApplies the first entry
// is inactive, the second wants a multiple of 4 while the total is 7, the third is null, and so
// the fourth, id 9, opens the window.
INSTANTIATE_TEST_SUITE_P(
    Cases, NoticeChoiceTest,
    ::testing::Values(
        ChoiceCase{"VersionNotNewer", Type::TitleVerCheck, List(Notice(R"("dispType":3,"intervalType":105)")), 200,
                   nullptr, false, 4},
        ChoiceCase{"NewsNewer", Type::TitleNews, List(Notice(R"("dispType":4,"intervalType":106)")), 200, nullptr, true,
                   -1},
        ChoiceCase{"NewsHiddenForDays", Type::TitleNews, List(Notice(R"("dispType":4,"intervalType":106)")), 200,
                   [](scenes::RunObjects&) { MainManager::NewsLaterDay(1); }, false, 0},
        ChoiceCase{"RatingNotThisLogIn", Type::TitleRate, List(Notice(R"("intervalVolume":3)")), 200,
                   [](scenes::RunObjects& r) { LogIn(r, 7); }, false, -1},
        ChoiceCase{"RatingThisLogIn", Type::TitleRate, List(Notice(R"("intervalVolume":3)")), 200,
                   [](scenes::RunObjects& r) { LogIn(r, 9); }, true, -1},
        ChoiceCase{"OneTimeRefusedFourTimes", Type::TitleRate, List(Notice(R"("id":5,"isOneTimeOnly":-1)")), 200,
                   [](scenes::RunObjects& r) {
                       // Four refusals are still below the limit, so the notice is offered again.
                       for (int i = 0; i < 4; ++i) r.save->SaveDialogNoIdList(5);
                   },
                   true, -1},
        ChoiceCase{"OneTimeRefusedFiveTimes", Type::TitleRate, List(Notice(R"("id":5,"isOneTimeOnly":-1)")), 200,
                   [](scenes::RunObjects& r) {
                       // The fifth refusal reaches the limit and the notice stays away.
                       for (int i = 0; i < 5; ++i) r.save->SaveDialogNoIdList(5);
                   },
                   false, -1},
        ChoiceCase{"OneTimeAccepted", Type::TitleRate, List(Notice(R"("id":5,"isOneTimeOnly":-1)")), 200,
                   [](scenes::RunObjects& r) { r.save->SaveDialogOkIdList(5, true); }, false, -1},
        // The accepted list is in the settings store; the digit in the record still says it was taken.
        ChoiceCase{"OneTimeRewardDigitListsLost", Type::TitleRate, List(Notice(R"("id":2,"isOneTimeOnly":-1)")), 200,
                   [](scenes::RunObjects& r) { r.save->data.incentiveParam = "10"; }, false, -1},
        ChoiceCase{"RatingBeyondTheStagesPlayed", Type::TitleRate, List(Notice(R"("intervalType":2)")), 200, nullptr,
                   false, -1},
        ChoiceCase{
            "SkippedRatingThenTheNextApplies", Type::TitleRate,
            List(Notice(R"("activeFlg":0)") + "," + Notice(R"("intervalVolume":4)") + ",null," + Notice(R"("id":9)")),
            200, [](scenes::RunObjects& r) { LogIn(r, 7); }, true, -1},
        ChoiceCase{"VersionEmptyList", Type::TitleVerCheck, kEmpty, 200, nullptr, false, 4},
        ChoiceCase{"StageStartEmptyList", Type::StageStartRate, kEmpty, 200, nullptr, false, -1},
        ChoiceCase{"VersionServerError", Type::TitleVerCheck, List(Notice(R"("dispType":3,"intervalType":999)")), 500,
                   nullptr, false, -1}),
    [](const auto& info) { return std::string(info.param.name); });

// Version and news get empty lists, so each leads on to the next type. The rating notice with
// intervalType 5 does not apply to the new record and no window interrupts the run.
TEST_F(NoticesTest, TheStartUpChainAsksEachTypeOnceWithTheCountryInLowerCase) {
    engine::android::AndroidBridge::Current().device().countryCode = "JP";
    Serve({{static_cast<int>(Type::TitleRate), test_support::ServerReply::Json(List(Notice(R"("intervalType":5)")))}});
    run = Build();
    StepTo(0.5);
    ASSERT_TRUE(WaitForPosts(kNotices, 3));
    // The third post only shows that the request arrived. Waiting for type 0 and its reply makes
    // sure the client is idle before requests are counted.
    ASSERT_TRUE(FramesUntil([&] { return run.main->incentiveDispType == 0 && run.main->incentiveFlag; }, 3000));
    const auto posts = Posts(kNotices);
    ASSERT_EQ(posts.size(), 3u);
    const char* types[] = {"3", "4", "0"};
    for (int i = 0; i < 3; ++i) {
        // The field names are compared as a list, so a field added, dropped or moved fails the
        // test.
        EXPECT_EQ(Names(posts[static_cast<std::size_t>(i)]),
                  (std::vector<std::string>{"device_id", "country_code", "disp_type"}));
        EXPECT_EQ(Field(posts[static_cast<std::size_t>(i)], "country_code"), "jp");
        EXPECT_EQ(Field(posts[static_cast<std::size_t>(i)], "disp_type"), types[i]);
    }
    // Asked again in the same run: nothing is sent.
    run.main->OpenInformationDialog(3);
    run.main->OpenInformationDialog(0);
    // The condition is never true, so this simply runs 30 frames and gives an unwanted request
    // time to reach the server. The result is ignored on purpose.
    FramesUntil([] { return false; }, 30);
    EXPECT_EQ(Posts(kNotices).size(), 3u);
}

// ---- Showing ----

TEST_F(NoticesTest, TheWindowShowsTheNoticeWithItsButtonsAndTheNewsCheckBox) {
    StartWithFailedVersionCheck({{4, test_support::ServerReply::Json(
                                         List(Notice(R"("dispType":4,"intervalType":106,"title":"News","message":"Hi",)"
                                                     R"("textOk":"Read","textNg":"Close")")))}});
    // A height unlike the news height, so the check at the end proves that showing the notice set
    // it.
    run.main->informationBackground->SetHeight(180);  // as placed elsewhere in a scene
    run.main->InitInformationDailog();
    // Set before asking, because the check-box text is expected in the language in force when the
    // window is shown.
    engine::Settings::SetInt(MainManager::settingLanguageKey, MainManager::languageEnglish);
    Ask(Type::TitleNews);
    ASSERT_TRUE(windowOpen());
    EXPECT_EQ(run.main->attributeIndex, 0);
    EXPECT_EQ(run.main->informationDialogTitle->text(), "News");
    EXPECT_EQ(run.main->informationDialog->text(), "Hi");
    EXPECT_EQ(run.main->informationDialogPositiveLabel->text(), "Read");
    EXPECT_EQ(run.main->informationDialogNegativeLabel->text(), "Close");
    EXPECT_TRUE(ok()->activeSelf());
    EXPECT_TRUE(ng()->activeSelf());
    // With both buttons visible, OK keeps its own place; the centred position is for a single
    // button.
    EXPECT_EQ(ok()->transform().localPosition.x, run.main->positivePos.x);
    EXPECT_TRUE(run.main->informationCheckObject->activeSelf());
    EXPECT_EQ(run.main->informationCheckLabel->text(), "Hide for 3 days.");
    // Alpha 0 is the unticked box, 1 the ticked one.
    EXPECT_EQ(run.main->informationCheckSprite->alpha(), 0.0f);
    EXPECT_EQ(run.main->informationBackground->height(), MainManager::InformationNewsBackgroundHeight);
    // The ordinary OK action answers a news notice.
    EXPECT_TRUE(run.main->positiveMessage->onClickFlag);
    EXPECT_FALSE(run.main->positiveMessageVerCheck->onClickFlag);
}

TEST_F(NoticesTest, AVersionNoticeUsesTheVersionActionAndAHiddenButtonCentresTheOther) {
    // textCode 1 hides the refusing button even though textNg has a text.
    Serve({{3, test_support::ServerReply::Json(
                   List(Notice(R"("dispType":3,"intervalType":106,"textCode":1,"textNg":"Never shown")")))}});
    run = Build();
    StepTo(0.5);
    ASSERT_TRUE(NextReply());
    ASSERT_TRUE(windowOpen());
    EXPECT_TRUE(run.main->positiveMessageVerCheck->onClickFlag);
    EXPECT_FALSE(run.main->positiveMessage->onClickFlag);
    EXPECT_FALSE(ng()->activeSelf());
    EXPECT_TRUE(ok()->activeSelf());
    // Only x moves to the centre; the height of the button row is kept.
    EXPECT_EQ(ok()->transform().localPosition.x, 0.0f);
    EXPECT_EQ(ok()->transform().localPosition.y, run.main->positivePos.y);
    EXPECT_FALSE(run.main->informationCheckObject->activeSelf());
    EXPECT_FALSE(asked(Type::TitleNews));  // a shown version notice ends the chain
}

struct VersionOkCase {
    const char* name;
    const char* url;
    // Compared whole and in order, so a second page opened by the same press fails the case.
    std::vector<std::string> opened;  // by the OK button, in order
};

class VersionNoticeOkTest : public NoticesTest, public ::testing::WithParamInterface<VersionOkCase> {};

void PrintTo(const VersionOkCase& c, std::ostream* os) { *os << c.name; }

// Both an empty address and one that is not a web page lead to the store page. The notice also
// carries a reward of 5, which shows that the version action runs the ordinary answer too.
TEST_P(VersionNoticeOkTest, TheOkButtonOpensTheStorePageUnlessTheNoticeNamesAWebPage) {
    const VersionOkCase& c = GetParam();
    Serve({{3, test_support::ServerReply::Json(
                   List(Notice(std::string(R"("dispType":3,"intervalType":106,)") +
                               R"("incentiveType":21,"incentiveVolume":5,"url":")" + c.url + "\"")))}});
    run = Build();
    StepTo(0.5);
    ASSERT_TRUE(NextReply());
    ASSERT_TRUE(windowOpen());
    const int diamonds = run.save->data.diamondPoint;
    // The opener keeps a running list, so only the entries after this count belong to the button
    // press.
    const auto before = engine::sdk::UrlOpener::Current().opened().size();
    engine::SendMessage(ok(), "OnClick", engine::MessageArg{}, engine::SendOptions::DontRequireReceiver);
    const auto opened = engine::sdk::UrlOpener::Current().opened();
    EXPECT_EQ(std::vector<std::string>(opened.begin() + static_cast<std::ptrdiff_t>(before), opened.end()), c.opened);
    // The ordinary answer came first: the notice's reward.
    EXPECT_EQ(run.save->data.diamondPoint, diamonds + 5);
    EXPECT_FALSE(windowOpen());
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, VersionNoticeOkTest,
    ::testing::Values(VersionOkCase{"NoAddress", "", {"market://details?id=com.brightvale.burrowbay"}},
                      VersionOkCase{"OwnPage", "https://example.org/update", {"https://example.org/update"}},
                      VersionOkCase{"NotAWebPage", "javascript:x", {"market://details?id=com.brightvale.burrowbay"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NoticesTest, WithBothButtonsHiddenNoWindowOpens) {
    StartWithFailedVersionCheck(
        {{0, test_support::ServerReply::Json(List(Notice(R"("textOk":"","textCode":1,"textNg":"x")")))}});
    // An empty textOk hides OK and textCode 1 hides the other button. The notice is still the
    // chosen one, index 0, but a window without a way to answer must not open.
    Ask(Type::TitleRate);
    EXPECT_EQ(run.main->attributeIndex, 0);
    EXPECT_FALSE(ok()->activeSelf());
    EXPECT_FALSE(ng()->activeSelf());
    EXPECT_FALSE(windowOpen());
}

// ---- Answers ----

TEST_F(NoticesTest, OkGrantsTheRewardMarksItTakenAndSavesAtOnce) {
    StartWithFailedVersionCheck({{0, test_support::ServerReply::Json(List(Notice(
                                         R"("id":3,"isOneTimeOnly":-1,"incentiveType":3,"incentiveVolume":3)")))}});
    // Starts at 1 so the reward of 3 gives 4, which tells adding from overwriting.
    run.save->data.chancePoint = 1;
    Ask(Type::TitleRate);
    ASSERT_TRUE(windowOpen());
    // The OK button as the player presses it: the answer, then the window closes.
    engine::SendMessage(ok(), "OnClick", engine::MessageArg{}, engine::SendOptions::DontRequireReceiver);
    EXPECT_FALSE(run.main->informationDialog->openFlag());
    EXPECT_EQ(run.save->data.chancePoint, 4);
    // The taken mark is a digit counted from the right by notice id: id 3 gives "100", as id 4
    // gives "1000" further down.
    EXPECT_EQ(run.save->data.incentiveParam, "100");
    EXPECT_TRUE(run.save->GetDialogOkIdList(3));
    // Stored already: a run killed now keeps the lives and the taken digit.
    using Int = SaveData::tbl_data_int_index;
    // Read from the database with no frame in between, so the answer itself must have saved.
    EXPECT_EQ(run.orm->GetDataInt(static_cast<int>(Int::chancePoint)).Data, 4);
    EXPECT_EQ(run.orm->GetDataStr(static_cast<int>(SaveData::tbl_data_str_index::incentiveParam)).Data, "100");
}

struct RewardCase {
    int type;
    // Pointer to the counter that the type raises; null means no counter may change.
    int SaveData::Data::*counter;
};

TEST_F(NoticesTest, EachRewardTypeRaisesItsCounterAndOthersNone) {
    StartWithFailedVersionCheck({});
    const RewardCase cases[] = {{1, &SaveData::Data::continuePoint},
                                {2, &SaveData::Data::hammerPoint},
                                {21, &SaveData::Data::diamondPoint},
                                {7, nullptr}};
    // One run serves all the cases, so the totals carry over and each round takes its own copy of
    // the record first.
    for (const RewardCase& c : cases) {
        SCOPED_TRACE(c.type);
        const SaveData::Data before = run.save->data;
        // The reply is built by hand and attributeIndex set to it, which leaves out the server and
        // the choosing and tests the answer alone.
        run.main->incentiveFlag = MainManager::IncentiveFlag{};
        MainManager::IncentiveFlag::Attribute notice;
        notice.id = 4;
        notice.incentiveType = c.type;
        notice.incentiveVolume = 6;
        run.main->incentiveFlag->incentive_list.push_back(notice);
        run.main->attributeIndex = 0;
        run.main->InformationDialogPositive();
        // The whole record is compared, so a reward landing in a wrong counter fails as well. For
        // type 7 only the taken digit may differ from the copy.
        SaveData::Data expected = before;
        expected.incentiveParam = "1000";
        if (c.counter) expected.*(c.counter) += 6;
        EXPECT_EQ(run.save->data, expected);
    }
}

TEST_F(NoticesTest, TheTickedBoxHidesTheNewsForFourDaysOnEitherAnswer) {
    for (const char* answer : {"InformationDialogPositive", "InformationDialogNegative"}) {
        SCOPED_TRACE(answer);
        Restart();
        // A stored day count from the first round would hide the news in the second, and the
        // window would not open.
        engine::Settings::DeleteKey(MainManager::NewsLaterDayKey);
        StartWithFailedVersionCheck(
            {{4, test_support::ServerReply::Json(List(Notice(R"("dispType":4,"intervalType":106)")))}});
        Ask(Type::TitleNews);
        ASSERT_TRUE(windowOpen());
        engine::SendMessage(run.main->informationCheckObject.get(), "OnClick", engine::MessageArg{},
                            engine::SendOptions::DontRequireReceiver);
        EXPECT_TRUE(run.main->newsLater);
        EXPECT_EQ(run.main->informationCheckSprite->alpha(), 1.0f);
        // Sent by name to the manager's object, so one loop covers both answers.
        engine::SendMessage(run.main->gameObject(), answer);
        EXPECT_EQ(MainManager::NewsLaterDay(), 4);
    }
}

TEST_F(NoticesTest, UntickedOrNotNewsLeavesTheNewsDaysAlone) {
    StartWithFailedVersionCheck({});
    // Three states in turn: news with the box unticked, ticked but with type 0, then unticked
    // again. The key must stay absent, not merely hold 0.
    run.main->SetNewsLater(4);
    EXPECT_FALSE(engine::Settings::HasKey(MainManager::NewsLaterDayKey));
    run.main->CheckNewsLater();
    run.main->SetNewsLater(0);
    EXPECT_FALSE(engine::Settings::HasKey(MainManager::NewsLaterDayKey));
    run.main->CheckNewsLater();  // unticked again
    EXPECT_FALSE(run.main->newsLater);
    EXPECT_EQ(run.main->informationCheckSprite->alpha(), 0.0f);
}

TEST_F(NoticesTest, NgCountsARefusalOfAOneTimeNoticeOnly) {
    // isOneTimeOnly -1 marks the one-time notice; id 7 keeps the usual 0, so its refusal must
    // leave the count at 0.
    StartWithFailedVersionCheck({{0, test_support::ServerReply::Json(List(Notice(R"("id":6,"isOneTimeOnly":-1)")))},
                                 {1, test_support::ServerReply::Json(List(Notice(R"("id":7)")))}});
    Ask(Type::TitleRate);
    engine::SendMessage(ng(), "OnClick", engine::MessageArg{}, engine::SendOptions::DontRequireReceiver);
    EXPECT_EQ(run.save->GetDialogNo(6), 1);
    Ask(Type::StageStartRate);
    run.main->InformationDialogNegative();
    EXPECT_EQ(run.save->GetDialogNo(7), 0);
}

struct UrlCase {
    const char* url;
    bool opened;
};

TEST_F(NoticesTest, OkOpensOnlyAWebAddress) {
    StartWithFailedVersionCheck({});
    const UrlCase cases[] = {{"javascript:x", false},
                             {"https://example.org", true},
                             {"HTTP://example.org/a", true},
                             {"market://details", false},
                             {"", false},
                             {"file:///etc/passwd", false}};
    for (const UrlCase& c : cases) {
        SCOPED_TRACE(c.url);
        run.main->incentiveFlag = MainManager::IncentiveFlag{};
        MainManager::IncentiveFlag::Attribute notice;
        notice.url = c.url;
        run.main->incentiveFlag->incentive_list.push_back(notice);
        run.main->attributeIndex = 0;
        const auto before = engine::sdk::UrlOpener::Current().opened().size();
        run.main->InformationDialogPositive();
        const auto opened = engine::sdk::UrlOpener::Current().opened();
        // ASSERT stops here on a wrong count, so back() below is never called on an empty list.
        ASSERT_EQ(opened.size(), before + (c.opened ? 1 : 0));
        if (c.opened) {
            EXPECT_EQ(opened.back(), c.url);
        }
    }
}

TEST_F(NoticesTest, AnswersWithoutANoticeOnShowDoNothing) {
    StartWithFailedVersionCheck({});
    const SaveData::Data before = run.save->data;
    // Index -1 stands for no notice on show. All three answers must accept it and leave the record
    // equal to the copy.
    run.main->attributeIndex = -1;
    run.main->InformationDialogPositive();
    run.main->InformationDialogNegative();
    run.main->InformationDialogNeutral();
    run.main->attributeIndex = 5;  // past the end of the last reply
    run.main->InformationDialogPositive();
    EXPECT_EQ(run.save->data, before);
}

TEST_F(NoticesTest, TheDelayedOpeningOpensTheWindowWhenItsTimerRunsOut) {
    StartWithFailedVersionCheck({});
    // 0.25 less a step of 0.2 leaves 0.05 and the window stays shut; the next 0.1 takes the timer
    // to about -0.05 and opens it. The final check allows for this overshoot.
    run.main->dialogOpenTimer = 0.25f;
    eng().Step(0.2f);
    EXPECT_FALSE(windowOpen());
    eng().Step(0.1f);
    EXPECT_TRUE(windowOpen());
    EXPECT_LE(run.main->dialogOpenTimer, 0.0f);
}

}  // namespace
}  // namespace maintest
