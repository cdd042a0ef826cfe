/*
 * Decides by lottery whether a placement's icon shows and what a tap on it opens. Activation runs
 * Draw, which leaves its outcome in slot and link; OnClick later acts on those stored values
 * without drawing again. The random stream is shared by all placements.
 */
#include "services/ads/AdPlacement.h"

#include "economy/RewardBox.h"
#include "engine/core/log.h"
#include "engine/sdk/url_opener.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdmobManager.h"

using Brivo::Android::Ad::AdManager;

void AdPlacement::RegisterMessages(engine::MessageTable& t) { t.Add("OnClick", &AdPlacement::OnClick); }

bool AdPlacement::Draw() {
    // Cleared first, so a disabled row or a draw without a slot leaves no result from the previous
    // showing.
    slot = 0;
    link.clear();
    const int number = static_cast<int>(setting);
    if (!AdManager::AdEnabled(setting)) return false;
    AdManager::Judge(
        number,
        [this](int drawn, const AdManager::Row* row) {
            slot = drawn;
            if (row && drawn > 0) link = row->string01;
        },
        Draws());
    return slot > 0;
}

engine::RandomSource& AdPlacement::Draws() {
    // Seeded on first use; the static reset empties draws, and the next call forks again.
    if (!draws) {
        engine::RandomSource fork = engine::Random::Looks();
        const uint64_t seed = (static_cast<uint64_t>(fork.NextU32()) << 32) | fork.NextU32();
        draws.emplace(seed ^ 0x5DEECE66DA3F1B27ull);
    }
    return *draws;
}

void AdPlacement::OnActivate() {
    if (!Draw()) gameObject()->SetActive(false);
}

void AdPlacement::OnClick() {
    if (slot <= 0) return;
    if (link.empty()) {
        AdmobManager::ShowAdInterstatial(nullptr);
        return;
    }
    // The link comes from the server's table: only a store page or an https page opens.
    if (!RewardBox::StoreLinkAllowed(link)) {
        engine::Log::Warning("AdPlacement: the link of placement " + std::to_string(static_cast<int>(setting)) +
                             " is neither a store page nor https; not opened");
        return;
    }
    engine::sdk::UrlOpener::Current().Open(link);
}
