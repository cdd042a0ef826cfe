/*
 * Shows a text window that names either the player (or the player's house) or one dog, and stores
 * the result. catNameFlag selects between the two throughout: it decides the texts, whether an
 * empty name is accepted and which save method runs. An opening method puts the starting text into
 * both the field and nameWork, and SaveUserName later compares the cleaned field with nameWork to
 * see whether anything has to be stored. A stored player name also starts the exchange of the user
 * status with the server.
 */
#include "online/NameInputWindow.h"

#include "app/HelpManager.h"
#include "app/MainManager.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/utf8.h"
#include "engine/store/store.h"
#include "foundation/ui/MessageWindow.h"
#include "foundation/ui/SceneManager2.h"
#include "foundation/ui/WidgetAddOns.h"
#include "pets/CatSelectWindow.h"
#include "storage/ORMAccess.h"
#include "storage/SaveData.h"
#include "storage/SaveScope.h"

namespace {

// Redraws of a random name that met the field's text, before the second word is stepped on.
constexpr int kRandomRedraws = 3;

bool Japanese() { return MainManager::Japanese(false); }

const char* UserHint() { return Japanese() ? "10文字以内で入力してください" : "in 10 characters or less."; }

}  // namespace

// Reading has a side effect: a save that already holds a name raises the stored flag, so a player
// whose setting is missing is not asked again. The flag stays up once it is set, even without a
// name in the save.
bool NameInputWindow::AlreadyNameInputFlag() {
    if (const SaveData* save = SaveData::instance.get()) {
        const bool named = save->data.userName.has_value() && !save->data.userName->empty();
        if (named && engine::Settings::GetInt(AlreadyNameInputFlag_SaveKey, 0) == 0)
            engine::Settings::SetInt(AlreadyNameInputFlag_SaveKey, 1);
    }
    return engine::Settings::GetInt(AlreadyNameInputFlag_SaveKey, 0) == 1;
}

// For a dog this only prepares empty texts; the window is opened by OpenCatName. For the player it
// opens the window by itself, unless a name was given before.
void NameInputWindow::OnFirstFrame() {
    if (catNameFlag) {
        nameWork.clear();
        SetInput("");
    } else {
        if (AlreadyNameInputFlag()) return;
        if (MainManager::PetsOn()) {
            // With pets on, the question waits for the Cage scene, and while a help manager
            // exists, for its HelpFlag to be true.
            const engine::Scene* scene = engine::SceneManager::GetActiveScene();
            if (!scene || scene->name != "Cage") return;
            if (const HelpManager* help = catHelpManager.get(); help && !help->HelpFlag()) return;
        }
        nameWork.clear();
        SetInput("");
        if (engine::ui::InputField* field = inputName.get()) field->SetDefaultText(UserHint());
        OpenWindow();
        ShowRandom(true);
    }
    InitText();
}

// Starts from the current name, so confirming without a change closes the window and stores
// nothing.
void NameInputWindow::Open() {
    const SaveData* save = SaveData::instance.get();
    nameWork = save ? save->data.userName.value_or("") : "";
    SetInput(nameWork);
    InitText();
    OpenWindow();
    ShowRandom(false);
}

// Breed and identity are kept as the key of the row SaveCatName will write. catNameFlag is not set
// here and must already be true, since InitText and SaveUserName branch on it.
void NameInputWindow::OpenCatName(const std::string& name, int breed, int identity) {
    catNo = breed;
    identityNo = identity;
    nameWork = name;
    SetInput(name);
    InitText();
    OpenWindow();
    ShowRandom(false);
}

void NameInputWindow::InitText() {
    const bool jp = Japanese();
    std::string hint, title;
    if (catNameFlag) {
        hint = jp ? "8文字以内で入力してください" : "in 8 characters or less.";
        if (!jp)
            title = "Please enter dog name";
        else
            title = babyCatNameFlag ? "さっそく名前を決めましょう！" : "わんこの名前を決めましょう！";
    } else {
        hint = UserHint();
        if (MainManager::PetsOn())
            title = jp ? "お家の名前を決めましょう！" : "Please enter house name";
        else
            title = jp ? "名前を決めましょう！" : "Please enter name";
    }
    if (engine::ui::InputField* field = inputName.get()) field->SetDefaultText(hint);
    if (engine::ui::Label* label = titleText.get()) label->SetText(title);
}

void NameInputWindow::SaveUserName() {
    // The field's own limit and filter are the layout's; the stored name keeps them whatever set it.
    const std::string text = CleanName(Input(), Limit());
    // An empty player name is refused and the window stays open. A dog may be given an empty name.
    if (!catNameFlag && text.empty()) return;
    if (MessageWindow* w = window.get()) w->Close();
    if (text != nameWork) {
        if (catNameFlag)
            SaveCatName(text);
        else
            SaveName(text);
    }
    // The flag is raised before the active scene is loaded again, so it is already set when the
    // scene starts. This also runs when the dog's name was left unchanged.
    if (catNameFlag && babyCatNameFlag) {
        CatSelectWindow::CatSelectOpenFlag = true;
        if (SceneManager2* loader = SceneManager2::instance())
            if (const engine::Scene* active = engine::SceneManager::GetActiveScene()) loader->Load(active->name);
    }
}

// The row update and the save share one scope, so they are stored together or not at all. A failed
// save cancels the scope before Commit is called.
bool NameInputWindow::SaveCatName(const std::string& text) {
    SaveData* save = SaveData::instance.get();
    ORMAccess* orm = save ? save->oRMAccess.get() : nullptr;
    if (!orm) return false;
    SaveScope scope(save);
    orm->UpdateName(ORMAccess::CategoryType::Cat, catNo, identityNo, text);
    const bool saved = save->Save();
    if (!saved) scope.Cancel();
    if (!scope.Commit() || !saved) {
        engine::Log::Error("NameInputWindow: the dog's name was not stored");
        return false;
    }
    // The room and the dog list read the run's copy of the rows.
    for (Tbl_User_Item& row : save->tbl_user_catList)
        if (row.item_id == catNo && row.state03 == identityNo) row.name = text;
    return true;
}

bool NameInputWindow::SaveName(const std::string& text) {
    SaveData* save = SaveData::instance.get();
    if (!save) return false;
    // Save writes the record from memory, so the new name must be in place before it is stored.
    // The old one is kept to be put back on failure.
    const std::optional<std::string> before = save->data.userName;
    SaveScope scope(save);
    save->data.userName = text;
    const bool saved = save->Save();
    if (!saved) scope.Cancel();
    if (!scope.Commit() || !saved) {
        // Not stored: neither the flag nor the record in memory may claim the name, or the window
        // would not come back.
        save->data.userName = before;
        engine::Log::Error("NameInputWindow: the player's name was not stored");
        return false;
    }
    // Registered only after the commit succeeded. InitUserStatus then uploads the new name, or
    // runs the download first if that is still pending.
    SaveScope::AfterCommit([] {
        engine::Settings::SetInt(AlreadyNameInputFlag_SaveKey, 1);
        if (MainManager* main = MainManager::instance.get()) main->InitUserStatus();
    });
    return true;
}

void NameInputWindow::ClickRandom() {
    const bool jp = Japanese();
    const WordList& first = jp ? name1Jp : name1En;
    const WordList& second = jp ? name2Jp : name2En;
    const std::string current = Input();
    const int n = static_cast<int>(WordNum);
    std::size_t i = 0, j = 0;
    std::string name;
    // One draw plus up to three redraws. If all four match the field, the second word is stepped
    // on, wrapping at the end: with 10 words and j = 9, step 1 gives (9 + 1) % 10 = 0.
    for (int draw = 0; draw <= kRandomRedraws; ++draw) {
        i = static_cast<std::size_t>(engine::Random::Range(0, n));
        j = static_cast<std::size_t>(engine::Random::Range(0, n));
        name = first[i] + second[j];
        if (name != current) break;
    }
    // Still the field's name: with distinct words, another second word makes it differ.
    for (int step = 1; name == current && step < n; ++step) name = first[i] + second[(j + step) % WordNum];
    SetInput(name);
}

// Filters first and cuts afterwards, so the limit applies to what the filter left. A limit of 0 or
// less means no cut.
std::string NameInputWindow::CleanName(const std::string& text, int limit) {
    std::string clean = text;
    UIInputCheckIllegal::CheckIllegalReflect(clean);
    // Counts characters, not bytes: a kana takes three bytes in UTF-8, so a byte limit would
    // shorten Japanese names and could split a character. With limit 8, a name of 11 characters
    // keeps its first 8.
    if (limit > 0 && engine::utf8::Count(clean) > static_cast<std::size_t>(limit))
        clean = std::string(engine::utf8::Substring(clean, 0, static_cast<std::size_t>(limit)));
    return clean;
}

void NameInputWindow::SetInput(const std::string& text) {
    if (engine::ui::InputField* field = inputName.get()) field->SetValue(text);
}

// A missing field reads as an empty text, which SaveUserName refuses for the player.
std::string NameInputWindow::Input() const {
    const engine::ui::InputField* field = inputName.get();
    return field ? field->value() : std::string();
}

void NameInputWindow::OpenWindow() {
    if (MessageWindow* w = window.get()) w->Open();
}

void NameInputWindow::ShowRandom(bool show) {
    if (engine::GameObject* button = randomObject.get()) button->SetActive(show);
    if (show)
        if (engine::ui::Label* label = randomText.get())
            label->SetText(MainManager::Japanese(true) ? "ランダム" : "Random");
}

// The strings are the keys messages are matched by. A method can be renamed freely, but a changed
// string no longer matches what its senders use.
void NameInputWindow::RegisterMessages(engine::MessageTable& t) {
    t.Add("Open", &NameInputWindow::Open);
    t.Add("SaveUserName", &NameInputWindow::SaveUserName);
    t.Add("ClickRandom", &NameInputWindow::ClickRandom);
}
