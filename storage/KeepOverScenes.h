#pragma once
// The run-long storage objects come with every scene that sets them up; only the first of each
// kind may serve the run.
#include "engine/core/engine.h"

namespace storage {

// The first object of its kind (created still false) is kept over scene loads and sets created;
// a later one removes its scene object and returns false.
inline bool KeepFirstOverScenes(engine::Behaviour& self, bool& created) {
    if (created) {
        engine::Destroy(self.gameObject());
        return false;
    }
    engine::DontDestroyOnLoad(self.gameObject());
    created = true;
    return true;
}

}  // namespace storage
