#pragma once
// A store buy button for one product. The store purchase it starts comes with the store services.
#include "engine/core/engine.h"

namespace Brivo::Android {

class BillingControllerCustom : public engine::Behaviour {
    ENGINE_COMPONENT(BillingControllerCustom)
public:
    // Clicks start the purchase.
    bool onClick = true;
    // Starts the purchase whatever onClick says (the buy window's direct purchase).
    void OnClickExecuteOnCode() { OnClickExecute(); }
    virtual void OnClickExecute() {}
    // A store purchase of the stage unlock succeeded; it opens the band with the store purchases.
    void BuySuccessStageUnlock() {}
};

}  // namespace Brivo::Android
