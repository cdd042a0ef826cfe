// Whole runs of the built burrowbay: exit statuses, what reaches stderr, and the orderly end on a signal.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <utility>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class BurrowbayRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("bbrun-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Starts burrowbay with its data folder in the test's folder (unless the arguments name one); its
    // stdout and stderr go to files in `outputs` (the test's folder when empty).
    pid_t Start(std::vector<std::string> args, fs::path outputs = {}) {
        if (outputs.empty()) outputs = dir;
        args.insert(args.begin(), BB_BURROWBAY_PATH);
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        const std::string out = (outputs / "stdout").string(), err = (outputs / "stderr").string();
        posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        pid_t pid = -1;
        const int rc = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&files);
        EXPECT_EQ(rc, 0) << "cannot start " << argv[0];
        return rc == 0 ? pid : -1;
    }

    // The exit status, or -1 (the process killed) when it has not ended within the bound.
    static int Wait(pid_t pid, std::chrono::seconds bound = std::chrono::seconds(20)) {
        if (pid < 0) return -1;
        const auto end = std::chrono::steady_clock::now() + bound;
        int status = 0;
        while (::waitpid(pid, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > end) {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, &status, 0);
                return -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    int Run(std::vector<std::string> args) {
        args.insert(args.begin(), {"--data-dir", (dir / "data").string()});
        return Wait(Start(std::move(args)));
    }

    std::string err() const { return ReadFile(dir / "stderr"); }
    std::string out() const { return ReadFile(dir / "stdout"); }

    fs::path dir;
};

TEST_F(BurrowbayRunTest, ARunThatMakesItsCapturesExitsZeroAndReplacesTheOldPicture) {
    const fs::path shot = dir / "shots" / "a.png";
    fs::create_directories(shot.parent_path());
    std::ofstream(shot) << "old";
    EXPECT_EQ(Run({"--frames", "3", "--capture=3:" + shot.string()}), 0) << err();
    const std::string png = ReadFile(shot);
    EXPECT_EQ(png.substr(1, 3), "PNG");
    EXPECT_FALSE(fs::exists(shot.string() + ".part"));
    // Beside the picture, the widgets it is drawn from: the start scene's, in drawing order.
    const std::string listing = ReadFile(dir / "shots" / "a.txt");
    EXPECT_EQ(listing.rfind("view 1: ", 0), 0u) << listing;
    EXPECT_NE(listing.find("\nsprite \""), std::string::npos) << listing;
}

// Only a window plays sound, unless muted; without a device it says so once and runs silent. SDL's
// dummy drivers stand in for a display and for sound hardware.
TEST_F(BurrowbayRunTest, TheWindowPlaysSoundOrSaysOnceWhyItCannot) {
    struct Case {
        const char* audioDriver;
        std::vector<std::string> flags;
        int noSoundLines;
    };
    const Case cases[] = {
        {"no-such-driver", {"--window"}, 1},
        {"dummy", {"--window"}, 0},
        {"no-such-driver", {"--window", "--mute"}, 0},
        {"no-such-driver", {}, 0},
    };
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    for (const Case& c : cases) {
        setenv("SDL_AUDIODRIVER", c.audioDriver, 1);
        std::vector<std::string> args = c.flags;
        args.insert(args.end(), {"--frames", "20"});
        EXPECT_EQ(Run(args), 0) << err();
        const std::string e = err();
        int lines = 0;
        for (size_t at = e.find("no sound"); at != std::string::npos; at = e.find("no sound", at + 1)) ++lines;
        EXPECT_EQ(lines, c.noSoundLines) << c.audioDriver << " " << c.flags.size() << " flags: " << e;
    }
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_VIDEODRIVER");
}

TEST_F(BurrowbayRunTest, ACaptureThatCannotBeWrittenExitsOneWithTheReasonAndKeepsTheOldFile) {
    std::ofstream(dir / "plain") << "a file, not a folder";
    EXPECT_EQ(Run({"--frames", "2", "--capture", "2:" + (dir / "plain" / "a.png").string()}), 1);
    EXPECT_NE(err().find("the capture of frame 2 to " + (dir / "plain" / "a.png").string() + " failed"),
              std::string::npos)
        << err();

    // The picture is written beside the old one and moved over it only when complete.
    const fs::path shot = dir / "b.png";
    std::ofstream(shot) << "old";
    fs::create_directories(shot.string() + ".part");
    EXPECT_EQ(Run({"--frames", "2", "--capture", "1:" + shot.string()}), 1);
    EXPECT_EQ(ReadFile(shot), "old");
}

TEST_F(BurrowbayRunTest, BadCommandLinesExitTwoBeforeAnythingStarts) {
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    const std::vector<Case> cases = {
        {{"--frames", "5", "--capture", "6:x.png"}, "burrowbay: --capture 6:x.png is beyond --frames 5"},
        {{"--capture", "0:x.png"}, "burrowbay: --capture FRAME counts from 1"},
        {{"--seed", "99999999999999999999"}, "burrowbay: --seed takes a whole number up to"},
        {{"--server", "https://player:s3cr3t@game.test"}, "burrowbay: --server must not hold a user name or password"},
        {{"--script", "."}, "burrowbay: .: is a folder, not a script file"},
        // Empty, it would fall back to the default folder.
        {{"--data-dir", ""}, "burrowbay: --data-dir needs a folder name"},
        {{"--frames", "1", "--capture", "1:shot.jpg"}, "burrowbay: --capture PATH must end in .png: shot.jpg"},
        {{"--frames", "1", "--capture", "1:shot"}, "burrowbay: --capture PATH must end in .png: shot"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run(c.args), 2) << c.args[0];
        EXPECT_EQ(err().rfind(c.error, 0), 0u) << err();
        EXPECT_EQ(err().find("s3cr3t"), std::string::npos) << err();
    }
}

TEST_F(BurrowbayRunTest, AnUnwritableDataFolderExitsOneWithTheReason) {
    std::ofstream(dir / "plain") << "a file, not a folder";
    EXPECT_EQ(Wait(Start({"--data-dir", (dir / "plain" / "data").string(), "--frames", "1"})), 1);
    EXPECT_NE(
        err().find("burrowbay: the data folder " + (dir / "plain" / "data").string() + " cannot be created or written"),
        std::string::npos)
        << err();
}

// A damaged user database is kept as it is: the run says so once, in plain words, and a run of a set
// number of frames ends as failed, since nothing it did was saved.
TEST_F(BurrowbayRunTest, ADamagedUserDatabaseIsSaidOnceAndTheRunExitsOne) {
    const fs::path user = dir / "data" / "DB" / "UserDB.bytes";
    fs::create_directories(user.parent_path());
    const std::string damaged(8192, 'x');
    std::ofstream(user, std::ios::binary) << damaged;
    EXPECT_EQ(Run({"--frames", "400"}), 1) << err();
    const std::string said = "The saved game cannot be read";
    const std::string log = err();
    const std::size_t first = log.find(said);
    ASSERT_NE(first, std::string::npos) << log;
    EXPECT_EQ(log.find(said, first + 1), std::string::npos) << log;
    EXPECT_EQ(ReadFile(user), damaged);
}

TEST_F(BurrowbayRunTest, VersionAndHelpGoToStdout) {
    EXPECT_EQ(Run({"--version"}), 0);
    EXPECT_EQ(out().rfind("burrowbay ", 0), 0u) << out();
    EXPECT_EQ(Run({"--help"}), 0);
    EXPECT_NE(out().find("--capture FRAME:PATH"), std::string::npos) << out();
}

TEST_F(BurrowbayRunTest, ARunEndsWithALineNamingItsSceneFramesFolderAndHowToSeeTheScreen) {
    ASSERT_EQ(Run({"--frames", "120"}), 0) << err();
    EXPECT_NE(out().find("burrowbay: ended on the scene \"Title\" after 120 frames; data folder " +
                         (dir / "data").string() + "; to see the screen, run with --window, or --capture"),
              std::string::npos)
        << out();
}

TEST_F(BurrowbayRunTest, AWindowWithoutADisplayIsRefusedRatherThanRunHeadless) {
    std::vector<std::pair<std::string, std::string>> kept;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        if (const char* v = std::getenv(name)) kept.emplace_back(name, v);
        ::unsetenv(name);
    }
    const int status = Run({"--window", "--frames", "1"});
    for (const auto& [name, value] : kept) ::setenv(name.c_str(), value.c_str(), 1);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(err().rfind("burrowbay: --window needs a display", 0), 0u) << err();
}

TEST_F(BurrowbayRunTest, ASecondRunOnTheSameDataFolderIsRefusedNamingTheFirst) {
    const fs::path data = dir / "data";
    const pid_t first = Start({"--data-dir", data.string()});
    const std::string holder = "burrowbay process " + std::to_string(first);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (ReadFile(data / "burrowbay.lock").find(holder) == std::string::npos &&
           std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_NE(ReadFile(data / "burrowbay.lock").find(holder), std::string::npos);

    // The second run's output goes to files of its own.
    const fs::path second = dir / "second";
    fs::create_directories(second);
    EXPECT_EQ(Wait(Start({"--data-dir", data.string(), "--frames", "1"}, second)), 1);
    const std::string refusal = ReadFile(second / "stderr");
    EXPECT_NE(refusal.find("the data folder " + data.string() + " is in use by another run (" + holder + ")"),
              std::string::npos)
        << refusal;

    ::kill(first, SIGTERM);
    EXPECT_EQ(Wait(first), 0) << err();
    // Once the first has ended, the folder is free again.
    EXPECT_EQ(Run({"--frames", "1"}), 0) << err();
}

TEST_F(BurrowbayRunTest, ScriptEventsPastTheLastFrameAreNamedInAWarning) {
    const fs::path script = dir / "late.play";
    std::ofstream(script) << "5 down 10 10\n8 up 10 10\n30 down 10 10\n40 up 10 10\n";
    ASSERT_EQ(Run({"--frames", "20", "--script", script.string()}), 0) << err();
    EXPECT_NE(err().find("burrowbay: warning: " + script.string() +
                         ": 2 lines after frame 20 (up to frame 40) are not played"),
              std::string::npos)
        << err();
    // A key on the last frame comes up after it: that is part of the key, not an event left out.
    std::ofstream(script) << "20 key back\n";
    ASSERT_EQ(Run({"--frames", "20", "--script", script.string()}), 0) << err();
    EXPECT_EQ(err().find("warning"), std::string::npos) << err();
}

// A signal ends the run the way quitting does: the quit moment, then the settings store saved.
TEST_F(BurrowbayRunTest, SigintAndSigtermEndTheRunInOrder) {
    for (const int signal : {SIGTERM, SIGINT}) {
        const fs::path data = dir / ("data" + std::to_string(signal));
        const pid_t pid = Start({"--data-dir", data.string()});
        // The data folder appears once the engine stands, well after the signals are caught.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!fs::exists(data / "files") && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ASSERT_TRUE(fs::exists(data / "files"));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ::kill(pid, signal);
        EXPECT_EQ(Wait(pid), 0) << signal << ": " << err();
        EXPECT_TRUE(fs::exists(data / "settings.json")) << signal;
    }
}

}  // namespace
