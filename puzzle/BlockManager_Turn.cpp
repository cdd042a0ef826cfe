// The board's per-frame step and the player's input: catching a block, choosing its partner by
// drag or second tap, and starting the swap (or the bounce of a refused one).
#include <cmath>
#include <cstdlib>

#include "app/MainManager.h"
#include "engine/input/camera.h"
#include "engine/input/input.h"
#include "engine/ui/sprite.h"
#include "puzzle/Block.h"
#include "puzzle/BlockManager.h"

namespace {
using engine::Mathf;
using engine::Vector3;
using engine::input::Input;

// Pulse of the caught block: phase step per frame and size of the swell.
constexpr float kCatchCurveStep = 0.1f;
// The scale swings between 0.75 and 1.25 times the kind's own spriteScale.
constexpr float kCatchPulse = 0.25f;
// Start of the nearest-block search: farther than any screen point.
constexpr float kNearestStart = 1000000.0f;

// Undoes the pulse. A block that stops being caught must pass through here, or it keeps whatever
// size the sine had reached.
void RestoreScale(Block* b) {
    if (!b) return;
    const BlockAttribute* attr = b->attribute();
    if (engine::ui::Sprite* s = b->sprite.get()) s->transform().localScale = attr ? attr->spriteScale : Vector3::one();
}

// Whether the block may be caught or chosen as a partner at all.
bool Touchable(const Block* b) {
    const BlockAttribute* attr = b ? b->attribute() : nullptr;
    return attr && attr->swapPossible && b->catchForgive && b->swapPossibleCustom;
}
}  // namespace

// Compares distances in screen space. On a tie the first block met wins, by column and then by
// row. Without a camera or a block the result is null and the distance stays at 1000000.
Block* BlockManager::NearestBlock(Vector3 screen, float* distance, bool skipEmpty) const {
    const engine::input::Camera* camera = eyeCamera.get();
    float best = kNearestStart;
    Block* found = nullptr;
    if (camera) {
        const int h = blocks.GetLength(0);
        const int w = blocks.GetLength(1);
        for (int x = 0; x < w; ++x)
            for (int y = 0; y < h; ++y) {
                Block* b = blocks(y, x).get();
                if (!b) continue;
                if (skipEmpty)
                    if (const BlockAttribute* a = b->attribute(); a && a->emptyFlag) continue;
                Vector3 p = camera->WorldToScreenPoint(b->transform().position());
                float d = std::hypot(p.x - screen.x, p.y - screen.y);
                if (d < best) {
                    best = d;
                    found = b;
                }
            }
    }
    if (distance) *distance = best;
    return found;
}

// Releases run before the combo step, so a wave closed in this frame has already raised comboCount
// when UpdateCombo looks at it. stopFlag also holds the slow motion countdown.
void BlockManager::OnFrame() {
    if (stopFlag) return;
    UpdateSwap();
    UpdateJudge();
    UpdateBlockRelease();
    UpdateCombo();
    UpdateHint();
    UpdateSlow();
    UpdateBlackHole();
}

void BlockManager::UpdateSwap() {
    if (swapEndFlag || stalemateFlag) return;
    if (engine::GameObject* mission = missionWindowWindow.get())
        if (mission->activeInHierarchy()) return;

    // The phase climbs from -PI to PI in about 63 frames. The sine is near zero at both ends, so
    // the wrap does not show.
    if (catchCurve < Mathf::PI)
        catchCurve += kCatchCurveStep;
    else
        catchCurve = -Mathf::PI;

    if (Input::pointerDown()) Catch();

    Block* caught = catchBlock.get();
    if (!caught) return;
    if (engine::ui::Sprite* s = caught->sprite.get()) {
        const BlockAttribute* attr = caught->attribute();
        const Vector3 base = attr ? attr->spriteScale : Vector3::one();
        s->transform().localScale = base * (1 + kCatchPulse * std::sin(catchCurve));
    }

    // A partner tapped in Catch is handled in this same frame. Lifting the pointer without a
    // partner keeps the catch, which is what lets a second tap choose one.
    if (Input::pointerHeld() || swapBlock) SwapJudge();
}

void BlockManager::Catch() {
    const Vector3 pointer = Input::pointerPosition();
    float distance = 0;
    Block* nearest = NearestBlock(pointer, &distance);
    if (!Touchable(nearest)) return;

    if (Block* caught = catchBlock.get()) {
        // Steps along rows and columns: from (2,3), cell (3,3) gives 1 and swaps, while the
        // diagonal (3,4) gives 2 and moves the catch there.
        const int d = std::abs(caught->indexX - nearest->indexX) + std::abs(caught->indexY - nearest->indexY);
        if (d == 1) {
            swapBlock = nearest;  // a tap on a neighbour swaps with it
            return;
        }
        if (d == 0) return;
        RestoreScale(caught);
    }

    catchPos = pointer;
    catchBlock = nearest;
    // The search returns a block however far away the pointer is, so a press beyond blockOffsetX
    // is dropped here, as is a block in motion or being released.
    if (nearest->status() != BlockStatus::Wait || nearest->releaseFlag || distance > blockOffsetX) catchBlock = nullptr;
}

void BlockManager::SwapJudge() {
    Block* caught = catchBlock.get();
    if (!caught) return;

    bool attempt = true;
    if (!swapBlock) {
        const Vector3 pointer = Input::pointerPosition();
        Block* nearest = NearestBlock(pointer, nullptr);
        // Still over the caught cell (or nothing to hit): keep waiting for the drag.
        if (!nearest || nearest == caught) return;
        // The longer axis decides, and a tie goes to the vertical: a drag of (30, -12) picks the
        // column to the right, (5, 40) the row above.
        const Vector3 drag = pointer - catchPos;
        int x = caught->indexX;
        int y = caught->indexY;
        if (std::fabs(drag.x) > std::fabs(drag.y))
            x += drag.x >= 0 ? 1 : -1;
        else
            y += drag.y > 0 ? -1 : 1;  // screen y grows upward, rows downward
        // The partner is the adjacent cell, not the block under the pointer, so a long drag still
        // swaps by one cell. A drag off the board only ends the catch.
        if (blocks.Contains(y, x))
            swapBlock = blocks(y, x);
        else
            attempt = false;
    }

    Block* partner = swapBlock.get();
    if (attempt && partner && !releaseFlag && !caught->releaseFlag && !partner->releaseFlag &&
        caught->status() == BlockStatus::Wait && partner->status() == BlockStatus::Wait && Touchable(partner) &&
        Block::Lock2SwapSuccessCheck(caught, partner)) {
        const bool ok = SwapSuccess(caught, partner);
        if (ok) {
            BlockSwap(caught, partner, true);
            SendCallMethodList(swapSuccessCallMethodList);
            lineFlag = true;
            // UpdateCombo counts down bombs and lets eaters act only when this is set; swaps made
            // by enemies do not set it.
            userSwapFlag = true;
            blackHoleFlag = true;
        }
        caught->SwapStart(partner, ok);
        partner->SwapStart(caught, ok);
        if (MainManager* main = MainManager::instance.get()) main->PlaySound(MainManager::SoundType::BlockSwap);
    }

    // Refused and off-board attempts end here too, so the next swap needs a new press.
    RestoreScale(caught);
    catchBlockPrev = catchBlock;
    swapBlockPrev = swapBlock;
    catchBlock = nullptr;
    swapBlock = nullptr;
}

// changeFlag keeps UpdateCombo from counting the turn, and eatBlockBreakFlag makes EatBlockCheck
// return before any eater spreads.
void BlockManager::SetChangeFlagTrue() {
    changeFlag = true;
    eatBlockBreakFlag = true;
}

void BlockManager::SendCallMethodList(const std::vector<CallMethod>& list) {
    // Iterates over a copy, so a receiver that adds or removes records cannot invalidate the loop.
    const std::vector<CallMethod> records = list;
    for (const CallMethod& record : records) record.Send();
}
