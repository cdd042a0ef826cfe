// Lock doors opened by a key or by the score.
#include "puzzle/BlockManager.h"

void BlockManager::BreakDoor(Block* keyBlock, int score, LockDoor::LockType lockType) {
    // The doors open here once they stand.
    (void)keyBlock;
    (void)score;
    (void)lockType;
}
