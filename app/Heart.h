#pragma once
// The life icons of the stage map: up to five hearts, the flight of one heart to the play button
// when a stage starts, and bought lives dropping into the bar one after another.
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/core/static_reset.h"
#include "engine/media/particle_system.h"
#include "engine/ui/sprite.h"

class Heart : public engine::Behaviour {
    ENGINE_COMPONENT(Heart)
public:
    static constexpr int IconTotal = 5;

    // ---- Scene fields.
    engine::Ref<engine::GameObject> animeFilter;
    engine::Ref<engine::ui::Sprite> heartBase, heartFrame, heartFree;
    engine::Ref<engine::media::ParticleSystem> heartParticle, heartLoopParticle, buyHeartParticle;
    std::vector<engine::Ref<engine::ui::Sprite>> buyHeartList;
    engine::Ref<engine::GameObject> fallTarget, targetObject;
    std::string targetFunc;

    // ---- State.
    std::vector<engine::Ref<engine::ui::Sprite>> heartList;
    bool free = false;
    engine::Ref<engine::ui::Sprite> moveHeart, heartFrameTemp;
    engine::Vector3 pos;

    // Bought lives still on their way into the bar; the header subtracts them.
    static inline int HeartAnimeNum = 0;
    // A request to play the bought-lives animation; accepted only in the room and on the stage map.
    static bool BuyHeartAnimeFlag() { return buyHeartAnimeFlag; }
    static void BuyHeartAnimeFlag(bool value);

    void Free() { free = true; }
    void PlayAnimation(engine::GameObject* targetObject, const std::string& targetFunc, engine::GameObject* fallTarget,
                       bool free);
    void PlayParticle();
    void BuyHeartAnime();

    void OnFirstFrame() override;
    void OnFrame() override;
    static void RegisterMessages(engine::MessageTable& t);

private:
    static inline bool buyHeartAnimeFlag = false;
    ENGINE_STATIC_RESET_MEMBER([] {
        HeartAnimeNum = 0;
        buyHeartAnimeFlag = false;
    });
    void BuyHeartLanded();
    void FlightEnd();
};
