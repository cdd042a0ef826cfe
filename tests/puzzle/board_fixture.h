#pragma once
// A small board for the puzzle tests: a board object with its materials, a template block with
// every part a cell shows (as the play scene makes it), a boss gauge template, and grids of cells
// copied from the template and laid out as the board's build lays them out.
//
// Frames run at 1/64 s, a time step that binary floats hold exactly, so frame counts derived from
// the motion's formulas are not at the mercy of rounding.
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/media/material.h"
#include "engine/media/particle_system.h"
#include "engine/ui/sprite.h"
#include "puzzle/Block.h"
#include "puzzle/BlockManager.h"
#include "stage/BossGauge.h"
#include "tests/support/engine_fixture.h"

namespace puzzletest {

constexpr float kFrame = 1.0f / 64.0f;
constexpr float kPitch = 50.0f;

class BoardTest : public testsupport::EngineTest {
protected:
    BoardTest() {
        engine::BuildScope build;
        root = engine::GameObject::Create("Board");
        board = root->AddComponent<BlockManager>();
        board->blockOffsetX = kPitch;
        board->blockOffsetY = kPitch;
        board->blockReleaseCount = 3;

        // Burst materials by colour (index 5 the eaters'), then the kinds' own, each named after
        // the field that holds it.
        for (int c = 0; c < 6; ++c) board->particleMaterials.push_back(MakeMaterial("particleMaterials" + std::to_string(c)));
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
    }

    // The rule table from the scene's materials and the active colour set.
    void BuildRules() { board->CreateBlockAttributeList(); }

    // Cells from a literal grid, one character per cell, row 0 at the top: a digit is a Normal
    // block of that colour. Their first frame has run when this returns.
    void MakeGrid(const std::vector<std::string>& rows) {
        if (board->blockAttributeList.empty()) BuildRules();
        const int h = static_cast<int>(rows.size());
        const int w = h ? static_cast<int>(rows[0].size()) : 0;
        board->blockTotalX = w;
        board->blockTotalY = h;
        board->blocks = Array2D<engine::Ref<Block>>(h, w);
        {
            engine::BuildScope build;
            Block* templ = board->blockBase.get();
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    Block* b = engine::Instantiate(templ, cells);
                    b->gameObject()->name = "Block" + std::to_string(y) + "_" + std::to_string(x);
                    b->transform().localPosition = {kPitch * (x - (w - 1) / 2.0f), -kPitch * (y - (h - 1) / 2.0f), 0};
                    b->indexX = x;
                    b->indexY = y;
                    board->blocks(y, x) = b;
                    b->SetType(static_cast<int>(BlockManager::Type::Normal));
                    b->ChangeBlockColor(rows[static_cast<size_t>(y)][static_cast<size_t>(x)] - '0');
                }
            templ->gameObject()->SetActive(false);
        }
        Step(1);
    }

    Block* At(int x, int y) { return board->blocks(y, x).get(); }
    void Step(int frames) { eng().RunFrames(frames, kFrame); }

    static bool Shown(const engine::Ref<engine::ui::Sprite>& s) { return s && s->gameObject()->activeSelf(); }
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
    static std::string Name(const engine::Ref<engine::media::Material>& m) { return m ? m->name : "-"; }

    engine::GameObject* root = nullptr;
    engine::GameObject* cells = nullptr;
    engine::GameObject* gauges = nullptr;
    BlockManager* board = nullptr;

private:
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
        b->particle = Particles(go, "Particle");
        b->bonusParticle = Particles(go, "BonusParticle");
        b->bigParticle = Particles(go, "BigParticle");
        return b;
    }
};

}  // namespace puzzletest
