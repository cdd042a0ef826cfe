// Where a database asset's working copy is kept.
#include <gtest/gtest.h>

#include "engine/db/working_path.h"

namespace {

TEST(WorkingCopyPathTest, LastFilesFolderBecomesDb) {
    struct Case {
        const char* persistent;
        const char* expected;
    };
    const Case cases[] = {
        {"/data/burrowbay/files", "/data/burrowbay/DB/user.bytes"},
        {"/data/burrowbay/files/", "/data/burrowbay/DB/user.bytes"},
        // Only the last "files" folder: another one higher up is someone else's folder.
        {"/home/files/burrowbay/files", "/home/files/burrowbay/DB/user.bytes"},
        // Whole folder names only, never part of one.
        {"/srv/profiles/burrowbay/files", "/srv/profiles/burrowbay/DB/user.bytes"},
        {"/srv/profiles", "/srv/profiles/user.bytes"},
        {"files", "DB/user.bytes"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::db::WorkingCopyPath(c.persistent, "user").string(), c.expected) << c.persistent;
    }
}

}  // namespace
