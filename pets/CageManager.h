#pragma once
// The dog room "Cage": the twelve dog slots made from the saved dogs (or a visited friend's), the
// furniture's pick-up callbacks, the drawing order of dogs, toy and hurdle, dogs put in and taken
// out from the dog list, and the room's windows: the over window, the menu, the tired windows, the
// help book with the first-visit finger, the stroke counter and the love-max banner.
#include <string>
#include <vector>

#include "economy/BuyDiamondWindow.h"
#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/core/static_reset.h"
#include "engine/input/camera.h"
#include "engine/media/animator.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "pets/BowlManager.h"
#include "pets/EmptyCollision.h"
#include "pets/FurnitureManager.h"
#include "pets/StationaryMove.h"
#include "storage/Tbl_User_Item.h"

class AchieveManager;
class BannerAdBalance;
class CatManager;
class CatSelectWindow;
class CatStatusWindow;
class HelpManager;
class MessageWindow;
class NameInputWindow;
class UnlockManager;
class VisitManager;
namespace engine {
class MessageTable;
}

class CageManager : public engine::Behaviour {
    ENGINE_COMPONENT(CageManager)
public:
    // One sprite of the drawing order.
    struct CatObject {
        engine::Vector3 pos;
        engine::Ref<engine::ui::Sprite> sprite;
    };

    static constexpr int CreateCatMax = 12;
    static constexpr int XMax = 1;
    static constexpr float ScaleX = 480;
    static inline const std::string CatTutorialFlagKey = "CatTutorialFlagKey";
    static constexpr float StrokeNumStartClearlyDispTime = 0.5f, StrokeNumDispTime = 2.5f,
                           StrokeNumClearlyDispTime = 2.0f;
    static constexpr float LoveMaxDispTime = 0.25f, loveMaxDiffX = 160, LoveMaxSpriteChangeTime = 0.25f,
                           LoveMaxSpriteAlphaTime = 2.25f, LoveMaxSpriteAlphaClearlyTime = 1.75f;
    static constexpr float WallYUnderCap = -100;

    // ---- Set in the scene.
    engine::Ref<CatManager> catBase;  // the template dog; copied 12 times, then hidden
    engine::Ref<CatSelectWindow> catSelectWindow;
    engine::Ref<AchieveManager> achieveManager;
    engine::Ref<BowlManager> bowl;
    engine::Ref<FurnitureManager> bed, pool, ground, fence, hurdle, toy;
    engine::Ref<EmptyCollision> emptyCollision;
    engine::Ref<engine::GameObject> background;
    engine::Ref<engine::input::Camera> catCamera;
    engine::Ref<VisitManager> visitManager;
    // Holds the controller of the hurdle jump that each jumping dog copies.
    engine::Ref<engine::media::Animator> hurdleAnimator;
    engine::Ref<MessageWindow> catOverWindow, menuWindow;
    engine::Ref<UnlockManager> unlockManager;
    engine::Ref<engine::ui::ScrollView> catDraggablePanel;
    engine::Ref<engine::GameObject> achieveButton;
    engine::Ref<engine::ui::Sprite> finger;
    engine::Ref<HelpManager> catHelpManager;
    engine::Ref<NameInputWindow> nameInputWindow;
    engine::Ref<MessageWindow> nameInputMessageWindowPanel;
    engine::Ref<CatStatusWindow> catStatusWindow;
    engine::Ref<MessageWindow> userTiredWindow, userTiredMaxWindow;
    engine::Ref<engine::ui::Label> buyLifeLabel;
    engine::Ref<engine::ui::Sprite> strokeNumSprite;
    engine::Ref<engine::ui::Label> strokeNumLabel;
    engine::Ref<engine::GameObject> rouletteButton;
    engine::Ref<engine::ui::Sprite> loveMaxSprite;
    engine::Ref<engine::ui::Label> loveMaxLabel;
    engine::Ref<engine::ui::Sprite> loveMaxDogSprite;
    engine::Ref<engine::ui::Label> loveMaxDogNameLabel;
    engine::Ref<BannerAdBalance> bannerAdBalance;

    // ---- State.
    // The movable items; each registers itself on its first frame.
    std::vector<engine::Ref<StationaryMove>> moveItemList;
    // Every message window of the scene, collected on the first frame.
    std::vector<engine::Ref<MessageWindow>> messageWindowList;
    int cageNo = 0;
    float catScaleHalf = 0;
    // The dog slots.
    std::vector<engine::Ref<CatManager>> catList;
    int fingerIndex = -1;
    bool tutorialFlag = false;
    std::vector<engine::Vector3> fingerPos{{61, 318, 0}, {-116, 46, 0}, {201, 190, 0}, {114, -212, 0}};
    std::vector<engine::Vector3> fingerRot{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 180}};
    float strokeNumStartClearDsipTimer = 0, strokeNumDispTimer = 0;
    int loveMaxCatNo = 0;
    float loveMaxDispTimer = 0, loveMaxSpriteChangeTimer = 0, loveMaxSpriteAlphaTimer = 0;
    int loveMaxSpriteIndex = 0;
    engine::Vector3 loveMaxDefaultPos, loveMaxStartPos;
    std::vector<int> loveMaxSpriteList{13, 14};
    bool initBannerAdBalance = false;

    // Dogs shown in the room now.
    static inline int catNum = 0;
    // True until the tired-max window has been shown once in this run.
    static inline bool TiredFirst = true;
    ENGINE_STATIC_RESET_MEMBER([] {
        catNum = 0;
        TiredFirst = true;
    });
    // The room tutorial is done: the settings key holds 1. Setting false does nothing.
    static bool CatTutorialFlag();
    static void CatTutorialFlag(bool value);
    // The player's dogs placed in room cageNo (0 the first): the first 12 in saved order.
    static std::vector<Tbl_User_Item> GetCageCats(int cageNo);
    // The same in random order.
    static std::vector<Tbl_User_Item> GetCageCatsShuffle(int cageNo);

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    static void RegisterMessages(engine::MessageTable& t);

    // ---- Dogs.
    void CreateCat();
    engine::Vector3 GetRandomPosition();
    bool CheckCatCapacity(int num) const;
    bool ChangeCatAtlas(int catNo, int identityNo, float scale);
    void OpenCatMaxUp();
    void UpdateCatDepth();
    // Higher whole-unit y first.
    static int CompareCatObjectY(const CatObject& a, const CatObject& b);
    void DoubleTouch(engine::Vector3 touchPos);

    // ---- Furniture and the dogs.
    void CatchBed(engine::Vector3 movePos);
    void CatchToy(engine::Vector3 toyPos);
    void ThrowToy(engine::Vector3 toyPos);
    void StopToy(engine::Vector3 toyPos);
    void ChangeFurnitureSprite(BuyDiamondWindow::Category category, int itemId);

    // ---- Questions of the dogs and the items.
    // The empty floor is held.
    bool CheckEmptyCollisionCatch() const {
        const EmptyCollision* floor = emptyCollision.get();
        return floor && floor->catchFlag;
    }
    // The empty floor drops its hold.
    void InitStationaryNotCat() {
        if (EmptyCollision* floor = emptyCollision.get()) floor->InitStationary();
    }
    // A window of the room is open; false until the windows were collected.
    bool CheckWindowOpen() const;
    // A room dog is held.
    bool CheckCatsCatch() const;
    // A movable item of the room is held.
    bool CheckItemCatch() const;

    // ---- Windows.
    void OpenCatSelectWindow();
    void OpenMenuWindow();
    void DispCatOpenDescription(const std::string& openDescription, bool catBuyButtonActive);
    void BabyCatMaxOpenDescription(const std::string& openDescription);
    void OpenCatOverWindow(const std::string& text);
    void SetCatOverWindow(bool buttonActive);
    void OpenCatStatusWindow(int catNo, int identityNo, float scale);
    // Every 500 strokes: without a life left the first time, the tired-max window instead.
    void OpenUserTiredWindow();
    // A stroke without lives: once a run.
    void OpenUserTiredMaxWindow();
    void PlayStrokeNum();
    void PlayLoveMax(int catNo, int identityNo);

    // ---- Tutorial.
    void SetFinger(const std::string& index);
    void SetFinger(int index);
    void InitFinger();
    void EndPaper();
    void CheckCatDisp();

    // ---- Without a banner ad.
    void InitFurnitureBannerAdBalance(FurnitureManager* furnitureManager);
    void InitCatBannerAdBalance(CatManager* catManager);

    void DebugCatButton() {}
    void DebugAchieveButton();
    void CreateBackground() {}

private:
    void InitTutorial();
    void HookItems();
    void CollectMessageWindows();
    void InitBannerAdBalance();
    void UpdateStrokeNum();
    void UpdateLoveMax();
    void UpdateFinger();
    std::vector<CatManager*> ShownCats() const;
};
