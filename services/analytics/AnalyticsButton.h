#pragma once
// A button that reports its clicks to analytics; the label is kept for the screens that set it.
#include <string>

#include "engine/core/engine.h"

namespace Brivo::Android::Analytics {

class AnalyticsButton : public engine::Behaviour {
    ENGINE_COMPONENT(AnalyticsButton)
public:
    std::string category = "Title";
    std::string action = "Click";
    std::string label = "Title_Play";

    // Called by the widget kit on click.
    void OnClick();
    static void RegisterMessages(engine::MessageTable& t);
};

}  // namespace Brivo::Android::Analytics
