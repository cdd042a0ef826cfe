/*
 * Merges several small meshes into one skinned mesh and checks its buffers, bones and material.
 * The Part helper builds the source objects, and the tests pass their filters to Regist or set
 * them on the component beforehand. The parts have different vertex counts, so the result shows
 * which of them were used and in what order.
 */
#include <vector>

#include "engine/core/engine.h"
#include "engine/media/material.h"
#include "engine/media/mesh.h"
#include "foundation/ui/MeshMerger.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::media::Mesh;
using engine::media::MeshFilter;

class MeshMergerTest : public testsupport::EngineTest {
protected:
    // A part with one triangle (three vertices) or a quad (four vertices, two triangles).
    MeshFilter* Part(const char* name, int vertices, engine::media::Material* material = nullptr) {
        auto* go = engine::GameObject::Create(name);
        Mesh* mesh = Mesh::Create(name);
        for (int i = 0; i < vertices; ++i) {
            mesh->vertices.push_back({float(i), 0, 0});
            mesh->normals.push_back({0, 0, -1});
            // The u value repeats the vertex index, so a vertex can be recognised after the merge:
            // uv[4] being (0, 1) marks the first vertex of the second part.
            mesh->uv.push_back({float(i), 1});
        }
        // Any count other than 3 gets the quad's indices, which go up to 3, so a part needs either
        // three vertices or at least four.
        mesh->triangles = vertices == 3 ? std::vector<int>{0, 1, 2} : std::vector<int>{0, 1, 2, 0, 2, 3};
        auto* filter = go->AddComponent<MeshFilter>();
        filter->sharedMesh = mesh;
        // Without a material the part gets no renderer at all, so the merger also meets parts it
        // cannot take a material from.
        if (material) go->AddComponent<engine::media::Renderer>()->SetMaterial(material);
        return filter;
    }
};

TEST_F(MeshMergerTest, ThePartsBecomeOneSkinnedMeshWithABonePerPart) {
    auto* material = engine::media::Material::Create("Parts");
    MeshFilter* quad = Part("Quad", 4, material);
    MeshFilter* tri = Part("Tri", 3);
    auto* merger = engine::GameObject::Create("Merged")->AddComponent<MeshMerger>();
    auto* renderer = merger->Regist({quad, tri});
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->gameObject(), merger->gameObject());
    EXPECT_EQ(renderer->sharedMaterial.get(), material);
    const Mesh& mesh = *renderer->sharedMesh;
    EXPECT_EQ(mesh.name, "Merged");
    EXPECT_EQ(mesh.vertexCount(), 7);
    // The triangle's indices 0, 1, 2 move up by the quad's four vertices to 4, 5, 6. Unshifted,
    // they would draw the quad's corners again.
    EXPECT_EQ(mesh.triangles, (std::vector<int>{0, 1, 2, 0, 2, 3, 4, 5, 6}));
    EXPECT_EQ(mesh.normals.size(), 7u);
    EXPECT_EQ(mesh.uv[4], engine::Vector2(0, 1));
    ASSERT_EQ(renderer->bones.size(), 2u);
    EXPECT_EQ(renderer->bones[0].get(), quad->gameObject());
    EXPECT_EQ(renderer->bones[1].get(), tri->gameObject());
    // With identity bind poses the vertices stay in their part's local space, and the bone, which
    // is the part's own object, places them in the world.
    EXPECT_EQ(mesh.bindposes, std::vector<engine::media::Matrix4x4>(2, engine::media::Matrix4x4::identity()));
    ASSERT_EQ(mesh.boneWeights.size(), 7u);
    // Vertex 3 is the quad's last and vertex 4 the triangle's first, so the bone index has to
    // change exactly between them.
    EXPECT_EQ(mesh.boneWeights[3].boneIndex0, 0);
    EXPECT_EQ(mesh.boneWeights[4].boneIndex0, 1);
    EXPECT_FLOAT_EQ(mesh.boneWeights[6].weight0, 1);
}

TEST_F(MeshMergerTest, FiltersSetInTheSceneWinAndEmptyOnesAddNothing) {
    MeshFilter* quad = Part("Quad", 4);
    MeshFilter* tri = Part("Tri", 3);
    auto* empty = engine::GameObject::Create("Empty")->AddComponent<MeshFilter>();
    auto* merger = engine::GameObject::Create("Merged")->AddComponent<MeshMerger>();
    merger->meshFilters = {empty, tri};
    auto* renderer = merger->Regist({quad});
    ASSERT_NE(renderer, nullptr);
    // Three vertices mean that the triangle alone was merged: the quad passed in was ignored
    // because the list was already set, and the filter without a mesh added neither vertices nor a
    // bone.
    EXPECT_EQ(renderer->sharedMesh->vertexCount(), 3);
    EXPECT_EQ(renderer->bones.size(), 1u);
    EXPECT_EQ(renderer->sharedMaterial.get(), nullptr);

    auto* nothing = engine::GameObject::Create("Nothing")->AddComponent<MeshMerger>();
    EXPECT_EQ(nothing->Regist({empty}), nullptr);
    // The renderer must not be added before it is known that there is something to merge, or an
    // empty one would stay on the object.
    EXPECT_EQ(nothing->GetComponent<engine::media::SkinnedMeshRenderer>(), nullptr);
}

}  // namespace
