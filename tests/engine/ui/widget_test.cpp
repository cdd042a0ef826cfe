#include <cmath>

#include "engine/core/engine.h"
#include "engine/resources/assets.h"
#include "engine/ui/atlas.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "engine/ui/texture_widget.h"
#include "engine/ui/widget.h"
#include "tests/support/engine_fixture.h"

namespace {

namespace ui = engine::ui;
using engine::GameObject;
using WidgetTest = testsupport::EngineTest;

TEST_F(WidgetTest, DrawnRectangleFollowsThePivot) {
    struct Case {
        ui::Pivot pivot;
        ui::Vector4 dims;  // left, bottom, right, top of a 100 x 50 widget
    };
    const Case cases[] = {
        {ui::Pivot::TopLeft, {0, -50, 100, 0}},     {ui::Pivot::Top, {-50, -50, 50, 0}},
        {ui::Pivot::TopRight, {-100, -50, 0, 0}},   {ui::Pivot::Left, {0, -25, 100, 25}},
        {ui::Pivot::Center, {-50, -25, 50, 25}},    {ui::Pivot::Right, {-100, -25, 0, 25}},
        {ui::Pivot::BottomLeft, {0, 0, 100, 50}},   {ui::Pivot::Bottom, {-50, 0, 50, 50}},
        {ui::Pivot::BottomRight, {-100, 0, 0, 50}},
    };
    auto* w = GameObject::Create("w")->AddComponent<ui::Widget>();
    w->SetDimensions(100, 50);
    for (auto& c : cases) {
        w->SetPivot(c.pivot);
        EXPECT_EQ(w->drawingDimensions(), c.dims) << static_cast<int>(c.pivot);
    }
    // The corners in the world follow the transform.
    w->SetPivot(ui::Pivot::BottomLeft);
    w->transform().localPosition = {10, 20, 0};
    w->transform().localScale = {2, 2, 1};
    auto wc = w->worldCorners();
    EXPECT_EQ(wc[0], (engine::Vector3{10, 20, 0}));
    EXPECT_EQ(wc[2], (engine::Vector3{210, 120, 0}));
    // A draw region shrinks the drawn rectangle.
    w->SetDrawRegion({0, 0, 0.5f, 1});
    EXPECT_EQ(w->drawingDimensions(), (ui::Vector4{0, 0, 50, 50}));
}

TEST_F(WidgetTest, SpriteFillIsKeptWithinZeroAndOne) {
    struct Case {
        float set, expected;
    };
    const Case cases[] = {{0.3f, 0.3f}, {-0.5f, 0}, {2, 1}, {1, 1}, {0, 0}, {std::nanf(""), 0}};
    auto* s = GameObject::Create("gauge")->AddComponent<ui::Sprite>();
    s->type = ui::Sprite::Type::Filled;
    for (auto& c : cases) {
        s->SetFillAmount(c.set);
        EXPECT_EQ(s->fillAmount(), c.expected) << c.set;
    }
    // A count-down that subtracts frame time past zero stays at zero.
    s->SetFillAmount(0.01f);
    s->SetFillAmount(s->fillAmount() - 0.5f);
    EXPECT_EQ(s->fillAmount(), 0.0f);
}

TEST_F(WidgetTest, SettingTheSameSpriteNameStillRefreshes) {
    auto* s = GameObject::Create("s")->AddComponent<ui::Sprite>();
    s->SetSpriteName("ad_cat1_4");
    auto before = s->changeCount();
    s->SetSpriteName("ad_cat1_4");
    EXPECT_GT(s->changeCount(), before);
    EXPECT_EQ(s->spriteName(), "ad_cat1_4");
}

TEST_F(WidgetTest, PixelPerfectSizesToThePictureOfTheAtlas) {
    auto* atlasGo = GameObject::Create("Shop");
    auto* atlas = atlasGo->AddComponent<ui::Atlas>();
    atlas->AddSprite("tx_setting_3", 64, 30);
    atlas->AddSprite("big", 10, 12);
    atlas->pixelSize = 2;
    EXPECT_EQ(atlas->atlasName(), "Shop");
    EXPECT_EQ(atlas->GetListOfSprites(), (std::vector<std::string>{"tx_setting_3", "big"}));

    auto* s = GameObject::Create("s")->AddComponent<ui::Sprite>();
    s->SetAtlas(atlas);
    s->SetSpriteName("tx_setting_3");
    s->MakePixelPerfect();
    EXPECT_EQ(s->width(), 128);
    EXPECT_EQ(s->height(), 60);
    // A sliced sprite keeps its size; an unknown picture changes nothing.
    s->type = ui::Sprite::Type::Sliced;
    s->SetSpriteName("big");
    s->MakePixelPerfect();
    EXPECT_EQ(s->width(), 128);
    s->type = ui::Sprite::Type::Simple;
    s->SetSpriteName("missing");
    s->MakePixelPerfect();
    EXPECT_EQ(s->width(), 128);
    EXPECT_EQ(s->GetAtlasSprite(), nullptr);
    // The atlas can be replaced; a destroyed one reads empty.
    engine::DestroyImmediate(atlasGo);
    EXPECT_EQ(s->atlas(), nullptr);
    s->MakePixelPerfect();

    auto* tex = GameObject::Create("shot")->AddComponent<ui::TextureWidget>();
    auto* picture = engine::media::Texture::Create(720, 1280);
    tex->SetMainTexture(picture);
    tex->MakePixelPerfect();
    EXPECT_EQ(tex->width(), 720);
    EXPECT_EQ(tex->height(), 1280);
}

TEST_F(WidgetTest, AlphaCascadesThroughPanelsAndWidgets) {
    auto* root = GameObject::Create("root");
    auto* panel = root->AddComponent<ui::Panel>();
    panel->SetAlpha(0.5f);
    auto* parentGo = GameObject::Create("parent", root);
    auto* parent = parentGo->AddComponent<ui::Sprite>();
    parent->SetAlpha(0.5f);
    auto* child = GameObject::Create("child", parentGo)->AddComponent<ui::Sprite>();
    child->SetAlpha(0.8f);
    EXPECT_FLOAT_EQ(child->finalAlpha(), 0.2f);
    EXPECT_EQ(child->panel(), panel);
    panel->SetAlpha(3);
    EXPECT_EQ(panel->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(child->finalAlpha(), 0.4f);
    child->SetAlpha(-1);
    EXPECT_EQ(child->alpha(), 0.0f);
    EXPECT_FALSE(child->isVisible());
}

TEST_F(WidgetTest, TheRegistryFindsInactiveWidgetsButNotPrefabOriginals) {
    engine::Assets::RegisterPrefab("Test/LabelPrefab", [](GameObject& root) { root.AddComponent<ui::Sprite>(); });
    ASSERT_NE(engine::Assets::LoadPrefab("Test/LabelPrefab"), nullptr);
    auto* shown = GameObject::Create("shown")->AddComponent<ui::Sprite>();
    auto* hiddenGo = GameObject::Create("hidden");
    hiddenGo->SetActive(false);
    auto* hidden = GameObject::Create("child", hiddenGo)->AddComponent<ui::Sprite>();
    GameObject::Create("panel")->AddComponent<ui::Panel>();
    auto all = ui::FindAll<ui::Sprite>();
    EXPECT_EQ(all, (std::vector<ui::Sprite*>{shown, hidden}));
    EXPECT_EQ(ui::FindAll<ui::Panel>().size(), 1u);
    EXPECT_EQ(ui::FindAll<ui::Widget>().size(), 2u);
    engine::Assets::Unregister("Test/LabelPrefab");
}

TEST_F(WidgetTest, PanelClipRegionWithItsOffset) {
    auto* go = GameObject::Create("list");
    auto* p = go->AddComponent<ui::Panel>();
    p->clipping = ui::Panel::Clipping::SoftClip;
    p->SetBaseClipRegion({0, 5, 360, 420});
    p->SetClipOffset({0, -100});
    EXPECT_EQ(p->finalClipRegion(), (ui::Vector4{0, -95, 360, 420}));
    go->transform().localPosition = {0, 100, 0};
    // The window stays where it was on the screen: world y 5 +- 210.
    EXPECT_TRUE(p->IsVisible({0, 200, 0}));
    EXPECT_FALSE(p->IsVisible({0, 230, 0}));
    EXPECT_FALSE(p->IsVisible({200, 0, 0}));
    p->clipping = ui::Panel::Clipping::None;
    EXPECT_TRUE(p->IsVisible({1000, 0, 0}));
}

TEST_F(WidgetTest, CopiesKeepTheirStateAndPointIntoTheCopy) {
    auto* root = GameObject::Create("root");
    auto* atlas = GameObject::Create("atlas")->AddComponent<ui::Atlas>();
    auto* s = GameObject::Create("sprite", root)->AddComponent<ui::Sprite>();
    s->SetAtlas(atlas);
    s->SetSpriteName("block_6_1");
    s->SetDepth(7);
    s->flip = ui::Sprite::Flip::Horizontally;
    auto* copy = engine::Instantiate(root);
    auto* cs = copy->GetComponentInChildren<ui::Sprite>();
    ASSERT_NE(cs, nullptr);
    EXPECT_NE(cs, s);
    EXPECT_EQ(cs->spriteName(), "block_6_1");
    EXPECT_EQ(cs->depth(), 7);
    EXPECT_EQ(cs->atlas(), atlas);  // outside the copied tree: shared
    EXPECT_EQ(cs->flip, ui::Sprite::Flip::Horizontally);
}

}  // namespace
