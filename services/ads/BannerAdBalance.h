#pragma once
// Shifts its object when no banner is shown. The shift comes with the banner; the screens only read
// where the object stands.
#include "engine/core/engine.h"

class BannerAdBalance : public engine::Behaviour {
    ENGINE_COMPONENT(BannerAdBalance)
};
