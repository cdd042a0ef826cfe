#pragma once
// Combines the meshes of several objects into one skinned mesh on its own object: drawn at once,
// while every part still follows its own source object (each source is the bone of its vertices).
// Nothing in the game calls it.
#include <vector>

#include "engine/core/engine.h"
#include "engine/media/material.h"
#include "engine/media/mesh.h"

class MeshMerger : public engine::Behaviour {
    ENGINE_COMPONENT(MeshMerger)
public:
    std::vector<engine::Ref<engine::media::MeshFilter>> meshFilters;
    // The first filter's renderer's material when empty.
    engine::Ref<engine::media::Material> material;

    // The renderer made, or nothing when there was no mesh to combine.
    engine::media::SkinnedMeshRenderer* Regist(const std::vector<engine::Component*>& components);
};
