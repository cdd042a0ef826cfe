// The ranking screen against a local game server on a fixed wall clock: which request each kind
// sends, the rows and texts a reply gives, the 600 s cache, the recycled column, the star upload,
// the message box and the back key.
#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/scene.h"
#include "engine/input/input_script.h"
#include "engine/json/json.h"
#include "engine/store/store.h"
#include "foundation/android/AndroidBackButton.h"
#include "foundation/core/Global.h"
#include "foundation/ui/MessageWindow.h"
#include "foundation/ui/SceneManager2.h"
#include "online/EventRankingManager.h"
#include "online/RankingManager.h"
#include "scenes/ranking_scene.h"
#include "scenes/run_objects.h"
#include "stage/WorldManager.h"
#include "tests/foundation/net/web_client_fixture.h"

namespace {
using Form = std::vector<std::pair<std::string, std::string>>;
using Mode = WorldManager::Mode;
using test_support::ServerReply;

// The star, badge and World-tab lists share this path; the form tells the World tab's requests
// apart by their added "period".
constexpr const char* kStar = "/battle/loadUserRank2";
// Feeding and strokes share this path: category_id is 2 for feeding and 1 for strokes, and
// date_type runs 0, 1, 2 for today, yesterday and the week.
constexpr const char* kStroke = "/battle/loadNadeEsaRank";
constexpr const char* kEvent = "/battle/LoadEventUserRank";
constexpr const char* kUpload = "/battle/updateUserScore2";

// A reply of `count` entries: positions from 1, points falling from 1000.
std::string Entries(int count, int selfRank = 12, int selfScore = 0) {
    // Entries(3) gives positions 1 to 3 with points 1000, 999, 998 and point2 0, 1, 2. The default
    // own rank of 12 is the number the expected rank texts below contain.
    std::string list;
    for (int i = 0; i < count; ++i) {
        if (i) list += ",";
        list += "{\"rankNo\":" + std::to_string(i + 1) + ",\"point\":" + std::to_string(1000 - i) +
                ",\"point2\":" + std::to_string(i % 3) + ",\"userName\":\"p" + std::to_string(i + 1) +
                "\",\"countryCode\":\"jp\",\"insertTime\":\"2026/01/01 10:00:00\"}";
    }
    return "{\"rankList\":[" + list + "],\"selfRank\":" + std::to_string(selfRank) +
           ",\"selfScore\":" + std::to_string(selfScore) + ",\"selfScore2\":0}";
}

// RankingManager keeps its lists, flags and the time of the last successful load in statics, so
// they outlive a screen. Tests use this: they fill a cache slot to show a list without a request,
// and open several screens one after another.
class RankingManagerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        if (!webtest::Certificates()) GTEST_SKIP() << "no openssl tool for the test certificates";
        server = std::make_unique<test_support::LocalHttpServer>(webtest::Certificates()->loopback());
        // The server speaks TLS with a certificate made for the tests; ca_file lets the client
        // accept it, and both settings must be in place before the first request.
        eng().app().config["server"] = server->baseUrl();
        eng().app().config["ca_file"] = webtest::Certificates()->caFile();
        // Opening the screen can send the star upload by itself, so each test has an answer ready
        // for it.
        server->On(kUpload, ServerReply::Json("{}"));
        // Cache ages are measured on this clock, so tests reach 600 s by moving it and not by
        // waiting.
        clock().SetUtc(engine::DateTime::Make(2026, 3, 2, 12, 0, 0));
        run = scenes::BuildRunObjects({.startMainManager = false});
        Global::deviceId = "device-1";  // after the record's load, which sets it
    }

    // The screen in `mode`, past its first frame.
    RankingManager* Open(Mode mode = Mode::Normal) {
        // The mode must be set before the screen is built: its start already depends on it, for
        // one in choosing the star upload.
        WorldManager::worldMode = mode;
        {
            engine::BuildScope scope;
            manager = scenes::BuildRankingScreen();
        }
        Frames(2);
        // Lists a test puts in the cache count as loaded now.
        RankingManager::successTime = engine::Clock::Now();
        return manager.get();
    }

    std::vector<Form> Sent(const std::string& path) const {
        std::vector<Form> out;
        for (const auto& r : server->requests())
            if (r.path == path) out.push_back(r.form);
        return out;
    }
    // Frames until the load in progress has ended (its touch flag cleared).
    void Settle() {
        // touchFlag is up while a load runs. When the list came from the cache it is already down,
        // so Settle can follow any press; the limit turns a load that never ends into a failure.
        ASSERT_TRUE(webtest::FramesUntil(
            eng(), [&] { return !manager->touchFlag; }, 3000))
            << "the load never ended";
        Frames(30);  // the window's open tween
    }
    // Frames until the box no longer says "Loading..." (a tab change takes no touch flag).
    void SettleTab() {
        // A hidden box means the list is shown, and a box with another text means the load failed;
        // both end the wait, so a test can read the error afterwards.
        ASSERT_TRUE(webtest::FramesUntil(
            eng(), [&] { return !BoxShown() || BoxText() != "Loading..."; }, 3000))
            << "the tab never showed its list";
        Frames(30);
    }
    // Frames in which a request, had one been sent, would have arrived.
    void Idle() {
        // Steps of length 0 let about 100 ms of real time pass for the server's thread while game
        // time stands still, so neither tweens nor the cache's age move on.
        for (int i = 0; i < 50; ++i) {
            eng().Step(0.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    // The member pointer lets one helper read any label of the rows. The order is that of
    // indexList, which after scrolling need not be the order on the screen.
    std::vector<std::string> Column(engine::Ref<engine::ui::Label> RankingIndex::*label) const {
        std::vector<std::string> out;
        for (const auto& row : manager->indexList)
            if (row) out.push_back((row.get()->*label)->text());
        return out;
    }
    // The wall clock set to `seconds` after the last successful load (frames move it on).
    void SinceSuccess(double seconds) {
        // The distance is taken in Now() and added to UtcNow(), so the offset between the two
        // drops out. If 2 s have passed since the load and 600 are asked for, the clock moves on
        // by 598.
        const int64_t ahead = RankingManager::successTime.AddSeconds(seconds).ticks - engine::Clock::Now().ticks;
        clock().SetUtc(engine::DateTime::FromTicks(engine::Clock::UtcNow().ticks + ahead));
    }
    bool BoxShown() const { return manager->messageWindow->activeSelf(); }
    std::string BoxText() const { return manager->messageText->text(); }
    static void English() {
        engine::Settings::SetInt("Setting_Language_Key", 1);
        engine::Settings::SetInt("Setting_Language_Button_Key", 1);
    }

    std::unique_ptr<test_support::LocalHttpServer> server;
    scenes::RunObjects run;
    engine::Ref<RankingManager> manager;
};

struct LoadCase {
    const char* name;
    Mode mode;
    bool stroke;
    RankingManager::StrokeType strokeType;
    RankingManager::DateType dateType;
    int eventId;
    const char* path;  // nullptr: no request
    Form form;
    std::string reply;
    // Row objects, not entries: 35 entries still make 20 rows, as the column reuses them.
    size_t rows;
    const char* firstPoint;  // the first row's point text
    const char* selfRankText;
    const char* message;  // the box left shown; nullptr: closed
};

// Each entry is followed by a null, so two entries make a list of four elements: points 90, null,
// 89, null. Without the self part the reply has no own rank.
std::string EventReply(bool self, int entries) {
    std::string list;
    for (int i = 0; i < entries; ++i)
        list += std::string(i ? "," : "") + "{\"deviceId\":\"d\",\"userRank\":" + std::to_string(i + 1) +
                ",\"userName\":\"e" + std::to_string(i + 1) +
                "\",\"countryCode\":\"us\",\"updateDatetime\":\"2026/03/01\",\"userValue\":" + std::to_string(90 - i) +
                ",\"userValue2\":30},null";
    return std::string("{") + (self ? "\"SelfUserRankDto\":{\"userRank\":4,\"userValue\":70,\"userValue2\":20}," : "") +
           "\"EventUserRankDtoList\":[" + list + "]}";
}

// Forms are compared whole and in order, so an extra, missing or moved field fails the case. {}
// leaves the stroke settings at zero where the request has no use for them. Three different
// failures end in the same message: an event reply with an empty list, no event at all, and "[]",
// which is valid JSON but not the object a list needs.
const LoadCase kLoads[] = {
    {"Normal",
     Mode::Normal,
     false,
     {},
     {},
     0,
     kStar,
     {{"device_id", "device-1"}, {"category_id", "2"}},
     Entries(3),
     3,
     "★1000",
     "現在の順位 : [2222FF]12位",
     nullptr},
    {"Difficult",
     Mode::Difficult,
     false,
     {},
     {},
     0,
     kStar,
     {{"device_id", "device-1"}, {"category_id", "1"}},
     Entries(3),
     3,
     "★1000",
     "現在の順位 : [2222FF]12位",
     nullptr},
    {"FeedingYesterday",
     Mode::Normal,
     true,
     RankingManager::StrokeType::Eat,
     RankingManager::DateType::Yesterday,
     0,
     kStroke,
     {{"device_id", "device-1"}, {"category_id", "2"}, {"date_type", "1"}},
     Entries(35),
     20,
     "1000えさ",
     "昨日の順位 : [2222FF]12位",
     nullptr},
    {"StrokesWeek",
     Mode::Difficult,
     true,
     RankingManager::StrokeType::Stroke,
     RankingManager::DateType::OneWeek,
     0,
     kStroke,
     {{"device_id", "device-1"}, {"category_id", "1"}, {"date_type", "2"}},
     Entries(2),
     2,
     "1000なで",
     "過去7日の順位 : [2222FF]12位",
     nullptr},
    // The stroke kind asks for and reads a plain list in the event mode too.
    {"StrokesInTheEventMode",
     Mode::Event1,
     true,
     RankingManager::StrokeType::Stroke,
     RankingManager::DateType::Today,
     5,
     kStroke,
     {{"device_id", "device-1"}, {"category_id", "1"}, {"date_type", "0"}},
     Entries(2),
     2,
     "1000なで",
     "今日の順位 : [2222FF]12位",
     nullptr},
    {"EventWithoutSelf",
     Mode::Event1,
     false,
     {},
     {},
     5,
     kEvent,
     {{"device_id", "device-1"}, {"event_id", "5"}, {"type_id", "12"}},
     EventReply(false, 2),
     2,
     "★90",
     "現在の順位 : [2222FF]圏外",
     nullptr},
    {"EventWithSelf",
     Mode::Event1,
     false,
     {},
     {},
     5,
     kEvent,
     {{"device_id", "device-1"}, {"event_id", "5"}, {"type_id", "12"}},
     EventReply(true, 1),
     1,
     "★90",
     "現在の順位 : [2222FF]4位",
     nullptr},
    {"EventWithoutEntries",
     Mode::Event1,
     false,
     {},
     {},
     5,
     kEvent,
     {{"device_id", "device-1"}, {"event_id", "5"}, {"type_id", "12"}},
     EventReply(true, 0),
     0,
     nullptr,
     nullptr,
     "Network error"},
    {"NoEvent", Mode::Event1, false, {}, {}, -1, nullptr, {}, "", 0, nullptr, nullptr, "Network error"},
    {"NotJson",
     Mode::Normal,
     false,
     {},
     {},
     0,
     kStar,
     {{"device_id", "device-1"}, {"category_id", "2"}},
     "[]",
     0,
     nullptr,
     nullptr,
     "Network error"},
};

void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }

class RankingLoadTest : public RankingManagerTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(RankingLoadTest, EachKindSendsItsRequestAndShowsItsRows) {
    const LoadCase& c = GetParam();
    EventRankingManager::EventId = c.eventId;
    RankingManager::strokeType = c.strokeType;
    RankingManager::dateType = c.dateType;
    // Stars in every mode, so the own rank shows whenever the list has one.
    run.save->data.stageStars = {3, 3};
    for (Mode m : {Mode::Difficult, Mode::Event1})
        if (auto* stars = WorldManager::GetStageStars(m)) *stars = {2};
    if (c.path) server->On(c.path, ServerReply::Json(c.reply));
    Open(c.mode);
    if (c.stroke)
        manager->SetStrokeRanking();
    else
        manager->SetRanking();
    Settle();
    if (c.path) {
        const auto sent = Sent(c.path);
        // One and no more: the star upload sent on opening goes to another path and is not counted
        // here.
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0], c.form);
    } else {
        // No request is under way, so Settle has nothing to wait for; Idle gives a stray request
        // time to arrive before its absence is checked.
        Idle();
        for (const char* p : {kStar, kStroke, kEvent}) EXPECT_TRUE(Sent(p).empty()) << p;
    }
    EXPECT_EQ(manager->indexList.size(), c.rows);
    if (c.firstPoint) {
        ASSERT_FALSE(manager->indexList.empty());
        EXPECT_EQ(Column(&RankingIndex::point)[0], c.firstPoint);
        // The suffix is a fixed "th", so position 1 reads "1th" and not "1st".
        EXPECT_EQ(Column(&RankingIndex::rank)[0], "1th");
        EXPECT_EQ(manager->selfRankLabel->text(), c.selfRankText);
        EXPECT_TRUE(manager->offsetObject->activeSelf());
    }
    if (c.message) {
        EXPECT_TRUE(BoxShown());
        EXPECT_EQ(BoxText(), c.message);
        EXPECT_FALSE(manager->touchFillter->activeSelf()) << "an error box must be closable";
        EXPECT_TRUE(manager->messageWindowPanel->openFlag());
    } else {
        EXPECT_FALSE(BoxShown()) << BoxText();
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, RankingLoadTest, ::testing::ValuesIn(kLoads),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RankingManagerTest, AnEventReplyBecomesAListWithoutItsNullEntries) {
    auto parsed = engine::json::Parse<RankingManager::RankListEvent>(EventReply(false, 2));
    ASSERT_TRUE(parsed) << parsed.error();
    // userRank, userValue, userValue2 and updateDatetime become rankNo, point, point2 and
    // insertTime. The second entry has userRank 2 and userValue 90 - 1, hence the 2 and 89 below.
    auto list = RankingManager::SetRankListFromRankListEvent(*parsed);
    ASSERT_TRUE(list && list->rankList);
    ASSERT_EQ(list->rankList->size(), 2u);
    const auto& second = (*list->rankList)[1];
    EXPECT_EQ(second.rankNo, 2);
    EXPECT_EQ(second.point, 89);
    EXPECT_EQ(second.point2, 30);
    EXPECT_EQ(second.userName, "e2");
    EXPECT_EQ(second.insertTime, "2026/03/01");
    // -1 stands for no own rank, which the screen words as 圏外 in the EventWithoutSelf case.
    EXPECT_EQ(list->selfRank, -1);
    EXPECT_EQ(list->selfScore, 0);
    EXPECT_EQ(list->selfScore2, 0);
    auto missing = engine::json::Parse<RankingManager::RankListEvent>("{}");
    ASSERT_TRUE(missing);
    EXPECT_FALSE(RankingManager::SetRankListFromRankListEvent(*missing));
}

// SetRanking sends nothing in this mode and must not leave touchFlag up, or later presses would be
// ignored as if a load were still running. The second half proves it with a load that goes
// through.
TEST_F(RankingManagerTest, AModeWithoutARankingLetsTheNextLoadThrough) {
    server->On(kStar, ServerReply::Json(Entries(3)));
    Open(Mode::Saturday_Sunday);
    manager->SetRanking();
    EXPECT_FALSE(manager->touchFlag);
    EXPECT_FALSE(BoxShown());
    Idle();
    EXPECT_TRUE(Sent(kStar).empty());
    WorldManager::worldMode = Mode::Normal;
    manager->SetRanking();
    Settle();
    EXPECT_EQ(Sent(kStar).size(), 1u);
    EXPECT_EQ(manager->indexList.size(), 3u);
}

TEST_F(RankingManagerTest, AFailedReloadKeepsTheRowsShownBefore) {
    server->On(kStar, ServerReply::Json(Entries(3)));
    Open();
    manager->SetRanking();
    Settle();
    ASSERT_EQ(manager->indexList.size(), 3u);
    const auto names = Column(&RankingIndex::playerName);
    clock().Advance(601);
    ServerReply error;
    error.status = 500;
    error.body = "server error";
    error.contentType = "text/plain";
    server->On(kStar, error);
    manager->SetRanking();
    Settle();
    EXPECT_EQ(Sent(kStar).size(), 2u);
    EXPECT_TRUE(BoxShown());
    EXPECT_EQ(BoxText(), "Network error");
    EXPECT_EQ(Column(&RankingIndex::playerName), names);
    // The expired list has left the cache though its rows still stand on the screen, so another
    // press has to ask the server again.
    EXPECT_FALSE(RankingManager::normalRankList);
}

TEST_F(RankingManagerTest, ListsStayCachedForSixHundredSecondsThenTheCurrentOnesAreDropped) {
    server->On(kStar, ServerReply::Json(Entries(3)));
    Open();
    // Two other stroke slots, loaded earlier.
    RankingManager::strokeRankList[0][0] = RankingManager::RankList{};
    RankingManager::strokeRankList[2][1] = RankingManager::RankList{};
    // An empty RankList is enough to fill a slot; a dropped slot is an optional without a value.
    RankingManager::badgeRankList = RankingManager::RankList{};
    manager->SetRanking();
    Settle();
    ASSERT_EQ(Sent(kStar).size(), 1u);

    // The age must be greater than 600 s: at exactly 600 the count of requests stays at one, at
    // 601 it becomes two.
    SinceSuccess(600);
    manager->SetRanking();
    Settle();
    EXPECT_EQ(Sent(kStar).size(), 1u) << "exactly 600 s: still cached";

    SinceSuccess(601);
    manager->SetRanking();
    Settle();
    EXPECT_EQ(Sent(kStar).size(), 2u);
    EXPECT_FALSE(RankingManager::badgeRankList);
    EXPECT_FALSE(RankingManager::strokeRankList[0][0]) << "the current stroke slot goes with the star lists";
    EXPECT_TRUE(RankingManager::strokeRankList[2][1]);
}

// All kinds share one successTime. A stroke press whose slot is held but 601 s old therefore
// clears the star list as well, while the stroke slots not on show keep their lists.
TEST_F(RankingManagerTest, ExpiryDropsOnlyTheCurrentStrokeSlotOfTheOnesHeld) {
    server->On(kStroke, ServerReply::Json(Entries(2)));
    Open();
    RankingManager::strokeRankList[0][0] = RankingManager::RankList{};  // the slot of Today, Stroke
    RankingManager::strokeRankList[1][0] = RankingManager::RankList{};
    RankingManager::strokeRankList[2][1] = RankingManager::RankList{};
    RankingManager::normalRankList = RankingManager::RankList{};
    RankingManager::successTime = engine::Clock::Now().AddSeconds(-601);
    manager->SetStrokeRanking();
    Settle();
    EXPECT_EQ(Sent(kStroke).size(), 1u);
    EXPECT_FALSE(RankingManager::normalRankList);
    EXPECT_TRUE(RankingManager::strokeRankList[1][0]);
    EXPECT_TRUE(RankingManager::strokeRankList[2][1]);
    ASSERT_TRUE(RankingManager::strokeRankList[0][0] && RankingManager::strokeRankList[0][0]->rankList);
    EXPECT_EQ(RankingManager::strokeRankList[0][0]->rankList->size(), 2u) << "reloaded";
}

// The stroke slot asked for is empty, so the load goes out without any list being dropped, and its
// success renews the shared successTime. The star list is more than 900 s old by then but counts
// as fresh, and the last press shows it without a request.
TEST_F(RankingManagerTest, AFreshStrokeLoadKeepsAnOlderStarListCached) {
    server->On(kStar, ServerReply::Json(Entries(3)));
    server->On(kStroke, ServerReply::Json(Entries(5)));
    Open();
    manager->SetRanking();
    Settle();
    clock().Advance(900);
    RankingManager::strokeType = RankingManager::StrokeType::Eat;
    RankingManager::dateType = RankingManager::DateType::Yesterday;
    manager->SetStrokeRanking();
    Settle();
    ASSERT_EQ(Sent(kStroke).size(), 1u);
    ASSERT_EQ(manager->indexList.size(), 5u);
    manager->SetRanking();
    Settle();
    EXPECT_EQ(Sent(kStar).size(), 1u);
    EXPECT_EQ(manager->indexList.size(), 3u);
    EXPECT_EQ(Column(&RankingIndex::point)[0], "★1000");
}

// 35 entries on 20 rows let topIndex go from 0 to 15; at 15 the rows show positions 16 to 35.
TEST_F(RankingManagerTest, ScrollingRecyclesTheSameTwentyRowsToTheLastEntry) {
    server->On(kStar, ServerReply::Json(Entries(35)));
    Open();
    manager->SetRanking();
    Settle();
    ASSERT_EQ(manager->indexList.size(), 20u);
    // The addresses are kept to prove reuse: the same objects must stand in indexList, in the same
    // order, after the scroll.
    std::vector<RankingIndex*> objects;
    for (const auto& row : manager->indexList) objects.push_back(row.get());
    engine::ui::Panel* panel = manager->panel.get();
    // A frame runs after each 30 units so the rows can follow step by step; the 200 only ends the
    // loop if topIndex gets stuck.
    for (int step = 0; step < 200 && manager->topIndex < 15; ++step) {
        panel->transform().localPosition.y += 30;
        Frames(1);
    }
    EXPECT_EQ(manager->topIndex, 15);
    std::vector<RankingIndex*> after;
    for (const auto& row : manager->indexList) after.push_back(row.get());
    EXPECT_EQ(after, objects);
    // Read top to bottom: positions 16th to 35th, the last ones with their own entries.
    std::vector<std::pair<float, std::string>> shown;
    // y falls towards the bottom, so its negative sorts the rows from top to bottom. The order of
    // indexList would not do, since recycled rows change their place on the screen but not in the
    // list.
    for (RankingIndex* r : after) shown.push_back({-r->gameObject()->transform().localPosition.y, r->rank->text()});
    std::sort(shown.begin(), shown.end());
    ASSERT_EQ(shown.size(), 20u);
    for (int k = 0; k < 20; ++k) EXPECT_EQ(shown[k].second, std::to_string(16 + k) + "th");
    EXPECT_EQ(shown.back().second, "35th");
    EXPECT_EQ(after.size(), 20u);
    // Scrolling further moves nothing past the end; back up returns to the top.
    for (int step = 0; step < 400 && manager->topIndex > 0; ++step) {
        panel->transform().localPosition.y -= 30;
        Frames(1);
    }
    EXPECT_EQ(manager->topIndex, 0);
}

// None of the three entries has a rankNo, yet the second row reads "2th": here the place in the
// list gives the number.
TEST_F(RankingManagerTest, RowTextsFollowTheirEntry) {
    server->On(kStar,
               ServerReply::Json("{\"rankList\":[{\"point\":50,\"point2\":0,\"userName\":\"a\",\"countryCode\":\"us\"},"
                                 "{\"point\":40,\"point2\":12,\"userName\":\"b\",\"countryCode\":\"zz\","
                                 "\"insertTime\":\"t\"},{\"point\":-1,\"point2\":3,\"userName\":\"c\"}],"
                                 "\"selfRank\":2}"));
    Open();
    manager->SetRanking();
    Settle();
    ASSERT_EQ(manager->indexList.size(), 3u);
    RankingIndex* a = manager->indexList[0].get();
    RankingIndex* b = manager->indexList[1].get();
    RankingIndex* c = manager->indexList[2].get();
    // A point2 of 0 makes the stage text transparent rather than switching it off; 12 shows as "12
    // STAGE".
    EXPECT_EQ(a->stage->alpha(), 0.0f);
    EXPECT_EQ(b->stage->alpha(), 1.0f);
    EXPECT_EQ(b->stage->text(), "12 STAGE");
    EXPECT_EQ(a->countrySprite->spriteName(), "US");
    EXPECT_TRUE(a->countrySprite->gameObject()->activeSelf());
    EXPECT_EQ(a->country->text(), "us");
    EXPECT_FALSE(b->countrySprite->gameObject()->activeSelf()) << "no flag for an unknown country";
    EXPECT_EQ(b->date->text(), "t");
    EXPECT_EQ(b->rank->text(), "2th");
    // A negative point: the template's texts stay.
    EXPECT_EQ(c->playerName->text(), manager->indexOriginal->playerName->text());
    // The entry with point -1 still gets a row, which counts among the three, but its own name and
    // point are not written into it.
    EXPECT_EQ(c->point->text(), manager->indexOriginal->point->text());
    EXPECT_FALSE(manager->indexOriginal->gameObject()->activeSelf());
}

// The cached list has an own rank of 12 in each case; a player without stars is still shown as out
// of range.
struct OwnRankCase {
    bool english;
    bool stars;
    const char* text;
};

TEST_F(RankingManagerTest, TheOwnRankTextInBothLanguages) {
    const OwnRankCase cases[] = {
        {false, true, "現在の順位 : [2222FF]12位"},
        {false, false, "現在の順位 : [2222FF]圏外"},
        {true, true, "Rank : [2222FF]12"},
        {true, false, "Rank : [2222FF]out of range"},
    };
    Open();
    for (const OwnRankCase& c : cases) {
        engine::Settings::SetInt("Setting_Language_Key", c.english ? 1 : 0);
        run.save->data.stageStars = c.stars ? std::vector<int>{3, 1} : std::vector<int>{};
        // Filling the cache by hand makes SetRanking show the list within the call, so the loop
        // needs neither a reply nor frames.
        RankingManager::normalRankList = RankingManager::RankList{};
        RankingManager::normalRankList->selfRank = 12;
        manager->SetRanking();
        EXPECT_EQ(manager->selfRankLabel->text(), c.text) << c.english << c.stars;
        // The score is the sum of the stars in the record, 3 + 1 = 4, and does not come from the
        // list, whose selfScore is not set here.
        EXPECT_EQ(manager->selfScoreLabel->text(), c.stars ? "4" : "0");
        EXPECT_EQ(manager->reloadLabel->text(),
                  c.english ? "Updated every 10 minutes." : "※ランキングは10分毎に更新されます。");
    }
}

TEST_F(RankingManagerTest, ABadgeScoreAboveTheStoredOneRaisesItInMemory) {
    Open();
    run.save->data.stageStars = {3};
    run.save->data.badgeNum = 5;
    // The cases build on one another: 3 leaves the stored 5, 7 raises it to 7, and -2 leaves that
    // 7. For -2 the label still reads "-2", while the cached list ends with a score of at least 0.
    for (auto [score, expected] : {std::pair{3, 5}, std::pair{7, 7}, std::pair{-2, 7}}) {
        RankingManager::badgeRankList = RankingManager::RankList{};
        RankingManager::badgeRankList->selfScore = score;
        manager->SetBadgeRanking();
        EXPECT_EQ(run.save->data.badgeNum, expected) << score;
        EXPECT_EQ(manager->selfScoreLabel->text(), std::to_string(score));
        EXPECT_GE(RankingManager::badgeRankList->selfScore, 0);
    }
}

TEST_F(RankingManagerTest, TheStrokeControlsNameTheNeighbouringPeriodsAndTheOtherCategory) {
    server->On(kStroke, ServerReply::Json(Entries(2)));
    Open();
    // The second pass shows the same category and period, so rows first worded in Japanese must be
    // worded again after the language changes.
    for (bool english : {false, true}) {
        if (english) English();
        RankingManager::strokeType = RankingManager::StrokeType::Eat;
        RankingManager::dateType = RankingManager::DateType::Yesterday;
        manager->SetStrokeRanking();
        Settle();
        EXPECT_TRUE(manager->strokeRankingButton->activeSelf());
        EXPECT_EQ(manager->prevLabel->text(), english ? "Today" : "今日");
        EXPECT_EQ(manager->nextLabel->text(), english ? "Week" : "過去7日");
        // The button names the category it leads to: while feeding is shown it reads "Stroke".
        EXPECT_EQ(manager->strokeTypeLabel->text(), english ? "Stroke" : "なで");
        EXPECT_EQ(Column(&RankingIndex::point)[0], english ? "1000Food" : "1000えさ");
        // This test sets no stars, so the own rank is out of range in spite of the 12 in the
        // reply.
        EXPECT_EQ(manager->selfRankLabel->text(),
                  english ? "Yesterday : [2222FF]out of range" : "昨日の順位 : [2222FF]圏外");
    }
    // Next and prev walk the periods round, the type button swaps the category.
    manager->SetRankingNext();
    Settle();
    EXPECT_EQ(RankingManager::dateType, RankingManager::DateType::OneWeek);
    // The week is the last period, so next goes round to today, and prev from today goes back to
    // the week.
    manager->SetRankingNext();
    Settle();
    EXPECT_EQ(RankingManager::dateType, RankingManager::DateType::Today);
    manager->SetRankingPrev();
    Settle();
    EXPECT_EQ(RankingManager::dateType, RankingManager::DateType::OneWeek);
    manager->ChangeStrokeType();
    Settle();
    EXPECT_EQ(RankingManager::strokeType, RankingManager::StrokeType::Stroke);
    EXPECT_EQ(Sent(kStroke).back(), (Form{{"device_id", "device-1"}, {"category_id", "1"}, {"date_type", "2"}}));
    // The star kind hides them.
    RankingManager::normalRankList = RankingManager::RankList{};
    manager->SetRanking();
    EXPECT_FALSE(manager->strokeRankingButton->activeSelf());
}

TEST_F(RankingManagerTest, TheStarUploadGoesOncePerRunAndModeAndAfterEveryBetterResult) {
    run.save->data.stageStars = {3, 2, 1};
    Open(Mode::Normal);
    ASSERT_TRUE(webtest::FramesUntil(eng(), [&] { return Sent(kUpload).size() >= 1; }));
    // user_score is the sum of the stars, 3 + 2 + 1 = 6. category_id 2 is the normal mode, as in
    // the list request.
    EXPECT_EQ(Sent(kUpload)[0],
              (Form{{"device_id", "device-1"}, {"category_id", "2"}, {"user_score", "6"}, {"user_score2", "3"}}));
    EXPECT_TRUE(RankingManager::NormalStarSave);
    // A second visit in the same run: none. The event mode: none. The difficult mode: its own.
    Open(Mode::Normal);
    Open(Mode::Event1);
    Open(Mode::Difficult);
    ASSERT_TRUE(webtest::FramesUntil(eng(), [&] { return Sent(kUpload).size() >= 2; }));
    // Waiting on after the second upload lets a third one show itself before the count is fixed at
    // two.
    Idle();
    ASSERT_EQ(Sent(kUpload).size(), 2u);
    EXPECT_EQ(Sent(kUpload)[1][1].second, "1");
    // Stage play after a better result: sent again, and the mode's cached list is stale.
    WorldManager::worldMode = Mode::Normal;
    RankingManager::normalRankList = RankingManager::RankList{};
    RankingManager::difficultRankList = RankingManager::RankList{};
    // Works without going through a screen and sends although NormalStarSave is already set; that
    // flag holds back the upload on opening.
    RankingManager::SetScoreNewVersion();
    ASSERT_TRUE(webtest::FramesUntil(eng(), [&] { return Sent(kUpload).size() >= 3; }));
    EXPECT_FALSE(RankingManager::normalRankList);
    // Only the list of the mode just played goes stale; the difficult mode's stars have not
    // changed.
    EXPECT_TRUE(RankingManager::difficultRankList);
    WorldManager::worldMode = Mode::Monday;
    RankingManager::SetScoreNewVersion();
    Idle();
    EXPECT_EQ(Sent(kUpload).size(), 3u);
}

struct WorldCase {
    const char* name;
    Mode mode;
    const char* periodTab;  // nullptr: the tab as the World tab opens (All)
    Form form;
    bool today, yesterday, all;  // which period overlay is lifted
};

// The World tab's period numbers differ from date_type: 0 is All, 1 today and 2 yesterday, where
// date_type has 0 for today.
const WorldCase kWorld[] = {
    {"NormalAll",
     Mode::Normal,
     nullptr,
     {{"device_id", "device-1"}, {"category_id", "2"}, {"period", "0"}},
     false,
     false,
     true},
    {"NormalToday",
     Mode::Normal,
     "Today",
     {{"device_id", "device-1"}, {"category_id", "2"}, {"period", "1"}},
     true,
     false,
     false},
    {"DifficultYesterday",
     Mode::Difficult,
     "Yesterday",
     {{"device_id", "device-1"}, {"category_id", "1"}, {"period", "2"}},
     false,
     true,
     false},
};

void PrintTo(const WorldCase& c, std::ostream* os) { *os << c.name; }

class RankingWorldTest : public RankingManagerTest, public ::testing::WithParamInterface<WorldCase> {};

TEST_P(RankingWorldTest, TheWorldTabAsksForThePeriodShown) {
    const WorldCase& c = GetParam();
    run.save->data.stageStars = {3, 3};
    server->On(kStar, ServerReply::Json(Entries(4)));
    Open(c.mode);
    // Opening the World tab already loads the All list, so a case with a period sends a second
    // request; that is why only the last form is compared.
    manager->SwitchTab("World");
    SettleTab();
    if (c.periodTab) {
        manager->SetPeriod(c.periodTab);
        SettleTab();
    }
    const auto sent = Sent(kStar);
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back(), c.form);
    EXPECT_EQ(manager->indexList.size(), 4u);
    EXPECT_EQ(Column(&RankingIndex::point)[0], "1000") << "the World tab shows the point alone";
    EXPECT_FALSE(BoxShown()) << BoxText();
    EXPECT_TRUE(manager->periodSceneObject->activeSelf());
    EXPECT_FALSE(manager->selfRankSceneObject->activeSelf());
    EXPECT_TRUE(manager->starFilter->activeSelf());
    EXPECT_FALSE(manager->worldFilter->activeSelf());
    EXPECT_EQ(!manager->todayFilter->activeSelf(), c.today);
    EXPECT_EQ(!manager->yesterdayFilter->activeSelf(), c.yesterday);
    EXPECT_EQ(!manager->allFillter->activeSelf(), c.all);
}

INSTANTIATE_TEST_SUITE_P(Periods, RankingWorldTest, ::testing::ValuesIn(kWorld),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RankingManagerTest, EachPeriodAndTabKeepsItsOwnListWhileCached) {
    run.save->data.stageStars = {3};
    // The size of a reply tells its origin: 1 row for the Star tab, 2 for All (2 + 0), 3 for
    // Today, 4 for Yesterday.
    server->On(kStar, [](const test_support::RecordedRequest& r) {
        std::string period;
        for (const auto& [k, v] : r.form)
            if (k == "period") period = v;
        // One entry more per period, so each list shows whose it is; the Star tab gets one.
        return ServerReply::Json(Entries(period.empty() ? 1 : 2 + std::stoi(period)));
    });
    Open();
    manager->SetRanking();
    Settle();
    ASSERT_EQ(manager->indexList.size(), 1u);
    manager->SwitchTab("World");
    SettleTab();
    EXPECT_EQ(manager->indexList.size(), 2u);
    manager->SetPeriod("Yesterday");
    SettleTab();
    EXPECT_EQ(manager->indexList.size(), 4u);
    ASSERT_EQ(Sent(kStar).size(), 3u);
    // Every list is cached now: changing back sends nothing.
    manager->SetPeriod("All");
    EXPECT_EQ(manager->indexList.size(), 2u);
    manager->SwitchTab("Star");
    EXPECT_EQ(manager->indexList.size(), 1u);
    EXPECT_EQ(Column(&RankingIndex::point)[0], "★1000");
    Idle();
    EXPECT_EQ(Sent(kStar).size(), 3u);
    // A period tab on the Star tab changes nothing.
    manager->SetPeriod("Today");
    Idle();
    EXPECT_EQ(Sent(kStar).size(), 3u);
    // The expiry drops the World tab's lists with the star lists.
    manager->SwitchTab("World");
    // The Today chosen on the Star tab sent nothing but is remembered, so the World tab opens on
    // it. Its list is not cached yet, which makes the fourth request.
    SettleTab();
    ASSERT_EQ(Sent(kStar).size(), 4u);
    SinceSuccess(601);
    manager->SetRanking();
    Settle();
    // The fifth request reloads Today, the period on show, so slot [0][1] is filled again while
    // All in [0][0] stays empty.
    EXPECT_EQ(Sent(kStar).size(), 5u);
    EXPECT_FALSE(RankingManager::worldRankList[0][0]);
    EXPECT_FALSE(RankingManager::normalRankList);
    // The star upload makes the mode's World lists stale too.
    ASSERT_TRUE(RankingManager::worldRankList[0][1]);
    RankingManager::SetScoreNewVersion();
    EXPECT_FALSE(RankingManager::worldRankList[0][1]);
}

// A reply has to be filed under the tab that asked for it, not the one on show when it arrives.
// The 300 ms delay makes the Star reply the later one, and the sizes, 2 against 5, tell the lists
// apart.
TEST_F(RankingManagerTest, AReplyArrivingAfterTheTabChangedIsKeptForItsOwnTab) {
    run.save->data.stageStars = {3};
    // The Star tab's reply comes late; the World tab's at once.
    server->On(kStar, [](const test_support::RecordedRequest& r) {
        bool world = false;
        for (const auto& [k, v] : r.form) world = world || k == "period";
        ServerReply reply = ServerReply::Json(Entries(world ? 5 : 2));
        if (!world) reply.delay = std::chrono::milliseconds(300);
        return reply;
    });
    Open();
    manager->SetRanking();
    Frames(1);
    manager->SwitchTab("World");
    // The normal list filling up is the sign that the late reply was handled; the frames after it
    // give a wrong redraw time to show.
    ASSERT_TRUE(webtest::FramesUntil(
        eng(), [&] { return RankingManager::normalRankList.has_value(); }, 3000));
    Frames(30);
    EXPECT_EQ(manager->indexList.size(), 5u) << "the World tab shows its own list";
    ASSERT_TRUE(RankingManager::worldRankList[0][0]);
    EXPECT_EQ(RankingManager::worldRankList[0][0]->rankList->size(), 5u);
    EXPECT_EQ(RankingManager::normalRankList->rankList->size(), 2u);
    // The late reply must still clear the flag its load took, or no further press would be
    // accepted.
    EXPECT_FALSE(manager->touchFlag);
}

TEST_F(RankingManagerTest, KindsWithoutPeriodsLoadOnTheWorldTabAsOnTheStarTab) {
    // Own rank 2 and own score 9: the badge kind takes its score from the list, so the label must
    // show this 9.
    server->On(kStar, ServerReply::Json(Entries(3, 2, 9)));
    Open();
    manager->SwitchTab("World");
    SettleTab();
    manager->SetBadgeRanking();
    Settle();
    const auto sent = Sent(kStar);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1], (Form{{"device_id", "device-1"}, {"category_id", "2"}}));
    ASSERT_TRUE(RankingManager::badgeRankList);
    EXPECT_EQ(manager->selfScoreLabel->text(), "9");
}

TEST_F(RankingManagerTest, AFailedWorldLoadShowsAClosableError) {
    server->On(kStar, ServerReply::Json("{}", 500));
    Open();
    manager->SwitchTab("World");
    SettleTab();
    EXPECT_TRUE(BoxShown());
    EXPECT_EQ(BoxText(), "Network error");
    // The blocking layer has to be down, or it would take the tap that should close the box.
    EXPECT_FALSE(manager->touchFillter->activeSelf());
    // A tap on the box closes it.
    ASSERT_TRUE(engine::input::InstallScript("1 down 240 400\n2 up 240 400\n").ok);
    Frames(3);
    EXPECT_FALSE(BoxShown());
    // Back on the Star tab, every overlay returns.
    RankingManager::normalRankList = RankingManager::RankList{};
    manager->SwitchTab("Star");
    EXPECT_FALSE(manager->periodSceneObject->activeSelf());
    EXPECT_TRUE(manager->todayFilter->activeSelf());
    EXPECT_TRUE(manager->selfRankSceneObject->activeSelf());
}

TEST_F(RankingManagerTest, ATapOnTheErrorBoxClosesIt) {
    // Without an event the load fails on the spot, which gives an error box with no help from the
    // server.
    EventRankingManager::EventId = -1;
    Open(Mode::Event1);
    manager->SetRanking();
    Frames(30);
    ASSERT_TRUE(BoxShown());
    ASSERT_EQ(BoxText(), "Network error");
    // The script's lines give frame, action and position: pressed on the first frame and released
    // on the second at 240, 400, so three frames cover the tap.
    ASSERT_TRUE(engine::input::InstallScript("1 down 240 400\n2 up 240 400\n").ok);
    Frames(3);
    EXPECT_FALSE(BoxShown());
    // Closing the box brings the blocking layer back, ready to cover the next "Loading...".
    EXPECT_TRUE(manager->touchFillter->activeSelf());
}

TEST_F(RankingManagerTest, WhileLoadingTheBlockingLayerHoldsTheBox) {
    server->On(kStar, ServerReply::Never());
    Open();
    manager->SetRanking();
    Frames(2);
    ASSERT_TRUE(BoxShown());
    EXPECT_EQ(BoxText(), "Loading...");
    EXPECT_TRUE(manager->touchFillter->activeSelf());
    ASSERT_TRUE(engine::input::InstallScript("1 down 240 400\n2 up 240 400\n").ok);
    Frames(3);
    EXPECT_TRUE(BoxShown());
    // A second press while loading is ignored.
    manager->SetRanking();
    manager->SetBadgeRanking();
    // badgeFlag still down shows that the ignored press did not even change the kind of list.
    EXPECT_FALSE(manager->badgeFlag);
    // Stopped by hand, since a request is still open that would get no reply.
    server->Stop();
}

TEST_F(RankingManagerTest, TheBackKeyClosesTheOpenWindow) {
    Open();
    RankingManager::normalRankList = RankingManager::RankList{};
    manager->SetRanking();
    Frames(30);
    ASSERT_TRUE(manager->messageWindowPanel->GetWindowActiveInHierarchy());
    // The flag is up while the window is open and must come down with it, so that a closed window
    // does not keep the back key.
    EXPECT_TRUE(AndroidBackButtonCustom::NormalRankingFlag);
    ASSERT_TRUE(engine::input::InstallScript("1 key back\n").ok);
    Frames(30);
    EXPECT_FALSE(manager->messageWindowPanel->GetWindowActiveInHierarchy());
    EXPECT_FALSE(manager->offsetObject->activeSelf());
    EXPECT_FALSE(AndroidBackButtonCustom::NormalRankingFlag);
}

TEST_F(RankingManagerTest, BackLeadsWhereTheScreenWasEnteredFrom) {
    auto* loader = engine::GameObject::Create("SceneManager2")->AddComponent<SceneManager2>();
    SceneManager2::SetInstance(loader);
    Open();
    // Neither scene stands during the test: the scene changer's refusal names the one asked for.
    std::vector<std::pair<std::string, engine::SceneBuilder>> standing;
    for (const char* name : {"StageSelect000", "ModeSelect"})
        if (const engine::SceneBuilder* builder = engine::SceneRegistry::Find(name)) {
            // The builder is copied before Unregister, because the pointer leads into the
            // registry.
            standing.emplace_back(name, *builder);
            engine::SceneRegistry::Unregister(name);
        }
    for (auto [fromStageSelect, scene] : {std::pair{true, "StageSelect000"}, std::pair{false, "ModeSelect"}}) {
        RankingManager::stageSelectToRankingFlag = fromStageSelect;
        // Cleared in each pass, so the second cannot succeed on the message of the first.
        log.Clear();
        manager->TouchBackButton();
        EXPECT_TRUE(log.Contains(std::string("'") + scene + "'")) << scene;
    }
    // The registry is shared beyond this test, so both scenes go back for whoever loads them next.
    for (const auto& [name, builder] : standing) engine::SceneRegistry::Register(name, builder);
}

}  // namespace
