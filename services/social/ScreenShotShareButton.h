#pragma once
// Hands the screenshot, its text and link to the platform's share sheet, and logs the share.
#include <string>

#include "engine/core/engine.h"

class ScreenShotShareButton : public engine::Behaviour {
    ENGINE_COMPONENT(ScreenShotShareButton)
public:
    static constexpr const char* ShareActionCategory = "105";
    std::string text, url, textureUrl;

    void OnClick();
    static void RegisterMessages(engine::MessageTable& t) { t.Add("OnClick", &ScreenShotShareButton::OnClick); }
};
