// The skill dog and the shuffle on the real play scene: the cool-down text, the skill targets and
// kinds, the payment and log of a use, the shuffle's payment and animation, and the clock that
// stands while an item action runs.
#include <set>
#include <string>

#include "tests/stage/stage_items_fixture.h"

namespace {
using stagetest::StageItemsFixture;
using Type = BlockManager::Type;
using Motion = CatManager::MotionType;

class StageSkillShuffleTest : public StageItemsFixture {
protected:
    void SetType(Block* b, Type t) { b->SetType(static_cast<int>(t), true, true); }
    // A stage with the chosen dog, and a skill row of the given shape in place of its own.
    void LoadWithSkill(int type, int change, int block, int power, int time = 5,
                       const std::function<void()>& before = {}) {
        // The dog is chosen before the caller's own step, so that step can already start a
        // cool-down for it.
        LoadItems([&] {
            ChooseDog();
            if (before) before();
        });
        Mst_Skill skill;
        skill.id = 9;
        skill.type = type;
        skill.change = change;
        skill.block = block;
        skill.power = power;
        skill.time = time;
        // The row is replaced after the load, so the two flags that depend on it are set by hand
        // as well. Type 1 picks random targets, and change 1 turns a block's kind instead of
        // firing it.
        stage->mstSkill = skill;
        stage->skillTargetRandom = type == 1;
        stage->skillTypeChange = change == 1;
    }
    // Runs frames until the skill has taken effect and the dog stands ready again.
    bool SkillEnds() {
        // Both conditions are needed: the start flag must be down and the target list empty.
        // RunUntil() gives a negative result when 900 frames were not enough.
        return RunUntil([&] { return !stage->skillStart && stage->skillTargetBlock.empty(); }, 900) >= 0;
    }
    float CoolDown() const { return run.save->GetSkillCoolTime(kDogBreed, kDogIdentity); }
};

TEST(StageSkillText, TheCoolDownShowsWholeHoursMinutesAndSeconds) {
    // Hours are not wrapped, so 61 hours show as 61. Fractions of a second are cut: 59.9 gives 59.
    const std::pair<float, const char*> cases[] = {
        {3725.0f, "01:02:05"}, {61.0f * 3600, "61:00:00"}, {59.9f, "00:00:59"}, {0.0f, "00:00:00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(StageModeManager::CoolTimeText(seconds), text) << seconds;
}

TEST(StageSkillText, TheSkillsBlockValueNamesTheKindItsTargetsTake) {
    // Values 2 to 5 each name a kind. The others tried here, 0, 1 and 9, give -1, which means the
    // target keeps its own kind.
    const std::pair<int, int> cases[] = {{2, 51}, {3, 7}, {4, 6}, {5, 4}, {9, -1}, {0, -1}, {1, -1}};
    for (const auto& [block, kind] : cases) EXPECT_EQ(StageModeManager::SkillBlockType(block), kind) << block;
}

TEST_F(StageSkillShuffleTest, OnlyStandingNormalAndRibbonBlocksAreSkillTargets) {
    LoadItems();
    // All cases share this one block, and their lambdas change it in place.
    Block* b = board->blocks(5, 4).get();
    struct Case {
        const char* what;
        std::function<void()> set;
        bool target;
    };
    const Case cases[] = {
        {"a normal block", [] {}, true},
        {"a ribbon", [&] { SetType(b, Type::Ribbon1); }, true},
        {"the other ribbon", [&] { SetType(b, Type::Ribbon2); }, true},
        {"a bomb", [&] { SetType(b, Type::Bomb); }, false},
        {"a lock", [&] { SetType(b, Type::Lock); }, false},
        {"being released", [&] { b->releaseFlag = true; }, false},
        {"not swappable here", [&] { b->swapPossibleCustom = false; }, false},
        {"not releasable here", [&] { b->releasePossibleStop = true; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Everything a case may have changed is put back first. Without this a lock or a raised
        // flag from one case would decide the next.
        SetType(b, Type::Normal);
        b->releaseFlag = false;
        b->swapPossibleCustom = true;
        b->releasePossibleStop = false;
        c.set();
        // The method answers the opposite question, whether the block is not a target, hence the
        // negation.
        EXPECT_EQ(stage->CheckNotSkillTargetBlock(b), !c.target);
    }
    // Null counts as not a target, so a caller may pass an empty cell.
    EXPECT_TRUE(stage->CheckNotSkillTargetBlock(nullptr));
}

TEST_F(StageSkillShuffleTest, TheDogStandsInTheFooterOnlyWithAnUnlockedSkill) {
    // No dog is chosen for this load. CallCat() must then do nothing, where with a dog it could
    // open the check window.
    LoadItems();
    EXPECT_FALSE(Shown(stage->skillCatObject));
    EXPECT_EQ(stage->footerBackground->width(), 170);
    stage->CallCat();
    EXPECT_FALSE(Shown(stage->skillCheckWindow->window));

    LoadItems([&] { ChooseDog(); });
    EXPECT_TRUE(Shown(stage->skillCatObject));
    EXPECT_TRUE(stage->skillOK);
    // The list is indexed by motion type. The stage gives these three motions times of its own.
    const auto& motions = stage->skillCat->catMotion;
    EXPECT_FLOAT_EQ(motions[static_cast<size_t>(Motion::TouchRun)].motionTime, 0.8f);
    EXPECT_FLOAT_EQ(motions[static_cast<size_t>(Motion::TouchWalk)].motionTime, 0.8f);
    EXPECT_FLOAT_EQ(motions[static_cast<size_t>(Motion::Dig)].motionTime, 0.75f);
}

TEST_F(StageSkillShuffleTest, RandomTargetsFollowPowerAndBlock) {
    struct Case {
        const char* what;
        int power, block;
        size_t targets;
        bool columns, rows;  // distinct
    };
    // Power is the number of targets, with 0 counted as 1. Block 3 spreads them over different
    // columns and block 4 over different rows, while block 9 has no such demand.
    const Case cases[] = {{"power 0 takes one", 0, 9, 1, false, false},
                          {"power 1 takes one", 1, 9, 1, false, false},
                          {"block 3: distinct columns", 3, 3, 3, true, false},
                          {"block 4: distinct rows", 4, 4, 4, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Type 1 makes the targets random, so no tap is needed after the confirmation.
        LoadWithSkill(1, 0, c.block, c.power);
        stage->CallCat();
        ASSERT_TRUE(stage->skillCheckWindow->openFlag());
        stage->CheckYes();
        // No frame has run since the yes, so the targets are drawn in CheckYes() itself, before
        // the dog sets off.
        ASSERT_EQ(stage->skillTargetBlock.size(), c.targets);
        EXPECT_TRUE(stage->skillStart);
        // A set drops repeated values, so its size equals the number of targets only when all the
        // indices differ.
        std::set<int> xs, ys;
        for (const engine::Ref<Block>& b : stage->skillTargetBlock) {
            xs.insert(b->indexX);
            ys.insert(b->indexY);
        }
        if (c.columns) {
            EXPECT_EQ(xs.size(), c.targets);
        }
        if (c.rows) {
            EXPECT_EQ(ys.size(), c.targets);
        }
    }
}

TEST_F(StageSkillShuffleTest, TheSkillTurnsOrReleasesItsTargetByKind) {
    struct Case {
        int block, change;
        int kind;  // the kind the target shows once the skill took effect
    };
    // With change 0 a known kind is put on the target and fires. Block 9 has no kind, so the
    // target is released as a normal block whatever the change value. Only {3, 1, 7} takes the
    // other path, where the kind is left for the cell.
    const Case cases[] = {{2, 0, 51}, {3, 0, 7}, {4, 0, 6}, {5, 0, 4}, {3, 1, 7}, {9, 0, 0}, {9, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("block " + std::to_string(c.block) + " change " + std::to_string(c.change));
        LoadWithSkill(2, c.change, c.block, 1);
        Block* target = board->blocks(5, 4).get();
        // The target is set directly, which leaves out the confirmation and the dog's run and
        // tests the effect alone.
        stage->skillTargetBlock = {target};
        // The skill takes effect while the dog is in its stroke motion, so a single frame is
        // enough.
        stage->skillCat->ChangeMotion(Motion::Stroke);
        eng().RunFrames(1, kFrame);
        ASSERT_TRUE(stage->skillTargetBlock.empty()) << "the skill took effect";
        // A turned target keeps type Normal and carries the new kind in changeType. In the other
        // branch the kind goes into type at once and the block is released.
        if (c.change == 1 && c.kind != 0) {
            EXPECT_EQ(target->changeType, c.kind) << "the cell takes the kind as it leaves";
            EXPECT_EQ(target->type, static_cast<int>(Type::Normal)) << "its own kind does not fire";
        } else {
            EXPECT_TRUE(target->releaseFlag);
            EXPECT_EQ(target->type, c.kind);
        }
    }
}

TEST_F(StageSkillShuffleTest, ATappedSkillPaysByTheCoolDownAndLogsIt) {
    struct Case {
        const char* what;
        int coolDown;  // seconds before the use
        int diamonds;
        const char* itemId;
        const char* usage;
        int diamondsAfter;
    };
    // Without a cool-down the use is free, so 4 diamonds are enough and stay. Inside the cool-down
    // it costs 10, and 15 becomes 5. The logged item id tells the two apart: "1" for free, "0" for
    // paid.
    const Case cases[] = {{"free", 0, 4, "1", "0", 4}, {"in the cool-down", 100, 15, "0", "10", 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a server of its own, so the single log expected below can't come from the
        // case before.
        NewServer();
        // Type 2 waits for a tapped target. The time of 3 is in minutes and returns below as 180
        // seconds, in the save and in the log.
        LoadWithSkill(2, 0, 5, 1, 3, [&] {
            data().diamondPoint = c.diamonds;
            if (c.coolDown > 0) run.save->UseSkill(kDogBreed, kDogIdentity, c.coolDown);
        });
        // The cool-down flag and the price display are brought up to date by a frame, not by the
        // load.
        eng().RunFrames(1, kFrame);
        EXPECT_EQ(stage->coolTime, c.coolDown > 0);
        EXPECT_EQ(Shown(stage->skillPriceObject), c.coolDown > 0);
        stage->CallCat();
        stage->CheckYes();
        ASSERT_TRUE(stage->skillTargetSelect);
        eng().RunFrames(1, kFrame);
        EXPECT_TRUE(Shown(stage->hammerFillter));
        Tap(4, 5);
        EXPECT_FALSE(stage->skillTargetSelect);
        ASSERT_TRUE(stage->skillStart) << "the dog runs to the tapped block";
        ASSERT_TRUE(SkillEnds());
        EXPECT_EQ(data().diamondPoint, c.diamondsAfter);
        // The cool-down starts anew from the row's time even when 100 seconds were still left. The
        // tolerance covers the time that passes while frames run.
        EXPECT_NEAR(CoolDown(), 3 * 60, 1.0f) << "time x 60 stored";
        const auto logs = ItemLogs(1);
        ASSERT_EQ(logs.size(), 1u);
        EXPECT_EQ(Value(logs[0], "item_category"), "37");
        EXPECT_EQ(Value(logs[0], "item_id"), c.itemId);
        EXPECT_EQ(Value(logs[0], "coin_type"), "1");
        EXPECT_EQ(Value(logs[0], "coin_usage"), c.usage);
        EXPECT_EQ(Value(logs[0], "coin_before"), std::to_string(c.diamonds));
        EXPECT_EQ(Value(logs[0], "coin_after"), std::to_string(c.diamondsAfter));
        EXPECT_EQ(Value(logs[0], "user_state01"), "9");
        EXPECT_EQ(Value(logs[0], "user_state03"), "180");
        // Loading again shows that the payment and the cool-down were stored and not just held in
        // memory.
        LoadItemsAgain();
        EXPECT_EQ(data().diamondPoint, c.diamondsAfter);
        EXPECT_GT(CoolDown(), 170.0f) << "the cool-down was stored";
    }
}

TEST_F(StageSkillShuffleTest, DiamondsSpentWhileTheDogRunsApplyAndPayNothing) {
    // Exactly the price of 10 is there when the dog is called, so the first check passes.
    LoadWithSkill(2, 0, 5, 1, 3, [&] {
        data().diamondPoint = 10;
        run.save->UseSkill(kDogBreed, kDogIdentity, 500);
    });
    eng().RunFrames(1, kFrame);
    stage->CallCat();
    stage->CheckYes();
    Block* target = board->blocks(5, 4).get();
    Tap(4, 5);
    ASSERT_TRUE(stage->skillStart);
    // One diamond short by the time the dog arrives, where the price is checked a second time.
    data().diamondPoint = 9;
    ASSERT_TRUE(SkillEnds());
    EXPECT_EQ(data().diamondPoint, 9);
    // The refused skill leaves the block as it was, neither released nor turned.
    EXPECT_FALSE(target->releaseFlag);
    EXPECT_EQ(target->type, static_cast<int>(Type::Normal));
    EXPECT_TRUE(ShopOpened());
    // The old cool-down began at 500 seconds. A restart would have set it to 3 * 60 = 180, well
    // under 400.
    EXPECT_GT(CoolDown(), 400.0f) << "the cool-down did not restart";
    // Allows time for a log that should not be sent before the list is read.
    Linger();
    EXPECT_TRUE(ItemLogs().empty());
}

TEST_F(StageSkillShuffleTest, TooFewDiamondsInTheCoolDownOpenTheShopInsteadOfTheDog) {
    // Nine diamonds against a price of 10, with a cool-down running so that the price applies.
    LoadWithSkill(1, 0, 5, 1, 3, [&] {
        data().diamondPoint = 9;
        run.save->UseSkill(kDogBreed, kDogIdentity, 500);
    });
    eng().RunFrames(1, kFrame);
    stage->CallCat();
    EXPECT_FALSE(stage->skillCheckWindow->openFlag());
    EXPECT_TRUE(ShopOpened());
    // The board is held while the shop is open.
    EXPECT_TRUE(board->stopFlag);
}

TEST_F(StageSkillShuffleTest, TheDogCannotBeCalledWhileTheHammerIsArmedOrTheShuffleRuns) {
    // The dog has no cool-down here, so price can't be the reason for a refusal. The one hammer in
    // stock lets the button arm it.
    LoadWithSkill(1, 0, 5, 1, 3, [&] { data().hammerPoint = 1; });
    stage->OnClickHammerButton();
    ASSERT_TRUE(stage->useHammerFlag());
    stage->CallCat();
    EXPECT_FALSE(stage->skillCheckWindow->openFlag());
    // The second click disarms the hammer, so in the rest of the test only the shuffle flag can
    // block the dog.
    stage->OnClickHammerButton();
    stage->shuffleAnime = true;
    stage->CallCat();
    EXPECT_FALSE(stage->skillCheckWindow->openFlag());
}

// ---- Shuffle.

TEST_F(StageSkillShuffleTest, AShuffleRedealsTheColoursAndIsSaved) {
    // One shuffle in stock and no diamonds, so the use must be paid from the stock.
    LoadItems([&] {
        data().shuffleNum = 1;
        data().diamondPoint = 0;
    });
    std::vector<int> before;
    for (const engine::Ref<Block>& b : board->blocks) before.push_back(b->blockColor);
    stage->OnClickShuffleButton();
    ASSERT_TRUE(stage->shuffleCheckWindow->openFlag());
    // The board is stopped from the moment the check window opens, and it stays stopped until the
    // animation has ended.
    EXPECT_TRUE(board->stopFlag);
    stage->CheckYesShuffle();
    EXPECT_TRUE(stage->shuffleAnime);
    EXPECT_TRUE(board->stopFlag) << "the dismissal does not let the board run under the shuffle";
    EXPECT_EQ(data().shuffleNum, 0);
    // RunUntil() gives a negative result when the animation is still running after 600 frames.
    ASSERT_GE(RunUntil([&] { return !stage->shuffleAnime; }, 600), 0);
    EXPECT_FALSE(board->stopFlag);
    std::vector<int> after;
    for (const engine::Ref<Block>& b : board->blocks) after.push_back(b->blockColor);
    // The lists are compared cell by cell, so the same colours in another order count as a change.
    EXPECT_NE(after, before);
    // The animation must leave no trace: each block is back in the middle of its cell horizontally
    // and at the depth of the base block.
    for (const engine::Ref<Block>& b : board->blocks) {
        EXPECT_EQ(b->moveObject->transform().localPosition.x, 0.0f);
        EXPECT_EQ(b->sprite->depth(), board->blockBase->sprite->depth());
    }
    LoadItemsAgain();
    EXPECT_EQ(data().shuffleNum, 0);
}

TEST_F(StageSkillShuffleTest, AShuffleWithoutColourBlocksEndsAfterItsPayment) {
    // No shuffle in stock and exactly the 5 diamonds that one costs.
    LoadItems([&] {
        data().shuffleNum = 0;
        data().diamondPoint = 5;
    });
    // With walls everywhere there is no colour to deal, so no animation can start that would later
    // let the board go again.
    for (const engine::Ref<Block>& b : board->blocks) SetType(b.get(), Type::Wall);
    stage->OnClickShuffleButton();
    stage->CheckYesShuffle();
    // No frame has run since the yes, so CheckYesShuffle() must itself end the action and free the
    // board.
    EXPECT_FALSE(stage->shuffleAnime);
    EXPECT_FALSE(board->stopFlag);
    EXPECT_EQ(data().diamondPoint, 0);
    // The shuffle bought is used at once: the stock goes from 0 to 1 and back to 0.
    EXPECT_EQ(data().shuffleNum, 0);
    EXPECT_EQ(ItemLogs(1).size(), 1u) << "the purchase only: a shuffle sends no use log";
}

TEST_F(StageSkillShuffleTest, TheShuffleChecksItsPriceAgainAtYes) {
    // Five diamonds are enough to open the check window, so only the second check, at the yes, can
    // refuse.
    LoadItems([&] {
        data().shuffleNum = 0;
        data().diamondPoint = 5;
    });
    stage->OnClickShuffleButton();
    ASSERT_TRUE(stage->shuffleCheckWindow->openFlag());
    // Now one below the price. The refusal must leave the 4 diamonds and the empty stock alone and
    // open the shop.
    data().diamondPoint = 4;
    stage->CheckYesShuffle();
    EXPECT_FALSE(stage->shuffleAnime);
    EXPECT_EQ(data().diamondPoint, 4);
    EXPECT_EQ(data().shuffleNum, 0);
    EXPECT_TRUE(ShopOpened());
}

TEST_F(StageSkillShuffleTest, TheClockStandsInAnItemActionButNotWithAWindowOpen) {
    // Gives the stage a time limit of 60, without which no clock would run.
    LoadItems([&] { data().shuffleNum = 1; }, Record({{Offset::TimeTotal, "60"}}));
    // The clock stands until the first move, so a match is needed before a standing clock can tell
    // anything about the flags.
    ASSERT_TRUE(PlayMatch());
    TimeGauge* gauge = stage->timeGauge.get();
    ASSERT_FALSE(gauge->stop) << "the first move started the clock";
    struct Case {
        const char* what;
        // A pointer to a member lets one loop raise each of the three flags by hand, without
        // playing the action behind it.
        bool StageModeManager::*flag;
        bool stands;
    };
    const Case cases[] = {{"a strike", &StageModeManager::hammerAnimeFlag, true},
                          {"a shuffle", &StageModeManager::shuffleAnime, true},
                          {"a skill", &StageModeManager::skillStart, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stage->*c.flag = true;
        const float before = gauge->restTime;
        eng().RunFrames(20, kFrame);
        // Exact equality is right for this float, because a standing clock is not touched at all.
        EXPECT_EQ(gauge->restTime, before);
        // Lowered again so that the next case is held by its own flag and no other.
        stage->*c.flag = false;
    }
    // An open check window also stops the board, so this shows that the clock follows the action
    // flags and not the board's stop flag.
    stage->OnClickShuffleButton();
    ASSERT_TRUE(stage->shuffleCheckWindow->openFlag());
    const float before = gauge->restTime;
    eng().RunFrames(20, kFrame);
    EXPECT_LT(gauge->restTime, before) << "a check window leaves the clock running";
}

}  // namespace
