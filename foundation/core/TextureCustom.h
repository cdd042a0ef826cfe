#pragma once
// Decoding encoded pictures (PNG or JPEG bytes) into textures.
//
// A bytes asset is what engine::Assets::LoadBytes returns for a stored asset of raw bytes:
// empty when there is none. Every operation gives nothing for an absent asset, for no bytes,
// and for bytes that do not decode (damaged, or larger than the decoder's size limit); the
// reason for the last is in the engine's log. A texture given back belongs to the engine's
// media part: engine::media::Texture::Destroy frees it.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/media/texture.h"

namespace Brivo {

class TextureCustom {
public:
    using BytesAsset = std::optional<std::vector<uint8_t>>;
    using Texture = engine::media::Texture;
    using TextureFormat = engine::media::TextureFormat;
    using FilterMode = engine::media::FilterMode;

    // The asset's bytes decoded into a 32-bit RGBA texture.
    static Texture* ToTexture(const BytesAsset& asset, FilterMode filterMode);
    static Texture* ToTexture(const BytesAsset& asset, TextureFormat textureFormat, FilterMode filterMode);

    // The decoder: a texture in `textureFormat`, without mipmaps, of the picture's size.
    static Texture* BytesToTexture(const std::vector<uint8_t>& bytes, TextureFormat textureFormat,
                                   FilterMode filterMode);
    static Texture* BytesToTexture(const std::vector<uint8_t>& bytes, FilterMode filterMode);

    // The same as ToTexture(asset, filterMode).
    static Texture* BytesToTexture(const BytesAsset& asset, FilterMode filterMode);
    static Texture* TextDataToTexture(const BytesAsset& asset, FilterMode filterMode);
};

}  // namespace Brivo
