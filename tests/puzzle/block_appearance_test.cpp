// A block's kind change and what it shows: picture, overlay, background, glow, life bar, boss
// gauge, plate, one-axis lock and lock-door picture.
#include <string>
#include <vector>

#include "foundation/core/Debug.h"
#include "tests/puzzle/board_fixture.h"

namespace {

using Type = BlockManager::Type;
using puzzletest::BoardTest;

// The tests read sprites and flags straight after a setter, so each change has to be drawn inside
// the call itself. Only the boss gauge tests and the plate start-up test step frames, for tweens
// and for the first frame.
class BlockAppearanceTest : public BoardTest {
protected:
    // Each string is a row and each digit a colour: At(2, 0) starts with colour 2 and At(0, 1)
    // with colour 3. Tests that expect a coloured picture without setting a colour depend on this
    // layout.
    void SetUp() override { MakeGrid({"012", "340"}); }
};

// One row of the table: the kind and colour to start from, then everything expected after the
// change.
struct KindCase {
    Type kind;
    int colorBefore;
    // Compared only when alpha is above 0, since a transparent block shows no picture whatever its
    // name is.
    const char* picture;
    // Differs from colorBefore when the kind cannot show that colour: Hinder turns 3 into 0, while
    // Bomb keeps 3.
    int colorAfter;
    const char* overlay;  // nullptr: hidden
    bool background;
    float alpha;
    bool lifeBar;
    // -1 for a kind that does not count down; otherwise the number its overlay starts with.
    int timeBombCount;
};

// Pictures and state after SetType(kind) on a block of colorBefore.
const KindCase kKindCases[] = {
    {Type::Normal, 2, "block_3_1", 2, nullptr, true, 1, false, -1},
    {Type::Bomb, 3, "block_4_1", 3, "block_16_1", true, 1, false, -1},
    {Type::LineXRelease, 1, "block_2_1", 1, "block_18_1", true, 1, false, -1},
    {Type::LineYRelease, 0, "block_1_1", 0, "block_17_1", true, 1, false, -1},
    {Type::CrossRelease, 4, "block_5_1", 4, "block_14_1", true, 1, false, -1},
    {Type::PlusRelease, 2, "block_3_1", 2, "block_41_1", true, 1, false, -1},
    {Type::AddTime, 1, "block_2_1", 1, "block_15_1", true, 1, false, -1},
    {Type::Lock, 3, "block_4_1", 3, "block_12_1", true, 1, false, -1},
    {Type::Ribbon2, 4, "block_5_1", 4, "block_36_2", true, 1, false, -1},
    // Fewer pictures than the colour: colour 0.
    {Type::Hinder, 3, "block_11_1", 0, nullptr, true, 1, false, -1},
    {Type::SameColorRelease, 4, "block_19_1", 0, nullptr, true, 1, false, -1},
    {Type::SameColorReleaseBox, 2, "block_19_1", 0, "block_22_1", true, 1, false, -1},
    {Type::LockDoorKey, 1, "block_38_3", 0, nullptr, true, 1, false, -1},
    {Type::Stone, 1, "block_40_1", 0, nullptr, true, 1, false, -1},
    // Dog food keeps colours 0 to 2.
    {Type::Clear, 2, "block_10_1", 2, nullptr, true, 1, false, -1},
    {Type::Clear, 3, "block_8_1", 0, nullptr, true, 1, false, -1},
    // No pictures: transparent.
    {Type::Empty, 2, "", 0, nullptr, true, 0, false, -1},
    {Type::Hide, 1, "", 0, "block_7_1", true, 0, false, -1},
    {Type::Wall, 4, "", 0, nullptr, false, 0, false, -1},
    // A fixed colour.
    {Type::ColorEnemy2, 0, "chara_normal2_1", 3, nullptr, true, 1, false, -1},
    // Several hits: the life bar.
    {Type::Enemy2, 1, "block_26_1", 0, nullptr, true, 1, true, -1},
    {Type::ColorEnemy, 2, "chara_normal_3", 2, nullptr, true, 1, true, -1},
    // Countdowns show their number.
    {Type::RestTouchTimeBomb5, 1, "block_29_2", 1, "num_5", true, 1, false, 5},
    {Type::RestTouchTimeBomb7, 4, "block_29_5", 4, "num_7", true, 1, false, 7},
    {Type::RestTouchEnemy, 2, "block_23_1", 0, "num_3", true, 1, false, 3},
};

// All rows run on the same block, so a row also fails if the overlay, life bar or transparency of
// an earlier kind is left behind.
TEST_F(BlockAppearanceTest, KindChangeSetsThePicturesOfTheKind) {
    for (const KindCase& c : kKindCases) {
        SCOPED_TRACE(BlockManager::TypeNames().Name(c.kind) + " from colour " + std::to_string(c.colorBefore));
        Block* b = At(1, 0);
        // Back to a plain block before the colour is set; otherwise the colour would be applied to
        // the kind of the previous row.
        b->SetType(static_cast<int>(Type::Normal));
        b->ChangeBlockColor(c.colorBefore);
        // The call with one argument redraws and also starts the countdown and life of the new
        // kind afresh, unlike the calls with two flags further down.
        b->SetType(static_cast<int>(c.kind));

        EXPECT_EQ(b->type, static_cast<int>(c.kind));
        EXPECT_EQ(b->blockColor, c.colorAfter);
        if (c.alpha > 0) {
            EXPECT_EQ(b->sprite->spriteName(), c.picture);
        }
        EXPECT_FLOAT_EQ(b->sprite->color().a, c.alpha);
        EXPECT_EQ(Shown(b->hideSprite), c.overlay != nullptr);
        if (c.overlay) {
            EXPECT_EQ(b->hideSprite->spriteName(), c.overlay);
        }
        EXPECT_EQ(Shown(b->background), c.background);
        EXPECT_EQ(Shown(b->life), c.lifeBar);
        EXPECT_EQ(b->timeBombCount, c.timeBombCount);
        // Taken from the rules instead of the table. The list is indexed by the kind's enum value,
        // so its order has to match the enum.
        EXPECT_EQ(b->lifePoint, board->blockAttributeList[static_cast<size_t>(c.kind)].lifePoint);
    }
}

TEST_F(BlockAppearanceTest, BossPictureTakesTheBossScale) {
    Block* b = At(0, 0);
    b->SetType(static_cast<int>(Type::Enemy1_Boss));
    EXPECT_EQ(b->sprite->spriteName(), "block_23_1");
    EXPECT_EQ(b->sprite->transform().localScale, engine::Vector3(90, 90, 1));
    // The boss scale has to be undone by the next kind change, or a plain picture would be drawn
    // 90 times too large.
    b->SetType(static_cast<int>(Type::Normal));
    EXPECT_EQ(b->sprite->transform().localScale, engine::Vector3(1, 1, 1));
}

// A countdown that has run out hides its overlay on the next redraw.
TEST_F(BlockAppearanceTest, SpentCountdownHidesTheOverlay) {
    Block* b = At(0, 0);
    b->SetType(static_cast<int>(Type::RestTouchTimeBomb3));
    // Set by hand, as if one move had passed. The flags true, false in the next call redraw the
    // block without starting the countdown again, so the overlay reads 2 and not the kind's own
    // number.
    b->timeBombCount = 2;
    b->SetType(b->type, true, false);
    EXPECT_EQ(b->hideSprite->spriteName(), "num_2");
    b->timeBombCount = 0;
    b->SetType(b->type, true, false);
    EXPECT_FALSE(Shown(b->hideSprite));
}

TEST_F(BlockAppearanceTest, KindChangeWithoutRedrawKeepsPicturesCountdownAndLife) {
    Block* b = At(0, 1);  // colour 3
    b->SetType(static_cast<int>(Type::RestTouchTimeBomb5));
    b->timeBombCount = 4;
    // With both flags false the pictures, countdown and life stay as they were; the kind itself
    // and the life bar still follow the change.
    b->SetType(static_cast<int>(Type::Enemy2), false, false);
    EXPECT_EQ(b->type, static_cast<int>(Type::Enemy2));
    // The picture number is the colour plus one: colour 3 gives block_29_4, still from the time
    // bomb's pictures.
    EXPECT_EQ(b->sprite->spriteName(), "block_29_4");
    // Still 5 although the count was set to 4, because nothing has redrawn the overlay since the
    // bomb was made.
    EXPECT_EQ(b->hideSprite->spriteName(), "num_5");
    EXPECT_TRUE(Shown(b->hideSprite));
    EXPECT_EQ(b->timeBombCount, 4);
    EXPECT_EQ(b->lifePoint, 1) << "life kept";
    EXPECT_TRUE(Shown(b->life)) << "the bar follows the new kind's hits";
    // One life kept from the bomb against the two hits of Enemy2: 1 / 2 = 0.5.
    EXPECT_FLOAT_EQ(b->lifeValue->transform().localScale.x, 0.5f) << "re-scaled against the new kind";
}

TEST_F(BlockAppearanceTest, ColourBeyondThePicturesShowsTheFirstAndKeepsTheColour) {
    Block* b = At(0, 0);
    // Unlike a kind change, which stores colour 0 when the pictures run out, setting the colour
    // directly stores the value as given and falls back to the first picture only for drawing.
    b->ChangeBlockColor(9);
    EXPECT_EQ(b->blockColor, 9);
    EXPECT_EQ(b->sprite->spriteName(), "block_1_1");
    b->ChangeBlockColor(-1);
    EXPECT_EQ(b->sprite->spriteName(), "block_1_1") << "a negative colour does not read before the list";
}

TEST_F(BlockAppearanceTest, ColourSeedShowsItsColouredPicture) {
    Block* b = At(0, 0);
    // Set before the kind change because the picture is chosen during SetType. It ends the name as
    // _3 and outlives the step from Seed to Sprout, where only the middle number changes.
    b->colorFlower = 3;
    b->SetType(static_cast<int>(Type::Seed));
    EXPECT_EQ(b->sprite->spriteName(), "block_41_1_3");
    b->SetType(static_cast<int>(Type::Sprout));
    EXPECT_EQ(b->sprite->spriteName(), "block_41_2_3");
}

TEST_F(BlockAppearanceTest, GlowPlaysWithTheKindsMaterialOrStops) {
    Block* b = At(2, 0);  // colour 2
    b->SetType(static_cast<int>(Type::AutoReleaseBomb));
    EXPECT_TRUE(b->bonusParticle->isPlaying());
    // The material is picked by colour here, so colour 2 gives the material ending in 2.
    EXPECT_EQ(Name(b->bonusParticle->material), "particleMaterials2");
    b->SetType(static_cast<int>(Type::Normal));
    EXPECT_FALSE(b->bonusParticle->isPlaying());

    // This change starts from a stopped glow, so it shows that the particles are started again and
    // not merely left running.
    b->SetType(static_cast<int>(Type::SameColorRelease));  // one glow material, colour 0
    EXPECT_TRUE(b->bonusParticle->isPlaying());
    EXPECT_EQ(Name(b->bonusParticle->material), "sameColorReleaseParticeMaterial");
}

TEST_F(BlockAppearanceTest, LifeBarShowsTheFractionLeft) {
    Block* b = At(0, 0);
    b->SetType(static_cast<int>(Type::ColorEnemy));  // 3 hits
    EXPECT_TRUE(Shown(b->life));
    EXPECT_FLOAT_EQ(b->lifeValue->transform().localScale.x, 1.0f);
    // One of three hits left: the bar is scaled to 1 / 3 of its width.
    b->SetLife(1);
    EXPECT_EQ(b->lifePoint, 1);
    EXPECT_FLOAT_EQ(b->lifeValue->transform().localScale.x, 1.0f / 3.0f);
}

TEST_F(BlockAppearanceTest, BlocksOfOneBossKindShareOneGauge) {
    Block* a = At(0, 0);
    Block* b = At(2, 1);
    a->SetType(static_cast<int>(Type::ColorEnemyBoss1));
    b->SetType(static_cast<int>(Type::ColorEnemyBoss1));
    // The second block of the kind has to find the gauge the first one made; a second entry here
    // would mean two gauges for one boss.
    ASSERT_EQ(board->bossGauges.size(), 1u);
    // Held as a plain pointer because the list drops its entry as soon as the boss is beaten,
    // while the object lives on to shrink and is read again at the end.
    BossGauge* gauge = board->bossGauges[0].get();
    EXPECT_EQ(board->blockAttributeList[static_cast<size_t>(Type::ColorEnemyBoss1)].bossGauge.get(), gauge);
    EXPECT_TRUE(gauge->gameObject()->activeSelf());
    EXPECT_EQ(gauge->face->spriteName(), "chara_1") << "the boss's colour 1 picture";
    EXPECT_EQ(gauge->transform().localPosition, engine::Vector3(100, 200, 0)) << "the template's place";
    EXPECT_FALSE(Shown(a->life)) << "a boss shows a gauge, not a bar";

    // Either block drives the shared gauge: 4 of 10 hits left fills it to 0.4.
    b->SetLife(4);
    EXPECT_FLOAT_EQ(gauge->gauge->fillAmount(), 0.4f);
    // One block at 0 is enough to take the gauge off the list, even though the other was last set
    // to 4. The removal happens at once; only the shrink needs frames.
    a->SetLife(0);
    EXPECT_TRUE(board->bossGauges.empty());
    Step(150);  // past the 2 s shrink
    // The shrink ends at a small scale and not at 0.
    EXPECT_NEAR(gauge->transform().localScale.x, 0.02f, 1e-4f);
    EXPECT_NEAR(gauge->transform().localScale.y, 0.02f, 1e-4f);
}

TEST_F(BlockAppearanceTest, SecondBossGaugeSendsTheFirstToTheOrigin) {
    At(0, 0)->SetType(static_cast<int>(Type::ColorEnemyBoss1));
    At(1, 0)->SetType(static_cast<int>(Type::ColorEnemyBoss2));
    ASSERT_EQ(board->bossGauges.size(), 2u);
    // Both places are checked without a step: a new gauge takes the template's place and moves the
    // older one to the origin within the same call.
    EXPECT_EQ(board->bossGauges[0]->transform().localPosition, engine::Vector3(0, 0, 0));
    EXPECT_EQ(board->bossGauges[1]->transform().localPosition, engine::Vector3(100, 200, 0));
    EXPECT_EQ(board->bossGauges[1]->transform().localScale, engine::Vector3(2, 2, 1));

    // The first boss beaten: the second closes up to slot 0.
    At(0, 0)->SetLife(0);
    // The entry goes at once, so index 0 now means the second boss's gauge. It still has to travel
    // from (100, 200) to the origin, hence the frames before its place is checked.
    ASSERT_EQ(board->bossGauges.size(), 1u);
    Step(150);
    EXPECT_NEAR(board->bossGauges[0]->transform().localPosition.x, 0.0f, 1e-3f);
    EXPECT_NEAR(board->bossGauges[0]->transform().localPosition.y, 0.0f, 1e-3f);
}

TEST_F(BlockAppearanceTest, BossWithoutAGaugeLogsItsCellAndKind) {
    Debug::SetIsDebugBuild(true);
    // Without the template no gauge can be made. The kind change still has to go through and leave
    // a log line with column, row and kind name, and no empty entry may join the list.
    board->bossGaugeOriginal = nullptr;
    At(2, 1)->SetType(static_cast<int>(Type::ColorEnemyBoss3));
    EXPECT_TRUE(log.Contains("2,1,ColorEnemyBoss3"));
    EXPECT_TRUE(board->bossGauges.empty());
}

TEST_F(BlockAppearanceTest, PlatesShowTheirLayersAndHideWhenBroken) {
    // Plates laid before the first frame stay shown (see the next test); these come later.
    for (int x = 0; x < 3; ++x) At(x, 0)->plateSprite->gameObject()->SetActive(true);
    Block* b = At(0, 0);
    // The value is the new number of layers, not a difference, and it also numbers the picture: 2
    // shows block_6_2.
    b->SetPlateLife(2);
    EXPECT_EQ(b->plateSprite->spriteName(), "block_6_2");
    EXPECT_TRUE(Shown(b->plateSprite));
    b->SetPlateLife(3);
    EXPECT_EQ(b->plateSprite->spriteName(), "block_6_2") << "more layers than pictures: the thickest";
    b->SetPlateLife(1);
    EXPECT_EQ(b->plateSprite->spriteName(), "block_6_1");
    b->SetPlateLife(0);
    EXPECT_FALSE(Shown(b->plateSprite));
    // A broken plate is both switched off and made transparent.
    EXPECT_FLOAT_EQ(b->plateSprite->color().a, 0.0f);

    Block* c = At(1, 0);
    c->SetPlateLife(2);
    // Starts from 2 layers, so the 0 expected below comes from the lower limit and not from a
    // plate that never had any.
    c->SetPlateLife(-3);
    EXPECT_EQ(c->plateLife, 0) << "never below 0";
    EXPECT_FALSE(Shown(c->plateSprite));

    Block* loop = At(2, 0);
    // Set before the life, because the flag decides which set of pictures SetPlateLife draws from.
    loop->loopPlateFlag = true;
    loop->SetPlateLife(1);
    EXPECT_EQ(loop->plateSprite->spriteName(), "block_37_1");
    loop->SetPlateLife(0);
    EXPECT_TRUE(Shown(loop->plateSprite)) << "a loop plate keeps its picture";
    EXPECT_FLOAT_EQ(loop->plateSprite->color().a, 1.0f);

    // The flag belongs to the board and stops plate changes on its blocks, so this case comes last
    // in the test.
    board->plateChangeFlag = false;
    Block* frozen = At(0, 1);
    frozen->SetPlateLife(2);
    EXPECT_EQ(frozen->plateLife, 0) << "plates frozen";
}

TEST_F(BlockAppearanceTest, PlateHiddenAtStartUnlessItHasLifeOrShowsALoopOrDoor) {
    // Set before their first frame, as the build does.
    Block* plain = nullptr;
    // The pointers are declared outside the build scope because the copies are checked after it
    // has closed and a frame has run.
    Block* plated = nullptr;
    Block* loop = nullptr;
    Block* door = nullptr;
    {
        engine::BuildScope build;
        Block* templ = board->blockBase.get();
        // The template is active only while the copies are taken and is switched off again before
        // the frame is stepped.
        templ->gameObject()->SetActive(true);
        plain = engine::Instantiate(templ, cells);
        plated = engine::Instantiate(templ, cells);
        plated->plateLife = 1;
        loop = engine::Instantiate(templ, cells);
        loop->loopPlateFlag = true;
        door = engine::Instantiate(templ, cells);
        // Sets the picture and lockDoorFlag together; the flag is what keeps this plate shown at
        // start although it has no life.
        door->SetLockDoorSprite("block_38_2");
        templ->gameObject()->SetActive(false);
    }
    // The first frame is where a plate decides whether to hide, so the four checks below would
    // mean nothing before it.
    Step(1);
    EXPECT_FALSE(Shown(plain->plateSprite));
    EXPECT_TRUE(Shown(plated->plateSprite));
    EXPECT_TRUE(Shown(loop->plateSprite));
    EXPECT_TRUE(Shown(door->plateSprite));
    EXPECT_EQ(door->plateSprite->spriteName(), "block_38_2");
    EXPECT_TRUE(door->lockDoorFlag);

    door->SetLockDoorSprite("");
    EXPECT_FALSE(Shown(door->plateSprite));
    EXPECT_FALSE(door->lockDoorFlag);
}

TEST_F(BlockAppearanceTest, OneAxisLockTurnsAQuarterPerChangeAndLimitsSwaps) {
    Block* b = At(1, 0);
    b->SetLock2Flag(true);
    EXPECT_TRUE(Shown(b->lock2Sprite));
    EXPECT_TRUE(b->lock2IsXFlag());

    b->SetLock2IsXFlag(true);
    b->SetLock2IsXFlag(true);
    // The lock already starts on the x axis, so neither call is a change and the angle stays at 0.
    EXPECT_EQ(b->lock2AngleType(), 0) << "the same value twice turns nothing";
    b->SetLock2IsXFlag(false);
    EXPECT_EQ(b->lock2AngleType(), 1);
    b->SetLock2IsXFlag(true);
    EXPECT_EQ(b->lock2AngleType(), 2) << "true then false turns twice";

    // Four quarter turns make a full one: 7 is 4 + 3, and -1 is one step back from 0, so both end
    // at 3.
    b->SetLock2AngleType(7);
    EXPECT_EQ(b->lock2AngleType(), 3);
    b->SetLock2AngleType(-1);
    EXPECT_EQ(b->lock2AngleType(), 3) << "kept in 0..3";

    // Angle type 2 (even): vertical swaps only; 3: horizontal only.
    b->SetLock2AngleType(2);
    // The lock sits at (1, 0): (1, 1) is in its column, so the swap is vertical, while (0, 0) and
    // (2, 0) are in its row.
    EXPECT_TRUE(b->Lock2SwapSuccessCheck(At(1, 1)));
    EXPECT_FALSE(b->Lock2SwapSuccessCheck(At(0, 0)));
    EXPECT_FALSE(Block::Lock2SwapSuccessCheck(b, At(2, 0)));
    EXPECT_TRUE(Block::Lock2SwapSuccessCheck(At(0, 0), At(0, 1))) << "no lock: any partner";
    b->SetLock2AngleType(3);
    // The two-block form has to respect a lock on either side; here the locked block is the second
    // argument, above it was the first.
    EXPECT_TRUE(Block::Lock2SwapSuccessCheck(At(0, 0), b));
    EXPECT_FALSE(Block::Lock2SwapSuccessCheck(At(1, 1), b));

    b->SetLock2Flag(false);
    EXPECT_FALSE(Shown(b->lock2Sprite));
    // The same pair was refused at angle type 3 a moment ago, so the limit depends on the lock
    // being on and not on the angle alone.
    EXPECT_TRUE(Block::Lock2SwapSuccessCheck(At(1, 1), b));
}

TEST_F(BlockAppearanceTest, TypeRandomGivesAnAutoCreatedKindItsChance) {
    board->addTimeBlockProbability = 1;  // always
    // The board's chance reaches the kinds when the rules are built, so the list is emptied and
    // built again after the change.
    board->blockAttributeList.clear();
    BuildRules();
    Block* b = At(0, 0);
    b->TypeRandom();
    EXPECT_EQ(b->type, static_cast<int>(Type::AddTime));

    // Changed on the kind's own entry, this takes effect without building the rules again. The
    // block is still AddTime here, so the Normal below shows that a failed chance resets the kind.
    board->blockAttributeList[static_cast<size_t>(Type::AddTime)].autoCreateProbability = 0;
    b->TypeRandom();
    EXPECT_EQ(b->type, static_cast<int>(Type::Normal));
}

TEST_F(BlockAppearanceTest, CountdownOverlayNameAndConveyorRiders) {
    EXPECT_EQ(board->GetTimeBombSprite(12), "num_12");
    Block* b = At(0, 0);
    EXPECT_FALSE(board->CheckNotLineMoveType(b)) << "a plain block rides";
    b->SetType(static_cast<int>(Type::Hinder));
    EXPECT_FALSE(board->CheckNotLineMoveType(b)) << "obstacles ride though they cannot swap";
    // The kind is still Hinder, which rides, so the count alone makes the difference.
    b->rebornCount = 3;
    EXPECT_TRUE(board->CheckNotLineMoveType(b)) << "a full reborn lock does not";
    // Cleared so that the next result comes from the Wall kind and not from the count.
    b->rebornCount = 0;
    b->SetType(static_cast<int>(Type::Wall));
    EXPECT_TRUE(board->CheckNotLineMoveType(b));

    // The arrows follow whether the cell rides.
    Block* c = At(1, 0);
    c->lineXFlag = true;
    // The arrows are hidden by hand first, so seeing them afterwards proves that SetLineFlag
    // switched them on.
    c->lineSprite->gameObject()->SetActive(false);
    c->lineXSprite->gameObject()->SetActive(false);
    c->lineYSprite->gameObject()->SetActive(false);
    c->SetLineFlag(true);
    EXPECT_TRUE(c->lineDispFlag);
    EXPECT_TRUE(Shown(c->lineSprite));
    EXPECT_TRUE(Shown(c->lineXSprite));
    EXPECT_FALSE(Shown(c->lineYSprite)) << "no column arrow on this cell";
    // No second call to SetLineFlag: the kind change itself has to take the arrows down.
    c->SetType(static_cast<int>(Type::Enemy1));
    EXPECT_FALSE(c->lineDispFlag);
    EXPECT_FALSE(Shown(c->lineSprite));
    EXPECT_FALSE(Shown(c->lineXSprite));
}

}  // namespace
