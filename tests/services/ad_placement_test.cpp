// A screen's ad placement: each time its icon is shown the ad table decides whether an ad is
// there (the row enabled, a slot drawn) and a tap opens the row's link, or an interstitial when the
// row has none. Links from the table open only as store pages or https. The draws come from a
// stream of their own, so a seeded run's rules and looks streams stay where they were.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/MainManager.h"
#include "engine/core/random.h"
#include "engine/sdk/ads.h"
#include "engine/sdk/url_opener.h"
#include "scenes/ad_objects.h"
#include "scenes/run_objects.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdPlacement.h"
#include "tests/support/engine_fixture.h"

namespace {

using Brivo::Android::Ad::AdManager;
using Row = Brivo::AdTable::Status;

// The table is searched by this id. The case with a row of id 8 checks that another placement's
// row is not used.
constexpr int kCage = static_cast<int>(Brivo::AdSetting::CageCatInterstitialIcon);

// state01 and state04 are the weights of slots 1 and 4; the other weights are zero. A weight of
// 100 makes its slot certain, 50 draws it about half of the time, and with all at zero no slot is
// drawn.
Row MakeRow(int id, int active, int state01, int state04, const std::string& link) {
    return Row(id, active, state01, 0, 0, state04, 0, link, "", "", "", "");
}

class AdPlacementTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        // The base set-up runs first, because seeding and creating objects need the engine.
        testsupport::EngineTest::SetUp();
        engine::Random::InitState(7);
        holder = engine::GameObject::Create("Holder");
    }
    void Table(std::vector<Row> rows) {
        std::vector<std::optional<Row>> list(rows.begin(), rows.end());
        // The table is static and is read when an icon is shown, so it must be in place before
        // Icon() is called.
        AdManager::AdTable = std::make_shared<Brivo::AdTable>(list);
    }
    // The icon, built hidden, then shown as a screen shows it.
    AdPlacement* Icon() {
        AdPlacement* icon = nullptr;
        {
            engine::BuildScope scope;
            icon = scenes::AddAdPlacement(holder, "Icon", Brivo::AdSetting::CageCatInterstitialIcon, {}, 3);
            // Hidden before the scope ends, so building the icon does not already decide about the
            // ad. The activation further down makes the decision, and it is made by the time the
            // function returns.
            icon->gameObject()->SetActive(false);
        }
        Frames(1);
        icon->gameObject()->SetActive(true);
        return icon;
    }
    std::vector<std::string> Opened() { return engine::sdk::UrlOpener::Current().opened(); }

    engine::GameObject* holder = nullptr;
};

TEST_F(AdPlacementTest, TheTableDecidesWhetherTheIconShowsAndWhatATapOpens) {
    struct Case {
        const char* name;
        std::vector<Row> rows;  // none: no table at all
        bool noTable;
        bool shown;
        std::vector<std::string> opened;
    };
    // Refused links still show the icon with slot 4: the link is checked on the tap, not when the
    // icon is shown. An enabled row has active equal to 1, so 2 hides the icon just as 0 does.
    const Case cases[] = {
        {"no table", {}, true, false, {}},
        {"no row", {MakeRow(8, 1, 100, 0, "")}, false, false, {}},
        {"inactive", {MakeRow(kCage, 0, 0, 100, "market://details?id=a")}, false, false, {}},
        {"active 2 is not enabled", {MakeRow(kCage, 2, 0, 100, "market://details?id=a")}, false, false, {}},
        {"no weight: no slot", {MakeRow(kCage, 1, 0, 0, "market://details?id=a")}, false, false, {}},
        {"store page", {MakeRow(kCage, 1, 0, 100, "market://details?id=a")}, false, true, {"market://details?id=a"}},
        {"https page", {MakeRow(kCage, 1, 0, 100, "https://example.test/a")}, false, true, {"https://example.test/a"}},
        {"script link refused", {MakeRow(kCage, 1, 0, 100, "javascript:alert(1)")}, false, true, {}},
        {"plain http refused", {MakeRow(kCage, 1, 0, 100, "http://example.test/a")}, false, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RestartEngine();
        // The restart discards the holder from SetUp, so a new parent is needed. It also empties
        // the list of opened links, which each case compares as a whole.
        holder = engine::GameObject::Create("Holder");
        if (c.noTable)
            AdManager::AdTable = nullptr;
        else
            Table(c.rows);
        AdPlacement* icon = Icon();
        // An icon without an ad deactivates its own object, so the result can be read right after
        // showing it.
        EXPECT_EQ(icon->gameObject()->activeSelf(), c.shown) << "decided as it is shown";
        if (c.shown) {
            EXPECT_EQ(icon->slot, 4);
        }
        // Sent to hidden icons as well: without an ad, a tap must not open the row's link even if
        // it has a valid one.
        engine::SendMessage(icon->gameObject(), "OnClick");
        EXPECT_EQ(Opened(), c.opened);
    }
}

TEST_F(AdPlacementTest, ARowWithoutALinkShowsAnInterstitialOnATap) {
    auto run = scenes::BuildRunObjects({.startMainManager = false});
    MainManager::instance = run.main;
    MainManager::AdmobInitializedCount = 3;
    Frames(3);  // the interstitial loads
    // The weight of 100 makes slot 1 certain, and the empty link sends the tap to the
    // interstitial.
    Table({MakeRow(kCage, 1, 100, 0, "")});
    AdPlacement* icon = Icon();
    ASSERT_TRUE(icon->gameObject()->activeSelf());
    EXPECT_EQ(icon->slot, 1);
    engine::SendMessage(icon->gameObject(), "OnClick");
    Frames(3);
    EXPECT_EQ(engine::sdk::AdService::Current().CountCalls(engine::sdk::AdCallKind::ShowInterstitial), 1);
    EXPECT_TRUE(Opened().empty());
}

TEST_F(AdPlacementTest, EveryShowDrawsAgainFromItsOwnStreamAndLeavesTheRunsStreamsAlone) {
    Table({MakeRow(kCage, 1, 0, 50, "market://details?id=a")});
    AdPlacement* icon = Icon();
    // Both streams are copied after the icon's first show, so the comparison covers the 400 shows
    // of the loop.
    const engine::RandomSource rules = engine::Random::source();
    const engine::RandomSource looks = engine::Random::Looks();
    int shown = 0;
    for (int k = 0; k < 400; ++k) {
        // Hiding and showing again gives one new draw per round, also when the last draw left the
        // icon hidden.
        icon->gameObject()->SetActive(false);
        icon->gameObject()->SetActive(true);
        if (icon->gameObject()->activeSelf()) ++shown;
    }
    // With a weight of 50, 200 shows are expected with a standard deviation of 10. The bounds lie
    // six deviations away on either side, so chance alone practically cannot fail the test.
    EXPECT_GT(shown, 140) << "about half of the shows draw the slot";
    EXPECT_LT(shown, 260);
    // Drawing from copies leaves the live streams untouched. Had a show taken a number from one of
    // them, its next value would differ from that of the saved copy.
    engine::RandomSource rulesNow = engine::Random::source(), rulesThen = rules;
    engine::RandomSource looksNow = engine::Random::Looks(), looksThen = looks;
    EXPECT_EQ(rulesNow.NextU32(), rulesThen.NextU32()) << "the rules stream did not move";
    EXPECT_EQ(looksNow.NextU32(), looksThen.NextU32()) << "the looks stream did not move";
}

}  // namespace
