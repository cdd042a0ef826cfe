/*
 * Checks how the engine destroys an object that no scene owns: both the deferred and the immediate
 * call ask it through OnDestroyRequested, and its answer decides whether it goes. The test object
 * sits in a vector of unique_ptr and accepts by erasing its own entry, so the vector's size and an
 * engine Ref both show whether it is gone.
 */
#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "tests/support/engine_fixture.h"

namespace {

// An object kept outside the scenes (as the media part keeps its assets) that frees itself when
// destroyed through the engine, or refuses.
class Kept : public engine::Object {
public:
    using Store = std::vector<std::unique_ptr<Kept>>;
    static Kept* Make(Store& store, bool accepts) {
        store.push_back(std::unique_ptr<Kept>(new Kept(store, accepts)));
        return store.back().get();
    }
    // False means the object stays. Once the entry is erased no member may be read, so nothing but
    // the return follows.
    bool OnDestroyRequested() override {
        if (!accepts_) return false;
        auto it = std::find_if(store_.begin(), store_.end(), [this](auto& p) { return p.get() == this; });
        if (it == store_.end()) return false;
        store_.erase(it);  // frees this
        return true;
    }

private:
    Kept(Store& store, bool accepts) : store_(store), accepts_(accepts) {}
    Store& store_;
    bool accepts_;
};

using DestroyRequestTest = testsupport::EngineTest;

TEST_F(DestroyRequestTest, AnObjectOutsideTheScenesFreesItselfThroughDestroy) {
    Kept::Store store;
    engine::Ref<Kept> later(Kept::Make(store, true));
    engine::Ref<Kept> now(Kept::Make(store, true));

    engine::Destroy(later.get());
    engine::Destroy(later.get());  // twice is once
    EXPECT_TRUE(later) << "destroyed at the end of the frame";
    engine::DestroyImmediate(now.get());
    EXPECT_FALSE(now);
    // Only later is left here, since its request waits for the end of the frame.
    EXPECT_EQ(store.size(), 1u);
    Frames(1);
    EXPECT_FALSE(later);
    EXPECT_TRUE(store.empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(DestroyRequestTest, ObjectsThatRefuseAndTransformsStayAndTheRefusalIsLogged) {
    Kept::Store store;
    engine::Ref<Kept> kept(Kept::Make(store, false));
    auto* go = engine::GameObject::Create("holder");
    engine::DestroyImmediate(kept.get());
    engine::Destroy(&go->transform());
    Frames(1);
    EXPECT_TRUE(kept);
    EXPECT_EQ(go->transform().gameObject(), go);
    // One error comes from the refusing object and one from the transform, which stays with its
    // GameObject.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "cannot be destroyed"));
}

}  // namespace
