/*
 * Opens and closes a gear menu and checks how its items, its gear sprite and its cover follow one
 * progress value, alpha. The scene is built in its open layout; the first frame records that
 * layout and folds it, so the tests run a frame before they touch the menu. From then on alpha
 * runs between 0 and 1 over gearTime and drives position, scale, fade and turn together.
 */
#include "engine/core/engine.h"
#include "engine/media/animation_curve.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "foundation/ui/GearSetting.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::media::AnimationCurve;

// A gear turned 90° when open, with two items (the second stays shown when closed) that slide out
// to (100, 0) and (0, 100) and fade in along a straight curve; a 0.5 s menu.
class GearSettingTest : public testsupport::EngineTest {
protected:
    GearSettingTest() {
        engine::BuildScope scope;
        auto* go = engine::GameObject::Create("Gear");
        gear = go->AddComponent<GearSetting>();
        auto* gearSprite = engine::GameObject::Create("GearSprite", go)->AddComponent<engine::ui::Sprite>();
        gearSprite->transform().SetLocalEulerAngles({0, 0, 90});
        gear->gearSprite = gearSprite;
        gear->gearTime = 0.5f;
        fillter = engine::GameObject::Create("Fillter", go);
        fillter->SetActive(false);
        gear->fillter = fillter;
        // The order matters: help() and sound() find their items by index.
        gear->gearComponentList = {Item("Help", {100, 0, 0}, true), Item("Sound", {0, 100, 0}, false)};
    }
    GearSetting::GearComponent Item(const char* name, engine::Vector3 pos, bool activeChange) {
        GearSetting::GearComponent item;
        auto* go = engine::GameObject::Create(name, gear->gameObject());
        go->transform().localPosition = pos;
        item.target = go;
        item.activeChange = activeChange;
        item.sprite = go->AddComponent<engine::ui::Sprite>();
        item.label = engine::GameObject::Create("Label", go)->AddComponent<engine::ui::Label>();
        // The curves are read at the progress value. The position curve gives the share of the way
        // out, and the x scale curve gives an amount added to 1, so half open means 0.5 of the way
        // and a scale of 1 + 0.25.
        item.posCurve = AnimationCurve::Linear(0, 0, 1, 1);
        item.sclXCurve = AnimationCurve::Linear(0, 0, 1, 0.5f);
        return item;
    }
    engine::GameObject* help() const { return gear->gearComponentList[0].target.get(); }
    engine::GameObject* sound() const { return gear->gearComponentList[1].target.get(); }
    float gearTurn() const { return gear->gearSprite->transform().localEulerAngles().z; }

    engine::Ref<GearSetting> gear;
    engine::Ref<engine::GameObject> fillter;
};

TEST_F(GearSettingTest, TheMenuStartsFoldedOntoTheGear) {
    Frames(1);
    EXPECT_FALSE(gear->openFlag);
    EXPECT_FLOAT_EQ(gear->alpha, 0);
    // The 90° turn set in the scene is kept as the open angle, while the sprite itself goes back
    // to 0.
    EXPECT_EQ(gear->gearSpriteRot, engine::Vector3(0, 0, 90));
    EXPECT_NEAR(gearTurn(), 0, 1e-3);
    EXPECT_EQ(gear->gearComponentList[0].pos, engine::Vector3(100, 0, 0));
    EXPECT_FALSE(help()->activeSelf());
    // An item with activeChange off stays active when folded; its zero alpha is what hides it.
    EXPECT_TRUE(sound()->activeSelf());
    EXPECT_EQ(help()->transform().localPosition, engine::Vector3(0, 0, 0));
    EXPECT_EQ(sound()->transform().localPosition, engine::Vector3(0, 0, 0));
    EXPECT_FLOAT_EQ(gear->gearComponentList[0].sprite->alpha(), 0);
    EXPECT_FLOAT_EQ(gear->gearComponentList[1].label->alpha(), 0);
}

TEST_F(GearSettingTest, OpenTwiceOpensThenClosesAndHidesTheItemsOnlyAtTheEnd) {
    Frames(1);
    // Open works as a toggle and returns the new state. It switches the cover at once, while the
    // items need gearTime to arrive.
    EXPECT_TRUE(gear->Open());
    EXPECT_TRUE(help()->activeSelf());
    EXPECT_TRUE(fillter->activeSelf());
    Frames(15);  // 0.25 s: half way
    EXPECT_NEAR(gear->alpha, 0.5f, 1e-4);
    EXPECT_NEAR(help()->transform().localPosition.x, 50, 1e-2);
    EXPECT_NEAR(help()->transform().localScale.x, 1.25f, 1e-4);
    EXPECT_FLOAT_EQ(help()->transform().localScale.y, 1);
    EXPECT_NEAR(gear->gearComponentList[0].sprite->alpha(), 0.5f, 1e-4);
    EXPECT_NEAR(gearTurn(), 45, 1e-2);
    // 15 + 20 frames are about 0.58 s, more than the 0.5 s the menu takes, so this also checks
    // that alpha stops at 1.
    Frames(20);
    EXPECT_FLOAT_EQ(gear->alpha, 1);
    EXPECT_EQ(sound()->transform().localPosition, engine::Vector3(0, 100, 0));

    EXPECT_FALSE(gear->Open());
    EXPECT_FALSE(fillter->activeSelf());
    Frames(15);
    EXPECT_NEAR(gear->alpha, 0.5f, 1e-4);
    // Deactivating the item when closing begins would cut off its way back, so it happens once
    // alpha reaches 0.
    EXPECT_TRUE(help()->activeSelf());  // still folding back
    Frames(20);
    EXPECT_FLOAT_EQ(gear->alpha, 0);
    EXPECT_FALSE(help()->activeSelf());
    EXPECT_TRUE(sound()->activeSelf());  // not switched by the menu
    EXPECT_EQ(help()->transform().localPosition, engine::Vector3(0, 0, 0));
    EXPECT_NEAR(gearTurn(), 0, 1e-3);
}

TEST_F(GearSettingTest, CloseWhileOpeningFoldsBackFromWhereTheItemsAre) {
    Frames(1);
    gear->Open();
    // Ten frames are a third of the way: alpha is about 0.33 and x about 33.
    Frames(10);
    float reached = gear->alpha;
    float x = help()->transform().localPosition.x;
    gear->Close();
    EXPECT_TRUE(fillter->activeSelf());  // Close leaves the cover as it is
    // A single frame back must give a slightly smaller x that is still above 0. A close that
    // restarted from the fully open place would jump up towards 100, and one that snapped shut
    // would read 0.
    Frames(1);
    EXPECT_LT(gear->alpha, reached);
    EXPECT_LT(help()->transform().localPosition.x, x);
    EXPECT_GT(help()->transform().localPosition.x, 0);
    Frames(60);
    EXPECT_FLOAT_EQ(gear->alpha, 0);
    EXPECT_FALSE(help()->activeSelf());
}

}  // namespace
