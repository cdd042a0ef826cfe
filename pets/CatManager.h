#pragma once
// The component that draws one dog on any screen, and the totals over all saved dogs.
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/static_reset.h"
#include "engine/ui/sprite.h"
#include "storage/Tbl_User_Item.h"

class CatManager : public engine::Behaviour {
    ENGINE_COMPONENT(CatManager)
public:
    // Totals over all saved dogs: strokes, feedings, dogs at full love.
    static inline int StrokeNum = -1;
    static inline int EatNum = -1;
    static inline int LoveMaxNum = 0;
    ENGINE_STATIC_RESET_MEMBER([] {
        StrokeNum = -1;
        EatNum = -1;
        LoveMaxNum = 0;
    });

    // The motions other screens name; the table below is indexed by them.
    enum class MotionType : int { Stroke = 0, Eat = 1, TouchWalk = 7, TouchRun = 8, Sleep = 17, Dig = 20 };
    struct Motion {
        float motionTime = 0;  // seconds the motion lasts
        MotionType nextMotionType = MotionType::Stroke;
    };
    // The dog's own motion table, indexed by MotionType.
    std::vector<Motion> catMotion;
    MotionType motionType = MotionType::Stroke;
    // The dog picture.
    engine::Ref<engine::ui::Sprite> catSprite;

    // Not held inside the room's walls.
    bool nonWall = false;
    // The dog stands still.
    bool posStopFlag = false;
    // Half the dog's width, used against the walls.
    float catScaleHalf = 0;

    // Shows that breed's picture set.
    void ChangeAtlas(int catNo, int identityNo) { (void)catNo, (void)identityNo; }
    // Shows a random dog of room 0; whether the room holds one.
    bool ChangeCatCage() { return false; }
    // Shows that saved dog; false and no change for a missing row.
    bool ChangeCatCage(const Tbl_User_Item& cat) {
        (void)cat;
        return false;
    }
    // Sends the dog walking (or running, when far) to a place in its parent's coordinates.
    void SetTouchVelocity(engine::Vector3 touchPos, bool checkLoveMax) { (void)touchPos, (void)checkLoveMax; }
    void SetDefaultScale() {}
    void InitWall(float wallX, float wallY, float wallYTopGap, float wallYUnderGap) {
        (void)wallX, (void)wallY, (void)wallYTopGap, (void)wallYUnderGap;
    }

    // The sprite name of one picture of a breed.
    static std::string GetImageName(int catNo, int imageNo) {
        return "dog_" + std::to_string(catNo) + "_" + std::to_string(imageNo);
    }

    // The love rule; it answers false until the dogs are built.
    static bool CheckLoveMax(int strokeNum, int eatNum, int catNo, int identityNo, int loveNeedStrokeNum,
                             int loveNeedEatNum) {
        (void)strokeNum, (void)eatNum, (void)catNo, (void)identityNo, (void)loveNeedStrokeNum, (void)loveNeedEatNum;
        return false;
    }
};
