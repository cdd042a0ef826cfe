#pragma once
// The component that draws one dog on any screen, and the totals over all saved dogs. In the room
// (cageManager set) it also meets the furniture, answers touches and counts strokes and feedings;
// elsewhere it only idles and walks. Its draws use the looks stream, so a dog never shifts a seeded
// board.
#include <string>
#include <vector>

#include <optional>

#include "economy/AchieveManager.h"
#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/core/static_reset.h"
#include "engine/input/camera.h"
#include "engine/input/collider.h"
#include "engine/media/animator.h"
#include "engine/ui/sprite.h"
#include "storage/Tbl_User_Item.h"

class CageManager;
class FurnitureManager;
namespace engine {
class MessageTable;
}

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

    enum class MotionType : int {
        Stroke = 0,
        Eat = 1,
        WakeUp = 2,
        StrokeStomach = 3,
        DrinkWater = 4,
        Stroll = 5,
        Angry = 6,
        TouchWalk = 7,
        TouchRun = 8,
        SeeToy = 9,
        ChaseToy = 10,
        Hurdle = 11,
        Catch = 12,
        None = 13,
        Look = 14,
        Walk = 15,
        Run = 16,
        Sleep = 17,
        FaceDown = 18,
        Scratch = 19,
        Dig = 20,
        Max = 21,
        RandomType = 22,  // a follow-up: choose a behaviour
    };
    // The per-frame step of a motion.
    enum class MoveAction : int { None, Time, Heart, Eat, DrinkWater, WalkRun, WalkRandom, RunRandom, Look };
    // One motion: a short sprite loop with its length and the motion that follows it.
    struct Motion {
        std::string motionName;
        float changeTime = 1;  // seconds per frame
        float motionTime = 0;
        bool motionTimeRandom = false;  // adds 0 to 50 % of motionTime when it starts
        bool loop = false;
        MotionType nextMotionType = MotionType::None;
        std::vector<std::string> spriteNameList;  // suffixes of "dog_" + breed
        MoveAction moveAction = MoveAction::None;
    };

    static constexpr int CatMax = 31;
    static constexpr int StrokeTiredNum = 500;
    static constexpr float RandomMotionTimeRatio = 0.5f;
    static constexpr float MaxSpeedX = 25, MaxSpeedY = 25, MinSpeedX = 25, MinSpeedY = 25;
    static constexpr float DistanceRun = 300;
    static constexpr float DepthMax = 100;
    static constexpr float WallX = 240, WallY = 400, WallYTopGap = 100;
    static constexpr float CatchLimit = 0.5f;
    static constexpr float HeartAlphaInit = 1.2f, HeartAlphaMinus = 0.5f, HeartTime = 0.8f, HeartMoveY = 20;
    static constexpr int EatPercentage = 50, SleepPercentage = 50, ToyPercentage = 50, DrinkWaterPercentage = 50;
    static constexpr int HurdlePercentage = 100;
    static constexpr int SleepDisplacePosXMin = 10, SleepDisplacePosYMin = 10;
    static constexpr int SleepDisplacePosXMax = 30, SleepDisplacePosYMax = 30;
    static constexpr float ToyDisplacePosX = 30, ToyDisplacePosY = 50;
    static constexpr float DrinkWaterDisplacePosX = -50, DrinkWaterDisplacePosY = -20;

    CatManager();

    // Set in the scene.
    engine::Ref<CageManager> cageManager;  // the room; empty on other screens
    engine::Ref<engine::ui::Sprite> catSprite, heartSprite, exclamationSprite;
    engine::Ref<engine::input::BoxCollider> boxCollider;
    engine::Ref<engine::input::Camera> camera;
    engine::Ref<engine::GameObject> catScale;
    engine::Ref<engine::media::Animator> hurdleAnimator;
    bool iconFlag = false;
    bool moveIconFlag = false;
    bool posStopFlag = false;

    int strokeLoveNum = 10000;
    int eatLoveNum = 500;
    int thisStrokeNum = 0;
    int thisEatNum = 0;
    bool loveMax = false;
    bool userLife = false;

    // Indexed by MotionType; each dog has its own copy.
    std::vector<Motion> catMotion;
    MotionType motionType = MotionType::None;
    int spriteIndex = 0;
    float motionTime = 0, motionTimer = 0;
    float motionDeltaTimer = 0, prevMotionTimer = 0, changeTimer = 0;
    engine::Vector3 velocity;
    int catNo = 3;
    int identityNo = 3;
    float Scale = 1;
    bool catchFlag = false;
    bool bedSleepFlag = false, toyFlag = false, toySeeFlag = false, hurdleFlag = false, drinkWaterFlag = false;
    float catPosZ = 0;
    float catScaleX = 0, catDefaultScaleX = 0;
    bool animeFlag = true;
    float WallYUnderGap = 100;
    float wallX = 0, wallY = 0, wallYTopGap = 0, wallYUnderGap = 0;
    float catScaleHalf = 0;
    bool nonWall = false;
    float count = 0;
    bool heartFlag = false;
    float heartTimer = 0;

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnActivate() override;
    void OnDeactivate() override;
    static void RegisterMessages(engine::MessageTable& t);

    // Breed, identity and size from a saved row; with change also the breed's pictures.
    void SetCat(const Tbl_User_Item& item, bool change);
    engine::GameObject* CatScale();
    static std::string GetImageName(int catNo, int imageNo) {
        return "dog_" + std::to_string(catNo) + "_" + std::to_string(imageNo);
    }
    std::vector<Motion>& CatMotion() { return catMotion; }
    float scale() const { return Scale; }
    void SetScale(float value) {
        Scale = value;
        SetDefaultScale();
    }
    void SetDefaultScale();
    void ChangeAtlas(int catNo, int identityNo);
    void ChangeMotionRandom();
    // The room's box; only in the room scene.
    void InitWall();
    void InitWall(float wallX, float wallY, float wallYTopGap, float wallYUnderGap);
    // Puts the dog back inside its box.
    void CheckCollisionWall();
    void InitOnEnable();
    void InitStationary();
    void SetDefaultPosZ();
    void Init(bool differentMotion);
    void ChangeSprite();
    void SetMoveAction();
    void ChangeMotion();
    void ChangeMotion(MotionType motionType);
    void ChangeMotionNext();
    void ChangeInfo(int strokeNum, int eatNum, int needStrokeNum, int needEatNum);
    static bool CheckLoveMax(int strokeNum, int eatNum, int catNo, int identityNo, int loveNeedStrokeNum,
                             int loveNeedEatNum);
    static float CheckLoveFillAmount(int strokeNum, int eatNum, int catNo, int identityNo, int loveNeedStrokeNum,
                                     int loveNeedEatNum);
    // Shows a random dog of room 0, or breed 1 identity 0 when it is empty; whether it holds one.
    bool ChangeCatCage();
    bool ChangeCatCage(const Tbl_User_Item* cat);
    bool ChangeCatCage(const Tbl_User_Item& cat) { return ChangeCatCage(&cat); }
    // That dog is placed in room cageNo, within the room's places.
    static bool CheckCageCat(int cageNo, int catNo, int identityNo);
    float GetScaleGap();
    static float GetGap(float data, float multiple) { return (1 - data) * multiple + data; }
    void SetDirection(float velX);
    void SetRandomVelocity(float multiple);
    // Sends the dog walking or running to a point of its parent; it arrives after the motion's time.
    void SetTouchVelocity(engine::Vector3 touchPos, bool checkLoveMax);
    void SetTouchVelocityToy(engine::Vector3 toyPos);
    void SetToy(engine::Vector3 toyPos);
    void SetExclamationLabel(bool disp);
    void SetItemPos(engine::Vector3 movePos);
    void HeartTweenStart();
    void HeartTweenEnd();
    void TouchEventDown();
    void TouchEventMove();
    void TouchEventStationary();
    void TouchEventUp();
    void SetStationary();
    void CancelStationary();
    void SetStroke();
    void UpdateMotionTime();
    bool CheckEat();
    bool CheckSleep();
    bool CheckDrinkWater();
    bool CheckHurdle();
    bool CheckDangleToy();
    bool CheckCatchAll();
    bool CheckBedSleepCat();
    bool CheckToyCat();
    bool CheckHurdleCat();
    CatManager* CheckSeeToyCat();
    int CheckDrinkWaterCat();
    bool CheckCatSelectWindowOpen();
    bool CheckDoubleTouchCome() const;
    bool CheckStroke() const;
    static bool CheckCollisionRect(engine::Vector3 pos1, engine::Vector2 scl1, engine::Vector3 pos2,
                                   engine::Vector2 scl2);
    // The achievement's notice when one was reached in the room.
    void CheckAchieve(const std::optional<AchieveManager::Achieve>& achieve);
    void CheckLove();
    void CheckUserStroke();
    void InitHurdle();
    void PlayHurdleAnimation();

private:
    const Motion* Row() const;
    void UpdateAnime();
    void UpdateMove();
    void UpdateWalkRun();
    void UpdateLook();
    void UpdateEat(bool drink);
    void UpdateHeart();
    void UpdateHurdle();
    void UpdateCatch();
    void CountStroke();
    void CountEat();
    // The dog's rectangle meets the item's.
    bool Meets(const FurnitureManager& item) const;
    // Every other active dog slot of the room.
    template <class F>
    void ForEachActiveCat(F f);
    // Some active dog slot of the room has that flag set.
    bool AnyActiveCat(bool CatManager::*flag);

    MoveAction moveAction_ = MoveAction::None;
    bool wallSet_ = false;
    float heartStartY_ = 0;
    engine::Vector3 beforePos_;
};
