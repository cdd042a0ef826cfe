#pragma once
// A request holder left on the wall's screen; it has no behaviour.
#include <memory>

#include "engine/core/engine.h"
#include "foundation/net/JsonOperation.h"

class RewardFirstThrow : public engine::Behaviour {
    ENGINE_COMPONENT(RewardFirstThrow)
public:
    std::shared_ptr<Brightvale::Runtime::Web::Json::JsonOperation> operation;
};
