#pragma once
// A marker on the list icons of the other platform's scenes; it has no fields and does nothing.
#include "engine/core/engine.h"

class CatIconiOS : public engine::Behaviour {
    ENGINE_COMPONENT(CatIconiOS)
};
