// The daily log-in bonus against a local game server: the new day, the grid, the grant, the dog
// variant and the failures that grant nothing.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/LoginBonus.h"
#include "app/MainManager.h"
#include "economy/RouletteManager.h"
#include "engine/net/engine_http.h"
#include "engine/store/store.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "foundation/core/Debug.h"
#include "foundation/core/Global.h"
#include "foundation/ui/BreathMove.h"
#include "foundation/ui/MessageWindow.h"
#include "tests/app/meta_fixture.h"
#include "tests/foundation/net/web_client_fixture.h"
#include "tests/support/http/local_http_server.h"

namespace {

using engine::GameObject;
using engine::ui::Label;
using engine::ui::Sprite;
using Items = LoginBonus::Items;

// Runs the log-in bonus against a local server that stands in for the game server. Building a
// LoginBonus makes it send its check; the reply says whether a new day began and whether the run
// of days continues, and from that come the counters, the grid of cells, the grant and the
// roulette data. Each test registers its reply first, then builds the component, then steps frames
// until the answer has been handled. The dog variant sends nothing to wait for: it depends on the
// static isBonus flag, which the first variant's answer sets and the dog variant clears.
constexpr const char* kPath = "/user/checkUtil";

// The extra text is pasted in before "eof", so it must bring its own leading comma, as in
// ",\"roulette_haba_type\":2".
std::string Reply(int bonus, int renzoku, const std::string& extra = "") {
    return "{\"bonus_flg\":" + std::to_string(bonus) + ",\"is_renzoku\":" + std::to_string(renzoku) + extra +
           ",\"eof\":true}";
}

class LoginBonusTest : public metatest::MetaTest {
protected:
    void SetUp() override {
        // Has to come first, since the lines below use the certificates without checking them
        // again.
        if (!webtest::Certificates()) GTEST_SKIP() << "no openssl tool for the test certificates";
        server = std::make_unique<test_support::LocalHttpServer>(webtest::Certificates()->loopback());
        // The address is known only once the server runs, and it must be in the configuration
        // before a LoginBonus is built and sends its check.
        eng().app().config["server"] = server->baseUrl();
        eng().app().config["ca_file"] = webtest::Certificates()->caFile();
        Debug::SetIsDebugBuild(true);
        // The expected captions and messages are the English ones, and a missing key would read as
        // Japanese.
        engine::Settings::SetInt(MainManager::settingLanguageKey, MainManager::languageEnglish);
        Enter("StageSelect000");
        Global::deviceId = "device-1";
        Global::country = "JP";
    }

    // Assembles the component with all the objects it refers to. The build scope stays open until
    // the return, so it covers the fields filled in after AddComponent as well. The grid gets
    // items.size() / rows columns, rounded down: six items in one row make 6 cells, seven items in
    // two rows make 3 x 2 = 6.
    LoginBonus* Build(std::vector<Items> items, int rows, bool dog = false) {
        engine::BuildScope scope;
        GameObject* root = GameObject::Create("LoginBonus");
        LoginBonus* b = root->AddComponent<LoginBonus>();
        b->catBonusFlag = dog;
        b->items = std::move(items);
        b->bonusTotalY = rows;
        b->offsetPos = {100, 120, -5};
        // The fraction matters: the "life" icon is expected to be 64 wide, so 64.7 is cut, not
        // rounded.
        b->spriteScls = std::vector<engine::Vector2>(7, engine::Vector2{64.7f, 48.2f});
        b->desEnList = {"Life", "Continue", "Diamond"};
        b->loginBonusPanel = GameObject::Create("Panel", root);
        b->loginBonusLogo = GameObject::Create("Logo", root)->AddComponent<Sprite>();
        b->dispFilter = GameObject::Create("Filter", root);
        b->bonusParticle = GameObject::Create("Particle", root);
        // Starts hidden, so that a test can see the bonus itself switch it on.
        b->bonusParticle->SetActive(false);
        GameObject* window = GameObject::Create("Window", root);
        window->SetActive(false);
        b->messageWindow = window->AddComponent<MessageWindow>();
        b->totalLabel = GameObject::Create("Total", root)->AddComponent<Label>();
        b->continueLabel = GameObject::Create("Continue", root)->AddComponent<Label>();
        b->itemLabel = GameObject::Create("Item", root)->AddComponent<Label>();
        // The template for the grid's cells. It is hidden once the grid is built, and its parts
        // turn up in every cell, including the BreathMove that only today's cell keeps.
        GameObject* cell = GameObject::Create("Cell", root);
        cell->transform().localPosition = {0, 200, 0};
        LoginBonusBase* base = cell->AddComponent<LoginBonusBase>();
        base->icon = GameObject::Create("Icon", cell)->AddComponent<Sprite>();
        base->icon->gameObject()->AddComponent<BreathMove>();
        base->frame = GameObject::Create("Frame", cell)->AddComponent<Sprite>();
        base->check = GameObject::Create("Check", cell)->AddComponent<Sprite>();
        // Off in the template, because Today() recognises today's cell by its active check mark.
        base->check->gameObject()->SetActive(false);
        base->filter = GameObject::Create("Shade", cell)->AddComponent<Sprite>();
        base->desLabel = GameObject::Create("Caption", cell)->AddComponent<Label>();
        b->bonusBase = base;
        return b;
    }

    // Frames until the check was answered and handled.
    // The server has the request and its reply has reached the game (a loaded machine can take longer
    // than a few frames to hand it over), then the frames the bonus needs to act on it.
    void Answer() {
        // The count covers the server's whole life, so this wait works for the first check of a
        // test only. A failed ASSERT leaves just this helper, and the test body carries on.
        ASSERT_TRUE(webtest::FramesUntil(eng(), [&] { return server->requestCount() >= 1; }));
        ASSERT_TRUE(webtest::FramesUntil(eng(), [] { return engine::net::EngineHttp::Current().inFlight() == 0; }));
        Frames(30);
    }

    // Gives the index of the one cell whose check mark is active, or -1 if there is none. A second
    // active mark is reported as a failure.
    static int Today(const LoginBonus* b) {
        int today = -1;
        for (size_t i = 0; i < b->bonusList.size(); ++i)
            if (b->bonusList[i]->check->gameObject()->activeSelf()) {
                EXPECT_EQ(today, -1) << "two cells are today's";
                today = static_cast<int>(i);
            }
        return today;
    }

    std::unique_ptr<test_support::LocalHttpServer> server;
};

// The cell for a day is (day - 1) modulo the length of the cycle: day 1 is Heart, day 2 Diamond2,
// and day 8 is Diamond2 again.
const std::vector<Items> kSix{Items::Heart,    Items::Diamond2, Items::Coin1,
                              Items::Continue, Items::Coin2,    Items::Diamond1};

TEST_F(LoginBonusTest, ANewDayGrantsTodaysCellAndHandsTheRouletteOver) {
    // Registered before Build, so the answer is ready when the check arrives.
    server->On(
        kPath,
        test_support::ServerReply::Json(Reply(
            1, 1,
            ",\"roulette_list\":[{\"id\":1,\"r_id\":2,\"name\":\"gem\",\"weight\":5,\"e_cat\":1,\"e_id\":3,\"e_vol\":4}]")));
    // The run continues, so 7 becomes day 8, and (8 - 1) % 6 = 1 makes the second cell today's.
    record().continueLoginTotal = 7;
    record().totalLoginDay = 20;
    record().diamondPoint = 10;
    record().videoAdsDaily = 4;
    record().friendStrokeGetNum = 2;
    record().facebookInviteNum = 1;
    LoginBonus* b = Build(kSix, 1);
    Answer();

    const auto form = server->requests().at(0).form;
    // Compared as an ordered list, so the order of the fields counts too. The country "JP" is sent
    // in lower case.
    EXPECT_EQ(form, (std::vector<std::pair<std::string, std::string>>{
                        {"device_id", "device-1"}, {"app_ver", "105"}, {"country_code", "jp"}}));
    EXPECT_EQ(record().continueLoginTotal, 8);
    EXPECT_EQ(record().totalLoginDay, 21);
    EXPECT_EQ(b->continueLabel->text(), "Day 8 consecutive login.");
    EXPECT_EQ(b->totalLabel->text(), "Day 21 total login.");
    ASSERT_EQ(b->bonusList.size(), 6u);
    EXPECT_EQ(Today(b), 1);
    EXPECT_EQ(b->bonusList[1]->frame->spriteName(), "login_bonus_frame_2");
    // Diamond2 pays 3 here but 2 on day 2 in the dog test, so the amount does not follow from the
    // item alone.
    EXPECT_EQ(record().diamondPoint, 13);
    EXPECT_EQ(Stored(SaveData::tbl_data_int_index::diamondPoint), 13);
    EXPECT_EQ(b->itemLabel->text(), "You got Diamond x3!");
    // The three daily counters set above go back to 0 with the new day.
    EXPECT_EQ(record().videoAdsDaily, 0);
    EXPECT_EQ(record().friendStrokeGetNum, 0);
    EXPECT_EQ(record().facebookInviteNum, 0);
    // The fallback 99 tells a key that was never written from a stored -1.
    EXPECT_EQ(engine::Settings::GetInt("NewsLaterDayKey", 99), -1);

    // Only today's cell keeps breathing; the cells' icons and captions follow the cycle.
    for (size_t i = 0; i < b->bonusList.size(); ++i)
        EXPECT_EQ(b->bonusList[i]->icon->GetComponent<BreathMove>() != nullptr, i == 1) << "cell " << i;
    EXPECT_EQ(b->bonusList[0]->icon->spriteName(), "life");
    EXPECT_EQ(b->bonusList[0]->icon->width(), 64);
    EXPECT_EQ(b->bonusList[2]->desLabel->text(), "Diamond");
    EXPECT_EQ(b->bonusList[4]->desLabel->text(), "");
    // Cells are named by column, then row, and listed row by row.
    EXPECT_EQ(b->bonusList[1]->gameObject()->name, "bonus_1_0");
    EXPECT_FLOAT_EQ(b->bonusList[0]->transform().localPosition.x, -300);
    // The depth comes from offsetPos, not from the template cell, whose z is 0.
    EXPECT_FLOAT_EQ(b->bonusList[0]->transform().localPosition.z, -5);
    EXPECT_FALSE(b->bonusBase->gameObject()->activeSelf());

    EXPECT_TRUE(RouletteManager::RouletteBonusFlag);
    ASSERT_EQ(RouletteManager::roulette_list.size(), 1u);
    EXPECT_EQ(RouletteManager::roulette_list[0].name, "gem");
    // An absent roulette_haba_type reads as 1.
    EXPECT_TRUE(RouletteManager::DispPercentageEqualFlag);
    EXPECT_TRUE(LoginBonus::isBonus);

    // The logo fades in over a second, then the window opens with the particle.
    EXPECT_TRUE(b->loginBonusPanel->activeSelf());
    Frames(70);
    EXPECT_FLOAT_EQ(b->loginBonusLogo->alpha(), 1.0f);
    EXPECT_TRUE(b->messageWindow->openFlag());
    EXPECT_TRUE(b->bonusParticle->activeSelf());
}

TEST_F(LoginBonusTest, ABrokenRunRestartsAtDayOne) {
    // is_renzoku 0 breaks the run: the consecutive count restarts at 1 whatever it was, while the
    // total still goes up by one.
    server->On(kPath, test_support::ServerReply::Json(Reply(1, 0, ",\"roulette_haba_type\":2")));
    record().continueLoginTotal = 5;
    record().totalLoginDay = 9;
    record().chancePoint = 2;
    LoginBonus* b = Build(kSix, 1);
    Answer();
    EXPECT_EQ(record().continueLoginTotal, 1);
    EXPECT_EQ(record().totalLoginDay, 10);
    EXPECT_EQ(Today(b), 0);
    // Day 1 lands on Heart, which adds one life to the 2 set above.
    EXPECT_EQ(record().chancePoint, 3);
    EXPECT_FALSE(RouletteManager::DispPercentageEqualFlag);
}

TEST_F(LoginBonusTest, APositionWithoutACellGrantsNothing) {
    server->On(kPath, test_support::ServerReply::Json(Reply(1, 1)));
    record().continueLoginTotal = 6;  // day 7: position 6 of 7
    record().coinNum = 0;
    std::vector<Items> seven(7, Items::Coin1);
    LoginBonus* b = Build(seven, 2);
    Answer();
    EXPECT_EQ(record().continueLoginTotal, 7);
    // 7 / 2 is cut to 3 columns, so two rows hold 6 cells and the seventh item has none. The day
    // is counted all the same; only the grant and the check mark are left out.
    ASSERT_EQ(b->bonusList.size(), 6u);
    EXPECT_EQ(Today(b), -1);
    EXPECT_EQ(record().coinNum, 0);
    EXPECT_EQ(b->bonusList[3]->gameObject()->name, "bonus_0_1");
}

TEST_F(LoginBonusTest, TheDogVariantShowsTheDayOnceWithItsOwnCounters) {
    server->On(kPath, test_support::ServerReply::Json(Reply(1, 1)));
    record().continueLoginTotal = 0;
    record().continueLoginTotalCat = 1;  // day 2: Diamond2
    record().diamondPoint = 0;
    // The first variant has to run and be answered beforehand, because its reply raises the flag
    // the dog variant looks at.
    Build(kSix, 1);
    Answer();
    EXPECT_EQ(record().diamondPoint, 0);  // day 1 of the first variant: a life

    LoginBonus* dog = Build(kSix, 1, true);
    // Two frames are enough, as there is no reply to wait for.
    Frames(2);
    EXPECT_FALSE(LoginBonus::isBonus);
    // The dog variant counts in continueLoginTotalCat: 1 becomes day 2, so position 1, Diamond2,
    // is granted.
    EXPECT_EQ(record().continueLoginTotalCat, 2);
    EXPECT_EQ(record().diamondPoint, 2);
    EXPECT_EQ(dog->itemLabel->text(), "You got Diamond x2!");
    EXPECT_EQ(dog->loginBonusLogo->spriteName(), "cat_bonus_tx");
    EXPECT_TRUE(dog->loginBonusPanel->activeSelf());

    // Shown once: the next start of the dog variant shows nothing.
    LoginBonus* again = Build(kSix, 1, true);
    Frames(2);
    EXPECT_TRUE(again->bonusList.empty());
    EXPECT_FALSE(again->loginBonusPanel->activeSelf());
    EXPECT_EQ(record().diamondPoint, 2);
}

// Replies that give no bonus: nothing granted, nothing reset, no window, and the dog variant silent.
struct NoBonusCase {
    const char* name;
    int status;
    std::string body;
    // Set when the reply does announce a new day but the bonus has no items to give.
    bool emptyCycle;
};

class NoBonusTest : public LoginBonusTest, public ::testing::WithParamInterface<NoBonusCase> {};

TEST_P(NoBonusTest, NothingIsGranted) {
    const NoBonusCase& c = GetParam();
    server->On(kPath, test_support::ServerReply::Json(c.body, c.status));
    record().videoAdsDaily = 4;
    record().chancePoint = 2;
    record().continueLoginTotal = 3;
    LoginBonus* b = Build(c.emptyCycle ? std::vector<Items>{} : kSix, 1);
    Answer();
    EXPECT_EQ(record().chancePoint, 2);
    EXPECT_TRUE(b->bonusList.empty());
    // This reply is a valid new day, so the checks below, that the counters are kept and the panel
    // stays hidden, are not made for it.
    if (c.emptyCycle) return;
    EXPECT_EQ(record().videoAdsDaily, 4);
    EXPECT_EQ(record().continueLoginTotal, 3);
    EXPECT_FALSE(b->loginBonusPanel->activeSelf());
    EXPECT_FALSE(LoginBonus::isBonus);
    // With isBonus still false after the failed check, the dog variant must not open either.
    LoginBonus* dog = Build(kSix, 1, true);
    Frames(2);
    EXPECT_FALSE(dog->loginBonusPanel->activeSelf());
    EXPECT_TRUE(dog->bonusList.empty());
}

// ServerError carries a body that would grant a bonus with status 200, so the status alone has to
// stop it. WrongFieldType is well-formed JSON with text where a number is expected.
INSTANTIATE_TEST_SUITE_P(Cases, NoBonusTest,
                         ::testing::Values(NoBonusCase{"NoNewDay", 200, Reply(0, 1), false},
                                           NoBonusCase{"ServerError", 500, Reply(1, 1), false},
                                           NoBonusCase{"NotJson", 200, "<html>", false},
                                           NoBonusCase{"WrongFieldType", 200, "{\"bonus_flg\":\"yes\"}", false},
                                           NoBonusCase{"EmptyCycle", 200, Reply(1, 1), true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
