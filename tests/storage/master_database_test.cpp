// The master database: its queries, the shipped sample data, and the refresh of the working copy
// by the version key "DBVer".
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/db/database_manager.h"
#include "engine/resources/assets.h"
#include "engine/store/store.h"
#include "tests/storage/storage_fixture.h"

namespace storagetest {
namespace {

namespace fs = std::filesystem;

fs::path MasterPath(const std::string& dataDir) { return fs::path(dataDir) / "DB" / "MasterDB.bytes"; }

// A working copy that differs from the shipped one: the shipped rows plus a marker breed.
void WriteMarkedWorkingCopy(const std::string& dataDir) {
    // Opens the working copy with the shipped bytes at hand, so the file is made if it is not
    // there. Id 99 is not used by a shipped breed, and INSERT OR REPLACE lets the marker be
    // written again over an existing one. A failed ASSERT here leaves only this helper, not the
    // test that called it.
    engine::db::DatabaseManager db(MasterPath(dataDir),
                                   engine::db::Shipped::Bytes(*engine::Assets::LoadBytes(kMasterAsset)));
    ASSERT_TRUE(db.Open());
    ASSERT_TRUE(
        db.Execute("INSERT OR REPLACE INTO mst_cat (id, name, stage_no) VALUES (?, ?, ?)", 99, "古い", 12).ok());
}

// An unknown id gives an empty record and not an error, so the id itself has to be compared.
bool HasMarker(ORMAccessMst& mst) { return mst.GetMstCat(99).id == 99; }

class MasterDatabaseTest : public StorageTest {};

// One starting state and its outcome. The marker breed tells an old copy from a fresh one.
struct VersionCase {
    const char* name;
    std::optional<int> storedVersion;  // empty: the key is missing
    bool workingCopyExists;
    bool expectShippedData;  // the marker of the old copy is gone
    int expectedVersion;
};

TEST_F(MasterDatabaseTest, VersionKeyDecidesWhetherTheWorkingCopyIsRefreshed) {
    const std::vector<VersionCase> cases = {
        {"missing key reads as 1: refreshed", std::nullopt, true, true, 5},
        {"an update from version 4: refreshed", 4, true, true, 5},
        {"version 5: left alone", 5, true, false, 5},
        {"no working copy yet: made from the shipped bytes", 4, false, true, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both the file and the settings are cleared, or the version and copy left by one case
        // would decide the next.
        fs::remove_all(fs::path(dataDir()) / "DB");
        engine::Settings::DeleteAll();
        if (c.storedVersion) engine::Settings::SetInt("DBVer", *c.storedVersion);
        if (c.workingCopyExists) WriteMarkedWorkingCopy(dataDir());
        // Key and file must both be in place before Build, which is where the refresh is decided.
        ASSERT_TRUE(engine::Settings::Save());

        auto s = Build({.withSave = false});
        EXPECT_EQ(engine::Settings::GetInt("DBVer", 1), c.expectedVersion);
        EXPECT_EQ(HasMarker(*s.mst), !c.expectShippedData);
        // 31 shipped breeds, or 32 when the marked copy was kept.
        EXPECT_EQ(s.mst->GetMstCatAll().size(), c.expectShippedData ? 31u : 32u);

        // The next start leaves the file alone.
        s.masterDb->Close();
        // The key now stands at 5, so a marker written at this point must survive the second
        // build. If the refresh ran at every start, it would be gone.
        WriteMarkedWorkingCopy(dataDir());
        RestartEngine();
        auto again = Build({.withSave = false});
        EXPECT_TRUE(HasMarker(*again.mst));
        RestartEngine();
    }
}

TEST_F(MasterDatabaseTest, AFailedRefreshKeepsTheOldVersionSoTheNextStartTriesAgain) {
    WriteMarkedWorkingCopy(dataDir());
    engine::Settings::SetInt("DBVer", 4);
    ASSERT_TRUE(engine::Settings::Save());
    // The master asset this build carries cannot be read as a database.
    engine::Assets::RegisterBytes(kMasterAsset, std::vector<uint8_t>(4096, 0x5a));
    {
        // The component is created by hand, with the unreadable asset as its source. The block
        // ends the scope before the key is checked.
        engine::BuildScope scope;
        auto* mst = engine::GameObject::Create("ORMAccessMst")->AddComponent<ORMAccessMst>();
        mst->database = kMasterAsset;
    }
    // The key may move to 5 only once the copy has succeeded. If it moved earlier, later starts
    // would take the old data for current.
    EXPECT_EQ(engine::Settings::GetInt("DBVer", 1), 4);
    {
        // Opened without shipped bytes to fall back on, so this succeeds only if the old file
        // itself is readable.
        engine::db::DatabaseManager db(MasterPath(dataDir()));
        ASSERT_TRUE(db.Open());  // the old copy is still whole
    }

    RestartEngine();
    auto s = Build({.withSave = false});
    // With the key still at 4, the next start refreshes again. This time it succeeds: the key
    // advances and the marker disappears.
    EXPECT_EQ(engine::Settings::GetInt("DBVer", 1), 5);
    EXPECT_FALSE(HasMarker(*s.mst));
}

TEST_F(MasterDatabaseTest, RefreshReachesAManagerThatAlreadyHasTheOldFileOpen) {
    WriteMarkedWorkingCopy(dataDir());
    // 5 is the current version, so the first build keeps the marked copy and opens it.
    engine::Settings::SetInt("DBVer", 5);
    auto s = Build({.withSave = false});
    ASSERT_TRUE(HasMarker(*s.mst));  // opened on the old copy

    // Setting the key back makes the next component refresh while the first one's manager is still
    // open.
    engine::Settings::SetInt("DBVer", 4);
    {
        engine::BuildScope scope;
        auto* second = engine::GameObject::Create("ORMAccessMst2")->AddComponent<ORMAccessMst>();
        second->database = kMasterAsset;
        // Both components share one manager. The replacement therefore has to reach the connection
        // already in use and not only the file on disk.
        second->dbManager = s.masterDb;
    }
    EXPECT_EQ(engine::Settings::GetInt("DBVer", 1), 5);
    // Asked through the first component, which would still see the marker if its manager had
    // stayed on the old file.
    EXPECT_FALSE(HasMarker(*s.mst));
    EXPECT_EQ(s.mst->GetMstCatAll().size(), 31u);
}

// The working copy is only shipped data: a damaged one is set aside and made again, so a stage
// result still finds its coins and levels.
TEST_F(MasterDatabaseTest, ADamagedWorkingCopyIsSetAsideAndCopiedAgain) {
    // Each case damages a valid, marked working copy in place.
    struct Damage {
        const char* name;
        std::function<void(const fs::path&)> apply;
    };
    const Damage cases[] = {
        {"not a database",
         [](const fs::path& p) { std::ofstream(p, std::ios::binary | std::ios::trunc) << std::string(8192, 'x'); }},
        {"a page torn after the header",
         [](const fs::path& p) {
             // Opening for both in and out keeps the existing contents. Only bytes 4096 to 8191
             // are overwritten, so the file header stays intact and the damage lies deeper in the
             // file.
             std::fstream f(p, std::ios::binary | std::ios::in | std::ios::out);
             f.seekp(4096);
             f << std::string(4096, '\xff');
         }},
    };
    for (const Damage& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(fs::path(dataDir()) / "DB");
        engine::Settings::SetInt("DBVer", 5);  // this version's copy: only the damage makes it again
        ASSERT_TRUE(engine::Settings::Save());
        // A whole copy is written first and then damaged, and the restart comes before the build
        // that has to notice it.
        WriteMarkedWorkingCopy(dataDir());
        c.apply(MasterPath(dataDir()));
        RestartEngine();
        auto s = Build({.withSave = false});
        EXPECT_EQ(s.mst->GetMstCatAll().size(), 31u);
        EXPECT_FALSE(HasMarker(*s.mst));
        EXPECT_EQ(s.mst->GetMstLevel(1)->star, 0);
        fs::path aside = MasterPath(dataDir());
        // += appends to the file name, giving "MasterDB.bytes.damaged" beside the copy; /= would
        // name an entry below it.
        aside += ".damaged";
        EXPECT_TRUE(fs::exists(aside));
        RestartEngine();
    }
}

TEST_F(MasterDatabaseTest, QueriesReturnRowsInOrderOrTheirEmptyValue) {
    auto s = Build({.withSave = false});
    ORMAccessMst& m = *s.mst;

    EXPECT_EQ(m.GetMstCat(2).name_en, "Toy Poodle");
    // This query returns a record by value, so a missing id gives a default one. The level, skill
    // and mix queries below give an empty result that tests as false.
    EXPECT_EQ(m.GetMstCat(99), Mst_Cat{});  // an empty record, not nothing

    auto levels = m.GetMstLevelAll();
    ASSERT_FALSE(levels.empty());
    EXPECT_TRUE(std::is_sorted(levels.begin(), levels.end(), [](auto& a, auto& b) { return a.id < b.id; }));
    EXPECT_EQ(m.GetMstLevel(1)->star, 0);
    EXPECT_FALSE(m.GetMstLevel(999));
    EXPECT_EQ(m.GetMstSkill(11)->type, static_cast<int>(ORMAccessMst::SkillType::Score));
    EXPECT_FALSE(m.GetMstSkill(0));
    EXPECT_EQ(m.GetMstMix(1)->born_id1, 1);
    EXPECT_FALSE(m.GetMstMix(0));
    EXPECT_EQ(m.GetMstStageCoinAll().front().id, 1);

    // Two breeds on stage 12: the single form takes the first in table order.
    ASSERT_TRUE(s.masterDb->Database()
                    ->ExecuteScript("INSERT INTO mst_cat (id, name, stage_no) VALUES (40, 'a', 12), (41, 'b', 12);")
                    .ok());
    // Ids 40 and 41 lie above the shipped breeds, so neither row replaces one, and 40 comes first.
    EXPECT_EQ(m.GetMstCatStageCondition(12)->id, 40);
    EXPECT_EQ(m.GetMstCatStageConditionAll(12).size(), 2u);
    EXPECT_FALSE(m.GetMstCatStageCondition(13));
    EXPECT_TRUE(m.GetMstCatStageConditionAll(13).empty());
    // Without an argument the query leaves out breeds with a negative stage number.
    for (const auto& breed : m.GetMstCatStageCondition()) EXPECT_GE(breed.stage_no, 0);

    // Without the manager every query answers with its empty value.
    s.mst->dbManager = nullptr;
    // m refers to the same component whose manager was just cleared, so these calls all run
    // without a database.
    EXPECT_EQ(m.GetMstCat(2), Mst_Cat{});
    EXPECT_TRUE(m.GetMstCatAll().empty());
    EXPECT_TRUE(m.GetMstCatStageCondition().empty());
    EXPECT_FALSE(m.GetMstCatStageCondition(12));
    EXPECT_TRUE(m.GetMstCatStageConditionAll(12).empty());
    EXPECT_FALSE(m.GetMstLevel(1));
    EXPECT_TRUE(m.GetMstLevelAll().empty());
    EXPECT_TRUE(m.GetMstSkillAll().empty());
    EXPECT_FALSE(m.GetMstSkill(1));
    EXPECT_TRUE(m.GetMstMixAll().empty());
    EXPECT_FALSE(m.GetMstMix(1));
    EXPECT_TRUE(m.GetMstStageCoinAll().empty());
}

// The sample rows must hang together, or pets, breeding and levels break on them.
TEST_F(MasterDatabaseTest, ShippedSampleDataIsConsistent) {
    auto s = Build({.withSave = false});
    const auto breeds = s.mst->GetMstCatAll();
    const auto skills = s.mst->GetMstSkillAll();
    const auto mixes = s.mst->GetMstMixAll();
    ASSERT_EQ(breeds.size(), 31u);
    std::set<int> breedIds;
    for (const auto& b : breeds) {
        SCOPED_TRACE(b.name_en);
        // Collects image ids, not row ids. The mixes are checked against this set further down.
        breedIds.insert(b.image_id);
        EXPECT_FALSE(b.name.empty());
        EXPECT_FALSE(b.name_en.empty());
        // Skill ids are taken to run from 1 to the number of skills, so a range check stands in
        // for a lookup.
        EXPECT_GE(b.skill_id, 1);
        EXPECT_LE(b.skill_id, static_cast<int>(skills.size()));
        EXPECT_GE(b.skill_score_id, 1);
        EXPECT_LE(b.skill_score_id, static_cast<int>(skills.size()));
        // pattern_id has to name an existing mix.
        EXPECT_TRUE(std::any_of(mixes.begin(), mixes.end(), [&](auto& m) { return m.id == b.pattern_id; }));
        EXPECT_GE(b.stage_no, static_cast<int>(ORMAccessMst::SpecialStageNo::Diamond));
    }
    // 31 distinct values with 1 as the smallest and 31 as the largest leave no gap: every number
    // from 1 to 31 is used once.
    EXPECT_EQ(breedIds.size(), 31u);
    EXPECT_EQ(*breedIds.begin(), 1);
    EXPECT_EQ(*breedIds.rbegin(), 31);
    // All five offspring of a mix must be known breeds.
    for (const auto& m : mixes)
        for (int born : {m.born_id1, m.born_id2, m.born_id3, m.born_id4, m.born_id5}) EXPECT_TRUE(breedIds.count(born));

    const auto levels = s.mst->GetMstLevelAll();
    ASSERT_FALSE(levels.empty());
    EXPECT_EQ(levels.front().id, 1);
    EXPECT_EQ(levels.front().star, 0);
    // Starts at 1 because each level is compared with the one before. Ids rise by exactly one and
    // stars strictly, so no two levels share a threshold.
    for (std::size_t i = 1; i < levels.size(); ++i) {
        EXPECT_EQ(levels[i].id, levels[i - 1].id + 1);
        EXPECT_GT(levels[i].star, levels[i - 1].star);
    }
    for (const auto& c : s.mst->GetMstStageCoinAll()) {
        // Strictly rising, so equal values for two star counts fail as well.
        EXPECT_LT(c.star1, c.star2);
        EXPECT_LT(c.star2, c.star3);
    }
}

}  // namespace
}  // namespace storagetest
