#pragma once
// The dog room.
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/static_reset.h"
#include "storage/Tbl_User_Item.h"

class CageManager : public engine::Behaviour {
    ENGINE_COMPONENT(CageManager)
public:
    // Dogs kept in the room.
    static inline int catNum = 0;
    // The room tutorial is done.
    static bool CatTutorialFlag() { return false; }
    // The player's dogs placed in room cageNo (0 the first): the first 12 in saved order.
    static std::vector<Tbl_User_Item> GetCageCats(int cageNo);
    // The same in random order.
    static std::vector<Tbl_User_Item> GetCageCatsShuffle(int cageNo);
    ENGINE_STATIC_RESET_MEMBER([] { catNum = 0; });
};
