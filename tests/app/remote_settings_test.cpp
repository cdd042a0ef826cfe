// The remote settings: the start-up request, the reset, the coin packs and the entries by id, the
// stored values and what is derived from them. The real main client against a local server.
#include <functional>
#include <ostream>
#include <string>
#include <utility>

#include "app/DiamondShop.h"
#include "economy/CoinShop.h"
#include "engine/android/android_bridge.h"
#include "engine/store/store.h"
#include "online/ContactManager.h"
#include "tests/app/app_fixture.h"
#include "tests/app/main_manager_fixture.h"

namespace maintest {
namespace {

constexpr const char* kProductInfo = "/user/loadProductInfo";
using DS = DiamondShop;

// The fields argument is raw JSON members without a leading comma. Entry(109) gives {"id":109},
// and Entry(112, "\"volume\":104") gives {"id":112,"volume":104}.
std::string Entry(int id, const std::string& fields = "") {
    return R"({"id":)" + std::to_string(id) + (fields.empty() ? "" : "," + fields) + "}";
}
std::string Others(const std::string& entries) { return R"({"othersList":[)" + entries + "]}"; }

class RemoteSettingsTest : public MainManagerTest {
protected:
    // A run whose start-up load gets `reply`; `state` runs before the first frame.
    void StartWith(const std::string& reply, const std::function<void(scenes::RunObjects&)>& state = nullptr,
                   const std::string& country = "JP") {
        // Country and reply have to be in place before the run is built, because the load starts
        // by itself during start-up and the entries for banner and sharing depend on the country.
        engine::android::AndroidBridge::Current().device().countryCode = country;
        server->On(kProductInfo, test_support::ServerReply::Json(reply));
        run = Build();
        // Runs after Build, so the save record exists, and before the first frame, so the reply
        // meets this state.
        if (state) state(run);
        StepTo(0.5);
        // A failed wait leaves only StartWith; the calling test goes on with its own checks.
        ASSERT_TRUE(WaitHandled());
    }

    // Nothing a reply sets touches the heart-gauge size, and every reply resets it: a handled reply
    // shows as its reset.
    bool WaitHandled() {
        // Plants a value that the reset turns back into 1. It has to be planted before the reply
        // is handled: after that no reset is left to change 99, and the wait runs out.
        DS::VideoAdsHeartMaxNum = 99;
        return FramesUntil([] { return DS::VideoAdsHeartMaxNum == 1; }, 3000);
    }

    scenes::RunObjects run;
};

TEST_F(RemoteSettingsTest, TheRequestCarriesTheDeviceIdAndTheFirstLoadOffersTheStartVideoAgain) {
    // The key holds "watched", the reverse of what VideoAdsStart returns, so 1 here means no
    // offer. After the first load the key is 0 and the offer is back.
    engine::Settings::SetInt(DS::VideoAdsStartKey, 1);  // watched in an earlier run
    engine::Settings::SetInt(DS::AdUserNoKey, 4);
    StartWith("{}");
    const auto posts = Posts(kProductInfo);
    ASSERT_EQ(posts.size(), 1u);
    // The whole list of field names is compared, so any extra field in the request fails the test.
    EXPECT_EQ(Names(posts[0]), (std::vector<std::string>{"device_id"}));
    EXPECT_TRUE(DS::VideoAdsStart());
    EXPECT_EQ(engine::Settings::GetInt(DS::VideoAdsStartKey, -1), 0);  // stored inverted
    EXPECT_EQ(DS::AdUserNo(), -1);
    EXPECT_FALSE(DS::firstLoad);
}

TEST_F(RemoteSettingsTest, AReplyWithoutOtherSettingsResetsTheSwitchesAndStillReplacesTheCoinPacks) {
    StartWith(R"({"productList":[],"coinList":[)"
              R"({"productId":"c1","priceJp":20,"price":"0.99","volume":2000,"descriptionJp":"j","description":"e",)"
              R"("spriteName":"coin1","deleteFlg":0},null,)"
              R"({"productId":"c2","priceJp":90,"volume":9900,"deleteFlg":2}]})",
              [](scenes::RunObjects&) {
                  // Every switch that the reset should clear is first set to the opposite of its
                  // reset value; otherwise the checks below would pass without a reset.
                  DS::EventButtonActive = DS::VisitButtonActive = DS::DifficultStageButtonActive = true;
                  DS::VideoAdsPercentage = 5;
                  DS::videoAdsType = DS::VideoAdsType::AnyTime;
                  ContactManager::ContactFlag = true;
                  DS::SaleFlag = true;
              });
    EXPECT_FALSE(DS::EventButtonActive);
    EXPECT_FALSE(DS::VisitButtonActive);
    EXPECT_FALSE(DS::DifficultStageButtonActive);
    EXPECT_EQ(DS::VideoAdsPercentage, 100);
    EXPECT_EQ(DS::videoAdsType, DS::VideoAdsType::None);
    EXPECT_FALSE(ContactManager::ContactFlag);
    EXPECT_TRUE(DS::SaleFlag);  // the shop's own switch
    // The null between the two packs is dropped from the list but keeps its place in the count, so
    // the second pack has index 2. A deleteFlg of 0 gives a normal pack and 2 gives a sale pack,
    // and one sale pack is enough to set CoinSaleFlag.
    ASSERT_EQ(CoinShop::coinInfoList.size(), 2u);
    const DS::DiamondInfo& first = CoinShop::coinInfoList[0];
    EXPECT_EQ(first.productId, "c1");
    EXPECT_EQ(first.valueJP, 20);
    EXPECT_EQ(first.valueEN, "0.99");
    EXPECT_EQ(first.num, 2000);
    EXPECT_EQ(first.descriptionJP, "j");
    EXPECT_EQ(first.descriptionEN, "e");
    EXPECT_EQ(first.itemSpriteName, "coin1");
    EXPECT_EQ(first.index, 0);
    EXPECT_FALSE(first.saleFlag);
    EXPECT_EQ(CoinShop::coinInfoList[1].index, 2);  // its place in the server's list
    EXPECT_TRUE(CoinShop::coinInfoList[1].saleFlag);
    EXPECT_TRUE(DS::CoinSaleFlag);
}

TEST_F(RemoteSettingsTest, AnEmptyCoinListKeepsTheBuiltInPacks) {
    StartWith(R"({"coinList":[],"othersList":[]})");
    // An empty list counts as no list. Replacing the packs with it would leave the coin shop with
    // nothing to sell.
    EXPECT_EQ(CoinShop::coinInfoList.size(), 5u);
    EXPECT_EQ(CoinShop::coinInfoList[4].num, 54000);
    EXPECT_FALSE(DS::CoinSaleFlag);
}

// One reply and what it must lead to. others holds the entries already joined by commas, state may
// be null, an empty country means JP, and check runs once the reply has been handled.
struct EntryCase {
    const char* name;
    std::string others;
    std::function<void(scenes::RunObjects&)> state;
    std::string country;
    std::function<void()> check;
};

// GoogleTest finds this by its name and argument type and prints the case name in failures instead
// of the raw bytes of the struct.
void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.name; }

class RemoteEntryTest : public RemoteSettingsTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(RemoteEntryTest, AppliesTheEntriesInOrder) {
    const EntryCase& c = GetParam();
    StartWith(Others(c.others), c.state, c.country.empty() ? "JP" : c.country);
    c.check();
}

// Gives the saved player an ad user number, which entry 113 is matched against.
auto AdUser(int n) {
    return [n](scenes::RunObjects& r) { r.save->data.adUser = n; };
}
// For entry 113, priceJp is the ad user number it is meant for and volume the stage for that user.
// Entry 108 holds the stage for everybody else. User 7 must get 30 and user 3 must get 50,
// whichever entry comes first.
const std::string k113 = Entry(113, R"("priceJp":7,"volume":30)");
const std::string k108 = Entry(108, R"("volume":50)");

// The country decides which field of entry 126 switches the banner: volume in Japan, priceJp in
// Taiwan and the text in price elsewhere. The cases give the fields opposite values, so reading
// the wrong one fails. The volume of entry 112 is a version to compare with: 104 turns the visit
// button on and 106 leaves it off.
INSTANTIATE_TEST_SUITE_P(
    Cases, RemoteEntryTest,
    ::testing::Values(
        EntryCase{"AdUser113First", k113 + "," + k108, AdUser(7), "", [] { EXPECT_EQ(DS::AdDispStage(), 30); }},
        EntryCase{"AdUser108First", k108 + "," + k113, AdUser(7), "", [] { EXPECT_EQ(DS::AdDispStage(), 30); }},
        EntryCase{"OtherUser113First", k113 + "," + k108, AdUser(3), "",
                  [] {
                      // User 3 does not match the 7 in entry 113, so the general stage holds,
                      // though the 7 itself is still stored.
                      EXPECT_EQ(DS::AdDispStage(), 50);
                      EXPECT_EQ(DS::AdUserNo(), 7);
                  }},
        EntryCase{"OtherUser108First", k108 + "," + k113, AdUser(3), "", [] { EXPECT_EQ(DS::AdDispStage(), 50); }},
        EntryCase{"ShareLineOutsideJapan",
                  Entry(117, R"("volume":2,"descriptionJp":"https://a.example","description":"https://b.example")"),
                  nullptr, "US",
                  [] {
                      // Volume 2 is the LINE mode, which applies in Japan only. Elsewhere both
                      // flags stay off, but the two links are stored all the same and the first
                      // one is returned.
                      EXPECT_FALSE(DS::ResultSocialFlag);
                      EXPECT_FALSE(DS::ResultSocialLineFlag);
                      EXPECT_EQ(DS::ResultSocial1URL, "https://a.example");
                      EXPECT_EQ(DS::ResultSocial2URL, "https://b.example");
                      EXPECT_EQ(DS::ResultSocialURL(), "https://a.example");
                  }},
        EntryCase{"ShareLineInJapan", Entry(117, R"("volume":2,"descriptionJp":"a","description":"b")"), nullptr, "JP",
                  [] {
                      // With the LINE flag on, ResultSocialURL returns the second link instead of
                      // the first.
                      EXPECT_TRUE(DS::ResultSocialFlag);
                      EXPECT_TRUE(DS::ResultSocialLineFlag);
                      EXPECT_EQ(DS::ResultSocialURL(), "b");
                  }},
        EntryCase{"ShareIosLinks", Entry(117, R"("volume":1,"productId":"a_b_c")"), nullptr, "",
                  [] {
                      // The iOS links share one field, split at the underscores. The first two
                      // parts become the links, and a third part reaches neither of them.
                      EXPECT_TRUE(DS::ResultSocialFlag);
                      EXPECT_EQ(DS::ResultSocial1URLiOS, "a");
                      EXPECT_EQ(DS::ResultSocial2URLiOS, "b");
                      EXPECT_EQ(DS::ResultSocialURLiOS(), "a");
                  }},
        EntryCase{"ShareOneIosLink", Entry(117, R"("productId":"only")"), nullptr, "",
                  [] {
                      // Without an underscore the whole text is the first link, and the second has
                      // to be empty rather than missing.
                      EXPECT_EQ(DS::ResultSocial1URLiOS, "only");
                      EXPECT_EQ(DS::ResultSocial2URLiOS, "");
                  }},
        EntryCase{"BannerOffThenClosedForAPayer", Entry(126, R"("volume":1)") + "," + Entry(120),
                  [](scenes::RunObjects& r) {
                      // Hiding the banner for payers takes both the stored switch and a purchase
                      // in the record, so the case sets both.
                      r.save->data.isPurchase = 1;
                      engine::Settings::SetInt(DS::BannerNoDispAdUserKey, 1);
                  },
                  "JP",
                  [] {
                      // The banner key is stored inverted as well: 1 means hidden.
                      EXPECT_EQ(engine::Settings::GetInt(DS::BannerDispKey, -1), 1);
                      EXPECT_FALSE(DS::BannerDisp());
                      EXPECT_TRUE(DS::BannerNoDispAdUser());
                  }},
        EntryCase{"BannerOnInJapan", Entry(126, R"("volume":0,"priceJp":1,"price":"1")"), nullptr, "JP",
                  [] { EXPECT_TRUE(DS::BannerDisp()); }},
        EntryCase{"BannerByPriceInTaiwan", Entry(126, R"("volume":0,"priceJp":1)"), nullptr, "TW",
                  [] { EXPECT_FALSE(DS::BannerDisp()); }},
        EntryCase{"BannerByNumberElsewhere", Entry(126, R"("volume":1,"price":"0","descriptionJp":"1")"), nullptr, "US",
                  [] {
                      // The price text "0" decides here, not the volume of 1, so the banner stays
                      // on. The "1" in descriptionJp turns on the switch for payers.
                      EXPECT_EQ(engine::Settings::GetInt(DS::BannerDispKey, -1), 0);
                      EXPECT_EQ(engine::Settings::GetInt(DS::BannerNoDispAdUserKey, -1), 1);
                      EXPECT_TRUE(DS::BannerDisp());  // not a paying player
                  }},
        EntryCase{"BannerNotANumberElsewhere", Entry(126, R"("price":"abc","descriptionJp":"yes")"),
                  [](scenes::RunObjects&) { DS::BannerDisp(false); }, "US",
                  [] {
                      // Text that is not a number writes nothing: the banner keeps the false set
                      // beforehand, and the key for payers is not even created.
                      EXPECT_FALSE(DS::BannerDisp());
                      EXPECT_FALSE(engine::Settings::HasKey(DS::BannerNoDispAdUserKey));
                  }},
        EntryCase{"VisitOlderVersion", Entry(112, R"("volume":104)"), nullptr, "",
                  [] { EXPECT_TRUE(DS::VisitButtonActive); }},
        EntryCase{"VisitNewerVersion", Entry(112, R"("volume":106)"), nullptr, "",
                  [] { EXPECT_FALSE(DS::VisitButtonActive); }},
        EntryCase{"FacebookEveryVersion", Entry(119, R"("volume":0)"), nullptr, "",
                  [] { EXPECT_TRUE(DS::FacebookFlag); }},
        EntryCase{"VideoPercentageNotANumber", Entry(118, R"("volume":1,"priceJp":3,"price":"abc")"), nullptr, "",
                  [] {
                      // A percentage that cannot be read leaves the 100 from the reset, while the
                      // other fields of the same entry still apply: volume 1 selects Daily and
                      // priceJp 3 sets the daily number.
                      EXPECT_EQ(DS::VideoAdsPercentage, 100);
                      EXPECT_EQ(DS::videoAdsType, DS::VideoAdsType::Daily);
                      EXPECT_EQ(DS::VideoAdsDailyDispNum, 3);
                  }},
        EntryCase{"VideoOutOfRange", Entry(118, R"("volume":4,"priceJp":0,"price":"-20")"), nullptr, "",
                  [] {
                      // An unknown type 4 falls back to None, and a daily number of 0 is raised to
                      // 1. The percentage is stored as it comes, even when negative.
                      EXPECT_EQ(DS::videoAdsType, DS::VideoAdsType::None);
                      EXPECT_EQ(DS::VideoAdsDailyDispNum, 1);
                      EXPECT_EQ(DS::VideoAdsPercentage, -20);
                      EXPECT_FALSE(DS::VideoAdsActive());
                  }},
        EntryCase{"SaleStageNotANumberKeepsGoing",
                  Entry(128, R"("volume":1,"priceJp":3600,"descriptionJp":"x")") + "," + Entry(109),
                  [](scenes::RunObjects&) { DS::FirstSaleStage(12); }, "",
                  [] {
                      // The unreadable stage keeps the earlier 12, but it stops neither the flag
                      // and timer of its own entry nor the entry 109 behind it.
                      EXPECT_EQ(DS::FirstSaleStage(), 12);
                      EXPECT_TRUE(DS::FirstSaleFlag());
                      EXPECT_EQ(DS::FirstSaleTimer(), 3600);
                      EXPECT_TRUE(DS::EventButtonActive);
                  }},
        EntryCase{"SaleStage", Entry(128, R"("volume":0,"priceJp":60,"descriptionJp":"+7")"), nullptr, "",
                  [] {
                      // A leading plus sign is accepted, so "+7" is read as 7.
                      EXPECT_EQ(DS::FirstSaleStage(), 7);
                      EXPECT_FALSE(DS::FirstSaleFlag());
                  }},
        EntryCase{"TheOtherSwitches",
                  Entry(101, R"("volume":0)") + "," +
                      Entry(107, R"("priceJp":120,"price":"0.99","descriptionJp":"dj","description":"de","volume":3)") +
                      "," + Entry(110) + "," + Entry(111, R"("volume":1)") + "," +
                      Entry(114, R"("volume":40,"priceJp":2)") + "," + Entry(115, R"("volume":60,"priceJp":4)") + "," +
                      Entry(116, R"("volume":1)") + "," + Entry(121, R"("volume":30,"priceJp":1)") + "," +
                      Entry(122, R"("descriptionJp":"help@example.org")") + "," + Entry(123, R"("volume":8)") + "," +
                      Entry(124, R"("volume":9)") + "," + Entry(125, R"("volume":11)") + "," +
                      Entry(101, R"("volume":1)"),
                  nullptr, "",
                  [] {
                      EXPECT_TRUE(DS::RewardDispFlag);
                      EXPECT_TRUE(DS::RewardTopFlag);  // the later 101 wins
                      EXPECT_EQ(DS::ItemPackPriceJp, 120);
                      EXPECT_EQ(DS::ItemPackPriceEn, "0.99");
                      EXPECT_EQ(DS::ItemPackDesJp, "dj");
                      EXPECT_EQ(DS::ItemPackDesEn, "de");
                      EXPECT_EQ(DS::ItemPackNum, 3);
                      EXPECT_TRUE(DS::WeeklyEventButtonActive);
                      // Entry 110 turns on the weekly event button only. The plain event button
                      // belongs to entry 109, which is not in this reply.
                      EXPECT_FALSE(DS::EventButtonActive);
                      EXPECT_TRUE(DS::DifficultStageButtonActive);
                      EXPECT_TRUE(DS::DifficultStageFree);
                      EXPECT_EQ(DS::ResultFooterNormalPercentage, 40);
                      EXPECT_EQ(DS::ResultFooterNormalNum, 2);
                      EXPECT_EQ(DS::ResultFooterAdPercentage, 60);
                      EXPECT_EQ(DS::ResultFooterAdNum, 4);
                      EXPECT_TRUE(DS::RouletteTwitterFlag);
                      EXPECT_EQ(DS::ResultHeaderPercentage, 30);
                      EXPECT_EQ(DS::ResultHeaderNum, 1);
                      // Entry 122 brings no volume: its presence alone turns the contact switch
                      // on.
                      EXPECT_TRUE(ContactManager::ContactFlag);
                      EXPECT_EQ(ContactManager::MAIL_ADRESS, "help@example.org");
                      EXPECT_EQ(DS::VideoAdsParcent, 8);
                      EXPECT_EQ(DS::AppLovinParcent, 11);
                      for (const auto& wall : DS::TapjoyAndCARewardList) EXPECT_FALSE(wall.show);
                  }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RemoteSettingsTest, AFailedLoadKeepsWhatTheLastLoadSet) {
    StartWith(Others(Entry(109) + "," + Entry(118, R"("volume":3,"price":"40")")));
    ASSERT_TRUE(DS::EventButtonActive);
    // The body is valid and would switch the weekly event on, so only the status 500 can keep it
    // from being applied.
    server->On(kProductInfo, test_support::ServerReply::Json(Others(Entry(110)), 500));
    DS::LoadProductInfo();
    // WaitHandled is no use here, because a failed load does no reset and the planted value would
    // never change. The test waits for the second request instead.
    ASSERT_TRUE(WaitForPosts(kProductInfo, 2));
    // The condition is never true, so this simply runs 100 frames and gives the failed reply time
    // to do harm if it could.
    FramesUntil([] { return false; }, 100);
    EXPECT_TRUE(DS::EventButtonActive);
    EXPECT_FALSE(DS::WeeklyEventButtonActive);
    EXPECT_EQ(DS::videoAdsType, DS::VideoAdsType::AnyTime);
    EXPECT_EQ(DS::VideoAdsPercentage, 40);
}

TEST_F(RemoteSettingsTest, ALaterLoadResetsBeforeApplying) {
    StartWith(Others(Entry(109)));
    ASSERT_TRUE(DS::EventButtonActive);
    server->On(kProductInfo, test_support::ServerReply::Json(Others(Entry(110))));
    DS::LoadProductInfo();
    ASSERT_TRUE(WaitHandled());
    // Entry 109 is missing from the second reply, and a missing entry switches nothing off by
    // itself. Only the reset before the entries can clear the button.
    EXPECT_FALSE(DS::EventButtonActive);
    EXPECT_TRUE(DS::WeeklyEventButtonActive);
}

TEST_F(RemoteSettingsTest, TheRandomShareModeDrawsOnAJapaneseDeviceOnly) {
    StartWith(Others(Entry(117, R"("volume":3)")));
    EXPECT_TRUE(DS::ResultSocialFlag);
    EXPECT_TRUE(DS::ResultSocialRandomFlag);
    int line = 0;
    for (int i = 0; i < 200; ++i) {
        // Each call draws the flag anew. For an even draw, 200 calls give about 100 hits with a
        // standard deviation of about 7, so the limits of 50 and 150 lie some seven deviations
        // away and chance failures are negligible.
        DS::ResultSocialLineFlagRnadomShuffle();
        line += DS::ResultSocialLineFlag;
    }
    EXPECT_GT(line, 50);
    EXPECT_LT(line, 150);
    engine::android::AndroidBridge::Current().device().countryCode = "US";
    // The last draw may have left the flag on, so it is cleared first. If draws still happened
    // outside Japan, the chance of 20 even ones all missing would be about one in a million.
    DS::ResultSocialLineFlag = false;
    for (int i = 0; i < 20; ++i) DS::ResultSocialLineFlagRnadomShuffle();
    EXPECT_FALSE(DS::ResultSocialLineFlag);
}

}  // namespace
}  // namespace maintest

namespace apptest {
namespace {

class VideoAdsTest : public AppTest {};

// One schedule state and the expected offer. watched counts today's videos against dailyNum, and
// start is the offer as VideoAdsStart returns it, not the inverted value in the key.
struct VideoCase {
    DiamondShop::VideoAdsType type;
    int lives;
    int dailyNum;
    int watched;
    bool start;
    int percentage;
    bool active;
};

TEST_F(VideoAdsTest, IsOnOfferByScheduleWhileLivesAreShort) {
    using T = DiamondShop::VideoAdsType;
    // Five lives are full, so nothing is offered then. Daily stops once watched reaches the daily
    // number, 1 of 1 here, and at a percentage of 0. AnyTime ignores the count, even at 9, and
    // Start depends on the start offer.
    const VideoCase cases[] = {
        {T::Daily, 5, 1, 0, true, 100, false}, {T::AnyTime, 5, 1, 0, true, 100, false},
        {T::Daily, 4, 1, 0, false, 100, true}, {T::Daily, 4, 1, 1, true, 100, false},
        {T::Daily, 4, 1, 0, true, 0, false},   {T::AnyTime, 0, 1, 9, false, 1, true},
        {T::Start, 4, 1, 0, true, 100, true},  {T::Start, 4, 1, 0, false, 100, false},
        {T::None, 1, 1, 0, true, 100, false},
    };
    for (const VideoCase& c : cases) {
        // Packs the case into one number for the failure text: the type in the thousands, then
        // lives, watched and start. Four lives, one video watched and start set end in 411.
        SCOPED_TRACE(static_cast<int>(c.type) * 1000 + c.lives * 100 + c.watched * 10 + c.start);
        DiamondShop::videoAdsType = c.type;
        DiamondShop::VideoAdsDailyDispNum = c.dailyNum;
        DiamondShop::VideoAdsPercentage = c.percentage;
        DiamondShop::VideoAdsStart(c.start);
        record().chancePoint = c.lives;
        record().videoAdsDaily = c.watched;
        EXPECT_EQ(DiamondShop::VideoAdsActive(), c.active);
    }
}

TEST_F(VideoAdsTest, AWatchedVideoCountsTodayAndEndsTheStartOffer) {
    DiamondShop::videoAdsType = DiamondShop::VideoAdsType::Daily;
    DiamondShop::VideoAdsDailyDispNum = 2;
    DiamondShop::VideoAdsActive(true);  // only false acts
    EXPECT_EQ(record().videoAdsDaily, 0);
    // Three calls against a daily number of 2: the count stops at 2 instead of going on to 3.
    DiamondShop::VideoAdsActive(false);
    DiamondShop::VideoAdsActive(false);
    DiamondShop::VideoAdsActive(false);
    EXPECT_EQ(record().videoAdsDaily, 2);

    DiamondShop::videoAdsType = DiamondShop::VideoAdsType::Start;
    DiamondShop::VideoAdsStart(true);
    // In Start mode the same call uses up the start offer and leaves the daily count alone.
    DiamondShop::VideoAdsActive(false);
    EXPECT_FALSE(DiamondShop::VideoAdsStart());
    EXPECT_EQ(record().videoAdsDaily, 2);
}

TEST_F(VideoAdsTest, WithoutASaveStateNothingIsOnOfferAndTheAdUserIsNobody) {
    SaveData::instance = nullptr;
    // AnyTime has the fewest conditions, so the missing save state is what rules the offer out.
    DiamondShop::videoAdsType = DiamondShop::VideoAdsType::AnyTime;
    EXPECT_FALSE(DiamondShop::VideoAdsActive());
    // A missing record must not pass for a user with number 0, so the stored number is set to
    // exactly that.
    DiamondShop::AdUserNo(0);
    EXPECT_FALSE(DiamondShop::AdUserCheck());
    // The switch for payers is on, but without a record nobody is known to have paid.
    engine::Settings::SetInt(DiamondShop::BannerNoDispAdUserKey, 1);
    EXPECT_FALSE(DiamondShop::BannerNoDispAdUser());
    DiamondShop::VideoAdsActive(false);  // no record to count in
}

// An empty value means the text is refused. This keeps a refused text apart from a valid "0".
struct NumberCase {
    const char* text;
    std::optional<int> value;
};

TEST(DiamondShopWholeNumber, TakesAnOptionalSignAndDigitsWithinRange) {
    // Both ends of the int range are accepted, and one past the top is refused instead of wrapping
    // round. The lowest value is written as a subtraction because 2147483648 does not fit a 32-bit
    // int. Spaces, fractions, exponents, doubled signs, a lone sign and the full-width zero are
    // refused too, so the whole text has to be one plain ASCII number.
    const NumberCase cases[] = {{"12", 12},
                                {"-3", -3},
                                {"+4", 4},
                                {"0", 0},
                                {"2147483647", 2147483647},
                                {"-2147483648", -2147483647 - 1},
                                {"2147483648", {}},
                                {"", {}},
                                {"abc", {}},
                                {"1.5", {}},
                                {"+-1", {}},
                                {"--1", {}},
                                {"+", {}},
                                {"-", {}},
                                {" 1", {}},
                                {"1 ", {}},
                                {"1e3", {}},
                                {"０", {}}};
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DiamondShop::ReadWholeNumber(c.text), c.value);
    }
}

}  // namespace
}  // namespace apptest
