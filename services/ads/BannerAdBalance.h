#pragma once
// Shifts its object when no banner is shown. The shift comes with the banner; the screens only read
// whether it moved the layout and by how much.
#include "engine/core/engine.h"
#include "engine/core/math.h"

class BannerAdBalance : public engine::Behaviour {
    ENGINE_COMPONENT(BannerAdBalance)
public:
    // The layout was moved because no banner is shown.
    bool success = false;
    // How far it was moved.
    engine::Vector3 differencePos;
};
