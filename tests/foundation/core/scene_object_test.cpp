/*
 * Checks Brightvale::Basic::SceneObject and Brivo::SceneObjectCustom side by side: where they
 * agree one loop or table runs both, and where they differ a test holds the difference. MakeChild
 * supplies a parent and a child with known name, position, scale and Tag value, against which
 * copies and destroyed objects are compared. A normal destroy takes effect only when a frame ends,
 * so the tests hold an engine::Ref, which reads null once its object is gone, and step time with
 * Frames.
 */
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/media/material.h"
#include "engine/media/texture.h"
#include "engine/resources/assets.h"
#include "foundation/core/Debug.h"
#include "foundation/core/SceneObject.h"
#include "tests/support/engine_fixture.h"

namespace {

// Carries one number, which shows whether a copy kept its component data and which source a
// component came from.
class Tag : public engine::Behaviour {
    ENGINE_COMPONENT(Tag)
public:
    int value = 0;
};

class SceneObjectTest : public testsupport::EngineTest {
protected:
    // Returns the child and hands the parent out through the reference. The values differ from a
    // fresh object's, so a copy that lost them would be noticed; a new Tag, for instance, holds 0
    // and not 7.
    engine::GameObject* MakeChild(engine::GameObject*& parent) {
        parent = engine::GameObject::Create("parent");
        auto* child = engine::GameObject::Create("child", parent);
        child->transform().localPosition = engine::Vector3(3, 4, 5);
        child->transform().localScale = engine::Vector3(2, 2, 2);
        child->AddComponent<Tag>()->value = 7;
        return child;
    }
    // Compares addresses, not names, because the marked destroy renames the child.
    static bool HasChild(engine::GameObject* parent, engine::GameObject* child) {
        for (auto& c : parent->children())
            if (c.get() == child) return true;
        return false;
    }
};

TEST_F(SceneObjectTest, TheMarkedDestroyTakesTheObjectOutAtOnce) {
    using Destroy = void (*)(engine::GameObject*, float);
    // Destroy is overloaded in both classes, so the cast is needed to pick the form that takes an
    // object and a delay.
    for (Destroy destroy : {static_cast<Destroy>(&Brightvale::Basic::SceneObject::Destroy),
                            static_cast<Destroy>(&Brivo::SceneObjectCustom::Destroy)}) {
        engine::GameObject* parent = nullptr;
        engine::Ref<engine::GameObject> child = MakeChild(parent);
        destroy(child.get(), 0);
        // Still alive this frame, but out of sight and out of its parent's children.
        ASSERT_TRUE(child);
        // No frame has run yet, so everything checked from here to the scale was done inside the
        // call.
        EXPECT_FALSE(child->activeSelf());
        EXPECT_EQ(child->name, "__DestroySceneObject");
        EXPECT_EQ(child->parent(), nullptr);
        EXPECT_FALSE(HasChild(parent, child.get()));
        EXPECT_EQ(parent->transform().childCount(), 0);
        EXPECT_EQ(child->transform().localPosition, engine::Vector3(0, 0, 0));
        EXPECT_EQ(child->transform().localScale, engine::Vector3(0, 0, 0));
        // A delay of 0 still means the end of the frame; only now does the Ref read null.
        Frames(1);
        EXPECT_FALSE(child);
        // The parent lost its child but is still in the scene. It goes at once, so the second pass
        // does not start with two objects named "parent".
        engine::DestroyImmediate(parent);
    }
}

TEST_F(SceneObjectTest, OnlyTheCustomMarkedDestroyReleasesTheMaterial) {
    // The flag selects the class and is also the expected result below.
    for (bool custom : {false, true}) {
        engine::Ref<engine::media::Texture> texture(engine::media::Texture::Create(2, 2));
        engine::Ref<engine::media::Material> material(engine::media::Material::Create("m"));
        material->mainTexture = texture.get();
        auto* go = engine::GameObject::Create("drawn");
        auto* renderer = go->AddComponent<engine::media::Renderer>();
        renderer->SetMaterial(material.get());
        if (custom)
            Brivo::SceneObjectCustom::Destroy(go, 0);
        else
            Brightvale::Basic::SceneObject::Destroy(go, 0);
        // Comparing with the flag checks both directions: after the custom destroy both links read
        // null, after the basic one both are still set. It happens before the frame ends, so the
        // release is part of the call.
        EXPECT_EQ(renderer->sharedMaterial.get() == nullptr, custom);
        EXPECT_EQ(material->mainTexture.get() == nullptr, custom);
        Frames(1);
    }
}

TEST_F(SceneObjectTest, DestroyVariants) {
    // One argument: the marked destroy at the end of the frame.
    engine::GameObject* parent = nullptr;
    engine::Ref<engine::GameObject> child = MakeChild(parent);
    Brightvale::Basic::SceneObject::Destroy(child.get());
    EXPECT_FALSE(HasChild(parent, child.get()));
    Frames(1);
    EXPECT_FALSE(child);

    // With a delay the object waits out its time, marked from the start.
    child = engine::GameObject::Create("late");
    Brivo::SceneObjectCustom::Destroy(child.get(), 0.5f);
    EXPECT_EQ(child->name, "__DestroySceneObject");
    // Ten frames take less than the half second of delay, so the object must still stand. RunUntil
    // then waits for the Ref to read null, which keeps the test free of an exact frame number.
    Frames(10);
    EXPECT_TRUE(child);
    EXPECT_TRUE(eng().RunUntil([&] { return !child; }, 60));

    // The plain destroy of SceneObjectCustom leaves the object as it is until the frame ends.
    child = MakeChild(parent);
    // The same one-argument call as on the basic class above, with another effect: no new name,
    // and the child stays under its parent.
    Brivo::SceneObjectCustom::Destroy(child.get());
    EXPECT_EQ(child->name, "child");
    EXPECT_TRUE(HasChild(parent, child.get()));
    Frames(1);
    EXPECT_FALSE(child);

    // Objects that are gone are ignored.
    Brightvale::Basic::SceneObject::Destroy(nullptr);
    Brivo::SceneObjectCustom::Destroy(nullptr);
    // The Ref already reads null here, so this is how a caller that kept a reference too long
    // would call it.
    Brivo::SceneObjectCustom::Destroy(child.get(), 0);
}

TEST_F(SceneObjectTest, ClonesKeepNameAndLocalValues) {
    engine::GameObject* parent = nullptr;
    engine::GameObject* source = MakeChild(parent);
    auto* other = engine::GameObject::Create("other");
    // Holds a finished copy and the parent expected for it.
    struct Case {
        const char* what;
        engine::GameObject* copy;
        engine::GameObject* parent;
    };
    // All copies are made while the table is built, so they exist together and several share a
    // parent and a name. A null parent given to the basic Clone falls back to the source's parent;
    // the cast tells the compiler which pointer type the null is.
    const std::vector<Case> cases = {
        {"Basic, the source's parent", Brightvale::Basic::SceneObject::Clone(source), parent},
        {"Basic, a given parent", Brightvale::Basic::SceneObject::Clone(source, other), other},
        {"Basic, no parent given",
         Brightvale::Basic::SceneObject::Clone(source, static_cast<engine::GameObject*>(nullptr)), parent},
        {"Custom, the source's parent", Brivo::SceneObjectCustom::Clone(source), parent},
        {"Custom, a parent object", Brivo::SceneObjectCustom::Clone(source, other), other},
        {"Custom, a parent transform", Brivo::SceneObjectCustom::Clone(source, &other->transform()), other},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.copy, nullptr);
        EXPECT_NE(c.copy, source);
        EXPECT_EQ(c.copy->name, "child");
        EXPECT_EQ(c.copy->parent(), c.parent);
        EXPECT_EQ(c.copy->transform().localPosition, engine::Vector3(3, 4, 5));
        EXPECT_EQ(c.copy->transform().localScale, engine::Vector3(2, 2, 2));
        ASSERT_NE(c.copy->GetComponent<Tag>(), nullptr);
        // A component that was merely added again would hold 0, so 7 shows that the field was
        // copied.
        EXPECT_EQ(c.copy->GetComponent<Tag>()->value, 7);
    }
    EXPECT_EQ(Brightvale::Basic::SceneObject::Clone(nullptr), nullptr);
}

TEST_F(SceneObjectTest, GetCloneBaseListReplacesTheEntriesByCopies) {
    Debug::SetIsDebugBuild(true);
    // Two tags on a, none for the null entry and one on b make the three results expected below,
    // in list order.
    auto* a = engine::GameObject::Create("a");
    a->AddComponent<Tag>()->value = 1;
    a->AddComponent<Tag>()->value = 2;
    auto* b = engine::GameObject::Create("b");
    b->AddComponent<Tag>()->value = 3;
    auto* holder = engine::GameObject::Create("holder");
    std::vector<engine::Ref<engine::GameObject>> list{a, nullptr, b};
    // The list is changed in place: each object in it is replaced by its copy under the holder,
    // and the null entry stays null so that positions do not shift.
    std::vector<Tag*> tags = Brightvale::Basic::SceneObject::GetCloneBaseList<Tag>(list, holder);
    ASSERT_EQ(tags.size(), 3u);
    EXPECT_EQ(tags[0]->value, 1);
    EXPECT_EQ(tags[1]->value, 2);
    EXPECT_EQ(tags[2]->value, 3);
    ASSERT_TRUE(list[0] && list[2]);
    EXPECT_FALSE(list[1]);
    // The entry now points to the copy, which keeps the name "a"; the caller no longer reaches the
    // original through the list.
    EXPECT_NE(list[0].get(), a);
    EXPECT_EQ(list[0]->name, "a");
    EXPECT_EQ(list[2]->parent(), holder);
    EXPECT_EQ(tags[2]->gameObject(), list[2].get());

    log.Clear();
    std::vector<engine::Ref<engine::GameObject>> empty;
    // An empty list is no failure: the result is empty and the log says so.
    EXPECT_TRUE(Brightvale::Basic::SceneObject::GetCloneBaseList<Tag>(empty, holder).empty());
    EXPECT_TRUE(log.Contains("not set"));
}

TEST_F(SceneObjectTest, CreateFromResources) {
    Debug::SetIsDebugBuild(true);
    engine::Assets::RegisterPrefab("Test/Thing", [](engine::GameObject& root) { root.AddComponent<Tag>()->value = 4; });
    engine::Assets::RegisterText("Test/Words", "not an object");

    engine::GameObject* made = Brightvale::Basic::SceneObject::CreateFromResources("Test/Thing");
    ASSERT_NE(made, nullptr);
    // The result has to be a live object in the scene and not the stored template, yet with the
    // value 4 that the template's function set.
    EXPECT_TRUE(made->activeInHierarchy());
    EXPECT_FALSE(made->isAsset());
    ASSERT_NE(made->GetComponent<Tag>(), nullptr);
    EXPECT_EQ(made->GetComponent<Tag>()->value, 4);
    // A second call builds another object from the same template.
    EXPECT_NE(Brivo::SceneObjectCustom::CreateFromResources("Test/Thing"), made);

    log.Clear();
    EXPECT_EQ(Brightvale::Basic::SceneObject::CreateFromResources("Test/Nothing"), nullptr);
    EXPECT_TRUE(log.Contains("Test/Nothing"));
    EXPECT_TRUE(log.Contains("wrong path"));
    log.Clear();
    // Something is stored under this path, but of the wrong kind. The result is null as for a
    // missing path, and only the message tells the two apart.
    EXPECT_EQ(Brivo::SceneObjectCustom::CreateFromResources("Test/Words"), nullptr);
    EXPECT_TRUE(log.Contains("not a scene object template"));
    // Taken out again so that nothing later finds a text under this path.
    engine::Assets::Unregister("Test/Words");
}

}  // namespace
