#pragma once
// The older texture helpers: the same members as Brivo::TextureCustom, a bytes decoder, and named
// texture look-ups in stored asset lists.
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "foundation/core/Resources.h"
#include "foundation/core/TextureCustom.h"

namespace Brightvale::Basic {

// The six members of Brivo::TextureCustom, by the same names.
class Texture : public Brivo::TextureCustom {};

}  // namespace Brightvale::Basic

namespace Brivo {

class ByteCustom {
public:
    using Texture = engine::media::Texture;
    static Texture* ToTexture(const std::vector<uint8_t>& bytes, engine::media::TextureFormat textureFormat,
                              engine::media::FilterMode filterMode) {
        return TextureCustom::BytesToTexture(bytes, textureFormat, filterMode);
    }
    // A 32-bit ARGB texture with trilinear filtering.
    static Texture* ToTexture(const std::vector<uint8_t>& bytes) {
        return ToTexture(bytes, engine::media::TextureFormat::ARGB32, engine::media::FilterMode::Trilinear);
    }
};

namespace DataAsset {

// A stored list of bytes assets (encoded pictures).
struct TextData {
    std::vector<BytesAsset*> asset;
    // The first entry named `name`, decoded with trilinear filtering; nothing when none matches.
    engine::media::Texture* GetTexture(const std::string& name) const {
        for (const BytesAsset* entry : asset)
            if (entry && entry->name == name)
                return TextureCustom::ToTexture(std::optional<std::vector<uint8_t>>(entry->bytes),
                                                engine::media::FilterMode::Trilinear);
        return nullptr;
    }
};

// A stored list of engine objects.
struct ObjectPool {
    std::vector<engine::Object*> asset;
    // The first entry named `name` that is a texture.
    engine::media::Texture* GetTexture(const std::string& name) const {
        for (engine::Object* entry : asset)
            if (auto* texture = dynamic_cast<engine::media::Texture*>(entry); texture && texture->name == name)
                return texture;
        return nullptr;
    }
};

}  // namespace DataAsset
}  // namespace Brivo
