/*
 * Creates meshes owned by the media service; callers hold a plain pointer, valid until the mesh is
 * released.
 */
#include "engine/media/mesh.h"

#include <memory>

#include "engine/media/media_service.h"

namespace engine::media {

Mesh* Mesh::Create(std::string name) {
    auto m = std::unique_ptr<Mesh>(new Mesh());
    m->name = std::move(name);
    return MediaService::Get().Adopt(std::move(m));
}

void Mesh::Destroy(Mesh* mesh) {
    if (mesh) MediaService::Get().Release(mesh);
}

}  // namespace engine::media
