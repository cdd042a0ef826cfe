#pragma once
// A texture widget: shows a whole picture (a texture of the media part) over its rectangle.
#include "engine/media/texture.h"
#include "engine/ui/widget.h"

namespace engine::ui {

class TextureWidget : public Widget {
    ENGINE_COMPONENT(TextureWidget)
public:
    // The picture; the widget does not own it, and shows nothing of it once it is destroyed.
    media::Texture* mainTexture() const { return texture_.get(); }
    void SetMainTexture(media::Texture* texture);
    // The picture's pixel size; 0 without a picture.
    int textureWidth() const { return texture_ ? texture_->width() : 0; }
    int textureHeight() const { return texture_ ? texture_->height() : 0; }

    // Sizes the widget to the picture's pixel size.
    void MakePixelPerfect() override;

private:
    Ref<media::Texture> texture_;
};

}  // namespace engine::ui
