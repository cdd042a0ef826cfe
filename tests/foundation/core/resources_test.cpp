/*
 * Checks the static cache that Resources keeps between callers and engine::Assets, mostly by
 * loading a path, changing something behind the cache and loading the path again. The untyped load
 * and the load that takes a typeid answer from one shared set of entries, in which a miss is an
 * entry too. LoadStop and the cache are static, so a test that goes through several situations has
 * to reset both in between. The remaining tests cover reading data assets from JSON and what an
 * engine restart or a new ResourcesManager does to that state.
 */
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/resources/assets.h"
#include "foundation/core/Resources.h"
#include "foundation/core/ResourcesManager.h"
#include "tests/support/engine_fixture.h"

namespace {

// Counts the builds of the template, so a test can show that the bytes were answered without
// building it.
int twinBuilds = 0;
// A template and a bytes asset stored under one path.
ENGINE_PREFAB("Test/Twin", [](engine::GameObject&) { ++twinBuilds; });

// The JSON keys have to match the names listed in ENGINE_JSON_FIELDS; a key without a field, such
// as "other" below, is passed over.
struct SampleData : DataAsset {
    int stageCount = 0;
    std::vector<std::string> stage;
    ENGINE_JSON_FIELDS(stageCount, stage)
};

std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

class ResourcesTest : public testsupport::EngineTest {};

TEST_F(ResourcesTest, ACachedMissIsRememberedUntilTheCacheIsEmptied) {
    // This miss becomes a null entry, which is why the count below is 1 although nothing was
    // found.
    EXPECT_EQ(Resources::Load("Test/Later", false), nullptr);
    // Stored after the miss: the cache answers without asking the engine again.
    engine::Assets::RegisterBytes("Test/Later", Bytes("abc"));
    EXPECT_EQ(Resources::Load("Test/Later", false), nullptr);
    // Neither a type nor the check gets past the entry. The count stays 1 because it is the same
    // path.
    EXPECT_EQ(Resources::Load("Test/Later", typeid(BytesAsset), true), nullptr);
    EXPECT_EQ(Resources::cacheCount(), 1u);
    // The direct load does not use the cache.
    ASSERT_NE(Resources::Load<BytesAsset>("Test/Later"), nullptr);

    Resources::CleanCache();
    EXPECT_EQ(Resources::cacheCount(), 0u);
    // With the entry gone the load reaches the engine and finds the bytes; the last line then
    // shows that the object itself is now cached.
    auto* found = dynamic_cast<BytesAsset*>(Resources::Load("Test/Later", false));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->text(), "abc");
    EXPECT_EQ(Resources::Load("Test/Later", false), found);
}

TEST_F(ResourcesTest, OnlyAnUncachedPathWithTheCheckIsRefusedWhileLoadsAreStopped) {
    // The eight rows are all combinations of the three inputs, and refused is true only for stop,
    // check and not cached together.
    struct Case {
        bool loadStop, check, cached, refused;
    };
    const Case cases[] = {
        {false, false, false, false}, {false, true, false, false}, {false, false, true, false},
        {false, true, true, false},   {true, false, false, false}, {true, true, false, true},
        {true, false, true, false},   {true, true, true, false},
    };
    engine::Assets::RegisterBytes("Test/Picture", Bytes("png"));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stop " << c.loadStop << " check " << c.check << " cached " << c.cached);
        // The row before leaves the picture cached and may leave loads stopped. Without this reset
        // an uncached row would really test a cached path.
        Resources::CleanCache();
        Resources::LoadStop = false;
        engine::Object* first = c.cached ? Resources::Load("Test/Picture", false) : nullptr;
        Resources::LoadStop = c.loadStop;
        engine::Object* got = Resources::Load("Test/Picture", c.check);
        if (c.refused) {
            EXPECT_EQ(got, nullptr);
            // A refusal stores nothing: once loads are open again the asset comes.
            EXPECT_EQ(Resources::cacheCount(), 0u);
            Resources::LoadStop = false;
            EXPECT_NE(Resources::Load("Test/Picture", true), nullptr);
        } else {
            ASSERT_NE(got, nullptr);
            if (c.cached) {
                EXPECT_EQ(got, first);
            }
            // Loaded without the check under the stop: cached, so a checked load gets it too.
            EXPECT_EQ(Resources::Load("Test/Picture", true), got);
        }
    }
}

TEST_F(ResourcesTest, ACachedEntryIsGivenWhateverTypeIsAsked) {
    engine::Assets::RegisterBytes("Test/Twin", Bytes("twin"));
    // The path alone selects the entry, so the first load decides the kind of object for later
    // ones. A caller has to check the type it gets back, as the dynamic_cast does.
    engine::Object* asBytes = Resources::Load("Test/Twin", typeid(BytesAsset), false);
    ASSERT_NE(dynamic_cast<BytesAsset*>(asBytes), nullptr);
    EXPECT_EQ(Resources::Load("Test/Twin", typeid(engine::GameObject), false), asBytes);
    EXPECT_EQ(Resources::Load("Test/Twin", false), asBytes);
    EXPECT_EQ(twinBuilds, 0);

    // Asked first as a template, the path holds the template.
    Resources::CleanCache();
    engine::Object* asTemplate = Resources::Load("Test/Twin", typeid(engine::GameObject), false);
    ASSERT_NE(dynamic_cast<engine::GameObject*>(asTemplate), nullptr);
    EXPECT_EQ(Resources::Load("Test/Twin", typeid(BytesAsset), false), asTemplate);
    // Untyped, a template comes before the stored bytes.
    Resources::CleanCache();
    // The same template object comes back after the cache was emptied, so emptying it does not
    // destroy the template.
    EXPECT_EQ(Resources::Load("Test/Twin", false), asTemplate);
}

TEST_F(ResourcesTest, TheTypedLoadReadsADataAssetOnce) {
    engine::Assets::RegisterText("Test/Data", R"({"stageCount": 2, "stage": ["a", "b"], "other": 1})");
    SampleData* data = Resources::Load<SampleData>("Test/Data");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->stageCount, 2);
    EXPECT_EQ(data->stage, (std::vector<std::string>{"a", "b"}));
    // The same pointer shows that the object was kept, not read again.
    EXPECT_EQ(Resources::Load<SampleData>("Test/Data"), data);
    EXPECT_EQ(Resources::Load<SampleData>("Test/NoData"), nullptr);

    // Three ways to fail: no JSON at all, an array where an object is needed, and a value of the
    // wrong type. Each gives null, not a half-filled object.
    for (const char* bad : {"not json", "[1, 2]", R"({"stageCount": "two"})"}) {
        SCOPED_TRACE(bad);
        engine::Assets::RegisterText("Test/Bad", bad);
        EXPECT_EQ(Resources::Load<SampleData>("Test/Bad"), nullptr);
    }
    EXPECT_TRUE(log.Contains("Test/Bad"));
}

TEST_F(ResourcesTest, AnUnloadedAssetReadsEmptyInTheCache) {
    engine::Assets::RegisterBytes("Test/Gone", Bytes("x"));
    engine::Object* asset = Resources::Load("Test/Gone", false);
    ASSERT_NE(asset, nullptr);
    // The entry outlives the asset and reads as null; the next load does not go back for the bytes
    // registered above.
    Resources::UnloadAsset(asset);
    EXPECT_EQ(Resources::Load("Test/Gone", false), nullptr);
}

TEST_F(ResourcesTest, TheFirstRunOfAnEngineStartsWithNothingCached) {
    // Leaves a remembered miss and a stop behind, and the restart has to clear both.
    Resources::Load("Test/Any", false);
    Resources::LoadStop = true;
    RestartEngine();
    EXPECT_EQ(Resources::cacheCount(), 0u);
    EXPECT_FALSE(Resources::LoadStop);
}

TEST_F(ResourcesTest, AResourcesManagerOpensLoadingWhenItIsCreated) {
    Resources::LoadStop = true;
    // No frame is run here, so loading is opened during AddComponent itself.
    engine::GameObject::Create("resources")->AddComponent<ResourcesManager>();
    EXPECT_FALSE(Resources::LoadStop);
}

}  // namespace
