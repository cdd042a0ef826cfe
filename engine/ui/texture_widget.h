#pragma once
// A texture widget: shows a whole picture (a texture object of the media part) over its rectangle.
#include "engine/ui/widget.h"

namespace engine::ui {

class TextureWidget : public Widget {
    ENGINE_COMPONENT(TextureWidget)
public:
    // The picture and its pixel size; the widget does not own the picture.
    Object* mainTexture() const { return texture_.get(); }
    void SetTexture(Object* texture, int pixelWidth, int pixelHeight);
    int textureWidth() const { return textureWidth_; }
    int textureHeight() const { return textureHeight_; }

    // Sizes the widget to the picture's pixel size.
    void MakePixelPerfect() override;

private:
    Ref<Object> texture_;
    int textureWidth_ = 0;
    int textureHeight_ = 0;
};

}  // namespace engine::ui
