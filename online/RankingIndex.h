#pragma once
// One row of a ranking column: the ranking screen and both event windows fill its texts.
#include <string>

#include "engine/core/engine.h"
#include "engine/ui/label.h"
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
