#pragma once
// Visits to friends' rooms.
#include <optional>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/static_reset.h"

class VisitManager : public engine::Behaviour {
    ENGINE_COMPONENT(VisitManager)
public:
    // A friend's dog: breed and size in percent (1 to 99 a puppy).
    struct Cats {
        int id = 0;
        int s = 0;
    };
    // A friend's furniture piece: grade and place; -9999 means no saved place.
    struct Item {
        int id = -1;
        int x = -9999;
        int y = -9999;
    };
    // The friend room of "/friend/loadUserOuchiInfo".
    struct UserOuchiInfo {
        std::vector<Cats> cats;
        Item bowl, curtain, dangle, floor, food, house, mat, toy, trimmer, wall, window;
    };

    // A friend's room is shown in "Cage"; the back key does nothing there meanwhile.
    static inline bool VisitMode = false;
    // The last friend room loaded; none until a visit loads one.
    static inline std::optional<UserOuchiInfo> userOuchiInfo;
    ENGINE_STATIC_RESET_MEMBER([] {
        VisitMode = false;
        userOuchiInfo.reset();
    });
    // A dog of the friend was patted (0) or fed (1); fills the friend meter, which comes with visits.
    static void AddFriendStrokeValue(int strokeType) { (void)strokeType; }
    // The friend's piece of an item category (ORMAccess::CategoryType); comes with visits.
    static std::optional<Item> GetItemInfo(int categoryType) {
        (void)categoryType;
        return std::nullopt;
    }
};
