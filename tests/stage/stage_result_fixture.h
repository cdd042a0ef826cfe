#pragma once
// The stage result on the real "Stage" scene and the real save: a table of plain stages with star
// scores, what the user database holds after a result, and a recorder of the result's last step.
#include <optional>
#include <string>
#include <vector>

#include "engine/db/database_manager.h"
#include "storage/SaveData.h"
#include "storage/Tbl_Data_Int.h"
#include "storage/Tbl_Stage.h"
#include "storage/Tbl_User_Item.h"
#include "tests/stage/stage_fixture.h"

namespace stageresulttest {

// Counts the result's last step, which the stage flow reaches by name.
class AllEndRecorder : public engine::Behaviour {
    ENGINE_COMPONENT(AllEndRecorder)
public:
    int calls = 0;
    uint64_t frame = 0;  // the frame of the last call
    void AllEnd() {
        ++calls;
        frame = engine::Time::frameCount();
    }
    static void RegisterMessages(engine::MessageTable& t) { t.Add("AllEnd", &AllEndRecorder::AllEnd); }
};

class StageResultFixture : public stagetest::StageFixture {
protected:
    static constexpr int kStar1 = 1000;  // 2 stars from here
    static constexpr int kStar2 = 3000;  // 3 stars from here

    static std::vector<std::string> Stages(int n, std::initializer_list<std::pair<Offset, std::string>> extra = {}) {
        std::vector<std::string> one = Record({{Offset::ScoreTotal, "500"},
                                               {Offset::Star1, std::to_string(kStar1)},
                                               {Offset::Star2, std::to_string(kStar2)}});
        for (const auto& [o, v] : extra) one[static_cast<size_t>(o)] = v;
        std::vector<std::string> all;
        for (int i = 0; i < n; ++i) all.insert(all.end(), one.begin(), one.end());
        return all;
    }

    // Plays stage `stage` of `total` normal stages; before runs on the new engine before the scene.
    void Play(int stage, int total = 3, const std::function<void()>& before = {},
              std::initializer_list<std::pair<Offset, std::string>> extra = {}) {
        Load(Stages(total, extra), [&] {
            StageData::stageNumber = stage;
            StageData::worldNumber = 0;
            if (before) before();
        });
    }

    // Stars already held on the normal stages 1, 2, ...: in the save and as their rows.
    void Hold(const std::vector<int>& stars) {
        run.save->data.stageStars = stars;
        for (size_t i = 0; i < stars.size(); ++i) run.save->StageSave(0, static_cast<int>(i) + 1, stars[i]);
    }

    // The score the stage ends with, and the result.
    void Clear(int score) {
        stage->score->currentValue = score;
        stage->OpenClear();
    }

    engine::db::DatabaseManager& db() { return *run.orm->Database(); }
    std::vector<Tbl_Stage> StageRows(int mode = 0) {
        return db().Query<Tbl_Stage>("SELECT * FROM Tbl_Stage WHERE Game_Mode = ? ORDER BY Stage_Id", mode).value();
    }
    int StoredInt(SaveData::tbl_data_int_index row) {
        auto rows = db().Query<Tbl_Data_Int>("SELECT * FROM Tbl_Data_Int ORDER BY Id").value();
        const auto at = static_cast<size_t>(row);
        return at < rows.size() ? rows[at].Data : -99999;
    }
    std::vector<Tbl_User_Item> Dogs() {
        return db().Query<Tbl_User_Item>("SELECT * FROM Tbl_User_Item WHERE category_id = 1 ORDER BY item_id").value();
    }
};

}  // namespace stageresulttest
