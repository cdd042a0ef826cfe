#include "storage/ORMAccessMst.h"

#include <system_error>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/db/working_path.h"
#include "engine/resources/assets.h"
#include "engine/store/store.h"
#include "foundation/core/Debug.h"
#include "storage/DBQuery.h"
#include "storage/KeepOverScenes.h"
#include "storage/ORMAccess.h"

namespace {

using engine::db::DatabaseManager;
using storage::First;
using storage::List;

}  // namespace

void ORMAccessMst::OnCreate() {
    // Every copy checks the working copy; only the first is kept.
    storage::KeepFirstOverScenes(*this, objCreated);
    RefreshWorkingCopy();
}

// The version key is written only once the working copy holds the shipped data, so a copy that
// failed is tried again at the next start instead of leaving old master data for good. It is
// written before anything opens the database, so no reader ever sees the old file under the new key.
void ORMAccessMst::RefreshWorkingCopy() {
    if (engine::Settings::GetInt(DBVerKey, 1) > 4) return;
    if (database.empty()) {
        engine::Log::Error("ORMAccessMst: no master database asset is set; the working copy stays as it is");
        return;
    }
    const std::string name = std::filesystem::path(database).filename().string();
    const std::filesystem::path path = engine::db::WorkingCopyPath(engine::Application::persistentDataPath(), name);
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) {
        auto bytes = engine::Assets::LoadBytes(database);
        if (!bytes || bytes->empty()) {
            Debug::Log("the shipped master database " + database + " cannot be read");
            Debug::Log("データベース読み込み失敗");
            engine::Log::Error("ORMAccessMst: the shipped master database " + database + " cannot be read");
            return;
        }
        // The manager may already hold the old file open: close it, so the next query reads the new one.
        if (DBManager* manager = dbManager.get(); manager && manager->WorkingPath() == path) manager->Close();
        if (!FileCopy(path, *bytes)) return;
    }
    // No working copy yet: the manager makes it from the shipped bytes, which are this version.
    engine::Settings::SetInt(DBVerKey, DBver);
    // Unsaved, the next start reads the old version and copies the same shipped file again: harmless.
    (void)engine::Settings::Save();
}

DatabaseManager* ORMAccessMst::Database() const { return storage::DatabaseOf(dbManager.get()); }

Mst_Cat ORMAccessMst::GetMstCat(int catid) {
    return First<Mst_Cat>(Database(), " SELECT * FROM mst_cat where id = ?", catid).value_or(Mst_Cat{});
}

std::vector<Mst_Cat> ORMAccessMst::GetMstCatAll() { return List<Mst_Cat>(Database(), " SELECT * FROM mst_cat"); }

std::vector<Mst_Cat> ORMAccessMst::GetMstCatStageCondition() {
    return List<Mst_Cat>(Database(), " SELECT * FROM mst_cat WHERE stage_no >= ?", 0);
}

std::optional<Mst_Cat> ORMAccessMst::GetMstCatStageCondition(int stageNo) {
    return First<Mst_Cat>(Database(), " SELECT * FROM mst_cat WHERE stage_no = ?", stageNo);
}

std::vector<Mst_Cat> ORMAccessMst::GetMstCatStageConditionAll(int stageNo) {
    return List<Mst_Cat>(Database(), " SELECT * FROM mst_cat WHERE stage_no = ?", stageNo);
}

std::optional<Mst_Level> ORMAccessMst::GetMstLevel(int level) {
    return First<Mst_Level>(Database(), " SELECT * FROM mst_level where id = ?", level);
}

std::vector<Mst_Level> ORMAccessMst::GetMstLevelAll() {
    return List<Mst_Level>(Database(), " SELECT * FROM mst_level order by id asc");
}

std::vector<Mst_Skill> ORMAccessMst::GetMstSkillAll() {
    return List<Mst_Skill>(Database(), " SELECT * FROM mst_skill order by id asc");
}

std::optional<Mst_Skill> ORMAccessMst::GetMstSkill(int id) {
    return First<Mst_Skill>(Database(), " SELECT * FROM mst_skill where id = ?", id);
}

std::vector<Mst_Mix> ORMAccessMst::GetMstMixAll() {
    return List<Mst_Mix>(Database(), " SELECT * FROM mst_mix order by id asc");
}

std::optional<Mst_Mix> ORMAccessMst::GetMstMix(int id) {
    return First<Mst_Mix>(Database(), " SELECT * FROM mst_mix where id = ?", id);
}

std::vector<Mst_Stage_Coin> ORMAccessMst::GetMstStageCoinAll() {
    return List<Mst_Stage_Coin>(Database(), " SELECT * FROM mst_stage_coin order by id asc");
}

bool ORMAccessMst::FileCopy(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    return ORMAccess::FileCopy(path, bytes);
}
