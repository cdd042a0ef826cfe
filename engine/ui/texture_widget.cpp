/*
 * Keeps the shown texture and sizes the widget from it; without a texture, MakePixelPerfect leaves
 * the size alone.
 */
#include "engine/ui/texture_widget.h"

namespace engine::ui {

void TextureWidget::SetMainTexture(media::Texture* texture) {
    texture_ = texture;
    MarkAsChanged();
}

void TextureWidget::MakePixelPerfect() {
    if (!texture_) return;
    SetDimensions(textureWidth(), textureHeight());
}

}  // namespace engine::ui
