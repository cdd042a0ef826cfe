// The level gauge of the stage-clear screen and the level-up with its reward and unlock notice.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/LevelMeter.h"
#include "app/LevelUpManager.h"
#include "app/MainManager.h"
#include "engine/db/database_manager.h"
#include "engine/media/audio.h"
#include "engine/media/particle_system.h"
#include "engine/store/store.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "foundation/ui/MessageWindow.h"
#include "online/VisitManager.h"
#include "scenes/run_objects.h"
#include "storage/SaveData.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::GameObject;
using engine::ui::Label;
using engine::ui::Sprite;

// Counts the calls it gets by name.
class Recorder : public engine::Behaviour {
    ENGINE_COMPONENT(Recorder)
public:
    std::vector<std::string> calls;
    void Open() { calls.push_back("Open"); }
    void After() { calls.push_back("After"); }
    // CallMethod entries in these tests name their method by string, so a method has to be entered
    // here under the same name before a gauge or a window's close list can reach it.
    static void RegisterMessages(engine::MessageTable& t) {
        t.Add("Open", &Recorder::Open);
        t.Add("After", &Recorder::After);
    }
};

// The fields stand in the column order of the INSERT in SetRows. star is the star total at which
// the level is reached, and the item pair is the reward for reaching it: the cases below pay type
// 2 as coins and type 1 as diamonds.
struct LevelRow {
    int id, star, item_type, item_num;
};

// Holds a run whose main manager is not started, a small level table and one star total. With the
// default rows, 8 stars give level 1 and the next level needs 10, so a test starts 2 stars short
// of a level-up.
class PlayerLevelTest : public testsupport::EngineTest {
protected:
    // Upper limit for waits on a window: one that never closes fails the test instead of hanging
    // it.
    static constexpr int kFrameBound = 200;

    // The main manager is not started here, so its instance pointer is set by hand. The rows go in
    // before the stars, because SetStars works out the level from them.
    PlayerLevelTest() : run(scenes::BuildRunObjects({.startMainManager = false})) {
        MainManager::instance = run.main;
        SetRows({{1, 0, 2, 100}, {2, 10, 2, 100}, {3, 20, 1, 3}});
        SetStars(8);
    }

    SaveData& save() { return *run.save; }
    SaveData::Data& record() { return run.save->data; }

    // Replaces the whole table but leaves the level in the record as it was, so call SetStars
    // afterwards. A failed ASSERT leaves only this function; the calling test carries on.
    void SetRows(const std::vector<LevelRow>& rows) {
        engine::db::DatabaseManager* db = run.mst->Database();
        ASSERT_TRUE(db->Execute("DELETE FROM mst_level").ok());
        for (const LevelRow& r : rows)
            ASSERT_TRUE(
                db->Execute("INSERT INTO mst_level VALUES (?, ?, ?, ?)", r.id, r.star, r.item_type, r.item_num).ok());
    }
    // The star total, held by one normal stage; the level follows it as a load would set it.
    void SetStars(int stars) {
        // One entry makes the sum equal to the argument. Tests that write stageStars directly skip
        // the next step on purpose: the level then lags behind the stars, and that gap is what
        // LevelUp closes.
        record().stageStars = {stars};
        save().SetLevelFromStar(false);
    }

    Label* MakeLabel(GameObject* parent, const char* name) {
        return GameObject::Create(name, parent)->AddComponent<Label>();
    }

    // Builds a fully wired gauge with its own recorder. The member recorder then points to the
    // newest gauge's target, so call counts start from zero with each gauge made.
    LevelMeter* MakeMeter() {
        engine::BuildScope scope;
        GameObject* go = GameObject::Create("LevelMeter");
        LevelMeter* m = go->AddComponent<LevelMeter>();
        // Keeps the gauge from setting itself up on its first frame, so a test decides when Init
        // runs, or leaves it out.
        m->notStart = true;
        m->levelNumLabel = MakeLabel(go, "Level");
        m->levelMaxLabel = MakeLabel(go, "Max");
        m->levelMeter = GameObject::Create("Gauge", go)->AddComponent<Sprite>();
        GameObject* heart = GameObject::Create("Heart", go);
        // Starts inactive so that a test can see the gauge switch the heart on when it passes a
        // level.
        heart->SetActive(false);
        m->heartParticle = heart->AddComponent<engine::media::ParticleSystem>();
        GameObject* target = GameObject::Create("Target");
        recorder = target->AddComponent<Recorder>();
        // The end call of the gauge: it lands in recorder as "Open" once the fill has settled, or
        // at once when there is nothing to fill.
        m->callMethod.Set(target, "Open", "");
        return m;
    }

    // The window's own object is also the one it shows and hides, so activeSelf on it tells
    // whether the window is up. It starts inactive, as a closed window.
    MessageWindow* MakeWindow(const char* name) {
        GameObject* go = GameObject::Create(name);
        go->SetActive(false);
        MessageWindow* w = go->AddComponent<MessageWindow>();
        w->window = go;
        w->textMesh = MakeLabel(go, "Text");
        return w;
    }

    // Each call gives a manager that has not levelled up yet. This matters because a manager
    // grants one level at most, so loops over cases need a new one each time.
    LevelUpManager* MakeLevelUp() {
        engine::BuildScope scope;
        GameObject* go = GameObject::Create("LevelUpManager");
        LevelUpManager* l = go->AddComponent<LevelUpManager>();
        l->activeFalsePanel = GameObject::Create("Blocker");
        l->activeFalsePanel->SetActive(false);
        l->levelUpWindow = MakeWindow("LevelUpWindow");
        l->levelText = MakeLabel(go, "LevelText");
        l->itemNumText = MakeLabel(go, "ItemNum");
        l->itemSprite = GameObject::Create("Item", go)->AddComponent<Sprite>();
        l->levelUpUnlockWindow = MakeWindow("UnlockWindow");
        l->unlockItemSprite = GameObject::Create("Unlock", go)->AddComponent<Sprite>();
        return l;
    }

    scenes::RunObjects run;
    engine::Ref<Recorder> recorder;
};

// ---- The gauge.

TEST_F(PlayerLevelTest, TheGaugeShowsTheShareOfTheStarsToTheNextLevel) {
    // Level 1 starts at 0 stars and level 2 at 10, so 8 stars fill 8 / 10 = 0.8 of the gauge.
    LevelMeter* m = MakeMeter();
    m->Init();
    EXPECT_EQ(m->levelNumLabel->text(), "1");
    EXPECT_EQ(m->haveStar, 8);
    EXPECT_EQ(m->needStar, 10);
    EXPECT_FLOAT_EQ(m->ratio, 0.8f);
    EXPECT_FLOAT_EQ(m->levelMeter->fillAmount(), 0.8f);
    EXPECT_EQ(m->levelMaxLabel->text(), "");
    // At the top: full, "MAX".
    SetStars(25);
    // 25 stars are past the last threshold of 20, so there is no next level to measure against.
    // The second Init on the same gauge has to replace the texts and fill of the first.
    m->Init();
    EXPECT_TRUE(m->maxStart);
    EXPECT_EQ(m->levelNumLabel->text(), "3");
    EXPECT_FLOAT_EQ(m->levelMeter->fillAmount(), 1.0f);
    EXPECT_EQ(m->levelMaxLabel->text(), "MAX");
}

// Follows one fill from 8 to 13 stars. Both spans are 10 stars wide, so 5 stars are half a gauge:
// the fill climbs from 0.8 to 1.0, restarts at 0 and ends at (13 - 10) / 10 = 0.3.
TEST_F(PlayerLevelTest, AGaugePassingALevelWrapsOnceAndSettlesAfter45Frames) {
    LevelMeter* m = MakeMeter();
    LevelUpManager* l = MakeLevelUp();
    m->Init();
    // The stage flow stores the new stars, levels up, then adds them to the gauge.
    record().stageStars = {13};
    l->LevelUp();
    ASSERT_TRUE(l->levelUp);
    m->AddHaveStar(5);
    int wraps = 0;
    float last = m->levelMeter->fillAmount();
    // Stops one frame short of the end, so the checks after the loop can show that the end call
    // has not come early. A fill lower than in the frame before counts as a wrap.
    for (int f = 0; f < LevelMeter::RatioFrame - 1; ++f) {
        Frames(1);
        if (m->levelMeter->fillAmount() < last) ++wraps;
        last = m->levelMeter->fillAmount();
    }
    EXPECT_EQ(wraps, 1);
    EXPECT_EQ(m->levelNumLabel->text(), "2");
    EXPECT_TRUE(m->heartParticle->gameObject()->activeSelf());
    EXPECT_TRUE(m->heartParticle->isPlaying());
    EXPECT_TRUE(recorder->calls.empty());
    // The last frame settles the fill and fires the end call. The drawn fill is compared with a
    // tolerance, but ratio has to equal its target exactly.
    Frames(1);
    EXPECT_NEAR(m->levelMeter->fillAmount(), 0.3f, 1e-5f);
    EXPECT_EQ(m->ratio, m->ratioPlus);
    EXPECT_EQ(recorder->calls, std::vector<std::string>{"Open"});
    // More frames must not fire the end call again.
    Frames(10);
    EXPECT_EQ(recorder->calls.size(), 1u);
}

// The boundary case: the target is exactly 1.0, not beyond it. The gauge must still count this as
// a level passed and end empty at the start of the next level, rather than stay full.
TEST_F(PlayerLevelTest, ATargetOnAWholeLevelStillWraps) {
    LevelMeter* m = MakeMeter();
    m->Init();
    record().stageStars = {10};
    m->AddHaveStar(2);  // 0.8 -> 1.0
    Frames(LevelMeter::RatioFrame);
    EXPECT_FLOAT_EQ(m->levelMeter->fillAmount(), 0.0f);
    EXPECT_TRUE(m->heartParticle->isPlaying());
    EXPECT_EQ(recorder->calls.size(), 1u);
}

// A span is the distance between two neighbouring thresholds, and the share of it is a division.
// With a span of zero, or no rows to take one from, AddHaveStar must skip the animation and still
// fire the end call, since whatever waits for that call would otherwise never go on.
TEST_F(PlayerLevelTest, WithoutAPositiveSpanTheGaugeOnlyFiresItsEndCall) {
    struct Case {
        const char* name;
        std::vector<LevelRow> rows;
        int level;
    };
    const Case cases[] = {
        // Two levels on one threshold: the level-up steps onto the first of them.
        {"equal thresholds", {{1, 0, 2, 1}, {2, 10, 2, 1}, {3, 10, 2, 1}, {4, 20, 2, 1}}, 2},
        {"no level rows", {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetRows(c.rows);
        SetStars(10);
        // Set by hand after SetStars: with two levels at 10 stars the total alone does not single
        // out level 2, whose next threshold is also 10. LoadLevel then takes over the forced
        // level.
        record().level = c.level;
        save().LoadLevel();
        LevelMeter* m = MakeMeter();
        m->Init();
        m->AddHaveStar(3);
        // Checked before any frame has run, so the call comes from AddHaveStar itself. The second
        // check shows that no animation follows and repeats it.
        EXPECT_EQ(recorder->calls.size(), 1u);
        Frames(LevelMeter::RatioFrame + 5);
        EXPECT_EQ(recorder->calls.size(), 1u);
        EXPECT_FALSE(m->heartParticle->isPlaying());
    }
    // A gauge never set up has no span either.
    SetRows({{1, 0, 2, 1}, {2, 10, 2, 1}});
    // The rows are valid here, so the missing Init is the only reason for the missing span.
    SetStars(0);
    LevelMeter* m = MakeMeter();
    m->AddHaveStar(3);
    EXPECT_EQ(recorder->calls.size(), 1u);
}

// 30 stars are past the last threshold, so Init already shows a full gauge and further stars have
// nothing to move.
TEST_F(PlayerLevelTest, AGaugeStartedAtTheTopOnlyFiresItsEndCall) {
    SetStars(30);
    LevelMeter* m = MakeMeter();
    m->Init();
    m->AddHaveStar(4);
    EXPECT_EQ(recorder->calls.size(), 1u);
    EXPECT_EQ(m->levelMaxLabel->text(), "MAX");
}

TEST_F(PlayerLevelTest, TheGaugeSetsItselfUpOnItsFirstFrameAndHidesDuringAVisit) {
    LevelMeter* own = MakeMeter();
    own->notStart = false;
    Frames(1);
    EXPECT_EQ(own->levelNumLabel->text(), "1");
    EXPECT_TRUE(own->gameObject()->activeSelf());
    VisitManager::VisitMode = true;
    // This gauge keeps notStart set, so hiding during a visit does not depend on the gauge setting
    // itself up.
    LevelMeter* visiting = MakeMeter();
    Frames(1);
    EXPECT_FALSE(visiting->gameObject()->activeSelf());
}

// ---- The level-up.

TEST_F(PlayerLevelTest, ALevelUpGrantsTheRewardFillsTheLivesAndSaves) {
    struct Case {
        const char* name;
        int itemType, lives;
        const char* sprite;
        int coins, diamonds, livesAfter;
    };
    // Lives are filled up to 5 but never lowered: 2 and 4 become 5, while 7 stays 7. An item type
    // that is neither coins nor diamonds pays nothing, yet the level-up and the refill still
    // happen.
    const Case cases[] = {
        {"coins, few lives", 2, 2, "coin", 7, 0, 5},
        {"diamonds, many lives", 1, 7, "diamond", 0, 7, 7},
        {"another kind grants nothing", 3, 4, "", 0, 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The reward is read from the row of the level that is reached, here level 2 with 7 of the
        // item. Level 2 is also the last row, which is why levelMax is expected afterwards.
        SetRows({{1, 0, 2, 1}, {2, 10, c.itemType, 7}});
        SetStars(8);
        record().coinNum = record().diamondPoint = 0;
        record().chancePoint = c.lives;
        // Written past SetStars, so the level is still 1 while 11 stars already cover the 10 that
        // level 2 needs.
        record().stageStars = {11};
        LevelUpManager* l = MakeLevelUp();
        l->LevelUp();
        EXPECT_TRUE(l->levelUp);
        EXPECT_EQ(l->levelText->text(), "1　→　2");
        EXPECT_EQ(l->itemNumText->text(), "x 7");
        EXPECT_EQ(l->itemSprite->spriteName(), c.sprite);
        EXPECT_EQ(record().coinNum, c.coins);
        EXPECT_EQ(record().diamondPoint, c.diamonds);
        EXPECT_EQ(record().chancePoint, c.livesAfter);
        EXPECT_EQ(record().level, 2);
        EXPECT_TRUE(save().levelMax);
        // Saved with the grant: a reload reads the same lives and coins.
        SaveData::Data stored = record();
        // Load overwrites the record, so the values to compare are copied out first.
        save().Load();
        EXPECT_EQ(record().chancePoint, stored.chancePoint);
        EXPECT_EQ(record().coinNum, stored.coinNum);
        EXPECT_EQ(record().diamondPoint, stored.diamondPoint);
    }
}

// LevelUp moves by one level per call and by one level per manager, however many stars there are.
TEST_F(PlayerLevelTest, OneLevelUpPerSceneAndOnlyWhenTheStarsReachIt) {
    LevelUpManager* l = MakeLevelUp();
    record().stageStars = {9};
    l->LevelUp();
    EXPECT_FALSE(l->levelUp);
    EXPECT_EQ(record().level, 1);
    // Enough for two levels: one is gained.
    record().stageStars = {25};
    l->LevelUp();
    EXPECT_EQ(record().level, 2);
    const int coins = record().coinNum;
    // 25 stars would also reach level 3 at 20, so only the level-up this manager has already done
    // can stop the second call from granting again.
    l->LevelUp();
    EXPECT_EQ(record().level, 2);
    EXPECT_EQ(record().coinNum, coins);
    // At the top nothing happens.
    SetStars(25);
    // A new manager, so that the earlier level-up cannot be the reason why nothing happens here.
    LevelUpManager* top = MakeLevelUp();
    top->LevelUp();
    EXPECT_FALSE(top->levelUp);
    EXPECT_EQ(record().level, 3);
}

TEST_F(PlayerLevelTest, TheWindowBlocksInputAndPlaysTheLevelUpSound) {
    // The sound lists of the still main manager sit on its inactive object: one effect of its own.
    const auto levelUp = static_cast<size_t>(MainManager::SoundType::LevelUp);
    auto* source = GameObject::Create("LevelUpSound")->AddComponent<engine::media::AudioSource>();
    source->clip = engine::media::AudioClip::Create("level_up", 2);
    run.main->soundList[levelUp] = source;
    LevelUpManager* l = MakeLevelUp();
    l->Open();
    EXPECT_TRUE(l->activeFalsePanel->activeSelf());
    EXPECT_TRUE(l->levelUpWindow->openFlag());
    EXPECT_TRUE(source->isPlaying());
    // Closing the window takes some frames. Finish is the separate step that takes the input
    // blocker away.
    l->Close();
    Frames(60);
    EXPECT_FALSE(l->levelUpWindow->gameObject()->activeSelf());
    l->Finish();
    EXPECT_FALSE(l->activeFalsePanel->activeSelf());
}

class UnlockTest : public PlayerLevelTest {
protected:
    // Three notices for level 2: a deleted one, a live one and a second live one. The right pick
    // is the middle one, which shows both that deleted entries are skipped and that the first live
    // match ends the search.
    LevelUpManager* MakeWithNotices() {
        LevelUpManager* l = MakeLevelUp();
        dispObject = GameObject::Create("Shown");
        dispObject->SetActive(false);
        const auto notice = [](const char* jp, const char* en, bool deleted) {
            LevelUpManager::LevelUnlock n;
            n.level = 2;
            n.textJp = jp;
            n.textEn = en;
            n.delete_ = deleted;
            return n;
        };
        LevelUpManager::LevelUnlock shown = notice("犬が飼える", "Dogs", false);
        // Only the English picture is named, so the same notice tests the missing picture in
        // Japanese and the set picture in English.
        shown.spriteNameEn = "dog_en";
        shown.dispObject = dispObject;
        l->levelUnlockList = {notice("消えた", "deleted", true), shown, notice("二つ目", "second", false)};
        record().level = 2;
        return l;
    }
    engine::Ref<GameObject> dispObject;
};

TEST_F(UnlockTest, TheFirstLiveNoticeOfTheLevelShowsAndCutsTheCloseList) {
    LevelUpManager* l = MakeWithNotices();
    record().newUser = 1;
    // The close list of the level-up window: the notice, then a call it must keep from running.
    GameObject* after = GameObject::Create("After");
    Recorder* afterRecorder = after->AddComponent<Recorder>();
    // CheckUnlock runs as the first entry of the very list it clears, while the window is working
    // through it. The entries after it must not run, because the unlock window now takes over.
    l->levelUpWindow->closeFinishMethodList = {Brivo::CallMethod(l->gameObject(), "CheckUnlock"),
                                               Brivo::CallMethod(after, "After")};
    l->levelUpWindow->Open();
    Frames(60);
    l->Close();
    ASSERT_TRUE(eng().RunUntil([&] { return !l->levelUpWindow->gameObject()->activeSelf(); }, kFrameBound));
    EXPECT_TRUE(afterRecorder->calls.empty());
    EXPECT_TRUE(l->levelUpWindow->closeFinishMethodList.empty());
    EXPECT_TRUE(l->levelUpUnlockWindow->openFlag());
    EXPECT_EQ(l->levelUpUnlockWindow->text(), "犬が飼える");
    // No Japanese picture: the picture is made invisible.
    EXPECT_FLOAT_EQ(l->unlockItemSprite->alpha(), 0.0f);
    EXPECT_TRUE(dispObject->activeSelf());
}

TEST_F(UnlockTest, EnglishTextsTakeTheirPicture) {
    engine::Settings::SetInt(MainManager::settingLanguageKey, MainManager::languageEnglish);
    LevelUpManager* l = MakeWithNotices();
    record().newUser = 1;
    // Called directly, without opening the level-up window first: the choice of notice needs only
    // the record, the language and the list.
    l->CheckUnlock();
    EXPECT_EQ(l->levelUpUnlockWindow->text(), "Dogs");
    EXPECT_EQ(l->unlockItemSprite->spriteName(), "dog_en");
    EXPECT_FLOAT_EQ(l->unlockItemSprite->alpha(), 1.0f);
}

TEST_F(UnlockTest, NoNoticeForOldPlayersWithoutDogsOrWithoutARow) {
    struct Case {
        const char* name;
        int newUser;
        bool catFlag;
        int level;
    };
    // Each row breaks one condition and keeps the other two, so a pass cannot come from a
    // different condition.
    const Case cases[] = {
        {"not a new player", 0, true, 2},
        {"dogs off", 1, false, 2},
        {"no row for the level", 1, true, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelUpManager* l = MakeWithNotices();
        record().newUser = c.newUser;
        // Has to follow MakeWithNotices, which sets the level to 2.
        record().level = c.level;
        run.main->catFlag = c.catFlag;
        l->levelUpWindow->closeFinishMethodList = {Brivo::CallMethod(l->gameObject(), "Finish")};
        l->CheckUnlock();
        EXPECT_FALSE(l->levelUpUnlockWindow->gameObject()->activeSelf());
        EXPECT_FALSE(dispObject->activeSelf());
        // Without a notice the close list must stay whole, so that Finish still runs after the
        // window closes.
        EXPECT_EQ(l->levelUpWindow->closeFinishMethodList.size(), 1u);
    }
}

}  // namespace
