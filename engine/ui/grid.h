#pragma once
// A grid: lays its children out in cells, row by row (or column by column).
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/game_object.h"

namespace engine::ui {

class Grid : public Behaviour {
    ENGINE_COMPONENT(Grid)
public:
    enum class Arrangement : int { Horizontal = 0, Vertical = 1 };
    enum class Sorting : int { None = 0, Alphabetic = 1 };

    Arrangement arrangement = Arrangement::Horizontal;
    Sorting sorting = Sorting::None;
    float cellWidth = 200;
    float cellHeight = 200;
    // Cells per row (per column when vertical); 0 for a single line.
    int maxPerLine = 0;
    bool hideInactive = true;
    // Set to lay out again at the next frame.
    bool repositionNow = false;
    MethodList<void()> onReposition;

    // The children laid out, in layout order.
    std::vector<Transform*> GetChildList() const;
    // Child i goes to (column × cellWidth, −row × cellHeight), growing right and down.
    void Reposition();

    void OnFirstFrame() override { Reposition(); }
    void OnFrame() override {
        if (!repositionNow) return;
        repositionNow = false;
        Reposition();
    }
};

}  // namespace engine::ui
