// A breeding killed at any moment is stored whole or not at all, and a birth happens once: a child
// process starts a breeding, ends it and collects the puppy in a loop and is killed at a random
// moment, again and again. After each kill both parents are in one state, a puppy is never stored
// without its parents coming back, and no puppy is granted twice.
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <random>
#include <set>
#include <string>
#include <utility>

#include "engine/db/database_manager.h"
#include "pets/CatIcon.h"
#include "pets/CatManager.h"
#include "pets/CatSelectWindow.h"
#include "scenes/run_objects.h"
#include "storage/ORMAccess.h"
#include "storage/SaveData.h"
#include "storage/SaveScope.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/kill_test.h"

namespace petstest {
namespace {

using Category = ORMAccess::CategoryType;
using UseFlag = ORMAccess::UseFlagType;
constexpr int kRounds = 8;
constexpr int kMaxCycles = 100000;
constexpr int kWaitMs = 20000;
constexpr std::pair<int, int> kLeft{2, 0}, kRight{3, 0};

bool Parent(int breed, int identity) {
    return (breed == kLeft.first && identity == kLeft.second) || (breed == kRight.first && identity == kRight.second);
}

int Puppies(ORMAccess& orm) {
    int n = 0;
    for (const Tbl_User_Item& row : orm.GetDataItemList(Category::Cat))
        if (!Parent(row.item_id, row.state03)) ++n;
    return n;
}

CatIcon* ParentIcon(std::pair<int, int> dog) {
    engine::GameObject* go = engine::GameObject::Create("Parent");
    auto* icon = go->AddComponent<CatIcon>();
    auto* figure = go->AddComponent<CatManager>();
    figure->iconFlag = true;
    figure->catNo = dog.first;
    figure->identityNo = dog.second;
    icon->catManager = figure;
    return icon;
}

// The child: a run of the app that breeds as fast as it can and reports the puppies after each birth.
[[noreturn]] void BreedInALoop(const std::string& dataDir, bool firstRun, int reportFd) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    engine::EngineOptions options;
    options.dataDir = dataDir;
    options.seed = 11;
    engine::Engine run(std::move(options));
    scenes::RunObjects objects = scenes::BuildRunObjects({.startMainManager = false});
    SaveData* save = objects.save.get();
    ORMAccess* orm = objects.orm.get();
    if (firstRun)
        for (auto dog : {kLeft, kRight}) {
            const std::optional<Mst_Cat> breed = save->SearchCat(dog.first);
            if (!breed) ::_exit(2);
            orm->InsertDataItem(Category::Cat, dog.first, breed->need_stroke, breed->need_eat, dog.second, 100, 0, 0, 0,
                                0, 0, 0, UseFlag::Get);
        }
    auto* list = engine::GameObject::Create("CatSelectWindow")->AddComponent<CatSelectWindow>();
    CatIcon* left = ParentIcon(kLeft);
    CatIcon* right = ParentIcon(kRight);
    const auto sync = [&] {
        save->LoadUserCat();
        save->LoadCouplingCat();
        for (CatIcon* icon : {left, right})
            if (auto row = orm->GetDataItemOne(Category::Cat, icon->catManager->catNo, icon->catManager->identityNo))
                icon->useFlag = row->use_flag;
        list->couplingCatList = {left, right};
    };
    sync();
    for (int i = 0; i < kMaxCycles; ++i) {
        if (left->useFlag == static_cast<int>(UseFlag::Get)) {
            list->StartCoupling();
            if (orm->GetDataItemOne(Category::Cat, kLeft.first, kLeft.second)->use_flag != -3) ::_exit(3);
        }
        {
            // Ended as the shortening purchase ends it: both timers in one stored action.
            SaveScope scope(save);
            save->InitCouplingCat(static_cast<float>(SaveData::CouplingTime), true);
            if (!scope.Commit()) ::_exit(6);
        }
        sync();
        list->FinishCoupling();
        sync();
        if (left->useFlag != static_cast<int>(UseFlag::Get)) ::_exit(4);
        const int puppies = Puppies(*orm);
        if (::write(reportFd, &puppies, sizeof puppies) != sizeof puppies) ::_exit(5);
    }
    ::_exit(0);
}

class CouplingCrashTest : public testsupport::EngineTest {};

TEST_F(CouplingCrashTest, AKilledBreedingOrBirthIsStoredWholeOrNotAtAllAndOnce) {
    std::mt19937 rng(20261229);
    const auto path = std::filesystem::path(dataDir()) / "DB" / "UserDB.bytes";
    int lastPuppies = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const auto killed = testsupport::ForkAndKillAfterFirstReport(
            [&](int reportFd) { BreedInALoop(dataDir(), round == 0, reportFd); }, rng, kWaitMs);
        // The last count the child saw after a finished birth.
        int reported = -1;
        for (int value = 0; ::read(killed.readFd, &value, sizeof value) == sizeof value;) reported = value;
        engine::db::DatabaseManager db(path);
        ASSERT_NO_FATAL_FAILURE(testsupport::ExpectKilledAndIntact(killed, db));
        ASSERT_GE(reported, 0);

        const auto rows = db.Query<Tbl_User_Item>("SELECT * FROM Tbl_User_Item WHERE category_id = ?", 1).value();
        std::optional<Tbl_User_Item> l, r;
        int puppies = 0;
        std::set<std::pair<int, int>> dogs;
        for (const Tbl_User_Item& row : rows) {
            EXPECT_TRUE(dogs.insert({row.item_id, row.state03}).second) << "two dogs share an identity";
            if (row.item_id == kLeft.first && row.state03 == kLeft.second)
                l = row;
            else if (row.item_id == kRight.first && row.state03 == kRight.second)
                r = row;
            else
                ++puppies;
        }
        ASSERT_TRUE(l && r);
        EXPECT_EQ(l->use_flag, r->use_flag) << "the parents are in one state";
        EXPECT_EQ(l->state05, r->state05);
        if (l->use_flag == -3) {
            EXPECT_EQ(l->state05, SaveData::CouplingTime);
        }
        EXPECT_TRUE(l->use_flag == -1 || l->use_flag == -3 || l->use_flag == -4) << l->use_flag;
        // A birth the child had no time to report may be stored, whole: then the parents are back.
        EXPECT_TRUE(puppies == reported || puppies == reported + 1) << puppies << " stored, " << reported << " seen";
        if (puppies == reported + 1) {
            EXPECT_NE(l->use_flag, -4) << "a puppy without its parents coming back";
        }
        EXPECT_GE(puppies, lastPuppies + 1);
        lastPuppies = puppies;
    }
}

}  // namespace
}  // namespace petstest
