#pragma once
// A button that reports its presses to analytics under a label.
#include <string>

#include "engine/core/engine.h"

namespace Brivo::Android::Analytics {

class AnalyticsButton : public engine::Behaviour {
    ENGINE_COMPONENT(AnalyticsButton)
public:
    std::string label;
};

}  // namespace Brivo::Android::Analytics
