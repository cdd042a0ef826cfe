/*
 * Covers object handling outside the frame loop: cloning a hierarchy, loading prefabs, finding
 * objects, composing transforms, calling stored method references and running delayed tasks. A
 * small component holds handles of several kinds and counts its OnCreate calls, so a test can see
 * where a clone's handles point and whether creation has run. Prefab originals are kept apart from
 * live objects and become active only through Instantiate.
 */
#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/engine.h"
#include "engine/resources/assets.h"
#include "tests/support/engine_fixture.h"

namespace {

class Linker : public engine::Behaviour {
    ENGINE_COMPONENT(Linker)
public:
    engine::Ref<engine::GameObject> child;
    engine::Ref<engine::Transform> childTransform;
    engine::Ref<engine::GameObject> outside;
    std::vector<engine::Ref<Linker>> peers;
    // Copied like any other field when cloned, so a clone starts from the original's count.
    int created = 0;
    void OnCreate() override { ++created; }
};

using ObjectsTest = testsupport::EngineTest;

TEST_F(ObjectsTest, ADeepCopyPointsIntoItselfAndKeepsOutsideRefs) {
    auto* outside = engine::GameObject::Create("outside");
    auto* root = engine::GameObject::Create("root");
    auto* child = engine::GameObject::Create("child", root);
    auto* link = root->AddComponent<Linker>();
    auto* childLink = child->AddComponent<Linker>();
    link->child = child;
    link->childTransform = &child->transform();
    link->outside = outside;
    // Holds a handle to the component itself and one to the child's component; both must point
    // into the copy after cloning.
    link->peers = {link, childLink};
    root->transform().localPosition = {10, 20, 0};

    auto* copy = engine::Instantiate(root);
    ASSERT_NE(copy, nullptr);
    auto* copyLink = copy->GetComponent<Linker>();
    ASSERT_NE(copyLink, nullptr);
    // Reached through the copy's own hierarchy, to compare with what the copied handles hold.
    engine::GameObject* copyChild = copy->transform().GetChild(0)->gameObject();
    EXPECT_EQ(copyLink->child.get(), copyChild);
    EXPECT_EQ(copyLink->childTransform.get(), &copyChild->transform());
    // The target is not under the cloned root, so the handle keeps pointing at the same object.
    EXPECT_EQ(copyLink->outside.get(), outside);
    ASSERT_EQ(copyLink->peers.size(), 2u);
    EXPECT_EQ(copyLink->peers[0].get(), copyLink);
    EXPECT_EQ(copyLink->peers[1].get(), copyChild->GetComponent<Linker>());
    EXPECT_EQ(copy->name, "root(Clone)");
    EXPECT_EQ(copy->transform().localPosition, (engine::Vector3{10, 20, 0}));
    // The original stands at 1, the copy takes over that 1, and its own OnCreate makes it 2.
    EXPECT_EQ(copyLink->created, link->created + 1);  // fields are copied, then the copy is created
    // The original is untouched.
    EXPECT_EQ(link->child.get(), child);
}

TEST_F(ObjectsTest, PrefabOriginalsAreInertAndFoundOnlyWithAssets) {
    // Builds the original on loading; the result has two Linkers, one on the root and one on its
    // child.
    engine::Assets::RegisterPrefab("Prefabs/Thing", [](engine::GameObject& root) {
        root.AddComponent<Linker>();
        engine::GameObject::Create("part", &root)->AddComponent<Linker>();
    });
    engine::GameObject* original = engine::Assets::LoadPrefab("Prefabs/Thing");
    ASSERT_NE(original, nullptr);
    // A second load gives back the same original instead of building another.
    EXPECT_EQ(engine::Assets::LoadPrefab("Prefabs/Thing"), original);
    EXPECT_EQ(original->GetComponent<Linker>()->created, 0);
    EXPECT_FALSE(original->activeInHierarchy());
    // Even with inactive objects included, the search leaves prefab originals out.
    EXPECT_TRUE(engine::FindObjectsOfType<Linker>(true).empty());
    EXPECT_EQ(engine::FindObjectsOfTypeAll<Linker>().size(), 2u);
    auto* copy = engine::Instantiate(original);
    EXPECT_TRUE(copy->activeInHierarchy());
    // Copied as 0 from the original, whose OnCreate has not run, then raised to 1.
    EXPECT_EQ(copy->GetComponent<Linker>()->created, 1);
    // Both belong to the copy: its root and its part.
    EXPECT_EQ(engine::FindObjectsOfType<Linker>().size(), 2u);
    EXPECT_EQ(engine::Assets::LoadPrefab("Prefabs/Missing"), nullptr);
}

TEST_F(ObjectsTest, FindByNamePathAndType) {
    auto* a = engine::GameObject::Create("A");
    auto* b = engine::GameObject::Create("B", a);
    b->AddComponent<Linker>();
    auto* hidden = engine::GameObject::Create("Hidden");
    hidden->AddComponent<Linker>();
    hidden->SetActive(false);
    EXPECT_EQ(engine::GameObject::Find("B"), b);
    // A path names parents and child separated by a slash; the bare name above finds the same
    // child.
    EXPECT_EQ(engine::GameObject::Find("A/B"), b);
    EXPECT_EQ(engine::GameObject::Find("Hidden"), nullptr);
    EXPECT_EQ(engine::FindObjectOfType<Linker>(), b->GetComponent<Linker>());
    EXPECT_EQ(engine::FindObjectsOfType<Linker>().size(), 1u);
    EXPECT_EQ(engine::FindObjectsOfType<Linker>(true).size(), 2u);
    EXPECT_EQ(a->GetComponentInChildren<Linker>(), b->GetComponent<Linker>());
}

TEST_F(ObjectsTest, TransformsComposeAndAnglesReadBackInRange) {
    auto* parent = engine::GameObject::Create("p");
    auto* child = engine::GameObject::Create("c", parent);
    parent->transform().localPosition = {100, 50, 0};
    parent->transform().localScale = {2, 2, 1};
    parent->transform().SetLocalEulerAngles({0, 0, 90});
    child->transform().localPosition = {10, 0, 0};
    engine::Vector3 w = child->transform().position();
    // Scale comes first, then rotation, then offset: (10, 0) doubles to (20, 0), turns by 90
    // degrees to (0, 20), and the parent's (100, 50) makes (100, 70).
    EXPECT_NEAR(w.x, 100, 1e-3);
    EXPECT_NEAR(w.y, 70, 1e-3);
    // Below zero, above a turn, exactly two turns, and a value that a float stores as exactly 360,
    // since floats there are about 0.00003 apart. The angle read back must lie in [0, 360).
    for (float angle : {-90.0f, 370.0f, 720.0f, 359.99999f}) {
        child->transform().SetLocalEulerAngles({0, 0, angle});
        float z = child->transform().localEulerAngles().z;
        EXPECT_GE(z, 0.0f) << angle;
        EXPECT_LT(z, 360.0f) << angle;
    }
    child->transform().SetLocalEulerAngles({0, 0, -90});
    EXPECT_NEAR(child->transform().localEulerAngles().z, 270, 1e-3);
    // Reparenting keeps the world position.
    child->transform().SetParent(nullptr, true);
    engine::Vector3 after = child->transform().position();
    EXPECT_NEAR(after.x, w.x, 1e-3);
    EXPECT_NEAR(after.y, w.y, 1e-3);
    EXPECT_EQ(parent->transform().childCount(), 0);
}

TEST_F(ObjectsTest, MethodRefsSkipDestroyedTargetsAndCompareByIdentity) {
    auto* a = engine::GameObject::Create("a")->AddComponent<Linker>();
    auto* b = engine::GameObject::Create("b")->AddComponent<Linker>();
    // Builds a new reference on each call, so the comparisons below can match only by target and
    // method, not by sharing one object.
    auto bump = [](Linker* l) { return engine::MethodRef<void()>(l, &Linker::OnCreate); };
    engine::MethodList<void()> list;
    list.Add(bump(a));
    list.Add(bump(b));
    EXPECT_TRUE(bump(a) == bump(a));
    EXPECT_FALSE(bump(a) == bump(b));
    list.Invoke();
    // One call came from adding the component and one from the list.
    EXPECT_EQ(a->created, 2);
    engine::DestroyImmediate(b->gameObject());
    list.Invoke();  // b is gone: skipped, not a crash
    EXPECT_EQ(a->created, 3);
    list.Remove(bump(a));
    // The entry that remains is the one for the destroyed b: invoking skips it but does not take
    // it out of the list.
    EXPECT_EQ(list.size(), 1u);
}

TEST_F(ObjectsTest, DelayedTasksRunOnTheInjectedClock) {
    int ran = 0;
    engine::DelayTask(5.0, [&] { ++ran; });
    // 4.9 s plus one frame is still short of the 5 s delay; the 0.2 s below carries it past.
    clock().Advance(4.9);
    Frames(1);
    EXPECT_EQ(ran, 0);
    clock().Advance(0.2);
    Frames(1);
    EXPECT_EQ(ran, 1);
}

}  // namespace
