/*
 * Builds one skinned mesh from several mesh filters in two passes: the first picks the usable
 * sources and counts their sizes, the second appends their data. Each source becomes one bone, and
 * its vertices are bound wholly to that bone.
 */
#include "foundation/ui/MeshMerger.h"

using engine::media::BoneWeight;
using engine::media::Matrix4x4;
using engine::media::Mesh;
using engine::media::MeshFilter;

engine::media::SkinnedMeshRenderer* MeshMerger::Regist(const std::vector<engine::Component*>& components) {
    // The components passed in are searched only while meshFilters is empty; a list already
    // filled, by the scene or an earlier call, is used as it stands.
    if (meshFilters.empty())
        for (engine::Component* c : components)
            if (auto* filter = dynamic_cast<MeshFilter*>(c)) meshFilters.emplace_back(filter);

    // A filter that is gone or holds no mesh adds nothing.
    std::vector<MeshFilter*> sources;
    size_t vertexTotal = 0, indexTotal = 0;
    for (auto& f : meshFilters) {
        if (!f || !f->sharedMesh) continue;
        sources.push_back(f.get());
        vertexTotal += f->sharedMesh->vertices.size();
        indexTotal += f->sharedMesh->triangles.size();
    }
    if (sources.empty()) return nullptr;
    if (!material)
        if (auto* r = sources.front()->GetComponent<engine::media::Renderer>()) material = r->sharedMaterial;

    Mesh* merged = Mesh::Create(gameObject()->name);
    merged->vertices.reserve(vertexTotal);
    merged->normals.reserve(vertexTotal);
    merged->uv.reserve(vertexTotal);
    merged->boneWeights.reserve(vertexTotal);
    merged->triangles.reserve(indexTotal);
    std::vector<engine::Ref<engine::GameObject>> bones;
    for (MeshFilter* filter : sources) {
        const Mesh& part = *filter->sharedMesh;
        const int bone = static_cast<int>(bones.size());
        // Taken before this part's vertices are appended, since its triangles count from its own
        // vertex 0. After a first part of 4 vertices, index 0 of the second becomes 4.
        const int base = merged->vertexCount();
        for (int index : part.triangles) merged->triangles.push_back(index + base);
        bones.emplace_back(filter->gameObject());
        // Vertices stay in their source's local space, so an identity bind pose lets the bone's
        // transform alone place them. Bones and bind poses grow together, one per source, to keep
        // their indices equal.
        merged->bindposes.push_back(Matrix4x4::identity());
        for (const engine::Vector3& v : part.vertices) {
            merged->vertices.push_back(v);
            BoneWeight w;
            w.boneIndex0 = bone;
            w.weight0 = 1;
            merged->boneWeights.push_back(w);
        }
        merged->normals.insert(merged->normals.end(), part.normals.begin(), part.normals.end());
        merged->uv.insert(merged->uv.end(), part.uv.begin(), part.uv.end());
    }

    auto* renderer = gameObject()->AddComponent<engine::media::SkinnedMeshRenderer>();
    renderer->sharedMesh = merged;
    renderer->bones = std::move(bones);
    renderer->SetMaterial(material.get());
    return renderer;
}
