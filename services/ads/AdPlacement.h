#pragma once
// One ad placement of a screen (an icon on the title, the room, the result or the no-life window):
// the ad table decides whether it shows and what a tap on it does. Each time the icon is shown,
// its row must be enabled and its lottery must draw a slot, else the icon hides again; a shown
// icon opens its row's link when the row has one, else it shows an interstitial.
#include <optional>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/core/static_reset.h"
#include "services/ads/AdSetting.h"

class AdPlacement : public engine::Behaviour {
    ENGINE_COMPONENT(AdPlacement)
public:
    // The placement's row number (scene).
    Brivo::AdSetting setting = Brivo::AdSetting::None;

    // The last draw: the slot (0: no ad here) and the link of the row it came from.
    int slot = 0;
    std::string link;

    void OnActivate() override;
    void OnClick();

    // Draws the placement from the table in use. Sets slot and link; true when an ad shows here.
    bool Draw();

    // The placements' own stream: forked from the looks stream's state when first drawn, without
    // drawing from it, so which ad a screen shows moves neither a seeded board nor a dog's walk.
    static engine::RandomSource& Draws();

    static void RegisterMessages(engine::MessageTable& t);

private:
    static inline std::optional<engine::RandomSource> draws;
    ENGINE_STATIC_RESET_MEMBER([] { draws.reset(); });
};
