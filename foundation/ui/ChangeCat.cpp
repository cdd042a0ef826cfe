/*
 * Picks a picture number once, then alternates two sprite names on a timer.
 */
#include "foundation/ui/ChangeCat.h"

#include <string>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "foundation/core/String.h"

void ChangeCat::OnFirstFrame() { catnum = engine::Random::Range(1, 6); }

void ChangeCat::OnFrame() {
    timer += engine::Time::deltaTime();
    // With catnum 3, a timer of 0.8 gives "ad_cat3_5"; past 1.5 the cycle restarts.
    const char* suffix = timer <= FrameTime ? "_4" : "_5";
    if (timer > FrameTime * 2) timer = 0;
    if (cat) cat->SetSpriteName(Brightvale::Basic::String::Append({"ad_cat", std::to_string(catnum), suffix}));
}
