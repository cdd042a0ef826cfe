// The pooled enemy effect and the door field shapes.
#include "engine/core/log.h"
#include "stage/EnemyExplosion.h"
#include "stage/LockDoor.h"
#include "tests/stage/stage_fixture.h"

namespace {
using stagetest::StageFixture;

// Checks the pool of enemy explosion copies through its static list, and two of the door's field
// tables. The effect tests load a stage, call Create on board blocks and then read the list's size
// and how many copies are active. The pool is static, so it outlives a single test object, and one
// test checks that a scene change empties it. Time is driven by counted frames, 60 to the second.
class EnemyExplosionTest : public StageFixture {
protected:
    Block* At(int x, int y) { return board->blocks(x, y).get(); }
    int Active() const {
        int n = 0;
        // An empty entry adds 0 and an active copy adds 1, so freed copies stay in the list
        // without being counted.
        for (const auto& e : EnemyExplosion::effectList) n += e && e->gameObject()->activeSelf();
        return n;
    }
};

TEST_F(EnemyExplosionTest, BusyCopiesMakeNewOnesAndFreeOnesAreReused) {
    Load(Record({}));
    EnemyExplosion::Create(At(0, 0));
    EnemyExplosion::Create(At(1, 0));
    EXPECT_EQ(EnemyExplosion::effectList.size(), 2u);
    EXPECT_EQ(Active(), 2);
    // Two seconds, well inside the 15 s life, so neither copy is free and the third call has to
    // add one.
    eng().RunFrames(120);
    EnemyExplosion::Create(At(2, 0));
    EXPECT_EQ(EnemyExplosion::effectList.size(), 3u) << "the first two still fly";

    EnemyExplosion* first = EnemyExplosion::effectList[0].get();
    EXPECT_EQ(first->sprite->spriteName(), At(0, 0)->sprite->spriteName());
    EXPECT_EQ(first->transform().parent(), At(0, 0)->transform().parent());

    // The third copy started last, at frame 120, so 905 more frames take it past its 900 as well.
    eng().RunFrames(15 * 60 + 5);
    EXPECT_EQ(Active(), 0) << "a copy frees itself after 15 s";
    EnemyExplosion::Create(At(3, 0));
    // Still 3: the fourth call takes a freed copy instead of growing the list.
    EXPECT_EQ(EnemyExplosion::effectList.size(), 3u);
    EXPECT_EQ(Active(), 1);
    EXPECT_EQ(first->alpha, 5) << "reused copies start over";
}

TEST_F(EnemyExplosionTest, TheNextSceneStartsWithAnEmptyPool) {
    Load(Record({}));
    EnemyExplosion::Create(At(0, 0));
    ASSERT_EQ(EnemyExplosion::effectList.size(), 1u);
    engine::SceneManager::LoadScene("Stage");
    eng().RunFrames(3);
    EXPECT_TRUE(EnemyExplosion::effectList.empty());
    BlockManager* next = engine::FindObjectOfType<BlockManager>();
    ASSERT_NE(next, nullptr);
    // The new scene fills its board over some frames, and block (0, 0) has to exist before its
    // pointer is taken.
    eng().RunUntil([&] { return !next->blocks.empty() && next->blocks(0, 0); }, 10);
    EnemyExplosion::Create(next->blocks(0, 0).get());
    EXPECT_EQ(EnemyExplosion::effectList.size(), 1u);
}

TEST_F(EnemyExplosionTest, WithoutATemplateAnErrorAndNoEffect) {
    Load(Record({}));
    for (EnemyExplosion* e : engine::FindObjectsOfTypeAll<EnemyExplosion>()) engine::Destroy(e->gameObject());
    // The static template pointer is cleared too, so Create has neither an object nor a stale
    // pointer to copy from.
    EnemyExplosion::original = nullptr;
    eng().RunFrames(1);
    EnemyExplosion::Create(At(0, 0));
    EXPECT_TRUE(EnemyExplosion::effectList.empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "EnemyExplosion"));
}

TEST(LockDoorFieldTest, CrossThreeLeavesTheDoorCellOpenCrossFourCoversIt) {
    const auto& cross3 = LockDoor::fieldList[static_cast<int>(LockDoor::FieldType::Cross3)];
    const auto& cross4 = LockDoor::fieldList[static_cast<int>(LockDoor::FieldType::Cross4)];
    EXPECT_EQ(cross3[0][0], 0);
    EXPECT_EQ(cross4[0][0], 1);
    EXPECT_EQ(cross4.size(), 5u);
    EXPECT_EQ(cross4[0].size(), 5u);
}

}  // namespace
