#pragma once
// Puts pictures stored as image bytes on this object's renderer. ResourcesBytesLoader pages through
// pictures on one material (help pages, tutorial pictures) and draws them just under a widget
// panel; a texture widget on the same object shows the same picture on the screen, at the size the
// scene gives it; BackgroundLoader shows a numbered background (the stage map's). Both hide their object
// while the picture cannot be had (missing, refused during a scene change, not a picture) and free
// what they decoded and copied themselves before they make more.
#include <string>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/media/material.h"
#include "engine/media/texture.h"
#include "engine/ui/panel.h"

namespace foundation {

// The picture of the bytes asset at path, through the cached load with the load stop honoured,
// decoded with bilinear filtering; nothing when it is missing, refused, not bytes or not a picture.
engine::media::Texture* LoadBytesPicture(std::string_view path);

// The picture for a loader's object and the renderer to show it: without a picture the object is
// hidden and both are empty; without a renderer both are empty too.
struct PictureFor {
    engine::media::Texture* picture = nullptr;
    engine::media::Renderer* renderer = nullptr;
};
PictureFor LoadPictureFor(engine::GameObject* go, std::string_view path);

// What a loader made for itself and must free: a copy of its template material and a decoded
// texture. A copied loader starts owning nothing, so it never frees its original's.
struct MadeMedia {
    engine::Ref<engine::media::Material> material;
    engine::Ref<engine::media::Texture> texture;

    MadeMedia() = default;
    MadeMedia(const MadeMedia&) {}
    MadeMedia& operator=(const MadeMedia&) = delete;
    void FreeTexture();
    void FreeAll();
    // A new copy of `source` (a plain material without one), owned from now on.
    engine::media::Material* CopyMaterial(const engine::media::Material* source);
};

}  // namespace foundation

class ResourcesBytesLoader : public engine::Behaviour {
    ENGINE_COMPONENT(ResourcesBytesLoader)
public:
    bool init = false;
    std::string assetName;
    // Copied when the renderer has no material.
    engine::Ref<engine::media::Material> material;
    // The panel under whose widgets the picture draws.
    engine::Ref<engine::ui::Panel> uiPanel;

    void OnFirstFrame() override;
    void OnFrame() override { UpdateQueue(); }
    void OnRemoved() override { made_.FreeAll(); }

    void Set(const std::string& name);
    void UpdateQueue();

    static void RegisterMessages(engine::MessageTable& t) { t.Add("Set", &ResourcesBytesLoader::Set); }

private:
    engine::Ref<engine::media::Renderer> _renderer;
    foundation::MadeMedia made_;
};

class BackgroundLoader : public engine::Behaviour {
    ENGINE_COMPONENT(BackgroundLoader)
public:
    bool init = false;
    int bgNo = 0;
    std::string bgName;
    // Copied on every load.
    engine::Ref<engine::media::Material> material;

    void OnFirstFrame() override;
    void OnRemoved() override { made_.FreeAll(); }

    // Shows bgName followed by the decimal bgNo: through a sprite on the object or under it when there
    // is one (the sprite sheets' picture of that name), else the bytes picture on the renderer.
    void Set();
    void Set(int no) {
        bgNo = no;
        Set();
    }

private:
    foundation::MadeMedia made_;
};
