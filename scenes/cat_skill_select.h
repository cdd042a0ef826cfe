#pragma once
// The skill chooser of a screen: the skill dog's button with its cool-down, the chooser window with its
// template icon, and the unlock dialog whose short coins open the screen's coin shop.
#include "engine/core/engine.h"

class CatSkillSelectWindow;
class MessageWindow;

namespace scenes {

// Adds the chooser under the screen's widget root.
CatSkillSelectWindow* AddCatSkillSelect(engine::GameObject* root, MessageWindow* coinShopWindow);

}  // namespace scenes
