// Block motion: the fall under gravity, the bounce of a refused swap, the swap tween's completion,
// the idle rock, the lock mark's easing, the loop plate's frames, the burst material and the
// reshuffle animation.
#include <cmath>
#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "tests/puzzle/board_fixture.h"

namespace {

using Type = BlockManager::Type;
using Status = Block::Status;
using puzzletest::BoardTest;
using puzzletest::kFrame;
using puzzletest::kPitch;

class BlockMotionTest : public BoardTest {
protected:
    void SetUp() override { MakeGrid({"012", "340", "123"}); }

    // What the board does when a block starts to fall from `rows` cells above its own.
    void StartFall(Block* b, int rows) {
        b->SetBlockPosY(kPitch * static_cast<float>(rows));
        b->SetStatus(Status::Fall);
        board->fallTotal += 1;
    }
    // What the turn loop does when it refuses a swap: both blocks bounce toward each other.
    void StartRefusedSwap(Block* a, Block* b) {
        for (auto [self, partner] : {std::pair{a, b}, std::pair{b, a}}) {
            self->swapSuccess = false;
            self->swapBlock = partner;
            self->SetBlockPos({0, 0, self->blockPosZ()});
            board->swapTotal += 1;
            self->SetStatus(Status::Swap);
        }
    }
};

// The frame of landing from a height h under gravity g at a fixed step dt: the 0.1 s start
// delay runs out in frame k (the first frame with 0.1 - k dt <= 0), which already moves; after
// m moving frames the block has dropped |g| dt^2 m (m + 1) / 2.
int LandingFrame(double h, double dt) {
    int k = 1;
    while (0.1 - k * dt > 0) ++k;
    int m = 1;
    while (h - 3000.0 * dt * dt * m * (m + 1) / 2 > 0) ++m;
    return k - 1 + m;
}

TEST_F(BlockMotionTest, FallingBlockLandsInItsCellInTheFramesGravityGives) {
    Block* b = At(1, 2);
    StartFall(b, 3);
    const int landing = LandingFrame(3 * kPitch, kFrame);
    ASSERT_EQ(landing, 26) << "6 frames of start delay, then 20 of gravity from 150 units";

    Step(6);
    EXPECT_FLOAT_EQ(b->blockPosY(), 150.0f) << "nothing moves during the start delay";
    Step(landing - 7);
    EXPECT_EQ(b->status(), Status::Fall);
    EXPECT_GT(b->blockPosY(), 0.0f);
    EXPECT_LT(b->blockPosY(), 150.0f);
    EXPECT_EQ(board->fallTotal, 1);
    EXPECT_FALSE(board->judgeFlag);

    Step(1);
    EXPECT_EQ(b->status(), Status::Wait);
    EXPECT_EQ(b->blockPos(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(b->sprite->transform().localPosition, engine::Vector3(0, 0, 0));
    EXPECT_EQ(b->hideSprite->transform().localPosition, engine::Vector3(0, 0, -2));
    EXPECT_EQ(b->posMoveY, 0.0f);
    EXPECT_EQ(board->fallTotal, 0);
    EXPECT_TRUE(board->judgeFlag);
}

TEST_F(BlockMotionTest, LongFrameLandingIsClampedToTheCell) {
    Block* b = At(0, 0);
    StartFall(b, 1);
    Step(7);
    eng().Step(0.5f);  // one long frame; the fall uses the smoothed time
    ASSERT_TRUE(eng().RunUntil([&] { return b->status() == Status::Wait; }, 200, kFrame));
    EXPECT_EQ(b->blockPosY(), 0.0f);
    EXPECT_EQ(b->sprite->transform().localPosition.y, 0.0f);
    EXPECT_EQ(board->fallTotal, 0);
}

TEST_F(BlockMotionTest, FallingPictureIsUprightAtItsKindsScale) {
    Block* b = At(2, 0);
    b->sprite->transform().localScale = {3, 3, 1};
    b->sprite->transform().SetLocalEulerAngles({0, 0, 40});
    StartFall(b, 2);
    Step(8);
    ASSERT_EQ(b->status(), Status::Fall);
    EXPECT_EQ(b->sprite->transform().localScale, engine::Vector3(1, 1, 1));
    EXPECT_EQ(b->sprite->transform().localEulerAngles(), engine::Vector3(0, 0, 0));
}

TEST_F(BlockMotionTest, EmptyCellLandsAtOnce) {
    Block* b = At(1, 1);
    b->SetType(static_cast<int>(Type::Empty));
    StartFall(b, 2);
    Step(1);
    EXPECT_EQ(b->status(), Status::Wait);
    EXPECT_EQ(board->fallTotal, 0);
    EXPECT_FALSE(board->judgeFlag) << "an empty cell only reports";
}

TEST_F(BlockMotionTest, RefusedSwapGoesTowardThePartnerAndBack) {
    Block* a = At(0, 1);
    Block* b = At(1, 1);  // one pitch to the right
    StartRefusedSwap(a, b);
    ASSERT_EQ(board->swapTotal, 2);

    // Half way (0.171875 s of 0.35 s) both pictures stand near the other's cell.
    Step(11);
    EXPECT_NEAR(a->blockPosX(), kPitch * std::sin(11 * kFrame * engine::Mathf::PI / 0.35f), 1e-3f);
    EXPECT_GT(a->blockPosX(), 49.0f);
    EXPECT_LT(b->blockPosX(), -49.0f);
    EXPECT_FLOAT_EQ(a->blockPosY(), 0.0f);
    EXPECT_EQ(a->sprite->transform().localPosition.x, a->blockPosX());
    EXPECT_EQ(a->hideSprite->transform().localPosition.x, a->blockPosX());

    // 22 frames are 0.34375 s: still moving; the 23rd passes 0.35 s and ends the swap.
    Step(11);
    EXPECT_EQ(a->status(), Status::Swap);
    EXPECT_EQ(board->swapTotal, 2);
    Step(1);
    for (Block* x : {a, b}) {
        EXPECT_EQ(x->status(), Status::Wait);
        EXPECT_EQ(x->blockPos(), engine::Vector3(0, 0, 0));
        EXPECT_EQ(x->sprite->transform().localPosition, engine::Vector3(0, 0, 0));
        EXPECT_EQ(x->swapTimer, 0.0f);
        EXPECT_EQ(x->sprite->depth(), 10) << "the template's drawing depth";
    }
    EXPECT_EQ(a->transform().localPosition, engine::Vector3(-kPitch, 0, 0)) << "the cells never move";
    EXPECT_EQ(board->swapTotal, 0);
    EXPECT_TRUE(board->judgeFlag);
    EXPECT_EQ(a->blockColor, 3) << "a refused swap exchanges nothing";
    EXPECT_EQ(b->blockColor, 4);
}

TEST_F(BlockMotionTest, SwapTweenSettingsBringThePictureHomeAndFinishTheSwap) {
    Block* a = At(2, 2);
    EXPECT_EQ(a->tweenSwapTable.onComplete, "SwapFinish");
    EXPECT_TRUE(a->tweenSwapLineTable.onComplete.empty());
    // A legal swap: the picture starts where its content came from and the tween brings it home.
    a->swapSuccess = true;
    a->SetBlockPos({0, kPitch, 0});
    board->swapTotal = 1;
    a->SetStatus(Status::Swap);
    engine::tween::MoveTo(a->sprite->gameObject(), a->tweenSwapTable);
    Step(5);
    // The offset follows the picture (read in the frame step, before the tweens advance).
    EXPECT_GT(a->blockPosY(), 0.0f);
    EXPECT_LT(a->blockPosY(), kPitch);
    EXPECT_EQ(a->blockPosX(), 0.0f);
    EXPECT_EQ(a->hideSprite->transform().localPosition.y, a->blockPosY());
    ASSERT_TRUE(eng().RunUntil([&] { return a->status() == Status::Wait; }, 30, kFrame));
    EXPECT_EQ(board->swapTotal, 0);
    EXPECT_EQ(a->blockPos(), engine::Vector3(0, 0, 0));
}

// Angles read back in [0, 360): the idle rock writes negative angles.
TEST_F(BlockMotionTest, IdleRockReadsBackWithinAFullTurn) {
    Block* b = At(0, 0);
    b->waitAnimationType = 1;
    b->waitAnimationTimer = 0.8f;
    Step(1);
    const float t = 0.8f - kFrame;
    const float written = std::sin(t * engine::Mathf::PI * 2) * 15;
    ASSERT_LT(written, 0.0f);
    const float z = b->sprite->transform().localEulerAngles().z;
    EXPECT_GE(z, 0.0f);
    EXPECT_LT(z, 360.0f);
    EXPECT_NEAR(z, 360.0f + written, 1e-3f);
}

TEST_F(BlockMotionTest, FirstIdleExpiryIsAPause) {
    Block* b = At(1, 0);
    b->waitAnimationType = -1;  // as a new block
    b->waitAnimationTimer = 0;
    Step(1);
    EXPECT_EQ(b->waitAnimationType, 0);
    EXPECT_GE(b->waitAnimationTimer, 1.0f);
    EXPECT_LE(b->waitAnimationTimer, 160.0f);
    EXPECT_EQ(b->sprite->transform().localScale, engine::Vector3(1, 1, 1));
}

TEST_F(BlockMotionTest, LockMarkTurnsTheShortWayThrough360) {
    Block* b = At(1, 1);
    b->SetLock2Flag(true);
    b->SetLock2AngleType(3);
    b->lock2Sprite->transform().SetLocalEulerAngles({0, 0, 270});
    b->SetLock2AngleType(0);
    float last = 270;
    for (int i = 0; i < 120; ++i) {
        Step(1);
        const float z = b->lock2Sprite->transform().localEulerAngles().z;
        ASSERT_GE(z, 0.0f);
        ASSERT_LT(z, 360.0f);
        ASSERT_TRUE(z >= 270.0f || z < 1.0f) << "frame " << i << " at " << z << ": went back through 180";
        if (z >= 270.0f) {
            ASSERT_GE(z, last) << "frame " << i;
            last = z;
        }
    }
    const float z = b->lock2Sprite->transform().localEulerAngles().z;
    EXPECT_TRUE(z > 359.9f || z < 0.1f) << z;
}

// From 0 to a quarter turn back (270) the mark also takes the short way, backward through 360.
TEST_F(BlockMotionTest, LockMarkTurnsBackwardTheShortWay) {
    Block* b = At(0, 2);
    b->SetLock2Flag(true);
    b->SetLock2AngleType(3);
    for (int i = 0; i < 120; ++i) {
        Step(1);
        const float z = b->lock2Sprite->transform().localEulerAngles().z;
        ASSERT_TRUE(z == 0.0f || z > 269.9f) << "frame " << i << " at " << z;
    }
    EXPECT_NEAR(b->lock2Sprite->transform().localEulerAngles().z, 270.0f, 0.1f);
}

TEST_F(BlockMotionTest, LoopPlatePlaysFourFramesForwardAndRests) {
    Block* b = At(2, 1);
    b->loopPlateFlag = true;
    b->SetPlateLife(1);
    auto frames = [&](int count) {
        std::vector<std::string> seen;
        for (int i = 0; i < count; ++i) {
            Step(1);
            const std::string& name = b->plateSprite->spriteName();
            if (seen.empty() || seen.back() != name) seen.push_back(name);
        }
        return seen;
    };
    EXPECT_EQ(frames(40), std::vector<std::string>{"block_37_1"}) << "rests on frame 0 with life";

    b->SetPlateLife(0);
    EXPECT_EQ(frames(60),
              (std::vector<std::string>{"block_37_1", "block_37_2", "block_37_3", "block_37_4", "block_37_5"}));
    EXPECT_EQ(b->loopAnimeIndex, 4);

    b->plateLife = 1;  // gains its life back
    EXPECT_EQ(frames(60),
              (std::vector<std::string>{"block_37_5", "block_37_6", "block_37_7", "block_37_8", "block_37_1"}));
}

TEST_F(BlockMotionTest, StoppedEmitterTakesTheKindsOrColoursMaterial) {
    Block* b = At(0, 1);  // colour 3
    Step(1);
    EXPECT_EQ(Name(b->particle->material), "particleMaterials3");
    b->SetType(static_cast<int>(Type::Hinder));
    Step(1);
    EXPECT_EQ(Name(b->particle->material), "hinderExplosionMaterial");

    // The tutorial's colour 9 matches nothing and keeps the material it had.
    b->SetType(static_cast<int>(Type::Normal));
    b->ChangeBlockColor(9);
    Step(1);
    EXPECT_EQ(Name(b->particle->material), "hinderExplosionMaterial");

    // A playing emitter is left alone.
    b->ChangeBlockColor(1);
    b->particle->Play();
    Step(1);
    EXPECT_EQ(Name(b->particle->material), "hinderExplosionMaterial");
}

TEST_F(BlockMotionTest, StatusChangeStopsThePicturesTweensExceptForASwap) {
    Block* b = At(1, 2);
    engine::GameObject* picture = b->sprite->gameObject();
    engine::tween::MoveTo(picture, engine::tween::Settings{.x = 30, .time = 1, .isLocal = true});
    b->SetStatus(Status::Swap);
    EXPECT_TRUE(engine::tween::IsRunning(picture));
    b->SetStatus(Status::Wait);
    EXPECT_FALSE(engine::tween::IsRunning(picture));

    b->fallWaitTimer = 0.5f;
    b->SetStatus(Status::Fall);
    EXPECT_FLOAT_EQ(b->fallWaitTimer, 0.5f) << "a pending delay is kept";
    b->fallWaitTimer = 0;
    b->SetStatus(Status::Fall);
    EXPECT_FLOAT_EQ(b->fallWaitTimer, 0.1f);
}

TEST_F(BlockMotionTest, ReshuffleAnimationEndsInAFallOfTheLastBlock) {
    Block* a = At(0, 0);
    Block* b = At(1, 0);
    board->stopFlag = true;  // the board's own step would take up the judge the landing asks for
    board->resetBlockCount = 2;
    a->ResetTweenStart();
    b->ResetTweenStart();
    Step(64);
    EXPECT_LT(a->sprite->transform().localScale.x, 1.0f) << "shrinking";
    ASSERT_TRUE(eng().RunUntil([&] { return board->resetBlockCount == 0; }, 200, kFrame));
    EXPECT_EQ(board->fallTotal, 1) << "the block ending the animation falls";
    Step(10);
    EXPECT_EQ(a->sprite->transform().localScale, engine::Vector3(1, 1, 1));
    EXPECT_FALSE(a->releaseFlag);
    EXPECT_EQ(board->fallTotal, 0) << "from its own cell it lands at once";
    EXPECT_TRUE(board->judgeFlag);
}

}  // namespace
