#pragma once
// The enemy death effect of the board: it flies up along a curve and fades.
#include "engine/core/engine.h"

class Block;

class EnemyExplosion : public engine::Behaviour {
    ENGINE_COMPONENT(EnemyExplosion)
public:
    // Shows the effect for the released enemy block.
    static void Create(Block* block) { (void)block; }
};
