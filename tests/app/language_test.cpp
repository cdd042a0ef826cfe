// The two language choices and the sprite-name swap.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/resources/assets.h"
#include "engine/store/store.h"
#include "engine/ui/sprite.h"
#include "foundation/core/Global.h"
#include "tests/app/app_fixture.h"

namespace {

using apptest::AppTest;
using engine::ui::Sprite;

// Checks how two stored language choices, one for text and one for buttons, are read, given
// defaults and applied to sprite names. In both settings 0 means Japanese and 1 English, and a
// bool argument picks the choice: true for buttons, false for text. Translation looks a sprite's
// current name up in one row of a table and writes the name in the same column of the other row.
// Each choice has its own table, so a name missing from the chosen table stays as it is.
class LanguageTest : public AppTest {
protected:
    Sprite* MakeSprite(const std::string& spriteName, engine::GameObject* parent = nullptr) {
        Sprite* s = engine::GameObject::Create(spriteName, parent)->AddComponent<Sprite>();
        s->SetSpriteName(spriteName);
        return s;
    }
};

TEST_F(LanguageTest, AMissingKeyReadsAsJapanese) {
    EXPECT_TRUE(MainManager::Japanese(false));
    EXPECT_TRUE(MainManager::Japanese(true));
    EXPECT_TRUE(main->GetLanguageIsJapanese(true));
    // Only the button key is stored now. The text key is still missing, so Japanese(false) stays
    // true while Japanese(true) reads the 1 as English.
    engine::Settings::SetInt(MainManager::settingButtonLanguageKey, 1);
    EXPECT_TRUE(MainManager::Japanese(false));
    EXPECT_FALSE(MainManager::Japanese(true));
    engine::Settings::SetInt(MainManager::settingLanguageKey, 1);
    EXPECT_FALSE(main->GetLanguageIsJapanese(false));
}

// InitPrefs fills a key only when it is missing: exactly "JP" gives 0, while "jp", "US" and an
// empty country give 1.
TEST_F(LanguageTest, DefaultsFollowTheCountryAndNeverChangeAStoredChoice) {
    struct Case {
        std::string country;
        bool textStored;  // text language stored as Japanese beforehand
        int text, button;
    };
    // The last row shows that each key gets its default alone: the stored text choice 0 survives a
    // "US" start, while the missing button key becomes 1.
    const Case cases[] = {
        {"JP", false, 0, 0}, {"jp", false, 1, 1}, {"US", false, 1, 1}, {"", false, 1, 1}, {"US", true, 0, 1},
    };
    for (const Case& c : cases) {
        // The cases share one store. Without the wipe, the first case's values would count as
        // stored choices and no later default would be written.
        engine::Settings::DeleteAll();
        Global::country = c.country;
        if (c.textStored) engine::Settings::SetInt(MainManager::settingLanguageKey, 0);
        MainManager::InitPrefs();
        // The fallback -1 is neither language, so a key that was never written fails here instead
        // of passing as Japanese.
        EXPECT_EQ(engine::Settings::GetInt(MainManager::settingLanguageKey, -1), c.text) << c.country;
        EXPECT_EQ(engine::Settings::GetInt(MainManager::settingButtonLanguageKey, -1), c.button) << c.country;
        // "JP" would turn the text value of the "US" case from 1 to 0 if the second call wrote
        // defaults again.
        Global::country = "JP";
        MainManager::InitPrefs();  // a second call keeps what is stored
        EXPECT_EQ(engine::Settings::GetInt(MainManager::settingLanguageKey, -1), c.text) << c.country;
    }
}

TEST_F(LanguageTest, TablesHoldTheJapaneseAndEnglishNames) {
    ASSERT_EQ(main->spriteTable[0].size(), 3u);
    ASSERT_EQ(main->spriteButtonTable[0].size(), 34u);
    EXPECT_EQ(main->spriteButtonTable[0][26], "achieve_jp");
    EXPECT_EQ(main->spriteButtonTable[1][26], "achieve");
    // Row 0 is Japanese and row 1 English, paired by column. A name added to one row needs its
    // partner at the same index in the other.
    for (const auto* table : {&main->spriteTable, &main->spriteButtonTable})
        for (size_t i = 0; i < (*table)[0].size(); ++i) EXPECT_EQ((*table)[1][i] + "_jp", (*table)[0][i]);
}

// Text language English, buttons Japanese: the text pictures lose "_jp", the button pictures gain it,
// on active and inactive objects and on prefab originals.
TEST_F(LanguageTest, InitTranslatesEverySpriteInMemoryByItsOwnTable) {
    Global::country = "JP";
    engine::Settings::SetInt(MainManager::settingLanguageKey, 1);
    engine::Assets::RegisterPrefab("Test/LanguagePrefab", [](engine::GameObject& root) {
        auto* s = engine::GameObject::Create("Menu", &root)->AddComponent<Sprite>();
        s->SetSpriteName("menu");
    });
    // Loaded before the translation runs, so the original is already in memory when the sprites
    // are gathered.
    engine::GameObject* prefab = engine::Assets::LoadPrefab("Test/LanguagePrefab");
    ASSERT_NE(prefab, nullptr);
    Sprite* prefabMenu = prefab->transform().Find("Menu")->gameObject()->GetComponent<Sprite>();

    Sprite* logo = MakeSprite("title_logo_jp");
    Sprite* menu = MakeSprite("menu");
    engine::GameObject* hidden = engine::GameObject::Create("Hidden");
    hidden->SetActive(false);
    Sprite* hiddenLogo = MakeSprite("title_logo_jp", hidden);
    Sprite* hiddenAchieve = MakeSprite("achieve", hidden);
    Sprite* logo30 = MakeSprite("logo_30_jp");
    Sprite* other = MakeSprite("bg_block");

    // The missing button key must get its default before the tables are applied: "JP" makes it 0,
    // which is why "menu" becomes "menu_jp" below.
    MainManager::AllSpriteTranslationInit();
    EXPECT_EQ(engine::Settings::GetInt(MainManager::settingButtonLanguageKey, -1), 0) << "default stored first";
    EXPECT_EQ(logo->spriteName(), "title_logo");
    EXPECT_EQ(hiddenLogo->spriteName(), "title_logo");
    EXPECT_EQ(menu->spriteName(), "menu_jp");
    EXPECT_EQ(prefabMenu->spriteName(), "menu_jp");
    EXPECT_EQ(hiddenAchieve->spriteName(), "achieve_jp");
    EXPECT_EQ(logo30->spriteName(), "logo_30") << "a text picture, in the text table";
    EXPECT_EQ(other->spriteName(), "bg_block");

    // A second pass changes nothing.
    const uint64_t changes = menu->changeCount();
    // The names are already in their target language, so this pass finds nothing to swap, and the
    // change count must stand still too.
    MainManager::AllSpriteTranslationInit();
    EXPECT_EQ(menu->changeCount(), changes);
    EXPECT_EQ(logo->spriteName(), "title_logo");
    EXPECT_EQ(menu->spriteName(), "menu_jp");
}

TEST_F(LanguageTest, EachTableTouchesOnlyItsOwnPictures) {
    Sprite* logo30 = MakeSprite("logo_30_jp");
    Sprite* menu = MakeSprite("menu");
    MainManager::AllSpriteTranslationEnglish(true);
    EXPECT_EQ(logo30->spriteName(), "logo_30_jp") << "the button table leaves it";
    MainManager::AllSpriteTranslationJapanese(false);
    EXPECT_EQ(menu->spriteName(), "menu") << "the text table leaves it";
    MainManager::AllSpriteTranslationJapanese(true);
    MainManager::AllSpriteTranslationJapanese(true);
    EXPECT_EQ(menu->spriteName(), "menu_jp") << "translated once, then left";
    MainManager::AllSpriteTranslationEnglish(false);
    EXPECT_EQ(logo30->spriteName(), "logo_30");
}

TEST_F(LanguageTest, ChangeSpriteSkipsEmptyEntriesAndUsesTheFirstMatch) {
    // "a_jp" stands in columns 0 and 2, so two English names lead to one Japanese name.
    MainManager::SpriteTable table{{{"a_jp", "b_jp", "a_jp"}, {"a", "b", "c"}}};
    Sprite* a = MakeSprite("a");
    Sprite* c = MakeSprite("c");
    MainManager::ChangeSprite({nullptr, a, c}, table, MainManager::languageJapanese);
    EXPECT_EQ(a->spriteName(), "a_jp");
    EXPECT_EQ(c->spriteName(), "a_jp");
    // Going back, "a_jp" matches column 0 before column 2 and gives "a", not "c". A sprite that
    // began as "c" would therefore not get its old name back.
    MainManager::ChangeSprite({a}, table, MainManager::languageEnglish);
    EXPECT_EQ(a->spriteName(), "a") << "the first column wins";
}

TEST_F(LanguageTest, ShareButtonLabelsFollowTheButtonLanguage) {
    EXPECT_EQ(MainManager::GetFacebookButtonLabel(), "友達招待");
    EXPECT_EQ(MainManager::GetTweetButtonLabel(), "つぶやく");
    // The text key stays missing and so still reads as Japanese; the English labels can only come
    // from the button key.
    engine::Settings::SetInt(MainManager::settingButtonLanguageKey, 1);
    EXPECT_EQ(MainManager::GetFacebookButtonLabel(), "Invitation");
    EXPECT_EQ(MainManager::GetTweetButtonLabel(), "Tweet");
}

}  // namespace
