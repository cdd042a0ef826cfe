#include "online/RankingIndex.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

#include "engine/ui/atlas.h"

void RankingIndex::SetCountry(const std::string& countryCode) {
    engine::ui::Sprite* sprite = countrySprite.get();
    if (!sprite) return;
    std::string upper = countryCode;
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    // Only a code the flag atlas knows shows a flag; another code (or none) leaves the place empty.
    const engine::ui::Atlas* atlas = sprite->atlas();
    const bool known = !upper.empty() && atlas && atlas->GetSprite(upper);
    if (known) sprite->SetSpriteName(upper);
    sprite->gameObject()->SetActive(known);
}

void RecycleRankingRows(engine::ui::Panel* panel, engine::GameObject* top, engine::GameObject* bottom,
                        const std::vector<engine::Ref<RankingIndex>>& indexList, engine::Vector3& oldPanelPosition,
                        int& topIndex, engine::Vector3 offset, int total,
                        const std::function<void(RankingIndex&, int)>& fill) {
    if (indexList.empty() || !panel || !top || !bottom) return;
    const engine::Vector3 now = panel->transform().localPosition;
    const float delta = now.y - oldPanelPosition.y;
    oldPanelPosition = now;
    if (delta == 0) return;

    std::vector<RankingIndex*> rows;
    for (const engine::Ref<RankingIndex>& ref : indexList) {
        RankingIndex* row = ref.get();
        if (!row || !row->gameObject()->activeSelf()) return;
        rows.push_back(row);
    }
    const int n = static_cast<int>(rows.size());
    auto y = [](RankingIndex* r) { return r->gameObject()->transform().localPosition.y; };
    auto worldY = [](const engine::GameObject* go) { return go->transform().position().y; };
    for (int k = 0; k < n; ++k) {
        RankingIndex* highest = rows[0];
        RankingIndex* lowest = rows[0];
        for (RankingIndex* r : rows) {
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
    for (int a = 0; a < n; ++a)
        for (int b = 0; b + 1 < n; ++b)
            if (y(rows[b]) < y(rows[b + 1])) std::swap(rows[b], rows[b + 1]);
    for (int k = 0; k < n && topIndex + k < total; ++k) fill(*rows[k], topIndex + k);
}
