#include "engine/ui/texture_widget.h"

namespace engine::ui {

void TextureWidget::SetTexture(Object* texture, int pixelWidth, int pixelHeight) {
    texture_ = texture;
    textureWidth_ = pixelWidth < 0 ? 0 : pixelWidth;
    textureHeight_ = pixelHeight < 0 ? 0 : pixelHeight;
    MarkAsChanged();
}

void TextureWidget::MakePixelPerfect() {
    if (!texture_ || textureWidth_ <= 0 || textureHeight_ <= 0) return;
    SetDimensions(textureWidth_, textureHeight_);
}

}  // namespace engine::ui
