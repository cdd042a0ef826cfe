/*
 * Places a grid's children by counting cells along a line and starting a new line when it is full,
 * then tells the onReposition listeners, even when there was nothing to place.
 */
#include "engine/ui/grid.h"

#include <algorithm>

namespace engine::ui {

std::vector<Transform*> Grid::GetChildList() const {
    std::vector<Transform*> out;
    for (auto& ch : gameObject()->children())
        if (!hideInactive || ch->activeSelf()) out.push_back(&ch->transform());
    // The stable sort keeps children of equal name in their sibling order.
    if (sorting == Sorting::Alphabetic)
        std::stable_sort(out.begin(), out.end(),
                         [](Transform* a, Transform* b) { return a->gameObject()->name < b->gameObject()->name; });
    return out;
}

void Grid::Reposition() {
    auto list = GetChildList();
    int x = 0, y = 0;
    for (Transform* t : list) {
        float z = t->localPosition.z;
        if (arrangement == Arrangement::Horizontal)
            t->localPosition = {cellWidth * x, -cellHeight * y, z};
        else
            t->localPosition = {cellWidth * y, -cellHeight * x, z};
        // With maxPerLine 3 and 200 × 200 cells, child 5 gets x = 2, y = 1: (400, -200) when
        // horizontal, (200, -400) when vertical.
        if (++x >= maxPerLine && maxPerLine > 0) {
            x = 0;
            ++y;
        }
    }
    onReposition.Invoke();
}

}  // namespace engine::ui
