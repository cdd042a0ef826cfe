#include "foundation/core/ResourcesBytesLoader.h"

#include "engine/ui/sprite.h"
#include "engine/ui/texture_widget.h"
#include "foundation/core/Resources.h"
#include "foundation/core/TextureCustom.h"

using engine::media::Material;
using engine::media::Renderer;
using engine::media::Texture;

namespace foundation {

Texture* LoadBytesPicture(std::string_view path) {
    auto* asset = dynamic_cast<BytesAsset*>(Resources::Load(path, typeid(BytesAsset), true));
    if (!asset) return nullptr;
    return Brivo::TextureCustom::BytesToTexture(asset->bytes, engine::media::FilterMode::Bilinear);
}

PictureFor LoadPictureFor(engine::GameObject* go, std::string_view path) {
    Texture* picture = LoadBytesPicture(path);
    if (!picture) {
        go->SetActive(false);
        return {};
    }
    auto* renderer = go->GetComponent<Renderer>();
    if (!renderer) {
        Texture::Destroy(picture);
        return {};
    }
    return {picture, renderer};
}

void MadeMedia::FreeTexture() {
    Texture::Destroy(texture.get());
    texture = nullptr;
}

void MadeMedia::FreeAll() {
    FreeTexture();
    Material::Destroy(material.get());
    material = nullptr;
}

Material* MadeMedia::CopyMaterial(const Material* source) {
    Material* copy = source ? Material::Copy(source) : Material::Create();
    material = copy;
    return copy;
}

}  // namespace foundation

void ResourcesBytesLoader::OnFirstFrame() {
    if (!init) return;
    init = false;
    Set(assetName);
}

void ResourcesBytesLoader::Set(const std::string& name) {
    assetName = name;
    auto [picture, renderer] = foundation::LoadPictureFor(gameObject(), name);
    if (!picture) return;
    // Only a texture decoded here is freed: the material may show a shared asset.
    made_.FreeTexture();
    if (!renderer->sharedMaterial) renderer->SetMaterial(made_.CopyMaterial(material.get()));
    renderer->sharedMaterial->mainTexture = picture;
    picture->name = name;
    made_.texture = picture;
    // The screen draws widgets only: a texture widget beside the renderer is what shows the page.
    if (auto* widget = GetComponent<engine::ui::TextureWidget>()) widget->SetMainTexture(picture);
    gameObject()->SetActive(true);
}

void ResourcesBytesLoader::UpdateQueue() {
    if (!_renderer) _renderer = GetComponent<Renderer>();
    Renderer* renderer = _renderer.get();
    if (!renderer || !renderer->sharedMaterial || !uiPanel || uiPanel->startingRenderQueue == 3000) return;
    // The copy made here is already this renderer's own; anything else gets its own copy.
    Material* own = renderer->sharedMaterial == made_.material ? made_.material.get() : renderer->material();
    own->renderQueue = uiPanel->startingRenderQueue - 1;
}

void BackgroundLoader::OnFirstFrame() {
    if (!init) return;
    init = false;
    Set();
}

void BackgroundLoader::Set() {
    const std::string name = bgName + std::to_string(bgNo);
    // A picture packed into the sprite sheets shows through a sprite with the renderer or under it:
    // the screen draws widgets only.
    if (auto* sprite = GetComponentInChildren<engine::ui::Sprite>(true)) {
        sprite->SetSpriteName(name);
        gameObject()->SetActive(true);
        return;
    }
    auto [picture, renderer] = foundation::LoadPictureFor(gameObject(), name);
    if (!picture) return;
    // The previous copy and its picture go before the new ones are made.
    made_.FreeAll();
    Material* copy = made_.CopyMaterial(material.get());
    copy->mainTexture = picture;
    made_.texture = picture;
    renderer->SetMaterial(copy);
    gameObject()->SetActive(true);
}
