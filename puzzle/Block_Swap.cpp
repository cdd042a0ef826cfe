// The start of a block's swap animation: the player's swap, enemy moves, conveyor shifts and the
// diagonal slide all come through here.
#include "engine/ui/sprite.h"
#include "puzzle/Block.h"

namespace {
namespace tween = engine::tween;
using engine::Vector3;
}  // namespace

void Block::SwapStart(Block* swapBlock_, bool swapSuccess_) {
    SwapStart(swapBlock_, swapSuccess_, tween::Ease::InOutCubic, false, false, Vector3::zero(), false, {});
}

void Block::SwapStart(Block* swapBlock_, bool swapSuccess_, tween::Ease ease, bool lineFlag_, bool lastFlag,
                      Vector3 lastPos, bool nadare, const std::vector<Vector3>& path) {
    BlockManager* board = blockManager.get();
    swapSuccess = swapSuccess_;
    swapBlock = swapBlock_;
    swapComboWait = false;

    // The content now in this cell is drawn where it came from.
    const Vector3 here = transform().localPosition;
    const Vector3 from = lastFlag ? lastPos : (swapBlock_ ? swapBlock_->transform().localPosition : here);
    const Vector3 offset = from - here;
    SetBlockPos(offset);

    if (board) board->swapTotal += 1;

    if (swapSuccess_) {
        // A block already moving is counted once.
        if (statusValue == Status::Swap && board) board->swapTotal -= 1;
        engine::GameObject* picture = sprite ? sprite->gameObject() : nullptr;
        if (nadare && path.size() > 1) {
            tween::Settings slide = tweenSwapTable;
            slide.x.reset();
            slide.y.reset();
            slide.path = path;
            slide.isLocal = false;
            slide.time = static_cast<float>(path.size()) * BlockManager::swapTime;
            slide.ease = ease;
            tween::MoveTo(picture, slide);
        } else {
            tween::Settings home = tweenSwapTable;
            home.ease = ease;
            tween::MoveTo(picture, home);
            if (lineFlag_)
                if (engine::ui::Sprite* arrow = lineSprite.get()) {
                    arrow->transform().localPosition = offset;
                    tween::Settings arrowHome = tweenSwapLineTable;
                    arrowHome.ease = ease;
                    tween::MoveTo(arrow->gameObject(), arrowHome);
                }
        }
    } else {
        // The bounce of a refused swap (the block's motion) moves the picture from its cell.
        SetBlockPosX(0);
        SetBlockPosY(0);
    }

    SetStatus(Status::Swap);
}
