// The header: lives and timers, the diamond count-down, the first-purchase sale, the level check,
// the screen's buttons and the one-shot event requests.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/DiamondShop.h"
#include "app/Header.h"
#include "app/Heart.h"
#include "app/MainManager.h"
#include "app/NoLifeWindow.h"
#include "engine/store/store.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "foundation/core/Global.h"
#include "foundation/ui/MessageWindow.h"
#include "foundation/ui/TouchMessage.h"
#include "online/EventRankingManager.h"
#include "stage/StageSelectManager.h"
#include "stage/WorldManager.h"
#include "tests/app/meta_fixture.h"

namespace {

using engine::GameObject;
using engine::ui::Label;
using engine::ui::Sprite;

// Builds a header by hand with the parts most tests need. Tests that want more parts, such as sale
// marks or the visit button, assign them after Build and before the first Frames call.
class HeaderTest : public metatest::MetaTest {
protected:
    void SetUp() override {
        // Both language settings are fixed to English because tests compare literal texts such as
        // "Please level 10 to unlock."
        engine::Settings::SetInt(MainManager::settingLanguageKey, MainManager::languageEnglish);
        engine::Settings::SetInt(MainManager::settingButtonLanguageKey, MainManager::languageEnglish);
    }

    Label* NewLabel(const char* name) { return GameObject::Create(name, root)->AddComponent<Label>(); }
    GameObject* NewObject(const char* name) { return GameObject::Create(name, root); }
    MessageWindow* NewWindow(const char* name) {
        GameObject* window = GameObject::Create(name, root);
        // Deactivated before the component is added, so the window begins closed and an open flag
        // seen later comes from the code under test.
        window->SetActive(false);
        return window->AddComponent<MessageWindow>();
    }

    // Makes a save record with the given number of stages at three stars each, then a header over
    // it. Build(0) leaves no starred stage at all.
    Header* Build(int starred) {
        record().stageStars.assign(static_cast<size_t>(starred), 3);
        // Lives until Build returns, so each field below is assigned within the scope.
        engine::BuildScope scope;
        // Has to exist before the New helpers are called, since they parent their objects to root.
        root = GameObject::Create("Header");
        Header* h = root->AddComponent<Header>();
        h->timerLabel = NewLabel("Timer");
        h->heartLabel = NewLabel("Hearts");
        h->diamondNum = NewLabel("Diamonds");
        h->diamondNumDummy = NewLabel("DiamondsCounting");
        h->coinNum = NewLabel("Coins");
        h->catNum = NewLabel("Dogs");
        h->startersalePriceLabel = NewLabel("SalePrice");
        h->startersaleTimerLabel = NewLabel("SaleTimer");
        h->startersaleTimerLabel2 = NewLabel("SaleTimer2");
        h->saleButton = NewObject("SaleButton");
        h->saleWindow = NewWindow("SaleWindow");
        h->levelShortageWindow = NewWindow("LevelWindow");
        h->levelShortageWindow->textMesh = NewLabel("LevelText");
        h->sceneMoveButton = NewObject("SceneMove");
        h->sceneMoveButtonSprite = NewObject("SceneMoveSprite")->AddComponent<Sprite>();
        h->SceneMoveButtonMessage = h->sceneMoveButton->AddComponent<TouchMessage>();
        h->furnitureShopButton = NewObject("FurnitureShop");
        h->eventButton = NewObject("Event");
        h->weeklyEventButton = NewObject("WeeklyEvent");
        h->achieveButton = NewObject("Achieve");
        h->difficultButton = NewObject("Difficult");
        h->eventSwitchButton = NewObject("EventSwitch");
        h->catHousePanel = NewObject("CatHouse");
        h->eventRankingManager = NewObject("EventRanking")->AddComponent<EventRankingManager>();
        // Only the header is under test: the event component's own check stays out.
        h->eventRankingManager->SetEnabled(false);
        return h;
    }

    GameObject* root = nullptr;
};

TEST_F(HeaderTest, TimerTexts) {
    // The fraction is dropped, not rounded: 65.9 counts as 65 seconds, which is 1 minute and 5
    // seconds.
    EXPECT_EQ(Header::LifeTimerText(65.9f), "01:05");
    EXPECT_EQ(Header::LifeTimerText(1800), "30:00");
    EXPECT_EQ(Header::LifeTimerText(0), "00:00");
    EXPECT_EQ(Header::SaleTimerText(86400), "24:00:00");
    // 3725 = 1 * 3600 + 2 * 60 + 5.
    EXPECT_EQ(Header::SaleTimerText(3725), "01:02:05");
    // Hours are not wrapped: a 61-hour sale reads as such.
    EXPECT_EQ(Header::SaleTimerText(61 * 3600), "61:00:00");
}

TEST_F(HeaderTest, LivesShowWhatHasLandedAndFullFromFive) {
    Enter("StageSelect000");
    Header* h = Build(3);
    // Seven lives are over the limit of five, so the label reads FULL even though the timer still
    // holds 100 seconds.
    record().chancePoint = 7;
    record().addChance = 2;
    record().addChanceTimer = 100;
    Frames(2);
    EXPECT_EQ(h->timerLabel->text(), "FULL");
    EXPECT_EQ(h->heartLabel->text(), "7");

    // Three hearts are still in flight and do not count yet: 4 - 3 leaves 1 on the label. Below
    // five lives the timer shows its time.
    Heart::HeartAnimeNum = 3;
    record().chancePoint = 4;
    record().addChanceTimer = 65.9f;
    Frames(1);
    EXPECT_EQ(h->heartLabel->text(), "1");
    EXPECT_EQ(h->timerLabel->text(), "01:05");

    // HeartAnimeNum is still 3, so the plain difference would be -3; the label has to stop at 0.
    record().chancePoint = 0;
    Frames(1);
    EXPECT_EQ(h->heartLabel->text(), "0");
}

TEST_F(HeaderTest, TheSaleTimerShowsOnBothLabelsWhileItRuns) {
    Enter("StageSelect000");
    Global::country = "JP";
    DiamondShop::ItemPackDesJp = "480円";
    DiamondShop::ItemPackDesEn = "$3.99";
    Header* h = Build(3);
    record().StarterTimer = 3725;
    // Opened by hand so that the second half can see the header close it when the time runs out.
    h->saleWindow->Open();
    Frames(2);
    EXPECT_EQ(h->startersaleTimerLabel->text(), "01:02:05");
    EXPECT_EQ(h->startersaleTimerLabel2->text(), "01:02:05");
    EXPECT_EQ(h->startersalePriceLabel->text(), "480円");
    EXPECT_TRUE(h->saleButton->activeSelf());
    EXPECT_TRUE(h->saleWindow->openFlag());

    // Two changes in one frame: the country switches the price text, and a timer at 0 hides the
    // button and closes the window.
    Global::country = "US";
    record().StarterTimer = 0;
    Frames(1);
    EXPECT_EQ(h->startersalePriceLabel->text(), "$3.99");
    EXPECT_FALSE(h->saleButton->activeSelf());
    EXPECT_FALSE(h->saleWindow->openFlag());
}

// One starting situation and whether the sale should begin. An itemPack of -1 stands for a sale
// that has never run.
struct SaleStartCase {
    const char* scene;
    int starred;
    int itemPack;
    bool starts;
};

class SaleStartTest : public HeaderTest, public ::testing::WithParamInterface<SaleStartCase> {};

TEST_P(SaleStartTest, TheFirstPurchaseSaleStartsOnTheMapOnce) {
    const SaleStartCase& c = GetParam();
    Enter(c.scene);
    DiamondShop::FirstSaleFlag(true);
    // The limit is compared with the stage after the starred ones: 17 starred stages reach 18 and
    // start the sale, 16 reach only 17 and do not.
    DiamondShop::FirstSaleStage(18);
    DiamondShop::FirstSaleTimer(86400);
    record().itemPack = c.itemPack;
    Header* h = Build(c.starred);
    Frames(1);
    EXPECT_EQ(h->saleWindowOpenFlag, c.starts);
    // A start sets the mark to 1; without a start it keeps its value, so the 3 of the last case
    // must survive.
    EXPECT_EQ(record().itemPack, c.starts ? 1 : c.itemPack);
    EXPECT_FLOAT_EQ(record().StarterTimer, c.starts ? 86400.0f : 0.0f);
    if (c.starts) {
        // The mark must also reach the stored record, not just the one in memory.
        EXPECT_EQ(Stored(SaveData::tbl_data_int_index::itemPack), 1);
    }
}

// The first case starts the sale. Each of the others changes one condition, the scene, the star
// count or the earlier sale, and that alone must prevent it.
INSTANTIATE_TEST_SUITE_P(Cases, SaleStartTest,
                         ::testing::Values(SaleStartCase{"StageSelect000", 17, -1, true},
                                           SaleStartCase{"Cage", 17, -1, false},
                                           SaleStartCase{"StageSelect000", 16, -1, false},
                                           SaleStartCase{"StageSelect000", 17, 3, false}),
                         [](const auto& info) {
                             // Test names must be unique and may not contain a minus sign, so
                             // itemPack becomes a word. It also separates the first and last
                             // cases, which share scene and star count.
                             return std::string(info.param.scene) + "_" + std::to_string(info.param.starred) + "_" +
                                    (info.param.itemPack < 0 ? "never" : "ran");
                         });

TEST_F(HeaderTest, ReservedDiamondsCountDownAFrameAtATimeAndBack) {
    Enter("StageSelect000");
    Header* h = Build(3);
    record().diamondPoint = 50;
    Frames(2);
    EXPECT_EQ(h->diamondNum->text(), "50");
    EXPECT_FALSE(h->diamondNumDummy->gameObject()->activeSelf());

    // Reserving 10 of 50 diamonds moves the shown number to 40 by one each frame. The first frame
    // already shows 49, so ten frames reach the target.
    h->diamondDummy = 10;
    std::vector<std::string> shown;
    for (int f = 0; f < 10; ++f) {
        Frames(1);
        shown.push_back(h->diamondNumDummy->text());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"49", "48", "47", "46", "45", "44", "43", "42", "41", "40"}));
    EXPECT_FALSE(h->diamondNum->gameObject()->activeSelf());
    // Only the display counts down; the reservation does not spend anything in the record.
    EXPECT_EQ(record().diamondPoint, 50);

    // Releasing the reservation counts back from 40 to 50 in ten frames. The counting label is
    // swapped for the normal one only on the frame after that.
    h->diamondDummy = 0;
    Frames(10);
    EXPECT_EQ(h->diamondNumDummy->text(), "50");
    Frames(1);
    EXPECT_TRUE(h->diamondNum->gameObject()->activeSelf());
    EXPECT_FALSE(h->diamondNumDummy->gameObject()->activeSelf());
}

TEST_F(HeaderTest, TheLevelCheckOpensTheMessageForNewUsersOnly) {
    Enter("StageSelect000");
    Header* h = Build(3);
    Frames(1);
    record().newUser = 1;
    record().level = 5;
    // A text that is not a number must not open the window, even for a new user.
    h->CheckLevel(std::string("x"));
    EXPECT_FALSE(h->levelShortageWindow->openFlag());
    // Level 5 is below 10, so the message opens and names the level asked for.
    h->CheckLevel(std::string("10"));
    EXPECT_TRUE(h->levelShortageWindow->openFlag());
    EXPECT_EQ(h->levelShortageWindow->text(), "Please level 10 to unlock.");
    // A level equal to the requirement is enough.
    EXPECT_TRUE(h->CheckLevel(5, false));
    // For a user who is not new the level is not looked at: 99 passes at level 5.
    record().newUser = 0;
    EXPECT_TRUE(h->CheckLevel(99, true));
    // A text that is no level is logged, not thrown.
    EXPECT_NO_THROW(h->PlaySpecialAd("not a number"));
}

TEST_F(HeaderTest, WithoutAStarredStageTheWayOnIsHidden) {
    Enter("StageSelect000");
    // The remote switches are turned on so that the missing starred stage is what hides the
    // buttons.
    DiamondShop::EventButtonActive = true;
    DiamondShop::WeeklyEventButtonActive = true;
    DiamondShop::DifficultStageButtonActive = true;
    Header* h = Build(0);
    Frames(1);
    for (GameObject* go :
         {h->sceneMoveButton.get(), h->eventButton.get(), h->weeklyEventButton.get(), h->achieveButton.get(),
          h->difficultButton.get(), h->eventSwitchButton.get(), h->furnitureShopButton.get()})
        EXPECT_FALSE(go->activeSelf()) << go->name;
}

// The remote settings' sale marks follow their switches each frame; the room's visit button takes
// its switch when the header starts.
TEST_F(HeaderTest, TheSaleMarksAndTheVisitButtonFollowTheRemoteSwitches) {
    Enter("Cage");
    // Set before Build and the first frame, because the header takes this switch only once.
    DiamondShop::VisitButtonActive = true;
    Header* h = Build(2);
    h->saleSprite = NewObject("SaleMark")->AddComponent<Sprite>();
    h->coinSaleSprite = NewObject("CoinSaleMark")->AddComponent<Sprite>();
    h->visitButton = NewObject("Visit");
    Frames(1);
    ASSERT_TRUE(h->visitButton);
    EXPECT_TRUE(h->visitButton->activeSelf());
    struct Case {
        bool sale, coinSale;
    };
    // With one switch on at a time, a mark that follows the wrong switch would fail. The first
    // case shows that both can be off together.
    for (const Case& c : {Case{false, false}, Case{true, false}, Case{false, true}}) {
        DiamondShop::SaleFlag = c.sale;
        DiamondShop::CoinSaleFlag = c.coinSale;
        Frames(1);
        // Stops the test before the lines below dereference a mark that has gone.
        ASSERT_TRUE(h->saleSprite && h->coinSaleSprite);
        EXPECT_EQ(h->saleSprite->gameObject()->activeSelf(), c.sale);
        EXPECT_EQ(h->coinSaleSprite->gameObject()->activeSelf(), c.coinSale);
    }
}

TEST_F(HeaderTest, TheSceneMoveButtonLeadsToTheOtherScreen) {
    Enter("Cage");
    Header* h = Build(2);
    Frames(1);
    EXPECT_TRUE(h->sceneMoveButton->activeSelf());
    // From the room the button leads to the map, so the target scene and the sprite have to agree.
    EXPECT_EQ(h->SceneMoveButtonMessage->nextSceneName, "StageSelect000");
    EXPECT_EQ(h->sceneMoveButtonSprite->spriteName(), "go_out");
    EXPECT_TRUE(h->catHousePanel->activeSelf());
    EXPECT_TRUE(h->furnitureShopButton->activeSelf());
    EXPECT_FALSE(h->difficultButton->activeSelf());
}

TEST_F(HeaderTest, TheRoomsHideSwitchIsKeptAndApplied) {
    Enter("Cage");
    Header* h = Build(2);
    GameObject* panel = NewObject("RoomPanel");
    // The null entry checks that the header skips empty slots in the list.
    h->hideHeaderObjectList = {panel, nullptr};
    Frames(1);
    EXPECT_TRUE(panel->activeSelf());
    h->SetHideHeaderObject();
    EXPECT_FALSE(panel->activeSelf());
    // The default of -1 tells a setting that was never written from a stored 0.
    EXPECT_EQ(engine::Settings::GetInt(Header::HideHeaderFlagKey, -1), 1);
    h->SetHideHeaderObject();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FALSE(Header::HideHeaderFlag());
}

TEST_F(HeaderTest, TheFurnitureShopAlternatesHelpAndOfferWallWhileTheWallShows) {
    Enter("Cage");
    Header* h = Build(2);
    h->furnitureHelpObject = NewObject("Help");
    h->furnitureShopTapJoyObject = NewObject("Wall");
    h->furnitureShopWindow = NewWindow("FurnitureShop");
    Frames(1);
    // The offer wall has to be available for the alternation to happen at all.
    DiamondShop::TapjoyAndCARewardList[static_cast<size_t>(DiamondShop::TapjoyPlace::FurnitureShop)].show = true;
    std::vector<bool> help;
    for (int i = 0; i < 3; ++i) {
        h->OpenFurnitureShopWindow();
        help.push_back(h->furnitureHelpObject->activeSelf());
        // Exactly one of the two objects may show after each opening.
        EXPECT_NE(h->furnitureHelpObject->activeSelf(), h->furnitureShopTapJoyObject->activeSelf());
    }
    EXPECT_EQ(help, (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(h->furnitureShopWindow->openFlag());

    // After help, wall, help the next turn would belong to the wall. With the wall switched off
    // help must show instead, so this opening proves that the switch outranks the turn.
    DiamondShop::TapjoyAndCARewardList[static_cast<size_t>(DiamondShop::TapjoyPlace::FurnitureShop)].show = false;
    h->OpenFurnitureShopWindow();
    EXPECT_TRUE(h->furnitureHelpObject->activeSelf());
    EXPECT_FALSE(h->furnitureShopTapJoyObject->activeSelf());
}

// The difficult-mode button on the map: shown by the remote switch or in the mode itself; the
// level lock for new users below 18 hides the free offer.
struct DifficultCase {
    const char* name;
    WorldManager::Mode mode;
    bool active;
    int newUser;
    int level;
    bool shows;
    bool locked;
    const char* sprite;
    bool balloon;
};

class DifficultButtonTest : public HeaderTest, public ::testing::WithParamInterface<DifficultCase> {};

TEST_P(DifficultButtonTest, ShowsByModeSwitchAndLevel) {
    const DifficultCase& c = GetParam();
    Enter("StageSelect000");
    WorldManager::worldMode = c.mode;
    DiamondShop::DifficultStageButtonActive = c.active;
    // The free offer is on in each case, so a hidden balloon comes from the level lock or the
    // mode.
    DiamondShop::DifficultStageFree = true;
    record().newUser = c.newUser;
    record().level = c.level;
    Header* h = Build(3);
    h->difficultButtonLevelLockSprite = NewObject("Lock")->AddComponent<Sprite>();
    h->difficultButtonSprite = NewObject("DifficultSprite")->AddComponent<Sprite>();
    h->difficultBaloon = NewObject("Balloon");
    h->difficultFree = NewObject("Free");
    h->difficultBaloonLabel = NewLabel("BalloonLabel");
    Frames(2);
    EXPECT_EQ(h->difficultButton->activeSelf(), c.shows);
    EXPECT_EQ(h->difficultButtonLevelLockSprite->gameObject()->activeSelf(), c.locked);
    // The sprite names the mode the button leads to: "difficult" from the normal mode, "normal"
    // from the others.
    EXPECT_EQ(h->difficultButtonSprite->spriteName(), c.sprite);
    // The flag read is the balloon's own, and Build's button is not its parent. That is why
    // NormalOff expects the balloon on while the button is hidden.
    EXPECT_EQ(h->difficultBaloon->activeSelf(), c.balloon);
    EXPECT_EQ(h->difficultFree->activeSelf(), c.balloon);
    EXPECT_EQ(h->difficultBaloonLabel->text(), "Limited time");
}

// Levels 17 and 18 lie on either side of the lock for new users, and level 1 with newUser 0 shows
// that others are not locked. InEvent keeps the button hidden although the remote switch is on.
INSTANTIATE_TEST_SUITE_P(
    Cases, DifficultButtonTest,
    ::testing::Values(
        DifficultCase{"NormalOn", WorldManager::Mode::Normal, true, 0, 1, true, false, "difficult", true},
        DifficultCase{"NormalOff", WorldManager::Mode::Normal, false, 0, 1, false, false, "difficult", true},
        DifficultCase{"NewUserLocked", WorldManager::Mode::Normal, true, 1, 17, true, true, "difficult", false},
        DifficultCase{"NewUserLevel18", WorldManager::Mode::Normal, true, 1, 18, true, false, "difficult", true},
        DifficultCase{"InDifficult", WorldManager::Mode::Difficult, false, 0, 1, true, false, "normal", false},
        DifficultCase{"InEvent", WorldManager::Mode::Event1, true, 0, 1, false, false, "normal", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HeaderTest, AnEventRequestIsUsedUpEvenWhenTheNoLifeWindowBlocksIt) {
    Enter("StageSelect000");
    Header* h = Build(3);
    {
        // The inner block ends the build scope before the first frame runs.
        engine::BuildScope scope;
        NoLifeWindow* noLife = GameObject::Create("NoLife")->AddComponent<NoLifeWindow>();
        GameObject* window = GameObject::Create("Window", noLife->gameObject());
        window->SetActive(false);
        noLife->noLifeWindow = window->AddComponent<MessageWindow>();
        h->noLifeWindow = noLife;
    }
    Frames(1);
    // An open no-life window must block the event, yet the request is cleared in the same frame.
    h->noLifeWindow->noLifeWindow->Open();
    EventRankingManager::EventId = 4;
    Header::EventWindowStartOpen = true;
    Frames(1);
    EXPECT_FALSE(Header::EventWindowStartOpen);
    EXPECT_FALSE(StageSelectManager::ReadyActive);

    h->noLifeWindow->noLifeWindow->Close();
    // Closing the window must not bring the used-up request back, so a frame passes before a new
    // one is made.
    Frames(1);
    EXPECT_FALSE(StageSelectManager::ReadyActive);
    Header::EventWindowStartOpen = true;
    Frames(1);
    EXPECT_FALSE(Header::EventWindowStartOpen);
    EXPECT_TRUE(StageSelectManager::ReadyActive);

    // No event running: the request waits.
    StageSelectManager::ReadyActive = false;
    // ReadyActive was cleared just before, since the part above left it true and the last check
    // would otherwise fail.
    EventRankingManager::EventId = -1;
    Header::EventWindowStartOpen = true;
    Frames(1);
    EXPECT_TRUE(Header::EventWindowStartOpen);
    EXPECT_FALSE(StageSelectManager::ReadyActive);
}

}  // namespace
