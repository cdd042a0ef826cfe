#pragma once
// Materials and renderers. A material is a media asset handled by identity: two Ref<Material>
// are equal only when they name the same material, however alike their settings.
#include <string>

#include "engine/core/engine.h"
#include "engine/media/media_asset.h"
#include "engine/media/texture.h"

namespace engine::media {

class Material : public MediaAsset {
public:
    static Material* Create(std::string name = "Material");
    // A new material with the source's settings (the same texture, not a copy of it).
    static Material* Copy(const Material* source);
    static void Destroy(Material* material);

    std::string name;
    Ref<Texture> mainTexture;
    Color color = Color::white();
    // Drawing order among materials; 3000 is the queue of see-through pictures, where widgets draw.
    int renderQueue = 3000;

private:
    Material() = default;
    Material(const Material& o)
        : MediaAsset(), name(o.name), mainTexture(o.mainTexture), color(o.color), renderQueue(o.renderQueue) {}
};

// Shows its object with a material. The shared material may be used by many renderers;
// material() gives this renderer a copy of its own on first use, as editing one renderer's
// look must not change the others.
class Renderer : public Behaviour {
    ENGINE_COMPONENT(Renderer)
public:
    Renderer() = default;
    // A copied renderer shares the original's material; its own copy is made when it asks.
    Renderer(const Renderer& o) : Behaviour(o), sharedMaterial(o.sharedMaterial), sortingOrder(o.sortingOrder) {}

    Ref<Material> sharedMaterial;
    int sortingOrder = 0;

    // This renderer's own material (a copy of the shared one, made once, then shared by it);
    // nullptr without a shared material.
    Material* material();
    // Sets the shared material; nullptr removes it.
    void SetMaterial(Material* m) { sharedMaterial = m; }

private:
    Ref<Material> own_;
};

}  // namespace engine::media
