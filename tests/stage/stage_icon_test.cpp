/*
 * Checks how a single stage icon draws itself from the star records, the event rewards, the
 * language setting and the save. Most cases build a bare icon with MakeIcon, call Init on it
 * through Ready, then read back its sprites, flags and tap target. The last two load a whole map
 * scene instead, because they need the camera, the touch input and the recorder that stands in for
 * the stage-select screen. Mode, star list and rewards live outside the icon, so a case must set
 * them before it calls Ready.
 */
#include <string>
#include <vector>

#include "engine/input/camera.h"
#include "engine/store/store.h"
#include "foundation/ui/TouchMessage.h"
#include "foundation/ui/TouchMove.h"
#include "online/EventRankingManager.h"
#include "stage/StageData.h"
#include "stage/StageDataExtra.h"
#include "storage/SaveData.h"
#include "tests/stage/stage_map_fixture.h"
#include "tests/support/touch_path.h"

namespace {

using engine::Vector3;
using engine::ui::Sprite;
using Mode = WorldManager::Mode;

// Icons on their own, with the digit places of a map scene: num3, num2, num1 at x -20, 0, 20.
class IconTest : public stagetest::MapTest {
protected:
    StageIcon* MakeIcon(int stage, int frame = 1) {
        engine::BuildScope scope;
        engine::GameObject* go = engine::GameObject::Create("Icon");
        auto* icon = go->AddComponent<StageIcon>();
        // Names each sprite "scene_" plus its part, a mark that lets a case tell an untouched
        // sprite from a replaced one, as with "scene_Star3" for a star that was not earned.
        auto sprite = [&](const char* name, Vector3 at) {
            Sprite* s = engine::GameObject::Create(name, go)->AddComponent<Sprite>();
            s->SetSpriteName("scene_" + std::string(name));
            // Width and height differ on purpose: the dog case expects them to end up equal, which
            // a square sprite would satisfy without any work by the icon.
            s->SetDimensions(90, 70);
            s->transform().localPosition = at;
            return s;
        };
        icon->sprite = sprite("Sprite", {0, 0, 0});
        icon->num4 = sprite("Num4", {-36, -28, 1});
        icon->num3 = sprite("Num3", {-20, -28, 1});
        icon->num2 = sprite("Num2", {0, -28, 1});
        icon->num1 = sprite("Num1", {20, -28, 1});
        icon->lockIcon = sprite("Lock", {});
        icon->lockIcon->gameObject()->SetActive(false);
        icon->star1 = sprite("Star1", {});
        icon->star2 = sprite("Star2", {});
        icon->star3 = sprite("Star3", {});
        // Present from the start, so that its absence on a locked icon shows a removal.
        go->AddComponent<TouchMessage>();
        icon->stageIndex = stage;
        icon->imageIndex = frame;
        icon->stageSelectManager = select;
        return icon;
    }
    StageIcon* Ready(int stage, int frame = 1) {
        StageIcon* icon = MakeIcon(stage, frame);
        icon->Init();
        return icon;
    }
    // Reads the sprite's own switch only, so a sprite counts as shown even when the icon above it
    // is inactive.
    static bool Shown(const engine::Ref<Sprite>& s) { return s->gameObject()->activeSelf(); }
    void PetsOn(bool on) { run.main->catFlag = on; }
    void English(bool on) { engine::Settings::SetInt("Setting_Language_Key", on ? 1 : 0); }
};

TEST_F(IconTest, TheNumberIsLaidOutByItsLength) {
    StageDataExtra::Use(std::vector<std::string>(17 * 1300, "0"));
    struct Case {
        int stage;
        std::vector<const char*> digits;  // num4 .. num1; null: hidden
        std::vector<float> x;             // their local x
    };
    // One digit moves to the centre, two sit at -12 and 12, three keep their scene places 20
    // apart, and four spread from -36 to 36 in steps of 24. A hidden digit keeps its scene x,
    // hence -36 and -20 in the shorter rows.
    const Case cases[] = {
        {7, {nullptr, nullptr, nullptr, "num_7"}, {-36, -20, 0, 0}},
        {45, {nullptr, nullptr, "num_4", "num_5"}, {-36, -20, -12, 12}},
        {123, {nullptr, "num_1", "num_2", "num_3"}, {-36, -20, 0, 20}},
        {1234, {"num_1", "num_2", "num_3", "num_4"}, {-36, -12, 12, 36}},
    };
    PetsOn(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        // Enough records to open stage 1234, which needs a star on stage 1233; a locked icon hides
        // all its digits and would fail every row.
        Stars(1300);
        StageIcon* icon = Ready(c.stage);
        const engine::Ref<Sprite> digits[] = {icon->num4, icon->num3, icon->num2, icon->num1};
        for (int d = 0; d < 4; ++d) {
            SCOPED_TRACE(d);
            EXPECT_EQ(Shown(digits[d]), c.digits[d] != nullptr);
            if (c.digits[d]) {
                EXPECT_EQ(digits[d]->spriteName(), c.digits[d]);
            }
            EXPECT_EQ(digits[d]->transform().localPosition, Vector3(c.x[d], -28, 1));
        }
    }
}

TEST_F(IconTest, AStageOpensWhenThePreviousOneHasAStar) {
    struct Case {
        int stage;
        std::vector<int> stars;
        bool open;
    };
    // Stage n looks at record n - 1, which is index n - 2 of the list. Stage 3 with {3, 2} finds 2
    // stars at index 1 and opens; with {3} there is no such record, so it stays locked. A record
    // of 0 stars does not open the next stage either, and stage 1 needs no record.
    const Case cases[] = {
        {1, {}, true}, {2, {}, false}, {2, {1}, true}, {2, {0}, false}, {3, {3, 2}, true}, {3, {3}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stage) + " after " + std::to_string(c.stars.size()) + " records");
        *WorldManager::GetStageStars() = c.stars;
        StageIcon* icon = Ready(c.stage);
        Frames(1);
        EXPECT_EQ(icon->unlockFlag, c.open);
        EXPECT_EQ(Shown(icon->lockIcon), !c.open);
        TouchMessage* touch = icon->GetComponent<TouchMessage>();
        if (c.open) {
            // These two assertions leave the test on failure, which protects the pointer and the
            // index used after them.
            ASSERT_NE(touch, nullptr);
            ASSERT_EQ(touch->sendObjects.size(), 1u);
            EXPECT_EQ(touch->sendObjects[0].sendObject.get(), icon->gameObject());
            EXPECT_EQ(touch->sendObjects[0].methodName, "LoadStage");
            EXPECT_EQ(icon->sprite->color(), engine::Color::white());
        } else {
            EXPECT_EQ(touch, nullptr) << "a locked icon has no tap target";
            EXPECT_EQ(icon->sprite->color(), engine::Color::black());
            // MakeIcon leaves these seven active, so finding them off shows that locking hid them.
            for (const auto& s :
                 {icon->num1, icon->num2, icon->num3, icon->num4, icon->star1, icon->star2, icon->star3})
                EXPECT_FALSE(Shown(s));
        }
    }
}

TEST_F(IconTest, StarsShowTheStoredCount) {
    *WorldManager::GetStageStars() = {3, 2};
    StageIcon* icon = Ready(2);
    EXPECT_EQ(icon->starTotal, 2);
    EXPECT_EQ(icon->star1->spriteName(), "star_1");
    EXPECT_EQ(icon->star2->spriteName(), "star_1");
    EXPECT_EQ(icon->star3->spriteName(), "scene_Star3");
    // Stage 3 is open thanks to the 2 stars of stage 2 but has no record of its own, which counts
    // as 0.
    EXPECT_EQ(Ready(3)->starTotal, 0);
}

TEST_F(IconTest, PlayLockStagesShowTheLockFrame) {
    PetsOn(false);
    Stars(199);
    // 61, 74 and 36 are direct neighbours of lock stages, so a rule that took in a range or was
    // off by one would show here.
    for (int stage : {35, 60, 75, 90, 105, 61, 74, 36}) {
        SCOPED_TRACE(stage);
        const bool lockStage = stage == 35 || stage == 60 || stage == 75 || stage == 90 || stage == 105;
        EXPECT_EQ(Ready(stage, 3)->sprite->spriteName(), lockStage ? "frame_6_stage_lock" : "frame_6_3");
    }
}

TEST_F(IconTest, AStageThatGrantsADogShowsItBlackUntilOwned) {
    // The sample breeds: breed 2 joins at stage 10.
    Stars(20);
    English(true);
    StageIcon* unowned = Ready(10);
    EXPECT_TRUE(unowned->catFlag);
    EXPECT_FALSE(unowned->openFlag);
    EXPECT_EQ(unowned->catNo, 2);
    EXPECT_EQ(unowned->sprite->spriteName(), "dog_2_1");
    EXPECT_EQ(unowned->sprite->width(), unowned->sprite->height());
    EXPECT_FLOAT_EQ(unowned->sprite->transform().localPosition.z, 90) << "10 back for the dog, then 100 forward";
    EXPECT_EQ(unowned->sprite->color(), engine::Color::black());
    EXPECT_EQ(unowned->descriptionText, "May join you when you clear stage 10");

    // Ownership follows from an entry in the save's list whose item_id equals the breed. A second
    // icon is built because the first has already gone through Init.
    Tbl_User_Item dog;
    dog.item_id = 2;
    run.save->tbl_user_catList.push_back(dog);
    StageIcon* owned = Ready(10);
    EXPECT_TRUE(owned->openFlag);
    EXPECT_EQ(owned->sprite->color(), engine::Color::white());

    run.save->mst_catList[4].stage_no = 1;  // breed 5 on stage 1, not owned
    StageIcon* first = Ready(1);
    EXPECT_TRUE(first->catFlag);
    EXPECT_FALSE(first->openFlag);
    EXPECT_EQ(first->sprite->color(), engine::Color::white()) << "no silhouette on stage 1";
}

TEST_F(IconTest, TheOldMapEventShowsItsRewards) {
    WorldManager::worldMode = Mode::Event1;
    StageData::oldMapEventFlag = true;
    // A fresh reward object has to exist before the list can be assigned through it.
    EventRankingManager::eventReward = EventRankingManager::EventReward{};
    auto reward = [](int stage, int category, int id, int volume) {
        EventRankingManager::EventReward::EventRewardDto r;
        r.ptNeededEnd = stage;
        r.presentCatId = category;
        r.presentId = id;
        r.presentVolume = volume;
        return r;
    };
    // Listed with stage 10 ahead of stage 3, so the lookup cannot lean on the order. ptNeededEnd
    // carries the stage number; category 41 comes out as Cat with the id as breed, and 15 as Bomb
    // with the volume as its count.
    EventRankingManager::eventReward->EventRewardBeanList =
        EventRankingManager::RewardList{reward(10, 41, 5, 1), reward(3, 15, 0, 2)};
    // Must follow the change of mode, because the star list written is that of the current mode.
    Stars(20);
    for (bool english : {false, true}) {
        English(english);
        StageIcon* dog = Ready(10);
        EXPECT_TRUE(dog->treasureFlag);
        EXPECT_TRUE(dog->catFlag);
        EXPECT_EQ(dog->catNo, 5);
        EXPECT_EQ(dog->treasureCategory, BuyDiamondWindow::Category::Cat);
        EXPECT_EQ(dog->sprite->spriteName(), "dog_5_1");
        EXPECT_FLOAT_EQ(dog->sprite->transform().localPosition.z, 100);
        EXPECT_EQ(dog->descriptionText, english ? "Please clear the stage." : "ステージをクリアしてね。");
    }
    StageIcon* bomb = Ready(3);
    EXPECT_TRUE(bomb->treasureFlag);
    EXPECT_FALSE(bomb->catFlag);
    EXPECT_EQ(bomb->treasureCategory, BuyDiamondWindow::Category::Bomb);
    EXPECT_EQ(bomb->treasureNum, 2);
    EXPECT_EQ(bomb->sprite->spriteName(), "block_16_1");
    // No reward names stage 4, and the sprite keeps its scene name: on this map a plain stage gets
    // no numbered frame.
    StageIcon* plain = Ready(4);
    EXPECT_FALSE(plain->treasureFlag);
    EXPECT_EQ(plain->sprite->spriteName(), "scene_Sprite");
}

TEST_F(IconTest, AnIconBeyondTheLastStageIsHidden) {
    EXPECT_FALSE(Ready(201)->gameObject()->activeSelf());
    // No stars are stored, so stage 200 is locked here and still active: hiding depends on the
    // stage total, not on the lock.
    EXPECT_TRUE(Ready(200)->gameObject()->activeSelf());
}

TEST_F(IconTest, TwoQuickTapsOpenOneReadyWindow) {
    // Opens stage 2 as well, so the second tap lands on an open icon and is dropped only because a
    // window is already opening.
    Stars(1);
    LoadMap("StageMap1");
    engine::input::Camera* camera = map->touchMove->camera.get();
    auto screen = [&](int stage) {
        return engine::Vector2(camera->WorldToScreenPoint(IconOf(stage)->transform().position()));
    };
    testsupport::InstallTouchPaths({testsupport::TouchPath(0).Down(screen(1)).Up().Wait(2).Down(screen(2)).Up()});
    Frames(8);
    EXPECT_EQ(recorder->calls, std::vector<std::string>{"OpenReadyWindow"});
    EXPECT_EQ(recorder->opened.get(), IconOf(1));
    EXPECT_TRUE(StageSelectManager::ReadyActive);
}

TEST_F(IconTest, OpeningStage12MakesItCurrentAndLabelsThePlayButton) {
    Stars(11);
    LoadMap("StageMap1");
    StageIcon* icon = IconOf(12);
    icon->SetStageData();
    EXPECT_EQ(WorldManager::GetStageNumber(), 12);
    EXPECT_EQ(select->playAnalyticsButton->label, "StageSelect_Stage_12");
    const Vector3 at = icon->transform().localPosition;
    // Only y is compared, since the dog stops short of the icon in x.
    EXPECT_EQ(map->pos.y, at.y) << "the dog walks to the icon";
}

}  // namespace
