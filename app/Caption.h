#pragma once
// A caption a screen sets, in both languages. It shows the text of the language chosen for texts,
// or for buttons when it is a button's caption, and follows the switch of that choice. Once the
// game writes its own text into the label the caption leaves it alone.
#include <string>

#include "engine/core/engine.h"
#include "engine/ui/label.h"

class Caption : public engine::Behaviour {
    ENGINE_COMPONENT(Caption)
public:
    engine::Ref<engine::ui::Label> label;
    std::string japanese;
    std::string english;
    bool button = false;  // follows the buttons' language choice

    // Shows the text of the chosen language, unless the label shows a text of the game's own.
    void Apply(bool japaneseChosen);
    void Apply();
    // Every caption in memory that follows that choice, inactive ones and prefab originals included.
    static void ApplyAll(bool buttonFlag, bool japaneseChosen);
};
