#pragma once
// Small helpers the pet windows share: showing and hiding parts, and a text by the text language.
#include <string>

#include "app/MainManager.h"
#include "engine/core/engine.h"

namespace pets {

inline void Show(engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

template <class W>
void Show(W* widget, bool shown) {
    if (widget) widget->gameObject()->SetActive(shown);
}

inline std::string Text(const char* japanese, const char* english) {
    return MainManager::Japanese(false) ? japanese : english;
}

}  // namespace pets
