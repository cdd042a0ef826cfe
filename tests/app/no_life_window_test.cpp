// The no-life window: by the server's chance, with no life left, at most once per run.
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "app/MainManager.h"
#include "app/NoLifeWindow.h"
#include "engine/ui/label.h"
#include "foundation/ui/MessageWindow.h"
#include "tests/app/meta_fixture.h"

namespace {

using engine::GameObject;

class NoLifeWindowTest : public metatest::MetaTest {
protected:
    // The server's ad flags: flag 22 with `percentage`, or none at all.
    void Flags(std::optional<int> percentage) {
        MainManager::AdList list;
        MainManager::AdList::Ad other;
        other.id = 3;
        other.percentage = 100;
        list.adList.push_back(other);
        if (percentage) {
            MainManager::AdList::Ad noLife;
            noLife.id = NoLifeWindow::AdFlagId;
            noLife.percentage = *percentage;
            list.adList.push_back(noLife);
        }
        run.main->adList = list;
    }

    // One stage-map entry: the window is built and has its first frame.
    NoLifeWindow* EnterMap() {
        NoLifeWindow* w = nullptr;
        {
            engine::BuildScope scope;
            GameObject* root = GameObject::Create("NoLife");
            w = root->AddComponent<NoLifeWindow>();
            GameObject* window = GameObject::Create("Window", root);
            window->SetActive(false);
            w->noLifeWindow = window->AddComponent<MessageWindow>();
            w->titleLabel = GameObject::Create("Title", root)->AddComponent<engine::ui::Label>();
            w->appButton = GameObject::Create("App", root);
            w->appButton->SetActive(false);
        }
        Frames(1);
        return w;
    }
};

struct ChanceCase {
    const char* name;
    std::optional<int> percentage;
    int lives;
    bool shows;
};

class NoLifeChanceTest : public NoLifeWindowTest, public ::testing::WithParamInterface<ChanceCase> {};

TEST_P(NoLifeChanceTest, TheWindowFollowsTheServersChance) {
    const ChanceCase& c = GetParam();
    Enter("StageSelect000");
    Flags(c.percentage);
    record().chancePoint = c.lives;
    for (int entry = 0; entry < 20; ++entry) {
        NoLifeWindow* w = EnterMap();
        // The first entry may show it; no later one of the run does.
        EXPECT_EQ(w->noLifeWindow->openFlag(), c.shows && entry == 0) << "entry " << entry;
        EXPECT_TRUE(w->appButton->activeSelf() || NoLifeWindow::NoLifeFlag());
    }
    EXPECT_EQ(NoLifeWindow::NoLifeFlag(), c.shows);
}

INSTANTIATE_TEST_SUITE_P(Cases, NoLifeChanceTest,
                         ::testing::Values(ChanceCase{"Never", 0, 0, false}, ChanceCase{"Always", 100, 0, true},
                                           ChanceCase{"LivesLeft", 100, 1, false},
                                           ChanceCase{"NoServerFlag", std::nullopt, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NoLifeWindowTest, TheShownWindowSaysSoInTheTextLanguage) {
    Enter("StageSelect000");
    engine::Settings::SetInt(MainManager::settingLanguageKey, MainManager::languageEnglish);
    Flags(100);
    record().chancePoint = 0;
    NoLifeWindow* w = EnterMap();
    EXPECT_TRUE(w->noLifeWindow->openFlag());
    EXPECT_EQ(w->titleLabel->text(), "No Life!!");
    EXPECT_EQ(engine::Settings::GetInt(NoLifeWindow::NoLifeFlagKey, -1), 1);

    // The start-up of the next run clears the flag: the window may show again.
    NoLifeWindow::NoLifeFlag(false);
    EXPECT_TRUE(EnterMap()->noLifeWindow->openFlag());
}

}  // namespace
