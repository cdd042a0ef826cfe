#pragma once
// One row of a ranking column: the ranking screen and both event windows fill its texts.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"

class RankingIndex : public engine::Behaviour {
    ENGINE_COMPONENT(RankingIndex)
public:
    engine::Ref<engine::ui::Label> playerName;
    engine::Ref<engine::ui::Label> rank;
    engine::Ref<engine::ui::Label> date;
    engine::Ref<engine::ui::Label> point;
    engine::Ref<engine::ui::Label> stage;
    engine::Ref<engine::ui::Label> country;
    // The country's flag: its sprite name is the country code in upper case.
    engine::Ref<engine::ui::Sprite> countrySprite;

    // Shows the flag of `countryCode`; a code without a flag picture shows none.
    void SetCountry(const std::string& countryCode);
};

// The recycled column of a ranking: when the dragged panel has moved, rows that left the view past
// `top` (or `bottom`) jump by `offset` to the other end, `topIndex` follows, and `fill` rewrites
// every row from the list position it now shows. `total` is the list's length.
void RecycleRankingRows(engine::ui::Panel* panel, engine::GameObject* top, engine::GameObject* bottom,
                        const std::vector<engine::Ref<RankingIndex>>& indexList, engine::Vector3& oldPanelPosition,
                        int& topIndex, engine::Vector3 offset, int total,
                        const std::function<void(RankingIndex&, int)>& fill);
