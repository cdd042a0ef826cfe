/*
 * Pictures stored as PNG bytes are loaded onto a renderer's material, and the tests check which
 * picture shows, what gets freed and when the object is hidden. The fixture stores pictures that
 * differ in width, so a width read back through renderer, material and texture identifies the
 * picture. Loaders start from a template material, or reuse the one the renderer already has.
 * References that turn empty and the engine's asset count show whether replaced pictures and
 * materials were released.
 */
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/media/material.h"
#include "engine/media/media_service.h"
#include "engine/media/texture.h"
#include "engine/resources/assets.h"
#include "engine/ui/capture/screen_capture.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "engine/ui/texture_widget.h"
#include "foundation/core/Resources.h"
#include "foundation/core/ResourcesBytesLoader.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::media::Material;
using engine::media::Renderer;
using engine::media::Texture;

class BytesLoaderTest : public testsupport::EngineTest {
protected:
    // Stores a PNG of the given width (height 1) at path.
    static void StorePicture(const std::string& path, int width) {
        // The width is the picture's identity in these tests, so pictures used in one test need
        // different widths.
        Texture* t = Texture::Create(width, 1);
        engine::Assets::RegisterBytes(path, t->EncodeToPNG());
        // Only the encoded bytes stay registered; the source picture is freed so that it does not
        // weigh on the asset counts.
        Texture::Destroy(t);
    }
    template <class L>
    L* MakeLoader(Material* shared = nullptr) {
        engine::BuildScope scope;
        engine::GameObject* go = engine::GameObject::Create("Picture");
        // Without an argument the renderer has no material, and the loader has to make its own
        // from the template.
        go->AddComponent<Renderer>()->SetMaterial(shared);
        auto* loader = go->AddComponent<L>();
        loader->material = templateMaterial;
        return loader;
    }
    static int TextureWidth(engine::Component* c) {
        Renderer* r = c->GetComponent<Renderer>();
        // A missing link in the chain gives 0, which no stored picture has as its width.
        return r && r->sharedMaterial && r->sharedMaterial->mainTexture ? r->sharedMaterial->mainTexture->width() : 0;
    }
    static size_t Assets() { return engine::media::MediaService::Get().assetCount(); }

    engine::Ref<Material> templateMaterial = Material::Create("template");
};

TEST_F(BytesLoaderTest, TheBackgroundIsTheNameWithTheNumberAppended) {
    StorePicture("Map/bg5", 5);
    StorePicture("Map/bg12", 12);
    auto* loader = MakeLoader<BackgroundLoader>();
    loader->bgName = "Map/bg";
    loader->Set(5);
    EXPECT_EQ(TextureWidth(loader), 5);
    EXPECT_TRUE(loader->gameObject()->activeSelf());
    loader->Set(12);
    EXPECT_EQ(TextureWidth(loader), 12);
    // No picture 7: hidden, and shown again by the next picture.
    loader->Set(7);
    EXPECT_FALSE(loader->gameObject()->activeSelf());
    loader->Set(5);
    EXPECT_TRUE(loader->gameObject()->activeSelf());
    Renderer* r = loader->GetComponent<Renderer>();
    // The loader works on a copy, so the template shared by other objects keeps its own picture.
    EXPECT_NE(r->sharedMaterial, templateMaterial);
    EXPECT_EQ(r->sharedMaterial->name, "template (Instance)");
}

TEST_F(BytesLoaderTest, ASpriteBesideTheRendererShowsTheBackgroundFromTheSheets) {
    auto* loader = MakeLoader<BackgroundLoader>();
    auto* sprite = loader->gameObject()->AddComponent<engine::ui::Sprite>();
    // Starts hidden, so the check below proves that Set shows the object on the sprite path too.
    loader->gameObject()->SetActive(false);
    loader->bgName = "bg_s_";
    loader->Set(3);
    EXPECT_EQ(sprite->spriteName(), "bg_s_3");
    EXPECT_TRUE(loader->gameObject()->activeSelf());
    EXPECT_EQ(TextureWidth(loader), 0) << "no bytes picture is decoded for a sheet picture";
}

TEST_F(BytesLoaderTest, RepeatedBackgroundsKeepOneCopyAndOnePicture) {
    StorePicture("Map/bg1", 3);
    auto* loader = MakeLoader<BackgroundLoader>();
    loader->bgName = "Map/bg";
    loader->Set(1);
    // Taken after the first Set, so cached bytes and the first copy are already in the count.
    const size_t after = Assets();
    engine::Ref<Material> first = loader->GetComponent<Renderer>()->sharedMaterial;
    for (int i = 0; i < 10; ++i) loader->Set(1);
    EXPECT_EQ(Assets(), after);
    // The first material copy is gone: a repeated Set replaces the copy and frees the old one,
    // which is why the count stays level.
    EXPECT_FALSE(first);
    // Removing the loader frees what it made.
    engine::DestroyImmediate(loader);
    // The two assets freed are the material copy and the decoded picture; the cached bytes stay.
    EXPECT_EQ(Assets(), after - 2);
}

TEST_F(BytesLoaderTest, PagingReplacesTheDecodedPictureOnOneMaterial) {
    StorePicture("Help/page1", 4);
    StorePicture("Help/page2", 6);
    auto* loader = MakeLoader<ResourcesBytesLoader>();
    loader->Set("Help/page1");
    Renderer* r = loader->GetComponent<Renderer>();
    // Both references turn empty when their object is destroyed, so they tell reuse from
    // replacement further down.
    engine::Ref<Material> copy = r->sharedMaterial;
    engine::Ref<Texture> page1 = copy->mainTexture;
    ASSERT_TRUE(page1);
    const size_t after = Assets();
    loader->Set("Help/page2");
    // Unlike the background loader, paging keeps one material and swaps the picture on it.
    EXPECT_EQ(r->sharedMaterial, copy);
    EXPECT_FALSE(page1);
    EXPECT_EQ(TextureWidth(loader), 6);
    EXPECT_EQ(loader->assetName, "Help/page2");
    // One more bytes asset is cached; the picture count stays.
    EXPECT_EQ(Assets(), after + 1);
}

TEST_F(BytesLoaderTest, APictureTheLoaderDidNotDecodeIsLeftAlone) {
    StorePicture("Help/page1", 4);
    engine::Ref<Texture> shared = Texture::Create(2, 2);
    Material* sceneMaterial = Material::Create("scene");
    sceneMaterial->mainTexture = shared;
    // The renderer already has a material here, so the loader has no need of a copy and changes
    // the scene's own.
    auto* loader = MakeLoader<ResourcesBytesLoader>(sceneMaterial);
    loader->Set("Help/page1");
    // The loader frees only pictures it decoded itself; this one may still be in use elsewhere.
    EXPECT_TRUE(shared);
    EXPECT_EQ(loader->GetComponent<Renderer>()->sharedMaterial, sceneMaterial);
    EXPECT_EQ(TextureWidth(loader), 4);
}

TEST_F(BytesLoaderTest, APictureThatCannotBeHadHidesTheObject) {
    StorePicture("Help/page1", 4);
    // The path exists, but these four bytes are not a picture, so the failure comes from decoding
    // rather than from the lookup.
    engine::Assets::RegisterBytes("Help/broken", {1, 2, 3, 4});
    auto* loader = MakeLoader<ResourcesBytesLoader>();
    for (const char* path : {"Help/none", "Help/broken"}) {
        SCOPED_TRACE(path);
        // Shown again before each attempt, or the second path would pass on the hiding done by the
        // first.
        loader->gameObject()->SetActive(true);
        loader->Set(path);
        EXPECT_FALSE(loader->gameObject()->activeSelf());
    }
    // Refused while a scene change is pending, then shown once loads are open.
    Resources::LoadStop = true;
    loader->Set("Help/page1");
    EXPECT_FALSE(loader->gameObject()->activeSelf());
    // The flag is static, so it has to be lowered again for this load and for later tests.
    Resources::LoadStop = false;
    loader->Set("Help/page1");
    EXPECT_TRUE(loader->gameObject()->activeSelf());
    EXPECT_EQ(TextureWidth(loader), 4);
}

// The screen draws widgets, not renderers: a page reaches the screen through the texture widget on
// the loader's object, page after page, and never as the freed picture of the page before.
TEST_F(BytesLoaderTest, ATextureWidgetBesideTheRendererShowsEachPage) {
    StorePicture("Help/page1", 4);
    StorePicture("Help/page2", 6);
    auto* loader = MakeLoader<ResourcesBytesLoader>();
    auto* widget = loader->gameObject()->AddComponent<engine::ui::TextureWidget>();
    widget->SetDimensions(120, 200);
    loader->Set("Help/page1");
    Frames(1);
    Renderer* r = loader->GetComponent<Renderer>();
    EXPECT_EQ(widget->mainTexture(), r->sharedMaterial->mainTexture.get());
    EXPECT_EQ(widget->textureWidth(), 4);
    EXPECT_NE(engine::ui::ScreenCapture::Listing().find("texture \"Picture\""), std::string::npos);
    loader->Set("Help/page2");
    // Checked without a frame in between: the widget must not point at the freed first page even
    // for a moment.
    EXPECT_EQ(widget->mainTexture(), r->sharedMaterial->mainTexture.get());
    EXPECT_EQ(widget->textureWidth(), 6);
    // The scene's size stays: the page is drawn over the rectangle the scene gives it.
    EXPECT_EQ(widget->width(), 120);
    EXPECT_EQ(widget->height(), 200);
}

TEST_F(BytesLoaderTest, InitLoadsTheAssetOnTheFirstFrame) {
    StorePicture("Help/page1", 4);
    ResourcesBytesLoader* loader;
    {
        // The flag and the name are set while the object is still being built, before its first
        // frame looks at them.
        engine::BuildScope scope;
        engine::GameObject* go = engine::GameObject::Create("Picture");
        go->AddComponent<Renderer>();
        loader = go->AddComponent<ResourcesBytesLoader>();
        loader->init = true;
        loader->assetName = "Help/page1";
    }
    Frames(1);
    // The flag is cleared once it has been acted on.
    EXPECT_FALSE(loader->init);
    EXPECT_EQ(TextureWidth(loader), 4);
}

TEST_F(BytesLoaderTest, ThePictureDrawsJustUnderItsPanel) {
    StorePicture("Help/page1", 4);
    auto* panel = engine::GameObject::Create("Panel")->AddComponent<engine::ui::Panel>();
    // 3100 gives 3099, one below the panel. 3000 stays 3000, so the result does not drop below
    // that value.
    for (int startingQueue : {3000, 3100}) {
        SCOPED_TRACE(startingQueue);
        panel->startingRenderQueue = startingQueue;
        auto* loader = MakeLoader<ResourcesBytesLoader>();
        loader->uiPanel = panel;
        loader->Set("Help/page1");
        Frames(1);
        Renderer* r = loader->GetComponent<Renderer>();
        EXPECT_EQ(r->sharedMaterial->renderQueue, startingQueue == 3000 ? 3000 : 3099);
        // Changing the draw order must not cost the material its picture.
        EXPECT_EQ(r->sharedMaterial->mainTexture->width(), 4);
    }
}

}  // namespace
