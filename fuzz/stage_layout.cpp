// Fuzz target: the stage layout decoder, and a board laid out from the decoded layout.
//
// Input: byte 0 picks the width (1 to 12), byte 1 the height (1 to 12), byte 2 the colour count
// written into the record (0 to 9, so out-of-range counts are reached); the rest is the layout
// text. The decoder's output is checked against the bytes it came from; the board must stand with
// one block in every cell whatever the layout holds.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "engine/ui/sprite.h"
#include "puzzle/Block.h"
#include "puzzle/BlockManager.h"
#include "stage/BossGauge.h"
#include "stage/StageData.h"
#include "stage/StageDataExtra.h"
#include "stage/WorldManager.h"

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

void CheckDecoder(std::string_view text) {
    int invalid = -1;
    const std::u32string cells = BlockManager::DecodeLayout(text, &invalid);
    Check(invalid >= 0 && static_cast<size_t>(invalid) <= cells.size());
    Check(cells.size() <= text.size());
    // Every byte is accounted for: a character's own bytes, or one cell of U+FFFD for each maximal
    // ill-formed subsequence (one to three bytes), so the cells encode to the sanitized text.
    size_t at = 0;
    size_t bad = 0;
    while (at < text.size()) {
        const engine::utf8::Decoded d = engine::utf8::DecodeOne(text.substr(at));
        Check(d.length >= 1 && d.length <= 4 && (d.wellFormed || d.length <= 3));
        bad += d.wellFormed ? 0 : 1;
        at += d.length;
    }
    Check(at == text.size() && bad == static_cast<size_t>(invalid));
    Check(engine::utf8::Encode(cells) == engine::utf8::Sanitize(text));
    for (char32_t c : cells) {
        Check(c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF));
        if (const BlockManager::LayoutCode* code = BlockManager::FindLayoutCode(c)) Check(code->code == c);
    }
}

engine::Engine& TheEngine() {
    static std::unique_ptr<engine::Engine> engine = [] {
        // Bad layouts are reported on every input; the report is not what is being tested.
        engine::Log::SetConsoleLevel(static_cast<engine::LogLevel>(static_cast<int>(engine::LogLevel::Error) + 1));
        engine::EngineOptions o;
        o.dataDir = (std::filesystem::temp_directory_path() / "bb-fuzz-stage-layout").string();
        std::filesystem::create_directories(o.dataDir);
        o.seed = 1;
        return std::make_unique<engine::Engine>(std::move(o));
    }();
    return *engine;
}

engine::ui::Sprite* Picture(engine::GameObject* parent, const char* name) {
    return engine::GameObject::Create(name, parent)->AddComponent<engine::ui::Sprite>();
}

// A board and a template block with the parts a cell shows, as the play scene makes them.
BlockManager* MakeBoard(engine::GameObject* root) {
    auto* board = root->AddComponent<BlockManager>();
    board->blockReleaseCount = 3;
    engine::GameObject* cells = engine::GameObject::Create("Blocks", root);
    engine::GameObject* go = engine::GameObject::Create("Block", cells);
    Block* b = go->AddComponent<Block>();
    b->blockManager = board;
    b->background = engine::GameObject::Create("Background", go);
    Picture(b->background, "Background");
    b->plateSprite = Picture(go, "Plate");
    b->moveObject = engine::GameObject::Create("MoveObject", go);
    b->sprite = Picture(b->moveObject, "Sprite");
    b->hideSprite = Picture(b->moveObject, "HideSprite");
    b->life = engine::GameObject::Create("Life", go);
    b->lifeValue = Picture(b->life, "LifeValue")->gameObject();
    b->lock2Sprite = Picture(go, "Lock2");
    b->rebornLockSprite = Picture(go, "RebornLock");
    b->lineSprite = Picture(go, "Line");
    b->lineXSprite = Picture(go, "LineX");
    b->lineYSprite = Picture(go, "LineY");
    board->blockBase = b;
    engine::GameObject* g = engine::GameObject::Create("BossGauge", root);
    auto* gauge = g->AddComponent<BossGauge>();
    gauge->face = Picture(g, "Face");
    gauge->gauge = Picture(g, "Gauge");
    g->SetActive(false);
    board->bossGaugeOriginal = gauge;
    return board;
}

void CheckBoard(const uint8_t* data, size_t size) {
    if (size < 3) return;
    const int width = 1 + data[0] % 12;
    const int height = 1 + data[1] % 12;
    std::vector<std::string> record(static_cast<size_t>(StageData::DataOffset::Total), "0");
    record[static_cast<size_t>(StageData::DataOffset::BlockColorTotal)] = std::to_string(data[2] % 10);
    record[static_cast<size_t>(StageData::DataOffset::ClearBlockA)] = std::to_string(data[2] / 10);
    record[static_cast<size_t>(StageData::DataOffset::Blocks)] =
        std::string(reinterpret_cast<const char*>(data + 3), size - 3);

    TheEngine();
    WorldManager::worldMode = WorldManager::Mode::Normal;
    StageDataExtra::Use(record);
    StageData::tutorialStageData.clear();
    StageData::stageNumber = 1;
    engine::GameObject* root = engine::GameObject::Create("Board");
    BlockManager* board = MakeBoard(root);
    board->blockTotalX = width;
    board->blockTotalY = height;
    board->Init();
    board->Init();  // the stage flow's second build
    Check(board->blocks.GetLength(0) == height && board->blocks.GetLength(1) == width);
    for (const engine::Ref<Block>& b : board->blocks) {
        Check(static_cast<bool>(b));
        Check(b->blockColor >= 0);
    }
    Check(board->blockColorTotal >= 1 && board->blockColorTotal <= 5);
    engine::DestroyImmediate(root);
    TheEngine().Step();  // lets the engine drop what was destroyed
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CheckDecoder(std::string_view(reinterpret_cast<const char*>(data), size));
    CheckBoard(data, size);
    return 0;
}
