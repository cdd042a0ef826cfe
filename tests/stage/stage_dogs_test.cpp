// The dog a stage start chooses: the stage's own dog, the rare-dog draw, the event map's dog
// treasure; and the share text in both languages.
#include <string>

#include "app/DiamondShop.h"
#include "engine/store/store.h"
#include "stage/WorldManager.h"
#include "tests/stage/stage_fixture.h"

namespace {
using stagetest::StageFixture;

// Checks what a stage start decides once, while the scene loads: which dog from mst_cat is
// offered, what becomes of an event map's treasure, and how the share button looks and what it
// says. Each test passes its set-up to Load as a callback, which runs after the run objects exist
// and before the scene is built, and then reads the result from the StageModeManager. The set-up
// has to happen there, because the database it writes to is new for each load and a change after
// the load would come too late for the choice.
class StageDogsTest : public StageFixture {
protected:
    // Twelve plain stages, so that stage 12 has a record.
    static std::vector<std::string> Stages(int n) {
        std::vector<std::string> one = Record({}), all;
        for (int i = 0; i < n; ++i) all.insert(all.end(), one.begin(), one.end());
        return all;
    }
    // Replaces the whole dog table, so the rows of the master database cannot join the draw. The
    // text holds one or more bracketed rows in the order of the columns named below; an empty text
    // leaves the table empty.
    void Cats(const std::string& values) {
        engine::db::DatabaseManager* db = run.mst->Database();
        ASSERT_TRUE(db->Execute("DELETE FROM mst_cat").ok());
        if (values.empty()) return;
        std::string sql =
            "INSERT INTO mst_cat (id, name, stage_no, condition_patterns1, condition_patterns1_value) VALUES ";
        sql.append(values).append(";");
        ASSERT_TRUE(db->ExecuteScript(sql).ok());
    }
    // The optional last step runs after the stage number and dogs are set, so it can override
    // either.
    void Play(int stage, const std::string& cats, const std::function<void()>& more = {}) {
        Load(Stages(12), [&] {
            StageData::stageNumber = stage;
            Cats(cats);
            if (more) more();
        });
    }
};

TEST_F(StageDogsTest, AStageWithItsOwnDogDrawsNoRareDog) {
    // The rare row would succeed here, as it asks for stage 1 or later at 100 %. Only the dog tied
    // to stage 12 keeps it out.
    Play(12, "(7, 'own', 12, 0, 0), (5, 'rare', -4, 1, 100)");
    ASSERT_TRUE(stage->mst_cat);
    EXPECT_EQ(stage->mst_cat->id, 7);
    EXPECT_FALSE(stage->specialCatFlag);
}

TEST_F(StageDogsTest, RareDogByStageAndChance) {
    struct Case {
        int stage, lowest, percent;
        bool offered;
    };
    // A rare row carries stage_no -4, its lowest stage and its chance in percent. The lowest stage
    // is included: with 10 as the limit, stage 10 gets the dog and stage 9 does not, even at 100
    // %. A chance of 0 never offers it.
    const Case cases[] = {{12, 10, 100, true}, {9, 10, 100, false}, {12, 10, 0, false}, {10, 10, 100, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage) + " " + std::to_string(c.percent) + " %");
        Play(c.stage, "(5, 'rare', -4, " + std::to_string(c.lowest) + ", " + std::to_string(c.percent) + ")");
        EXPECT_EQ(stage->specialCatFlag, c.offered);
        EXPECT_EQ(stage->mst_cat.has_value(), c.offered);
        if (c.offered) {
            EXPECT_EQ(stage->mst_cat->id, 5);
            EXPECT_EQ(stage->specialCatTitle->text(), "レアわんこ発見");
        }
    }
}

TEST_F(StageDogsTest, AContinueCandidateIsHeldBack) {
    // The row differs from a rare dog's by its stage_no, -5 in place of -4. The dog is still drawn
    // at the start, but goes to mst_catContinue and leaves mst_cat empty.
    Play(12, "(6, 'later', -5, 1, 100)");
    EXPECT_FALSE(stage->specialCatFlag);
    EXPECT_TRUE(stage->continueSpecialCatFlag);
    ASSERT_TRUE(stage->mst_catContinue);
    EXPECT_EQ(stage->mst_catContinue->id, 6);
    EXPECT_FALSE(stage->mst_cat);
}

TEST_F(StageDogsTest, OnlyThePickIsTriedAndAFailedPickOffersNothing) {
    // Whichever is drawn first decides: the unreachable one never gives way to the other.
    for (uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        Load(
            Stages(12),
            [&] {
                StageData::stageNumber = 12;
                Cats("(5, 'far', -4, 99, 100), (6, 'near', -4, 1, 100)");
            },
            seed);
        // Which row is drawn depends on the seed, so both outcomes are accepted: dog 6, or none
        // when dog 5 was drawn and failed its limit of stage 99. Dog 5 itself must never appear.
        if (stage->mst_cat) {
            EXPECT_EQ(stage->mst_cat->id, 6);
        }
    }
}

TEST_F(StageDogsTest, EventMapDogTreasureIsTakenAnItemIsKept) {
    using Cat = BuyDiamondWindow::Category;
    Load(Stages(12), [&] {
        // Stage 100 lies beyond the twelve stages loaded, so the dog can come only from the
        // treasure, which names it by its id, 9.
        Cats("(9, 'treasure', 100, 0, 0)");
        StageData::oldMapEventFlag = true;
        StageModeManager::stageTreasureItem = StageModeManager::StageTreasureItem(Cat::Cat, 9, 1);
    });
    ASSERT_TRUE(stage->mst_cat);
    EXPECT_EQ(stage->mst_cat->id, 9);
    // Handing over the dog uses the treasure up, whereas the coins below must still be there after
    // the start.
    EXPECT_FALSE(StageModeManager::stageTreasureItem);

    const auto item = StageModeManager::StageTreasureItem(Cat::Coin, 0, 100);
    Load(Stages(12), [&] {
        StageData::oldMapEventFlag = true;
        StageModeManager::stageTreasureItem = item;
    });
    EXPECT_FALSE(stage->mst_cat);
    ASSERT_TRUE(StageModeManager::stageTreasureItem);
    EXPECT_EQ(StageModeManager::stageTreasureItem->itemNum, 100);
}

TEST_F(StageDogsTest, ShareTextInBothLanguages) {
    Load(Stages(12), [] {
        StageData::stageNumber = 3;
        DiamondShop::ResultSocial1URL = "https://share.example/a";
        engine::Settings::SetInt(MainManager::settingLanguageKey, MainManager::languageEnglish);
    });
    ASSERT_NE(stage->snsButton.get(), nullptr);
    EXPECT_EQ(stage->snsButton->text,
              "Stage 3 I was clear.\nLet's play together.\n\nAndroid\nhttps://share.example/a\n\n#pawmoor_game");

    Load(Stages(12), [] {
        // The two loads use different addresses, so a text left from the first cannot pass for the
        // second.
        StageData::stageNumber = 3;
        WorldManager::worldMode = WorldManager::Mode::Difficult;
        DiamondShop::ResultSocial1URL = "https://share.example/b";
        engine::Settings::SetInt(MainManager::settingLanguageKey, MainManager::languageJapanese);
    });
    // rfind from position 0 matches only at the very start, so this tests the prefix of the
    // difficult mode. The stage number between it and the part checked next is left open.
    EXPECT_EQ(stage->snsButton->text.rfind("裏ステージ", 0), 0u) << stage->snsButton->text;
    EXPECT_NE(stage->snsButton->text.find(
                  "をクリアしたよ！！\n\nいっしょにあそぼう！！\n\nAndroid\nhttps://share.example/b\n\n#pawmoor_game"),
              std::string::npos);
}

// The remote share switches: the button shows only while the server turns it on and the play is
// no event, and its icons name the app the text goes to.
TEST_F(StageDogsTest, TheShareButtonFollowsTheRemoteShareSwitches) {
    struct Case {
        const char* name;
        bool social, line, endlessEvent;
        bool shown;
        const char* icon;
    };
    // Visibility and icon are independent: the hidden buttons still carry an icon, and only the
    // line switch changes it. The last row differs from Twitter in the endless event alone, which
    // hides the button although the server allows it.
    const Case cases[] = {{"Off", false, false, false, false, "twitter_logo"},
                          {"Twitter", true, false, false, true, "twitter_logo"},
                          {"Line", true, true, false, true, "LINE_icon02"},
                          {"EventPlay", true, false, true, false, "twitter_logo"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load(Stages(12), [&] {
            DiamondShop::ResultSocialFlag = c.social;
            DiamondShop::ResultSocialLineFlag = c.line;
            DiamondShop::ResultSocialRandomFlag = false;
            StageData::endlessEventFlag = c.endlessEvent;
        });
        // A hidden button still exists, so being hidden is read from activeSelf and not from a
        // null pointer.
        ASSERT_NE(stage->snsButton.get(), nullptr);
        EXPECT_EQ(stage->snsButton->gameObject()->activeSelf(), c.shown);
        ASSERT_FALSE(stage->snsButton->socialIconList.empty());
        EXPECT_EQ(stage->snsButton->socialIconList[0]->spriteName(), c.icon);
        // The flag is a static that outlives the scene, so it is put back for whatever runs next.
        StageData::endlessEventFlag = false;
    }
}

}  // namespace
