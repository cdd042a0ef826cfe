#pragma once
// The window where the player picks the dog whose skill the puzzle offers.
#include <optional>

#include "engine/core/engine.h"
#include "engine/core/static_reset.h"
#include "storage/Tbl_User_Item.h"

class CatSkillSelectWindow : public engine::Behaviour {
    ENGINE_COMPONENT(CatSkillSelectWindow)
public:
    // The dog chosen for skills, or none.
    static inline std::optional<Tbl_User_Item> UseCat;
    ENGINE_STATIC_RESET_MEMBER([] { UseCat.reset(); });
};
