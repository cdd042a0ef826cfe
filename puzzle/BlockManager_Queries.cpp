// The stage flow's questions to the board and its small jobs: rest, lists of blocks, a random
// special block and the moves-left banner.
#include <functional>
#include <vector>

#include "engine/core/random.h"
#include "engine/ui/tweener.h"
#include "puzzle/Block.h"
#include "puzzle/TypeChangeEffect.h"

namespace {
using Type = BlockManager::Type;

// Goes row by row from the top and skips cells without a block, so the test gets a valid
// reference. The board keeps the blocks; the list merely points at them.
std::vector<Block*> Collect(const BlockManager& board, const std::function<bool(Block&)>& wanted) {
    std::vector<Block*> out;
    const int h = board.blocks.GetLength(0);
    const int w = board.blocks.GetLength(1);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (Block* b = board.blocks(y, x).get(); b && wanted(*b)) out.push_back(b);
    return out;
}

bool IsKind(const Block& b, Type kind) { return b.type == static_cast<int>(kind); }
}  // namespace

// At rest means that no release is flagged and the fall, release and swap counts have run out.
// With typeChangeCheck a running type change effect also counts as unrest.
bool BlockManager::CheckFree(bool typeChangeCheck) const {
    if (releaseFlag || fallTotal > 0 || releaseTotal > 0 || swapTotal > 0) return false;
    return !(typeChangeCheck && TypeChangeEffect::CheckActive());
}

// Special is judged by the kind's release rules rather than by a list of kinds, so a new kind with
// one of these rules is included without a change here.
std::vector<Block*> BlockManager::GetNotExplosionSpecialBlock() const {
    return Collect(*this, [this](Block& b) {
        const BlockAttribute* a = Attribute(b.type);
        return a && (!a->swapReleaseTypeSameColorList.empty() || a->lineXReleaseFlag || a->lineYReleaseFlag ||
                     a->nineReleaseFlag);
    });
}

// A closed lock door sets sameCheckFlagStop on its effect cells, which keeps them out of this
// list.
std::vector<Block*> BlockManager::GetColorBlock() const {
    return Collect(*this, [this](Block& b) {
        const BlockAttribute* a = Attribute(b.type);
        return a && a->sameCheckFlag && !b.sameCheckFlagStop;
    });
}

std::vector<Block*> BlockManager::GetNormalBlock() const {
    return Collect(*this, [](Block& b) { return IsKind(b, Type::Normal); });
}

std::vector<Block*> BlockManager::GetFlowerBlock() const {
    return Collect(*this, [](Block& b) { return IsKind(b, Type::Flower); });
}

// Gives nullopt when the board has no normal block, otherwise up to num different blocks. The list
// may come back shorter, or empty for a num of 0. With xCheck no two share a column, with yCheck
// no two share a row.
std::optional<std::vector<Block*>> BlockManager::GetNormalBlock(int num, bool xCheck, bool yCheck) const {
    std::vector<Block*> candidates = GetNormalBlock();
    if (candidates.empty()) return std::nullopt;
    std::vector<Block*> chosen;
    for (int pick = 0; pick < num && !candidates.empty(); ++pick) {
        const size_t attempts = candidates.size();
        for (size_t a = 0; a < attempts && !candidates.empty(); ++a) {
            const int i = engine::Random::Range(0, static_cast<int>(candidates.size()));
            Block* c = candidates[static_cast<size_t>(i)];
            candidates.erase(candidates.begin() + i);
            bool rejected = false;
            for (Block* done : chosen)
                if ((xCheck && done->indexX == c->indexX) || (yCheck && done->indexY == c->indexY)) rejected = true;
            // The rejected block is already out of the candidates. That loses nothing, since
            // chosen only grows and the clash would remain.
            if (rejected) continue;
            chosen.push_back(c);
            break;
        }
    }
    return chosen;
}

// Blocks already being released or held by a lock door are left out. False means that no block
// qualified and nothing changed.
bool BlockManager::SetSpecialBlock() {
    std::vector<Block*> candidates =
        Collect(*this, [](Block& b) { return IsKind(b, Type::Normal) && !b.releaseFlag && !b.releasePossibleStop; });
    if (candidates.empty()) return false;
    static constexpr Type kinds[] = {Type::Bomb, Type::LineXRelease, Type::LineYRelease, Type::SameColorRelease};
    const Type kind = kinds[engine::Random::Range(0, 4)];
    Block* b = candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
    b->TypeChangeTweenStart(static_cast<int>(kind), false);
    return true;
}

// The flag keeps repeated calls from restarting the banner until FinishMoves5Left clears it.
// Without a banner the call returns before setting the flag.
void BlockManager::SetMoves5Left() {
    engine::GameObject* banner = Moves5Left.get();
    if (moves5LeftFlag || !banner) return;
    moves5LeftFlag = true;
    banner->SetActive(true);
    if (auto* scale = banner->GetComponent<engine::ui::TweenScale>()) {
        scale->ResetToBeginning();
        scale->PlayForward();
    }
    if (auto* alpha = banner->GetComponent<engine::ui::TweenAlpha>()) {
        alpha->ResetToBeginning();
        alpha->PlayForward();
    }
}

void BlockManager::FinishMoves5Left() {
    if (engine::GameObject* banner = Moves5Left.get()) banner->SetActive(false);
    moves5LeftFlag = false;
}
