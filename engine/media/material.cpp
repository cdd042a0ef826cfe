/*
 * Makes materials, hands them to the media service, which owns them, and gives a renderer its own
 * copy on demand.
 */
#include "engine/media/material.h"

#include <memory>

#include "engine/media/media_service.h"

namespace engine::media {

Material* Material::Create(std::string name) {
    auto m = std::unique_ptr<Material>(new Material());
    m->name = std::move(name);
    return MediaService::Get().Adopt(std::move(m));
}

Material* Material::Copy(const Material* source) {
    if (!source) return nullptr;
    auto m = std::unique_ptr<Material>(new Material(*source));
    m->name = source->name + " (Instance)";
    return MediaService::Get().Adopt(std::move(m));
}

void Material::Destroy(Material* material) {
    if (material) MediaService::Get().Release(material);
}

Material* Renderer::material() {
    Material* shared = sharedMaterial.get();
    if (!shared) return nullptr;
    // own_ matches after the first call, so no second copy is made. If sharedMaterial has since
    // been pointed at another material, that one is copied anew.
    if (own_.get() == shared) return shared;
    Material* copy = Material::Copy(shared);
    own_ = copy;
    sharedMaterial = copy;
    return copy;
}

}  // namespace engine::media
