#pragma once
// An atlas: a named set of pictures with their pixel sizes. It sits on an object (usually a prefab
// original loaded by path) and sprites refer to it.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"

namespace engine::ui {

struct AtlasSprite {
    std::string name;
    int width = 0;  // pixels
    int height = 0;
    // Borders of a sliced picture, in pixels.
    int borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;
};

class Atlas : public Component {
    ENGINE_COMPONENT(Atlas)
public:
    // Widget units per picture pixel.
    float pixelSize = 1.0f;
    std::vector<AtlasSprite> sprites;

    // The atlas's name is its object's name.
    const std::string& atlasName() const { return name(); }
    const AtlasSprite* GetSprite(std::string_view spriteName) const;
    AtlasSprite& AddSprite(std::string spriteName, int width, int height);
    std::vector<std::string> GetListOfSprites() const;
};

}  // namespace engine::ui
