// The stage result log against a local game server: its fields in order, the colour pairs, the
// endless event's category and total, and no log for a forced result.
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "foundation/core/Debug.h"
#include "foundation/core/Global.h"
#include "tests/foundation/net/web_client_fixture.h"
#include "tests/stage/stage_result_fixture.h"

namespace {
using Form = std::vector<std::pair<std::string, std::string>>;
constexpr const char* kPath = "/history/insertUserAction2_2";

// Runs the result against a local server with a test certificate and compares the forms it
// receives. SetUp creates the server first, because PlayLogged reads its address while the stage
// loads; a test then sets the stage's counters, calls Clear and waits for requests by stepping
// frames. Forms are vectors of pairs, so comparing them checks the order of the fields as well as
// their values.
class StageResultLogTest : public stageresulttest::StageResultFixture {
protected:
    void SetUp() override {
        // Skipping in SetUp also keeps the test body from running, so the tests can use server and
        // Certificates() without checking them for null.
        if (!webtest::Certificates()) GTEST_SKIP() << "no openssl tool for the test certificates";
        server = std::make_unique<test_support::LocalHttpServer>(webtest::Certificates()->loopback());
        server->On(kPath, test_support::ServerReply::Json("{}"));
    }
    // Plays stage 1 with the game server pointed at the local one.
    void PlayLogged(const std::function<void()>& before = {},
                    std::initializer_list<std::pair<Offset, std::string>> extra = {}) {
        Play(
            1, 3,
            [&] {
                // Written inside the callback because Play loads onto a new engine: config set
                // before the call would belong to the previous one. The certificate file lets the
                // client accept the local server.
                engine::Engine::Current().app().config["server"] = server->baseUrl();
                engine::Engine::Current().app().config["ca_file"] = webtest::Certificates()->caFile();
                Global::deviceId = "device-1";
                // Runs last, so a test can override the device id or the config set above.
                if (before) before();
            },
            extra);
    }
    // The logs that reached the server, after frames enough for one to arrive.
    std::vector<Form> Logs() const {
        // Takes a snapshot without stepping the engine, and filters by path because the server
        // also records requests of other kinds, such as the star upload.
        std::vector<Form> out;
        for (const auto& r : server->requests())
            if (r.path == kPath) out.push_back(r.form);
        return out;
    }
    std::vector<Form> Logs(size_t expected) {
        // Gives up at the bound of 2000 and returns whatever arrived, so callers check the size
        // before they index.
        webtest::FramesUntil(
            eng(), [&] { return Logs().size() >= expected; }, 2000);
        return Logs();
    }
    static std::vector<std::string> Keys(const Form& form) {
        std::vector<std::string> keys;
        for (const auto& [k, v] : form) keys.push_back(k);
        return keys;
    }
    static std::string Value(const Form& form, const std::string& key) {
        for (const auto& [k, v] : form)
            if (k == key) return v;
        // A marker instead of an empty string, so a missing field cannot pass for one sent empty.
        return "<absent>";
    }
    std::unique_ptr<test_support::LocalHttpServer> server;
};

// These ten fields close the log of a stage with a colour objective and are the whole log of one
// without.
const std::vector<std::string> kTail = {"device_id",      "action_category", "action_state01", "action_state02",
                                        "action_state03", "user_state01",    "user_state02",   "user_state03",
                                        "user_state04",   "app_ver"};

TEST_F(StageResultLogTest, AClearLogsItsColourPairsThenTheResultInOrder) {
    // Five colours; the stage asks for 30 blocks of the second.
    PlayLogged({}, {{Offset::ReleaseColor2, "30"}, {Offset::TouchTotal, "20"}});
    // The ten state fields and the five counts below rest on this; with another number of colours
    // the expected form would be wrong from the start.
    ASSERT_EQ(board->spriteNames().size(), 5u);
    // The counts land in the even fields, state02 to state10, beside what the stage asks for in
    // the odd ones: the second colour gives state03 30 and state04 31. The third colour, with
    // nothing asked and nothing released, is still sent as a pair of zeros.
    board->colorReleaseCountsValue = {12, 31, 0, 4, 7};
    stage->restTouchClear = 6;
    // The fraction is cut, not rounded: 41.9 is logged as 41.
    stage->playTime = 41.9f;
    stage->continueCount = 2;
    stage->mstSkillScore = Mst_Skill{};
    // A power of 10 adds 10 percent of the score: 1000 becomes 1100 in user_state03. That lies
    // between kStar1 and kStar2, hence 2 stars in action_state02.
    stage->mstSkillScore->power = 10;
    Clear(kStar1);  // 1000 + 100 of skill bonus
    const auto logs = Logs(1);
    ASSERT_EQ(logs.size(), 1u);
    const Form& f = logs[0];
    std::vector<std::string> keys;
    // Numbers are padded to two digits, so the ninth key is state09 and the tenth state10.
    for (int i = 1; i <= 10; ++i) keys.push_back((i < 10 ? "state0" : "state") + std::to_string(i));
    keys.insert(keys.end(), kTail.begin(), kTail.end());
    EXPECT_EQ(Keys(f), keys);
    const Form expected = {{"state01", "0"},
                           {"state02", "12"},
                           {"state03", "30"},
                           {"state04", "31"},
                           {"state05", "0"},
                           {"state06", "0"},
                           {"state07", "0"},
                           {"state08", "4"},
                           {"state09", "0"},
                           {"state10", "7"},
                           {"device_id", "device-1"},
                           {"action_category", "4"},
                           {"action_state01", std::to_string(1)},
                           {"action_state02", "2"},
                           {"action_state03", "41"},
                           {"user_state01", "6"},
                           {"user_state02", "20"},
                           {"user_state03", "1100"},
                           {"user_state04", "2"},
                           {"app_ver", "1"}};
    EXPECT_EQ(f, expected);
}

TEST_F(StageResultLogTest, WithoutAColourObjectiveTheLogStartsWithTheDevice) {
    PlayLogged();
    Clear(kStar2);
    const auto logs = Logs(1);
    ASSERT_EQ(logs.size(), 1u);
    // Without a colour objective the state fields are left out altogether rather than sent as
    // zeros.
    EXPECT_EQ(Keys(logs[0]), kTail);
    EXPECT_EQ(Value(logs[0], "action_state02"), "3");
}

TEST_F(StageResultLogTest, TheEndlessEventLogsItsTotal) {
    // The flags and the earlier event score are put in place before the scene is built, so the
    // stage starts as an endless event.
    PlayLogged([&] {
        StageData::SetEndlessEventFlag(true);
        StageData::NotUpdateFlag = true;
        StageModeManager::AccumulationEventFlag = true;
        run.save->data.eventScore = 4000;
    });
    Clear(700);
    const auto logs = Logs(1);
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(Value(logs[0], "action_category"), "10");
    // The total is sent, not this play's score: 4000 held plus 700 gives 4700.
    EXPECT_EQ(Value(logs[0], "user_state03"), "4700");
}

TEST_F(StageResultLogTest, AForcedResultSendsNoLogButStoresItsStars) {
    PlayLogged();
    // Must come before Clear, which opens the result at once.
    stage->forcing = true;
    Clear(kStar2);
    // Frames and real time enough for a log to arrive, had one been sent.
    for (int i = 0; i < 100; ++i) {
        // Both are needed: a step lets the client make progress, and the pause gives the server
        // real time to receive. 100 rounds of 2 ms make at least 200 ms.
        eng().Step(puzzletest::SceneBoard::kFrame);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(Logs(0).empty());
    // Leaving out the log does not leave out the save: a score of 3000 still earns 3 stars for
    // stage 1.
    EXPECT_EQ(run.save->data.stageStars, std::vector<int>({3}));
}

// userScore is the sum of the stars after the result and userScore2 the number of stages holding
// some. Both are read just for cases that upload.
struct UploadCase {
    std::vector<int> held;  // stars already held on stages 1, 2, ...
    int score;
    bool uploaded;
    const char* userScore;
    const char* userScore2;
};

TEST_F(StageResultLogTest, OnlyABetterResultUploadsTheModesStars) {
    // Stage 1 is the one played, so the first held value decides. In the second case its 1 star
    // becomes 3, and with the 2 of stage 2 the sum is 5 over 2 stages. In the last two cases a
    // score of 1000 earns 2 stars, which neither 3 nor an equal 2 lets through.
    const UploadCase cases[] = {
        {{}, kStar2, true, "3", "1"},      // a first clear
        {{1, 2}, kStar2, true, "5", "2"},  // more stars than held
        {{3, 2}, kStar1, false, "", ""},   // fewer
        {{2, 2}, kStar1, false, "", ""},   // the same
    };
    for (const UploadCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.held.size() << " held, score " << c.score);
        // A new server for each case starts with no requests, so an upload of an earlier case
        // cannot be counted in this one. It must exist before PlayLogged reads its address.
        server = std::make_unique<test_support::LocalHttpServer>(webtest::Certificates()->loopback());
        server->On(kPath, test_support::ServerReply::Json("{}"));
        server->On("/battle/updateUserScore2", test_support::ServerReply::Json("{}"));
        // Hold needs the new engine's save and database, so it runs in the callback rather than
        // before the load.
        PlayLogged([&] { Hold(c.held); });
        Clear(c.score);
        // Reads the server's requests anew at each call, so the same lambda serves as the wait's
        // condition and for the final checks.
        auto uploads = [&] {
            std::vector<Form> out;
            for (const auto& r : server->requests())
                if (r.path == "/battle/updateUserScore2") out.push_back(r.form);
            return out;
        };
        if (c.uploaded) {
            webtest::FramesUntil(
                eng(), [&] { return !uploads().empty(); }, 2000);
        } else {
            // The result log, sent beside any upload, then frames and real time enough for one to arrive.
            Logs(1);
            for (int i = 0; i < 100; ++i) {
                eng().Step(puzzletest::SceneBoard::kFrame);
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        }
        if (!c.uploaded) {
            EXPECT_TRUE(uploads().empty());
            continue;
        }
        ASSERT_EQ(uploads().size(), 1u);
        EXPECT_EQ(uploads()[0], (Form{{"device_id", "device-1"},
                                      {"category_id", "2"},
                                      {"user_score", c.userScore},
                                      {"user_score2", c.userScore2}}));
    }
}

}  // namespace
