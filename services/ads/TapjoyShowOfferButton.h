#pragma once
// The offer-wall button left on the shop screens; its press does nothing.
#include "app/DiamondShop.h"
#include "engine/core/engine.h"

class TapjoyShowOfferButton : public engine::Behaviour {
    ENGINE_COMPONENT(TapjoyShowOfferButton)
public:
    // The place of the wall (scene).
    DiamondShop::TapjoyPlace tapjoyPlace = DiamondShop::TapjoyPlace::DiamondShop;
    void OnClick() {}
    static void RegisterMessages(engine::MessageTable& t) { t.Add("OnClick", &TapjoyShowOfferButton::OnClick); }
};
