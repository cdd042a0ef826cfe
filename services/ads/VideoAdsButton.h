#pragma once
// The video-ad offer button.
#include "engine/core/engine.h"
#include "engine/core/static_reset.h"

class VideoAdsButton : public engine::Behaviour {
    ENGINE_COMPONENT(VideoAdsButton)
public:
    // The button shows its reward state; the back key waits meanwhile.
    static inline bool AnimationFlag = false;
    ENGINE_STATIC_RESET_MEMBER([] { AnimationFlag = false; });
};
