/*
 * Checks that the engine's general Destroy calls also work on media assets. A table of factories
 * makes two assets of each listed kind, one destroyed at once and one at the end of the frame, and
 * the service's asset count must return to where it began. The second test follows refs held by a
 * material and a renderer, which must turn empty when their target goes.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/media/animator_controller.h"
#include "engine/media/audio.h"
#include "engine/media/material.h"
#include "engine/media/media_service.h"
#include "engine/media/texture.h"
#include "tests/support/engine_fixture.h"

namespace {

namespace media = engine::media;

using AssetDestroyTest = testsupport::EngineTest;

struct AssetCase {
    const char* kind;
    std::function<engine::Object*()> make;
};

// The entries are factories rather than finished assets because the test needs two fresh objects
// of a kind and a count taken before they exist.
std::vector<AssetCase> Cases() {
    return {
        {"texture", [] { return media::Texture::Create(4, 4); }},
        {"material", [] { return media::Material::Create("m"); }},
        {"audio clip", [] { return media::AudioClip::Create("tap", 0.5f); }},
        {"animation clip", [] { return media::AnimationClip::Create("tap"); }},
        {"animator controller", [] { return media::AnimatorController::Create("button"); }},
    };
}

TEST_F(AssetDestroyTest, TheEnginesDestroyFreesMediaAssets) {
    auto& svc = media::MediaService::Get();
    for (auto& c : Cases()) {
        size_t before = svc.assetCount();
        engine::Ref<engine::Object> later(c.make());
        engine::Ref<engine::Object> now(c.make());
        ASSERT_EQ(svc.assetCount(), before + 2) << c.kind;

        engine::DestroyImmediate(now.get());
        EXPECT_FALSE(now) << c.kind;
        engine::Destroy(later.get());
        EXPECT_TRUE(later) << c.kind << ": Destroy waits for the end of the frame";
        Frames(1);
        EXPECT_FALSE(later) << c.kind;
        EXPECT_EQ(svc.assetCount(), before) << c.kind;
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(AssetDestroyTest, RefsToADestroyedTextureReadEmptyEverywhere) {
    media::Texture* tex = media::Texture::Create(8, 8);
    media::Material* mat = media::Material::Create("bg");
    mat->mainTexture = tex;
    auto* renderer = engine::GameObject::Create("bg")->AddComponent<media::Renderer>();
    renderer->SetMaterial(mat);
    engine::Destroy(tex, 0.5f);  // with a delay: on scaled time
    // The delay of 0.5 s falls between 20 and 40 frames, so the ref is still set here and empty
    // after the next 20.
    Frames(20);
    EXPECT_TRUE(mat->mainTexture);
    Frames(20);
    EXPECT_FALSE(mat->mainTexture);
    engine::Destroy(mat);
    Frames(1);
    EXPECT_FALSE(renderer->sharedMaterial);
    // With its shared material gone, material() gives null too.
    EXPECT_EQ(renderer->material(), nullptr);
}

}  // namespace
