#pragma once
// The component that draws one dog on any screen, and the totals over all saved dogs.
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/math.h"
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

    // The dog's motions; the values the other screens name.
    enum class MotionType : int { Stroke = 0, Eat = 1, TouchWalk = 7, TouchRun = 8, Sleep = 17, Dig = 20 };
    // One motion: how long it lasts and the motion that follows it.
    struct Motion {
        float motionTime = 0;
        MotionType nextMotionType = MotionType::Stroke;
    };
    // Indexed by MotionType.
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
    // Makes the portrait show that dog; false, and no change, until the dogs are built.
    bool ChangeCatCage(const Tbl_User_Item& cat) {
        (void)cat;
        return false;
    }
    // Takes breed, identity and scale from a saved dog row; with change also its picture set.
    void SetCat(const Tbl_User_Item& item, bool change) { (void)item, (void)change; }
    // Sends the dog walking or running to a point of its parent.
    void SetTouchVelocity(engine::Vector3 touchPos, bool checkLoveMax) { (void)touchPos, (void)checkLoveMax; }
    // Moves the dog back inside its box at once.
    void CheckCollisionWall() {}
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
