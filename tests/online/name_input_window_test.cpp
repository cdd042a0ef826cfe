// The naming window on the real "Cage" and "StageSelect000" scenes and the real SQLite save: when
// the player's window opens by itself, the flag a stored user name sets, what OK stores (and what a
// failed save leaves), the limits and the filter on storing, the random names, the texts, and the
// settings window's use of it. Frames of 1/32 s; a seeded generator.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/HelpManager.h"
#include "app/MainManager.h"
#include "app/Setting.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/utf8.h"
#include "engine/store/store.h"
#include "foundation/ui/MessageWindow.h"
#include "foundation/ui/SceneManager2.h"
#include "online/InputName.h"
#include "online/NameInputWindow.h"
#include "pets/CageManager.h"
#include "pets/CatSelectWindow.h"
#include "scenes/name_input_window.h"
#include "scenes/run_objects.h"
#include "storage/ORMAccess.h"
#include "storage/SaveData.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/scene_runner.h"

namespace {

using Category = ORMAccess::CategoryType;
using UseFlag = ORMAccess::UseFlagType;

// 1/32 is exact in binary, so adding up frames gathers no rounding error. The Steps(12) used
// throughout is 12/32, or 0.375 s.
constexpr float kFrame = 1.0f / 32;
constexpr int kLoadFrames = 60;
constexpr int kUserNameRow = 1;
// Cast from the record's own enum so the row follows it if the enum changes. The row serves as a
// probe: it shows whether a save ran at all.
constexpr int kCoinRow = static_cast<int>(SaveData::tbl_data_int_index::coinNum);

// Tests drive a window through its calls and then compare places that must agree: the record in
// memory (run.save), the SQLite rows (run.orm) and the settings key that says the player has been
// named.
class NameInputTest : public testsupport::EngineTest {
protected:
    // startMainManager is false, so the two static instances are pointed at the run objects by
    // hand, before a scene is entered whose windows reach the record through them.
    void SetUp() override {
        engine::Random::InitState(11);
        run = scenes::BuildRunObjects({.startMainManager = false});
        MainManager::instance = run.main;
        SaveData::instance = run.save;
        // Keeps the main manager alive through LoadScene; tests go on using run.main after Enter,
        // and one enters two scenes in a row.
        engine::DontDestroyOnLoad(run.main->gameObject());
        // Both keys at 1 stand for a player who has read the room's help, which would otherwise
        // hold the naming window back. Tests about a new player delete them again.
        engine::Settings::SetInt("CatHelpFlagKey", 1);
        engine::Settings::SetInt(CageManager::CatTutorialFlagKey, 1);
        Language(true);
        // The record's rows exist, so a refused update fails the next save.
        ASSERT_TRUE(run.save->Save());
    }

    static void Language(bool japanese) {
        const int v = japanese ? MainManager::languageJapanese : MainManager::languageEnglish;
        engine::Settings::SetInt(MainManager::settingLanguageKey, v);
        engine::Settings::SetInt(MainManager::settingButtonLanguageKey, v);
    }

    // A failed ASSERT leaves only this helper, not the test that called it, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE. The two extra steps run the scene's first frames before a test
    // looks for its objects.
    void Enter(const char* scene) {
        engine::SceneManager::LoadScene(scene);
        ASSERT_TRUE(testsupport::RunUntilSceneActive(eng(), scene, kLoadFrames));
        Steps(2);
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) eng().Step(kFrame);
    }

    // The player-name windows of the screen.
    static std::vector<NameInputWindow*> PlayerWindows() {
        std::vector<NameInputWindow*> out;
        for (NameInputWindow* w : engine::FindObjectsOfType<NameInputWindow>())
            if (!w->catNameFlag) out.push_back(w);
        return out;
    }
    static NameInputWindow* PlayerWindow() {
        const std::vector<NameInputWindow*> all = PlayerWindows();
        EXPECT_EQ(all.size(), 1u);
        return all.empty() ? nullptr : all.front();
    }
    // A window of that kind placed in the active screen; its first frame runs at once.
    static NameInputWindow* Place(scenes::NameInputKind kind) {
        engine::BuildScope scope;
        engine::GameObject* root = engine::GameObject::Find("UI Root");
        return scenes::BuildNameInputWindow(root, "TestNameInputWindow", 80, kind);
    }
    static bool Shown(NameInputWindow* w) { return w->window->GetWindowActiveInHierarchy(); }
    static void Type(NameInputWindow* w, const std::string& text) { w->inputName->SetValue(text); }

    // The trigger makes SQLite abort an update of a row in Tbl_Data_Int, so the next save fails
    // while reads still work. It fires per row updated, so an update that matches no row would not
    // set it off. It stays in place until the test ends.
    void RefuseSaves() {
        ASSERT_TRUE(run.orm->Database()
                        ->ExecuteScript("CREATE TRIGGER refuse BEFORE UPDATE ON Tbl_Data_Int "
                                        "BEGIN SELECT RAISE(ABORT, 'disk says no'); END;")
                        .ok());
    }
    std::string StoredName() { return run.orm->GetDataStr(kUserNameRow).Data.value_or(""); }
    // The "<no row>" text keeps a missing dog apart from a dog with an empty name, which is a
    // valid result here.
    std::string DogName(int breed, int identity) {
        auto row = run.orm->GetDataItemOne(Category::Cat, breed, identity);
        return row ? row->name : "<no row>";
    }
    // Reads the key directly, because AlreadyNameInputFlag() writes it when it finds a stored name
    // and would change what is being measured.
    static bool Flagged() { return engine::Settings::GetInt(NameInputWindow::AlreadyNameInputFlag_SaveKey, 0) == 1; }

    scenes::RunObjects run;
};

// ---- Opening by itself ----

struct AutoCase {
    const char* scene;
    bool named;
    // Becomes MainManager::catFlag. Besides deciding whether the window opens, it chooses the
    // title: with pets the house is named, without them the player.
    bool pets;
    bool helpRead;
    bool withoutHelp;  // a window of the screen that has no help book set
    bool opens;
    // Compared only when the window opens; a closed one must have an empty title.
    const char* title;
};

class NameInputAutoTest : public NameInputTest, public ::testing::WithParamInterface<AutoCase> {};

TEST_P(NameInputAutoTest, ThePlayersWindowOpensByItselfOnlyWhenItIsTime) {
    const AutoCase c = GetParam();
    if (c.named) engine::Settings::SetInt(NameInputWindow::AlreadyNameInputFlag_SaveKey, 1);
    if (!c.helpRead) engine::Settings::DeleteKey("CatHelpFlagKey");
    run.main->catFlag = c.pets;
    ASSERT_NO_FATAL_FAILURE(Enter(c.scene));
    NameInputWindow* w = PlayerWindow();
    ASSERT_NE(w, nullptr);
    // The screen's own window is checked to be closed first, then one with no help manager is
    // placed in the same state. It opens, having no help book to wait for, so the pair shows that
    // the unread help is what holds the first one.
    if (c.withoutHelp) {
        ASSERT_EQ(w->window->openFlag(), false);
        w = Place({});
        ASSERT_EQ(w->catHelpManager.get(), nullptr);
    }
    // Closed cases wait the same 0.375 s as open ones, so a window that stays shut was given the
    // time to open.
    Steps(12);
    EXPECT_EQ(Shown(w), c.opens);
    // The random-name button belongs to a first naming; the renaming tests below expect it hidden.
    EXPECT_EQ(w->randomObject->activeSelf(), c.opens);
    if (c.opens) {
        EXPECT_EQ(w->titleText->text(), c.title);
        EXPECT_EQ(w->inputName->defaultText(), "10文字以内で入力してください");
        EXPECT_EQ(w->inputName->value(), "");
        EXPECT_EQ(w->randomText->text(), "ランダム");
    } else {
        EXPECT_EQ(w->titleText->text(), "") << "no texts set";
    }
}

// In the room, unread help holds the window back only when there are pets: the third row stays
// closed, the fifth opens. In stage select the pets themselves decide: the sixth row, with pets,
// stays closed and the seventh, without, opens. A set flag keeps the window closed in both
// screens, as rows two and eight show.
INSTANTIATE_TEST_SUITE_P(
    Screens, NameInputAutoTest,
    ::testing::Values(AutoCase{"Cage", false, true, true, false, true, "お家の名前を決めましょう！"},
                      AutoCase{"Cage", true, true, true, false, false, ""},
                      AutoCase{"Cage", false, true, false, false, false, ""},
                      AutoCase{"Cage", false, true, false, true, true, "お家の名前を決めましょう！"},
                      AutoCase{"Cage", false, false, false, false, true, "名前を決めましょう！"},
                      AutoCase{"StageSelect000", false, true, true, false, false, ""},
                      AutoCase{"StageSelect000", false, false, true, false, true, "名前を決めましょう！"},
                      AutoCase{"StageSelect000", true, false, true, false, false, ""}));

// Here the window must open in the middle of the room's life and not on entry. It is checked to be
// closed while the help is up, so the opening can only come from the two end calls.
TEST_F(NameInputTest, TheEndOfTheRoomsHelpBookOpensTheWindow) {
    engine::Settings::DeleteKey("CatHelpFlagKey");
    engine::Settings::DeleteKey(CageManager::CatTutorialFlagKey);
    ASSERT_NO_FATAL_FAILURE(Enter("Cage"));
    auto* cage = engine::FindObjectOfType<CageManager>();
    NameInputWindow* w = PlayerWindow();
    ASSERT_TRUE(cage->catHelpManager->helpPaper->activeSelf()) << "a new player reads the help first";
    EXPECT_FALSE(Shown(w));
    // The end button's two calls, in its order.
    cage->catHelpManager->EndPaper();
    cage->EndPaper();
    Steps(12);
    EXPECT_TRUE(Shown(w));
    EXPECT_TRUE(w->randomObject->activeSelf());
}

// With no key set, AlreadyNameInputFlag() looks at the record's userName and writes the key once
// it finds one. An empty name must leave no key behind, so that a name arriving later is still
// noticed.
TEST_F(NameInputTest, AStoredUserNameSetsTheFlagOnItsFirstRead) {
    EXPECT_FALSE(NameInputWindow::AlreadyNameInputFlag()) << "an empty name";
    EXPECT_FALSE(engine::Settings::HasKey(NameInputWindow::AlreadyNameInputFlag_SaveKey));
    run.save->data.userName = "Taro";  // restored by the status download
    EXPECT_TRUE(NameInputWindow::AlreadyNameInputFlag());
    EXPECT_EQ(engine::Settings::GetInt(NameInputWindow::AlreadyNameInputFlag_SaveKey, -1), 1);
    // The room does not ask again.
    ASSERT_NO_FATAL_FAILURE(Enter("Cage"));
    Steps(12);
    EXPECT_FALSE(Shown(PlayerWindow()));

    // Without a save record only the key answers.
    SaveData::instance = nullptr;
    // The read above stored 1, which would answer true without any record, so the key is put back
    // to 0.
    engine::Settings::SetInt(NameInputWindow::AlreadyNameInputFlag_SaveKey, 0);
    EXPECT_FALSE(NameInputWindow::AlreadyNameInputFlag());
    SaveData::instance = run.save;
}

// ---- OK ----

TEST_F(NameInputTest, AnEmptyPlayerNameKeepsTheWindowAndTheSameNameSavesNothing) {
    ASSERT_NO_FATAL_FAILURE(Enter("Cage"));
    NameInputWindow* w = PlayerWindow();
    Steps(12);
    ASSERT_TRUE(Shown(w));
    // "&_&" consists only of characters the filter removes, so it must count as empty just like
    // "".
    for (const char* typed : {"", "&_&"}) {
        Type(w, typed);
        w->SaveUserName();
        Steps(12);
        EXPECT_TRUE(Shown(w)) << typed;
        EXPECT_FALSE(Flagged()) << typed;
    }

    // Renaming to the name already saved: the window closes, nothing is stored.
    run.save->data.userName = "Taro";
    ASSERT_TRUE(run.save->Save());
    // Open() is what copies the record's name into the field and nameWork, so the window is closed
    // and opened again after the name was set.
    w->window->Close();
    Steps(12);
    w->Open();
    Steps(12);
    ASSERT_TRUE(Shown(w));
    EXPECT_EQ(w->inputName->value(), "Taro");
    EXPECT_EQ(w->nameWork, "Taro");
    EXPECT_FALSE(w->randomObject->activeSelf());
    // Marks the record: had OK saved in spite of the unchanged name, the coin row would now hold
    // 777.
    run.save->data.coinNum = 777;  // in memory only, until a save
    w->SaveUserName();
    Steps(12);
    EXPECT_FALSE(Shown(w));
    EXPECT_NE(run.orm->GetDataInt(kCoinRow).Data, 777);
}

struct PlayerSaveCase {
    bool refused;
    const char* stored;
    bool flagged;
};

class NameInputPlayerSaveTest : public NameInputTest, public ::testing::WithParamInterface<PlayerSaveCase> {};

// The order matters to the player: a flag set before a save that then fails would leave no name
// and a window that no longer opens by itself.
TEST_P(NameInputPlayerSaveTest, ThePlayersNameIsStoredBeforeItIsFlagged) {
    const PlayerSaveCase c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Enter("Cage"));
    NameInputWindow* w = PlayerWindow();
    Steps(12);
    ASSERT_TRUE(Shown(w));
    // Refused only from here on, so nothing saved while entering the room meets the trigger.
    if (c.refused) {
        ASSERT_NO_FATAL_FAILURE(RefuseSaves());
    }
    Type(w, "ハナコ");
    w->SaveUserName();
    Steps(12);
    EXPECT_FALSE(Shown(w));
    EXPECT_EQ(StoredName(), c.stored);
    EXPECT_EQ(Flagged(), c.flagged);
    // Memory agrees with the file, so the flag's own check does not claim the name either.
    EXPECT_EQ(run.save->data.userName.value_or(""), c.stored);
    EXPECT_EQ(NameInputWindow::AlreadyNameInputFlag(), c.flagged);
}

INSTANTIATE_TEST_SUITE_P(Saves, NameInputPlayerSaveTest,
                         ::testing::Values(PlayerSaveCase{false, "ハナコ", true}, PlayerSaveCase{true, "", false}));

TEST_F(NameInputTest, ADogsNameIsWrittenEvenEmptyAndAFailedSaveKeepsTheOldOne) {
    run.orm->InsertDataItem(Category::Cat, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, UseFlag::Cage1);
    run.orm->UpdateName(Category::Cat, 3, 0, "Pochi");
    run.save->LoadUserCat();
    ASSERT_NO_FATAL_FAILURE(Enter("Cage"));
    NameInputWindow* w = Place({.catName = true});
    Steps(2);
    EXPECT_FALSE(Shown(w)) << "a dog's window waits to be asked";

    w->OpenCatName("Pochi", 3, 0);
    Steps(12);
    ASSERT_TRUE(Shown(w));
    EXPECT_EQ(w->inputName->value(), "Pochi");
    EXPECT_FALSE(w->randomObject->activeSelf());
    Type(w, "");
    w->SaveUserName();
    Steps(12);
    EXPECT_FALSE(Shown(w));
    EXPECT_EQ(DogName(3, 0), "");
    EXPECT_EQ(run.save->tbl_user_catList.front().name, "");
    EXPECT_FALSE(Flagged()) << "a dog's name is not the player's";

    // The trigger guards Tbl_Data_Int and not the dog's row. "Koro" must still vanish from both
    // the database and the list, so a dog's name lasts only if the record's save goes through with
    // it.
    ASSERT_NO_FATAL_FAILURE(RefuseSaves());
    w->OpenCatName("", 3, 0);
    Type(w, "Koro");
    w->SaveUserName();
    EXPECT_EQ(DogName(3, 0), "") << "the name goes back with the save";
    EXPECT_EQ(run.save->tbl_user_catList.front().name, "");
}

TEST_F(NameInputTest, ANewbornsNameReloadsTheRoomWithTheListToOpen) {
    run.orm->InsertDataItem(Category::Cat, 3, 0, 0, 2, 50, 0, 0, 0, 0, 0, 0, UseFlag::Get);
    // The test only reads this loader's nextSceneName: no frame runs after OK, so the reload is
    // asked for but not carried out.
    auto* loader = engine::GameObject::Create("SceneManager2")->AddComponent<SceneManager2>();
    ASSERT_NO_FATAL_FAILURE(Enter("Cage"));
    NameInputWindow* w = Place({.catName = true, .babyCatName = true});
    w->OpenCatName("", 3, 2);
    EXPECT_EQ(w->titleText->text(), "さっそく名前を決めましょう！");
    Type(w, "Koro");
    w->SaveUserName();
    EXPECT_EQ(DogName(3, 2), "Koro");
    EXPECT_TRUE(CatSelectWindow::CatSelectOpenFlag);
    EXPECT_EQ(loader->nextSceneName, "Cage");
}

// ---- Limits and filter ----

struct CleanCase {
    // A dog's name is cut at 8 characters, the player's at 10.
    bool dog;
    const char* typed;
    const char* stored;
};

class NameInputCleanTest : public NameInputTest, public ::testing::WithParamInterface<CleanCase> {};

// The field's own limit and filter are the layout's: the stored name keeps them without them.
TEST_P(NameInputCleanTest, TheStoredNameIsFilteredAndCutInCharacters) {
    const CleanCase c = GetParam();
    run.orm->InsertDataItem(Category::Cat, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, UseFlag::Cage1);
    ASSERT_NO_FATAL_FAILURE(Enter("Cage"));
    NameInputWindow* w = c.dog ? Place({.catName = true}) : PlayerWindow();
    if (c.dog) w->OpenCatName("", 3, 0);
    // A limit of 0 lets any length in and the cleared onChange takes the filter off, so the raw
    // text reaches SaveUserName, as the ASSERT_EQ below confirms. Without that check the field
    // could do the cutting in the save's place unnoticed.
    w->inputName->SetCharacterLimit(0);
    w->inputName->onChange.Clear();
    Type(w, c.typed);
    ASSERT_EQ(w->inputName->value(), c.typed);
    w->SaveUserName();
    EXPECT_EQ(c.dog ? DogName(3, 0) : StoredName(), c.stored);
}

// Length is counted in characters, not bytes: eleven kana take 33 bytes in UTF-8 and come back as
// ten characters. "&&ポチ_の家&&" has nine characters and loses five to the filter, leaving four.
INSTANTIATE_TEST_SUITE_P(Names, NameInputCleanTest,
                         ::testing::Values(CleanCase{false, "あいうえおかきくけこさ", "あいうえおかきくけこ"},
                                           CleanCase{false, "a&b_c", "abc"},
                                           CleanCase{false, "&&ポチ_の家&&", "ポチの家"},
                                           CleanCase{false, "abcdefghijk", "abcdefghij"},
                                           CleanCase{true, "わんわんわんわんわ", "わんわんわんわん"},
                                           CleanCase{true, "a&b_c", "abc"}));

// Insert passes through the field's limit and filter. Nothing is saved in this test, so the field
// alone must turn eleven kana into ten.
TEST_F(NameInputTest, TheLayoutsFieldFiltersAndLimitsWhileTyping) {
    ASSERT_NO_FATAL_FAILURE(Enter("Cage"));
    NameInputWindow* w = PlayerWindow();
    w->inputName->Insert("a&b_c");
    EXPECT_EQ(w->inputName->value(), "abc");
    Type(w, "");
    w->inputName->Insert("あいうえおかきくけこさ");
    EXPECT_EQ(w->inputName->value(), "あいうえおかきくけこ");
    NameInputWindow* dog = Place({.catName = true});
    EXPECT_EQ(dog->inputName->characterLimit(), 8);
}

// ---- Random names ----

TEST_F(NameInputTest, ARandomNameJoinsTwoWordsAndNeverRepeatsTheField) {
    ASSERT_NO_FATAL_FAILURE(Enter("Cage"));
    NameInputWindow* w = PlayerWindow();
    for (bool japanese : {true, false}) {
        Language(japanese);
        const auto& first = japanese ? w->name1Jp : w->name1En;
        const auto& second = japanese ? w->name2Jp : w->name2En;
        // Every name fits the player's limit.
        for (const std::string& a : first)
            for (const std::string& b : second) EXPECT_LE(engine::utf8::Count(a + b), 10u) << a << b;
        for (int round = 0; round < 40; ++round) {
            // The field holds exactly the name the next draw would give.
            engine::RandomSource next = engine::Random::source();
            // next is a copy of the generator, so drawing from it foretells ClickRandom without
            // using up its numbers. The bounds and the order, first word and then second, must
            // match ClickRandom's own draws, or the prediction misses and no redraw is forced.
            const auto i = static_cast<std::size_t>(next.Range(0, 10));
            const auto j = static_cast<std::size_t>(next.Range(0, 10));
            const std::string predicted = first[i] + second[j];
            // With ten words in each list a chance repeat would come about once in a hundred
            // draws; putting the predicted name in the field makes the first draw a repeat in each
            // round.
            Type(w, predicted);
            w->ClickRandom();
            const std::string name = w->inputName->value();
            EXPECT_NE(name, predicted);
            bool joined = false;
            for (const std::string& a : first)
                for (const std::string& b : second) joined = joined || name == a + b;
            EXPECT_TRUE(joined) << name;
        }
    }
    Language(true);
    engine::Random::InitState(3);
    Type(w, "");
    // Ten equal words in each list leave a single possible name. The first click finds an empty
    // field and can give it; the second can only draw the same name again, so it returns only if
    // the number of redraws is bounded.
    w->name1Jp = {"ポチ", "ポチ", "ポチ", "ポチ", "ポチ", "ポチ", "ポチ", "ポチ", "ポチ", "ポチ"};
    w->name2Jp = {"の家", "の家", "の家", "の家", "の家", "の家", "の家", "の家", "の家", "の家"};
    w->ClickRandom();
    EXPECT_EQ(w->inputName->value(), "ポチの家") << "no space between the words";
    // With no other name to give, the redraws end.
    w->ClickRandom();
    EXPECT_EQ(w->inputName->value(), "ポチの家");
}

// ---- Texts ----

struct TextCase {
    // newborn changes the Japanese dog title only; the two English dog rows expect the same text.
    // For the player's window, pets chooses between the house title and the plain one.
    bool dog, newborn, pets, japanese;
    const char* hint;
    const char* title;
};

class NameInputTextTest : public NameInputTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(NameInputTextTest, HintAndTitleFollowTheKindAndTheTextLanguage) {
    const TextCase c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Enter("Cage"));
    NameInputWindow* w = Place({.catName = c.dog, .babyCatName = c.newborn});
    // Pets and language change after the window was placed and ran its first frame, so InitText
    // must read them at the call and replace the texts set before.
    run.main->catFlag = c.pets;
    Language(c.japanese);
    w->InitText();
    EXPECT_EQ(w->inputName->defaultText(), c.hint);
    EXPECT_EQ(w->titleText->text(), c.title);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, NameInputTextTest,
    ::testing::Values(TextCase{true, true, true, true, "8文字以内で入力してください", "さっそく名前を決めましょう！"},
                      TextCase{true, false, true, true, "8文字以内で入力してください", "わんこの名前を決めましょう！"},
                      TextCase{true, true, true, false, "in 8 characters or less.", "Please enter dog name"},
                      TextCase{true, false, true, false, "in 8 characters or less.", "Please enter dog name"},
                      TextCase{false, false, true, true, "10文字以内で入力してください", "お家の名前を決めましょう！"},
                      TextCase{false, false, true, false, "in 10 characters or less.", "Please enter house name"},
                      TextCase{false, false, false, true, "10文字以内で入力してください", "名前を決めましょう！"},
                      TextCase{false, false, false, false, "in 10 characters or less.", "Please enter name"}));

// ---- The settings window ----

TEST_F(NameInputTest, TheSettingsWindowRenamesThePlayerInEitherScreen) {
    // With the flag set, neither screen opens the window by itself, so opening it is the settings
    // window's doing.
    engine::Settings::SetInt(NameInputWindow::AlreadyNameInputFlag_SaveKey, 1);
    run.save->data.userName = "Taro";
    for (const char* scene : {"Cage", "StageSelect000"}) {
        ASSERT_NO_FATAL_FAILURE(Enter(scene));
        NameInputWindow* w = PlayerWindow();  // the room has one player-name window, not two
        ASSERT_NE(w, nullptr);
        Setting* setting = engine::FindObjectOfType<Setting>();
        ASSERT_NE(setting, nullptr) << scene;
        EXPECT_EQ(setting->nameInputWindow.get(), w) << scene;
        if (std::string(scene) == "Cage") {
            EXPECT_EQ(engine::FindObjectOfType<CageManager>()->nameInputWindow.get(), w);
        }
        setting->OpenNameInputWindow();
        Steps(12);
        EXPECT_TRUE(Shown(w)) << scene;
        EXPECT_EQ(w->inputName->value(), "Taro");
        EXPECT_FALSE(w->randomObject->activeSelf());
        Type(w, "Jiro");
        w->SaveUserName();
        EXPECT_EQ(StoredName(), "Jiro") << scene;
        // Memory goes back to the old name, so the second screen starts from "Taro" like the
        // first.
        run.save->data.userName = "Taro";
    }
}

// The second, empty text shows that clearing is copied too and the old name does not stay on the
// other label.
TEST_F(NameInputTest, InputNameShowsTheOtherLabelsTextEveryFrame) {
    engine::ui::Label* from = nullptr;
    engine::ui::Label* to = nullptr;
    {
        engine::BuildScope scope;
        engine::GameObject* go = engine::GameObject::Create("Mirror");
        from = engine::GameObject::Create("From", go)->AddComponent<engine::ui::Label>();
        to = engine::GameObject::Create("To", go)->AddComponent<engine::ui::Label>();
        auto* mirror = go->AddComponent<InputName>();
        mirror->uiLabel = from;
        mirror->textMesh = to;
    }
    from->SetText("ポチ");
    Steps(1);
    EXPECT_EQ(to->text(), "ポチ");
    from->SetText("");
    Steps(1);
    EXPECT_EQ(to->text(), "");
}

}  // namespace
