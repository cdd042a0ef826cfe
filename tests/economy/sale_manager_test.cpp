// The timed sale: the choice of the server's definitions by version, screen, history and player
// conditions, its labels and countdown, its forced first opening, and its purchase for diamonds
// (one stored action, reported after the commit) or through a store product (the bundle and the
// bought mark stored with the product, once), on a real save.
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "economy/SaleManager.h"
#include "foundation/ui/MessageWindow.h"
#include "online/VisitManager.h"
#include "scenes/sale_windows.h"
#include "scenes/shop_windows.h"
#include "tests/services/purchase_fixture.h"

namespace economytest {
namespace {

using engine::sdk::PurchaseFailureReason;
using engine::sdk::PurchaseOutcome;

// Used both to register the server's answer and to count the requests, so the two cannot drift
// apart.
constexpr const char* kSalePath = "/user/loadMstSale2";

// Day 0 is 1 December 2026 and whole days are added as ticks, so Day(3) is 4 December at midnight.
// The fixed dates keep the tests independent of the real clock.
engine::json::DateTime Day(int day) {
    engine::json::DateTime t = *engine::json::DateTime::FromParts(2026, 12, 1);
    t.ticks += day * engine::json::DateTime::TicksPerDay;
    return t;
}

// A one-time diamond sale for everybody: 3 hammers for 50 diamonds, one hour long.
Mst_Sale Sale(int id) {
    // Fields not set here keep their defaults, which means no conditions, no repetition and no
    // store product. Tests change only the field they are about, and pass a new id when an earlier
    // history row must not interfere.
    Mst_Sale s;
    s.id = id;
    s.item_info = "11_1_3";
    s.before = 100;
    s.after = 50;
    s.need_ver = 100;
    s.sale_time = 3600;
    return s;
}

// Most tests hand rows straight to the manager through Offer; only the tests of loading itself go
// through the fake server. Purchases then act on the fixture's real save, and History reads the
// stored row back.
class SaleTest : public purchasetest::PurchaseTest {
protected:
    void SetUp() override {
        PurchaseTest::SetUp();
        if (IsSkipped()) return;
        // Set before the manager is built and offered anything, because the choice of a sale
        // depends on the active scene: rows for scene 2 fit this one, rows for scene 1 do not.
        SetScene("StageSelect000");
        // The reply is looked up when a request arrives, not when the handler is registered, so a
        // later SetSaleReply changes the answer to the next request.
        server->On(kSalePath, [this](const auto&) { return test_support::ServerReply::Json(SaleReply()); });
        root = engine::GameObject::Create("UI Root");
        {
            engine::BuildScope scope;
            shops = scenes::BuildShopWindows(root, window.get());
            sales = scenes::AddSaleManager(root);
        }
        sales->buyDiamondWindow = window;
        eng().Step(0.0f);
        // The screen asks for the list on its first frame; that answer does not read.
        ASSERT_TRUE(WaitForPosts(kSalePath, 1));
        // These frames let the unreadable first answer be dealt with during set-up, so it cannot
        // arrive in the middle of a test that has offered its own rows.
        for (int f = 0; f < 10; ++f) eng().Step(0.0f);
    }
    // The server answers on its own thread.
    std::string SaleReply() {
        // The copy for the caller is made while the lock is still held, so the server's thread
        // never reads a string that the test is replacing.
        std::lock_guard lock(replyMutex);
        return saleReply;
    }
    void SetSaleReply(std::string reply) {
        std::lock_guard lock(replyMutex);
        saleReply = std::move(reply);
    }
    static void SetScene(const char* name) { engine::SceneManager::GetActiveScene()->name = name; }

    // The server's reply as the manager reads it, `day` whole days after the registration.
    void Offer(const std::vector<Mst_Sale>& rows, int day = 0) {
        // The reply is applied directly, without the network, so a test can check the chosen sale
        // on the very next line.
        SaleManager::MstSaleList reply;
        reply.mstSaleList = rows;
        reply.insertTime = Day(0);
        reply.nowTime = Day(day);
        sales->ApplyMstSaleList(&reply);
    }
    std::optional<int> Offered() const { return sales->sale ? std::optional<int>(sales->sale->id) : std::nullopt; }
    bool ButtonShown() const { return sales->saleButton->activeSelf(); }
    // Returns a copy of the first matching row. It does not follow later changes, so a test has to
    // call this again after each action that may write the history.
    std::optional<Tbl_User_Item> History(int id) {
        for (const auto& row : orm().GetDataItemList(Kind::Sale))
            if (row.item_id == id) return row;
        return std::nullopt;
    }
    int Dogs(int breed) { return static_cast<int>(Rows(Kind::Cat, breed).size()); }
    bool SaleWindowOpen() { return sales->messageWindow->openFlag(); }
    bool SuccessOpen() { return sales->successWindow->openFlag(); }

    engine::GameObject* root = nullptr;
    scenes::ShopWindows shops;
    SaleManager* sales = nullptr;
    std::mutex replyMutex;
    // Not valid JSON on purpose: the request that a new screen makes by itself then offers
    // nothing.
    std::string saleReply = "not json";
};

// The rows of the table fill these members by position, so a new member has to be added to every
// row in the same place.
struct ConditionCase {
    const char* name;
    int code1, num1, code2, num2;
    int loop;
    int day;
    int isPurchase;
    const char* country;
    bool offered;
    int identityNo;
};

TEST_F(SaleTest, EachConditionCodeDecidesWhetherTheSaleIsOffered) {
    // With first day 3 and a period of 7 the sale returns on days 3, 10 and 17, numbered 1, 2 and
    // 3: (17 - 3) / 7 + 1 = 3. Day 4 is off the period and day 2 comes before the first. A
    // one-time sale fits its own day only. Both codes must hold, and "jp" in small letters counts
    // as Japan, since code 10 turns it down.
    const ConditionCase cases[] = {
        {"repeat day 3", 1, 3, 0, 0, 7, 3, 0, "JP", true, 1},
        {"repeat day 10", 1, 3, 0, 0, 7, 10, 0, "JP", true, 2},
        {"repeat day 17", 1, 3, 0, 0, 7, 17, 0, "JP", true, 3},
        {"repeat day 4", 1, 3, 0, 0, 7, 4, 0, "JP", false, 0},
        {"repeat before its first day", 1, 3, 0, 0, 7, 2, 0, "JP", false, 0},
        {"one-time on its day", 1, 5, 0, 0, 0, 5, 0, "JP", true, 0},
        {"one-time the day after", 1, 5, 0, 0, 0, 6, 0, "JP", false, 0},
        {"stage 1 without stars", 5, 1, 1, 0, 0, 0, 0, "JP", true, 0},
        {"stage 2 without stars", 5, 2, 0, 0, 0, 0, 0, "JP", false, 0},
        {"never bought", 6, 0, 0, 0, 0, 0, 0, "JP", true, 0},
        {"bought once, not for newcomers", 6, 0, 0, 0, 0, 0, 1, "JP", false, 0},
        {"bought once", 7, 0, 0, 0, 0, 0, 1, "JP", true, 0},
        {"Japan only in Japan", 9, 0, 0, 0, 0, 0, 0, "JP", true, 0},
        {"Japan only elsewhere", 9, 0, 0, 0, 0, 0, 0, "us", false, 0},
        {"outside Japan elsewhere", 10, 0, 0, 0, 0, 0, 0, "us", true, 0},
        {"second code fails", 0, 0, 10, 0, 0, 0, 0, "jp", false, 0},
        {"repeating without code 1", 2, 0, 0, 0, 7, 3, 0, "JP", false, 0},
    };
    int id = 100;
    for (const ConditionCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Purchase state and country are read when the sale is chosen, so both have to be in place
        // before Offer.
        data().isPurchase = c.isPurchase;
        Global::country = c.country;
        // Every case gets a new id, because a sale that was offered leaves a history row which
        // could influence the next choice.
        Mst_Sale s = Sale(++id);
        s.conditions_1 = c.code1;
        s.conditions_1_num = c.num1;
        s.conditions_2 = c.code2;
        s.conditions_2_num = c.num2;
        s.loop = c.loop;
        Offer({s}, c.day);
        EXPECT_EQ(Offered().has_value(), c.offered);
        EXPECT_EQ(ButtonShown(), c.offered);
        if (c.offered) {
            // The number has a meaning only for a sale that is offered, so the refused cases leave
            // it unchecked.
            EXPECT_EQ(sales->identityNo, c.identityNo);
        }
    }
}

TEST_F(SaleTest, TheFirstFittingRowIsChosen) {
    auto later = [](int id) {
        Mst_Sale s = Sale(id);
        // 106 is above the version the tests run as; the server test below uses 105 and is
        // accepted.
        s.need_ver = 106;
        return s;
    };
    Offer({later(1), later(2)});
    EXPECT_FALSE(Offered());
    EXPECT_FALSE(ButtonShown());

    Mst_Sale cageOnly = Sale(3);
    cageOnly.scene = 1;
    Mst_Sale here = Sale(4);
    here.scene = 2;
    // Two rows fail for different reasons before the third fits, so the search has to go on past
    // each kind of refusal.
    Offer({later(1), cageOnly, here});
    EXPECT_EQ(Offered(), 4);

    // Rows of a previous run: a bought one-time sale and one whose countdown ended.
    orm().InsertDataItem(Kind::Sale, 5, 100, 100, 0, 0, 0, 50, 2, 0, 1, 0, static_cast<ORMAccess::UseFlagType>(1));
    // Two different marks end a sale. Row 5 has the bought mark 1, while row 6 was never bought,
    // with mark -1, but its remaining time is -1 of 3600 seconds.
    orm().InsertDataItem(Kind::Sale, 6, -1, 3600, 0, 0, 0, 50, 2, 0, 1, 0, static_cast<ORMAccess::UseFlagType>(-1));
    Offer({Sale(5), Sale(6), Sale(7)});
    EXPECT_EQ(Offered(), 7);

    // A bundle that grants nothing, or a price below 0, is not offered.
    Mst_Sale nothing = Sale(8);
    // Each piece fails in its own way: one does not read as numbers, one has a negative count, one
    // names category 0, and the trailing comma leaves an empty piece. With none left the whole
    // sale is passed over.
    nothing.item_info = "x_1,21_1_-5,0_1_1,";
    Mst_Sale paying = Sale(9);
    paying.after = -10;
    Offer({nothing, paying, Sale(10)});
    EXPECT_EQ(Offered(), 10);

    // With nothing left the button goes.
    Offer({later(11)});
    EXPECT_FALSE(ButtonShown());
}

TEST_F(SaleTest, PriceAndCountdownLabels) {
    struct Case {
        int before, after;
        int saleTime;
        bool japanese;
        const char* off;
        const char* button;
        const char* window;
    };
    // The discount is cut to a whole percent: (300 - 100) / 300 is 66.67 and shows 66. A former
    // price of 0 shows 0% and must not be divided by. From one day up the label gives days only,
    // so 90061 seconds, a day and 01:01:01, shows as one day, while 3661 seconds shows as
    // 01:01:01.
    const Case cases[] = {
        {0, 50, 90061, true, "0%OFF", "1日", "残り 1日"},
        {100, 70, 3661, true, "30%OFF", "01:01:01", "残り 01:01:01"},
        {300, 100, 90061, false, "66%OFF", "1Day", "1Day left"},
        {100, 100, 59, false, "0%OFF", "00:00:59", "00:00:59 left"},
    };
    int id = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.off);
        // The language is set before the offer, because the labels are compared right after it
        // without another frame.
        engine::Settings::SetInt(MainManager::settingLanguageKey,
                                 c.japanese ? MainManager::languageJapanese : MainManager::languageEnglish);
        Mst_Sale s = Sale(++id);
        s.before = c.before;
        s.after = c.after;
        s.sale_time = c.saleTime;
        Offer({s});
        ASSERT_EQ(Offered(), id);
        EXPECT_EQ(sales->offLabel->text(), c.off);
        EXPECT_EQ(sales->beforeLabel->text(), std::to_string(c.before));
        EXPECT_EQ(sales->afterLabel->text(), std::to_string(c.after));
        EXPECT_EQ(sales->restTimeButtonLabel->text(), c.button);
        EXPECT_EQ(sales->restTimeLabel->text(), c.window);
    }
}

TEST_F(SaleTest, ASaleWithoutLengthEndsAtTheServersEndTime) {
    Mst_Sale s = Sale(1);
    s.sale_time = 0;
    s.end_time = Day(0);
    // The reply's current time is also Day(0), so exactly ten seconds remain when the sale is
    // offered.
    s.end_time.ticks += 10 * engine::json::DateTime::TicksPerSecond;
    Offer({s});
    ASSERT_TRUE(ButtonShown());
    EXPECT_TRUE(save().saleRestTimeList.empty()) << "no countdown entry of its own";
    EXPECT_EQ(sales->restTimeButtonLabel->text(), "00:00:10");
    // The main manager's play-time step moves the time since the reply on.
    save().minusTime = 9.5;
    eng().Step(0.0f);
    EXPECT_TRUE(ButtonShown());
    EXPECT_EQ(sales->restTimeButtonLabel->text(), "00:00:00");
    save().minusTime = 10.5;
    eng().Step(0.0f);
    EXPECT_FALSE(ButtonShown());
}

TEST_F(SaleTest, AForcingSaleOpensOnceWhenFirstShownAndCountsItsShowings) {
    Mst_Sale s = Sale(1);
    s.forcing = 1;
    Offer({s});
    ASSERT_EQ(save().saleRestTimeList.size(), 1u);
    EXPECT_EQ(save().saleRestTimeList[0].id, 1);
    EXPECT_FLOAT_EQ(save().saleRestTimeList[0].restTime, 3600);
    EXPECT_TRUE(sales->first);
    EXPECT_TRUE(SaleWindowOpen());
    auto row = History(1);
    ASSERT_TRUE(row);
    // -1 marks a sale that was shown but not bought. The row also starts with the full 3600
    // seconds as both remaining time and length, the price of 50, and one showing and one forced
    // opening.
    EXPECT_EQ(row->use_flag, -1);
    EXPECT_EQ(row->state01, 3600);
    EXPECT_EQ(row->state02, 3600);
    EXPECT_EQ(row->state06, 50);
    EXPECT_EQ(row->state07, 2);
    EXPECT_EQ(row->state09, 1);
    EXPECT_EQ(row->state10, 1);

    // Chosen again: shown, not forced open again.
    sales->messageWindow->Close();
    // Half a second for the window to finish closing, so that one still open from the first time
    // is not taken for a second forced opening.
    for (int f = 0; f < 30; ++f) eng().Step(1.0f / 60.0f);
    Offer({s});
    EXPECT_FALSE(sales->first);
    EXPECT_FALSE(SaleWindowOpen());
    row = History(1);
    // The two counters part here: the showings go up to 2, while the forced openings stay at 1.
    EXPECT_EQ(row->state09, 2);
    EXPECT_EQ(row->state10, 1);
}

TEST_F(SaleTest, BundlesGrantWhatTheirPiecesName) {
    struct Case {
        const char* itemInfo;
        int diamonds;  // after paying 50 from 1000
        int hammers;
        int breed5;
    };
    // Each case starts with 1000 diamonds and pays 50, which leaves 950; the first bundle then
    // adds 100 for 1050. A dog piece grants one dog whether its count says 0 or 1. In the last
    // bundle the two bad pieces are dropped, the -5 takes nothing away, and the good piece still
    // counts.
    const Case cases[] = {
        {"21_1_100,11_1_3", 1050, 3, 0},
        {"41_5_0", 950, 0, 1},
        {"41_5_1", 950, 0, 1},
        {"x_1,21_1_-5,11_2_2", 950, 2, 0},
    };
    int id = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.itemInfo);
        // Balances start afresh in each case and are saved, so that the amounts below come from
        // this purchase alone.
        data() = SaveData::Data{};
        data().diamondPoint = 1000;
        ASSERT_TRUE(save().Save());
        // Dogs are rows of their own and are not cleared with the data above, so they pile up over
        // the cases and have to be compared as differences.
        const int dogsBefore = Dogs(5);
        const int breed1Before = Dogs(1);
        Mst_Sale s = Sale(++id);
        s.item_info = c.itemInfo;
        Offer({s});
        ASSERT_EQ(Offered(), id);
        sales->Buy();
        EXPECT_EQ(data().diamondPoint, c.diamonds);
        EXPECT_EQ(data().hammerPoint, c.hammers);
        EXPECT_EQ(Dogs(5) - dogsBefore, c.breed5);
        EXPECT_EQ(Dogs(1), breed1Before) << "the count became the breed";
        EXPECT_TRUE(Saved());
    }
}

TEST_F(SaleTest, TwoItemsLayTheirNamesOutAboveAndBelow) {
    Mst_Sale s = Sale(1);
    s.item_info = "21_1_100,11_1_3";
    Offer({s});
    // The pieces keep their order, diamonds at index 0 and hammers at index 1. The two names
    // mirror each other around the centre, and the unused third entry is switched off.
    EXPECT_FLOAT_EQ(sales->nameList[0]->transform().localPosition.y, SaleManager::NameTwoPosY);
    EXPECT_FLOAT_EQ(sales->nameList[1]->transform().localPosition.y, -SaleManager::NameTwoPosY);
    EXPECT_FLOAT_EQ(sales->spriteList[1]->transform().localPosition.y, SaleManager::SpriteMinPosY);
    EXPECT_TRUE(sales->nameList[1]->gameObject()->activeSelf());
    EXPECT_EQ(sales->numList[1]->text(), "x3");
    EXPECT_FALSE(sales->nameList[2]->gameObject()->activeSelf());
}

TEST_F(SaleTest, ADiamondSaleIsOneStoredActionReportedAfterItsCommit) {
    // After the first purchase 130 - 50 = 80 is left, still more than the price. When the repeated
    // calls below buy nothing, that is due to the bought mark and not to a lack of diamonds.
    data().diamondPoint = 130;  // enough for two
    ASSERT_TRUE(save().Save());
    Offer({Sale(7)});
    ASSERT_EQ(save().saleRestTimeList.size(), 1u);
    // A fractional rest shows that the countdown's current value goes into the history row as
    // whole seconds, 1200, before the entry is removed from the list.
    save().saleRestTimeList[0].restTime = 1200.4f;
    sales->Buy();
    EXPECT_EQ(data().diamondPoint, 80);
    EXPECT_EQ(data().hammerPoint, 3);
    EXPECT_TRUE(Saved()) << "the purchase waits for a later save";
    auto row = History(7);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->use_flag, 1);
    EXPECT_EQ(row->state01, 1200) << "a one-time sale keeps its seconds; its use_flag ends it";
    EXPECT_TRUE(save().saleRestTimeList.empty());
    EXPECT_TRUE(SuccessOpen());
    EXPECT_TRUE(ButtonShown());

    const auto reports = Reports(1);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(Field(reports[0], "item_category"), "85");
    EXPECT_EQ(Field(reports[0], "item_id"), "0");
    // The report carries the sale's id, 7, followed by the price and the balance before and after:
    // 130 - 50 = 80.
    EXPECT_EQ(Field(reports[0], "coin_type"), "7");
    EXPECT_EQ(Field(reports[0], "coin_usage"), "50");
    EXPECT_EQ(Field(reports[0], "coin_before"), "130");
    EXPECT_EQ(Field(reports[0], "coin_after"), "80");
    EXPECT_EQ(Field(reports[0], "user_state01"), "11");
    EXPECT_EQ(Field(reports[0], "user_state02"), "0");

    // Bought: the button stays, and buys nothing more.
    sales->Buy();
    sales->BuyDiamond();
    EXPECT_EQ(data().diamondPoint, 80);
    EXPECT_EQ(data().hammerPoint, 3);
    EXPECT_EQ(History(7)->use_flag, 1);

    // The next choice passes over it.
    Offer({Sale(7), Sale(8)});
    EXPECT_EQ(Offered(), 8);
}

TEST_F(SaleTest, APurchaseThatCannotBeStoredTakesNothingAndReportsNothing) {
    data().diamondPoint = 80;
    ASSERT_TRUE(save().Save());
    Offer({Sale(7)});
    {
        // The lock lives for this block only. The purchase inside it cannot be committed, and the
        // one further down finds the database free again.
        DatabaseLock lock(dataDir() + "/DB/UserDB.bytes");
        sales->Buy();
    }
    // The balances in memory must match what is stored, so the failed commit also has to undo the
    // payment and the hammers there.
    EXPECT_EQ(data().diamondPoint, 80);
    EXPECT_EQ(data().hammerPoint, 0);
    EXPECT_EQ(History(7)->use_flag, -1);
    ASSERT_EQ(save().saleRestTimeList.size(), 1u) << "the countdown runs on";
    EXPECT_FALSE(SuccessOpen());
    EXPECT_TRUE(Reports(0).empty());

    // It can be bought once the database takes it.
    sales->Buy();
    EXPECT_EQ(data().diamondPoint, 30);
    EXPECT_EQ(History(7)->use_flag, 1);
}

TEST_F(SaleTest, TooFewDiamondsOpenTheDiamondShopAndTakeNothing) {
    // One below the price of 50, the largest balance that must be refused.
    data().diamondPoint = 49;
    ASSERT_TRUE(save().Save());
    Offer({Sale(7)});
    sales->Buy();
    EXPECT_EQ(data().diamondPoint, 49);
    EXPECT_EQ(data().hammerPoint, 0);
    EXPECT_EQ(History(7)->use_flag, -1);
    EXPECT_FALSE(SuccessOpen());
    EXPECT_TRUE(FramesUntil([&] { return shops.diamondShop->messageWindow->openFlag(); }, 3000));
}

TEST_F(SaleTest, TheListComesFromTheServerButNotWhileVisiting) {
    Global::deviceId = "device-1";
    // The row fits this run: three whole days lie between the two times, as condition 1 with
    // number 3 asks, the scene is 2 and the version 105. The empty end time does no harm because
    // the sale has its own length of 600 seconds.
    SetSaleReply(R"({"insertTime":"2026-12-01T00:00:00","nowTime":"2026-12-04T09:00:00","mstSaleList":[
        {"id":3,"scene":2,"product_id":"","item_info":"11_1_3","before":100,"after":50,"conditions_1":1,
         "conditions_1_num":3,"loop":0,"need_ver":105,"sale_time":600,"title_jp":"","title_en":"Big",
         "start_time":"2026-12-01T00:00:00","end_time":""}]})");
    sales->LoadMstSaleList();
    ASSERT_TRUE(FramesUntil([&] { return Offered().has_value(); }, 3000));
    EXPECT_EQ(Offered(), 3);
    // The first request is the one the screen made during set-up, so the one asked for here is at
    // index 1.
    ASSERT_EQ(Posts(kSalePath).size(), 2u);
    EXPECT_EQ(Field(Posts(kSalePath)[1], "device_id"), "device-1");
    engine::Settings::SetInt(MainManager::settingLanguageKey, MainManager::languageEnglish);
    eng().Step(0.0f);
    EXPECT_EQ(sales->titleLabel->text(), "Big");

    // A reply that does not read keeps the list; an empty list keeps the rows.
    SetSaleReply("{");
    sales->LoadMstSaleList();
    ASSERT_TRUE(WaitForPosts(kSalePath, 3));
    // A reply that changes nothing gives no sign to wait for, so a fixed number of frames gives it
    // time to be handled before the next one is sent.
    for (int f = 0; f < 30; ++f) eng().Step(0.0f);
    SetSaleReply(R"({"insertTime":"2026-12-01T00:00:00","nowTime":"2026-12-04T10:00:00","mstSaleList":[]})");
    sales->LoadMstSaleList();
    ASSERT_TRUE(WaitForPosts(kSalePath, 4));
    for (int f = 0; f < 30; ++f) eng().Step(0.0f);
    ASSERT_EQ(save().mstSaleList.size(), 1u);
    EXPECT_EQ(Offered(), 3);

    // A screen built during a visit asks for nothing.
    VisitManager::VisitMode = true;
    {
        engine::BuildScope scope;
        scenes::AddSaleManager(engine::GameObject::Create("Visit Root"));
    }
    for (int f = 0; f < 30; ++f) eng().Step(0.0f);
    // Still four: one from set-up, one for the good list, one for the unreadable reply and one for
    // the empty list.
    EXPECT_EQ(Posts(kSalePath).size(), 4u);
}

// ---- Store-priced sales ----

class StoreSaleTest : public SaleTest {
protected:
    // A product id is all that turns the diamond sale into one paid through the store; the bundle
    // of three hammers stays the same.
    Mst_Sale StoreSale(int id) {
        Mst_Sale s = Sale(id);
        s.product_id = "diamond3";
        return s;
    }
};

TEST_F(StoreSaleTest, AnUnknownProductLoadsTheListAndKeepsTheButtonHiddenMeanwhile) {
    ASSERT_TRUE(InitStore());
    // The product list has not been loaded here, so the manager has to fetch it. The sale is
    // chosen at once, but its button waits until the product is known.
    Offer({StoreSale(4)});
    EXPECT_TRUE(sales->isPurchase);
    EXPECT_FALSE(ButtonShown()) << "shown before its price is known";
    EXPECT_FALSE(sales->priceObject->activeSelf());
    EXPECT_TRUE(sales->purchaseObject->activeSelf());
    ASSERT_TRUE(FramesUntil([&] { return ButtonShown(); }, 3000));
    EXPECT_EQ(Posts("/Purchase/GetMstProduct").size(), 1u);
    // One showing, although the sale was chosen while its button was still hidden: waiting for the
    // product must not count as an extra showing.
    EXPECT_EQ(History(4)->state09, 1);
    Global::country = "JP";
    eng().Step(0.0f);
    EXPECT_EQ(sales->diamondNum->text(), "x60");
    EXPECT_EQ(sales->diamondPrice->text(), "￥480");
}

TEST_F(StoreSaleTest, TheProductTheBundleAndTheBoughtMarkAreOnePurchase) {
    ASSERT_TRUE(InitStore());
    // With the product already known the button shows at once, and the test does not depend on the
    // loading covered above.
    DiamondShop::diamondInfoList = {purchasetest::Diamond3Row()};
    Offer({StoreSale(4)});
    ASSERT_TRUE(ButtonShown());
    // Calling the diamond purchase directly must not hand out the bundle of a sale that has to be
    // paid through the store.
    sales->BuyDiamond();
    EXPECT_EQ(data().hammerPoint, 0) << "granted without the store";

    // Cancelled: nothing.
    store().script().outcomes["diamond3"] = PurchaseOutcome::Failed(PurchaseFailureReason::UserCancelled);
    sales->Buy();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(data().diamondPoint, 0);
    EXPECT_EQ(data().hammerPoint, 0);
    EXPECT_EQ(History(4)->use_flag, -1);
    EXPECT_FALSE(SuccessOpen());

    // Without a scripted outcome for the product the store completes the purchase.
    store().script().outcomes.clear();
    sales->Buy();
    ASSERT_TRUE(Settle());
    // The 60 diamonds come from the product and the three hammers from the sale's bundle; both
    // arrive with the one purchase.
    EXPECT_EQ(data().diamondPoint, 60);
    EXPECT_EQ(data().hammerPoint, 3);
    EXPECT_TRUE(Saved());
    EXPECT_EQ(History(4)->use_flag, 1);
    EXPECT_TRUE(save().saleRestTimeList.empty());
    EXPECT_TRUE(SuccessOpen());
    const auto reports = Reports(1);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(Field(reports[0], "coin_type"), "4");

    // Bought: no second purchase from the same button.
    sales->Buy();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(data().diamondPoint, 60);
    // The cancelled and the completed attempt reached the store. The third tap was stopped before
    // it, so it could not charge the player again.
    EXPECT_EQ(Calls(engine::sdk::StoreCallKind::InitiatePurchase), 2);
}

TEST_F(StoreSaleTest, ASaleChargedBeforeAKillIsGrantedOnceInTheNextRun) {
    ASSERT_TRUE(InitStore());
    DiamondShop::diamondInfoList = {purchasetest::Diamond3Row()};
    Offer({StoreSale(4)});
    store().script().answerFrames = -1;  // the run ends before the store answers
    sales->Buy();
    // This record is written before the store answers. It has to outlast the run, which ends here
    // with nothing granted.
    ASSERT_TRUE(orm().GetPurchaseStarted("diamond3").has_value());

    // The first run receives the charged purchase and grants it. The second has nothing new from
    // the store and must find the same balances, which shows that the grant is not repeated at
    // each start.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        RestartRun();
        SetScene("Title");  // delivered on a screen without the sale
        // The store charged the player before the kill.
        if (run == 0) store().AddUnfinishedPurchase("diamond3");
        DiamondShop::diamondInfoList = {purchasetest::Diamond3Row()};
        ASSERT_TRUE(InitStore());
        ASSERT_TRUE(Settle());
        EXPECT_EQ(data().diamondPoint, 60);
        EXPECT_EQ(data().hammerPoint, 3);
        auto row = History(4);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->use_flag, 1);
        // The store keeps a purchase on this list until it is finished. An empty list means that
        // it will not be delivered again in a later run.
        EXPECT_TRUE(store().UnfinishedTransactions().empty());
        EXPECT_TRUE(save().saleRestTimeList.empty());
    }
}

}  // namespace
}  // namespace economytest
