#pragma once
// The share button: the text it shares and the service icons it shows.
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/sprite.h"

class NormalTweetButton : public engine::Behaviour {
    ENGINE_COMPONENT(NormalTweetButton)
public:
    std::string text;
    std::vector<engine::Ref<engine::ui::Sprite>> socialIconList;
};
