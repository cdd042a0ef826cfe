// The pooled block effects' creation. They show nothing until the effects land; the board calls
// them where they belong already.
#include "puzzle/LineReleaseEffect.h"
#include "puzzle/NineReleaseEffect.h"
#include "puzzle/RainbowBlockEffect.h"
#include "puzzle/ReleaseEffect.h"
#include "puzzle/TimeBombBlockEffect.h"
#include "puzzle/TypeChangeEffect.h"

void LineReleaseEffect::Create(Block*) {}
void NineReleaseEffect::Create(Block*) {}
void RainbowBlockEffect::Create(Block*) {}
void TimeBombBlockEffect::Create(Block*, Block*) {}
void TimeBombBlockEffect::CreateRestTouch(Block*) {}
void ReleaseEffect::Create(Block*) {}
void TypeChangeEffect::Create(Block*) {}
