/*
 * Fills the flag of a ranking row and hands the scrolling of ranking columns to the shared row
 * recycler, with the row type fixed to RankingIndex.
 */
#include "online/RankingIndex.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/ui/atlas.h"
#include "foundation/ui/RecycledRows.h"

void RankingIndex::SetCountry(const std::string& countryCode) {
    engine::ui::Sprite* sprite = countrySprite.get();
    if (!sprite) return;
    std::string upper = countryCode;
    // toupper is only defined for unsigned char values and EOF, so the lambda takes its argument
    // as unsigned char; "jp" becomes "JP".
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    // Only a code the flag atlas knows shows a flag; another code (or none) leaves the place empty.
    const engine::ui::Atlas* atlas = sprite->atlas();
    // An empty code is never looked up, and a sprite without an atlas counts as unknown.
    const bool known = !upper.empty() && atlas && atlas->GetSprite(upper);
    if (known) sprite->SetSpriteName(upper);
    sprite->gameObject()->SetActive(known);
}

void RecycleRankingRows(engine::ui::Panel* panel, engine::GameObject* top, engine::GameObject* bottom,
                        const std::vector<engine::Ref<RankingIndex>>& indexList, engine::Vector3& oldPanelPosition,
                        int& topIndex, engine::Vector3 offset, int total,
                        const std::function<void(RankingIndex&, int)>& fill) {
    Brivo::RecycleRows<RankingIndex>(panel, top, bottom, indexList, oldPanelPosition, topIndex, offset, total, false,
                                     fill);
}
