// The help book: paging, the counter and buttons, books that keep their pages, the read flag.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/HelpManager.h"
#include "app/MainManager.h"
#include "engine/media/material.h"
#include "engine/media/texture.h"
#include "engine/message/message.h"
#include "engine/resources/assets.h"
#include "engine/store/store.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "foundation/core/ResourcesBytesLoader.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::GameObject;
using engine::ui::Label;
using engine::ui::Sprite;

// The two colours differ in red, green and blue, so a tab left in the wrong state cannot pass the
// comparison.
constexpr engine::Color kOn{1, 0.8f, 0.2f, 1};
constexpr engine::Color kOff{0.5f, 0.5f, 0.5f, 1};

class HelpManagerTest : public testsupport::EngineTest {
protected:
    // Book 0: the shipped pages help_jp_1..8; book 1: three pages of its own prefix.
    HelpManager* Build(const std::string& key = "HelpFlagKey") {
        // Stays open until the return, so the whole tree and every reference are in place when it
        // closes.
        engine::BuildScope scope;
        GameObject* root = GameObject::Create("Help");
        HelpManager* h = root->AddComponent<HelpManager>();
        // Each manager carries its own key, which lets two managers in one test keep separate read
        // flags.
        h->HelpFlagKey = key;
        h->tabColorOn = kOn;
        h->tabColorOff = kOff;
        h->helpPaper = GameObject::Create("Paper", root);
        // Hidden at the start, so an active paper means that some call showed it.
        h->helpPaper->SetActive(false);
        GameObject* picture = GameObject::Create("Picture", h->helpPaper.get());
        // The renderer sits on the same object as the loader; Picture looks it up there through
        // the loader.
        picture->AddComponent<engine::media::Renderer>();
        h->resourcesBytesLoader = picture->AddComponent<ResourcesBytesLoader>();
        h->prevPaperButton = GameObject::Create("Prev", root)->AddComponent<Sprite>();
        h->nextPaperButton = GameObject::Create("Next", root)->AddComponent<Sprite>();
        h->pageIndexLabel = GameObject::Create("Page", root)->AddComponent<Label>();
        h->endLabel = GameObject::Create("EndLabel", root)->AddComponent<Label>();
        h->endObject = GameObject::Create("End", root);
        h->flagEndObject = GameObject::Create("Read", root);
        h->flagEndObject->SetActive(false);
        h->endPanel = GameObject::Create("Panel", root)->AddComponent<engine::ui::Panel>();
        // Book 0 keeps the default prefixes and page count of HelpStatus, which the tests expect
        // to give help_jp_ and 8. Only book 1 overrides them.
        for (int b = 0; b < 2; ++b) {
            HelpManager::HelpStatus book;
            if (b == 1) {
                book.spriteNameJp = "help_dog_jp_";
                book.spriteNameEn = "help_dog_en_";
                book.paperMax = 3;
            }
            book.tabSpriteList = {GameObject::Create("Tab", root)->AddComponent<Sprite>()};
            book.tabLabelList = {GameObject::Create("TabLabel", root)->AddComponent<Label>()};
            book.tabTextJp = b == 0 ? "遊び方" : "犬";
            book.tabTextEn = b == 0 ? "How to" : "Dogs";
            h->helpStatusList.push_back(book);
        }
        return h;
    }

    // Tells which page was asked for by name. It does not show that an image arrived, which is
    // what Picture checks.
    static std::string Page(HelpManager* h) { return h->resourcesBytesLoader->assetName; }
    static bool Shown(const engine::Ref<Sprite>& s) { return s->gameObject()->activeSelf(); }
    // Returns null while the renderer has no material, so it can be called before any page is
    // loaded.
    static engine::Ref<engine::media::Texture> Picture(HelpManager* h) {
        auto* r = h->resourcesBytesLoader->GetComponent<engine::media::Renderer>();
        return r->sharedMaterial ? r->sharedMaterial->mainTexture : nullptr;
    }

    void SetUp() override {
        // The second book's pages, in memory.
        for (const char* lang : {"jp", "en"})
            for (int i = 1; i <= 3; ++i) {
                // The width equals the page number, so the three pages of a language are pictures
                // of different sizes.
                engine::media::Texture* t = engine::media::Texture::Create(i, 1);
                // Registers six names, from help_dog_jp_1 to help_dog_en_3, matching the prefixes
                // that Build gives to book 1.
                engine::Assets::RegisterBytes(std::string("help_dog_") + lang + "_" + std::to_string(i),
                                              t->EncodeToPNG());
                // Only the encoded bytes are registered, so the source texture can go at once.
                engine::media::Texture::Destroy(t);
            }
    }
};

TEST_F(HelpManagerTest, TheFirstOpeningShowsPageOneOfTheShippedPages) {
    HelpManager* h = Build();
    h->OpenHelp();
    EXPECT_TRUE(h->helpPaper->activeSelf());
    // OpenHelp passes the manager's panel on to the loader; Build leaves that link unset.
    EXPECT_EQ(h->resourcesBytesLoader->uiPanel, h->endPanel);
    EXPECT_EQ(Page(h), "help_jp_1");
    EXPECT_TRUE(Picture(h));
    EXPECT_TRUE(h->resourcesBytesLoader->gameObject()->activeSelf());
    EXPECT_EQ(h->pageIndexLabel->text(), "1/8");
    // Page 1 has nothing before it, so the back button hides, while the end button waits for the
    // last page.
    EXPECT_FALSE(Shown(h->prevPaperButton));
    EXPECT_TRUE(Shown(h->nextPaperButton));
    EXPECT_FALSE(h->endObject->activeSelf());
    // No language setting was written here, so the captions come out in Japanese.
    EXPECT_EQ(h->endLabel->text(), "閉じる");
    EXPECT_FALSE(h->flagEndObject->activeSelf());
    // The current tab is lit; each tab shows its text in the button language.
    EXPECT_EQ(h->helpStatusList[0].tabSpriteList[0]->color(), kOn);
    EXPECT_EQ(h->helpStatusList[1].tabSpriteList[0]->color(), kOff);
    EXPECT_EQ(h->helpStatusList[1].tabLabelList[0]->color(), kOff);
    EXPECT_EQ(h->helpStatusList[1].tabLabelList[0]->text(), "犬");
}

// Page numbers run from 1 to the book's page count, and a step past either end leaves the number
// as it was.
TEST_F(HelpManagerTest, PagingClampsAtBothEndsAndTheEndButtonShowsOnTheLastPage) {
    HelpManager* h = Build();
    h->OpenHelp();
    h->PrevPaper();
    EXPECT_EQ(h->PaperNo(), 1);
    EXPECT_EQ(Page(h), "help_jp_1");
    // Seven steps lead from page 1 to page 8, the last one.
    for (int i = 0; i < 7; ++i) h->NextPaper();
    EXPECT_EQ(h->pageIndexLabel->text(), "8/8");
    EXPECT_EQ(Page(h), "help_jp_8");
    EXPECT_FALSE(Shown(h->nextPaperButton));
    EXPECT_TRUE(Shown(h->prevPaperButton));
    EXPECT_TRUE(h->endObject->activeSelf());
    // Next on the last page stays there and loads the page again.
    engine::Ref<engine::media::Texture> before = Picture(h);
    h->NextPaper();
    EXPECT_EQ(h->pageIndexLabel->text(), "8/8");
    // The reference taken before the call now tests false: loading the page again discards the old
    // texture instead of leaving it in memory, and a new one takes its place.
    EXPECT_FALSE(before);
    EXPECT_TRUE(Picture(h));
    h->PrevPaper();
    EXPECT_EQ(h->pageIndexLabel->text(), "7/8");
    // The end button follows the current page, so going back from page 8 to 7 hides it again.
    EXPECT_FALSE(h->endObject->activeSelf());
    EXPECT_TRUE(Shown(h->nextPaperButton));
}

// The page number belongs to the book, not to the manager. Book 0 is left on page 3 and book 1 on
// page 2, and each switch must return to exactly those pages.
TEST_F(HelpManagerTest, EachBookKeepsItsOwnPage) {
    HelpManager* h = Build();
    h->OpenHelp();
    h->NextPaper();
    h->NextPaper();
    // The index arrives as text, because that is how the tabs send it.
    h->ChangeHelp("1");
    EXPECT_EQ(h->statusIndex, 1);
    EXPECT_EQ(Page(h), "help_dog_jp_1");
    EXPECT_EQ(h->pageIndexLabel->text(), "1/3");
    EXPECT_EQ(h->helpStatusList[1].tabSpriteList[0]->color(), kOn);
    EXPECT_EQ(h->helpStatusList[0].tabSpriteList[0]->color(), kOff);
    h->NextPaper();
    h->ChangeHelp("0");
    EXPECT_EQ(Page(h), "help_jp_3");
    EXPECT_EQ(h->pageIndexLabel->text(), "3/8");
    h->ChangeHelp("1");
    EXPECT_EQ(Page(h), "help_dog_jp_2");
    // Reopening resumes the current book where it was.
    h->EndPaper();
    // Closing the book does not rewind it: book 1 comes back on page 2, not on page 1.
    h->OpenHelp();
    EXPECT_EQ(Page(h), "help_dog_jp_2");
}

TEST_F(HelpManagerTest, ATabThatNamesNoOtherBookKeepsTheCurrentOne) {
    HelpManager* h = Build();
    h->OpenHelp();
    h->NextPaper();
    // Hidden by hand, so that a rejected call which still redraws the help would be noticed by the
    // check in the loop.
    h->helpPaper->SetActive(false);
    // The list covers the current book, indices outside the two books, and text that is not a
    // whole number. "1x" matters most: a parser that stops at the first bad character would read 1
    // and switch books.
    for (const char* text : {"0", "5", "-1", "x", "", "1x"}) {
        SCOPED_TRACE(text);
        h->ChangeHelp(text);
        EXPECT_EQ(h->statusIndex, 0);
        EXPECT_EQ(h->PaperNo(), 2);
        // Nothing was shown again.
        EXPECT_FALSE(h->helpPaper->activeSelf());
    }
    // Spaces around the number are accepted, unlike other stray characters.
    h->ChangeHelp(" 1 ");
    EXPECT_EQ(h->statusIndex, 1);
    // The tabs call it by name with the index as text.
    engine::SendMessage(h->gameObject(), "ChangeHelp", engine::MessageArg(std::string("0")));
    EXPECT_EQ(h->statusIndex, 0);
    // Book 0 is still on the page reached before the rejected calls and the visit to book 1.
    EXPECT_EQ(h->PaperNo(), 2);
}

TEST_F(HelpManagerTest, TheEndButtonRecordsTheReadFlagUnderTheManagersOwnKey) {
    HelpManager* h = Build("DogHelpFlagKey");
    // Uses the default key, so it shows whether reading one help marks the other as read.
    HelpManager* other = Build();
    EXPECT_FALSE(h->HelpFlag());
    h->OpenHelp();
    h->EndPaper();
    EXPECT_FALSE(h->helpPaper->activeSelf());
    EXPECT_TRUE(h->HelpFlag());
    // Reads the store directly, which pins both the key name and the stored value 1.
    EXPECT_EQ(engine::Settings::GetInt("DogHelpFlagKey", 0), 1);
    EXPECT_FALSE(other->HelpFlag());
    // Once read, the flag stays.
    h->HelpFlag(false);
    EXPECT_TRUE(h->HelpFlag());
    h->OpenHelp();
    // The read mark is set on opening from the stored flag; the first opening, before the flag
    // existed, left it hidden.
    EXPECT_TRUE(h->flagEndObject->activeSelf());
    other->OpenHelp();
    EXPECT_FALSE(other->flagEndObject->activeSelf());
}

TEST_F(HelpManagerTest, EnglishTakesTheOtherPrefixAndCaptions) {
    // Pages and captions have separate language settings, so both are switched, and before the
    // manager is built.
    engine::Settings::SetInt(MainManager::settingLanguageKey, MainManager::languageEnglish);
    engine::Settings::SetInt(MainManager::settingButtonLanguageKey, MainManager::languageEnglish);
    HelpManager* h = Build();
    h->OpenHelp();
    EXPECT_EQ(h->endLabel->text(), "Close");
    // The shipped book has the same pages in both languages.
    EXPECT_EQ(Page(h), "help_jp_1");
    h->ChangeHelp("1");
    // Book 1 has a different prefix for each language, so its page name shows the switch that book
    // 0 cannot show.
    EXPECT_EQ(Page(h), "help_dog_en_1");
    EXPECT_EQ(h->helpStatusList[0].tabLabelList[0]->text(), "How to");
}

TEST_F(HelpManagerTest, WithoutBooksNothingBreaks) {
    HelpManager* h = Build();
    // Emptied after Build, so every other reference is still valid and only the lack of books is
    // tested.
    h->helpStatusList.clear();
    h->OpenHelp();
    h->NextPaper();
    h->PrevPaper();
    h->ChangeHelp("0");
    // With no current book the getters fall back to an empty result, 0 or empty text instead of
    // reading an element of the list.
    EXPECT_FALSE(h->HelpStatusNow());
    EXPECT_EQ(h->PaperNo(), 0);
    EXPECT_EQ(h->PaperMax(), 0);
    EXPECT_EQ(h->SpriteNameJp(), "");
    EXPECT_TRUE(h->helpPaper->activeSelf());
}

TEST_F(HelpManagerTest, EveryShippedPageIsAPicture) {
    for (int i = 1; i <= 8; ++i) {
        SCOPED_TRACE(i);
        engine::media::Texture* t = foundation::LoadBytesPicture("help_jp_" + std::to_string(i));
        // Stops the test on a missing page, because the next line reads through the pointer.
        ASSERT_TRUE(t);
        EXPECT_GT(t->width(), 0);
        // The loaded texture belongs to the caller, so each pass releases its own.
        engine::media::Texture::Destroy(t);
    }
}

}  // namespace
