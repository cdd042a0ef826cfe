#pragma once
// The base of the media assets (textures, materials, clips, controllers): made and kept by the
// media part (media_service.h), and freed either by their own Destroy or by the engine's
// engine::Destroy / engine::DestroyImmediate, as any object is.
#include "engine/core/object.h"

namespace engine::media {

class MediaAsset : public Object {
public:
    // Frees the asset through the media part that keeps it; false when no media part keeps it.
    bool OnDestroyRequested() override;

protected:
    MediaAsset() = default;
};

}  // namespace engine::media
