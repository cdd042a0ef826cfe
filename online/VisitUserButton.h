#pragma once
// One house of the visit list: the friend's name, a dog of the friend's breed and the friend's bed.
// A tap visits that friend's room.
#include "engine/core/engine.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

class CatManager;
class VisitManager;

class VisitUserButton : public engine::Behaviour {
    ENGINE_COMPONENT(VisitUserButton)
public:
    engine::Ref<VisitManager> visitManager;
    engine::Ref<CatManager> cat;
    engine::Ref<engine::ui::Sprite> bed;
    engine::Ref<engine::ui::Label> userName;
    int userId = 0;
    int catId = 1;
    int bedId = 1;

    void OnClick();
    void OnFirstFrame() override;
    static void RegisterMessages(engine::MessageTable& t);
};
