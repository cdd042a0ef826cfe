#include "online/RankingIndex.h"

#include <algorithm>
#include <cctype>
#include <string>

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
