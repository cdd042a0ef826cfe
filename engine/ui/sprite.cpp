/*
 * Stores a sprite's atlas, picture name and fill, marking the widget as changed when they are set,
 * and takes its pixel size from the atlas entry.
 */
#include "engine/ui/sprite.h"

#include <cmath>

namespace engine::ui {

void Sprite::SetAtlas(Atlas* a) {
    atlas_ = a;
    MarkAsChanged();
}

void Sprite::SetSpriteName(std::string name) {
    spriteName_ = std::move(name);
    MarkAsChanged();
}

const AtlasSprite* Sprite::GetAtlasSprite() const {
    Atlas* a = atlas_.get();
    return a ? a->GetSprite(spriteName_) : nullptr;
}

void Sprite::SetFillAmount(float v) {
    // NaN becomes 0, since it would never equal the stored amount.
    float c = std::isnan(v) ? 0.0f : Mathf::Clamp01(v);
    if (c == fillAmount_) return;
    fillAmount_ = c;
    MarkAsChanged();
}

void Sprite::MakePixelPerfect() {
    if (type != Type::Simple && type != Type::Filled) return;
    const AtlasSprite* s = GetAtlasSprite();
    if (!s) return;
    // Finding an entry proves that atlas_ is set, so it can be used without a check.
    float px = atlas_->pixelSize;
    SetDimensions(Mathf::RoundToInt(s->width * px), Mathf::RoundToInt(s->height * px));
}

}  // namespace engine::ui
