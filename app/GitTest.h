#pragma once
// An empty component kept in the menu scenes; it does nothing.
#include "engine/core/engine.h"

class GitTest : public engine::Behaviour {
    ENGINE_COMPONENT(GitTest)
};
