/*
 * Holds the icon's rotation at zero late in each frame.
 */
#include "economy/RouletteTarget.h"

void RouletteTarget::OnLateFrame() {
    if (engine::GameObject* item = itemObject.get()) item->transform().SetEulerAngles({0, 0, 0});
}
