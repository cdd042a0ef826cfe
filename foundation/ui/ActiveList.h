#pragma once
// Shows or hides every present object of a list: the parts windows hide while they move.
#include <vector>

#include "engine/core/engine.h"

namespace foundation {

inline void SetActiveAll(const std::vector<engine::Ref<engine::GameObject>>& objects, bool on) {
    for (const auto& ref : objects)
        if (engine::GameObject* go = ref.get()) go->SetActive(on);
}

}  // namespace foundation
