// The two language choices (texts, buttons) and the swap of language-specific sprite names.
#include "app/Caption.h"
#include "app/MainManager.h"
#include "engine/store/store.h"
#include "foundation/core/Global.h"

namespace {

// English names are the Japanese ones without their ending "_jp".
MainManager::SpriteTable MakeTable(std::initializer_list<const char*> japanese) {
    // Column 0 holds the Japanese names and column 1 the English ones; an equal index makes a
    // pair, so both must grow together.
    MainManager::SpriteTable table;
    for (const char* name : japanese) {
        std::string jp = name;
        table[0].push_back(jp);
        // The last three characters are cut without a look at them: "logo_30_jp" has 10, so the
        // first 7 stay, "logo_30". A new entry must end in "_jp" or its English name comes out
        // wrong.
        table[1].push_back(jp.substr(0, jp.size() - 3));
    }
    return table;
}

const MainManager::SpriteTable& Table(bool buttonFlag) {
    static const MainManager::SpriteTable text = MainManager::TextSpriteTable();
    static const MainManager::SpriteTable button = MainManager::ButtonSpriteTable();
    // The live manager's own tables win over the built-in ones, which serve while no manager
    // exists. The result is a reference, so one into the manager must not outlive it.
    if (MainManager* main = MainManager::instance.get())
        return buttonFlag ? main->spriteButtonTable : main->spriteTable;
    return buttonFlag ? button : text;
}

const std::string& Key(bool buttonFlag) {
    return buttonFlag ? MainManager::settingButtonLanguageKey : MainManager::settingLanguageKey;
}

}  // namespace

MainManager::SpriteTable MainManager::TextSpriteTable() {
    return MakeTable({"logo_30_jp", "tx_level_up_jp", "title_logo_jp"});
}

MainManager::SpriteTable MainManager::ButtonSpriteTable() {
    // "achieve_jp" stands twice: the first column always wins, so the second is never reached.
    return MakeTable({"achieve_jp",       "event_jp",         "event_explanation_jp",
                      "event_present_jp", "event_ranking_jp", "go_home_jp",
                      "go_out_jp",        "logo_1_jp",        "logo_2_jp",
                      "logo_3_jp",        "logo_4_jp",        "logo_13_jp",
                      "logo_14_jp",       "logo_15_jp",       "logo_20_jp",
                      "logo_24_jp",       "logo_28_jp",       "logo_29_jp",
                      "logo_32_jp",       "logo_33_jp",       "logo_34_jp",
                      "logo_36_jp",       "logo_37_jp",       "logo_40_jp",
                      "menu_jp",          "shop_jp",          "achieve_jp",
                      "bt_t_start_jp",    "goods_shop_jp",    "bt_visit_jp",
                      "dog_ranking_jp",   "camera_jp",        "difficult_jp",
                      "normal_jp"});
}

bool MainManager::Japanese(bool buttonCheckFlag) {
    if (!engine::Engine::TryCurrent()) return true;
    // A missing key reads as Japanese, and a stored value other than languageJapanese counts as
    // English.
    return engine::Settings::GetInt(Key(buttonCheckFlag), languageJapanese) == languageJapanese;
}

void MainManager::InitPrefs() {
    const int language = Global::country == "JP" ? languageJapanese : languageEnglish;
    // Texts and buttons have separate keys, and just a missing one is filled, so a choice already
    // stored survives the country default.
    for (bool buttonFlag : {false, true})
        if (!engine::Settings::HasKey(Key(buttonFlag))) engine::Settings::SetInt(Key(buttonFlag), language);
}

void MainManager::AllSpriteTranslationInit() {
    // Must come before the two reads below: without stored keys Japanese() would answer true even
    // for a country other than "JP".
    InitPrefs();
    CheckAndChangeSpriteTable(Japanese(false) ? languageJapanese : languageEnglish, false);
    CheckAndChangeSpriteTable(Japanese(true) ? languageJapanese : languageEnglish, true);
}

// Changes what is shown without storing the choice; the settings are written here just where
// InitPrefs finds a key missing.
void MainManager::AllSpriteTranslationJapanese(bool buttonFlag) {
    InitPrefs();
    CheckAndChangeSpriteTable(languageJapanese, buttonFlag);
}

void MainManager::AllSpriteTranslationEnglish(bool buttonFlag) {
    InitPrefs();
    CheckAndChangeSpriteTable(languageEnglish, buttonFlag);
}

void MainManager::CheckAndChangeSpriteTable(int language, bool buttonFlag) {
    // Captions come before the sprite search, so they change language even when no sprite is
    // found.
    Caption::ApplyAll(buttonFlag, language == languageJapanese);
    std::vector<engine::ui::Sprite*> sprites = engine::FindObjectsOfTypeAll<engine::ui::Sprite>();
    if (sprites.empty()) return;
    ChangeSprite(sprites, Table(buttonFlag), language);
}

void MainManager::ChangeSprite(const std::vector<engine::ui::Sprite*>& sprites, const SpriteTable& table,
                               int language) {
    // The other column is the source: for English target is 1, so names are looked up in column 0
    // and replaced from column 1.
    const size_t target = language == languageJapanese ? 0 : 1;
    const std::vector<std::string>& from = table[1 - target];
    const std::vector<std::string>& to = table[target];
    for (engine::ui::Sprite* sprite : sprites) {
        if (!sprite) continue;
        for (size_t i = 0; i < from.size() && i < to.size(); ++i) {
            // A sprite already showing the target language normally matches no source name, so a
            // repeated call leaves it as it is.
            if (from[i] != sprite->spriteName()) continue;
            sprite->SetSpriteName(to[i]);
            break;
        }
    }
}

std::string MainManager::GetFacebookButtonLabel() { return Japanese(true) ? "友達招待" : "Invitation"; }
std::string MainManager::GetTweetButtonLabel() { return Japanese(true) ? "つぶやく" : "Tweet"; }
