#pragma once
// The dog list of the room. The list, its icons and its windows come with the dog list; the room
// reads its icons and its buy and select buttons.
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/static_reset.h"

class BuyDiamondButton;
class CatIcon;

class CatSelectWindow : public engine::Behaviour {
    ENGINE_COMPONENT(CatSelectWindow)
public:
    // Open the list when the room starts.
    static inline bool CatSelectOpenFlag = false;
    ENGINE_STATIC_RESET_MEMBER([] { CatSelectOpenFlag = false; });

    std::vector<engine::Ref<CatIcon>> catIconList;
    // The buy button of one more room place, and the list's select button.
    engine::Ref<engine::GameObject> catBuyButtonObject, selectButtonObject;
    engine::Ref<BuyDiamondButton> catBuyButton;

    // Opens the list; comes with the dog list.
    void Open() {}
    // The description under the list; comes with the dog list.
    void SetDesLabel() {}
    // The icon showing that dog, or none.
    CatIcon* GetCatIcon(int catNo, int identityNo) const;
};
