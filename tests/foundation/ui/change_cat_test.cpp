/*
 * Steps a two-frame picture animation with chosen frame times and checks the sprite name it shows,
 * then collects the picture numbers drawn over many random seeds. Since the number is random, the
 * expected names are built from the component's own catnum after a frame has run.
 */
#include <set>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/ui/sprite.h"
#include "foundation/ui/ChangeCat.h"
#include "tests/support/engine_fixture.h"

namespace {

class ChangeCatTest : public testsupport::EngineTest {
protected:
    ChangeCat* Make() {
        engine::BuildScope scope;
        auto* go = engine::GameObject::Create("AdCat");
        sprite = go->AddComponent<engine::ui::Sprite>();
        auto* cat = go->AddComponent<ChangeCat>();
        cat->cat = sprite;
        return cat;
    }
    std::string shown() const { return sprite->spriteName(); }
    engine::Ref<engine::ui::Sprite> sprite;
};

TEST_F(ChangeCatTest, ThePictureFlipsBetweenItsTwoFramesEveryThreeQuartersOfASecond) {
    ChangeCat* cat = Make();
    // Frames of 0.25 s: the timer shows "_4" up to 0.75 s, "_5" above, and restarts after passing 1.5 s.
    const char* expected[] = {"_4", "_4", "_4", "_5", "_5", "_5", "_5", "_4", "_4", "_4", "_5"};
    for (int i = 0; i < 11; ++i) {
        // The seventh step brings the timer to 1.75, which still shows "_5" and then resets it to
        // 0. The excess 0.25 is dropped, so the eighth step reads 0.25 and shows "_4".
        eng().Step(0.25f);
        SCOPED_TRACE(i);
        EXPECT_EQ(shown(), "ad_cat" + std::to_string(cat->catnum) + expected[i]);
    }
}

TEST_F(ChangeCatTest, AtAFrameTimeOfTwoSecondsEveryFrameShowsTheSecondPicture) {
    ChangeCat* cat = Make();
    for (int i = 0; i < 4; ++i) {
        eng().Step(2.0f);
        EXPECT_EQ(shown(), "ad_cat" + std::to_string(cat->catnum) + "_5");
        // One step of 2 s passes both limits: the picture is chosen first, then the timer returns
        // to 0.
        EXPECT_FLOAT_EQ(cat->timer, 0);
    }
}

TEST_F(ChangeCatTest, TheDogIsDrawnFromOneToFive) {
    std::set<int> drawn;
    for (int seed = 0; seed < 200; ++seed) {
        RestartEngine();
        // Seeded after the restart and before the component exists, so the draw depends on this
        // seed alone.
        engine::Random::InitState(seed);
        ChangeCat* cat = Make();
        Frames(1);
        drawn.insert(cat->catnum);
    }
    EXPECT_EQ(drawn, (std::set<int>{1, 2, 3, 4, 5}));
}

}  // namespace
