#pragma once
// One row of the records list: a title and its value.
#include "engine/core/engine.h"
#include "engine/ui/label.h"

class RecordIndex : public engine::Behaviour {
    ENGINE_COMPONENT(RecordIndex)
public:
    engine::Ref<engine::ui::Label> titleText, valueText;
};
