/*
 * Builds a clipped vertical list in code and drives its scroll view through direct Press and Drag
 * calls, then checks where the list object ends up. Scrolling moves the list object itself while
 * the panel's clip offset changes by the opposite amount, which is why the two are often checked
 * together. Several tests choose DragEffect::None before dragging so that the distance dragged is
 * exactly the distance moved. The spring-back and flick tests instead run frames until Settled
 * holds.
 */
#include "engine/ui/scroll_view.h"
#include "engine/core/engine.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "tests/support/engine_fixture.h"

namespace {

namespace ui = engine::ui;
using engine::GameObject;

// A vertical list: a 200 x 200 window over five rows of 100, the first row at the window's top.
class ScrollViewTest : public testsupport::EngineTest {
protected:
    ScrollViewTest() {
        list = GameObject::Create("list");
        panel = list->AddComponent<ui::Panel>();
        panel->clipping = ui::Panel::Clipping::SoftClip;
        // Centre x and y, then width and height: the window covers y from -100 to 100.
        panel->SetBaseClipRegion({0, 0, 200, 200});
        view = list->AddComponent<ui::ScrollView>();
        view->movement = ui::ScrollView::Movement::Vertical;
        for (int i = 0; i < 5; ++i) {
            auto* row = GameObject::Create("row" + std::to_string(i), list);
            // Row centres run from 50 down to -350, so with a height of 100 the rows touch and
            // cover y from 100 to -400.
            row->transform().localPosition = {0, 50.0f - 100.0f * i, 0};
            auto* s = row->AddComponent<ui::Sprite>();
            s->SetDimensions(200, 100);
            rows.push_back(row);
        }
    }
    // The rows keep their local positions and the list moves, so a positive value means the
    // content went up to show later rows.
    float Y() const { return list->transform().localPosition.y; }
    // Drags over several frames, as a finger does.
    void DragBy(float dy, int steps) {
        view->Press(true);
        for (int i = 0; i < steps; ++i) {
            Frames(1);
            // Each step gets an equal share after a frame has passed: DragBy(120, 4) drags 30 on
            // each of four frames.
            view->Drag({0, dy / steps});
        }
        view->Press(false);
    }
    // A missing spring and a disabled one both count as at rest. Momentum is checked as well,
    // because a flick can still be gliding with no spring at work.
    bool Settled() {
        auto* sp = list->GetComponent<ui::SpringPanel>();
        return (!sp || !sp->enabled()) && view->currentMomentum().magnitude() == 0;
    }

    GameObject* list;
    ui::Panel* panel;
    ui::ScrollView* view;
    std::vector<GameObject*> rows;
};

TEST_F(ScrollViewTest, TheContentsBoundsAreTheRows) {
    auto b = view->bounds();
    ASSERT_TRUE(b.valid);
    EXPECT_EQ(b.min, (engine::Vector2{-100, -400}));
    EXPECT_EQ(b.max, (engine::Vector2{100, 100}));
    EXPECT_TRUE(view->shouldMove());
}

TEST_F(ScrollViewTest, ADragMovesTheContentAndKeepsTheWindowInPlace) {
    view->dragEffect = ui::ScrollView::DragEffect::None;
    DragBy(120, 4);
    EXPECT_FLOAT_EQ(Y(), 120);
    // The offset cancels the move: 120 - 120 leaves the window centred on world y 0.
    EXPECT_FLOAT_EQ(panel->clipOffset().y, -120);
    // The window is still at world y -100 .. 100.
    EXPECT_TRUE(panel->IsVisible({0, 99, 0}));
    EXPECT_FALSE(panel->IsVisible({0, 101, 0}));
    // Horizontal drags do nothing on a vertical list.
    view->Press(true);
    view->Drag({50, 0});
    view->Press(false);
    EXPECT_FLOAT_EQ(list->transform().localPosition.x, 0);
}

TEST_F(ScrollViewTest, PastTheEdgeItSpringsBack) {
    DragBy(-60, 3);
    EXPECT_LT(Y(), 0);
    auto* spring = list->GetComponent<ui::SpringPanel>();
    ASSERT_NE(spring, nullptr);
    EXPECT_TRUE(spring->enabled());
    EXPECT_EQ(spring->target, (engine::Vector3{0, 0, 0}));
    ASSERT_TRUE(eng().RunUntil([&] { return Settled(); }, 600));
    EXPECT_EQ(Y(), 0);
    EXPECT_EQ(panel->clipOffset().y, 0);
}

TEST_F(ScrollViewTest, AFlickGlidesOnAndStopsAtTheFarEnd) {
    DragBy(300, 3);
    ASSERT_TRUE(eng().RunUntil([&] { return Settled(); }, 1200));
    // The last row's bottom rests on the window's bottom.
    EXPECT_NEAR(Y(), 300, 0.1f);
    EXPECT_NEAR(panel->clipOffset().y, -300, 0.1f);
}

TEST_F(ScrollViewTest, RemovingTheSpringStopsIt) {
    DragBy(-60, 3);
    Frames(2);
    auto* spring = list->GetComponent<ui::SpringPanel>();
    ASSERT_NE(spring, nullptr);
    engine::DestroyImmediate(spring);
    // The list must still be past the edge here; had the spring already brought it home, standing
    // still would prove nothing.
    float held = Y();
    EXPECT_LT(held, 0);
    Frames(30);
    EXPECT_EQ(Y(), held);
    // A new press stops a spring too.
    view->RestrictWithinBounds(false);
    Frames(2);
    view->Press(true);
    held = Y();
    Frames(10);
    EXPECT_EQ(Y(), held);
    view->Press(false);
}

TEST_F(ScrollViewTest, AFrozenViewIgnoresDrags) {
    view->frozen = true;
    DragBy(100, 2);
    EXPECT_EQ(Y(), 0);
    view->frozen = false;
    view->dragEffect = ui::ScrollView::DragEffect::None;
    DragBy(100, 2);
    EXPECT_FLOAT_EQ(Y(), 100);
}

TEST_F(ScrollViewTest, ItemsPassTheirDragsOn) {
    view->dragEffect = ui::ScrollView::DragEffect::None;
    // No view is assigned by hand: after one frame the item refers to the scroll view on its
    // parent.
    auto* item = rows[2]->AddComponent<ui::DragScrollView>();
    Frames(1);
    EXPECT_EQ(item->scrollView.get(), view);
    engine::SendMessage(rows[2], "OnPress", true);
    // The second press comes without a release in between, yet the single release below still ends
    // the drag.
    EXPECT_TRUE(engine::SendMessage(rows[2], "OnPress", true));
    item->OnDrag({0, 40});
    EXPECT_TRUE(view->isDragging());
    engine::SendMessage(rows[2], "OnPress", false);
    EXPECT_FALSE(view->isDragging());
    EXPECT_FLOAT_EQ(Y(), 40);
}

TEST_F(ScrollViewTest, WithoutASpringTheEdgeIsHard) {
    view->dragEffect = ui::ScrollView::DragEffect::Momentum;
    DragBy(-80, 2);
    // The drag went below the start, but the list is back at exactly 0 with no frames run after
    // the release, and no spring was added.
    EXPECT_EQ(Y(), 0);
    EXPECT_EQ(list->GetComponent<ui::SpringPanel>(), nullptr);
}

TEST_F(ScrollViewTest, ResetPositionAndContentThatFits) {
    view->dragEffect = ui::ScrollView::DragEffect::None;
    DragBy(150, 3);
    view->ResetPosition();
    EXPECT_FLOAT_EQ(Y(), 0);
    EXPECT_FLOAT_EQ(panel->clipOffset().y, 0);
    // Three rows of five gone: the two left fit, and a fitting list does not move.
    for (int i = 2; i < 5; ++i) rows[i]->SetActive(false);
    view->disableDragIfFits = true;
    // Rows 0 and 1 cover y from 100 to -100, exactly the window's height, so an exact fit counts
    // as fitting and inactive rows are left out.
    EXPECT_FALSE(view->shouldMove());
    DragBy(50, 2);
    EXPECT_EQ(Y(), 0);
}

}  // namespace
