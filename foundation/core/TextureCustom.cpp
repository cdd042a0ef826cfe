#include "foundation/core/TextureCustom.h"

namespace Brivo {

TextureCustom::Texture* TextureCustom::ToTexture(const BytesAsset& asset, FilterMode filterMode) {
    return ToTexture(asset, TextureFormat::RGBA32, filterMode);
}

TextureCustom::Texture* TextureCustom::ToTexture(const BytesAsset& asset, TextureFormat textureFormat,
                                                 FilterMode filterMode) {
    if (!asset) return nullptr;
    return BytesToTexture(*asset, textureFormat, filterMode);
}

TextureCustom::Texture* TextureCustom::BytesToTexture(const std::vector<uint8_t>& bytes, TextureFormat textureFormat,
                                                      FilterMode filterMode) {
    if (bytes.empty()) return nullptr;
    Texture* texture = Texture::Create(1, 1, textureFormat, false);
    // A picture that does not decode gives nothing rather than a blank 1 x 1 texture that
    // callers would show as if it were the picture; LoadImage has logged why.
    if (!texture->LoadImage(bytes)) {
        Texture::Destroy(texture);
        return nullptr;
    }
    texture->filterMode = filterMode;
    return texture;
}

TextureCustom::Texture* TextureCustom::BytesToTexture(const std::vector<uint8_t>& bytes, FilterMode filterMode) {
    return BytesToTexture(bytes, TextureFormat::RGBA32, filterMode);
}

TextureCustom::Texture* TextureCustom::BytesToTexture(const BytesAsset& asset, FilterMode filterMode) {
    return ToTexture(asset, filterMode);
}

TextureCustom::Texture* TextureCustom::TextDataToTexture(const BytesAsset& asset, FilterMode filterMode) {
    return ToTexture(asset, filterMode);
}

}  // namespace Brivo
