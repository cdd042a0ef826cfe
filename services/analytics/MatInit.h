#pragma once
// The install-tracking SDK: started once a run with the advertiser id and conversion key of the
// scene (from the SDK settings), and told about every purchase.
#include <string>

#include "engine/core/engine.h"
#include "engine/core/static_reset.h"

class MatInit : public engine::Behaviour {
    ENGINE_COMPONENT(MatInit)
public:
    std::string advertiserId;
    std::string conversionKey;
    // The tracking SDK was started in this run.
    static inline bool init = false;

    // Starts the SDK and reports the app start, once a run, when both ids are set.
    void OnCreate() override;

    // After a start: the player's user id, then the purchase.
    static void Purchase(double revenue, const std::string& currencyCode, const std::string& refId);

private:
    ENGINE_STATIC_RESET_MEMBER([] { init = false; });
};
