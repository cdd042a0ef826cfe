/*
 * Finds sprites by a linear scan on the name, where the first match wins.
 */
#include "engine/ui/atlas.h"

namespace engine::ui {

const AtlasSprite* Atlas::GetSprite(std::string_view spriteName) const {
    for (auto& s : sprites)
        if (s.name == spriteName) return &s;
    return nullptr;
}

AtlasSprite& Atlas::AddSprite(std::string spriteName, int width, int height) {
    for (auto& s : sprites)
        if (s.name == spriteName) {
            // A known name gets the new size in place and keeps its borders.
            s.width = width;
            s.height = height;
            return s;
        }
    // Growing the list can move its records, ending earlier pointers and references.
    sprites.push_back({std::move(spriteName), width, height});
    return sprites.back();
}

std::vector<std::string> Atlas::GetListOfSprites() const {
    std::vector<std::string> out;
    out.reserve(sprites.size());
    for (auto& s : sprites) out.push_back(s.name);
    return out;
}

}  // namespace engine::ui
