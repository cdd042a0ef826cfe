// The furniture shop on the real "Cage" scene and the item shop on the real "StageSelect000", over
// the real SQLite save: what each row shows for the rows the player owns, the shared lock, placing
// and taking out furniture, the tabs and their new-marks, the item pack's place and price, and the
// inventory counters.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/DiamondShop.h"
#include "app/Header.h"
#include "economy/BuyDiamondButton.h"
#include "economy/BuyDiamondWindow.h"
#include "economy/PossessionItem.h"
#include "economy/ShopItem.h"
#include "economy/ShopWindow.h"
#include "economy/TabItem.h"
#include "engine/db/database_manager.h"
#include "engine/store/store.h"
#include "foundation/ui/MessageWindow.h"
#include "pets/FurnitureManager.h"
#include "services/purchase/BillingControllerCustom.h"
#include "tests/pets/cage_fixture.h"
#include "tests/support/scene_runner.h"

namespace {

using Category = BuyDiamondWindow::Category;
using Kind = ORMAccess::CategoryType;
using UseFlag = ORMAccess::UseFlagType;
using Type = BuyDiamondButton::ItemType;

// Both overloads answer false for a null pointer, so EXPECT_FALSE(Visible(...)) also passes when
// the reference is not set. An object that is active itself but sits under an inactive parent
// counts as hidden too.
bool Visible(const engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
bool Visible(const engine::GameObject* g) { return g && g->activeInHierarchy(); }
std::string Text(engine::ui::Label* l) { return l ? l->text() : "<none>"; }

class ShopWindowTest : public testsupport::CageFixture {
protected:
    using Category = BuyDiamondWindow::Category;
    void SetUp() override {
        CageFixture::SetUp();
        // English texts and captions.
        engine::Settings::SetInt("Setting_Language_Key", 1);
        engine::Settings::SetInt("Setting_Language_Button_Key", 1);
        // Level 1 is below the "Level10" that the first dog row asks for, which is what the level
        // lock test relies on.
        run.save->data.level = 1;
    }

    // The player owns exactly these rows of the kind.
    void Owns(Kind kind, const std::vector<std::pair<int, UseFlag>>& pieces) {
        // Old rows of the kind go first, so an empty list leaves the player owning nothing of it.
        // A failed ASSERT here returns from this helper only, not from the test that called it.
        ASSERT_TRUE(run.orm->Database()
                        ->Execute("DELETE FROM Tbl_User_Item WHERE category_id = ?", static_cast<int>(kind))
                        .ok());
        // Counts the copies per grade, so that copies of one grade get identities 0, 1 and so on.
        // For {1, 1, 2} the rows become grade 1 identity 0, grade 1 identity 1 and grade 2
        // identity 0. The index is not checked, so grades must stay within 0 to 7.
        std::vector<int> identities(8, 0);
        for (const auto& [grade, use] : pieces)
            run.orm->InsertDataItem(kind, grade, 0, 0, identities[static_cast<std::size_t>(grade)]++, 0, 0, 0, 0, 0, 0,
                                    0, use);
    }
    // Gives the stored flag, read from the save and not from the shop's rows. The tests compare it
    // with 0 for a placed piece and -1 for one that is owned but put away; -99 means no such row
    // and matches neither.
    int UseOf(Kind kind, int grade, int identity = 0) {
        auto row = Row(kind, grade, identity);
        return row ? row->use_flag : -99;
    }

    // Enters the room and opens the furniture shop from the header.
    ShopWindow* OpenFurnitureShop() {
        // Each early exit returns nullptr, which the callers' ASSERT_TRUE turns into a stop before
        // shop is used. Call Owns before this, so that the rows are filled from the wanted save.
        if (!Enter()) return nullptr;
        auto* header = engine::FindObjectOfType<Header>();
        if (!header || !header->furnitureShopWindow) return nullptr;
        header->OpenFurnitureShopWindow();
        Steps(16);
        shop = header->furnitureShopWindow->window->GetComponent<ShopWindow>();
        return shop;
    }
    // Dereferences shop, so it needs a successful open first. An index past the list gives
    // nullptr.
    ShopItem* RowAt(std::size_t a) { return a < shop->shopItemList.size() ? shop->shopItemList[a].get() : nullptr; }
    TabItem* TabOf(Category category) {
        // Matches by category and skips empty references, so the tests do not depend on the order
        // of the tabs.
        for (auto& ref : shop->tabItemList)
            if (TabItem* tab = ref.get(); tab && tab->category == category) return tab;
        return nullptr;
    }
    // Switches the shown kind through the tab's own click handler and then runs one step, after
    // which RowAt refers to rows of the new kind.
    void Tab(Category category) {
        TabItem* tab = TabOf(category);
        ASSERT_NE(tab, nullptr);
        tab->OnClick();
        Steps(1);
    }

    // Null until one of the open helpers succeeds. RowAt and TabOf use it without a check.
    ShopWindow* shop = nullptr;
};

// ---- What the rows show ----

TEST_F(ShopWindowTest, ANewPlayersDogTabLocksTheChihuahuaByLevelAndEveryLaterDog) {
    Owns(Kind::Cat, {});
    ASSERT_TRUE(OpenFurnitureShop());
    ASSERT_EQ(shop->baseCategory, Category::Cat);
    ShopItem* first = RowAt(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->name, "Chihuahua");
    EXPECT_EQ(Text(first->gradeLabel.get()), "Level10");
    // Red marks a requirement that the player has not met; the locked beds in the next test use
    // the same colour.
    EXPECT_EQ(first->gradeLabel->color(), engine::Color::red());
    EXPECT_TRUE(first->lockFlag);
    EXPECT_TRUE(Visible(first->lockSprite.get()));
    EXPECT_FALSE(Visible(first->buyDiamondButton.get()));
    // An ASSERT, because the loop below dereferences RowAt(a), which is null past the end of the
    // list.
    ASSERT_EQ(shop->shopItemList.size(), 7u);
    for (std::size_t a = 1; a < 7; ++a) {
        SCOPED_TRACE(a);
        EXPECT_TRUE(RowAt(a)->lockFlag);
        EXPECT_FALSE(Visible(RowAt(a)->buyDiamondButton.get()));
    }
}

TEST_F(ShopWindowTest, BedsShowRemoveForThePlacedOneThePriceOfTheNextAndBuyTheOneBeforeAfterIt) {
    // Owning only grade 1 gives three cases in one list: row 0 is placed, row 1 is the next grade
    // and can be bought, and rows 2 and 3 are locked behind the grade before them.
    Owns(Kind::Bed, {{1, UseFlag::Cage1}});
    ASSERT_TRUE(OpenFurnitureShop());
    Tab(Category::Bed);
    ShopItem* one = RowAt(0);
    EXPECT_TRUE(one->haveFlag && one->useFlag);
    EXPECT_TRUE(Visible(one->useButton.get()));
    // The button names what a click will do, while useLabel below tells the present state, so a
    // placed bed reads "Remove" and "Use" at once.
    EXPECT_EQ(Text(one->useButtonLabel.get()), "Remove");
    EXPECT_EQ(one->useButtonSprite->color(), engine::Color(0, 1, 0.2f, 1));
    EXPECT_EQ(Text(one->useLabel.get()), "Use");

    ShopItem* two = RowAt(1);
    EXPECT_FALSE(two->lockFlag);
    EXPECT_TRUE(Visible(two->buyDiamondButton.get()));
    EXPECT_FALSE(Visible(two->useButton.get()));
    EXPECT_EQ(Text(two->priceLabel.get()), "300 Coin");
    EXPECT_EQ(Text(two->gradeLabel.get()), "Grade2");

    // A locked row names the grade that must be bought first, not its own. Index 2 is grade 3 and
    // reads "Buy Grade2"; index 3 is grade 4 and reads "Buy Grade3".
    const char* expected[] = {"Buy Grade2", "Buy Grade3"};
    for (std::size_t a = 2; a < 4; ++a) {
        SCOPED_TRACE(a);
        ShopItem* row = RowAt(a);
        EXPECT_TRUE(row->lockFlag);
        EXPECT_EQ(Text(row->gradeLabel.get()), expected[a - 2]);
        EXPECT_EQ(row->gradeLabel->color(), engine::Color::red());
        EXPECT_FALSE(Visible(row->buyDiamondButton.get()));
    }
}

TEST_F(ShopWindowTest, APlacedGroundReadsUseInGreyAndCannotBeTakenOut) {
    Owns(Kind::Ground, {{1, UseFlag::Cage1}});
    ASSERT_TRUE(OpenFurnitureShop());
    Tab(Category::Ground);
    ShopItem* one = RowAt(0);
    EXPECT_EQ(Text(one->useButtonLabel.get()), "Use");
    EXPECT_EQ(one->useButtonLabel->color(), engine::Color::gray());
    EXPECT_EQ(one->useButtonSprite->color(), engine::Color::gray());
    // The same click on a placed bed would write -1. Here the stored flag must stay 0, so the room
    // keeps its ground.
    one->Click();
    EXPECT_EQ(UseOf(Kind::Ground, 1), 0);
    EXPECT_TRUE(RowAt(0)->useFlag);
}

TEST_F(ShopWindowTest, ATabSwitchReusesTheRowsAndHidesTheSurplus) {
    ASSERT_TRUE(OpenFurnitureShop());
    std::vector<ShopItem*> dogs;
    // Keeps the raw pointers from before the switch, so the comparison below proves that the very
    // same row objects are used again and not equal new ones.
    for (auto& ref : shop->shopItemList) dogs.push_back(ref.get());
    ASSERT_EQ(dogs.size(), 7u);
    Tab(Category::Bed);
    // The list keeps its longest length: beds fill four rows and the other three stay in it,
    // hidden. The size of shopItemList is therefore not the number of rows on show.
    ASSERT_EQ(shop->shopItemList.size(), 7u);
    for (std::size_t a = 0; a < 7; ++a) EXPECT_EQ(RowAt(a), dogs[a]) << a;
    for (std::size_t a = 0; a < 4; ++a) EXPECT_TRUE(Visible(RowAt(a))) << a;
    for (std::size_t a = 4; a < 7; ++a) EXPECT_FALSE(Visible(RowAt(a))) << a;
    EXPECT_EQ(RowAt(0)->gameObject()->name, "Bed1");
    EXPECT_EQ(RowAt(0)->category, Category::Bed);
    // The bar: ten tabs, the shown kind white.
    ASSERT_EQ(shop->tabItemList.size(), 10u);
    EXPECT_EQ(TabOf(Category::Bed)->tabSprite->color(), engine::Color::white());
    EXPECT_EQ(TabOf(Category::Cat)->tabSprite->color(), engine::Color::gray());
    EXPECT_EQ(TabOf(Category::Bed)->gameObject()->name, "Bed");
    EXPECT_EQ(TabOf(Category::Pool)->tabSprite->spriteName(), "s_bt_pool");
    EXPECT_EQ(Text(TabOf(Category::Pool)->tabLabel.get()), "Water");
}

// ---- Placing ----

TEST_F(ShopWindowTest, SelectingBed2PutsBed1BackAndTheRoomSwapsTheBed) {
    Owns(Kind::Bed, {{1, UseFlag::Cage1}, {2, UseFlag::Get}});
    ASSERT_TRUE(OpenFurnitureShop());
    Tab(Category::Bed);
    EXPECT_EQ(Text(RowAt(1)->useButtonLabel.get()), "Select");
    RowAt(1)->Click();
    // One click makes two changes: bed 1 goes from 0 to -1 and bed 2 from -1 to 0.
    EXPECT_EQ(UseOf(Kind::Bed, 1), -1);
    EXPECT_EQ(UseOf(Kind::Bed, 2), 0);
    // The stored flags do not prove that the open room was redrawn, so its live sprite is compared
    // as well.
    EXPECT_EQ(cage->bed->itemSprite->spriteName(), BuyDiamondWindow::GetItemSpriteName(42, 2));
    EXPECT_TRUE(RowAt(1)->useFlag);
    EXPECT_FALSE(RowAt(0)->useFlag);

    // Taken out: no bed in the room.
    RowAt(1)->Click();
    EXPECT_EQ(UseOf(Kind::Bed, 2), -1);
    EXPECT_FALSE(cage->bed->itemSprite->enabled());
}

TEST_F(ShopWindowTest, SelectingAGradePutsBackEveryPlacedCopyWhateverItsIdentity) {
    // Two copies of bed 1, the second placed.
    Owns(Kind::Bed, {{1, UseFlag::Get}, {1, UseFlag::Cage1}, {2, UseFlag::Get}});
    ASSERT_TRUE(OpenFurnitureShop());
    Tab(Category::Bed);
    EXPECT_TRUE(RowAt(0)->useFlag) << "the placed copy shows as placed";
    RowAt(1)->Click();
    // Identity 0 was put away from the start; the copy that has to change is identity 1. A swap
    // that looked only at the first copy of a grade would leave two beds placed.
    EXPECT_EQ(UseOf(Kind::Bed, 1, 0), -1);
    EXPECT_EQ(UseOf(Kind::Bed, 1, 1), -1);
    EXPECT_EQ(UseOf(Kind::Bed, 2), 0);
}

TEST_F(ShopWindowTest, APieceWaitingForTheServerStaysPlacedWhenItsConfirmationComes) {
    Owns(Kind::Bed, {{1, UseFlag::Cage1}, {2, UseFlag::Waiting}});
    ASSERT_TRUE(OpenFurnitureShop());
    Tab(Category::Bed);
    // A piece in the waiting state can already be placed, and the click moves its flag to 0 before
    // any reply has come.
    RowAt(1)->Click();
    ASSERT_EQ(UseOf(Kind::Bed, 2), 0);
    SaveData::CatGetData reply;
    // The reply names the same piece as the arguments of ConfirmGetItem: kind bed, grade 2,
    // identity 0.
    reply.action_state01 = static_cast<int>(Kind::Bed);
    reply.action_state02 = 2;
    reply.action_state03 = 0;
    // The confirmation reports false and leaves the flag alone. If it wrote the plain owned state,
    // the flag would turn to -1 and the bed would leave the room.
    EXPECT_FALSE(run.save->ConfirmGetItem(2, 0, Kind::Bed, &reply));
    EXPECT_EQ(UseOf(Kind::Bed, 2), 0);
}

TEST_F(ShopWindowTest, AFailedCommitKeepsTheOldPlacementAndTheRoomsPicture) {
    Owns(Kind::Bed, {{1, UseFlag::Cage1}, {2, UseFlag::Get}});
    ASSERT_TRUE(OpenFurnitureShop());
    Tab(Category::Bed);
    const std::string before = cage->bed->itemSprite->spriteName();
    {
        // A reader's transaction holds its lock: the commit cannot pass.
        engine::db::DatabaseManager reader(dataDir() + "/DB/UserDB.bytes");
        ASSERT_TRUE(reader.Open());
        ASSERT_TRUE(reader.BeginTransaction());
        // With SQLite's default deferred transaction the shared lock is taken at the first read
        // and not at BEGIN, so this SELECT is needed to block the writer.
        ASSERT_TRUE(reader.Query<Tbl_User_Item>("SELECT * FROM Tbl_User_Item").ok());
        RowAt(1)->Click();
        // The click has to fall between the SELECT and this rollback, while the second connection
        // still holds its lock.
        reader.Rollback();
    }
    // Both flags must keep their old values together. Half a swap would leave either no bed placed
    // or two.
    EXPECT_EQ(UseOf(Kind::Bed, 1), 0);
    EXPECT_EQ(UseOf(Kind::Bed, 2), -1);
    EXPECT_EQ(cage->bed->itemSprite->spriteName(), before);
    EXPECT_TRUE(RowAt(0)->useFlag);
    EXPECT_FALSE(RowAt(1)->useFlag);
}

// ---- Tabs ----

TEST_F(ShopWindowTest, AStoredMarkBelowTheCurrentOneShowsTheBadgeUntilTheTabIsTapped) {
    // Written before the shop opens, so the tabs find it when they are set up. The tap below
    // stores 0, so -1 lies just under the current mark.
    engine::Settings::SetInt("FurnitureShopTabKey42", -1);
    ASSERT_TRUE(OpenFurnitureShop());
    TabItem* bed = TabOf(Category::Bed);
    ASSERT_NE(bed, nullptr);
    EXPECT_TRUE(bed->newFlag);
    EXPECT_TRUE(Visible(bed->newSprite.get()));
    // Only the bed's mark was lowered, so another tab must not get a badge: each tab is judged by
    // its own key.
    EXPECT_FALSE(Visible(TabOf(Category::Bowl)->newSprite.get()));
    // Calls OnClick directly instead of Tab, so the badge has to vanish within the click, without
    // a step in between.
    bed->OnClick();
    EXPECT_FALSE(Visible(bed->newSprite.get()));
    // The fallback 99 differs from both -1 and 0, so a key that was never written cannot pass for
    // a stored 0.
    EXPECT_EQ(engine::Settings::GetInt("FurnitureShopTabKey42", 99), 0);
    EXPECT_EQ(shop->baseCategory, Category::Bed);
}

// ---- The item shop ----

class ItemShopTest : public ShopWindowTest {
protected:
    // Loads the scene anew on each call and replaces header and shop. Flags and settings that
    // shape the shop must be set beforehand, and pointers taken from an earlier call must not be
    // used again.
    ShopWindow* OpenItemShop() {
        engine::SceneManager::LoadScene("StageSelect000");
        if (!testsupport::RunUntilSceneActive(eng(), "StageSelect000", kLoadFrames)) return nullptr;
        Steps(2);
        header = engine::FindObjectOfType<Header>();
        if (!header || !header->shopWindow) return nullptr;
        header->OpenShopWindow();
        Steps(16);
        shop = header->shopWindow->window->GetComponent<ShopWindow>();
        return shop;
    }
    // A local position, so two results compare only between objects under the same parent.
    float Y(engine::Component* c) { return c->transform().localPosition.y; }
    Header* header = nullptr;
};

TEST_F(ItemShopTest, ThePackRowFollowsItsFlagsAndItsPriceTheButtonLanguage) {
    // Places are counted in steps of 92 units down from the base row. For "after the rows" the six
    // rows take steps 0 to 5 and the pack step 6, which is top - 552.
    struct Case {
        const char* name;
        bool flag, top, japanese;
        int packStep;  // -1: hidden
        int firstRowStep;
        const char* price;
    };
    const Case cases[] = {
        {"flag off", false, true, false, -1, 0, ""},
        {"on top", true, true, false, 0, 1, "＄1.99"},
        {"after the rows", true, false, true, 6, 0, "￥240"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both flags are static and keep their value across scene loads, so each case writes both
        // before it opens the shop.
        DiamondShop::ItemPackFlag = c.flag;
        DiamondShop::ItemPackTopFlag = c.top;
        // Only the language of the buttons changes: 0 gives the yen price and 1 the dollar price.
        engine::Settings::SetInt("Setting_Language_Button_Key", c.japanese ? 0 : 1);
        ASSERT_TRUE(OpenItemShop());
        ASSERT_EQ(shop->shopItemList.size(), 6u);
        const float top = Y(shop->shopItemBase.get());
        ShopItem* pack = shop->itemPack.get();
        EXPECT_EQ(Visible(pack), c.packStep >= 0);
        if (c.packStep >= 0) {
            EXPECT_FLOAT_EQ(Y(pack), top - 92.0f * static_cast<float>(c.packStep));
            EXPECT_EQ(Text(pack->priceLabel.get()), c.price);
            EXPECT_EQ(Text(pack->addNumLabel.get()), "x1");
            EXPECT_EQ(pack->category, Category::ItemPack);
        }
        // The rows move down by one step only when the pack is on top. There, row 2 is expected at
        // step 3, which is top - 276.
        for (std::size_t a = 0; a < 6; ++a)
            EXPECT_FLOAT_EQ(Y(RowAt(a)), top - 92.0f * static_cast<float>(a + static_cast<std::size_t>(c.firstRowStep)))
                << a;
        // Stands outside the visibility check, so the product id must be right even while the pack
        // is hidden.
        auto* billing =
            pack->transform().Find("BuyButton")->gameObject()->GetComponent<Brivo::Android::BillingControllerCustom>();
        ASSERT_NE(billing, nullptr);
        EXPECT_EQ(billing->billingProductId, BillingProductId::starterpack);
    }
}

TEST_F(ItemShopTest, ACounterFollowsAPurchase) {
    run.save->data.diamondPoint = 500;
    run.save->data.hammerPoint = 2;
    ASSERT_TRUE(OpenItemShop());
    EXPECT_EQ(Text(shop->haveItemLabel.get()), "Inventory");
    engine::GameObject* counters = shop->possessionItemBase->transform().parent()->gameObject();
    // The counter is found by its object name, whose "x3" is not the amount owned; that amount is
    // the label's "x2".
    engine::Transform* hammer = counters->transform().Find("Hammer x3");
    ASSERT_NE(hammer, nullptr);
    auto* counter = hammer->gameObject()->GetComponent<PossessionItem>();
    EXPECT_EQ(Text(counter->possessionLabel.get()), "x2");

    ShopItem* row = RowAt(1);
    ASSERT_EQ(row->itemType, Type::Hammer);
    BuyDiamondButton* buy = row->buyDiamondButton.get();
    // Buying takes two actions: the row's button only opens the confirmation window, and the click
    // on that window makes the purchase.
    buy->OpenBuyWindow();
    Steps(16);
    buy->buyDiamondWindow->OnClick();
    Steps(2);
    EXPECT_EQ(run.save->data.hammerPoint, 5);
    // The pointer dates from before the purchase, so the label must change in place while the shop
    // stays open: 2 + 3 = 5.
    EXPECT_EQ(Text(counter->possessionLabel.get()), "x5");
}

}  // namespace
