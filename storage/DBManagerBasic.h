#pragma once
// Keeps the scene object of the user database's manager alive over scene loads; a later copy of
// that object (the next scene's) is removed, so one connection serves the whole run.
#include "engine/core/engine.h"
#include "engine/core/static_reset.h"

class DBManagerBasic : public engine::Behaviour {
    ENGINE_COMPONENT(DBManagerBasic)
public:
    static inline bool objCreated = false;
    ENGINE_STATIC_RESET_MEMBER([] { objCreated = false; });

    void OnCreate() override;
};
