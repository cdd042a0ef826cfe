#pragma once
// Keeps the scene object of the master database's manager alive over scene loads; a later copy of
// that object is removed.
#include "engine/core/engine.h"
#include "engine/core/static_reset.h"

class DBManagerBasicMst : public engine::Behaviour {
    ENGINE_COMPONENT(DBManagerBasicMst)
public:
    static inline bool objCreated = false;
    ENGINE_STATIC_RESET_MEMBER([] { objCreated = false; });

    void OnCreate() override;
};
