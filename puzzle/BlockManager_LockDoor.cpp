// Lock doors: their creation by the build, the covered cells, the merge of touching doors, locking,
// and opening by a key or by the score. Also the flower kinds' release pictures and the result
// switch.
#include <algorithm>
#include <cmath>

#include "engine/tween/tween.h"
#include "engine/ui/sprite.h"
#include "foundation/core/Debug.h"
#include "puzzle/Block.h"
#include "puzzle/BlockManager.h"

namespace {
using engine::Vector3;

const char* LockTypeName(LockDoor::LockType t) { return t == LockDoor::LockType::Score ? "Score" : "Key"; }

engine::GameObject* ParentOf(engine::Component* c) {
    engine::Transform* p = c ? c->transform().parent() : nullptr;
    return p ? p->gameObject() : nullptr;
}

std::vector<engine::Ref<Block>> CoveredCells(const LockDoor& door) {
    std::vector<engine::Ref<Block>> cells = door.effectBlockList;
    cells.insert(cells.end(), door.doorBlockList.begin(), door.doorBlockList.end());
    return cells;
}

// Compares addresses, so a null b would match an entry whose reference gives null; BreakDoor tests
// its key block before asking.
bool Lists(const std::vector<engine::Ref<Block>>& list, const Block* b) {
    return std::any_of(list.begin(), list.end(), [b](const engine::Ref<Block>& r) { return r.get() == b; });
}
}  // namespace

// Places and describes the door, nothing more. Its cells, pictures and locks come from
// SetLockDoorFinish, which needs startBlock to know where the area begins.
void BlockManager::SetLockDoor(Block* startBlock, int x, int y, int needScore, LockDoor::LockType lockType,
                               LockDoor::FieldType fieldType) {
    LockDoor* templ = lockDoorBase.get();
    if (!templ) {
        Debug::LogError("lockDoorBase is not set: no lock door is placed");
        return;
    }
    engine::GameObject* go = templ->gameObject();
    // The template is switched on just for the copy, so that the copy starts out active. It goes
    // off again before the result is tested and so stays hidden even when the copy fails.
    go->SetActive(true);
    LockDoor* door = engine::Instantiate(templ, ParentOf(templ));
    go->SetActive(false);
    if (!door) return;
    engine::Transform& t = door->transform();
    t.localScale = go->transform().localScale;
    t.SetLocalRotation(go->transform().localRotation());
    // Centres the board on the parent's origin, with rows counted downward. With blockTotalX of 9,
    // column 0 gives -4 times blockOffsetX and column 4 gives 0; with 8 columns, column 0 gives
    // -3.5 times. Depth comes from the template.
    t.localPosition = {blockOffsetX * (static_cast<float>(x) - static_cast<float>(blockTotalX - 1) / 2.0f),
                       -blockOffsetY * (static_cast<float>(y) - static_cast<float>(blockTotalY - 1) / 2.0f),
                       go->transform().localPosition.z};
    door->fieldType = fieldType;
    door->x = x;
    door->y = y;
    door->needScore = needScore;
    door->lockType = lockType;
    door->startBlock = startBlock;
    door->gameObject()->name = (std::string("LockDoor_") + LockTypeName(lockType) + "_" + std::to_string(y) + "_" +
                                std::to_string(x) + "_" + std::to_string(needScore));
    lockDoorList.push_back(door);
}

// Turns the door's shape into board cells, counted from startBlock: with indexX 3 and indexY 2, a
// 1 at field[1][2] covers row 3, column 5. Nothing here empties the lists, so a second run for a
// door would add its cells, pictures and counts again.
void BlockManager::CreateLockDoorField(LockDoor* lockDoor) {
    if (!lockDoor || !lockDoor->startBlock) return;
    const size_t shape = static_cast<size_t>(lockDoor->fieldType);
    if (shape >= LockDoor::fieldList.size()) return;
    const LockDoor::Field& field = LockDoor::fieldList[shape];
    engine::ui::Sprite* pictureBase = lockDoor->lockFieldSpriteBase.get();
    const int top = lockDoor->startBlock->indexY;
    const int left = lockDoor->startBlock->indexX;
    for (size_t i = 0; i < field.size(); ++i)
        for (size_t j = 0; j < field[i].size(); ++j) {
            if (field[i][j] != 1) continue;
            const int row = top + static_cast<int>(i);
            const int column = left + static_cast<int>(j);
            // A shape may reach past the board's edge; the part outside is dropped and the rest
            // still covers its cells.
            if (!blocks.Contains(row, column)) continue;
            Block* cell = blocks(row, column).get();
            if (!cell) continue;
            if (pictureBase) {
                engine::ui::Sprite* picture = engine::Instantiate(pictureBase, ParentOf(pictureBase));
                if (picture) {
                    picture->gameObject()->SetActive(true);
                    if (lockDoor->lockType == LockDoor::LockType::Score)
                        picture->SetSpriteName(scoreLockDoorSpriteName);
                    picture->transform().localPosition = {blockOffsetX * static_cast<float>(j),
                                                          -blockOffsetY * static_cast<float>(i), 0};
                    picture->transform().localScale = Vector3::one();
                    // The name is the board cell, such as 3_5 for row 3, column 5.
                    // RemoveContainsName relies on it to find two pictures over one cell.
                    picture->gameObject()->name = std::to_string(row) + "_" + std::to_string(column);
                    lockDoor->lockFieldSpriteList.push_back(picture);
                }
            }
            // Cells of the LockDoor kind form the door itself and are counted in doorBlockAll, one
            // per listing door, because two doors can share a cell. Other cells are merely held
            // and have no count.
            if (cell->type == static_cast<int>(Type::LockDoor)) {
                lockDoor->doorBlockList.push_back(cell);
                auto entry = std::find_if(doorBlockAll.begin(), doorBlockAll.end(),
                                          [cell](const DoorBlock& d) { return d.block.get() == cell; });
                if (entry != doorBlockAll.end())
                    entry->refNum += 1;
                else
                    doorBlockAll.emplace_back(cell, 1);
            } else {
                lockDoor->effectBlockList.push_back(cell);
            }
        }
    // The template picture is only copied.
    if (pictureBase) pictureBase->gameObject()->SetActive(false);
}

// Areas touch when a cell of one lies beside or diagonal to a cell of the other: dx 1 and dy 1 is
// a touch, dx 2 is not. A cell paired with itself gives a sum of 0 and does not count, so sharing
// a cell is not enough by itself.
bool BlockManager::CheckNeighborBlock(const std::vector<engine::Ref<Block>>& blockListA,
                                      const std::vector<engine::Ref<Block>>& blockListB) {
    for (const engine::Ref<Block>& ra : blockListA)
        for (const engine::Ref<Block>& rb : blockListB) {
            const Block* a = ra.get();
            const Block* b = rb.get();
            if (!a || !b) continue;
            const int dx = std::abs(a->indexX - b->indexX);
            const int dy = std::abs(a->indexY - b->indexY);
            if (dx <= 1 && dy <= 1 && dx + dy > 0) return true;
        }
    return false;
}

// Moves the pictures taken over in a merge under the surviving door. This has to precede the
// destruction of the absorbed door's object, or pictures still below that object would go with it.
void BlockManager::CheckSpriteListParent(engine::Transform* parent,
                                         const std::vector<engine::Ref<engine::ui::Sprite>>& list) {
    if (!parent) return;
    for (const engine::Ref<engine::ui::Sprite>& s : list)
        if (engine::ui::Sprite* p = s.get()) p->transform().SetParent(parent, true);
}

// Hides the later of two pictures with the same name, so a shared cell is not drawn twice. The
// hidden one stays in the list, and the returned reference is the list passed in.
std::vector<engine::Ref<engine::ui::Sprite>>& BlockManager::RemoveContainsName(
    std::vector<engine::Ref<engine::ui::Sprite>>& spriteList) {
    for (size_t i = 0; i < spriteList.size(); ++i) {
        engine::ui::Sprite* s = spriteList[i].get();
        if (!s) continue;
        for (size_t k = 0; k < i; ++k)
            if (const engine::ui::Sprite* earlier = spriteList[k].get();
                earlier && earlier->gameObject()->name == s->gameObject()->name) {
                s->gameObject()->SetActive(false);
                break;
            }
    }
    return spriteList;
}

// Expects the doors to be placed already. The order matters: areas first, since the merge compares
// them, then the counts, which need the final lists, and the locks last.
void BlockManager::SetLockDoorFinish() {
    for (const engine::Ref<LockDoor>& door : lockDoorList) CreateLockDoorField(door.get());

    // A door merges into the first earlier door its area touches; the earlier one keeps its kind,
    // shape and threshold.
    for (size_t a = lockDoorList.size(); a-- > 1;) {
        LockDoor* from = lockDoorList[a].get();
        if (!from) continue;
        // Read when the door's turn comes, so cells it gained from later doors take part. If door
        // 2 touches 1 and 1 touches 0, door 2 goes into 1 and the enlarged 1 then goes into 0.
        const std::vector<engine::Ref<Block>> cells = CoveredCells(*from);
        for (size_t i = a; i-- > 0;) {
            LockDoor* into = lockDoorList[i].get();
            if (!into || !CheckNeighborBlock(cells, CoveredCells(*into))) continue;
            AddRangeNoContains(into->effectBlockList, from->effectBlockList);
            AddRangeNoContains(into->doorBlockList, from->doorBlockList);
            AddRangeNoContains(into->lockFieldSpriteList, from->lockFieldSpriteList);
            CheckSpriteListParent(&into->transform(), into->lockFieldSpriteList);
            RemoveContainsName(into->lockFieldSpriteList);
            from->lockFieldSpriteList.clear();
            engine::Destroy(from->gameObject());
            // The outer loop walks down, so this erase shifts just the entries it has already
            // handled.
            lockDoorList.erase(lockDoorList.begin() + static_cast<std::ptrdiff_t>(a));
            break;
        }
    }
    // A door cell listed by two doors that became one is listed once now: its count is of the
    // doors that still list it, so it is released when the last of them opens.
    for (DoorBlock& entry : doorBlockAll) {
        entry.refNum = 0;
        for (const engine::Ref<LockDoor>& door : lockDoorList)
            if (door && Lists(door->doorBlockList, entry.block.get())) entry.refNum += 1;
    }
    doorBlockAll.erase(
        std::remove_if(doorBlockAll.begin(), doorBlockAll.end(), [](const DoorBlock& d) { return d.refNum < 1; }),
        doorBlockAll.end());

    for (const engine::Ref<LockDoor>& door : lockDoorList) ChangeLockDoorFlag(door.get(), true);
}

// The three permissions take the opposite of lockFlag, the three stops take lockFlag itself. While
// locked, the false fallFlagCustom makes BlockReleaseAndCreate stop its pull at this block. These
// flags keep no count of doors, hence the relocking pass in BreakDoor.
void BlockManager::ChangeLockDoorFlag(LockDoor* lockDoor, bool lockFlag) {
    if (!lockDoor) return;
    for (const engine::Ref<Block>& r : lockDoor->effectBlockList) {
        Block* b = r.get();
        if (!b) continue;
        b->catchForgive = !lockFlag;
        b->swapPossibleCustom = !lockFlag;
        b->fallFlagCustom = !lockFlag;
        b->releasePossibleStop = lockFlag;
        b->sideReleaseFlagStop = lockFlag;
        b->sameCheckFlagStop = lockFlag;
    }
    ChangeLockDoorBlock(lockDoor, lockFlag);
}

// Locking sets the picture and leaves the counts alone, so it can be repeated for a door that
// stays closed. Opening takes one off each door cell's count: with two doors on a cell, the first
// leaves 1 and the second reaches 0 and releases it.
void BlockManager::ChangeLockDoorBlock(LockDoor* lockDoor, bool lockFlag) {
    if (!lockDoor) return;
    for (const engine::Ref<Block>& r : lockDoor->doorBlockList) {
        Block* b = r.get();
        if (!b) continue;
        if (lockFlag) {
            b->SetLockDoorSprite(lockDoorSpriteName);
            continue;
        }
        for (size_t k = doorBlockAll.size(); k-- > 0;) {
            if (doorBlockAll[k].block.get() != b) continue;
            doorBlockAll[k].refNum -= 1;
            if (doorBlockAll[k].refNum < 1) {
                doorBlockAll.erase(doorBlockAll.begin() + static_cast<std::ptrdiff_t>(k));
                b->SetLockDoorSprite("");
                b->ReleaseTweenStart(false, true);
            }
            break;
        }
    }
}

// A score of 1200 opens the Score doors needing 1000 and 1200 but not one needing 1500, and
// keyBlock is not read. A key call opens the Key doors that list keyBlock among their door cells;
// a null key opens none.
void BlockManager::BreakDoor(Block* keyBlock, int score, LockDoor::LockType lockType) {
    bool opened = false;
    for (size_t i = lockDoorList.size(); i-- > 0;) {
        LockDoor* door = lockDoorList[i].get();
        if (!door || door->lockType != lockType) continue;
        const bool opens = lockType == LockDoor::LockType::Score ? score >= door->needScore
                                                                 : keyBlock && Lists(door->doorBlockList, keyBlock);
        if (!opens) continue;
        ChangeLockDoorFlag(door, false);
        door->gameObject()->SetActive(false);
        // The opened door must leave the list here, or the relocking pass below would close its
        // cells again.
        lockDoorList.erase(lockDoorList.begin() + static_cast<std::ptrdiff_t>(i));
        opened = true;
    }
    // Cells shared with a door still closed stay locked.
    if (opened)
        for (const engine::Ref<LockDoor>& door : lockDoorList) ChangeLockDoorFlag(door.get(), true);
}

// ---- Flowers and the result.

void BlockManager::FlowerReleaseStart(Block* block) {
    if (!block) return;
    if (engine::ui::Sprite* s = block->sprite.get()) s->gameObject()->SetActive(false);
}

void BlockManager::FlowerReleaseFinish(Block* block) {
    if (!block) return;
    engine::ui::Sprite* s = block->sprite.get();
    if (!s) return;
    s->gameObject()->SetActive(true);
    // The scale starts at zero so that the tween has something to grow; OutBack overshoots full
    // size before settling on it.
    s->transform().localScale = Vector3::zero();
    engine::tween::Settings pop;
    pop.Values(Vector3::one());
    pop.time = flowerPopTime;
    pop.isLocal = true;
    pop.ease = engine::tween::Ease::OutBack;
    engine::tween::ScaleTo(s->gameObject(), pop);
}

// Works on the attribute looked up for the Flower kind, not on single blocks. Passing false turns
// all three flags on again, whatever they held before.
void BlockManager::ResultAction(bool resultFlag) {
    if (BlockAttribute* flower = Attribute(static_cast<int>(Type::Flower))) {
        flower->releasePossible = !resultFlag;
        flower->sideReleaseFlag = !resultFlag;
    }
    plateChangeFlag = !resultFlag;
}
