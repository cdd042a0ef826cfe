#pragma once
// Mirrors one label on another every frame: `textMesh` shows the text of `uiLabel`.
#include "engine/core/engine.h"
#include "engine/ui/label.h"

class InputName : public engine::Behaviour {
    ENGINE_COMPONENT(InputName)
public:
    engine::Ref<engine::ui::Label> textMesh;
    engine::Ref<engine::ui::Label> uiLabel;

    void OnFrame() override {
        engine::ui::Label* to = textMesh.get();
        const engine::ui::Label* from = uiLabel.get();
        if (to && from && to->text() != from->text()) to->SetText(from->text());
    }
};
