#pragma once
// Shows or hides what an optional scene reference points to; a missing one is left alone.
#include "engine/core/engine.h"

inline void Show(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
inline void Show(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}
