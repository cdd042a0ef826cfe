/*
 * Switches labels between their Japanese and English texts, and skips a label whose current text
 * is neither of them, so text written by other code survives.
 */
#include "app/Caption.h"

#include "app/MainManager.h"

void Caption::Apply(bool japaneseChosen) {
    engine::ui::Label* l = label.get();
    if (!l) return;
    if (l->text() != japanese && l->text() != english) return;
    l->SetText(japaneseChosen ? japanese : english);
}

void Caption::Apply() { Apply(MainManager::Japanese(button)); }

void Caption::ApplyAll(bool buttonFlag, bool japaneseChosen) {
    for (Caption* c : engine::FindObjectsOfTypeAll<Caption>())
        if (c->button == buttonFlag) c->Apply(japaneseChosen);
}
