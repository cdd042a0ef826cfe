// The skill chooser on the real "StageSelect000" screen, the real SQLite save and the local game
// server: which dog becomes the skill dog and how the choice is remembered, its button and cool-down,
// the chooser's icons and taps, and the unlock for coins with its report.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/store/store.h"
#include "foundation/core/Global.h"
#include "foundation/ui/MessageWindow.h"
#include "pets/CatIcon.h"
#include "pets/CatManager.h"
#include "pets/CatSkillSelectWindow.h"
#include "pets/CatSkillUnlockWindow.h"
#include "storage/ORMAccess.h"
#include "tests/foundation/net/web_client_fixture.h"
#include "tests/stage/stage_select_fixture.h"

namespace stagetest {
namespace {

using Form = std::vector<std::pair<std::string, std::string>>;
using Category = ORMAccess::CategoryType;
using UseFlag = ORMAccess::UseFlagType;
// Reports() filters the server's requests by this path, so other traffic from the screen doesn't
// reach the comparisons.
constexpr const char* kItemsPath = "/history/insertUserItems";
constexpr int kPrice = 300;
// Enough strokes and feedings for any breed's full affection.
constexpr int kLots = 1000000;

// Holds a local server per test and opens the screen through OpenWith(). The chooser and unlock
// pointers are null until OpenWith() has run, so a test must call it before it touches either
// window.
class StageSelectSkillTest : public StageSelectTest {
public:
    // The defaults describe the commonest candidate: Dog{1, 0} stands in Cage1 at full love with a
    // locked skill and no cool-down. A case spells out just the fields in which it differs.
    struct Dog {
        int breed, identity;
        UseFlag use = UseFlag::Cage1;
        bool loveMax = true;
        int unlocked = 0;
        int coolDown = 0;
    };

protected:
    void SetUp() override {
        // A skip in SetUp() also keeps the test body from running, so no test meets a null server.
        if (!webtest::Certificates()) GTEST_SKIP() << "no openssl tool for the test certificates";
        server = std::make_unique<test_support::LocalHttpServer>(webtest::Certificates()->loopback());
        // A path without a reply of its own gets an empty JSON object. The tests look at what was
        // sent, not at what came back.
        server->SetDefault(test_support::ServerReply::Json("{}"));
        // The tests compare literal window texts such as "Unlock skill?", so the language settings
        // are fixed before a screen is opened.
        engine::Settings::SetInt("Setting_Language_Key", 1);
        engine::Settings::SetInt("Setting_Language_Button_Key", 1);
    }
    // The screen with `starred` starred stages and these dogs; the breeds' unlock price is kPrice.
    void OpenWith(int starred, const std::vector<Dog>& dogs, int coins = 0) {
        // The lambda writes the whole room: the stored items go first, then the given dogs are
        // inserted in order. That order matters where a test expects the first candidate.
        Open(starred, 250, [&] {
            engine::Engine::Current().app().config["server"] = server->baseUrl();
            engine::Engine::Current().app().config["ca_file"] = webtest::Certificates()->caFile();
            Global::deviceId = "device-1";
            run.orm->DeleteUserItem();
            // The arguments are positional. After the breed come two affection counters, then the
            // identity, which Of() reads back as state03. The cool-down follows two zeros, and the
            // unlock mark after it is read back as state07.
            for (const Dog& d : dogs)
                run.orm->InsertDataItem(Category::Cat, d.breed, d.loveMax ? kLots : 0, d.loveMax ? kLots : 0,
                                        d.identity, 0, 0, d.coolDown, d.unlocked, 0, 0, 0, d.use);
            // One price for every breed keeps the expected amounts independent of the breed
            // table's own values.
            for (Mst_Cat& breed : run.save->mst_catList) breed.skill_value = kPrice;
            // The rows went straight to the database, so the save must read its dogs and
            // cool-downs again, after the inserts.
            run.save->LoadUserCat();
            run.save->LoadSkillCoolTimeCat();
            record().coinNum = coins;
            // A fatal assertion returns from the function around it, here the lambda, which
            // therefore has to return void.
            ASSERT_TRUE(run.save->Save());
        });
        chooser = engine::FindObjectOfType<CatSkillSelectWindow>();
        ASSERT_NE(chooser, nullptr);
        // Both windows are components of the same game object, so the chooser leads to the unlock
        // window.
        unlock = chooser->gameObject()->GetComponent<CatSkillUnlockWindow>();
    }
    // An empty row becomes {-1, -1}, the value a case uses for "no skill dog", so presence, breed
    // and identity are compared in one step.
    static std::pair<int, int> Of(const std::optional<Tbl_User_Item>& row) {
        return row ? std::pair{row->item_id, row->state03} : std::pair{-1, -1};
    }
    // Called without an argument these two read the stored keys; called with one they write them.
    static std::pair<int, int> Stored() {
        return {CatSkillSelectWindow::SaveSkillCatNo(), CatSkillSelectWindow::SaveSkillCatIdentity()};
    }
    // Both numbers must match, as the identity tells dogs of one breed apart. The result is null
    // when the dog is not listed, so callers check it first.
    CatIcon* ChooserIcon(int breed, int identity) {
        for (auto& ref : chooser->catIconList)
            if (CatIcon* icon = ref.get();
                icon && icon->catManager->catNo == breed && icon->catManager->identityNo == identity)
                return icon;
        return nullptr;
    }
    // Builds a new list on every call, so it can serve as a polling condition. A form is a list of
    // pairs, which makes the order of its fields part of a comparison.
    std::vector<Form> Reports() const {
        std::vector<Form> out;
        for (const auto& r : server->requests())
            if (r.path == kItemsPath) out.push_back(r.form);
        return out;
    }
    // Reads the database row, not the save's memory, so it shows what was really stored.
    std::optional<Tbl_User_Item> Row(int breed, int identity) {
        return run.orm->GetDataItemOne(Category::Cat, breed, identity);
    }

    std::unique_ptr<test_support::LocalHttpServer> server;
    // Points into the loaded scene and is not owned here. After another Load() it has to be looked
    // up again.
    CatSkillSelectWindow* chooser = nullptr;
    CatSkillUnlockWindow* unlock = nullptr;
};

struct SkillDogCase {
    const char* name;
    int starred;
    std::vector<StageSelectSkillTest::Dog> dogs;
    // Breed and identity of the expected dog, or {-1, -1} when no dog qualifies.
    std::pair<int, int> skillDog;
};

class SkillDogTest : public StageSelectSkillTest, public ::testing::WithParamInterface<SkillDogCase> {};

TEST_P(SkillDogTest, ASkillDogNeedsMoreThanNineStarredStagesAndAFullLoveDogInTheRoom) {
    const SkillDogCase& c = GetParam();
    OpenWith(c.starred, c.dogs);
    EXPECT_EQ(Of(CatSkillSelectWindow::UseCat), c.skillDog);
    // The button is expected exactly when there is a skill dog. Its breed number is compared in
    // that case alone.
    const bool shown = c.skillDog.first != -1;
    EXPECT_EQ(Shown(chooser->catSkillObject.get()), shown);
    if (shown) {
        EXPECT_EQ(chooser->catSkillButton->catNo, c.skillDog.first);
    }
}

using D = StageSelectSkillTest::Dog;
// The first two rows differ only in the star count, 9 against 10, which pins the limit. In the
// third row breed 1 has full love but is not placed and breed 4 is placed without full love, so no
// single dog meets both conditions. The names become part of the test names and must be unique and
// free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Rooms, SkillDogTest,
    ::testing::Values(SkillDogCase{"nine_starred_stages", 9, {D{1, 0}}, {-1, -1}},
                      SkillDogCase{"ten_with_the_first_dog_placed", 10, {D{1, 0}}, {1, 0}},
                      SkillDogCase{"ten_the_only_placed_dog_below_full_love",
                                   10,
                                   {D{1, 0, UseFlag::Get}, D{4, 0, UseFlag::Cage1, false}},
                                   {-1, -1}},
                      SkillDogCase{"ten_a_full_love_dog_owned_not_placed", 10, {D{4, 0, UseFlag::Get}}, {-1, -1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StageSelectSkillTest, AStoredDogThatLeftTheRoomGivesWayToTheFirstUnlockedCandidateAndTheKeysFollow) {
    // The keys are written before the screen opens, because the choice is made while it opens.
    CatSkillSelectWindow::SaveSkillCatNo(3);
    CatSkillSelectWindow::SaveSkillCatIdentity(1);
    // Dog 3/1 is unlocked but no longer placed, so the stored choice fails. Of the candidates 1, 4
    // and 5 only 5 is unlocked, and it wins although it comes last.
    OpenWith(10, {{1, 0}, {3, 1, UseFlag::Get, true, 1}, {4, 0}, {5, 0, UseFlag::Cage1, true, 1}});
    EXPECT_EQ(Of(CatSkillSelectWindow::UseCat), (std::pair{5, 0}));
    EXPECT_EQ(Stored(), (std::pair{5, 0}));
    EXPECT_FLOAT_EQ(chooser->catSkillButton->catSprite->alpha(), 1);

    // While it is a candidate the stored dog stays, unlocked or not.
    CatSkillSelectWindow::SaveSkillCatNo(4);
    // Dog 4/0 is still locked, yet it is placed at full love, which is enough for a stored choice
    // to stand.
    CatSkillSelectWindow::SaveSkillCatIdentity(0);
    Load();
    chooser = engine::FindObjectOfType<CatSkillSelectWindow>();
    EXPECT_EQ(Of(CatSkillSelectWindow::UseCat), (std::pair{4, 0}));
    EXPECT_EQ(Stored(), (std::pair{4, 0}));
}

TEST_F(StageSelectSkillTest, OnlyLockedCandidatesGiveTheFirstAsSkillDogDrawnAtHalfAlpha) {
    OpenWith(12, {{1, 0}, {4, 0}});
    EXPECT_EQ(Of(CatSkillSelectWindow::UseCat), (std::pair{1, 0}));
    EXPECT_EQ(Stored(), (std::pair{1, 0}));
    Frames(1);
    EXPECT_FLOAT_EQ(chooser->catSkillButton->catSprite->alpha(), 0.5f);
    EXPECT_EQ(chooser->catSelectWindow->text(), "Can be used when the pet is in the house.");
}

TEST_F(StageSelectSkillTest, ACoolingSkillDogShowsItsTimeLeftAsHoursMinutesSeconds) {
    // Fractions are cut, not rounded: 59.9 shows 59 seconds. 3725 is 3600 + 2 * 60 + 5. The 61
    // hours of the last case come out as 01, while StageModeManager::CoolTimeText() shows 61.
    const std::pair<float, const char*> times[] = {
        {3725, "01:02:05"}, {59.9f, "00:00:59"}, {0.5f, "00:00:00"}, {3600 * 61 + 1, "01:00:01"}};
    for (const auto& [seconds, text] : times) EXPECT_EQ(CatSkillSelectWindow::FormatTime(seconds), text) << seconds;

    // Less than a second passes before the label is read.
    OpenWith(10, {{1, 0, UseFlag::Cage1, true, 1, 3726}});
    Frames(1);
    EXPECT_TRUE(chooser->coolTime);
    // The dog was stored with 3726 seconds. Once a moment has passed, the rest lies between 3725
    // and 3726 and is cut to 3725.
    EXPECT_EQ(chooser->restTimeLabel->text(), "01:02:05");
    // This dog is unlocked, so half alpha stands for a cooling skill as well as for a locked one.
    EXPECT_FLOAT_EQ(chooser->catSkillButton->catSprite->alpha(), 0.5f);
    chooser->Open();
    Frames(2);
    CatIcon* icon = ChooserIcon(1, 0);
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(Shown(icon->skillRestTimeObject.get()));
    EXPECT_EQ(icon->skillRestTimeLabel->text(), "01:02:05");
}

TEST_F(StageSelectSkillTest, TheChooserListsFullLoveRoomDogsAndATapOnAnUnlockedOneMakesItTheSkillDog) {
    // Dog 4 drops out for its love and dog 6 because it is not placed. That leaves a locked dog,
    // 1, and an unlocked one, 5.
    OpenWith(10, {{1, 0}, {4, 0, UseFlag::Cage1, false}, {5, 0, UseFlag::Cage1, true, 1}, {6, 0, UseFlag::Get}});
    chooser->Open();
    Frames(20);
    std::vector<std::string> names;
    for (auto& ref : chooser->catIconList) names.push_back(ref->gameObject()->name);
    EXPECT_EQ(names, (std::vector<std::string>{"CatIcon1_0", "CatIcon5_0"}));
    // The base icon is the pattern for the list and stays hidden. Rows go down in steps of 140, so
    // index 1 sits one step below it.
    const float y = chooser->catIconBase->transform().localPosition.y;
    EXPECT_FLOAT_EQ(chooser->catIconList[1]->transform().localPosition.y, y - 140);
    EXPECT_FALSE(chooser->catIconBase->gameObject()->activeSelf());

    CatIcon* locked = ChooserIcon(1, 0);
    CatIcon* open = ChooserIcon(5, 0);
    ASSERT_TRUE(locked && open);
    EXPECT_TRUE(Shown(locked->skillLockSprite.get()));
    EXPECT_FALSE(Shown(open->skillLockSprite.get()));
    EXPECT_FALSE(locked->skillNormalLabel->text().empty()) << "the breed's first skill";
    EXPECT_TRUE(Shown(open->loveMaxLabel.get()));

    // No frame runs before the checks, so the tap itself must change the skill dog, both keys and
    // the button, and close the chooser.
    open->SelectCatSkill();
    EXPECT_EQ(Of(CatSkillSelectWindow::UseCat), (std::pair{5, 0}));
    EXPECT_EQ(Stored(), (std::pair{5, 0}));
    EXPECT_EQ(chooser->catSkillButton->catNo, 5);
    EXPECT_FALSE(chooser->catSelectWindow->openFlag());

    // The same call on a locked dog only opens the unlock dialog for that dog. Dog 5 from the
    // previous tap remains chosen.
    locked->SelectCatSkill();
    EXPECT_TRUE(unlock->unlockWindow->openFlag()) << "a locked skill offers the unlock";
    EXPECT_EQ(unlock->unlockWindow->text(), "Unlock skill?");
    EXPECT_EQ(unlock->coinValueLabel->text(), "x" + std::to_string(kPrice));
    EXPECT_EQ(unlock->unlockCatIcon->catManager->catNo, 1);
    EXPECT_EQ(Of(CatSkillSelectWindow::UseCat), (std::pair{5, 0})) << "the skill dog stays";
}

TEST_F(StageSelectSkillTest, UnlockingWithExactlyThePriceLeavesNoCoinsStoresItOnceAndReportsItAfterTheCommit) {
    // Coins equal to the price are the lowest amount that still pays.
    OpenWith(10, {{1, 0}}, kPrice);
    // The only candidate is the skill dog even while locked, so the unlock has to reach UseCat as
    // well as the stored row.
    ASSERT_EQ(Of(CatSkillSelectWindow::UseCat), (std::pair{1, 0}));
    EXPECT_FALSE(CatSkillUnlockWindow::SaveSkillCatTap());
    chooser->Open();
    Frames(20);
    CatIcon* icon = ChooserIcon(1, 0);
    ASSERT_NE(icon, nullptr);
    // The tap tells the unlock window which dog Unlock() will charge for, so it has to come first.
    icon->SelectCatSkill();
    ASSERT_TRUE(unlock->Unlock());
    EXPECT_EQ(record().coinNum, 0);
    // The balance is checked in memory and again in the database, because either could change
    // without the other.
    EXPECT_EQ(run.orm->GetDataInt(static_cast<int>(SaveData::tbl_data_int_index::coinNum)).Data, 0);
    EXPECT_EQ(Row(1, 0)->state07, 1);
    EXPECT_EQ(CatSkillSelectWindow::UseCat->state07, 1) << "the skill dog is unlocked too";
    EXPECT_FALSE(unlock->unlockWindow->openFlag());
    Frames(2);
    EXPECT_FALSE(Shown(icon->skillLockSprite.get()));
    EXPECT_FLOAT_EQ(chooser->catSkillButton->catSprite->alpha(), 1);
    EXPECT_TRUE(CatSkillUnlockWindow::SaveSkillCatTap()) << "an unlocked skill dog was seen";

    // A second confirm on the same dog charges nothing.
    record().coinNum = kPrice;
    // The coins were refilled just before, so the refusal comes from the dog being unlocked
    // already and not from a short balance.
    EXPECT_FALSE(unlock->Unlock());
    EXPECT_EQ(record().coinNum, kPrice);

    // The first wait ends with the first report. The second has a condition that is never true and
    // runs to its bound, giving a duplicate report time to arrive.
    webtest::FramesUntil(
        eng(), [&] { return !Reports().empty(); }, 2000);
    webtest::FramesUntil(
        eng(), [] { return false; }, 40);
    const Mst_Cat breed = *run.save->SearchCat(1);
    const Form expected{{"device_id", "device-1"},
                        {"item_category", "38"},
                        {"item_id", "0"},
                        {"coin_type", "0"},
                        {"coin_usage", std::to_string(kPrice)},
                        {"coin_before", std::to_string(kPrice)},
                        {"coin_after", "0"},
                        {"user_state01", "1"},
                        {"user_state02", std::to_string(breed.skill_id)},
                        {"user_state03", std::to_string(breed.skill_score_id)},
                        {"app_ver", "1"}};
    // Comparing the whole list checks the content and also that there is exactly one report.
    EXPECT_EQ(Reports(), std::vector<Form>{expected});
}

TEST_F(StageSelectSkillTest, ShortCoinsOpenTheCoinShopAndSpendNothing) {
    // 299 coins against a price of 300, one short.
    OpenWith(10, {{1, 0}}, kPrice - 1);
    chooser->Open();
    Frames(20);
    CatIcon* icon = ChooserIcon(1, 0);
    ASSERT_NE(icon, nullptr);
    icon->SelectCatSkill();
    // The refusal leaves the dialog open and puts the coin shop beside it, so the player can buy
    // coins and confirm again.
    EXPECT_FALSE(unlock->Unlock());
    EXPECT_TRUE(unlock->coinShopWindow->openFlag());
    EXPECT_TRUE(unlock->unlockWindow->openFlag()) << "the dialog stays";
    EXPECT_EQ(record().coinNum, kPrice - 1);
    EXPECT_EQ(Row(1, 0)->state07, 0);
    // The condition never holds, so all the waiting is used up and a late report would still be
    // caught.
    webtest::FramesUntil(
        eng(), [] { return false; }, 40);
    EXPECT_TRUE(Reports().empty());
}

}  // namespace
}  // namespace stagetest
