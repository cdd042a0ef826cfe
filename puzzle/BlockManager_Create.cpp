// Board creation from a stage record: the stage fields, the geometry, the colouring without
// ready-made runs, tutorial colours, the endless board and the items taken into the stage. What
// each layout character means is in BlockManager_LayoutCodes.cpp.
#include <algorithm>
#include <climits>
#include <cstdio>
#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/utf8.h"
#include "engine/ui/sprite.h"
#include "foundation/core/Debug.h"
#include "puzzle/Block.h"
#include "puzzle/BlockManager.h"
#include "stage/BossGauge.h"
#include "stage/StageData.h"
#include "stage/StageModeManager.h"
#include "stage/WorldManager.h"
#include "storage/SaveData.h"

namespace {
using Type = BlockManager::Type;
using Code = BlockManager::LayoutCode;
using Gimmick = BlockManager::LayoutCode::Gimmick;

constexpr int Kind(Type t) { return static_cast<int>(t); }
constexpr size_t FieldIndex(StageData::DataOffset f) { return static_cast<size_t>(f); }

// A kind that takes colours: it has a picture per colour.
bool ColorKind(const BlockAttribute* attr) { return attr && attr->spriteNames.size() >= 4; }

// The character and its code point ("Z" U+005A), for error lines.
std::string Describe(char32_t c) {
    std::string text;
    if (c < 0x20 || c == 0x7F) {
        // control characters are shown by their code point only
    } else {
        engine::utf8::Append(text, c);
    }
    char point[16];
    std::snprintf(point, sizeof point, "U+%04X", static_cast<unsigned>(c));
    return text.empty() ? std::string(point) : "\"" + text + "\" " + point;
}

// Reads stage n's record field by field; a field that is missing or not a number is reported
// once and leaves the value it would set alone.
class RecordReader {
public:
    RecordReader(const std::vector<std::string>& table, int stage) : table_(table), stage_(stage) {}

    bool Number(StageData::DataOffset field, const char* name, int& value) const {
        const std::string* text = Text(field);
        if (!text) return false;
        int parsed = 0;
        if (!BlockManager::ParseStageNumber(*text, parsed)) {
            engine::Log::Error("stage " + std::to_string(stage_) + ": " + name + " \"" + *text +
                               "\" is not a number; the board keeps " + std::to_string(value));
            return false;
        }
        value = parsed;
        return true;
    }
    const std::string* Text(StageData::DataOffset field) const {
        size_t at = static_cast<size_t>(stage_ - 1) * FieldIndex(StageData::DataOffset::Total) + FieldIndex(field);
        return at < table_.size() ? &table_[at] : nullptr;
    }

private:
    const std::vector<std::string>& table_;
    int stage_;
};
}  // namespace

// ---- Stage fields.

bool BlockManager::ParseStageNumber(std::string_view text, int& value) {
    if (text.empty()) return false;
    long long v = 0;
    for (char ch : text) {
        if (ch < '0' || ch > '9') return false;
        v = v * 10 + (ch - '0');
        if (v > INT_MAX) return false;
    }
    value = static_cast<int>(v);
    return true;
}

// ---- Start-up.

void BlockManager::OnFirstFrame() { Init(); }

void BlockManager::Init() {
    CreateBlocks();
    stopFlag = false;
    swapEndFlag = false;
    catchBlock = nullptr;
    swapBlock = nullptr;
    judgeFlag = false;
    fallTotal = 0;
    InitBlockRelease();
    comboCount = 0;
    InitHint();
    InitSlow();
    InitBossGauge();
}

void BlockManager::InitStop() {
    stopFlag = false;
    swapEndFlag = false;
}

void BlockManager::InitSwap() {
    catchBlock = nullptr;
    swapBlock = nullptr;
}

void BlockManager::InitJudge() {
    judgeFlag = false;
    fallTotal = 0;
}

void BlockManager::InitCombo() { comboCount = 0; }

void BlockManager::InitBlockRelease() {
    releaseFlag = false;
    releaseFinish = 0;
    releaseTotal = 0;
    releaseScore = 0;
    for (size_t i = 0; i < spriteNames().size(); ++i) colorReleaseCountsValue.push_back(0);
}

void BlockManager::InitSlow() {
    if (engine::GameObject* ui = slowUI.get(); ui && ui->activeSelf()) ui->SetActive(false);
    if (engine::GameObject* gauge = slowGauge.get()) defSlowGaugeScale = gauge->transform().localScale;
}

void BlockManager::InitBossGauge() {
    if (BossGauge* original = bossGaugeOriginal.get()) original->gameObject()->SetActive(false);
}

// ---- The build.

namespace {

// The colouring of one cell: a random colour that makes no run with the cells already coloured
// to its left and above, nor with the fixed colours (`ahead`, −1 where none) of cells to its right
// and below that are yet to be coloured, and the reach cells that the move guarantee may recolour
// later.
void ColorCell(BlockManager& board, Block* block, int x, int y, const std::vector<int>* firstColor,
               const std::vector<int>& ahead) {
    const int r = board.blockReleaseCount;
    const int w = board.blocks.GetLength(1);
    std::vector<int> candidates = board.colorList;
    const size_t tries = candidates.size();
    auto at = [&](int cx, int cy) -> Block* {
        return board.blocks.Contains(cy, cx) ? board.blocks(cy, cx).get() : nullptr;
    };
    auto offer = [&](Block* named, int cx, int cy) {
        board.CheckSameCheckAndSwapPossibleBlockAdd(named->blockColor, cx, cy);
    };
    auto sameColorKind = [&](Block* other) {
        return other && other->blockColor == block->blockColor && ColorKind(board.Attribute(other->type));
    };
    // A cell that lets a block of this colour in by a swap.
    auto gapOpen = [&](Block* g, Block* h) {
        if (!g || !g->swapPossibleCustom) return false;
        const BlockAttribute* ga = board.Attribute(g->type);
        return ga && ga->swapPossible && sameColorKind(h);
    };

    // The cells before this one in direction (dx, dy): whether they complete a run; a pair's far
    // block goes to pairEnd, and the gap beyond a pair is offered to the move guarantee.
    auto scan = [&](int dx, int dy, engine::Ref<Block>& pairEnd, bool& pair) {
        bool run = false;
        int l = 1;
        for (int d = 1; board.blocks.Contains(y + dy * d, x + dx * d); ++d) {
            Block* o = at(x + dx * d, y + dy * d);
            if (!sameColorKind(o)) break;
            if (l >= r - 1) {
                run = true;
            } else if (l == r - 2) {
                pairEnd = o;
                pair = true;
            }
            if (++l >= r) break;
        }
        if (l == r - 2 && gapOpen(at(x + dx * l, y + dy * l), at(x + dx * (l + 1), y + dy * (l + 1)))) {
            const int px = dy != 0 ? 1 : 0;
            const int py = dx != 0 ? 1 : 0;
            offer(block, x + dx * l + px, y + dy * l + py);
            offer(block, x + dx * l - px, y + dy * l - py);
        }
        return run;
    };
    // A run this colour would make with the cells before it in direction (−dx, −dy) and the fixed
    // colours after it in (dx, dy); none without a fixed cell right after it.
    auto runAhead = [&](int dx, int dy) {
        int after = 0;
        while (board.blocks.Contains(y + dy * (after + 1), x + dx * (after + 1)) &&
               ahead[static_cast<size_t>(x + dx * (after + 1) + w * (y + dy * (after + 1)))] == block->blockColor)
            ++after;
        if (after == 0) return false;
        int before = 0;
        while (sameColorKind(at(x - dx * (before + 1), y - dy * (before + 1)))) ++before;
        return before + 1 + after >= r;
    };
    // The cells a swap beside a pair's end block (e) could bring in, step (dx, dy) outward, then
    // the two beside that step (+p, then -p).
    auto offerEnd = [&](Block* e, int dx, int dy, int px, int py) {
        if (!e || !board.CheckswapPossible(e->indexX + dx, e->indexY + dy)) return;
        offer(e, e->indexX + 2 * dx, e->indexY + 2 * dy);
        offer(e, e->indexX + dx + px, e->indexY + dy + py);
        offer(e, e->indexX + dx - px, e->indexY + dy - py);
    };

    for (size_t t = 0; t < tries; ++t) {
        const int i = engine::Random::Range(0, static_cast<int>(candidates.size()));
        const int c = candidates[static_cast<size_t>(i)];
        candidates.erase(candidates.begin() + i);

        const BlockAttribute* attr = board.Attribute(block->type);
        if (!ColorKind(attr) || attr->onlyColor != -1) return;
        if (!firstColor) {
            block->ChangeBlockColor(c);
        } else {
            const int v = (*firstColor)[static_cast<size_t>(x + w * y)];
            if (v < board.blockColorTotal) {
                block->ChangeBlockColor(v);
            } else if (v == 7) {
                block->ChangeBlockColor(0);
                block->SetType(Kind(Type::LineYRelease));
            } else if (v == 8) {
                block->ChangeBlockColor(1);
                block->SetType(Kind(Type::LineXRelease));
            } else if (v == 10) {
                block->SetType(Kind(Type::SameColorRelease));
            } else if (v == 11) {
                block->ChangeBlockColor(2);
                block->SetType(Kind(Type::Bomb));
            } else {
                block->ChangeBlockColor(v);  // 9 among them: a colour that matches nothing
            }
        }

        board.sideReachBlockLeft = nullptr;
        board.lengthReachBlockUp = nullptr;
        board.sideReachBlockRight = block;
        board.lengthReachBlockDown = block;
        if (r < 2) return;

        bool leftPair = false;
        bool upPair = false;
        if (scan(-1, 0, board.sideReachBlockLeft, leftPair)) continue;
        if (scan(0, -1, board.lengthReachBlockUp, upPair)) continue;
        if (!firstColor && (runAhead(1, 0) || runAhead(0, 1))) continue;

        if (leftPair) {
            offerEnd(board.sideReachBlockLeft.get(), -1, 0, 0, 1);
            offerEnd(board.sideReachBlockRight.get(), 1, 0, 0, 1);
        }
        if (upPair) {
            offerEnd(board.lengthReachBlockUp.get(), 0, -1, -1, 0);
            offerEnd(board.lengthReachBlockDown.get(), 0, 1, -1, 0);
        }
        return;
    }
}

// What one layout code does to its cell, and the counters it raises.
void ApplyCode(BlockManager& board, Block* block, int x, int y, const Code& code) {
    if (code.rebornLock) {
        block->rebornLockFlag = true;
        block->SetRebornCount(3);
    }
    if (code.loopPlate) {
        block->loopPlateFlag = true;
        block->SetPlateLife(1);
        board.loopPlateTotal += 1;
        board.loopPlateExist = true;
    } else if (code.plate >= 0) {
        block->SetPlateLife(code.plate);
        // Counted only where a plate now shows, so the objective can be met.
        if (code.plate > 0 && block->plateLife > 0) board.plateTotal += 1;
    }
    if (code.color >= 0) block->ChangeBlockColor(code.color);
    if (code.gimmick == Gimmick::ColorSeed) {
        if (StageModeManager* stage = board.stageModeManager.get()) {
            stage->ColorFlower = true;
            if (engine::ui::Sprite* box = stage->flowerSprite.get()) box->SetSpriteName("flower_box_3");
        }
        block->colorFlower = engine::Random::Range(0, board.blockColorTotal) + 1;
    }
    if (code.kind >= 0) block->SetType(code.kind);
    if (code.lock2 >= 0) {
        block->SetLock2Flag(true);
        block->SetLock2IsXFlag(code.lock2 == 1);
    }
    switch (code.clearBlock) {
        case 0:
            board.clearBlockATotal += 1;
            board.clearBlockAExist += 1;
            break;
        case 1:
            board.clearBlockBTotal += 1;
            board.clearBlockBExist += 1;
            break;
        case 2:
            board.clearBlockCTotal += 1;
            board.clearBlockCExist += 1;
            break;
        default: break;
    }
    if (code.clearBlock >= 0) board.clearBlockExist += 1;
    if (code.boss) board.bossFlag = true;
    if (code.ribbon) board.ribbonTotal += 1;
    board.flowerNeed += code.flowerNeed;
    board.flowerCurrent += code.flowerCurrent;
    switch (code.gimmick) {
        case Gimmick::LineConveyor: board.AddLineBlock(block, code.moveX, code.move); break;
        case Gimmick::RingConveyor: board.AddSquareBlock(block, code.moveX, code.move); break;
        case Gimmick::BlackHole: board.SetBlackHole(code.holes, code.holeKind, code.spriteName); break;
        case Gimmick::LockDoor: board.SetLockDoor(block, x, y, code.needScore, code.lockType, code.fieldType); break;
        default: break;
    }
}

// The items chosen on the stage map: extra moves, or a special block on a free plain cell.
void PlaceStartItems(BlockManager& board) {
    const int w = board.blocks.GetLength(1);
    const int h = board.blocks.GetLength(0);
    SaveData* save = SaveData::instance.get();
    for (Type item : BlockManager::startCreateBlocks) {
        if (!board.Attribute(Kind(item))) {
            engine::Log::Error("pre-stage item " + std::to_string(Kind(item)) + " is no block kind; it is not placed");
            continue;
        }
        if (item == Type::AddTime) {
            if (save) save->data.movePlus -= 1;
            if (StageModeManager* stage = board.stageModeManager.get()) {
                stage->restTouchPlus += 3;
                if (stage->restTouchInit && stage->restTouchTotal > 0)
                    stage->SetRestTouch(stage->restTouchPlus + stage->restTouchValue);
            }
            if (save) save->data.itemUseTotal += 1;
            continue;
        }
        for (int attempt = 0; attempt < 1000; ++attempt) {
            const int x = engine::Random::Range(0, w);
            const int y = engine::Random::Range(0, h);
            if (!board.blocks.Contains(y, x)) continue;
            Block* b = board.blocks(y, x).get();
            if (!b || b->type != Kind(Type::Normal) || b->rebornLockFlag) continue;
            b->SetType(Kind(item));
            if (save) {
                switch (item) {
                    case Type::Slow: save->data.slowPoint -= 1; break;
                    case Type::SameColorRelease: save->data.rainbowPoint -= 1; break;
                    case Type::Bomb: save->data.bombPoint -= 1; break;
                    case Type::CrossRelease: save->data.crossPoint -= 1; break;
                    default: break;
                }
                save->data.itemUseTotal += 1;
            }
            break;
        }
    }
    BlockManager::startCreateBlocks.clear();
}

// The endless board's side, or the default when the value is not one the board can hold.
int EventSide(int value, const char* name) {
    if (BlockManager::EventStageSizeValid(value)) return value;
    engine::Log::Error(std::string("endless event board ") + name + " " + std::to_string(value) +
                       " refused; the board uses " + std::to_string(BlockManager::EventStageSizeDefault));
    return BlockManager::EventStageSizeDefault;
}

}  // namespace

void BlockManager::CreateBlocks() {
    Block* templ = blockBase.get();
    if (!templ) {
        Debug::LogError("blockBaseが指定されていません");
        return;
    }
    if (!templ->sprite) Debug::LogError("spriteが指定されていません");
    if (firstCreate) CreateBlockAttributeList();

    int stage = WorldManager::GetStageNumber();
    const std::vector<std::string>& table = WorldManager::GetStageData();
    // A stage number outside its table has no record to read: the board is laid out as for no
    // stage rather than read past the table's end.
    const size_t recordLength = static_cast<size_t>(StageData::DataOffset::Total);
    if (firstCreate && stage != -1 && (stage < 1 || static_cast<size_t>(stage) * recordLength > table.size())) {
        engine::Log::Error("stage " + std::to_string(stage) + " has no record in a table of " +
                           std::to_string(table.size()) + " fields; the board is built without a layout");
        stage = -1;
    }
    const bool layoutBuild = firstCreate && stage != -1;

    if (StageData::endlessEventFlag && firstCreate) {
        EventStageWidth = EventSide(EventStageWidth, "width");
        EventStageHeight = EventSide(EventStageHeight, "height");
        blockTotalX = EventStageWidth;
        blockTotalY = EventStageHeight;
        if (engine::GameObject* scale = blockScale.get())
            scale->transform().localScale = scale->transform().localScale /
                                            (static_cast<float>(std::max(EventStageWidth, EventStageHeight)) / 9.0f);
    }
    if (blocks.empty()) blocks = Array2D<engine::Ref<Block>>(blockTotalY, blockTotalX);

    std::u32string layout;
    if (layoutBuild) {
        RecordReader record(table, stage);
        int colors = blockColorTotal;
        if (record.Number(StageData::DataOffset::BlockColorTotal, "BlockColorTotal", colors)) {
            const int most = static_cast<int>(spriteNames().size());
            if (colors >= 1 && colors <= most) {
                blockColorTotal = colors;
            } else {
                engine::Log::Error("stage " + std::to_string(stage) + ": BlockColorTotal " + std::to_string(colors) +
                                   " is outside 1 to " + std::to_string(most) + "; the board keeps " +
                                   std::to_string(blockColorTotal));
            }
        }
        plateTotal = 0;
        clearBlockAExist = clearBlockBExist = clearBlockCExist = clearBlockExist = 0;
        clearBlockATotal = clearBlockBTotal = clearBlockCTotal = 0;
        record.Number(StageData::DataOffset::ClearBlockA, "ClearBlockA", clearBlockATotal);
        record.Number(StageData::DataOffset::ClearBlockB, "ClearBlockB", clearBlockBTotal);
        record.Number(StageData::DataOffset::ClearBlockC, "ClearBlockC", clearBlockCTotal);
        clearBlockExistMax = 0;
        record.Number(StageData::DataOffset::ClearBlockExistTotal, "ClearBlockExistTotal", clearBlockExistMax);
        if (clearBlockExistMax < 1 && (clearBlockATotal > 0 || clearBlockBTotal > 0 || clearBlockCTotal > 0))
            clearBlockExistMax = 1;
        enemyTotal = flowerCurrent = flowerNeed = ribbonTotal = 0;
        tutorialIndex = StageData::InitTutorialStageData(stage);
        tutorialNextColor = StageData::GetTutorialStageData(tutorialIndex);

        int invalid = 0;
        layout = DecodeLayout(*record.Text(StageData::DataOffset::Blocks), &invalid);
        const size_t cells = static_cast<size_t>(blocks.GetLength(0)) * static_cast<size_t>(blocks.GetLength(1));
        if (invalid > 0)
            engine::Log::Error("stage " + std::to_string(stage) + ": the layout holds " + std::to_string(invalid) +
                               " bytes that are not UTF-8; those cells are plain");
        if (layout.size() != cells)
            engine::Log::Error("stage " + std::to_string(stage) + ": the layout has " + std::to_string(layout.size()) +
                               " cells for a board of " + std::to_string(cells) +
                               (layout.size() < cells ? "; the missing cells are plain" : "; the rest is ignored"));
    }

    reachBlockList.clear();
    reachColorList.clear();
    const int h = blocks.GetLength(0);  // the grid keeps the size of its first build
    const int w = blocks.GetLength(1);
    colorList.clear();
    for (int c = 0; c < blockColorTotal; ++c) colorList.push_back(c);

    // Tutorial colours apply on every build of the stage; a table too short for the board
    // colours the whole board at random instead.
    const std::vector<int>* firstColor = nullptr;
    if (tutorialIndex >= 0 && static_cast<size_t>(tutorialIndex) < StageData::tutorialStageData.size()) {
        const std::vector<int>& colors = StageData::tutorialStageData[static_cast<size_t>(tutorialIndex)].FirstColor;
        if (colors.size() >= static_cast<size_t>(w) * static_cast<size_t>(h)) {
            firstColor = &colors;
        } else if (firstCreate) {
            engine::Log::Error("tutorial colours of stage " + std::to_string(stage) + " hold " +
                               std::to_string(colors.size()) + " values for a board of " + std::to_string(w * h) +
                               " cells; the board is coloured at random");
        }
    }

    // The colours cells will take whatever they are dealt: a layout's kinds of one colour (the
    // coloured enemies and bosses) and its coloured codes on the first build, the standing kinds of
    // one colour on a later one. The cells before them are dealt around these.
    std::vector<int> fixedColor(static_cast<size_t>(w) * static_cast<size_t>(h), -1);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t i = static_cast<size_t>(x) + static_cast<size_t>(w) * static_cast<size_t>(y);
            if (layoutBuild) {
                const LayoutCode* code = i < layout.size() ? FindLayoutCode(layout[i]) : nullptr;
                if (!code) continue;
                const BlockAttribute* attr = Attribute(code->kind >= 0 ? code->kind : Kind(Type::Normal));
                if (!ColorKind(attr)) continue;
                if (attr->onlyColor != -1) {
                    fixedColor[i] = attr->onlyColor;
                } else if (code->color >= 0 && code->color < static_cast<int>(attr->spriteNames.size())) {
                    fixedColor[i] = code->color;
                }
            } else if (Block* b = blocks(y, x).get()) {
                const BlockAttribute* attr = Attribute(b->type);
                if (ColorKind(attr) && attr->onlyColor != -1) fixedColor[i] = attr->onlyColor;
            }
        }

    engine::GameObject* parent = templ->gameObject()->parent();
    std::vector<char32_t> unknown;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            Block* b = blocks(y, x).get();
            if (!b) {
                b = engine::Instantiate(templ, parent);
                if (!b) continue;
                b->gameObject()->name = "Block" + std::to_string(y) + "_" + std::to_string(x);
                blocks(y, x) = b;
            }
            engine::Transform& t = b->transform();
            t.localPosition = {blockOffsetX * (static_cast<float>(x) - static_cast<float>(w - 1) / 2.0f),
                               -blockOffsetY * (static_cast<float>(y) - static_cast<float>(h - 1) / 2.0f),
                               t.localPosition.z};
            t.localScale = templ->transform().localScale;
            if (engine::ui::Sprite* s = b->sprite.get()) s->transform().SetLocalEulerAngles({0, 0, 0});
            b->releaseFlag = false;
            b->SetStatus(BlockStatus::Wait);
            b->indexX = x;
            b->indexY = y;
            b->SetBlockPos({0, 0, 0});
            if (firstCreate) b->SetType(Kind(Type::Normal));

            ColorCell(*this, b, x, y, firstColor, fixedColor);

            if (layoutBuild) {
                const size_t i = static_cast<size_t>(x) + static_cast<size_t>(w) * static_cast<size_t>(y);
                if (i < layout.size()) {
                    if (const LayoutCode* code = FindLayoutCode(layout[i])) {
                        ApplyCode(*this, b, x, y, *code);
                    } else if (layout[i] != U'\uFFFD' &&
                               std::find(unknown.begin(), unknown.end(), layout[i]) == unknown.end()) {
                        unknown.push_back(layout[i]);
                        engine::Log::Error("stage " + std::to_string(stage) + ": unknown layout code " +
                                           Describe(layout[i]) + " at column " + std::to_string(x) + ", row " +
                                           std::to_string(y) + "; the cell is plain");
                    }
                }
                const BlockAttribute* attr = Attribute(b->type);
                if (attr && attr->enemyFlag) enemyTotal += 1;
            }

            if (engine::GameObject* bg = b->background.get())
                if (engine::Transform* square = bg->transform().Find("Background"))
                    if (auto* sprite = square->gameObject()->GetComponent<engine::ui::Sprite>())
                        sprite->SetSpriteName((x + y) % 2 == 0 ? "bg_block" : "bg_block_2");
        }
    }
    templ->gameObject()->SetActive(false);

    PlaceStartItems(*this);
    if (firstCreate) {
        SetLineSprite();
        SetLockDoorFinish();
    }
    firstCreate = false;
    SetReach();
}
