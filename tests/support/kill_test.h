#pragma once
// Kill tests: a child process writes in a loop and reports each finished write on a pipe; the parent
// kills it at a random moment after its first report, then checks what the database kept.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <tuple>

#include <gtest/gtest.h>

#include "engine/db/database_manager.h"

namespace testsupport {

struct KilledChild {
    bool reported = false;  // it finished one write before the kill
    int status = 0;         // as waitpid gives it
    int readFd = -1;        // the report pipe's read end, still open: the caller reads and closes it
};

// Forks; the child runs body(writeFd), which reports each write on writeFd and ends with _exit. The
// parent waits up to waitMs for the first report, waits a random 0-30 ms more, and kills the child.
inline KilledChild ForkAndKillAfterFirstReport(const std::function<void(int)>& body, std::mt19937& rng, int waitMs) {
    KilledChild out;
    int fds[2];
    if (::pipe(fds) != 0) return out;
    const pid_t child = ::fork();
    if (child < 0) return out;
    if (child == 0) {
        ::close(fds[0]);
        body(fds[1]);
        ::_exit(0);
    }
    ::close(fds[1]);
    pollfd ready{fds[0], POLLIN, 0};
    out.reported = ::poll(&ready, 1, waitMs) == 1;
    std::uniform_int_distribution<int> killAfterMicros(0, 30000);
    if (out.reported) std::this_thread::sleep_for(std::chrono::microseconds(killAfterMicros(rng)));
    ::kill(child, SIGKILL);
    ::waitpid(child, &out.status, 0);
    out.readFd = fds[0];
    return out;
}

// SQLite's own check of the file a killed writer left, once opening has played back its journal.
inline void ExpectIntact(engine::db::DatabaseManager& db) {
    struct Check {
        std::string integrity_check;
        static constexpr auto DbColumns() { return std::tuple{ENGINE_DB_COL(Check, integrity_check)}; }
    };
    auto check = db.Query<Check>("PRAGMA integrity_check");
    ASSERT_TRUE(check.ok());
    ASSERT_EQ(check->size(), 1u);
    EXPECT_EQ((*check)[0].integrity_check, "ok");
}

// The end of a round whose reports the parent does not read: the child reported and was killed, and
// the database it left opens (playing back the journal of an interrupted write) and passes the check.
// Fatal failures stop only this call: wrap it in ASSERT_NO_FATAL_FAILURE.
inline void ExpectKilledAndIntact(const KilledChild& killed, engine::db::DatabaseManager& db) {
    ::close(killed.readFd);
    ASSERT_TRUE(killed.reported) << "the child never reported a finished write";
    ASSERT_TRUE(WIFSIGNALED(killed.status)) << "the child ended by itself with status " << WEXITSTATUS(killed.status);
    ASSERT_TRUE(db.Open()) << db.LastError().message;
    ExpectIntact(db);
}

}  // namespace testsupport
