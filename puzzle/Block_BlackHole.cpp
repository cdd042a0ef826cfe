// The swallow of a block by a black hole: a chain of 0.5 s tweens, each started by the completion
// of the one before. The block counts as swapping (swapTotal) until the chain ends, so the judge
// waits for the new kind.
#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "engine/ui/sprite.h"
#include "puzzle/Block.h"

namespace {
namespace tween = engine::tween;
using engine::Vector3;

tween::Settings Step(Block& block, tween::Ease ease, const char* onComplete) {
    tween::Settings s;
    s.time = Block::blackHoleScaleTime;
    s.ease = ease;
    s.isLocal = true;
    if (onComplete) {
        s.onComplete = onComplete;
        s.onCompleteTarget = block.gameObject();
    }
    return s;
}
}  // namespace

void Block::StartBlackHoleTween(engine::GameObject* blackHoleObject_, BlockManager::Type changeType_) {
    if (blackHoleAnimeFlag) return;
    BlockManager* board = blockManager.get();
    blackHoleAnimeFlag = true;
    if (board) board->swapTotal += 1;
    blackHoleObject = blackHoleObject_;
    blackHoleChangeType = changeType_;
    if (blackHoleObject_) {
        blackHoleObject_->SetActive(true);
        // Onto the block, in the hole's own space: the holes and the cells hang under different
        // parents of the board, which may be scaled differently.
        tween::Settings onto = Step(*this, sclEndEaseType, "BlackHoleTweenFirst");
        const engine::Transform* holeParent = blackHoleObject_->transform().parent();
        Vector3 target =
            holeParent ? holeParent->InverseTransformPoint(transform().position()) : transform().position();
        target.z = blackHoleObject_->transform().localPosition.z;
        onto.Values(target);
        tween::MoveTo(blackHoleObject_, onto);
    }
    SetStatus(Status::Swap);
    if (board) board->blackHoleAnimeNum += 1;
    // Without a hole object the chain goes on at once, so the counters come back.
    if (!blackHoleObject_) BlackHoleTweenFirst();
}

void Block::BlackHoleTweenFirst() {
    engine::GameObject* inner = moveObject.get();
    engine::GameObject* hole = blackHoleObject.get();
    if (inner) {
        tween::Settings shrink = Step(*this, sclEaseType, "MoveObjectTweenScaleEnd");
        shrink.Values(Vector3::zero());
        tween::ScaleTo(inner, shrink);
        tween::Settings turn = Step(*this, rotEaseType, "MoveObjectTweenRotateEnd");
        turn.z = -blackHoleRotValue;
        tween::RotateTo(inner, turn);
    } else {
        MoveObjectTweenScaleEnd();
        MoveObjectTweenRotateEnd();
    }
    if (hole) {
        tween::Settings turn = Step(*this, rotEaseType, "BlackHoleTweenRotateEnd");
        turn.z = blackHoleRotValue;
        tween::RotateTo(hole, turn);
    } else {
        BlackHoleTweenRotateEnd();
    }
}

void Block::MoveObjectTweenScaleEnd() {
    ChangeOtherColorType();
    if (engine::GameObject* inner = moveObject.get()) {
        tween::Settings grow = Step(*this, sclEndEaseType, nullptr);
        grow.Values(defaultScaleMoveObject);
        tween::ScaleTo(inner, grow);
    }
}

void Block::ChangeOtherColorType() {
    releaseFlag = false;
    if (engine::ui::Sprite* s = sprite.get()) s->transform().SetLocalEulerAngles({0, 0, 0});
    BlockManager* board = blockManager.get();
    blockColor = engine::Random::Range(0, board ? board->blockColorTotal : 1);
    const int lock = static_cast<int>(BlockManager::Type::Lock);
    SetType(type == lock ? lock : static_cast<int>(blackHoleChangeType), true, true);
    changeType = 0;
}

void Block::MoveObjectTweenRotateEnd() {
    if (engine::GameObject* inner = moveObject.get()) {
        tween::Settings back = Step(*this, rotEaseType, nullptr);
        back.z = 0;
        tween::RotateTo(inner, back);
    }
}

void Block::BlackHoleTweenRotateEnd() {
    if (engine::GameObject* hole = blackHoleObject.get()) {
        tween::Settings back = Step(*this, rotEaseType, "EndBlackHoleTween");
        back.z = 0;
        tween::RotateTo(hole, back);
    } else {
        EndBlackHoleTween();
    }
}

void Block::BlackHoleTweenScaleEnd() {
    if (engine::GameObject* hole = blackHoleObject.get()) {
        tween::Settings shrink = Step(*this, sclEaseType, nullptr);
        shrink.Values(Vector3::zero());
        tween::ScaleTo(hole, shrink);
    }
}

void Block::EndBlackHoleTween() {
    if (!blackHoleAnimeFlag) return;
    blackHoleAnimeFlag = false;
    if (BlockManager* board = blockManager.get()) board->blackHoleAnimeNum -= 1;
    SwapFinish();
}
