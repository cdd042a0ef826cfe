/*
 * Makes the database writes and memory changes of one action succeed or fail together. The first
 * scope takes a snapshot of the save state and begins a transaction; scopes opened inside it join
 * the same static action and only raise its depth. A cancel, a failed statement or an inner scope
 * left without a commit fails the whole action. When the outermost scope ends, it either commits
 * and runs the queued callbacks, or rolls back and restores the snapshot.
 */
#include "storage/SaveScope.h"

#include <optional>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/static_reset.h"
#include "engine/db/database_manager.h"
#include "pets/CatManager.h"
#include "storage/SaveData.h"

namespace {

// What an action may change in memory and must get back when it is not stored.
struct Snapshot {
    SaveData::Data data;
    SaveData::StageStarsData stageStarsData;
    std::vector<Tbl_User_Item> tbl_user_catList;
    std::optional<Mst_Level> currentLevel;
    std::optional<Mst_Level> nextLevel;
    bool levelMax = false;
    bool playUnlockFlag = false;
    bool playLockFlag = false;
    int strokeNum = 0;
    int eatNum = 0;
    int loveMaxNum = 0;

    static Snapshot Take(const SaveData& s) {
        // The values are matched to the fields by order alone. Swapping two of the same type would
        // still compile and restore them into each other.
        return {s.data,
                s.stageStarsData,
                s.tbl_user_catList,
                s.currentLevel,
                s.nextLevel,
                s.levelMax,
                s.playUnlockFlag,
                s.playLockFlag,
                CatManager::StrokeNum,
                CatManager::EatNum,
                CatManager::LoveMaxNum};
    }
    void Restore(SaveData& s) const {
        s.data = data;
        s.stageStarsData = stageStarsData;
        s.tbl_user_catList = tbl_user_catList;
        s.currentLevel = currentLevel;
        s.nextLevel = nextLevel;
        s.levelMax = levelMax;
        s.playUnlockFlag = playUnlockFlag;
        s.playLockFlag = playLockFlag;
        // These totals are counted from tbl_user_catList, so they must go back together with it.
        CatManager::StrokeNum = strokeNum;
        CatManager::EatNum = eatNum;
        CatManager::LoveMaxNum = loveMaxNum;
    }
};

// The open action; depth 0 when none.
struct Action {
    int depth = 0;
    bool cancelled = false;
    engine::Ref<SaveData> save;
    engine::Ref<ORMAccess> orm;
    engine::db::Transaction transaction;
    std::optional<Snapshot> before;
    std::vector<std::function<void()>> afterCommit;
};

Action& Open() {
    static Action action;
    return action;
}

ENGINE_STATIC_RESET([] { Open() = Action{}; });

engine::db::DatabaseManager* DatabaseOf(const Action& a) {
    ORMAccess* orm = a.orm.get();
    return orm ? orm->Database() : nullptr;
}

}  // namespace

SaveScope::SaveScope() : SaveScope(SaveData::instance.get()) {}

SaveScope::SaveScope(SaveData* save) {
    Action& a = Open();
    // An inner scope takes no snapshot and its save argument is not used, so a failure goes back
    // to the start of the outermost scope.
    if (a.depth++ > 0) return;
    outermost_ = true;
    a.cancelled = false;
    a.save = save;
    a.orm = save ? save->oRMAccess : engine::Ref<ORMAccess>();
    a.before = save ? std::optional<Snapshot>(Snapshot::Take(*save)) : std::nullopt;
    a.afterCommit.clear();
    if (engine::db::DatabaseManager* db = DatabaseOf(a)) {
        a.transaction = db->Begin();
        // Unguarded writes could half-store the action: refuse it instead.
        if (!a.transaction) a.cancelled = true;
    }
}

SaveScope::~SaveScope() {
    // Leaving by an early return or an exception counts as a failure.
    if (!done_) Finish(false);
}

bool SaveScope::Commit() {
    if (done_) return false;
    return Finish(true);
}

void SaveScope::Cancel() {
    if (Open().depth > 0) Open().cancelled = true;
}

bool SaveScope::Active() {
    const Action& a = Open();
    return a.depth > 0 && a.transaction.active();
}

bool SaveScope::Failed() {
    const Action& a = Open();
    if (a.depth == 0) return false;
    if (a.cancelled) return true;
    engine::db::DatabaseManager* db = DatabaseOf(a);
    return db && db->TransactionFailed();
}

void SaveScope::AfterCommit(std::function<void()> fn) {
    if (!fn) return;
    Action& a = Open();
    // Inside an action the callback waits for the outermost commit and is dropped if that fails;
    // outside one it runs at once.
    if (a.depth > 0)
        a.afterCommit.push_back(std::move(fn));
    else
        fn();
}

bool SaveScope::Finish(bool commit) {
    done_ = true;
    Action& a = Open();
    if (!outermost_) {
        if (!commit) a.cancelled = true;
        // True means only that nothing has failed so far; the outermost commit can still fail.
        const bool ok = !Failed();
        --a.depth;
        return ok;
    }
    bool stored = commit && !a.cancelled;
    if (a.transaction.active()) {
        // The manager refuses the commit when a statement inside failed.
        if (stored)
            stored = a.transaction.Commit();
        else
            a.transaction.Rollback();
    }
    // The shared action is emptied before the callbacks run, so a callback can open a new
    // outermost scope of its own.
    Action ended = std::move(a);
    a = Action{};
    if (!stored) {
        if (SaveData* save = ended.save.get(); save && ended.before) ended.before->Restore(*save);
        engine::Log::Error("SaveScope: the action was not stored; the record is as it was before it");
        return false;
    }
    for (auto& fn : ended.afterCommit) fn();
    return true;
}
