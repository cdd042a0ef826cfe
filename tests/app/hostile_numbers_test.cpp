// Numbers from a hostile game server and a tampered settings file: the ends of the int range, -1
// and 0 reach every place that stores them or counts with them, and each stays in range (the
// sanitizer build aborts on a wrapped sum).
#include <climits>
#include <string>

#include "app/DiamondShop.h"
#include "app/MainManager.h"
#include "engine/message/message.h"
#include "engine/store/store.h"
#include "foundation/ui/MessageWindow.h"
#include "tests/app/main_manager_fixture.h"

namespace maintest {
namespace {

constexpr const char* kNotices = "/user/loadIncentiveFlgResource";
using Type = MainManager::IncentiveParamsType;
using DS = DiamondShop;

// The order matters: the reward test pairs these values by index with its table of expected
// results.
constexpr int kHostile[] = {INT_MIN, -1, 0, INT_MAX};

// Builds a reply with a single notice. The id and the volume are written as bare JSON numbers, so
// extreme values reach the parser unchanged; the other fields stay fixed.
std::string Notice(int id, int volume) {
    return R"({"incentive_list":[{"id":)" + std::to_string(id) +
           R"(,"activeFlg":1,"dispType":0,"intervalType":0,"intervalVolume":0,"textCode":0,)"
           R"("isOneTimeOnly":-1,"incentiveType":21,"incentiveVolume":)" +
           std::to_string(volume) + R"(,"title":"T","message":"M","textOk":"OK","textNg":"Later","url":""}]})";
}

// Drives a full run against a scripted server and leaves it in a member, so the tests can inspect
// the save afterwards.
class HostileNumbersTest : public MainManagerTest {
protected:
    // A run whose start-up chain stops at once; the rating notice is then asked for by hand.
    void AnswerOk(const std::string& reply) {
        // The handler outlives this call, so it holds its own copy of the reply. Only a request
        // for the rating notice gets it; any other display type gets status 500, which ends the
        // start-up chain.
        server->On(kNotices, [reply](const test_support::RecordedRequest& request) {
            for (const auto& [name, value] : request.form)
                if (name == "disp_type" && value == std::to_string(static_cast<int>(Type::TitleRate)))
                    return test_support::ServerReply::Json(reply);
            return test_support::ServerReply::Json("{}", 500);
        });
        run = Build();
        StepTo(0.5);
        // Waits for the start-up failure to be logged, so that no earlier request is still running
        // when the save is changed below.
        ASSERT_TRUE(FramesUntil([&] { return log.Contains("LoadIncentiveFlagFailure"); }, 3000));
        run.save->data.stageStars = {3, 3};
        // The base for every expected reward: a volume of 1 gives 6.
        run.save->data.diamondPoint = 5;
        // Cleared so that the wait below ends on the answer to this request and not on a value
        // from start-up.
        run.main->incentiveFlag.reset();
        run.main->OpenInformationDialog(static_cast<int>(Type::TitleRate));
        ASSERT_TRUE(FramesUntil([&] { return run.main->incentiveFlag.has_value(); }, 3000));
        // A skipped notice opens no dialog, and then there is nothing to confirm.
        if (run.main->informationDialog->openFlag()) run.main->InformationDialogPositive();
    }
    scenes::RunObjects run;
};

struct NoticeCase {
    int id;
    bool shown;  // an id the record's reward digits cannot hold is skipped
    // The expected record of taken notices, one digit per id. The largest id sets the leading
    // digit, so the text is never longer than IncentiveParamMax characters.
    std::string digits;
};

TEST_F(HostileNumbersTest, NoticeIdsOutsideTheRewardDigitsAreSkippedAndTheTextStaysSmall) {
    const NoticeCase cases[] = {
        {INT_MIN, false, "0"},
        {-1, false, "0"},
        {0, false, "0"},  // id 0 counts as taken
        {INT_MAX, false, "0"},
        {SaveData::IncentiveParamMax + 1, false, "0"},
        {SaveData::IncentiveParamMax, true, "1" + std::string(SaveData::IncentiveParamMax - 1, '0')},
    };
    for (const NoticeCase& c : cases) {
        SCOPED_TRACE(c.id);
        // Starts over for each case, so neither the reward nor the taken digits carry over.
        Restart();
        AnswerOk(Notice(c.id, 1));
        // Index 0 is the only notice in the reply; -1 means that none was chosen.
        EXPECT_EQ(run.main->attributeIndex, c.shown ? 0 : -1);
        EXPECT_EQ(run.save->data.diamondPoint, c.shown ? 6 : 5);
        EXPECT_EQ(run.save->data.incentiveParam, c.digits);
    }
}

TEST_F(HostileNumbersTest, NoticeRewardsSaturateAndNeverTakeAway) {
    // In the order of kHostile. The negative volumes and 0 leave the 5 points alone, and 5 +
    // INT_MAX stops at INT_MAX.
    const long long expected[] = {5, 5, 5, INT_MAX};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(kHostile[i]);
        Restart();
        AnswerOk(Notice(2 + i, kHostile[i]));  // a new notice each run: the last one is answered
        EXPECT_EQ(run.save->data.diamondPoint, expected[i]);
    }
}

TEST(Credit, SaturatesAtZeroAndAtTheCountersMaximum) {
    struct Case {
        int counter;
        // Wider than the counter, as is the parameter it feeds, so the sum can be formed before it
        // is limited to the int range.
        long long add;
        int result;
    };
    // Covers both limits from both sides. A counter that is already negative also ends at 0, as in
    // the last case, where INT_MIN - 1 would not fit an int.
    const Case cases[] = {
        {5, INT_MAX, INT_MAX},
        {INT_MAX, INT_MAX, INT_MAX},
        {5, INT_MIN, 0},
        {5, -1, 4},
        {0, -1, 0},
        {5, 0, 5},
        {INT_MAX, 1, INT_MAX},
        {INT_MIN, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.counter) + " + " + std::to_string(c.add));
        // Credit changes its first argument, so it works on a copy; the return value and the
        // changed counter must agree.
        int counter = c.counter;
        EXPECT_EQ(SaveData::Credit(counter, c.add), c.result);
        EXPECT_EQ(counter, c.result);
    }
}

// ---- Remote settings and the settings file ----

class HostileSettingsTest : public testsupport::EngineTest {};

TEST_F(HostileSettingsTest, StageCountsAndTheSaleLengthReadInRangeFromEitherSource) {
    struct Key {
        const std::string& key;
        int fallback;
        // A plain function pointer, which selects the reading overload of each name and lets one
        // loop cover all three settings.
        int (*read)();
    };
    const Key keys[] = {{DS::AdDispStageKey, DS::AdDispStageDefault, &DS::AdDispStage},
                        {DS::FirstSaleStageKey, DS::FirstSaleStageDefault, &DS::FirstSaleStage},
                        {DS::FirstSaleTimerKey, DS::FirstSaleTimerDefault, &DS::FirstSaleTimer}};
    for (const Key& k : keys)
        for (int v : kHostile) {
            SCOPED_TRACE(k.key + " = " + std::to_string(v));
            // As a tampered settings file holds it.
            engine::Settings::SetInt(k.key, v);
            // Of the four values only 0 is in range; the others read as the default. The
            // subtraction checked next relies on this, since INT_MIN - 1 would overflow.
            EXPECT_EQ(k.read(), v == 0 ? 0 : k.fallback);
            // The arithmetic the stage and the header do on them.
            EXPECT_LT(k.read() - 1, k.read());
        }
}

TEST_F(HostileSettingsTest, ServerEntriesOutsideTheRangeAreNotStored) {
    for (int v : kHostile) {
        SCOPED_TRACE(v);
        // Wiped for each value, so a key found below can only have been written in this pass.
        engine::Settings::DeleteAll();
        DS::AdUserNo(-1);
        DS::ProductInfo::ProductData ads;
        ads.id = 108;
        ads.volume = v;
        DS::ApplyOther(ads);
        DS::ProductInfo::ProductData adUser;
        adUser.id = 113;
        adUser.priceJp = -1;
        adUser.volume = v;
        DS::ApplyOther(adUser);
        DS::ProductInfo::ProductData sale;
        sale.id = 128;
        sale.volume = 1;
        sale.priceJp = v;
        // The sale entry carries the number twice, once as a number in the price and once as text
        // here, so both ways of reading it are tested.
        sale.descriptionJp = std::to_string(v);
        DS::ApplyOther(sale);
        const bool kept = v == 0;
        // Reading alone could not prove this: a stored bad value also reads back as the default.
        // The missing key shows that it was refused on arrival.
        EXPECT_EQ(engine::Settings::HasKey(DS::AdDispStageKey), kept);
        EXPECT_EQ(DS::AdDispStage(), kept ? 0 : DS::AdDispStageDefault);
        EXPECT_EQ(DS::FirstSaleStage(), kept ? 0 : DS::FirstSaleStageDefault);
        EXPECT_EQ(DS::FirstSaleTimer(), kept ? 0 : DS::FirstSaleTimerDefault);
    }
}

}  // namespace
}  // namespace maintest
