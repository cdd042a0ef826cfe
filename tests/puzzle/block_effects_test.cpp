// The pooled block effects, the combo praise and the pools' pre-warm.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/callback.h"
#include "puzzle/BlockEffectManager.h"
#include "puzzle/Effect.h"
#include "tests/puzzle/board_fixture.h"

namespace puzzletest {
namespace {

using Type = BlockManager::Type;

// Global counters, because the actions are bound as plain functions and cannot capture anything
// from a test.
int finishCalls = 0;
int startCalls = 0;
void CountFinish(Block*) { ++finishCalls; }
void CountStart(Block*) { ++startCalls; }

// The release and kind-change pools are static lists, while the other effects keep theirs in the
// template on the board. Tests that expect exact sizes such as 1 or 99 need all of them to start
// empty.
class BlockEffectTest : public BoardTest {
protected:
    void SetUp() override {
        // The counters outlive a test, so they are cleared before each one.
        finishCalls = 0;
        startCalls = 0;
        // No two neighbours share a colour in a row or a column, so the frames stepped below do
        // not begin with a match on the board.
        MakeGrid({"012", "120", "201"});
    }

    // Frames until the object frees itself, within a bound.
    int FramesUntilFree(engine::GameObject* go, int bound = 600) {
        // Counted from 1 and checked after the step, so the result is the number of frames run.
        // The bound of 600 frames is about 9.4 s, more than twice the longest lifetime tested.
        for (int f = 1; f <= bound; ++f) {
            Step(1);
            if (!go->activeSelf()) return f;
        }
        // Turned into seconds this is below 0, so the lifetime check of the caller fails if the
        // effect never ends.
        return -1;
    }

    // Counts the objects in use: an active object is playing and an inactive one is free. Empty
    // references are skipped.
    template <class E>
    static int Playing(const std::vector<engine::Ref<E>>& pool) {
        int n = 0;
        for (const auto& e : pool)
            if (e && e->gameObject()->activeSelf()) ++n;
        return n;
    }
};

TEST_F(BlockEffectTest, PoolTakesAFreeObjectAndGrowsOnlyWhenAllPlay) {
    DamageEffect* templ = board->damageEffect.get();
    templ->Create(At(0, 0));
    // No frame has passed since the first call, so an object has to count as taken from the moment
    // it is handed out; otherwise both blocks would share one effect.
    templ->Create(At(1, 0));  // same frame: the first is already playing
    ASSERT_EQ(templ->effectList.size(), 2u);
    EXPECT_NE(templ->effectList[0].get(), templ->effectList[1].get());
    EXPECT_EQ(Playing(templ->effectList), 2);

    // 192 frames are 3 s, beyond the 2 s a damage effect lasts.
    Step(64 * 3);  // both done
    EXPECT_EQ(Playing(templ->effectList), 0);
    templ->Create(At(2, 0));
    EXPECT_EQ(templ->effectList.size(), 2u) << "a free object is reused, the pool keeps its objects";
    EXPECT_EQ(Playing(templ->effectList), 1);
    EXPECT_FALSE(templ->gameObject()->activeSelf()) << "the template itself never plays";
}

TEST_F(BlockEffectTest, EachKindFreesItselfAfterItsLifetime) {
    // create starts one effect and returns the object it uses. Taking the last entry of the pool
    // is right because each pool is used once in this test, so the object has just been added.
    struct Case {
        const char* kind;
        std::function<engine::GameObject*(BlockManager*, Block*)> create;
        float seconds;
    };
    const std::vector<Case> cases = {
        {"Damage",
         [](BlockManager* m, Block* b) {
             m->damageEffect->Create(b);
             return m->damageEffect->effectList.back()->gameObject();
         },
         2.0f},
        {"Nine",
         [](BlockManager* m, Block* b) {
             m->nineReleaseEffect->Create(b);
             return m->nineReleaseEffect->effectList.back()->gameObject();
         },
         1.5f},
        {"Line",
         [](BlockManager* m, Block* b) {
             m->lineXReleaseEffect->Create(b);
             return m->lineXReleaseEffect->effectList.back()->gameObject();
         },
         4.0f},
        {"Rainbow",
         [](BlockManager* m, Block* b) {
             m->rainbowBlockEffect->Create(b);
             return m->rainbowBlockEffect->effectList.back()->gameObject();
         },
         13.0f / 3},
        {"TimeBomb",
         [](BlockManager* m, Block* b) {
             m->timeBombBlockEffect->Create(b, b);
             return m->timeBombBlockEffect->effectList.back()->gameObject();
         },
         13.0f / 3},
        {"Release",
         [](BlockManager*, Block* b) {
             ReleaseEffect::Create(b);
             return ReleaseEffect::effectList.back()->gameObject();
         },
         2.0f},
        {"TypeChange",
         [](BlockManager*, Block* b) {
             // The flash looks up its picture by changeType, and a kind without pictures would
             // take no object, leaving back() with nothing to return.
             b->changeType = 0;
             TypeChangeEffect::Create(b);
             return TypeChangeEffect::effectList.back()->gameObject();
         },
         1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        engine::GameObject* go = c.create(board, At(1, 1));
        ASSERT_TRUE(go->activeSelf());
        // The effects run one after another on the same block, each to its end before the next
        // begins.
        const int frames = FramesUntilFree(go);
        // Two frames of tolerance either way: an effect of 2 s, or 128 frames, passes at about 126
        // to 130.
        EXPECT_NEAR(frames * kFrame, c.seconds, 2 * kFrame);
    }
}

TEST_F(BlockEffectTest, CheckActiveCoversTheKindChangeFlashOnly) {
    EXPECT_FALSE(TypeChangeEffect::CheckActive());
    // With true the board also waits for the kind-change flash; with false it ignores it, as the
    // pair of checks during the flash shows.
    EXPECT_TRUE(board->CheckFree(true));
    Block* b = At(0, 0);
    b->changeType = static_cast<int>(Type::Bomb);
    TypeChangeEffect::Create(b);
    EXPECT_TRUE(TypeChangeEffect::CheckActive());
    EXPECT_FALSE(board->CheckFree(true));
    EXPECT_TRUE(board->CheckFree(false));
    // 60 of the 64 frames that make up the flash's second, so it still has to be active.
    Step(60);  // 0.94 s
    EXPECT_TRUE(TypeChangeEffect::CheckActive());
    // Now 68 frames, about 1.06 s, just past the end.
    Step(8);
    EXPECT_FALSE(TypeChangeEffect::CheckActive());
    EXPECT_TRUE(board->CheckFree(true));
}

// Needs no board, since the choice depends only on the list and the colour. Three pictures give
// the first even for colour 2, five are indexed by colour, and a colour outside the list falls
// back to the first.
TEST(TypeChangePictureTest, PictureByListLengthAndColour) {
    const std::vector<std::string> three{"a", "b", "c"};
    const std::vector<std::string> five{"a", "b", "c", "d", "e"};
    struct Case {
        const std::vector<std::string>* names;
        int color;
        std::string picture;
    };
    const std::vector<std::string> none;
    const Case cases[] = {{&three, 0, "a"}, {&three, 2, "a"}, {&five, 0, "a"}, {&five, 3, "d"},
                          {&five, 9, "a"},  {&five, -1, "a"}, {&none, 0, ""}};
    for (const Case& c : cases)
        EXPECT_EQ(TypeChangeEffect::PictureFor(*c.names, c.color), c.picture) << c.names->size() << " " << c.color;
}

TEST_F(BlockEffectTest, KindChangeShowsTheNewKindsPictureOrNothing) {
    Block* b = At(0, 0);
    // Names made up for the test, so that the result shows which index was used: colour 3 has to
    // give b3.
    board->Attribute(static_cast<int>(Type::Bomb))->spriteNames = {"b0", "b1", "b2", "b3", "b4"};
    b->ChangeBlockColor(3);
    b->changeType = static_cast<int>(Type::Bomb);
    TypeChangeEffect::Create(b);
    ASSERT_EQ(TypeChangeEffect::effectList.size(), 1u);
    EXPECT_EQ(TypeChangeEffect::effectList[0]->sprite->spriteName(), "b3");

    // The first flash is still playing, so a second one could not reuse its object and would grow
    // the list to 2. The size of 1 below therefore proves that none was taken.
    board->Attribute(static_cast<int>(Type::Bomb))->spriteNames.clear();
    TypeChangeEffect::Create(b);
    EXPECT_EQ(TypeChangeEffect::effectList.size(), 1u) << "a kind without pictures takes no object";
}

TEST_F(BlockEffectTest, FinishActionRunsOnceOnTheKindTheTargetHasAtTheEnd) {
    Block* b = At(0, 0);
    // The start action is put on the kind the block has now and the finish action on the kind it
    // gets later, so each counter shows which kind was looked up.
    board->Attribute(static_cast<int>(Type::Normal))->releaseTweenStartMethodListBlock =
        engine::MethodRef<void(Block*)>(&CountStart);
    board->Attribute(static_cast<int>(Type::Hinder))->releaseTweenFinishMethodListBlock =
        engine::MethodRef<void(Block*)>(&CountFinish);
    ReleaseEffect::Create(b);
    EXPECT_EQ(startCalls, 1);
    // Changed while the effect is running. Normal has no counting finish action, so the single
    // call below can only come from Hinder, read at the end.
    b->SetType(static_cast<int>(Type::Hinder));
    Step(64 * 3);
    EXPECT_EQ(finishCalls, 1);
}

TEST_F(BlockEffectTest, WithoutAnyReleaseObjectNeitherActionRuns) {
    board->Attribute(static_cast<int>(Type::Normal))->releaseTweenStartMethodListBlock =
        engine::MethodRef<void(Block*)>(&CountStart);
    board->Attribute(static_cast<int>(Type::Normal))->releaseTweenFinishMethodListBlock =
        engine::MethodRef<void(Block*)>(&CountFinish);
    // All sources of an object are removed: the board's template, the static pointer to it and the
    // pool. Create then has nothing to copy or reuse.
    engine::DestroyImmediate(board->releaseEffect->gameObject());
    ReleaseEffect::original = nullptr;
    ReleaseEffect::effectList.clear();
    ReleaseEffect::Create(At(0, 0));
    // Waits past the full 2 s lifetime, so a finish action that came late would still be counted.
    Step(64 * 3);
    EXPECT_EQ(startCalls, 0);
    EXPECT_EQ(finishCalls, 0);
    EXPECT_TRUE(ReleaseEffect::effectList.empty());
}

TEST_F(BlockEffectTest, AFlowersReleaseShrinksWithoutFadingAndStartsItsParticlesAtTheEnd) {
    Block* seed = At(0, 0);
    // The kind has to be set before Create, which decides there whether the effect treats the
    // block as a flower.
    seed->SetType(static_cast<int>(Type::Seed));
    ReleaseEffect::Create(seed);
    ReleaseEffect* e = ReleaseEffect::effectList.back().get();
    ASSERT_TRUE(e->flower);
    EXPECT_FALSE(e->particle->gameObject()->activeSelf());
    Step(16);  // 0.25 s: still shrinking
    EXPECT_FALSE(e->particle->gameObject()->activeSelf());
    // 24 frames in all, or 0.375 s; the particles have to start somewhere between 0.25 s and here.
    Step(8);
    EXPECT_TRUE(e->particle->gameObject()->activeSelf()) << "the shrink has ended";
    // One second in all, the same age at which the plain block's picture below has faded to 0.
    Step(40);
    EXPECT_FLOAT_EQ(e->sprite->alpha(), 1.0f) << "a flower's picture is not faded";

    // The flower's effect lasts 2 s and is only halfway, so this call adds a new object and back()
    // is the plain one. The check that the two differ guards this.
    ReleaseEffect::Create(At(1, 0));
    ReleaseEffect* plain = ReleaseEffect::effectList.back().get();
    ASSERT_NE(plain, e);
    EXPECT_FALSE(plain->flower);
    // Without a flower the particles do not wait for the shrink.
    EXPECT_TRUE(plain->particle->gameObject()->activeSelf());
    Step(64);
    EXPECT_FLOAT_EQ(plain->sprite->alpha(), 0.0f);
}

TEST_F(BlockEffectTest, TheTimeBombsSecondEffectSitsOnTheMovesDisplayWithoutPicture) {
    TimeBombBlockEffect* templ = board->timeBombBlockEffect.get();
    templ->Create(At(0, 0), At(0, 0));
    // Called while the first effect is playing, so it takes a second object, which is entry 1 in
    // the checks below.
    templ->CreateRestTouch(At(0, 0));
    ASSERT_EQ(templ->effectList.size(), 2u);
    EXPECT_TRUE(templ->effectList[0]->sprite->gameObject()->activeSelf());
    EXPECT_FALSE(templ->effectList[1]->sprite->gameObject()->activeSelf());
    const engine::Vector3 at = templ->effectList[1]->transform().position();
    const engine::Vector3 display = board->restTouch->transform().position();
    EXPECT_NEAR(at.x, display.x, 1e-3);
    EXPECT_NEAR(at.y, display.y, 1e-3);
    // A frame later the first object has had time to start up, which must not switch its picture
    // off.
    Step(1);
    EXPECT_TRUE(templ->effectList[0]->sprite->gameObject()->activeSelf()) << "the first showing keeps its picture";
}

TEST_F(BlockEffectTest, PrewarmMakesNinetyNineSetsAndStops) {
    BlockEffectManager* prewarm = nullptr;
    {
        engine::BuildScope build;
        prewarm = engine::GameObject::Create("BlockEffectManager", root)->AddComponent<BlockEffectManager>();
        // Set inside the build scope, so the component has its board before its first frame.
        prewarm->blockManager = board;
    }
    // More frames than the 99 sets need, so a component that did not stop would be caught by the
    // exact sizes below.
    Step(150);
    EXPECT_EQ(prewarm->createNumCount, 99);
    EXPECT_EQ(ReleaseEffect::effectList.size(), 99u);
    EXPECT_EQ(TypeChangeEffect::effectList.size(), 99u);
    for (auto* pool : {&board->lineXReleaseEffect->effectList, &board->lineYReleaseEffect->effectList})
        EXPECT_EQ(pool->size(), 99u);
    EXPECT_EQ(board->nineReleaseEffect->effectList.size(), 99u);
    EXPECT_EQ(board->rainbowBlockEffect->effectList.size(), 99u);
    EXPECT_EQ(board->timeBombBlockEffect->effectList.size(), 99u);
    EXPECT_TRUE(board->damageEffect->effectList.empty()) << "the damage pool grows on demand only";
    // Objects made ahead have to be left inactive, or they would count as playing and Create could
    // not hand them out.
    EXPECT_EQ(Playing(ReleaseEffect::effectList), 0);

    ReleaseEffect::Create(At(0, 0));
    EXPECT_EQ(ReleaseEffect::effectList.size(), 99u) << "play takes an object made ahead";
}

// The praise needs no board, only the component and a child sprite, which are linked before their
// first frame.
class PraiseTest : public testsupport::EngineTest {
protected:
    PraiseTest() {
        engine::BuildScope build;
        engine::GameObject* go = engine::GameObject::Create("Effect");
        praise = go->AddComponent<Effect>();
        praise->sprite = engine::GameObject::Create("Sprite", go)->AddComponent<engine::ui::Sprite>();
    }
    Effect* praise = nullptr;
};

TEST_F(PraiseTest, ComboPicksTheLevelBelowTheNextThreshold) {
    // Each entry pairs the combo that reaches it with a picture. Combo 3 has reached 2 but not 4,
    // so it stays at level 0; combo 9 is past the last entry and keeps level 2.
    praise->effectLevel = {{2, "good"}, {4, "great"}, {6, "super"}};
    const std::pair<int, int> cases[] = {{1, -1}, {2, 0}, {3, 0}, {4, 1}, {5, 1}, {6, 2}, {9, 2}};
    for (auto [combo, level] : cases) EXPECT_EQ(praise->LevelFor(combo), level) << combo;
    // Combo 5 is well past the threshold of 2, so the -1 comes from the list having just one
    // entry.
    praise->effectLevel = {{2, "good"}};
    EXPECT_EQ(praise->LevelFor(5), -1) << "a single level never shows";
}

TEST_F(PraiseTest, TweenEffectScalesInTheChosenPicture) {
    praise->effectLevel = {{2, "good"}, {4, "great"}, {6, "super"}};
    // A marker name, so that a call that changes nothing can be told from one that sets a picture.
    praise->sprite->SetSpriteName("before");
    praise->TweenEffect(1);
    EXPECT_EQ(praise->sprite->spriteName(), "before") << "below the first level the praise is left alone";
    // Combo 5 lies between 4 and 6 and so picks level 1, great.
    praise->TweenEffect(5);
    EXPECT_EQ(praise->sprite->spriteName(), "great");
    // The scale-in begins within the call, from a tiny scale instead of 0.
    EXPECT_NEAR(praise->transform().localScale.x, 0.0001f, 1e-6);
    // About 0.47 s, by which time the praise has to be at full size.
    eng().RunFrames(30, kFrame);
    EXPECT_NEAR(praise->transform().localScale.x, 1.0f, 1e-4);
}

// ---- Queries and the banner.

class BoardQueryTest : public BoardTest {};

TEST_F(BoardQueryTest, WithoutNormalBlocksThereIsNoPickAndNoSpecial) {
    MakeGrid({"012", "120"});
    for (engine::Ref<Block>& b : board->blocks) b->SetType(static_cast<int>(Type::Hinder));
    // With no candidate the result is empty as an optional, not a list of length 0, so callers
    // have to test it before use.
    EXPECT_FALSE(board->GetNormalBlock(3, false, false).has_value());
    EXPECT_FALSE(board->SetSpecialBlock());
}

TEST_F(BoardQueryTest, ColumnCheckedPickTakesOneBlockPerColumn) {
    MakeGrid({"012", "120", "201"});
    // Takes column 2 out of the choice and leaves six normal blocks in columns 0 and 1.
    for (int y = 0; y < 3; ++y) At(2, y)->SetType(static_cast<int>(Type::Hinder));
    // A fixed seed, so that a failing pick can be repeated.
    engine::Random::InitState(7);
    // The second argument asks for different columns. Three are wanted but just two columns have
    // candidates, so two blocks come back.
    std::optional<std::vector<Block*>> picked = board->GetNormalBlock(3, true, false);
    ASSERT_TRUE(picked.has_value());
    ASSERT_EQ(picked->size(), 2u);
    EXPECT_NE((*picked)[0]->indexX, (*picked)[1]->indexX);
    std::optional<std::vector<Block*>> free = board->GetNormalBlock(10, false, false);
    ASSERT_TRUE(free.has_value());
    EXPECT_EQ(free->size(), 6u) << "fewer than asked when candidates run out";
}

TEST_F(BoardQueryTest, SpecialListsAndFlowers) {
    MakeGrid({"012", "120"});
    At(0, 0)->SetType(static_cast<int>(Type::Bomb));
    At(1, 0)->SetType(static_cast<int>(Type::PlusRelease));
    At(2, 0)->SetType(static_cast<int>(Type::SameColorRelease));
    At(0, 1)->SetType(static_cast<int>(Type::Flower));
    const std::vector<Block*> specials = board->GetNotExplosionSpecialBlock();
    // PlusRelease is left out although it is set like the others. The comparison is exact, so the
    // order of the result counts too.
    EXPECT_EQ(specials, (std::vector<Block*>{At(0, 0), At(2, 0)}));
    EXPECT_EQ(board->GetFlowerBlock(), (std::vector<Block*>{At(0, 1)}));
    // Six blocks less the four changed above.
    EXPECT_EQ(board->GetNormalBlock().size(), 2u);
}

TEST_F(BoardQueryTest, SetSpecialBlockConvertsOneNormalBlock) {
    MakeGrid({"012", "120", "201"});
    EXPECT_TRUE(board->SetSpecialBlock());
    int changing = 0;
    for (engine::Ref<Block>& b : board->blocks)
        if (b->releaseFlag) {
            ++changing;
            // The block is still in its release here, so the coming kind is read from changeType
            // and not from type.
            const auto k = static_cast<Type>(b->changeType);
            EXPECT_TRUE(k == Type::Bomb || k == Type::LineXRelease || k == Type::LineYRelease ||
                        k == Type::SameColorRelease);
        }
    EXPECT_EQ(changing, 1);
    EXPECT_FALSE(board->CheckFree(false)) << "the change runs as a release";
}

TEST_F(BoardQueryTest, MovesBannerFlashesOnceUntilItsEnd) {
    MakeGrid({"012"});
    engine::GameObject* banner = nullptr;
    engine::ui::TweenScale* pop = nullptr;
    {
        engine::BuildScope build;
        banner = engine::GameObject::Create("Moves5Left", root);
        pop = banner->AddComponent<engine::ui::TweenScale>();
        pop->from = {0, 0, 0};
        pop->to = {1, 1, 1};
        pop->duration = 0.5f;
        pop->ignoreTimeScale = false;
        // The end of the animation is tied to its handler by name through root, so renaming the
        // handler has to be matched here or the banner would stay up.
        pop->onFinished.Add(engine::ui::EventCall(root, "FinishMoves5Left"));
        banner->SetActive(false);
    }
    board->Moves5Left = banner;
    board->SetMoves5Left();
    EXPECT_TRUE(banner->activeSelf());
    // A quarter of a second, halfway through the 0.5 s pop. At this point a restart would put the
    // scale back to 0 and show in the comparison below.
    Step(16);
    const float midway = banner->transform().localScale.x;
    board->SetMoves5Left();  // still up: no restart
    EXPECT_FLOAT_EQ(banner->transform().localScale.x, midway);
    // 56 frames in all, about 0.88 s, which is past the end of the pop.
    Step(40);
    EXPECT_FALSE(banner->activeSelf()) << "the animation's end takes the banner down";
    // While this flag is set a further call is ignored, so it has to be cleared for the banner to
    // show again.
    EXPECT_FALSE(board->moves5LeftFlag);
    board->SetMoves5Left();
    EXPECT_TRUE(banner->activeSelf()) << "it can show again";
}

}  // namespace
}  // namespace puzzletest
