// A puppy's goodbye and a skill unlock killed at any moment keep the whole action or none of it: a
// child process repeats one in a loop on the real save and is killed at a random moment, again and
// again; the stored counters and dog rows then tell of the same number of actions.
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <random>
#include <string>

#include "engine/db/database_manager.h"
#include "pets/CatIcon.h"
#include "pets/CatManager.h"
#include "pets/CatSkillUnlockWindow.h"
#include "pets/CatStatusWindow.h"
#include "scenes/run_objects.h"
#include "storage/ORMAccess.h"
#include "storage/SaveData.h"
#include "storage/Tbl_Data_Int.h"
#include "storage/Tbl_User_Item.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/kill_test.h"

namespace {

using Category = ORMAccess::CategoryType;
using UseFlag = ORMAccess::UseFlagType;
constexpr int kRounds = 12;
constexpr int kMaxPerChild = 20000;
constexpr int kWaitMs = 20000;
constexpr int kPrice = 7;
constexpr int kCoins = 1000000;

// A new dog of the breed, numbered after the others; its row.
Tbl_User_Item NewDog(ORMAccess& orm, int breed, int scale) {
    int identity = 0;
    if (auto rows = orm.GetDataItemList(Category::Cat, breed))
        for (const Tbl_User_Item& row : *rows) identity = std::max(identity, row.state03 + 1);
    orm.InsertDataItem(Category::Cat, breed, 0, 0, identity, scale, 0, 0, 0, 0, 0, 0, UseFlag::Get);
    return *orm.GetDataItemOne(Category::Cat, breed, identity);
}

// In the child: repeats step(i) (true when it stored its action), reporting each.
[[noreturn]] void InALoop(const std::string& dataDir, bool firstRun, int reportFd,
                          const std::function<bool(scenes::RunObjects&, int)>& step) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    engine::EngineOptions options;
    options.dataDir = dataDir;
    options.seed = 11;
    engine::Engine run(std::move(options));
    scenes::RunObjects objects = scenes::BuildRunObjects({.startMainManager = false});
    if (firstRun) {
        objects.save->data.diamondPoint = 0;
        objects.save->data.coinNum = kCoins;
        if (!objects.save->Save()) ::_exit(2);
    }
    for (int i = 0; i < kMaxPerChild; ++i) {
        if (!step(objects, i)) ::_exit(3);
        if (::write(reportFd, &i, sizeof i) != sizeof i) ::_exit(4);
    }
    ::_exit(0);
}

bool GoodBye(scenes::RunObjects& objects, int) {
    static CatStatusWindow* window = engine::GameObject::Create("CatStatusWindow")->AddComponent<CatStatusWindow>();
    window->catData = NewDog(*objects.orm, 3, 60);
    return window->BabySell();
}

bool UnlockSkill(scenes::RunObjects& objects, int) {
    static CatSkillUnlockWindow* unlock =
        engine::GameObject::Create("CatSkillUnlockWindow")->AddComponent<CatSkillUnlockWindow>();
    static CatIcon* icon = engine::GameObject::Create("CatIcon")->AddComponent<CatIcon>();
    icon->item = NewDog(*objects.orm, 4, 0);
    icon->mstCat = objects.save->SearchCat(4);
    unlock->selectCatIcon = icon;
    unlock->unlockValue = kPrice;
    return unlock->Unlock();
}

class PetCrashTest : public testsupport::EngineTest {
protected:
    struct Stored {
        int diamonds = 0, coins = 0;
        int gone = 0;      // dog rows marked gone
        int unlocked = 0;  // dog rows with the skill unlocked
    };
    // Rounds of a child killed at a random moment; check(stored, reported so far) after each.
    void Rounds(const std::function<bool(scenes::RunObjects&, int)>& step,
                const std::function<void(const Stored&, int)>& check) {
        std::mt19937 rng(20261229);
        const auto path = std::filesystem::path(dataDir()) / "DB" / "UserDB.bytes";
        int reported = 0;
        for (int round = 0; round < kRounds; ++round) {
            SCOPED_TRACE("round " + std::to_string(round));
            const auto killed = testsupport::ForkAndKillAfterFirstReport(
                [&](int reportFd) { InALoop(dataDir(), round == 0, reportFd, step); }, rng, kWaitMs);
            int value = 0;
            while (::read(killed.readFd, &value, sizeof value) == sizeof value) ++reported;
            engine::db::DatabaseManager db(path);
            ASSERT_NO_FATAL_FAILURE(testsupport::ExpectKilledAndIntact(killed, db));
            const auto ints = db.Query<Tbl_Data_Int>("SELECT * FROM Tbl_Data_Int ORDER BY Id").value();
            Stored s;
            s.diamonds = ints[static_cast<std::size_t>(SaveData::tbl_data_int_index::diamondPoint)].Data;
            s.coins = ints[static_cast<std::size_t>(SaveData::tbl_data_int_index::coinNum)].Data;
            const auto rows = db.Query<Tbl_User_Item>("SELECT * FROM Tbl_User_Item").value();
            for (const Tbl_User_Item& row : rows) {
                if (row.category_id != 1) continue;
                if (row.use_flag == -5) ++s.gone;
                if (row.state07 == 1) ++s.unlocked;
            }
            check(s, reported);
        }
    }
};

TEST_F(PetCrashTest, AKilledGoodbyeKeepsBothTheGoneRowAndItsDiamondOrNeither) {
    Rounds(GoodBye, [](const Stored& s, int reported) {
        EXPECT_EQ(s.diamonds, s.gone) << "each gone puppy paid exactly one diamond";
        EXPECT_GE(s.gone, reported) << "a reported goodbye was lost";
    });
}

TEST_F(PetCrashTest, AKilledUnlockKeepsBothThePaymentAndTheUnlockedRowOrNeither) {
    Rounds(UnlockSkill, [](const Stored& s, int reported) {
        EXPECT_EQ(s.coins + kPrice * s.unlocked, kCoins) << "each unlock paid its price once";
        EXPECT_GE(s.unlocked, reported) << "a reported unlock was lost";
    });
}

}  // namespace
