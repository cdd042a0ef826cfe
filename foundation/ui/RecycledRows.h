#pragma once
// A column of a few row objects standing for a longer list: when the dragged panel has moved, rows
// that left the view past `top` (or `bottom`) jump by `offset` to the other end, `topIndex`
// follows, and `fill` rewrites every row, top first, from the list position it now shows.
// `immediate` refills the rows even when the panel has not moved. Nothing happens while a row is
// missing or hidden.
#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/panel.h"

namespace Brivo {

template <class Row>
void RecycleRows(engine::ui::Panel* panel, engine::GameObject* top, engine::GameObject* bottom,
                 const std::vector<engine::Ref<Row>>& rowList, engine::Vector3& oldPanelPosition, int& topIndex,
                 engine::Vector3 offset, int total, bool immediate, const std::function<void(Row&, int)>& fill) {
    if (rowList.empty() || !panel || !top || !bottom) return;
    const engine::Vector3 now = panel->transform().localPosition;
    const float delta = now.y - oldPanelPosition.y;
    oldPanelPosition = now;
    if (delta == 0 && !immediate) return;

    std::vector<Row*> rows;
    for (const engine::Ref<Row>& ref : rowList) {
        Row* row = ref.get();
        if (!row || !row->gameObject()->activeSelf()) return;
        rows.push_back(row);
    }
    const int n = static_cast<int>(rows.size());
    auto y = [](Row* r) { return r->gameObject()->transform().localPosition.y; };
    auto worldY = [](const engine::GameObject* go) { return go->transform().position().y; };
    for (int k = 0; k < n; ++k) {
        Row* highest = rows[0];
        Row* lowest = rows[0];
        for (Row* r : rows) {
            if (y(r) > y(highest)) highest = r;
            if (y(r) < y(lowest)) lowest = r;
        }
        if (delta > 0 && topIndex + n < total && worldY(highest->gameObject()) > worldY(top)) {
            highest->gameObject()->transform().localPosition = lowest->gameObject()->transform().localPosition + offset;
            ++topIndex;
        } else if (delta < 0 && topIndex > 0 && worldY(lowest->gameObject()) < worldY(bottom)) {
            lowest->gameObject()->transform().localPosition = highest->gameObject()->transform().localPosition - offset;
            --topIndex;
        }
    }
    std::stable_sort(rows.begin(), rows.end(), [&](Row* a, Row* b) { return y(a) > y(b); });
    for (int k = 0; k < n && topIndex + k < total; ++k) fill(*rows[static_cast<std::size_t>(k)], topIndex + k);
}

}  // namespace Brivo
