// The event window of the stage-select screen against a local game server with a real save and a
// fixed clock: what the event check decides, the board bounds, the version gate, the score
// uploads and their resend, the reward and ranking rows, the hand-over to stage play, and the
// dormant weekly twin.
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/ActiveScene.h"
#include "app/Header.h"
#include "engine/sdk/url_opener.h"
#include "engine/store/store.h"
#include "foundation/core/Global.h"
#include "foundation/ui/MessageWindow.h"
#include "online/EventRankingManager.h"
#include "online/RankingManager.h"
#include "online/RewardIndex.h"
#include "online/WeeklyEventRankingManager.h"
#include "puzzle/BlockManager.h"
#include "stage/StageModeManager.h"
#include "stage/StageSelectManager.h"
#include "stage_tables/Event1StageData.h"
#include "storage/ORMAccess.h"
#include "tests/foundation/net/web_client_fixture.h"
#include "tests/stage/stage_select_fixture.h"

namespace {
using Form = std::vector<std::pair<std::string, std::string>>;
using Mode = WorldManager::Mode;
using test_support::ServerReply;

// The check goes out when the screen opens, the rewards follow an accepted event, the ranks are
// asked for by the ranking tab, and scores go out from play or as a resend.
constexpr const char* kCheck = "/battle/LoadCurrentEvent";
constexpr const char* kRewards = "/battle/LoadEventRewards";
constexpr const char* kRank = "/battle/LoadEventUserRank";
constexpr const char* kScore = "/battle/insertEventUserScore";

// One event record as the server sends it. The kind is 0 for a best score, 1 for a stage map and 2
// for an accumulated total; 3 serves as an unknown kind. The extra text goes in just before the
// closing brace, so it must begin with a comma.
std::string Dto(int id, int kind, const std::string& extra = "") {
    return "{\"eventId\":" + std::to_string(id) + ",\"rankingType02\":" + std::to_string(kind) +
           ",\"activeFlag\":1,\"eventName\":\"春\",\"eventNameEn\":\"Spring\",\"ttlStartDatetime\":\"4/1\","
           "\"ttlEndDatetime\":\"4/7\"" +
           extra + "}";
}
// Wraps a record into the reply to the check. isTtlStart is 1 for a running event and 0 for one
// only announced, value is the score the server holds for the player, and bean names the key the
// record is stored under.
std::string Check(const std::string& dto, int isTtlStart = 1, int value = 0,
                  const std::string& bean = "EventInfoBean") {
    return "{\"" + bean + "\":" + dto + ",\"isTtlStart\":" + std::to_string(isTtlStart) +
           ",\"eventUserValue01\":" + std::to_string(value) + ",\"marketURL\":\"market://details?id=x\"}";
}
// One reward entry. For ranking events start and end are the first and last rank; for a stage map
// the end is the stage to clear.
std::string Reward(int start, int end, int cat, int id, int volume) {
    return "{\"id\":1,\"ptNeededStart\":" + std::to_string(start) + ",\"ptNeededEnd\":" + std::to_string(end) +
           ",\"presentCatId\":" + std::to_string(cat) + ",\"presentId\":" + std::to_string(id) +
           ",\"presentVolume\":" + std::to_string(volume) + ",\"description\":\"ごほうび\",\"descriptionEn\":\"Gift\"}";
}
// The list is inserted as it stands, so a case can pass an empty list or a null entry.
std::string Rewards(const std::string& list) { return "{\"EventRewardBeanList\":[" + list + "]}"; }

// The replies to the check and the rewards decide what the window shows, so a test sets them
// before it opens the screen and then reads the components and the forms that were sent.
class EventWindowTest : public stagetest::StageSelectTest {
protected:
    void SetUp() override {
        if (!webtest::Certificates()) GTEST_SKIP() << "no openssl tool for the test certificates";
        // The server must exist before its address and certificate go into the app configuration,
        // and both must be there before the screen opens and sends its check.
        server = std::make_unique<test_support::LocalHttpServer>(webtest::Certificates()->loopback());
        eng().app().config["server"] = server->baseUrl();
        eng().app().config["ca_file"] = webtest::Certificates()->caFile();
        // Defaults for tests that do not care: scores are accepted and there is one reward for
        // ranks 1 to 10. A test replaces them by setting the same path again before OpenWith.
        server->On(kScore, ServerReply::Json("{}"));
        server->On(kRewards, ServerReply::Json(Rewards(Reward(1, 10, 1, 1, 5))));
        // A fixed moment, which the ranking cache test later moves forward.
        clock().SetUtc(engine::DateTime::Make(2026, 4, 2, 12, 0, 0));
    }

    // The screen opened with the check answered by `reply`, past the replies it set off.
    void OpenWith(ServerReply reply, const std::function<void()>& before = {}) {
        // Set before Open, because opening the screen is what sends the check.
        server->On(kCheck, std::move(reply));
        // The device id and the test's own changes to the save go in through this callback, so the
        // check already works with them.
        Open(0, 250, [&] {
            Global::deviceId = "device-1";
            if (before) before();
        });
        // Looked up anew at each call, so after a second OpenWith the pointers belong to the
        // screen opened last.
        event = engine::FindObjectOfType<EventRankingManager>();
        weekly = engine::FindObjectOfType<WeeklyEventRankingManager>();
        ASSERT_NE(event, nullptr);
        ASSERT_NE(weekly, nullptr);
        // The count covers all requests since SetUp. On a second OpenWith in one test it is
        // already reached, and Settle does the waiting.
        ASSERT_TRUE(webtest::FramesUntil(
            eng(), [&] { return server->requestCount() >= 1; }, 3000))
            << "no event check";
        Settle();
    }
    // Frames while requests may still be under way.
    void Settle() {
        // 150 frames are 2.5 seconds of game time. The sleeps add at least 0.6 seconds of real
        // time, which the real connection to the server needs to answer.
        for (int i = 0; i < 150; ++i) {
            eng().Step(1.0f / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(4));
        }
    }
    // Forms sent to one path in the order they arrived, so [0] is the first and back() the newest.
    std::vector<Form> Sent(const std::string& path) const {
        std::vector<Form> out;
        for (const auto& r : server->requests())
            if (r.path == path) out.push_back(r.form);
        return out;
    }
    static std::string Field(const Form& form, const std::string& name) {
        for (const auto& [k, v] : form)
            if (k == name) return v;
        // Differs from an empty value, so a field that was not sent cannot pass for one sent
        // empty.
        return "<none>";
    }
    // True only when the lock picture shows and the collider is off, so both halves of the lock
    // are checked together.
    bool ButtonLocked() const {
        return event->eventButtonLockSprite->activeSelf() && !event->eventButtonCollider->enabled();
    }
    bool PlayLocked() const {
        return event->playEventButtonLock->activeSelf() && !event->playEventButtonCollider->enabled();
    }
    // Called from the callback of OpenWith, so the language is set before the screen writes its
    // texts.
    static void English() {
        engine::Settings::SetInt("Setting_Language_Key", 1);
        engine::Settings::SetInt("Setting_Language_Button_Key", 1);
    }

    std::unique_ptr<test_support::LocalHttpServer> server;
    // Both pointers refer to components of the scene and own nothing; they are null until OpenWith
    // has run.
    EventRankingManager* event = nullptr;
    WeeklyEventRankingManager* weekly = nullptr;
};

TEST_F(EventWindowTest, ARunningTimeAttackEventUnlocksTheButtonAndPlay) {
    OpenWith(ServerReply::Json(Check(Dto(12, 0, ",\"eventState01\":7,\"eventState02\":6"), 1, 300)));
    EXPECT_EQ(EventRankingManager::EventId, 12);
    EXPECT_EQ(EventRankingManager::CurrentScore, 300);
    EXPECT_FALSE(ButtonLocked());
    EXPECT_FALSE(PlayLocked());
    EXPECT_EQ(EventRankingManager::MarketURL, "market://details?id=x");
    EXPECT_TRUE(event->rankingButton->activeSelf());
    // eventState01 is the height and eventState02 the width, so 7 and 6 give a board 6 wide and 7
    // high.
    EXPECT_EQ(event->eventStageWidth, 6);
    EXPECT_EQ(event->eventStageHeight, 7);
    // The check ran once and asked with the device; the gift tab loaded the rewards at once.
    ASSERT_EQ(Sent(kCheck).size(), 1u);
    EXPECT_EQ(Field(Sent(kCheck)[0], "device_id"), "device-1");
    ASSERT_EQ(Sent(kRewards).size(), 1u);
    EXPECT_EQ(Field(Sent(kRewards)[0], "event_id"), "12");
    EXPECT_EQ(event->rewardIndexList.size(), 1u);
    // The room tutorial is not done here: no balloon.
    EXPECT_FALSE(event->baloon->activeSelf());
}

// A reply to the check that must not lead to an event.
struct NoEventCase {
    const char* name;
    ServerReply reply;
    // Whether the request to open the window at start, set before the check, is still there
    // afterwards. It stays when the reply is JSON under a good status, even without a usable
    // event, and is cleared when the body is not JSON or the server fails.
    bool startOpenKept;
};

class EventCheckNoEvent : public EventWindowTest, public ::testing::WithParamInterface<NoEventCase> {};

TEST_P(EventCheckNoEvent, LeavesTheButtonLocked) {
    const NoEventCase& c = GetParam();
    // The flag starts out true in every case, so a cleared flag can be told from one never set.
    OpenWith(c.reply, [] { Header::EventWindowStartOpen = true; });
    EXPECT_EQ(EventRankingManager::EventId, -1);
    EXPECT_TRUE(ButtonLocked());
    EXPECT_TRUE(PlayLocked());
    EXPECT_FALSE(event->baloon->activeSelf());
    EXPECT_EQ(Header::EventWindowStartOpen, c.startOpenKept);
    // Nothing of the event reached the save record.
    EXPECT_EQ(record().eventId, 0);
    EXPECT_TRUE(Sent(kRewards).empty());
}

// Each case breaks one thing: the active flag, the kind, the id, the record itself, its type, the
// JSON or the status. The names become parts of the test names, where googletest allows no spaces.
INSTANTIATE_TEST_SUITE_P(
    Table, EventCheckNoEvent,
    ::testing::Values(
        NoEventCase{"Inactive", ServerReply::Json(Check("{\"eventId\":5,\"rankingType02\":0,\"activeFlag\":0}")), true},
        NoEventCase{"UnknownKind", ServerReply::Json(Check(Dto(5, 3))), true},
        NoEventCase{"NoEventId", ServerReply::Json(Check("{\"rankingType02\":2,\"activeFlag\":1}")), true},
        NoEventCase{"NoRecord", ServerReply::Json("{\"isTtlStart\":1}"), true},
        NoEventCase{"Unreadable", ServerReply::Json("{\"EventInfoBean\":5}"), true},
        NoEventCase{"NotJson", ServerReply::Json("<html>"), false},
        NoEventCase{"ServerError", ServerReply::Json("{}", 500), false}),
    [](const ::testing::TestParamInfo<NoEventCase>& info) { return std::string(info.param.name); });

TEST_F(EventWindowTest, TheSecondRecordStandsInForAMissingFirst) {
    // The reply has no "EventInfoBean" key at all, only the second one.
    OpenWith(ServerReply::Json(Check(Dto(21, 0), 1, 0, "EventInfoBean2")));
    EXPECT_EQ(EventRankingManager::EventId, 21);
    EXPECT_FALSE(ButtonLocked());
}

TEST_F(EventWindowTest, AnAnnouncedEventOpensTheWindowButNotPlay) {
    // isTtlStart is 0, so the player can look at the event but not play it yet.
    OpenWith(ServerReply::Json(Check(Dto(12, 0), 0)));
    EXPECT_FALSE(ButtonLocked());
    EXPECT_TRUE(PlayLocked());
    EXPECT_FALSE(event->baloon->activeSelf());
}

// The first four numbers go into ClampBoard, the other four are what must come out.
struct BoardCase {
    int width, height, time, colors;
    int wantWidth, wantHeight, wantTime, wantColors;
};

TEST(EventBoard, ClampsToWhatTheBoardCanPlay) {
    // Widths of 0 and -1 and heights of 10 and 12 become 9. Boards of 2x1 and 1x2 grow to 3x3, yet
    // 2x5 stays, so a side of 2 is allowed when the other is long enough. Times of 0 and 1 become
    // 60 while 2 stays. Color counts of 2 and 6 become 5 while 3 and 4 stay.
    const BoardCase cases[] = {
        {0, 12, 60, 5, 9, 9, 60, 5}, {2, 1, 60, 5, 3, 3, 60, 5}, {2, 5, 60, 5, 2, 5, 60, 5},
        {9, 9, 1, 5, 9, 9, 60, 5},   {9, 9, 2, 6, 9, 9, 2, 5},   {9, 9, 60, 3, 9, 9, 60, 3},
        {-1, 10, 0, 2, 9, 9, 60, 5}, {1, 2, 30, 4, 3, 3, 30, 4},
    };
    for (const BoardCase& c : cases) {
        const EventRankingBase::Board b = EventRankingBase::ClampBoard(c.width, c.height, c.time, c.colors);
        EXPECT_EQ(b.width, c.wantWidth) << c.width << "x" << c.height;
        EXPECT_EQ(b.height, c.wantHeight) << c.width << "x" << c.height;
        EXPECT_EQ(b.time, c.wantTime) << c.time;
        EXPECT_EQ(b.colors, c.wantColors) << c.colors;
    }
}

TEST_F(EventWindowTest, AnAccumulatedEventOfANewIdStartsTheTotalAtZero) {
    EventRankingManager::SaveSuccess = false;  // an upload of this run got no answer
    // The save knows event 39 with a total of 500 and the server reports event 40 with 70. The
    // change of id is what resets the total.
    OpenWith(ServerReply::Json(Check(Dto(40, 2), 1, 70)), [&] {
        record().eventId = 39;
        record().eventScore = 500;
    });
    EXPECT_EQ(record().eventId, 40);
    EXPECT_EQ(record().eventScore, 0);
    EXPECT_TRUE(event->accumulationEventFlag);
    // The resend compares the zeroed total with the server's: nothing stale went out.
    for (const Form& f : Sent(kScore)) EXPECT_NE(Field(f, "user_value01"), "500");
}

TEST_F(EventWindowTest, ANewStageMapEventClearsTheMapAndUploadsProgress) {
    // For a stage map eventState01 is the number of the stage data, not a board height; it comes
    // back as EventDataNo 2 below. rankingType03 is the stage number the version gate looks at.
    OpenWith(ServerReply::Json(Check(Dto(50, 1, ",\"rankingType03\":3,\"eventState01\":2"))), [&] {
        record().eventId = 49;
        // Progress of the old event lies in two places, the star list and the stage table, and
        // both must be cleared.
        run.save->stageStarsData.eventStage1 = {3, 2};
        run.orm->UpdateStage(static_cast<int>(Mode::Event1), 1, 3);
        run.orm->UpdateStage(static_cast<int>(Mode::Normal), 1, 2);
    });
    EXPECT_EQ(record().eventId, 50);
    EXPECT_TRUE(run.save->stageStarsData.eventStage1.empty());
    ASSERT_FALSE(Sent(kScore).empty());
    // Zero in both fields shows that the map was cleared before the progress was read for the
    // upload. In the other order the old stars would have been sent as progress in event 50.
    EXPECT_EQ(Field(Sent(kScore)[0], "user_value01"), "0");
    EXPECT_EQ(Field(Sent(kScore)[0], "user_value03"), "0");
    EXPECT_TRUE(EventRankingManager::SaveSuccessOldMap);
    // A stage map has no ranking, unlike the time attack event, where this button shows.
    EXPECT_FALSE(event->rankingButton->activeSelf());
    // The gate passed: a playable announced-and-open event unlocks play.
    EXPECT_FALSE(PlayLocked());
    event->SetEventData();
    EXPECT_EQ(Event1StageData::EventDataNo, 2);
    EXPECT_TRUE(StageSelectManager::StageEventFlag);
    EXPECT_FALSE(StageModeManager::WeeklyEvent);
}

// Rewards and a stage number the app either knows or does not know; playable is the verdict
// expected from them.
struct GateCase {
    const char* name;
    std::string rewards;
    int stageNo;
    bool playable;
};

class VersionGate : public EventWindowTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(VersionGate, LocksPlayAndPreparesTheUpdateWindow) {
    const GateCase& c = GetParam();
    // Each case runs as a running and as an announced event. The ids 61 and 60 differ, so the
    // second pass meets a new event again.
    for (int isTtlStart : {1, 0}) {
        SCOPED_TRACE(isTtlStart);
        server->On(kRewards, ServerReply::Json(c.rewards));
        OpenWith(ServerReply::Json(
            Check(Dto(60 + isTtlStart, 1, ",\"rankingType03\":" + std::to_string(c.stageNo)), isTtlStart)));
        // Play stays locked for either reason: the gate failed or the event has not started.
        EXPECT_EQ(PlayLocked(), !c.playable || isTtlStart == 0);
        // The update window is prepared only for a running event. An announced one is locked
        // anyway and asks for no update.
        EXPECT_EQ(event->versionUpFlag, !c.playable && isTtlStart != 0);
        if (!c.playable && isTtlStart != 0) {
            EXPECT_EQ(event->versionUpWindow->text(), "アプリのバージョンが\n古いので参加できません。");
            // The window opens with the event window.
            Header* header = engine::FindObjectOfType<Header>();
            // The prepared window waits for this call. Opening the event window shows it and uses
            // up the flag, so it is not shown twice.
            header->OpenEventWindow();
            Frames(2);
            EXPECT_FALSE(event->versionUpFlag);
            EXPECT_TRUE(event->versionUpWindow->openFlag());
        }
    }
}

// The limits from both sides: in category 41 id 31 passes and 32 does not, and stage number 7
// passes and 8 does not. A present id of 0 locks play even with a good entry after it, a null
// entry is passed over, and an empty list locks play.
INSTANTIATE_TEST_SUITE_P(
    Table, VersionGate,
    ::testing::Values(GateCase{"Dog31", Rewards(Reward(0, 3, 41, 31, 1)), 7, true},
                      GateCase{"Dog32", Rewards(Reward(0, 3, 41, 32, 1)), 7, false},
                      GateCase{"PresentZero", Rewards(Reward(0, 3, 1, 0, 1) + "," + Reward(0, 4, 1, 2, 1)), 7, false},
                      GateCase{"NullEntrySkipped", Rewards("null," + Reward(0, 4, 1, 2, 1)), 7, true},
                      GateCase{"NoRewards", Rewards(""), 7, false},
                      GateCase{"StageNumber8", Rewards(Reward(0, 3, 1, 1, 1)), 8, false}),
    [](const ::testing::TestParamInfo<GateCase>& info) { return std::string(info.param.name); });

TEST_F(EventWindowTest, ABestScoreIsSentOnlyAboveTheKnownOneAndResentAfterAFailure) {
    OpenWith(ServerReply::Json(Check(Dto(12, 0), 1, 300)));
    // SetEventData, which sets this flag for play, is not called here, so the test sets it for a
    // best-score event.
    StageModeManager::AccumulationEventFlag = false;
    // Opening the screen may have sent a score already, so the test counts from here.
    const size_t before = Sent(kScore).size();
    // Equal to the 300 the server reported, so it is no new best.
    EventRankingManager::SaveUserEventData(300);
    Settle();
    EXPECT_EQ(Sent(kScore).size(), before);

    // The upload of 301 fails: kept, and sent again at the next check while the server holds less.
    server->On(kScore, ServerReply::Json("{}", 500));
    // A filled ranking cache, to show that a new best drops it even though its upload fails.
    EventRankingManager::eventRankList.emplace();
    EventRankingManager::SaveUserEventData(301);
    EXPECT_FALSE(EventRankingManager::eventRankList);
    Settle();
    // Exactly one more form: the failed upload is not repeated by itself while the frames run.
    ASSERT_EQ(Sent(kScore).size(), before + 1);
    EXPECT_EQ(Field(Sent(kScore).back(), "user_value01"), "301");
    EXPECT_FALSE(EventRankingManager::SaveSuccess);

    server->On(kScore, ServerReply::Json("{}"));
    // Opening the screen again repeats the check. The server still reports 300, which is below the
    // kept 301, so the score goes out once more.
    Load();
    Settle();
    ASSERT_EQ(Sent(kScore).size(), before + 2);
    EXPECT_EQ(Field(Sent(kScore).back(), "user_value01"), "301");
    EXPECT_TRUE(EventRankingManager::SaveSuccess);

    // Answered: the next check sends nothing more.
    Load();
    Settle();
    // The check still says 300, so it is the recorded success, not the server's value, that stops
    // another upload.
    EXPECT_EQ(Sent(kScore).size(), before + 2);
}

TEST_F(EventWindowTest, AFailedBestIsDroppedOnceTheServerHoldsIt) {
    OpenWith(ServerReply::Json(Check(Dto(12, 0), 1, 100)));
    server->On(kScore, ServerReply::Json("{}", 500));
    EventRankingManager::SaveUserEventData(150);
    Settle();
    const size_t sent = Sent(kScore).size();
    // The server now holds 150, the same as the failed best. Nothing is left to send, and the
    // upload counts as done.
    server->On(kCheck, ServerReply::Json(Check(Dto(12, 0), 1, 150)));
    Load();
    Settle();
    EXPECT_EQ(Sent(kScore).size(), sent);
    EXPECT_TRUE(EventRankingManager::SaveSuccess);
}

// The language and the event kind decide how the same kind of reward row is worded.
struct RewardTextCase {
    const char* name;
    bool english;
    int kind;
    const char* rank;
    const char* item;
};

class RewardTexts : public EventWindowTest, public ::testing::WithParamInterface<RewardTextCase> {};

TEST_P(RewardTexts, NameTheRangeOrTheStage) {
    const RewardTextCase& c = GetParam();
    // The start is 1 in both forms. A ranking row names both ends, "1 ～ 10", while a stage row
    // names only the end, here 7.
    server->On(kRewards, ServerReply::Json(Rewards(Reward(1, c.kind == 1 ? 7 : 10, 1, 1, 5))));
    OpenWith(ServerReply::Json(Check(Dto(12, c.kind))), [&] {
        if (c.english) English();
    });
    // Max is no real tab, so Gift is not the current one when SwitchTab runs.
    event->tabMode = EventRankingBase::TabMode::Max;
    event->SwitchTab("Gift");
    ASSERT_FALSE(event->rewardIndexList.empty());
    RewardIndex* row = event->rewardIndexList[0].get();
    EXPECT_EQ(row->getRankLabel->text(), c.rank);
    EXPECT_EQ(row->itemNameLabel->text(), c.item);
    EXPECT_EQ(row->getCountLabel->text(), "5");
    // The amount is kept as a number beside its label; both come from presentVolume.
    EXPECT_EQ(row->elementVolume, 5);
}

INSTANTIATE_TEST_SUITE_P(Table, RewardTexts,
                         ::testing::Values(RewardTextCase{"RankEnglish", true, 0, "Rank.1 ～ 10", "Gift"},
                                           RewardTextCase{"RankJapanese", false, 0, "1位 ～ 10位", "ごほうび"},
                                           RewardTextCase{"StageEnglish", true, 1, "Stage 7 Clear", "Gift"},
                                           RewardTextCase{"StageJapanese", false, 1, "ステージ7クリア", "ごほうび"}),
                         [](const ::testing::TestParamInfo<RewardTextCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(EventWindowTest, TheHowToTextLeavesOutAnAbsentDescription) {
    // The second description is left out. In the expected text below only blank lines stand
    // between the first and the third, with no heading or placeholder for it.
    OpenWith(ServerReply::Json(Check(Dto(12, 0, ",\"description01En\":\"Play.\",\"description03En\":\"Be kind.\""))),
             [] { English(); });
    // The header writes the texts in the current language as it opens the window.
    engine::FindObjectOfType<Header>()->OpenEventWindow();
    EXPECT_TRUE(event->eventWindow->openFlag());
    EXPECT_EQ(event->rewardIndexList[0]->getRankLabel->text(), "Rank.1 ～ 10");
    EXPECT_EQ(event->informationLabel->text(),
              "Spring\n\nEvent period:\n4/1 ～ 4/7\n\n◆Information:\nPlay.\n\n\n\n◆Notes:\nBe kind.\n\n");
}

// Builds a ranking with ranks from 1 up and scores from 900 down, so the entry of rank n has 901 -
// n points. With zeroFirst the first entry has 0 instead. The player's own record has rank 4 and
// 897 points, which fits the same row of numbers.
std::string RankReply(int entries, bool zeroFirst) {
    std::string list;
    for (int i = 0; i < entries; ++i)
        list += std::string(i ? "," : "") + "{\"deviceId\":\"d\",\"userRank\":" + std::to_string(i + 1) +
                ",\"userName\":\"u" + std::to_string(i + 1) +
                "\",\"countryCode\":\"jp\",\"updateDatetime\":\"4/2\","
                "\"userValue\":" +
                std::to_string(zeroFirst && i == 0 ? 0 : 900 - i) + "}";
    return "{\"SelfUserRankDto\":{\"deviceId\":\"device-1\",\"userRank\":4,\"userName\":\"me\",\"userValue\":897},"
           "\"EventUserRankDtoList\":[" +
           list + "]}";
}

TEST_F(EventWindowTest, RankingRowsSkipEntriesWithoutAScoreAndStopAtTwenty) {
    server->On(kRank, ServerReply::Json(RankReply(25, true)));
    OpenWith(ServerReply::Json(Check(Dto(12, 0))));
    // Sends the request and keeps touchFlag up until the reply is handled, which is what the wait
    // below looks for.
    event->SetRanking();
    ASSERT_TRUE(webtest::FramesUntil(
        eng(), [&] { return !event->touchFlag; }, 3000));
    ASSERT_EQ(Sent(kRank).size(), 1u);
    EXPECT_EQ(Field(Sent(kRank)[0], "type_id"), "1");
    EXPECT_EQ(Field(Sent(kRank)[0], "event_id"), "12");
    // 20 of the 25 entries are laid out; the first has no score and gets no row.
    EXPECT_EQ(event->rankNum, 20);
    // The limit of 20 counts entries, not rows: the skipped first one is not made up for by entry
    // 21.
    ASSERT_EQ(event->indexList.size(), 19u);
    EXPECT_EQ(event->indexList[0]->rank->text(), "2th");
    // The first row belongs to the second entry, so its score is 900 - 1.
    EXPECT_EQ(event->indexList[0]->point->text(), "899");
    EXPECT_EQ(event->selfRankLabel->text(), "現在の順位 : [2222FF]4位");
    // Cached: a second look sends nothing, until 600 s have passed.
    event->SetRanking();
    EXPECT_EQ(Sent(kRank).size(), 1u);
    // 12:10:30 is 630 seconds after the fixed start, 30 past the limit.
    clock().SetUtc(engine::DateTime::Make(2026, 4, 2, 12, 10, 30));
    event->SetRanking();
    ASSERT_TRUE(webtest::FramesUntil(
        eng(), [&] { return !event->touchFlag; }, 3000));
    EXPECT_EQ(Sent(kRank).size(), 2u);
}

// The ranking tab takes the window from the how-to and reward pages, and either tab takes it back.
TEST_F(EventWindowTest, TheRankingTabHidesThePagesAndTheOtherTabsBringThemBack) {
    server->On(kRank, ServerReply::Json(RankReply(3, true)));
    server->On(kRewards, ServerReply::Json(Rewards(Reward(1, 10, 1, 1, 5))));
    OpenWith(ServerReply::Json(Check(Dto(12, 0))));
    // The how-to page is opened first, so there is a page for the ranking to hide.
    event->SwitchTab("HowTo");
    ASSERT_TRUE(event->informationWindow->activeSelf());
    event->SwitchTab("Star");
    ASSERT_TRUE(webtest::FramesUntil(
        eng(), [&] { return !event->touchFlag; }, 3000));
    EXPECT_EQ(event->tabMode, EventRankingBase::TabMode::Star);
    EXPECT_FALSE(event->informationWindow->activeSelf()) << "the how-to page under the ranking";
    EXPECT_FALSE(event->rewardWindow->activeSelf());
    event->SwitchTab("HowTo");
    EXPECT_TRUE(event->informationWindow->activeSelf());
    // The pages are left from the ranking once to each tab, since each tab has to bring its own
    // page back.
    event->SwitchTab("Star");
    event->SwitchTab("Gift");
    // The reward page may need frames to appear, so the test waits for it instead of looking at
    // once.
    ASSERT_TRUE(webtest::FramesUntil(
        eng(), [&] { return event->rewardWindow->activeSelf(); }, 3000));
    EXPECT_FALSE(event->informationWindow->activeSelf());
}

TEST_F(EventWindowTest, PlayHandsTheTimeAttackBoardToStagePlay) {
    // An accumulated event with height 8, width 7, a time of 45 and 4 colors. All lie inside the
    // limits of ClampBoard, so they must arrive unchanged.
    OpenWith(ServerReply::Json(
        Check(Dto(12, 2, ",\"eventState01\":8,\"eventState02\":7,\"eventState03\":45,\"eventState04\":4"))));
    event->SetEventData();
    EXPECT_TRUE(StageModeManager::AccumulationEventFlag);
    // The flag is for stage maps only; there SetEventData turns it on.
    EXPECT_FALSE(StageSelectManager::StageEventFlag);
    EXPECT_FALSE(StageModeManager::WeeklyEvent);
    // The balloon is marked as seen by storing the id of the event, not a plain yes.
    EXPECT_EQ(engine::Settings::GetInt(EventRankingManager::EventBaloonFlagKey), 12);
    EXPECT_FALSE(EventRankingManager::EventBaloonFlag());
    EXPECT_EQ(BlockManager::EventStageWidth, 7);
    EXPECT_EQ(BlockManager::EventStageHeight, 8);
    // The endless stage data holds texts, so time and colors are compared as strings.
    EXPECT_EQ(StageData::endlessEventStageData[static_cast<size_t>(StageData::DataOffset::TimeTotal)], "45");
    EXPECT_EQ(StageData::endlessEventStageData[static_cast<size_t>(StageData::DataOffset::BlockColorTotal)], "4");
}

TEST_F(EventWindowTest, TheStoreButtonOpensOnlyAStoreOrWebAddress) {
    OpenWith(ServerReply::Json(Check(Dto(12, 0))));
    // One market address and one https address, then an empty one and three other schemes that
    // must be ignored.
    const char* addresses[] = {"market://details?id=x", "https://example.test/app", "",
                               "javascript:alert(1)",   "file:///data/x",           "mailto:a@b.test"};
    for (const char* address : addresses) {
        EventRankingManager::MarketURL = address;
        event->SendAppMarket();
    }
    // The opener lists what it opened in order, so this also shows that the four others left no
    // trace.
    EXPECT_EQ(engine::sdk::UrlOpener::Current().opened(),
              (std::vector<std::string>{"market://details?id=x", "https://example.test/app"}));
}

TEST_F(EventWindowTest, NoCheckRunsInTheRoomOrOnTheEventMap) {
    OpenWith(ServerReply::Json(Check(Dto(12, 0))));
    const size_t checks = Sent(kCheck).size();
    // The component in a scene named "Cage" (the room's own builder stands aside for the test).
    const engine::SceneBuilder* room = engine::SceneRegistry::Find("Cage");
    // The builder is copied, because the registration below replaces the entry the pointer refers
    // to.
    const std::optional<engine::SceneBuilder> saved = room ? std::optional<engine::SceneBuilder>(*room) : std::nullopt;
    // A bare scene with just the component, so any check sent here could only come from it.
    engine::SceneRegistry::Register("Cage", [](engine::Scene&) {
        engine::GameObject::Create("EventRanking")->AddComponent<EventRankingManager>();
    });
    engine::SceneManager::LoadScene("Cage");
    ASSERT_TRUE(testsupport::RunUntilSceneActive(eng(), "Cage", 30));
    Settle();
    EXPECT_EQ(Sent(kCheck).size(), checks);
    // The registry outlives this test, so the entry is put back as it was: the saved builder, or
    // none at all.
    if (saved)
        engine::SceneRegistry::Register("Cage", *saved);
    else
        engine::SceneRegistry::Unregister("Cage");

    // On the event map.
    WorldManager::worldMode = Mode::Event1;
    // The screen opens again as before, and only the world mode differs.
    Load();
    Settle();
    EXPECT_EQ(Sent(kCheck).size(), checks);
    // Back on the normal map it runs again.
    WorldManager::worldMode = Mode::Normal;
    Load();
    Settle();
    // One more check shows that the quiet runs above were due to the scene and the map, not to a
    // check that runs only once.
    EXPECT_EQ(Sent(kCheck).size(), checks + 1);
}

TEST_F(EventWindowTest, TheWeeklyTwinStaysDormant) {
    // Level 12 lies between the two level locks, so the event and its weekly twin must differ.
    OpenWith(ServerReply::Json(Check(Dto(12, 0))), [&] {
        record().newUser = 1;
        record().level = 12;
    });
    EXPECT_EQ(WeeklyEventRankingManager::EventId, -1);
    EXPECT_TRUE(weekly->eventButtonLockSprite->activeSelf());
    EXPECT_FALSE(weekly->eventButtonCollider->enabled());
    // Level 12 is past the event's lock (10) but not the weekly one (15).
    EXPECT_FALSE(event->eventButtonLevelLockSprite->activeSelf());
    EXPECT_TRUE(weekly->eventButtonLevelLockSprite->activeSelf());

    // Asks the weekly window to open by itself, which a dormant one must not do.
    Header::WeeklyEventWindowStartOpen = true;
    Frames(5);
    EXPECT_FALSE(weekly->eventWindow->openFlag());

    const size_t requests = server->requestCount();
    // Both caches are filled, so the test can see that saving a score drops them although no
    // request goes out.
    RankingManager::badgeRankList.emplace();
    WeeklyEventRankingManager::eventRankList.emplace();
    StageModeManager::AccumulationEventFlag = false;
    WeeklyEventRankingManager::SaveUserEventData(10);
    Settle();
    EXPECT_EQ(server->requestCount(), requests);
    // The score counts as not uploaded, since nothing was sent that could have been answered.
    EXPECT_FALSE(WeeklyEventRankingManager::SaveSuccess);
    EXPECT_FALSE(RankingManager::badgeRankList);
    EXPECT_FALSE(WeeklyEventRankingManager::eventRankList);

    // The hand-over to play still works without an event: it marks play as weekly and selects
    // stage data 0.
    weekly->SetEventData();
    EXPECT_TRUE(StageModeManager::WeeklyEvent);
    EXPECT_FALSE(StageSelectManager::StageEventFlag);
    EXPECT_EQ(Event1StageData::EventDataNo, 0);
    // The default of 7 tells a stored value from a missing key. What is stored is the event id,
    // here -1 for none.
    EXPECT_EQ(engine::Settings::GetInt(WeeklyEventRankingManager::EventBaloonFlagKey, 7), -1);
}

}  // namespace
