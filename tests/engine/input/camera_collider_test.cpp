/*
 * Checks how an orthographic camera converts between world, viewport and screen points, and how a
 * ray picks among box colliders. The tests build small scenes, mostly through the helpers
 * MakeCamera and Box, and question the engine directly without running a frame. The camera tests
 * change the screen size through Application::facts() and compare against pixels worked out by
 * hand. The ray tests mostly go through Top, which reduces a cast to the name of the object hit,
 * so overlapping boxes are told apart by name.
 */
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/input/camera.h"
#include "engine/input/collider.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::Rect;
using engine::Vector3;
using engine::input::BoxCollider;
using engine::input::Camera;

// The tolerance is absolute and in the unit of the points given: pixels for screen points, world
// units for world points.
void ExpectNear(Vector3 a, Vector3 b, float tol, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, tol) << what;
    EXPECT_NEAR(a.y, b.y, tol) << what;
    EXPECT_NEAR(a.z, b.z, tol) << what;
}

class CameraTest : public testsupport::EngineTest {
protected:
    // The viewport is a fraction of the screen measured from the bottom left, and rotZ is in
    // degrees. The tag is left alone, so a camera made here is not Camera::main() until a test
    // tags it.
    Camera* MakeCamera(float size, Vector3 pos, Rect viewport = {0, 0, 1, 1}, float rotZ = 0) {
        auto* go = engine::GameObject::Create("camera");
        go->transform().localPosition = pos;
        go->transform().SetLocalEulerAngles({0, 0, rotZ});
        auto* c = go->AddComponent<Camera>();
        c->orthographicSize = size;
        c->rect = viewport;
        return c;
    }
};

TEST_F(CameraTest, KnownPointsOfTheVirtualScreen) {
    // Size 1 at the origin on the default 480 x 800 screen: 2 world units high, 1.2 wide.
    Camera* c = MakeCamera(1, {0, 0, 0});
    // Half the 800 pixel height covers orthographicSize, so one world unit is 400 pixels: x 0.6
    // gives 240 + 0.6 * 400 = 480. A z of 5 comes through as 5, untouched by that scale.
    EXPECT_EQ(c->pixelRect(), (Rect{0, 0, 480, 800}));
    ExpectNear(c->WorldToScreenPoint({0, 0, 5}), {240, 400, 5}, 1e-3f, "centre");
    ExpectNear(c->WorldToScreenPoint({0.6f, 1, 0}), {480, 800, 0}, 1e-3f, "top right");
    ExpectNear(c->WorldToScreenPoint({-0.6f, -1, 0}), {0, 0, 0}, 1e-3f, "bottom left");
    // One layout unit under a root scaled by 2/800 is one pixel.
    ExpectNear(c->WorldToScreenPoint({100 * 2.0f / 800, 0, 0}), {340, 400, 0}, 1e-3f, "100 layout units right");

    // A letterboxed viewport on a taller device: the same layout height fills the viewport.
    engine::Application::facts().screenWidth = 1080;
    engine::Application::facts().screenHeight = 2340;
    c->rect = {0, 0.1f, 1, 0.8f};
    // The rectangle follows the current screen size although the camera was made before it
    // changed: 2340 * 0.1 = 234 and 2340 * 0.8 = 1872. One world unit is now 936 pixels, half the
    // viewport height.
    EXPECT_EQ(c->pixelRect(), (Rect{0, 234, 1080, 1872}));
    ExpectNear(c->WorldToScreenPoint({0, 1, 0}), {540, 234 + 1872, 0}, 1e-2f, "top of the layout");
    ExpectNear(c->WorldToScreenPoint({0, 0, 0}), {540, 234 + 936, 0}, 1e-2f, "centre");
}

TEST_F(CameraTest, WorldToScreenAndBackIsTheSamePoint) {
    struct Case {
        const char* what;
        float size;
        Vector3 pos;
        Rect viewport;
        float rotZ;
        int screenW, screenH;
    };
    // Size, position, viewport, aspect and turn vary, so a term missing from one direction of the
    // conversion shows up as a mismatch.
    const std::vector<Case> cases = {
        {"plain", 1, {0, 0, 0}, {0, 0, 1, 1}, 0, 480, 800},
        {"zoomed out, moved", 1.3f, {120, -40, -10}, {0, 0, 1, 1}, 0, 480, 800},
        {"letterboxed", 0.65f, {3, 4, 0}, {0.05f, 0.1f, 0.9f, 0.8f}, 0, 1080, 2340},
        {"landscape tablet", 2, {-1, 1, 5}, {0.25f, 0, 0.5f, 1}, 0, 2048, 1536},
        {"turned", 1, {0, 0, 0}, {0, 0, 1, 1}, 30, 480, 800},
    };
    const std::vector<Vector3> points = {{0, 0, 0}, {0.5f, -0.25f, 3}, {-7, 12, -20}, {100, 200, 0}};
    for (auto& c : cases) {
        engine::Application::facts().screenWidth = c.screenW;
        engine::Application::facts().screenHeight = c.screenH;
        Camera* cam = MakeCamera(c.size, c.pos, c.viewport, c.rotZ);
        for (auto p : points) {
            Vector3 s = cam->WorldToScreenPoint(p);
            // Float error grows with the values, so the tolerance does too: 0.001 at the origin,
            // about 0.22 for (100, 200, 0).
            ExpectNear(cam->ScreenToWorldPoint(s), p, 1e-3f * (1 + p.magnitude()), std::string(c.what) + " world");
            Vector3 v = cam->WorldToViewportPoint(p);
            ExpectNear(cam->ViewportToScreenPoint(v), s, 1e-2f, std::string(c.what) + " viewport");
        }
        // And from the screen side: a pixel maps to a world point that maps back to the pixel.
        Vector3 pixel{c.screenW * 0.3f, c.screenH * 0.7f, 4};
        ExpectNear(cam->WorldToScreenPoint(cam->ScreenToWorldPoint(pixel)), pixel, 1e-2f,
                   std::string(c.what) + " pixel");
        engine::DestroyImmediate(cam->gameObject());
    }
}

TEST_F(CameraTest, RaysStartAtTheNearPlaneAndLookAlongTheView) {
    Camera* c = MakeCamera(1, {0, 0, -5});
    c->nearClipPlane = -1;
    auto r = c->ScreenPointToRay({240, 400, 0});
    // The near plane is measured from the camera along its view, so -1 lies behind it and the ray
    // starts at -5 - 1 = -6. Pixel (240, 400) is the screen centre, hence x and y 0.
    ExpectNear(r.origin, {0, 0, -6}, 1e-5f, "origin");
    ExpectNear(r.direction, {0, 0, 1}, 1e-5f, "direction");
    // The lookup follows the current tag and enabled state: nothing before the tag is set, this
    // camera after it, nothing again once it is disabled.
    EXPECT_EQ(Camera::main(), nullptr);
    c->gameObject()->tag = "MainCamera";
    EXPECT_EQ(Camera::main(), c);
    c->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

// A component that says how high its widget lies.
class Depth : public engine::Behaviour, public engine::input::HitDepthSource {
    ENGINE_COMPONENT(Depth)
public:
    int depth = 0;
    int HitDepth() const override { return depth; }
};

class RayCastTest : public testsupport::EngineTest {
protected:
    // A z size of 0 makes a flat box. Without withDepth no Depth component is added and the depth
    // argument is ignored.
    BoxCollider* Box(const char* name, Vector3 pos, Vector3 size, int depth = 0, bool withDepth = false) {
        auto* go = engine::GameObject::Create(name);
        go->transform().localPosition = pos;
        auto* b = go->AddComponent<BoxCollider>();
        b->size = size;
        if (withDepth) go->AddComponent<Depth>()->depth = depth;
        return b;
    }
    // The ray starts at z -100 and runs 1000 units toward +z, so among boxes in its path the one
    // with the smaller z is nearer. A miss gives "none", which must not be used as a box name.
    std::string Top(engine::Vector2 at, int mask = engine::input::kAllLayers) {
        engine::input::Ray ray{{at.x, at.y, -100}, {0, 0, 1}};
        auto hit = engine::input::RayCast(ray, 1000, mask);
        return hit ? hit->gameObject()->name : "none";
    }
};

TEST_F(RayCastTest, TheTopmostHitWins) {
    Box("far", {0, 0, 10}, {4, 4, 0});
    Box("near", {0, 0, -10}, {1, 1, 0});
    // The distances are 90 to near and 110 to far. At x 1.5 the ray passes near, which ends at
    // 0.5, and meets far, which ends at 2.
    EXPECT_EQ(Top({0, 0}), "near");
    EXPECT_EQ(Top({1.5f, 0}), "far");
    EXPECT_EQ(Top({2.5f, 0}), "none");
    // The same plane: the higher depth, then the latest created.
    Box("low", {10, 0, 0}, {2, 2, 0}, 1, true);
    Box("high", {10, 0, 0}, {2, 2, 0}, 5, true);
    Box("late low", {10, 0, 0}, {2, 2, 0}, 1, true);
    // "late low" is newer than "high", so this also shows that depth outranks creation order.
    EXPECT_EQ(Top({10, 0}), "high");
    Box("a", {20, 0, 0}, {2, 2, 0});
    Box("b", {20, 0, 0}, {2, 2, 0});
    EXPECT_EQ(Top({20, 0}), "b");

    engine::input::Ray ray{{10, 0, -100}, {0, 0, 1}};
    auto all = engine::input::RayCastAll(ray);
    // The boxes around x 0 and x 20 do not reach x 10 and stay out of the list.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].gameObject()->name, "high");
    EXPECT_EQ(all[1].gameObject()->name, "late low");
    EXPECT_EQ(all[2].gameObject()->name, "low");
    EXPECT_NEAR(all[0].distance, 100, 1e-4);
    EXPECT_NEAR(all[0].point.x, 10, 1e-5);
}

TEST_F(RayCastTest, OnlyHittableCollidersCount) {
    struct Case {
        const char* what;
        std::function<void(BoxCollider*)> change;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"as built", [](BoxCollider*) {}, "front"},
        {"disabled", [](BoxCollider* b) { b->SetEnabled(false); }, "back"},
        {"inactive object", [](BoxCollider* b) { b->gameObject()->SetActive(false); }, "back"},
        {"destroyed", [](BoxCollider* b) { engine::DestroyImmediate(b->gameObject()); }, "back"},
        {"scaled to nothing",
         [](BoxCollider* b) {
             // The shrunken box still sits exactly on the ray, so it loses to back only because a
             // box without extent cannot be hit.
             b->transform().localScale = {0, 0, 1};
         },
         "back"},
        {"moved away", [](BoxCollider* b) { b->transform().localPosition.x = 5; }, "back"},
        {"off the layer mask", [](BoxCollider* b) { b->gameObject()->layer = 5; }, "back"},
    };
    for (auto& c : cases) {
        auto* back = Box("back", {0, 0, 1}, {2, 2, 0});
        auto* front = Box("front", {0, 0, 0}, {1, 1, 0});
        // Taken before the change, because one case destroys the object and front must not be used
        // after that. The Ref then tests false, which skips the second destroy below.
        engine::Ref<engine::GameObject> frontObject(front->gameObject());
        c.change(front);
        // The mask has every layer bit set except bit 5, so the case that moves front to layer 5
        // hides it from this cast.
        EXPECT_EQ(Top({0, 0}, ~(1 << 5)), c.expected) << c.what;
        engine::DestroyImmediate(back->gameObject());
        if (frontObject) engine::DestroyImmediate(frontObject.get());
    }
}

TEST_F(RayCastTest, BoxesFollowTheirObjectsScaleRotationAndCentre) {
    auto* parent = engine::GameObject::Create("root");
    parent->transform().localScale = {0.5f, 0.5f, 1};
    auto* go = engine::GameObject::Create("box", parent);
    go->transform().localPosition = {4, 0, 0};  // world x 2
    auto* b = go->AddComponent<BoxCollider>();
    b->size = {4, 1, 0};    // world 2 x 0.5
    b->center = {2, 0, 0};  // world +1
    // The root halves everything: the box centre lies at 2 + 1 = 3 and the box spans x 2 to 4 and
    // y -0.25 to 0.25.
    EXPECT_EQ(Top({3.9f, 0}), "box");
    EXPECT_EQ(Top({2.1f, 0.2f}), "box");
    EXPECT_EQ(Top({4.1f, 0}), "none");
    EXPECT_EQ(Top({3, 0.3f}), "none");
    // Turned a quarter about z, the long side runs along y.
    go->transform().SetLocalEulerAngles({0, 0, 90});
    // The centre offset turns with the object, from +1 in x to +1 in y, so the box now spans y 0
    // to 2 and x 1.75 to 2.25.
    EXPECT_EQ(Top({2, 1.9f}), "box");
    EXPECT_EQ(Top({3.9f, 0}), "none");
    // A deep box is hit on its near face; a ray starting inside hits at distance 0.
    b->center = {};
    go->transform().SetLocalEulerAngles({0, 0, 0});
    b->size = {4, 4, 40};
    engine::input::Ray in{{2, 0, 0}, {0, 0, 1}};
    auto hit = engine::input::RayCast(in);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->distance, 0);
    engine::input::Ray out{{2, 0, -30}, {0, 0, 1}};
    hit = engine::input::RayCast(out);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 10, 1e-4);
    // The box spans z -20 to 20, so from z -30 its face is 10 away, just beyond a reach of 9.5.
    EXPECT_FALSE(engine::input::RayCast(out, 9.5f));
}

}  // namespace
