#pragma once
// A sprite: a picture of an atlas, by name, drawn over the widget's rectangle.
#include <string>

#include "engine/ui/atlas.h"
#include "engine/ui/widget.h"

namespace engine::ui {

class Sprite : public Widget {
    ENGINE_COMPONENT(Sprite)
public:
    enum class Type : int { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillDirection : int { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
    // Mirroring of the picture.
    enum class Flip : int { Nothing = 0, Horizontally = 1, Vertically = 2, Both = 3 };

    Atlas* atlas() const { return atlas_.get(); }
    void SetAtlas(Atlas* a);
    const std::string& spriteName() const { return spriteName_; }
    // Setting the name refreshes the sprite even when it is the name it already shows.
    void SetSpriteName(std::string name);
    // The atlas entry for the current name, or null.
    const AtlasSprite* GetAtlasSprite() const;

    Type type = Type::Simple;
    FillDirection fillDirection = FillDirection::Radial360;
    // Fills from the other end.
    bool invert = false;
    Flip flip = Flip::Nothing;
    float fillAmount() const { return fillAmount_; }
    // Kept within 0..1.
    void SetFillAmount(float v);

    // Sizes a simple or filled sprite to its picture's pixel size (times the atlas's pixel size).
    void MakePixelPerfect() override;

private:
    Ref<Atlas> atlas_;
    std::string spriteName_;
    float fillAmount_ = 1.0f;
};

}  // namespace engine::ui
