#pragma once
// One game action's writes as one transaction: a payment and what it buys, a reward and its save,
// a stage result and its prizes. The first scope opened begins a transaction on the user
// database; scopes opened inside it join it, and so do SaveData::Save, SaveData::StageSave and
// every row write made meanwhile. Only the outermost scope commits. When that commit fails (or the
// action is cancelled, or a statement inside failed), nothing of the action reaches the file and
// the in-memory record, star lists and dog list are put back as they were when the scope opened.
//
// Reports to the game server about the action wait in the scope (AfterCommit) and leave only once
// the commit has succeeded, so the server never hears of a purchase the device does not hold.
//
// Without a user database the scope has nothing to guard: it commits trivially and its reports
// leave at the end, as they would without it. Main thread only.
#include <functional>

#include "engine/core/object.h"

class SaveData;

class SaveScope {
public:
    // Joins the open scope, or begins one on the save state's database.
    explicit SaveScope(SaveData* save);
    // The scope of the run's save state.
    SaveScope();
    ~SaveScope();
    SaveScope(const SaveScope&) = delete;
    SaveScope& operator=(const SaveScope&) = delete;

    // Inner: ends this scope's part; false when the action already failed. Outermost: commits,
    // then sends the waiting reports; false when nothing was stored, and then the memory is as
    // before the scope. A scope that ends uncommitted cancels the whole action.
    [[nodiscard]] bool Commit();
    // Abandons the action: the outermost scope will roll it back, whatever the others do.
    void Cancel();

    bool outermost() const { return outermost_; }

    // A scope is open and holds a transaction on the user database.
    static bool Active();
    // The action failed so far (cancelled, or a statement inside failed).
    static bool Failed();
    // Runs fn once the open action has been committed (dropped when it is rolled back); at once
    // when no scope is open.
    static void AfterCommit(std::function<void()> fn);

private:
    bool Finish(bool commit);

    bool outermost_ = false;
    bool done_ = false;
};
