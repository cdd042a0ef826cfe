// The diamond and coin shops: the server's products, the rows built from them, their buy buttons,
// and the exchange of diamonds for coins as one stored action.
#include "economy/CoinShop.h"
#include "economy/DiamondShopItem.h"
#include "foundation/ui/MessageWindow.h"
#include "scenes/shop_windows.h"
#include "tests/services/purchase_fixture.h"

namespace economytest {
namespace {

using purchasetest::PurchaseManager;
using purchasetest::Status;
using ShopDto = DiamondShop::MstProductDto;

// Builds the shop windows on top of the purchase fixture and follows the diamond shop from the
// server's product list, through the rows made from it, to a finished purchase, then does the same
// for the coin shop's exchange. The product list is static. A test that leaves it empty makes the
// shop ask the server and must step frames until the window opens, while a test that fills it
// first needs no such wait. Rows are found under their window by names numbered from 1. The
// exchange tests call BuyCoin directly and check the record, the reports and the success window.
class DiamondShopTest : public purchasetest::PurchaseTest {
protected:
    void SetUp() override {
        PurchaseTest::SetUp();
        // A skip in the base SetUp returns from that function alone, so without this check the
        // shops would be built on a fixture that was never set up.
        if (IsSkipped()) return;
        engine::GameObject* root = engine::GameObject::Create("Root");
        {
            engine::BuildScope scope;
            shops = scenes::BuildShopWindows(root, window.get());
        }
        eng().Step(0.0f);
    }
    DiamondShop& shop() { return *shops.diamondShop; }
    std::size_t ListRequests() { return Posts("/Purchase/GetMstProduct").size(); }
    engine::GameObject* Row(const std::string& name) {
        // Answers null when the window has no such row, which lets a test check that a row is
        // absent.
        engine::Transform* t = shop().messageWindow->window->transform().Find(name);
        return t ? t->gameObject() : nullptr;
    }
    bool ShopOpen() { return shop().messageWindow->openFlag(); }

    scenes::ShopWindows shops;
};

TEST_F(DiamondShopTest, TheProductsThisVersionMaySellAreKeptInOrder) {
    DiamondShop::MstProductJson reply;
    auto dto = [](int id, std::string productId, int needVer, int volume, int deleteFlg) {
        ShopDto d;
        d.id = id;
        d.productId = std::move(productId);
        d.needVer = needVer;
        d.volume = volume;
        d.priceJp = 120;
        d.deleteFlg = deleteFlg;
        // Wrapped in an optional because the server's array may hold null entries, as the second
        // one below does.
        return std::optional<ShopDto>(d);
    };
    // Seven entries, two kept. 105 is still allowed and 106 is not. Then a null, an empty product
    // id, a second diamond1 and a volume of 0 drop out, which leaves ids 1 and 6.
    reply.mstProduct = {dto(1, "diamond1", 105, 10, 0), std::nullopt,
                        dto(2, "diamond2", 106, 20, 0), dto(3, "", 100, 30, 0),
                        dto(4, "diamond1", 1, 40, 0),   dto(5, "diamond5", 1, 0, 0),
                        dto(6, "diamond6", 1, 500, 2)};
    const auto list = DiamondShop::ReadProducts(reply);
    ASSERT_EQ(list.size(), 2u);
    // Of two entries with the same product id the first wins.
    EXPECT_EQ(list[0].productId, "diamond1");
    EXPECT_EQ(list[0].index, 0);
    EXPECT_FALSE(list[0].saleFlag);
    EXPECT_EQ(list[1].productId, "diamond6");
    // The index is the position in the server's answer, with dropped and null entries counted, and
    // not the position in the kept list, which would be 1.
    EXPECT_EQ(list[1].index, 6);
    EXPECT_EQ(list[1].mstProductId, 6);
    EXPECT_EQ(list[1].successMethodName, "BuySuccessDiamond");
    // A deleteFlg of 2 marks a product on sale and does not remove it, while 0 is a plain product.
    EXPECT_TRUE(list[1].saleFlag);
}

TEST_F(DiamondShopTest, OpeningBeforeTheStoreSetsItUpThenShowsTheRowsWithOneRequest) {
    Global::country = "JP";
    shop().OpenOrConnect();
    ASSERT_TRUE(FramesUntil([&] { return ShopOpen(); }, 3000));
    // The list is filled by now, so this second opening reuses it and the request count stays at
    // one.
    shop().OpenOrConnect();
    EXPECT_EQ(ListRequests(), 1u);
    // InitStore was not called in this test, so it was the opening itself that set the store up.
    EXPECT_EQ(PurchaseManager::IsInitialized, Status::Complete);
    const auto form = Posts("/Purchase/GetMstProduct").at(0);
    EXPECT_EQ(Field(form, "deviceId"), "device-1");
    EXPECT_EQ(Field(form, "categoryId"), "1");

    engine::GameObject* first = Row("DiamondShopItem_1");
    engine::GameObject* second = Row("DiamondShopItem_2");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The template that the rows are made from has to stay hidden, or it would show up as an extra
    // row.
    EXPECT_FALSE(shop().diamondShopItemBase->activeSelf());
    // Rows are stacked downwards, each 90 units below the one before.
    EXPECT_FLOAT_EQ(second->transform().localPosition.y - first->transform().localPosition.y, -90.0f);
    auto* row = second->GetComponent<DiamondShopItem>();
    EXPECT_EQ(row->velueLabel->text(), "￥480");
    EXPECT_EQ(row->addNumLabel->text(), "x60");
    EXPECT_EQ(row->descriptionLabel->text(), "お得");
    EXPECT_TRUE(row->saleSprite->gameObject()->activeSelf());
    EXPECT_FALSE(first->GetComponent<DiamondShopItem>()->saleSprite->gameObject()->activeSelf());
    EXPECT_FALSE(first->GetComponent<DiamondShopItem>()->descriptionLabel->gameObject()->activeSelf());
    // The product id text from the server is turned into the enum value that the purchase code
    // works with.
    EXPECT_EQ(row->billingControllerCustom->billingProductId, BillingProductId::diamond3);
    EXPECT_EQ(row->buyButtonController->productIdentifier, "diamond3");
    // The flag belongs to the whole shop, and one row on sale is enough to raise it although the
    // first row is not.
    EXPECT_TRUE(DiamondShop::SaleFlag);
    EXPECT_EQ(save().diamondServerNowTime, engine::DateTime::Make(2026, 12, 29, 10, 0, 0));
}

TEST_F(DiamondShopTest, OutsideJapanPricesAreInDollars) {
    Global::country = "US";
    // With the store set up beforehand, the opening only has to fetch the list.
    ASSERT_TRUE(InitStore());
    shop().OpenOrConnect();
    ASSERT_TRUE(FramesUntil([&] { return ShopOpen(); }, 3000));
    auto* row = Row("DiamondShopItem_1")->GetComponent<DiamondShopItem>();
    EXPECT_EQ(row->velueLabel->text(), "＄0.99");
}

TEST_F(DiamondShopTest, AnAnswerWithNothingForThisVersionOpensAnEmptyShopAndAsksAgainNextTime) {
    // The sole product needs 106, one above what is still accepted, so a valid answer ends in an
    // empty list.
    mstProduct = R"({"mstProduct":[{"id":1,"productId":"diamond1","needVer":106,"volume":10}]})";
    ASSERT_TRUE(InitStore());
    shop().OpenOrConnect();
    ASSERT_TRUE(FramesUntil([&] { return ShopOpen(); }, 3000));
    EXPECT_TRUE(DiamondShop::diamondInfoList.empty());
    EXPECT_EQ(Row("DiamondShopItem_1"), nullptr);
    shop().OpenOrConnect();
    // An empty list counts as not loaded, so the next opening sends a second request, where a
    // filled list would be reused.
    ASSERT_TRUE(FramesUntil([&] { return ListRequests() == 2; }, 3000));
}

TEST_F(DiamondShopTest, AFailedAnswerLeavesTheShopClosedAndTheListAsItWas) {
    mstProduct = "not json";
    ASSERT_TRUE(InitStore());
    shop().OpenOrConnect();
    // The request reaches the server before its answer is handled. Waiting for connect to fall as
    // well keeps the checks below from passing too early.
    ASSERT_TRUE(FramesUntil([&] { return ListRequests() == 1 && !shop().connect; }, 3000));
    EXPECT_FALSE(ShopOpen());
    EXPECT_TRUE(DiamondShop::diamondInfoList.empty());
}

TEST_F(DiamondShopTest, AProductTheGrantDoesNotKnowGetsNoBuyButton) {
    // gem99 has no matching BillingProductId, while the row after it is a known product.
    DiamondShop::diamondInfoList = {{"gem99", 120, "0.99", 10, "", "", "diamond", 0, "BuySuccessDiamond", false, 9},
                                    purchasetest::Diamond3Row()};
    shop().OpenOrConnect();
    EXPECT_TRUE(ShopOpen());
    eng().Step(0.0f);
    auto* unknown = Row("DiamondShopItem_1")->GetComponent<DiamondShopItem>();
    // The row itself is still built and found. What is hidden is its buy button.
    EXPECT_FALSE(unknown->billingControllerCustom->gameObject()->activeSelf());
    auto* known = Row("DiamondShopItem_2")->GetComponent<DiamondShopItem>();
    EXPECT_TRUE(known->billingControllerCustom->gameObject()->activeInHierarchy());
}

TEST_F(DiamondShopTest, ARowsBuyButtonBuysItsProduct) {
    ASSERT_TRUE(InitStore());
    DiamondShop::diamondInfoList = {
        {"diamond4", 960, "7.99", 130, "", "", "diamond", 0, "BuySuccessDiamond", false, 4}};
    shop().OpenOrConnect();
    eng().Step(0.0f);
    auto* row = Row("DiamondShopItem_1")->GetComponent<DiamondShopItem>();
    row->billingControllerCustom->OnClick();
    ASSERT_TRUE(Settle());
    // Stops the test here if no call was made, since back() on an empty list is undefined.
    ASSERT_FALSE(store().calls().empty());
    EXPECT_EQ(store().calls().back().productId, "diamond4");
    EXPECT_EQ(data().diamondPoint, 130);
}

TEST_F(DiamondShopTest, TheBuyWindowsPlusOpensTheShop) {
    // With the list filled beforehand the shop opens within the click, so the check needs no
    // frames.
    DiamondShop::diamondInfoList = {purchasetest::Diamond3Row()};
    window->plusButton->GetComponent<TouchMessage>()->OnClick();
    EXPECT_TRUE(ShopOpen());
}

// ---- The coin shop ----

TEST_F(DiamondShopTest, CoinRowsAreBuiltFromThePacks) {
    shops.coinShopWindow->Open();
    eng().Step(0.0f);
    // Row names count from 1 and the pack list from 0, so this row shows the pack at index 1.
    engine::Transform* rows = shops.coinShopWindow->window->transform().Find("CoinShopItem_2");
    ASSERT_NE(rows, nullptr);
    auto* row = rows->gameObject()->GetComponent<DiamondShopItem>();
    EXPECT_EQ(row->velueLabel->text(), "50");
    EXPECT_EQ(row->addNumLabel->text(), "x5250");
    EXPECT_EQ(row->coinShop.get(), shops.coinShop);
    // The default list has five packs, so this is the last row.
    EXPECT_NE(shops.coinShopWindow->window->transform().Find("CoinShopItem_5"), nullptr);
}

TEST_F(DiamondShopTest, ACoinPackIsPaidStoredAndReportedAsOneAction) {
    data().diamondPoint = 60;
    data().coinNum = 100;
    ASSERT_TRUE(save().Save());
    // The pack gives 5250 coins for 50 diamonds: 60 - 50 = 10 diamonds and 100 + 5250 = 5350
    // coins.
    shops.coinShop->BuyCoin(CoinShop::coinInfoList[1]);
    EXPECT_EQ(data().diamondPoint, 10);
    EXPECT_EQ(data().coinNum, 5350);
    EXPECT_TRUE(Saved());
    EXPECT_TRUE(shops.coinShop->buySuccessWindow->openFlag());
    const auto reports = Reports(1);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(Field(reports[0], "item_category"), "1");
    EXPECT_EQ(Field(reports[0], "item_id"), "0");
    // The coin_ fields carry the diamonds paid, and the three states carry the coins: added,
    // before and after.
    EXPECT_EQ(Field(reports[0], "coin_usage"), "50");
    EXPECT_EQ(Field(reports[0], "coin_before"), "60");
    EXPECT_EQ(Field(reports[0], "coin_after"), "10");
    EXPECT_EQ(Field(reports[0], "user_state01"), "5250");
    EXPECT_EQ(Field(reports[0], "user_state02"), "100");
    EXPECT_EQ(Field(reports[0], "user_state03"), "5350");
}

TEST_F(DiamondShopTest, APackTheDiamondsDoNotPayOpensTheDiamondShopInstead) {
    DiamondShop::diamondInfoList = {purchasetest::Diamond3Row()};
    // One diamond short of the pack's price of 50.
    data().diamondPoint = 49;
    shops.coinShop->BuyCoin(CoinShop::coinInfoList[1]);
    EXPECT_EQ(data().diamondPoint, 49);
    EXPECT_EQ(data().coinNum, 0);
    EXPECT_TRUE(ShopOpen());
    EXPECT_FALSE(shops.coinShop->buySuccessWindow->openFlag());
}

TEST_F(DiamondShopTest, AServerPackUnderOneCoinOrOneDiamondIsRefused) {
    data().diamondPoint = 100;
    // In turn a price of 0, a pack of 0 coins and a negative price. If the last one went through,
    // paying -5 would raise the diamonds from 100 to 105.
    for (const DiamondInfo& pack : {DiamondInfo{"", 0, "0", 1000, "", "", "coin", 0, "", false, 0},
                                    DiamondInfo{"", 10, "10", 0, "", "", "coin", 0, "", false, 0},
                                    DiamondInfo{"", -5, "-5", 1000, "", "", "coin", 0, "", false, 0}}) {
        shops.coinShop->BuyCoin(pack);
        EXPECT_EQ(data().diamondPoint, 100);
        EXPECT_EQ(data().coinNum, 0);
    }
    EXPECT_TRUE(Reports(0).empty());
}

TEST_F(DiamondShopTest, AnExchangeWhoseCommitFailsSpendsAndReportsNothing) {
    data().diamondPoint = 60;
    ASSERT_TRUE(save().Save());
    {
        // The exchange has to fail as a whole: with the commit blocked, neither the 50 diamonds
        // may go nor the 5250 coins come.
        DatabaseLock lock(dataDir() + "/DB/UserDB.bytes");
        shops.coinShop->BuyCoin(CoinShop::coinInfoList[1]);
    }
    EXPECT_EQ(data().diamondPoint, 60);
    EXPECT_EQ(data().coinNum, 0);
    // The success window belongs to a stored exchange, so it must stay closed here.
    EXPECT_FALSE(shops.coinShop->buySuccessWindow->openFlag());
    EXPECT_TRUE(Reports(0).empty());
}

}  // namespace
}  // namespace economytest
