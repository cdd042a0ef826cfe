#pragma once
// The dog room on the real "Cage" scene and the real SQLite save: run-long objects as "Start" makes
// them, saved dog and furniture rows, entering the room, and frames of 1/32 s, so rests and windows
// add up exactly; a seeded generator.
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "app/MainManager.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/store/store.h"
#include "online/NameInputWindow.h"
#include "pets/CageManager.h"
#include "pets/CatIcon.h"
#include "pets/CatManager.h"
#include "pets/CatSelectWindow.h"
#include "scenes/run_objects.h"
#include "storage/ORMAccess.h"
#include "storage/SaveData.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/scene_runner.h"

namespace testsupport {

class CageFixture : public EngineTest {
protected:
    using Category = ORMAccess::CategoryType;
    using UseFlag = ORMAccess::UseFlagType;
    static constexpr float kFrame = 1.0f / 32;
    static constexpr int kLoadFrames = 60;

    void SetUp() override {
        engine::Random::InitState(5);
        run = scenes::BuildRunObjects({.startMainManager = false});
        MainManager::instance = run.main;
        SaveData::instance = run.save;
        // Held still, the main manager's object does not mark itself kept: the test keeps it.
        engine::DontDestroyOnLoad(run.main->gameObject());
        // The help book was read and the tutorial is done, unless a test says otherwise.
        engine::Settings::SetInt("CatHelpFlagKey", 1);
        engine::Settings::SetInt(CageManager::CatTutorialFlagKey, 1);
        // The player has named themselves, so the naming window stays shut.
        engine::Settings::SetInt(NameInputWindow::AlreadyNameInputFlag_SaveKey, 1);
        // A visit's explanation of the friend meter was seen.
        engine::Settings::SetInt("VisitFirstFlagKey", 1);
    }

    // A saved dog: breed, identity, room (0) or -1, size in percent.
    void Dog(int breed, int identity, UseFlag use = UseFlag::Cage1, int scale = 0) {
        run.orm->InsertDataItem(Category::Cat, breed, 0, 0, identity, scale, 0, 0, 0, 0, 0, 0, use);
    }
    void Piece(Category category, int grade, UseFlag use, int x = 0, int y = 0, int state05 = 0) {
        run.orm->InsertDataItem(category, grade, x, y, 0, 0, state05, 0, 0, 0, 0, 0, use);
    }
    std::optional<Tbl_User_Item> Row(Category category, int item, int identity = 0) {
        return run.orm->GetDataItemOne(category, item, identity);
    }

    CageManager* Enter(int capacity = 3) {
        run.save->data.catCapacityCurrent = capacity;
        engine::SceneManager::LoadScene("Cage");
        EXPECT_TRUE(RunUntilSceneActive(eng(), "Cage", kLoadFrames));
        Steps(2);
        cage = engine::FindObjectOfType<CageManager>();
        return cage;
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) eng().Step(kFrame);
    }

    std::vector<CatManager*> Shown() {
        std::vector<CatManager*> out;
        for (auto& ref : cage->catList)
            if (CatManager* c = ref.get(); c && c->gameObject()->activeInHierarchy()) out.push_back(c);
        return out;
    }
    // The dog list's icon of a dog, or a locked breed (identity 0).
    CatIcon* Icon(int breed, int identity) {
        CatIcon* icon = cage->catSelectWindow->GetCatIcon(breed, identity);
        EXPECT_NE(icon, nullptr) << "no icon for " << breed << "_" << identity;
        return icon;
    }

    scenes::RunObjects run;
    CageManager* cage = nullptr;
};

}  // namespace testsupport
