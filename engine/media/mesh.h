#pragma once
// Meshes as data: vertices, normals, texture coordinates and triangles, with bone weights and
// bind poses for skinning. Nothing is drawn; a mesh filter holds a mesh for its object and a
// skinned renderer shows one mesh whose parts follow their bone objects.
#include <array>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/media/material.h"
#include "engine/media/media_asset.h"

namespace engine::media {

// Column-major 4 x 4 matrix; only what bind poses need.
struct Matrix4x4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    static Matrix4x4 identity() { return {}; }
    bool operator==(const Matrix4x4& o) const = default;
};

// Up to four bones per vertex; the weights add up to 1.
struct BoneWeight {
    int boneIndex0 = 0, boneIndex1 = 0, boneIndex2 = 0, boneIndex3 = 0;
    float weight0 = 0, weight1 = 0, weight2 = 0, weight3 = 0;
    bool operator==(const BoneWeight& o) const = default;
};

class Mesh : public MediaAsset {
public:
    static Mesh* Create(std::string name = "Mesh");
    static void Destroy(Mesh* mesh);

    std::string name;
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    // Three vertex indices per triangle.
    std::vector<int> triangles;
    // One per vertex when skinned.
    std::vector<BoneWeight> boneWeights;
    // One per bone: from the mesh's space into the bone's.
    std::vector<Matrix4x4> bindposes;

    int vertexCount() const { return static_cast<int>(vertices.size()); }

private:
    Mesh() = default;
};

// Holds the mesh its object shows (through a renderer on the same object).
class MeshFilter : public Behaviour {
    ENGINE_COMPONENT(MeshFilter)
public:
    Ref<Mesh> sharedMesh;
};

// Shows a mesh whose vertices follow the bones their weights name.
class SkinnedMeshRenderer : public Renderer {
    ENGINE_COMPONENT(SkinnedMeshRenderer)
public:
    Ref<Mesh> sharedMesh;
    // Bone i is the object whose transform moves the vertices weighted to i.
    std::vector<Ref<GameObject>> bones;
};

}  // namespace engine::media
