#pragma once
// The component that draws one dog on any screen, and the totals over all saved dogs.
#include <string>

#include "engine/core/engine.h"
#include "engine/core/static_reset.h"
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
    void SetDefaultScale() {}
    // Takes breed, identity and scale from a saved dog row; with change also swaps the picture set.
    void SetCat(const Tbl_User_Item& item, bool change) { (void)item, (void)change; }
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
