#pragma once
// Android's back key: walks back through the game's screens (ranking to stage select, stage select
// to title, the dog room to stage select), guarded for a second after each use.
#include "engine/core/engine.h"
#include "engine/core/static_reset.h"
#include "foundation/android/KeyGuard.h"

namespace Brivo::Android {

class AndroidBackButton : public engine::Behaviour {
public:
    static constexpr float Span = foundation::android::KeyGuard::Span;

    virtual void Execute() = 0;

    void OnLateFrame() override;
    void OnAppPause(bool paused) override;

protected:
    foundation::android::KeyGuard guard;
};

}  // namespace Brivo::Android

class AndroidBackButtonCustom : public Brivo::Android::AndroidBackButton {
    ENGINE_COMPONENT(AndroidBackButtonCustom)
public:
    // A ranking window of that kind is open in the current screen; their screens write them every
    // frame, and every scene load clears them, so a flag left by the screen before cannot hold
    // the key on the next one.
    static inline bool EventRankingFlag = false;
    static inline bool WeeklyEventRankingFlag = false;
    static inline bool NormalRankingFlag = false;
    static void ClearRankingFlags() { EventRankingFlag = WeeklyEventRankingFlag = NormalRankingFlag = false; }

    void Execute() override { ModeBack(); }
    static void ModeBack();

    void OnCreate() override;
    void OnRemoved() override;

private:
    void OnSceneLoaded(engine::Scene* scene, engine::LoadSceneMode mode);
    ENGINE_STATIC_RESET_MEMBER([] { ClearRankingFlags(); });
};
