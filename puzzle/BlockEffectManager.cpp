/*
 * Stocks the effect pools with inactive copies, at most one per template a frame, until
 * createNumCount reaches CreateCount. OnFirstFrame picks the two class-wide originals that OnFrame
 * then copies, while the other templates come from the board and hold their own pools.
 */
#include "puzzle/BlockEffectManager.h"

#include <algorithm>
#include <vector>

#include "puzzle/BlockManager.h"
#include "puzzle/LineReleaseEffect.h"
#include "puzzle/NineReleaseEffect.h"
#include "puzzle/RainbowBlockEffect.h"
#include "puzzle/ReleaseEffect.h"
#include "puzzle/TimeBombBlockEffect.h"
#include "puzzle/TypeChangeEffect.h"

namespace {
template <class E>
E* FirstLoaded() {
    // Null when nothing of the class is loaded; Prewarm then adds nothing.
    std::vector<E*> all = engine::FindObjectsOfTypeAll<E>();
    return all.empty() ? nullptr : all.front();
}

// One free copy of `original` under `holder`, appended to `pool`; Create moves it to its place.
template <class E>
void Prewarm(std::vector<engine::Ref<E>>& pool, const E* original, engine::GameObject* holder) {
    if (!original) return;
    E* copy = engine::Instantiate(original, holder);
    if (!copy) return;
    // Inactive means free: Take hands out the first pool entry whose object is not active.
    copy->gameObject()->SetActive(false);
    pool.push_back(copy);
}

// A template's copy goes into the template's own pool; the copy keeps none of its own.
template <class E>
void PrewarmTemplate(const engine::Ref<E>& templ, engine::GameObject* holder) {
    E* t = templ.get();
    if (!t) return;
    Prewarm(t->effectList, t, holder);
    // Instantiate copies the template's list too, so a fifth copy would otherwise carry references
    // to the four before it.
    if (E* copy = t->effectList.back().get(); copy && copy != t) copy->effectList.clear();
}
}  // namespace

void BlockEffectManager::OnFirstFrame() {
    BlockManager* board = blockManager.get();
    // The list is shared by the whole class, so entries from an earlier board would otherwise
    // remain in it.
    ReleaseEffect::effectList.clear();
    ReleaseEffect::original = board && board->releaseEffect ? board->releaseEffect.get() : FirstLoaded<ReleaseEffect>();
    TypeChangeEffect::effectList.clear();
    TypeChangeEffect::original =
        board && board->typeChangeEffect ? board->typeChangeEffect.get() : FirstLoaded<TypeChangeEffect>();
}

void BlockEffectManager::OnFrame() {
    if (createNumCount >= CreateCount) return;
    // The min stops the count at the limit: at 98 it adds min(1, 99 - 98) = 1, and the next frame
    // returns early.
    createNumCount += std::min(OneFrameCreate, CreateCount - createNumCount);
    engine::GameObject* holder = gameObject();
    Prewarm(ReleaseEffect::effectList, ReleaseEffect::original.get(), holder);
    // Without a board the two class-wide pools still fill.
    if (BlockManager* board = blockManager.get()) {
        PrewarmTemplate(board->lineXReleaseEffect, holder);
        PrewarmTemplate(board->lineYReleaseEffect, holder);
        PrewarmTemplate(board->nineReleaseEffect, holder);
        PrewarmTemplate(board->rainbowBlockEffect, holder);
        PrewarmTemplate(board->timeBombBlockEffect, holder);
    }
    Prewarm(TypeChangeEffect::effectList, TypeChangeEffect::original.get(), holder);
}
