// Spending in the buy window: what each purchase takes, what it credits, what it reports to the
// game server, and that a purchase that cannot be stored takes nothing and reports nothing.
#include <algorithm>
#include <climits>

#include "engine/db/database_manager.h"
#include "engine/store/store.h"
#include "stage/WorldManager.h"
#include "tests/economy/economy_fixture.h"

namespace economytest {
namespace {

// Drives purchases through the buy window and checks the outcome in three places: the record in
// memory, the owned rows in the database and the forms posted to the game server. A typical test
// sets a balance, calls Buy, which opens a row's window and confirms it, and reads balance and
// rows at once. Reports need frames to arrive, so they are waited for by number, and a test that
// expects none steps some frames before it looks. The catalogue tests at the end read the button's
// static tables and captions.
const std::vector<std::string> kReportFields{"device_id",    "item_category", "item_id",    "coin_type",
                                             "coin_usage",   "coin_before",   "coin_after", "user_state01",
                                             "user_state02", "user_state03",  "app_ver"};

std::string Value(const Form& form, const std::string& name) {
    for (const auto& [key, value] : form)
        if (key == name) return value;
    // A visible marker instead of an empty string keeps a field that was never sent apart from one
    // that was sent empty.
    return "<absent>";
}

// item_category, item_id; coin_usage/before/after; user_state01/02/03.
std::string Summary(const Form& f) {
    auto v = [&](const char* k) { return Value(f, k); };
    // A dog costing 40 bought with 80 in hand reads "41,0; 40/80/40; 5/0/5".
    return v("item_category") + "," + v("item_id") + "; " + v("coin_usage") + "/" + v("coin_before") + "/" +
           v("coin_after") + "; " + v("user_state01") + "/" + v("user_state02") + "/" + v("user_state03");
}

class BuyWindowTest : public EconomyTest {};

TEST_F(BuyWindowTest, TwoDogsOfOneBreedGetTheirOwnIdentitiesAndReports) {
    // At 40 a dog this pays for exactly two, so the second purchase also has to accept a balance
    // equal to its price.
    data().diamondPoint = 80;
    Buy(ItemType::Cat1);
    eng().Step(1.0f);  // the dialog's closing tween ends
    Buy(ItemType::Cat1);

    EXPECT_EQ(data().diamondPoint, 0);
    // The catalogue row Cat1 grants dog number 5, so its owned rows are looked up by 5 and not by
    // the row's place in the catalogue.
    const auto rows = Rows(Kind::Cat, 5);
    // Identities reads state03, which numbers the dogs of one breed from 0 in the order they were
    // obtained.
    EXPECT_EQ(Identities(rows), (std::vector<int>{0, 1}));
    for (const auto& row : rows) EXPECT_EQ(row.use_flag, static_cast<int>(ORMAccess::UseFlagType::Waiting));
    EXPECT_TRUE(Saved());

    const auto reports = Reports(2);
    ASSERT_EQ(reports.size(), 2u);
    // Compares the whole list of names, so a field added to or dropped from the report fails here
    // even if its value is never checked.
    EXPECT_EQ(Names(reports[0]), kReportFields);
    // Two requests in flight reach the server in either order.
    std::vector<std::string> summaries{Summary(reports[0]), Summary(reports[1])};
    // Sorted as text, 40/40/0 comes before 40/80/40, so the second purchase stands first in the
    // expected list.
    std::sort(summaries.begin(), summaries.end());
    EXPECT_EQ(summaries, (std::vector<std::string>{"41,0; 40/40/0; 5/0/5", "41,0; 40/80/40; 5/0/5"}));
    EXPECT_EQ(Field(reports[0], "app_ver"), "1");
}

TEST_F(BuyWindowTest, FurnitureIsPaidInCoinsAndReportedAsACoinPurchase) {
    // Exactly the price of this bed. One coin less is refused further down.
    data().coinNum = 300;
    Buy(ItemType::Bed2);
    EXPECT_EQ(data().coinNum, 0);
    EXPECT_EQ(Rows(Kind::Bed, 2).size(), 1u);
    const auto reports = Reports(1);
    ASSERT_EQ(reports.size(), 1u);
    // The coin_ fields count coins here: 300 spent, 300 before, 0 after. An owned item reports its
    // number in the first and third state with 0 between them, so bed 2 gives 2/0/2 just as dog 5
    // gives 5/0/5.
    EXPECT_EQ(Summary(reports[0]), "42,4; 300/300/0; 2/0/2");
}

TEST_F(BuyWindowTest, TheStageUnlockReportsTheLockBandItOpens) {
    struct Case {
        int lock;
        std::string states;
    };
    // The states are the number of stages opened, the lock before and the lock after: 35 + 25 =
    // 60, then 60 + 15 = 75.
    for (const Case& c : {Case{35, "25/35/60"}, Case{60, "15/60/75"}}) {
        SCOPED_TRACE(c.lock);
        // Posts pile up over the loop, so each case waits for one more than it found and reads the
        // last.
        const std::size_t before = Posts(kItemsPath).size();
        data().playLockStage = c.lock;
        data().diamondPoint = 10;
        // An immediate button buys inside OpenBuyWindow, so no confirming click follows as it does
        // in Buy.
        BuyDiamondButton* b = Button(ItemType::StagePlayUnlock, true);
        b->OpenBuyWindow();
        EXPECT_EQ(data().diamondPoint, 0);
        const auto reports = Reports(before + 1);
        ASSERT_EQ(reports.size(), before + 1);
        EXPECT_EQ(Summary(reports.back()), "31,0; 10/10/0; " + c.states);
    }
}

TEST_F(BuyWindowTest, AContinueTicketBoughtInAnEventPlayIsReportedAsTheEventTicket) {
    WorldManager::worldMode = WorldManager::Mode::Event1;
    data().diamondPoint = 10;
    data().continuePoint = 2;
    Buy(ItemType::ContinueTicket);
    // The credit goes to the ordinary continue counter even in an event play. The event counter
    // stays at 0.
    EXPECT_EQ(data().continuePoint, 3);
    EXPECT_EQ(data().eventContinueTicket, 0);
    const auto reports = Reports(1);
    ASSERT_EQ(reports.size(), 1u);
    // A counter purchase reports the amount added, the value before and the value after: 1 on top
    // of 2 gives 3.
    EXPECT_EQ(Summary(reports[0]), "33,0; 10/10/0; 1/2/3");
}

TEST_F(BuyWindowTest, LifeLimitRaisesTheLimitAndTheLives) {
    data().diamondPoint = 150;
    data().chancePoint = 2;
    Buy(ItemType::LifeLimitPlus);
    EXPECT_EQ(data().addChance, 3);
    // Raising the limit by 3 also hands out 3 lives, so 2 becomes 5.
    EXPECT_EQ(data().chancePoint, 5);
    const auto reports = Reports(1);
    ASSERT_EQ(reports.size(), 1u);
    // The third state follows the raised limit, 3, and not the 5 lives.
    EXPECT_EQ(Field(reports[0], "user_state03"), "3");
}

TEST_F(BuyWindowTest, ARowThatCannotBeCreditedOrIsTooDearTakesNothing) {
    data().diamondPoint = 100;
    // The row is priced at 100 and the balance would pay it, so the refusal comes from its
    // category None, which has nothing to credit.
    Buy(ItemType::Max);
    EXPECT_EQ(data().diamondPoint, 100);
    // A shop opens when the balance is short, which is not the case here.
    EXPECT_EQ(plusShop->opened, 0);
    Buy(ItemType::Skill);
    EXPECT_EQ(data().diamondPoint, 100);

    // One short of the hammer's price of 7. The refusal then goes through the plus button, which
    // the fixture has wired to a counter.
    data().diamondPoint = 6;
    Buy(ItemType::HammerOne);
    EXPECT_EQ(data().diamondPoint, 6);
    EXPECT_EQ(data().hammerPoint, 0);
    EXPECT_EQ(plusShop->opened, 1);
    EXPECT_TRUE(window->window->openFlag()) << "the window stays open";

    data().coinNum = 299;
    Buy(ItemType::Bed2);
    // A row priced in coins sends the player to the coin shop, where the hammer led to the diamond
    // shop.
    EXPECT_EQ(coinShop->opened, 1);
    EXPECT_EQ(data().coinNum, 299);
    // Posts are kept for the whole test, so this one check covers all four refusals.
    EXPECT_TRUE(Reports(0).empty());
}

TEST_F(BuyWindowTest, AnExactPriceLeavesZero) {
    // Together with the refusal at 6, this fixes the comparison: a balance equal to the price is
    // enough.
    data().diamondPoint = 7;
    Buy(ItemType::HammerOne);
    EXPECT_EQ(data().diamondPoint, 0);
    EXPECT_EQ(data().hammerPoint, 1);
}

TEST_F(BuyWindowTest, ASecondConfirmWhileTheDialogClosesBuysNothing) {
    data().diamondPoint = 100;
    Buy(ItemType::HammerOne);
    // Buy has already confirmed once. These clicks come before any frame has run, so the closing
    // tween is still going and only the first confirm may be paid: 100 - 7 = 93.
    window->OnClick();
    window->OnClick();
    EXPECT_EQ(data().diamondPoint, 93);
    EXPECT_EQ(data().hammerPoint, 1);
    EXPECT_EQ(Reports(1).size(), 1u);

    // The next opening sells again.
    Buy(ItemType::HammerOne);
    EXPECT_EQ(data().diamondPoint, 86);
}

TEST_F(BuyWindowTest, ImmediateButtonsSkipTheDialogAndRunBothLists) {
    data().diamondPoint = 10;
    auto* counter = engine::GameObject::Create("Counter")->AddComponent<CallCounter>();
    BuyDiamondButton* b = Button(ItemType::ContinueTicket, true);
    // The button's own success list and the window's close list each get one entry on the same
    // counter, so the 2 calls below are the sum of both lists.
    b->buySccessMethodList.emplace_back(counter->gameObject(), "Count", "");
    window->buyCloseMethodList.emplace_back(counter->gameObject(), "Count", "");
    b->OpenBuyWindow();
    EXPECT_FALSE(window->window->GetWindowActiveInHierarchy());
    EXPECT_EQ(data().continuePoint, 1);
    EXPECT_EQ(counter->calls, 2);
}

TEST_F(BuyWindowTest, TheDialogShowsTheRowByTheTextLanguage) {
    Button(ItemType::Hammer)->OpenBuyWindow();
    EXPECT_EQ(window->title->text(), "ハンマーx3");
    // Three hammers cost 21, which is 7 apiece, the price of the single one.
    EXPECT_EQ(window->diamondText->text(), "x21");
    EXPECT_EQ(window->text2->text(), "ダイヤと交換しますか？");
    EXPECT_TRUE(window->window->GetWindowActiveInHierarchy());
    const engine::Vector3 yes = window->yesButton->transform().localPosition;
    EXPECT_EQ(yes.x, 0.0f);

    engine::Settings::SetInt(MainManager::settingLanguageKey, MainManager::languageEnglish);
    // The texts are filled when a row is opened, so after the language change the window is
    // closed, its tween runs out and a new button opens it again.
    window->Close();
    eng().Step(1.0f);
    BuyDiamondButton* b = Button(ItemType::Hammer);
    b->faceBookFlag = true;
    b->OpenBuyWindow();
    EXPECT_EQ(window->title->text(), "Hammer x3");
    EXPECT_EQ(window->text2->text(), "Do you want to use this?");
    EXPECT_FALSE(window->faceBookFlag) << "the share button is for Japanese texts only";
}

TEST_F(BuyWindowTest, AButtonWithTapsOffIgnoresTapsButOpensOnCall) {
    BuyDiamondButton* b = Button(ItemType::Hammer);
    // The flag guards OnClick alone. Code that calls OpenBuyWindow directly is not held back by
    // it.
    b->onClickFlag = false;
    b->OnClick();
    // -1 means that no row has been opened yet.
    EXPECT_EQ(window->itemNo, -1);
    b->OpenBuyWindow();
    EXPECT_EQ(window->itemNo, static_cast<int>(ItemType::Hammer));
}

// ---- Purchases that cannot be stored ----

TEST_F(BuyWindowTest, APurchaseWhoseCommitFailsTakesNothingAndReportsNothing) {
    data().diamondPoint = 40;
    // Storing the 40 first makes memory and database agree, so the rows read next are the state a
    // failed purchase has to leave behind.
    ASSERT_TRUE(save().Save());
    const auto stored = orm().GetDataInt();
    {
        // The lock lives in its own block so that it is released before the checks below read the
        // database and the purchase is tried again.
        DatabaseLock lock(dataDir() + "/DB/UserDB.bytes");
        Buy(ItemType::Cat1);
    }
    EXPECT_EQ(data().diamondPoint, 40);
    EXPECT_TRUE(Rows(Kind::Cat, 5).empty());
    EXPECT_EQ(orm().GetDataInt(), stored);
    EXPECT_TRUE(window->window->openFlag()) << "the window stays open to try again";
    EXPECT_TRUE(Reports(0).empty());

    // Once the database is free the same purchase goes through.
    window->OnClick();
    EXPECT_EQ(data().diamondPoint, 0);
    EXPECT_EQ(Rows(Kind::Cat, 5).size(), 1u);
    // One report in all shows that the failed try did not leave one behind to arrive late.
    EXPECT_EQ(Reports(1).size(), 1u);
}

TEST_F(BuyWindowTest, APurchaseWhoseCreditFindsNoReceiverTakesNothing) {
    data().diamondPoint = 40;
    BuyDiamondButton* b = Button(ItemType::HammerOne);
    b->OpenBuyWindow();
    // The button is what receives the credit of its purchase. The window still holds the opened
    // row, so the confirm goes ahead and finds nobody to credit.
    engine::Destroy(b->gameObject());
    // A frame passes so that the button is gone before the confirm.
    eng().Step(0.0f);
    window->OnClick();
    EXPECT_EQ(data().diamondPoint, 40);
    EXPECT_EQ(data().hammerPoint, 0);
    EXPECT_TRUE(Reports(0).empty());
}

// ---- The catalogue ----

TEST_F(BuyWindowTest, PriceCaptionsFollowTheButtonLanguage) {
    const int row = static_cast<int>(ItemType::CatCapacity12);
    EXPECT_EQ(BuyDiamondButton::GetPriceButtonText(row, BuyDiamondButton::CurrencyType::Diamond), "ダイヤ200個と交換");
    EXPECT_EQ(
        BuyDiamondButton::GetPriceButtonText(static_cast<int>(ItemType::Bed3), BuyDiamondButton::CurrencyType::Coin),
        "コイン700個と交換");
    // Price captions follow a setting of their own, separate from the text language that the
    // dialog test changes.
    engine::Settings::SetInt(MainManager::settingButtonLanguageKey, MainManager::languageEnglish);
    EXPECT_EQ(BuyDiamondButton::GetPriceButtonText(row, BuyDiamondButton::CurrencyType::Diamond), "200 Diamond");
}

TEST_F(BuyWindowTest, PossessionsComeFromTheRecord) {
    EXPECT_EQ(BuyDiamondButton::GetItemPossession(static_cast<int>(ItemType::LifeLimitPlus)), 5);
    // -1 says that the row has no count to show, which differs from 0, owning none.
    EXPECT_EQ(BuyDiamondButton::GetItemPossession(static_cast<int>(ItemType::Shuffle)), -1);
    data().bombPoint = 4;
    EXPECT_EQ(BuyDiamondButton::GetItemPossession(static_cast<int>(ItemType::Bomb)), 4);
}

TEST_F(BuyWindowTest, RowsOutsideTheCatalogueCostNothingAndSellNothing) {
    // The catalogue has 75 rows, 0 to 74, so these are the neighbours just outside both ends and
    // the largest possible index.
    for (int row : {-1, 75, INT_MAX}) {
        EXPECT_EQ(BuyDiamondButton::GetPrice(row), 0);
        EXPECT_EQ(BuyDiamondButton::GetDescriptionText(row), "");
    }
    data().diamondPoint = 100;
    // Filling the fields by hand bypasses the button. The 100 diamonds would pay the price of 10,
    // so the row number alone has to stop the sale.
    window->itemNo = 75;
    window->itemPrise = 10;
    window->BuyStart();
    EXPECT_EQ(data().diamondPoint, 100);
}

TEST(CatalogueTest, HoldsEveryRowInOrder) {
    const auto& list = BuyDiamondButton::itemList();
    ASSERT_EQ(list.size(), 75u);
    struct Row {
        ItemType type;
        const char* titleEN;
        int price;
        // For counters this is the amount added. For dogs and furniture it is the item number, so
        // Toy4 holds 4 and Cat6 holds 31.
        int addNum;
        Category category;
        BuyDiamondButton::CurrencyType currency;
    };
    using C = BuyDiamondButton::CurrencyType;
    for (const Row& r : {Row{ItemType::ContinueTicket, "ContinueTicket", 10, 1, Category::ContinueTicket, C::Diamond},
                         Row{ItemType::CatCapacity5, "Dog Plus +1", 40, 1, Category::CatCapacity, C::Diamond},
                         Row{ItemType::CatCapacity12, "Dog Plus +1", 200, 1, Category::CatCapacity, C::Diamond},
                         Row{ItemType::Cat6, "Strawberry Poodle", 135, 31, Category::Cat, C::Diamond},
                         Row{ItemType::Bed1, "Bed1", 0, 1, Category::Bed, C::Coin},
                         Row{ItemType::Pool1, "Pool1", 200, 1, Category::Pool, C::Coin},
                         Row{ItemType::Fence3, "Window3", 800, 3, Category::Fence, C::Coin},
                         Row{ItemType::Toy4, "Toy4", 1200, 4, Category::Toy, C::Coin},
                         Row{ItemType::Max, "MAX", 100, 1, Category::None, C::Diamond}}) {
        // The enum value is the index into the list, so a row inserted or moved without its enum
        // value makes these lookups land on the wrong item.
        const auto& item = list[static_cast<std::size_t>(r.type)];
        SCOPED_TRACE(r.titleEN);
        EXPECT_EQ(item.titleEN, r.titleEN);
        EXPECT_EQ(item.itemPrice, r.price);
        EXPECT_EQ(item.addNum, r.addNum);
        EXPECT_EQ(item.category, r.category);
        EXPECT_EQ(item.currency, r.currency);
    }
    EXPECT_EQ(list[static_cast<std::size_t>(ItemType::Ground2)].itemSpriteName, "shop_icon_ground_2");
    EXPECT_EQ(list[static_cast<std::size_t>(ItemType::Ground2)].itemAtlasName, "Shop");
    EXPECT_EQ(list[static_cast<std::size_t>(ItemType::Cat3)].unlockLevel, 30);
    EXPECT_EQ(BuyDiamondButton::GetDescriptionTextNonNewLine(static_cast<int>(ItemType::Bomb)),
              "消えると周りのブロックを巻き込みます");
}

}  // namespace
}  // namespace economytest
