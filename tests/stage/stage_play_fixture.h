#pragma once
// The play rules on the real "Stage" scene: a literal colour grid with one known match, swaps
// played as the player plays them, and the language chosen per test.
#include <string>
#include <vector>

#include "app/MainManager.h"
#include "engine/store/store.h"
#include "foundation/ui/MessageWindow.h"
#include "puzzle/Block.h"
#include "tests/stage/stage_fixture.h"

namespace stagetest {

class StagePlayFixture : public StageFixture {
protected:
    static constexpr float kFrame = puzzletest::SceneBoard::kFrame;
    static constexpr int kSettleFrames = puzzletest::SceneBoard::kSettleFrames;

    // Five colours without a run, except that swapping (2, 0) with (3, 0) lines up colour 0 at the
    // left of the top row.
    static std::vector<std::string> Grid() {
        std::vector<std::string> rows;
        for (int y = 0; y < 11; ++y) {
            std::string row;
            for (int x = 0; x < 9; ++x) row += static_cast<char>('0' + (x + 2 * y) % 5);
            rows.push_back(row);
        }
        rows[0][1] = '0';
        rows[0][3] = '0';
        return rows;
    }
    static constexpr puzzletest::Swap kMatch{2, 0, 1, 0};

    // Loads the record and colours its plain cells from the grid (row 0 at the top).
    void LoadGrid(const std::vector<std::string>& record, const std::function<void()>& before = {}) {
        Load(record, before);
        const std::vector<std::string> rows = Grid();
        for (int y = 0; y < board->blocks.GetLength(0); ++y)
            for (int x = 0; x < board->blocks.GetLength(1); ++x) {
                Block* b = board->blocks(y, x).get();
                const BlockAttribute* a = b ? b->attribute() : nullptr;
                if (a && a->spriteNames.size() >= 4 && a->onlyColor == -1) b->ChangeBlockColor(rows[y][x] - '0');
            }
        board->InitHint();
        eng().RunFrames(1, kFrame);
    }

    // Plays the known match and runs the board to rest; false when it never rests.
    bool PlayMatch() {
        if (!puzzletest::StartSwap(*board, kMatch)) return false;
        eng().RunFrames(1, kFrame);  // the board takes the pair: the rest test would pass before it
        return puzzletest::RunUntilSettled(eng(), *board, kSettleFrames, kFrame) >= 0;
    }

    static void SetLanguage(bool japanese) {
        const int v = japanese ? MainManager::languageJapanese : MainManager::languageEnglish;
        engine::Settings::SetInt(MainManager::settingLanguageKey, v);
        engine::Settings::SetInt(MainManager::settingButtonLanguageKey, v);
    }

    // The scene's continue window.
    MessageWindow* ContinueWindow() {
        EXPECT_TRUE(stage->continueWindow) << "the scene builds the continue offer";
        return stage->continueWindow.get();
    }

    // Runs frames until pred holds, at most maxFrames; the frames run, or -1 at the bound.
    int RunUntil(const std::function<bool()>& pred, int maxFrames) {
        for (int f = 0; f < maxFrames; ++f) {
            if (pred()) return f;
            eng().RunFrames(1, kFrame);
        }
        return pred() ? maxFrames : -1;
    }

    static bool Shown(const engine::GameObject* go) { return go && go->activeSelf(); }
    template <class C>
    static bool Shown(const engine::Ref<C>& c) {
        return c && c->gameObject()->activeSelf();
    }
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
};

}  // namespace stagetest
