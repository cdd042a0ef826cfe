#pragma once
// A small board for the puzzle tests: a board object with its materials, a template block with
// every part a cell shows (as the play scene makes it), a boss gauge template, and grids of cells
// copied from the template and laid out as the board's build lays them out.
//
// Frames run at 1/64 s, a time step that binary floats hold exactly, so frame counts derived from
// the motion's formulas are not at the mercy of rounding.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/media/material.h"
#include "engine/media/particle_system.h"
#include "engine/ui/sprite.h"
#include "puzzle/Block.h"
#include "puzzle/BlockManager.h"
#include "puzzle/DamageEffect.h"
#include "puzzle/LineReleaseEffect.h"
#include "puzzle/NineReleaseEffect.h"
#include "puzzle/RainbowBlockEffect.h"
#include "puzzle/ReleaseEffect.h"
#include "puzzle/TimeBombBlockEffect.h"
#include "puzzle/TypeChangeEffect.h"
#include "stage/BlackHole.h"
#include "stage/BossGauge.h"
#include "stage/LockDoor.h"
#include "stage/StageData.h"
#include "stage/StageDataExtra.h"
#include "stage/StageModeManager.h"
#include "stage/WorldManager.h"
#include "tests/puzzle/board_harness.h"
#include "tests/support/engine_fixture.h"

namespace puzzletest {

constexpr float kFrame = 1.0f / 64.0f;
constexpr float kPitch = 50.0f;

// A full stage record: the layout rows joined row after row, the colour count, and "0" in every
// other field (set more on the result by StageData::DataOffset).
inline std::vector<std::string> StageRecord(const std::vector<std::string>& rows, int colorTotal = 5) {
    std::vector<std::string> record(static_cast<size_t>(StageData::DataOffset::Total), "0");
    record[static_cast<size_t>(StageData::DataOffset::BlockColorTotal)] = std::to_string(colorTotal);
    std::string layout;
    for (const std::string& row : rows) layout += row;
    record[static_cast<size_t>(StageData::DataOffset::Blocks)] = layout;
    return record;
}

// Puts the stage data asset in place with these tables, as if it had been loaded.
inline void UseStageAsset(const std::vector<std::string>& stage, const std::vector<std::string>& difficultStage = {}) {
    StageDataExtra::Use(stage, difficultStage);
}

class BoardTest : public testsupport::EngineTest {
protected:
    BoardTest() {
        // Board tests play their records as stage 1 of the normal table: without the tutorial
        // colours, unless a test sets them.
        StageData::tutorialStageData.clear();
        engine::BuildScope build;
        root = engine::GameObject::Create("Board");
        board = root->AddComponent<BlockManager>();
        board->blockOffsetX = kPitch;
        board->blockOffsetY = kPitch;
        board->blockReleaseCount = 3;

        // Burst materials by colour (index 5 the eaters'), then the kinds' own, each named after
        // the field that holds it.
        for (int c = 0; c < 6; ++c)
            board->particleMaterials.push_back(MakeMaterial("particleMaterials" + std::to_string(c)));
        board->sameColorReleaseParticeMaterial = MakeMaterial("sameColorReleaseParticeMaterial");
        board->plateExplosionMaterial = MakeMaterial("plateExplosionMaterial");
        board->hinderExplosionMaterial = MakeMaterial("hinderExplosionMaterial");
        board->hinder2ExplosionMaterial = MakeMaterial("hinder2ExplosionMaterial");
        board->lockExplosionMaterial = MakeMaterial("lockExplosionMaterial");
        board->boxExplosionMaterial = MakeMaterial("boxExplosionMaterial");
        board->autoMoveBlockExplosionMaterial = MakeMaterial("autoMoveBlockExplosionMaterial");
        board->slowBlockExplosionMaterial = MakeMaterial("slowBlockExplosionMaterial");
        board->autoColorChangeBlockExplosionMaterial = MakeMaterial("autoColorChangeBlockExplosionMaterial");
        board->autoLongSwapBlockExplosionMaterial = MakeMaterial("autoLongSwapBlockExplosionMaterial");
        board->randomReleaseBlockExplosionMaterial = MakeMaterial("randomReleaseBlockExplosionMaterial");
        board->flowerParticeMaterial = MakeMaterial("flowerParticeMaterial");
        board->stoneExplosionMaterial = MakeMaterial("stoneExplosionMaterial");

        cells = engine::GameObject::Create("Blocks", root);
        board->blockBase = MakeTemplate(cells);

        gauges = engine::GameObject::Create("Gauges", root);
        engine::GameObject* g = engine::GameObject::Create("BossGauge", gauges);
        g->transform().localPosition = {100, 200, 0};
        g->transform().localScale = {2, 2, 1};
        auto* gauge = g->AddComponent<BossGauge>();
        gauge->face = MakeSprite(g, "Face");
        gauge->gauge = MakeSprite(g, "Gauge");
        g->SetActive(false);
        board->bossGaugeOriginal = gauge;

        // The black-hole and lock-door templates, inactive as the scene holds them.
        engine::GameObject* h = engine::GameObject::Create("BlackHole", root);
        h->transform().localPosition = {0, 0, -8};
        auto* hole = h->AddComponent<BlackHole>();
        hole->sprite = MakeSprite(h, "Sprite");
        hole->sprite->SetDimensions(static_cast<int>(kPitch), static_cast<int>(kPitch));
        h->SetActive(false);
        board->blackHoleSpriteBase = hole;
        engine::GameObject* d = engine::GameObject::Create("LockDoor", root);
        auto* door = d->AddComponent<LockDoor>();
        door->lockFieldSpriteBase = MakeSprite(d, "LockField");
        door->lockFieldSpriteBase->SetSpriteName("block_38_1");
        d->SetActive(false);
        board->lockDoorBase = door;
        // The effect templates, inactive as in the play scene; the moves display for the time bomb.
        effects = engine::GameObject::Create("Effects", root);
        board->damageEffect = EffectTemplate<DamageEffect>("DamageEffect");
        board->releaseEffect = EffectTemplate<ReleaseEffect>("ReleaseEffect");
        board->releaseEffect->particle = Particles(board->releaseEffect->gameObject(), "Particle");
        board->typeChangeEffect = EffectTemplate<TypeChangeEffect>("TypeChangeEffect");
        board->typeChangeEffect->particle = Particles(board->typeChangeEffect->gameObject(), "Particle");
        board->lineXReleaseEffect = EffectTemplate<LineReleaseEffect>("LineXReleaseEffect");
        board->lineYReleaseEffect = EffectTemplate<LineReleaseEffect>("LineYReleaseEffect");
        board->nineReleaseEffect = EffectTemplate<NineReleaseEffect>("NineReleaseEffect");
        board->rainbowBlockEffect = EffectTemplate<RainbowBlockEffect>("RainbowBlockEffect");
        board->timeBombBlockEffect = EffectTemplate<TimeBombBlockEffect>("TimeBombBlockEffect");
        board->restTouch = engine::GameObject::Create("RestTouch", root);
        board->restTouch->transform().localPosition = {180, 340, 0};
        ReleaseEffect::original = board->releaseEffect;
        TypeChangeEffect::original = board->typeChangeEffect;
    }

    // The rule table from the scene's materials and the active colour set.
    void BuildRules() { board->CreateBlockAttributeList(); }

    // Cells from a literal grid, one character per cell, row 0 at the top: a digit is a Normal
    // block of that colour. The board is built as the scene builds it (plain cells), then
    // coloured. Their first frame has run when this returns.
    //
    // A literal grid keeps its colours: the reshuffle of a board without moves is held, as while a
    // result shows (AllowReshuffle lifts that).
    void MakeGrid(const std::vector<std::string>& rows) {
        SetStageTable({}, -1);  // no stage: plain Normal cells, no layout
        HoldReshuffle(true);
        // The build draws no colours of its own (the grid gives them), so the seeded sequence
        // reaches the cells' own moments untouched.
        const int colors = board->blockColorTotal;
        board->blockColorTotal = 0;
        const int h = static_cast<int>(rows.size());
        Build(h ? Chars(rows[0]) : 0, h, rows, &colors);
    }

    static std::vector<std::string> StageRecord(const std::vector<std::string>& rows, int colorTotal = 5) {
        return puzzletest::StageRecord(rows, colorTotal);
    }
    // Characters (not bytes) of a UTF-8 text.
    static int Chars(const std::string& text) { return static_cast<int>(BlockManager::DecodeLayout(text).size()); }

    // Makes the table of the normal mode and its current stage, as the stage data asset and the
    // stage select do.
    static void SetStageTable(const std::vector<std::string>& table, int stageNumber) {
        WorldManager::worldMode = WorldManager::Mode::Normal;
        UseStageAsset(table);
        StageData::stageNumber = stageNumber;
    }

    // Builds the board as the play scene does (its first frame runs Init) from a full stage
    // record played as stage 1 of the normal table, on a board of width x height cells. Then
    // each cell whose character in colorRows is a digit and whose kind takes colours gets that
    // colour; given colours are kept as MakeGrid keeps them (the reshuffle is held). The blocks'
    // first frame has run when this returns.
    void BuildStage(const std::vector<std::string>& record, int width = 9, int height = 11,
                    const std::vector<std::string>& colorRows = {}) {
        SetStageTable(record, 1);
        if (!colorRows.empty()) HoldReshuffle(true);
        Build(width, height, colorRows, nullptr);
    }
    // Builds the board from a literal grid of layout codes, one character per cell (UTF-8), row 0
    // at the top, sized to the rows; colorRows as for BuildStage.
    void BuildLayout(const std::vector<std::string>& rows, const std::vector<std::string>& colorRows = {},
                     int colorTotal = 5) {
        const int h = static_cast<int>(rows.size());
        const int w = h ? Chars(rows[0]) : 0;
        BuildStage(StageRecord(rows, colorTotal), w, h, colorRows);
    }

    // The build alone, with no frame run after it: for what the build itself leaves (the board's
    // own step would start refilling empty cells at once).
    void BuildOnly(const std::vector<std::string>& record, int width, int height) {
        SetStageTable(record, 1);
        board->blockTotalX = width;
        board->blockTotalY = height;
        if (!board->firstCreate) ResetBoard();
        board->Init();
    }

    // The stage controller's result flag, which holds the board's reshuffle while it is set.
    void HoldReshuffle(bool hold) {
        if (!stage) {
            engine::BuildScope build;
            stage = engine::GameObject::Create("StageModeManager")->AddComponent<StageModeManager>();
            board->stageModeManager = stage;
        }
        stage->resultFlag = hold;
    }
    void AllowReshuffle() { HoldReshuffle(false); }

    // Every block object there is, the template's included.
    static int BlockObjectCount() { return static_cast<int>(engine::FindObjectsOfType<Block>(true).size()); }

    Block* At(int x, int y) { return board->blocks(y, x).get(); }

    // The board after a pass, a text row per board row: '#' released, the letter `converted` gives the
    // kind a released block is turning into, '.' untouched.
    std::vector<std::string> ReleaseOutcome(const std::vector<std::pair<BlockManager::Type, char>>& converted) {
        std::vector<std::string> rows;
        for (int y = 0; y < board->blocks.GetLength(0); ++y) {
            std::string row;
            for (int x = 0; x < board->blocks.GetLength(1); ++x) {
                const Block* b = At(x, y);
                char ch = '.';
                if (b->releaseFlag) {
                    ch = '#';
                    for (const auto& [kind, letter] : converted)
                        if (b->changeType == static_cast<int>(kind)) ch = letter;
                }
                row += ch;
            }
            rows.push_back(row);
        }
        return rows;
    }
    void Step(int frames) { eng().RunFrames(frames, kFrame); }

    static bool Shown(const engine::Ref<engine::ui::Sprite>& s) { return s && s->gameObject()->activeSelf(); }
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
    static std::string Name(const engine::Ref<engine::media::Material>& m) { return m ? m->name : "-"; }

    engine::GameObject* root = nullptr;
    engine::GameObject* cells = nullptr;
    engine::GameObject* gauges = nullptr;
    engine::GameObject* effects = nullptr;
    BlockManager* board = nullptr;
    StageModeManager* stage = nullptr;  // made by HoldReshuffle

private:
    // The build at the board's first frame, the colours of colorRows, then the blocks' first
    // frame. restoreColors, when given, is the colour count to put back before the blocks start.
    void Build(int width, int height, const std::vector<std::string>& colorRows, const int* restoreColors) {
        board->blockTotalX = width;
        board->blockTotalY = height;
        if (!board->firstCreate) ResetBoard();
        Step(1);                                // the board's first frame: the first build
        if (board->firstCreate) board->Init();  // its first frame had already run
        if (restoreColors) board->blockColorTotal = *restoreColors;
        for (size_t y = 0; y < colorRows.size(); ++y) {
            std::u32string row = BlockManager::DecodeLayout(colorRows[y]);
            for (size_t x = 0; x < row.size(); ++x) {
                if (row[x] < U'0' || row[x] > U'9') continue;
                if (!board->blocks.Contains(static_cast<int>(y), static_cast<int>(x))) continue;
                Block* b = At(static_cast<int>(x), static_cast<int>(y));
                const BlockAttribute* attr = b ? b->attribute() : nullptr;
                if (attr && attr->spriteNames.size() >= 4 && attr->onlyColor == -1)
                    b->ChangeBlockColor(static_cast<int>(row[x] - U'0'));
            }
        }
        // The hint search of the board's first frame saw the colours before these: search again.
        if (!colorRows.empty()) board->InitHint();
        Step(1);  // the new blocks' first frame
    }
    // Back to a board that was never built, for a build after the board's first frame ran.
    void ResetBoard() { UnbuildBoard(*board); }
    static engine::media::Material* MakeMaterial(const std::string& name) {
        return engine::media::Material::Create(name);
    }
    static engine::ui::Sprite* MakeSprite(engine::GameObject* parent, const char* name) {
        return engine::GameObject::Create(name, parent)->AddComponent<engine::ui::Sprite>();
    }
    static engine::media::ParticleSystem* Particles(engine::GameObject* parent, const char* name) {
        auto* p = engine::GameObject::Create(name, parent)->AddComponent<engine::media::ParticleSystem>();
        p->loop = false;
        p->playOnActivate = false;
        p->duration = 0.5f;
        p->startLifetime = 0.5f;
        return p;
    }

    template <class E>
    E* EffectTemplate(const char* name) {
        engine::GameObject* go = engine::GameObject::Create(name, effects);
        E* e = go->AddComponent<E>();
        e->sprite = MakeSprite(go, "Sprite");
        go->SetActive(false);
        return e;
    }

    Block* MakeTemplate(engine::GameObject* parent) {
        engine::GameObject* go = engine::GameObject::Create("Block", parent);
        Block* b = go->AddComponent<Block>();
        b->blockManager = board;
        b->background = engine::GameObject::Create("Background", go);
        MakeSprite(b->background, "Background");
        b->plateSprite = MakeSprite(go, "Plate");
        b->plateExplosion = Particles(go, "PlateExplosion");
        b->moveObject = engine::GameObject::Create("MoveObject", go);
        b->sprite = MakeSprite(b->moveObject, "Sprite");
        b->sprite->SetDepth(10);
        b->hideSprite = MakeSprite(b->moveObject, "HideSprite");
        b->hideSprite->SetDepth(11);
        b->life = engine::GameObject::Create("Life", go);
        b->lifeValue = MakeSprite(b->life, "LifeValue")->gameObject();
        b->lock2Sprite = MakeSprite(go, "Lock2");
        b->rebornLockSprite = MakeSprite(go, "RebornLock");
        b->lineSprite = MakeSprite(go, "Line");
        b->lineXSprite = MakeSprite(go, "LineX");
        b->lineYSprite = MakeSprite(go, "LineY");
        // Conveyor pictures show only on conveyor cells.
        for (engine::ui::Sprite* s : {b->lineSprite.get(), b->lineXSprite.get(), b->lineYSprite.get()})
            s->gameObject()->SetActive(false);
        b->particle = Particles(go, "Particle");
        b->bonusParticle = Particles(go, "BonusParticle");
        b->bigParticle = Particles(go, "BigParticle");
        return b;
    }
};

}  // namespace puzzletest
