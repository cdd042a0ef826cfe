#pragma once
// The dog room.
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/static_reset.h"
#include "engine/media/animator.h"
#include "pets/BowlManager.h"
#include "pets/EmptyCollision.h"
#include "pets/FurnitureManager.h"
#include "storage/Tbl_User_Item.h"

class CatManager;
class UnlockManager;

class CageManager : public engine::Behaviour {
    ENGINE_COMPONENT(CageManager)
public:
    static constexpr int CreateCatMax = 12;

    // Set in the scene. The room builds and fills these; the dogs read them.
    engine::Ref<CatManager> catBase;  // the template dog
    engine::Ref<BowlManager> bowl;
    engine::Ref<FurnitureManager> bed, pool, ground, fence, hurdle, toy;
    engine::Ref<EmptyCollision> emptyCollision;
    // Holds the controller of the hurdle jump that each jumping dog copies.
    engine::Ref<engine::media::Animator> hurdleAnimator;
    engine::Ref<UnlockManager> unlockManager;
    // The dog slots.
    std::vector<engine::Ref<CatManager>> catList;

    // Dogs kept in the room.
    static inline int catNum = 0;
    // True until the tired-max window has been shown once in this run.
    static inline bool TiredFirst = true;
    // The room tutorial is done.
    static bool CatTutorialFlag() { return false; }
    // The player's dogs placed in room cageNo (0 the first): the first 12 in saved order.
    static std::vector<Tbl_User_Item> GetCageCats(int cageNo);
    // The same in random order.
    static std::vector<Tbl_User_Item> GetCageCatsShuffle(int cageNo);
    ENGINE_STATIC_RESET_MEMBER([] {
        catNum = 0;
        TiredFirst = true;
    });

    // The empty floor is held.
    bool CheckEmptyCollisionCatch() const {
        const EmptyCollision* floor = emptyCollision.get();
        return floor && floor->catchFlag;
    }
    // The empty floor drops its hold.
    void InitStationaryNotCat() {
        if (EmptyCollision* floor = emptyCollision.get()) floor->InitStationary();
    }
    // A window of the room is open; the windows are collected by the room, none until then.
    bool CheckWindowOpen() const { return false; }
    // A movable item of the room is held; the items register with the room's movement.
    bool CheckItemCatch() const { return false; }
    // Every 500 strokes: without a life left the first time, the tired-max window instead.
    void OpenUserTiredWindow();
    // A stroke without lives: once a run. The window itself comes with the room.
    void OpenUserTiredMaxWindow();
    // The stroke counter and the love-max banner; they come with the room.
    void PlayStrokeNum() {}
    void PlayLoveMax(int catNo, int identityNo) { (void)catNo, (void)identityNo; }
    // The profile of a dog of the list; comes with the profile.
    void OpenCatStatusWindow(int catNo, int identityNo, float scale) { (void)catNo, (void)identityNo, (void)scale; }
};
