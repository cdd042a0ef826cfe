// The hammer and the rainbow on the real play scene: the tap on the board, the strike and its
// payment (stock or diamonds, checked again where it is taken), the logs after the commit, and the
// rainbow's target draw and its stored use.
#include <set>
#include <string>

#include "engine/core/random.h"
#include "tests/stage/stage_items_fixture.h"

namespace {
using stagetest::StageItemsFixture;
using Type = BlockManager::Type;

// Plays the hammer and the rainbow through the same steps a player takes: a button arms the item,
// a tap picks the cell, and the strike or the draw spends it. Most tests set the counters in the
// LoadItems callback, then click, tap and compare counters, flags and blocks. Hammer tests wait
// for StrikeEnds before they look at the payment, while the rainbow is settled as soon as the tap
// returns. Logs are read with ItemLogs, and LoadItemsAgain loads without a callback, so its
// counters show what was stored. Cells are written ScreenOf(column, row) and Tap(column, row), but
// blocks(row, column).
class StageHammerRainbowTest : public StageItemsFixture {
protected:
    void SetType(Block* b, Type t) { b->SetType(static_cast<int>(t), true, true); }
    void SetAll(Type t) {
        for (const engine::Ref<Block>& b : board->blocks) SetType(b.get(), t);
    }
    // The midpoint of two centres is equally far from both, which is how the tie cases are built.
    engine::Vector2 Between(engine::Vector2 a, engine::Vector2 b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }
};

TEST_F(StageHammerRainbowTest, ATapCountsWithin50PixelsOfTheNearestBlock) {
    LoadItems();
    const Block* centre = board->blocks(5, 4).get();
    const engine::Vector2 at = ScreenOf(centre);
    // Straight down from the centre block towards the board's bottom edge: the last row is nearest.
    const Block* bottom = board->blocks(10, 4).get();
    // Screen y grows upwards here, so a point below the last row has a smaller y.
    const engine::Vector2 low = ScreenOf(bottom);
    struct Case {
        const char* what;
        engine::Vector2 touch;
        const Block* expected;
    };
    // The limit is inclusive: 50.0 px still hits and 50.01 px misses. On a tie the smaller index
    // wins, so between columns 3 and 4 of row 5 the answer is blocks(5, 3), and between rows 5 and
    // 6 it is row 5.
    const Case cases[] = {
        {"on the centre", at, centre},
        {"exactly 50 px below the last row", {low.x, low.y - 50.0f}, bottom},
        {"50.01 px below the last row", {low.x, low.y - 50.01f}, nullptr},
        {"a tie between two columns: the lower column", Between(ScreenOf(3, 5), ScreenOf(4, 5)),
         board->blocks(5, 3).get()},
        {"a tie between two rows: the lower row", Between(ScreenOf(4, 5), ScreenOf(4, 6)), board->blocks(5, 4).get()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(stage->TappedBlock({c.touch.x, c.touch.y, 0}), c.expected);
    }
}

TEST_F(StageHammerRainbowTest, AHoleIsPassedOverForTheNearestStandingBlock) {
    LoadItems();
    // 20 px right of a hole's centre, 32 px from its right neighbour's.
    SetType(board->blocks(5, 4).get(), Type::Empty);
    // Neighbouring columns are 20 + 32 = 52 px apart. Moved 20 px to the right, the tap is 32 px
    // from column 5 and hits it; on the hole's own centre that neighbour is 52 px away, beyond the
    // 50 px limit.
    const engine::Vector2 at = ScreenOf(4, 5);
    EXPECT_EQ(stage->TappedBlock({at.x + 20, at.y, 0}), board->blocks(5, 5).get());
    EXPECT_EQ(stage->TappedBlock({at.x, at.y, 0}), nullptr) << "every standing block lies beyond 50 px";
}

TEST_F(StageHammerRainbowTest, AHammerFromStockStrikesAndIsSaved) {
    LoadItems([&] { data().hammerPoint = 2; });
    stage->OnClickHammerButton();
    ASSERT_TRUE(stage->useHammerFlag());
    EXPECT_TRUE(board->stopFlag) << "the board waits for the target";
    // The filter over the board is looked at only after a frame has run with the hammer armed.
    eng().RunFrames(1, kFrame);
    EXPECT_TRUE(Shown(stage->hammerFillter));
    const int scoreBefore = stage->score->currentValue;
    Tap(4, 5);
    EXPECT_TRUE(stage->hammerAnimeFlag);
    EXPECT_FALSE(stage->hammerCollider->enabled()) << "no second tap on the button during a strike";
    ASSERT_TRUE(StrikeEnds());
    EXPECT_EQ(data().hammerPoint, 1);
    EXPECT_GT(stage->score->currentValue, scoreBefore) << "the block was struck and released";
    EXPECT_FALSE(stage->useHammerFlag());
    EXPECT_FALSE(board->stopFlag);
    EXPECT_TRUE(stage->hammerCollider->enabled());

    const auto logs = ItemLogs(1);
    ASSERT_EQ(logs.size(), 1u);
    // The whole form is compared, so an extra or missing field fails too. Stock goes from 2 in
    // user_state02 to 1 in user_state03, and the coin fields stay 0 because a hammer from stock
    // costs no diamonds.
    EXPECT_EQ(logs[0], (Form{{"device_id", "device-1"},
                             {"item_category", "11"},
                             {"item_id", "1"},
                             {"coin_type", "1"},
                             {"coin_usage", "0"},
                             {"coin_before", "0"},
                             {"coin_after", "0"},
                             {"user_state01", "20"},
                             {"user_state02", "2"},
                             {"user_state03", "1"},
                             {"app_ver", "1"}}));
    LoadItemsAgain();
    EXPECT_EQ(data().hammerPoint, 1) << "the use was saved";
}

TEST_F(StageHammerRainbowTest, AHammerBoughtAtTheStrikeLogsThePurchaseThenTheUse) {
    LoadItems([&] {
        data().hammerPoint = 0;
        data().diamondPoint = 7;
    });
    stage->OnClickHammerButton();
    ASSERT_TRUE(stage->useHammerFlag()) << "enough diamonds arm the hammer without stock";
    EXPECT_EQ(data().diamondPoint, 7) << "nothing is taken at arming";
    Tap(4, 5);
    ASSERT_TRUE(StrikeEnds());
    EXPECT_EQ(data().diamondPoint, 0);
    // The stock ends where it began: the purchase raises it from 0 to 1 and the strike takes it
    // back to 0. The use log below shows the same step as 1 to 0.
    EXPECT_EQ(data().hammerPoint, 0);
    // Both leave together once stored; over two connections they may arrive in either order.
    const auto logs = ItemLogs(2);
    ASSERT_EQ(logs.size(), 2u);
    // If neither log has item_id 0, the second one is taken for the purchase and the item_id check
    // below fails, so a missing purchase can't slip through.
    const bool purchaseFirst = Value(logs[0], "item_id") == "0";
    const Form& purchase = logs[purchaseFirst ? 0 : 1];
    const Form& use = logs[purchaseFirst ? 1 : 0];
    EXPECT_EQ(Value(purchase, "item_id"), "0");
    EXPECT_EQ(Value(purchase, "coin_usage"), "7");
    EXPECT_EQ(Value(purchase, "coin_before"), "7");
    EXPECT_EQ(Value(purchase, "coin_after"), "0");
    EXPECT_EQ(Value(use, "item_category"), "11");
    EXPECT_EQ(Value(use, "item_id"), "1");
    EXPECT_EQ(Value(use, "user_state02"), "1");
    EXPECT_EQ(Value(use, "user_state03"), "0");
    LoadItemsAgain();
    EXPECT_EQ(data().diamondPoint, 0);
    EXPECT_EQ(data().hammerPoint, 0);
}

TEST_F(StageHammerRainbowTest, TooFewDiamondsOpenTheShopWhereverThePriceIsChecked) {
    struct Case {
        const char* what;
        int spendAfterArming;  // diamonds left once armed; -1: never armed
        bool spendInFlight;
    };
    // The price is 7. The first case starts at 6, one short, and must fail at the button; the
    // other two start at 7, arm, and then drop to 3 at different moments, so the later checks have
    // to catch them.
    const Case cases[] = {
        {"6 diamonds at the button", -1, false},
        {"spent to 3 before the tap", 3, false},
        {"spent to 3 while the hammer flies", 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NewServer();
        LoadItems([&] {
            data().hammerPoint = 0;
            data().diamondPoint = c.spendAfterArming < 0 ? 6 : 7;
        });
        Block* target = board->blocks(5, 4).get();
        // Noted before the click, so that the end of the case can tell an untouched block from one
        // changed by a strike.
        const int kind = target->type;
        stage->OnClickHammerButton();
        if (c.spendAfterArming < 0) {
            EXPECT_FALSE(stage->useHammerFlag());
        } else {
            ASSERT_TRUE(stage->useHammerFlag());
            // Spent before the tap, the balance is already short when the target is chosen.
            if (!c.spendInFlight) data().diamondPoint = c.spendAfterArming;
            Tap(4, 5);
            if (c.spendInFlight) {
                // The strike has to be under way before the diamonds go, otherwise this case would
                // only repeat the one before it.
                ASSERT_TRUE(stage->hammerAnimeFlag);
                data().diamondPoint = c.spendAfterArming;
            }
            ASSERT_TRUE(StrikeEnds());
        }
        EXPECT_TRUE(ShopOpened());
        EXPECT_TRUE(board->stopFlag) << "the shop stops the board";
        EXPECT_FALSE(stage->useHammerFlag()) << "the hammer is disarmed";
        EXPECT_EQ(data().hammerPoint, 0);
        // The balance must be exactly what the case left, 6 or 3; a payment of 7 that went through
        // would have taken it below zero.
        EXPECT_EQ(data().diamondPoint, c.spendAfterArming < 0 ? 6 : c.spendAfterArming) << "nothing was paid";
        EXPECT_FALSE(target->releaseFlag);
        EXPECT_EQ(target->type, kind) << "nothing was struck";
        // Time passes before the check for no logs, so that one sent late would still be seen.
        Linger();
        EXPECT_TRUE(ItemLogs().empty());
    }
}

TEST_F(StageHammerRainbowTest, ABlockWithLifeLeftIsOnlyDamagedAndTheHammerIsUsedUp) {
    LoadItems([&] { data().hammerPoint = 1; });
    Block* target = board->blocks(5, 4).get();
    SetType(target, Type::Enemy2);
    ASSERT_EQ(target->lifePoint, 2);
    stage->OnClickHammerButton();
    Tap(4, 5);
    ASSERT_TRUE(StrikeEnds());
    // Extra frames after the strike give a wrongly released block time to leave its cell; the same
    // pointer must still stand there, with life down from 2 to 1.
    eng().RunFrames(10, kFrame);
    EXPECT_EQ(board->blocks(5, 4).get(), target);
    EXPECT_EQ(target->type, static_cast<int>(Type::Enemy2)) << "it stands, damaged";
    EXPECT_EQ(target->lifePoint, 1);
    EXPECT_EQ(data().hammerPoint, 0);
}

TEST_F(StageHammerRainbowTest, TheHammerIsNotArmedWhileAnotherItemRunsOrAfterTheEnd) {
    struct Case {
        const char* what;
        // A pointer to member lets one loop raise each flag on the stage by itself.
        bool StageModeManager::*flag;
    };
    const Case cases[] = {{"the target choice", &StageModeManager::skillTargetSelect},
                          {"a running skill", &StageModeManager::skillStart},
                          {"a shuffle", &StageModeManager::shuffleAnime},
                          {"the end of the stage", &StageModeManager::resultFlag}};
    LoadItems([&] { data().hammerPoint = 3; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stage->*c.flag = true;
        stage->OnClickHammerButton();
        EXPECT_FALSE(stage->useHammerFlag());
        EXPECT_FALSE(Shown(stage->hammerCheckWindow->window));
        // Lowered again so that the next case is refused by its own flag, and so that the click
        // after the loop can arm the hammer.
        stage->*c.flag = false;
    }
    // Armed, then the stage ends: the next frame without a touch disarms it.
    stage->OnClickHammerButton();
    ASSERT_TRUE(stage->useHammerFlag());
    stage->resultFlag = true;
    eng().RunFrames(1, kFrame);
    EXPECT_FALSE(stage->useHammerFlag());
    EXPECT_EQ(data().hammerPoint, 3);
}

TEST_F(StageHammerRainbowTest, ATapOffTheBoardOrOnAFixedBlockKeepsTheHammerArmed) {
    LoadItems([&] { data().hammerPoint = 1; });
    // The second tap lands on this wall at column 4, row 5; the first, at pixel (1, 1), is off the
    // board. Neither may start a strike or touch the stock of 1.
    SetType(board->blocks(5, 4).get(), Type::Wall);
    stage->OnClickHammerButton();
    Tap({1, 1});
    Tap(4, 5);
    EXPECT_TRUE(stage->useHammerFlag());
    EXPECT_FALSE(stage->hammerAnimeFlag);
    EXPECT_EQ(data().hammerPoint, 1);
}

// ---- Rainbow.

TEST_F(StageHammerRainbowTest, ARainbowTurnsANormalBlockAndItsUseIsSaved) {
    LoadItems([&] { data().rainbowPoint = 2; });
    stage->OnClickRainbowButton();
    ASSERT_TRUE(stage->useRainbowFlag());
    EXPECT_TRUE(board->stopFlag);
    Tap(4, 5);
    EXPECT_FALSE(stage->useRainbowFlag());
    EXPECT_FALSE(board->stopFlag);
    EXPECT_EQ(data().rainbowPoint, 1);
    // The changed block is drawn and need not be the tapped one, so the whole board is searched.
    // The new type may sit in either field, and a block that has it in both still counts once.
    int changed = 0;
    for (const engine::Ref<Block>& b : board->blocks)
        if (b->changeType == static_cast<int>(Type::SameColorRelease) ||
            b->changeTypeTemp == static_cast<int>(Type::SameColorRelease))
            ++changed;
    EXPECT_EQ(changed, 1);
    const auto logs = ItemLogs(1);
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(Value(logs[0], "item_category"), "12");
    EXPECT_EQ(Value(logs[0], "user_state02"), "2");
    EXPECT_EQ(Value(logs[0], "user_state03"), "1");
    LoadItemsAgain();
    EXPECT_EQ(data().rainbowPoint, 1) << "the use is stored, not given back by the next run";
}

TEST_F(StageHammerRainbowTest, WithoutANormalBlockTheHundredthDrawIsTaken) {
    struct Case {
        const char* what;
        Type everywhere;
        bool used;
    };
    // With no normal block to find, the last draw decides. A bomb is accepted and the stock falls
    // from 1 to 0; a wall or a hole is refused, the stock stays 1 and the rainbow stays armed.
    const Case cases[] = {
        {"releasable kinds only: the last draw changes", Type::Bomb, true},
        {"fixed kinds only: nothing is used", Type::Wall, false},
        {"holes only but the tapped block: the last draw finds no block", Type::Empty, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NewServer();
        LoadItems([&] { data().rainbowPoint = 1; });
        // The order matters: filling the board after placing the bomb at (0, 0) would overwrite
        // the block the tap needs.
        SetAll(c.everywhere);
        // The tap lands on a bomb; in the hole case it is the only block, and the draws' last cell is
        // another one.
        SetType(board->blocks(0, 0).get(), Type::Bomb);
        stage->OnClickRainbowButton();
        ASSERT_TRUE(stage->useRainbowFlag());
        Tap(0, 0);
        EXPECT_EQ(data().rainbowPoint, c.used ? 0 : 1);
        EXPECT_EQ(stage->useRainbowFlag(), !c.used);
        if (!c.used) {
            Linger();
            EXPECT_TRUE(ItemLogs().empty());
        }
    }
}

TEST_F(StageHammerRainbowTest, TheRainbowButtonWithoutStockOpensTheBuyWindow) {
    LoadItems([&] {
        data().rainbowPoint = 0;
        data().diamondPoint = 50;
    });
    stage->OnClickRainbowButton();
    EXPECT_FALSE(stage->useRainbowFlag());
    BuyDiamondWindow* w = stage->rainbowButton->buyDiamondWindow.get();
    ASSERT_NE(w, nullptr);
    // The window must offer the single rainbow, and opening it takes nothing: the 50 diamonds are
    // still there.
    EXPECT_EQ(w->itemNo, static_cast<int>(BuyDiamondButton::ItemType::RainbowOne));
    EXPECT_EQ(data().diamondPoint, 50);
}

TEST_F(StageHammerRainbowTest, TheLabelsFollowTheCounters) {
    LoadItems([&] {
        data().hammerPoint = 0;
        data().diamondPoint = 12;
        data().rainbowPoint = 4;
    });
    // The labels are read after a frame has run with the new counters. With no hammers the price
    // is shown in place of the stock; with 2 it is the other way round.
    eng().RunFrames(1, kFrame);
    EXPECT_FALSE(Shown(stage->restHammerText));
    EXPECT_TRUE(Shown(stage->price));
    EXPECT_EQ(stage->priceLabel->text(), "x7");
    EXPECT_EQ(stage->restRainbowText->text(), "x4");
    // Stops the test here, since indexing an empty list on the next line would be undefined.
    ASSERT_FALSE(stage->shopDiamondList.empty());
    EXPECT_EQ(stage->shopDiamondList[0]->text(), "12");
    data().hammerPoint = 2;
    eng().RunFrames(1, kFrame);
    EXPECT_TRUE(Shown(stage->restHammerText));
    EXPECT_EQ(stage->restHammerText->text(), "x2");
    EXPECT_FALSE(Shown(stage->price));
}

}  // namespace
