// The play lock's rules: which block of stages opens the lock at playLockStage, the stars it
// needs, and the unlock that moves the lock on.
#include <algorithm>
#include <string>

#include "foundation/core/Debug.h"
#include "foundation/core/Global.h"
#include "foundation/net/JsonManager.h"
#include "foundation/net/URL.h"
#include "storage/SaveData.h"
#include "storage/SaveScope.h"

int SaveData::CheckPlayLockStageMinNum() const {
    const int lock = data.playLockStage;
    if (lock < playLockStageStart + 1) return 1;
    if (lock <= playLockStageSecond) return playLockStageStart;
    return lock - playLockStageSpan;
}

int SaveData::CheckPlayLockStageMaxNum() const {
    const int lock = data.playLockStage;
    if (lock < playLockStageStart + 1) return playLockStageStart - 1;
    if (lock <= playLockStageSecond) return playLockStageSecond - playLockStageStart;
    return playLockStageSpan;
}

int SaveData::CalcPlayLockStageStarNum() const {
    const int first = CheckPlayLockStageMinNum();
    const int count = CheckPlayLockStageMaxNum();
    const auto& stars = data.stageStars;
    int total = 0;
    for (int stage = first; stage < first + count; ++stage) {
        // A stage number from a damaged lock stage may lie before the list.
        if (stage < 1 || stage > static_cast<int>(stars.size())) continue;
        total += stars[static_cast<size_t>(stage - 1)];
    }
    return total;
}

int SaveData::CalcNeedPlayLockStageStarNum() const {
    return static_cast<int>(static_cast<float>(CheckPlayLockStageMaxNum()) * GetPlayLockStageUnlockStar());
}

void SaveData::AddPlayLockStage(PlayUnlockType playUnlockType) {
    using Brightvale::Runtime::Web::Json::JsonManager;
    using Brightvale::Runtime::Web::Json::URL;
    SaveScope scope(this);
    const int old = data.playLockStage;
    data.playLockStage = old == playLockStageStart ? playLockStageSecond : old + playLockStageSpan;
    data.playLockTimer = InitLockTime;
    // A negative count (a damaged record) reads as no stroke unlock made.
    if (playUnlockType == PlayUnlockType::Stroke) data.unlockStroke = std::max(0, data.unlockStroke) + 1;
    const std::string strokes = playUnlockType == PlayUnlockType::Stroke ? std::to_string(data.unlockStroke) : "0";
    engine::Ref<SaveData> self = this;
    SaveScope::AfterCommit([self, old, playUnlockType, strokes] {
        if (SaveData* save = self.get()) {
            save->playLockFlag = false;
            save->playUnlockFlag = true;
        }
        const std::vector<std::string> form{"device_id",       Global::deviceId,
                                            "action_category", "9",
                                            "action_state01",  std::to_string(old),
                                            "action_state02",  std::to_string(static_cast<int>(playUnlockType)),
                                            "action_state03",  strokes,
                                            "app_ver",         "1"};
        if (auto operation = JsonManager::Create(URL::InsertUserAction(), form)) operation->Start();
    });
    (void)Save(false);  // joins the scope: a failure makes the commit below fail
    if (!scope.Commit()) Debug::LogWarning("SaveData.AddPlayLockStage: the unlock was not stored");
}
