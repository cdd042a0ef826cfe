// Every caption a screen shows speaks the chosen language: each scene is loaded in Japanese and in
// English, and the labels in memory (hidden windows and prefab originals included) that show a
// text of the other language are listed. A caption also follows a switch of the language.
#include <regex>
#include <string>
#include <vector>

#include "app/Caption.h"
#include "app/MainManager.h"
#include "app/Setting.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/input/camera.h"
#include "engine/store/store.h"
#include "engine/ui/label.h"
#include "foundation/core/Debug.h"
#include "scenes/captions.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/scene_runner.h"
#include "tests/support/touch_path.h"

namespace {

// The path of an object from its root, for the listing.
std::string PathOf(const engine::GameObject* go) {
    std::string path = go->name;
    for (const engine::Transform* t = go->transform().parent(); t; t = t->parent())
        path = t->gameObject()->name + "/" + path;
    return path;
}

bool HasLatinLetter(const std::string& text) {
    for (const char c : text)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
    return false;
}

// Kana, kanji and the full-width forms start at U+3000: three-byte UTF-8 from 0xE3.
bool HasJapanese(const std::string& text) {
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0xE3) return true;
    return false;
}

// Texts that read the same in both languages: the captions written so in the table, the texts the
// game itself writes (counters, the stage number the ready window and the play scene show, a full
// row of lives, the game's name), and the language choices, each named in its own language.
bool SameInBothLanguages(const std::string& text) {
    if (const scenes::captions::Entry* e = scenes::captions::Find(text); e && e->english == e->japanese) return true;
    if (text == "English" || text == "日本語") return true;
    static const std::regex kOwn(R"(x ?\d+|STAGE(:\d+)?|stage\d+|Event|FULL|burrowbay)");
    return std::regex_match(text, kOwn);
}

class CaptionsTest : public testsupport::EngineTest {
protected:
    static void Choose(bool japanese) {
        const int v = japanese ? MainManager::languageJapanese : MainManager::languageEnglish;
        engine::Settings::SetInt(MainManager::settingLanguageKey, v);
        engine::Settings::SetInt(MainManager::settingButtonLanguageKey, v);
    }

    // The labels in memory whose text is not of the chosen language, as "scene: path "text"".
    static std::vector<std::string> Foreign(const std::string& scene, bool japanese) {
        std::vector<std::string> out;
        for (const engine::ui::Label* label : engine::FindObjectsOfTypeAll<engine::ui::Label>()) {
            const std::string& text = label->text();
            // The reward wall speaks the device country's language, not the chosen one.
            const bool byCountry = PathOf(label->gameObject()).find("RewardWindow/") != std::string::npos;
            // A share text is a message for the share apps, with the platform's name and a tag in it.
            const bool shareText = label->gameObject()->name == "TweetText";
            const bool foreign = !byCountry && !shareText && !SameInBothLanguages(text) &&
                                 (japanese ? HasLatinLetter(text) : HasJapanese(text));
            if (foreign) out.push_back(scene + ": " + PathOf(label->gameObject()) + " \"" + text + "\"");
        }
        return out;
    }

    // Boots as the executable does, then loads every scene in turn; the labels of the other
    // language, over all scenes.
    std::vector<std::string> Walk(bool japanese) {
        Debug::SetIsDebugBuild(true);
        Choose(japanese);
        std::vector<std::string> out;
        EXPECT_FALSE(engine::SceneManager::LoadSceneAsync("Start")->failed);
        EXPECT_TRUE(testsupport::RunUntilSceneActive(eng(), "Title", 120));
        for (const std::string& name : engine::SceneRegistry::Names()) {
            if (name == "Start") continue;
            if (engine::SceneManager::LoadSceneAsync(name)->failed) {
                ADD_FAILURE() << name << " does not load";
                continue;
            }
            EXPECT_TRUE(testsupport::RunUntilSceneActive(eng(), name, 120)) << name;
            eng().RunFrames(30);
            for (std::string& line : Foreign(name, japanese)) out.push_back(std::move(line));
        }
        return out;
    }
};

TEST_F(CaptionsTest, EveryScenesCaptionsAreJapaneseWhenJapaneseIsChosen) {
    const std::vector<std::string> foreign = Walk(true);
    EXPECT_TRUE(foreign.empty()) << ::testing::PrintToString(foreign);
}

TEST_F(CaptionsTest, EveryScenesCaptionsAreEnglishWhenEnglishIsChosen) {
    const std::vector<std::string> foreign = Walk(false);
    EXPECT_TRUE(foreign.empty()) << ::testing::PrintToString(foreign);
}

TEST_F(CaptionsTest, CaptionsFollowTheSwitchOfTheirOwnChoiceAndLeaveTheGamesTextsAlone) {
    Debug::SetIsDebugBuild(true);
    Choose(true);
    ASSERT_FALSE(engine::SceneManager::LoadSceneAsync("Start")->failed);
    ASSERT_TRUE(testsupport::RunUntilSceneActive(eng(), "Title", 120));
    std::vector<Caption*> captions = engine::FindObjectsOfTypeAll<Caption>();
    ASSERT_FALSE(captions.empty());
    // One caption carries a text of the game's own: a switch must not overwrite it.
    Caption* written = captions.front();
    written->label->SetText("written by the game");
    for (const bool japanese : {false, true}) {
        for (const bool buttons : {false, true}) {
            engine::Settings::SetInt(buttons ? MainManager::settingButtonLanguageKey : MainManager::settingLanguageKey,
                                     japanese ? MainManager::languageJapanese : MainManager::languageEnglish);
            if (japanese)
                MainManager::AllSpriteTranslationJapanese(buttons);
            else
                MainManager::AllSpriteTranslationEnglish(buttons);
        }
        for (const Caption* c : captions) {
            if (c == written) continue;
            EXPECT_EQ(c->label->text(), japanese ? c->japanese : c->english) << PathOf(c->gameObject());
        }
        EXPECT_EQ(written->label->text(), "written by the game");
    }
}

// The language is changed in the game: the stage select's header gear opens the settings window,
// whose language buttons switch the captions on the screen.
TEST_F(CaptionsTest, TheStageSelectsGearOpensTheSettingsWhoseLanguageButtonsSwitchTheCaptions) {
    Debug::SetIsDebugBuild(true);
    Choose(true);
    ASSERT_FALSE(engine::SceneManager::LoadSceneAsync("Start")->failed);
    ASSERT_TRUE(testsupport::RunUntilSceneActive(eng(), "Title", 120));
    ASSERT_FALSE(engine::SceneManager::LoadSceneAsync("StageSelect000")->failed);
    ASSERT_TRUE(testsupport::RunUntilSceneActive(eng(), "StageSelect000", 120));
    eng().RunFrames(30);
    Setting* setting = nullptr;
    for (Setting* s : engine::FindObjectsOfTypeAll<Setting>())
        if (PathOf(s->gameObject()) == "UI Root/SettingWindow") setting = s;
    ASSERT_NE(setting, nullptr) << "the stage select places the settings window";
    engine::GameObject* gear = engine::GameObject::Find("UI Root/Header/SettingButton");
    ASSERT_NE(gear, nullptr);
    auto tap = [&](const engine::GameObject* go) {
        engine::input::Camera* camera = engine::input::Camera::main();
        const engine::Vector2 at(camera->WorldToScreenPoint(go->transform().position()));
        testsupport::InstallTouchPaths({testsupport::TouchPath(0).Down(at).Up()});
        eng().RunFrames(40);
    };
    tap(gear);
    ASSERT_TRUE(setting->window->GetWindowActiveInHierarchy()) << "the gear opens the settings window";

    const engine::ui::Label* playLabel = nullptr;
    for (const engine::ui::Label* l : engine::FindObjectsOfTypeAll<engine::ui::Label>())
        if (PathOf(l->gameObject()) == "UI Root/ReadyWindow/Window/PlayButton/Label") playLabel = l;
    ASSERT_NE(playLabel, nullptr);
    EXPECT_EQ(playLabel->text(), "プレイ");
    tap(setting->ButtonLanguageEnCheckSprite->gameObject()->parent());
    EXPECT_EQ(playLabel->text(), "PLAY") << "the buttons' language switches the button captions";
    EXPECT_EQ(engine::Settings::GetInt(MainManager::settingButtonLanguageKey, -1), MainManager::languageEnglish);
}

}  // namespace
