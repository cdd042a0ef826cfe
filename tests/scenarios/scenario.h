#pragma once
// Scenario tests: whole runs of the game through its real entry (app::Run, as burrowbay runs),
// headless, each in a child process of its own as a new start of the app is, with a fixed seed, a
// fixed wall clock, a temporary data folder, a committed input script (tests/scenarios/scripts,
// the --script format) and the local HTTP test server as the game server.
//
// A run ends with what it left: the stored record (the rows of Tbl_Data_Int, Tbl_Data_Str and
// Tbl_Stage), the requests the server received, and the widget listings of --capture at the
// chosen frames. ExpectRecorded compares them with the values recorded in
// tests/scenarios/recorded/<name>/. Those are re-recorded only on purpose:
//
//   BURROWBAY_RECORD_SCENARIOS=all ctest --preset default -R Scenario      # every scenario
//   BURROWBAY_RECORD_SCENARIOS=title_start,... ctest ...                    # the ones named
//
// then look at the diff before committing it.
//
// The pictures of the main screens are kept too, as a hash of the captured PNG per frame, in
// tests/scenarios/pictures/<name>.txt. A drawing change moves them; they are re-recorded on
// their own, only on purpose, after looking at the pictures the run leaves
// (BURROWBAY_KEEP_PICTURES=DIR copies them there):
//
//   BURROWBAY_RECORD_PICTURES=all ctest --preset default -R Scenario
//
// A new scenario is a Scenario value and a few lines:
//
//   scenarios::Runner runner;                      // one data folder for the runs that share it
//   auto first = runner.Run({.name = "stage1_clear", .script = "stage1.play", .frames = 3000,
//                            .listingFrames = {2900}});
//   runner.ExpectRecorded(first);
//   auto again = runner.Run({.name = "stage1_again", .frames = 300, .listingFrames = {300}});
//   runner.ExpectRecorded(again);
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/clock.h"

namespace scenarios {

struct Scenario {
    // The folder of its recorded values, tests/scenarios/recorded/<name>.
    std::string name = {};
    // A file of tests/scenarios/scripts, or "scripts/NAME" for one of the game's scripts/; empty: no input.
    std::string script = {};
    long frames = 0;
    // Frames (1 to frames) whose widget listing is kept.
    std::vector<long> listingFrames = {};
    // Frames whose picture is kept (as a hash), each with the screen it shows.
    std::map<long, std::string> pictureFrames = {};
    std::uint64_t seed = 1;
    // The wall clock at the first frame (UTC; the run's time zone is UTC); it moves with the frames.
    engine::DateTime clock = engine::DateTime::Make(2026, 6, 1, 9, 0, 0);
    // The game server's world: a folder of tests/scenarios/server whose reply files answer every
    // request (see scenario_server.h); empty: only `replies` answer, every other request gets 404
    // (its failure path, as from a server that is down). "living" is a day of a running game: the
    // log-in bonus and the roulette, a sale on offer, presents waiting, an event running, two friends'
    // rooms to visit, rankings, coin packs and store products, the remote settings that show the
    // event, visit and video-ad buttons, the more-apps icons and the reward wall.
    std::string world = {};
    // Replies by path, before the world's.
    std::vector<std::pair<std::string, std::string>> replies = {};
    // Paths answered with a small PNG picture.
    std::vector<std::string> pictures = {};
    // Start-up settings of the run besides the game server (the other hosts it may reach).
    std::map<std::string, std::string> settings = {};
    // Written into the data folder before the run, as a player's earlier play would have left them:
    // statements run on the user database (it exists once an earlier run of the runner made it), and
    // settings-store values (a help book read, a tutorial done).
    std::vector<std::string> sqlBefore = {};
    std::map<std::string, int> storedBefore = {};
    // In the replies and the settings, this stands for the local server's address ("https://host:port").
    static constexpr const char* kServer = "{server}";
};

struct Result {
    std::string name;
    int exitStatus = -1;                   // burrowbay's exit status; -1 when the run was stopped at its time bound
    std::string record;                    // the stored rows, one per line
    std::string requests;                  // the requests received, sorted (concurrent ones arrive in either order)
    std::map<long, std::string> listings;  // by frame
    std::map<long, std::string> pictures;  // by frame: "<screen> <hash of the PNG>"
    std::string log;                       // what the run wrote to stderr
    bool killed = false;                   // RunKilled stopped it after its frame
    // Further files of the recorded values (name -> text: rows the record leaves out), set by the
    // test before ExpectRecorded, which compares and records them with the rest.
    std::map<std::string, std::string> extraFiles;
};

class Runner {
public:
    // A fresh temporary data folder, kept for every Run of this runner and removed with it.
    Runner();
    ~Runner();
    Runner(const Runner&) = delete;
    Runner& operator=(const Runner&) = delete;

    const std::string& dataDir() const { return dataDir_; }
    // One run of the app on the runner's data folder. A request the server's catalogue does not
    // know or whose fields do not fit it, and in a world one no file answers, fails the test.
    Result Run(const Scenario& scenario);
    // The same run, killed (SIGKILL) at a random moment of 0 to 5 ms after it finished `killFrame`,
    // as a phone's battery ends a game; the data folder stays as the kill left it. `killed` is false
    // when the run ended before that frame.
    template <class Rng>
    Result RunKilled(const Scenario& scenario, long killFrame, Rng& rng) {
        return RunUntil(scenario, killFrame, static_cast<int>(rng() % 5001));
    }
    // Compares the result with its recorded values, or records them when asked to (see above).
    static void ExpectRecorded(const Result& result);

    // A run is stopped after this much real time.
    static constexpr int kRunBoundSeconds = 120;

private:
    bool SeedDataFolder(const Scenario& scenario);
    // killFrame 0: to the end.
    Result RunUntil(const Scenario& scenario, long killFrame, int killAfterMicros);

    std::string dir_;
    std::string dataDir_;
    int runs_ = 0;
};

// The settings a player who knows the dog room has: its help book read, its tutorial done and their
// name given (so neither opens over the room), with any further values.
inline std::map<std::string, int> RoomKnown(std::map<std::string, int> more = {}) {
    more.insert({{"CatHelpFlagKey", 1}, {"CatTutorialFlagKey", 1}, {"AlreadyNameInputFlag", 1}});
    return more;
}

// The living world's check gives the day's log-in bonus at every start, as a server does at a day's
// first; later runs of the same day answer the check with this reply instead (in `replies`).
inline std::pair<std::string, std::string> NoBonusToday() {
    return {"/user/checkUtil", R"({"bonus_flg":0,"is_renzoku":0,"roulette_list":[],"eof":true})"};
}

// The stored rows of the user database in a data folder, one per line, by table and key.
std::string StoredRecord(const std::string& dataDir);

}  // namespace scenarios
