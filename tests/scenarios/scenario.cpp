/*
 * Plays a scenario by running the whole app in a forked child against a local https server, then
 * compares what it left behind with recorded files. RunUntil seeds the data folder, forks, starts
 * the server in the parent and passes its address to the child through a pipe. Once the child has
 * ended, the parent gathers the stored record, the requests, the screen listings and the picture
 * hashes into a Result. ExpectRecorded compares that Result with the files on disk, or rewrites
 * them when an environment variable names the scenario. Runs of one Runner share its data folder,
 * so a later run starts from what an earlier one stored.
 */
#include "tests/scenarios/scenario.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

#include "app_main/options.h"
#include "app_main/run.h"
#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/db/database_manager.h"
#include "engine/media/image_codec.h"
#include "engine/net/engine_http.h"
#include "engine/store/store.h"
#include "storage/Tbl_Data_Int.h"
#include "storage/Tbl_Data_Str.h"
#include "storage/Tbl_Stage.h"
#include "tests/scenarios/scenario_server.h"
#include "tests/scenarios/settled_transport.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/http/local_http_server.h"
#include "tests/support/http/test_certificates.h"

namespace scenarios {

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened reads as an empty string, so a listing the run never wrote shows up
// as a text difference and not as an error here.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// FNV-1a, 64 bits, in hex: enough to tell two pictures apart.
std::string HashOf(const std::string& bytes) {
    uint64_t h = 1469598103934665603ull;
    // The bytes must be unsigned: a negative char would be sign-extended and flip the upper bits
    // of the hash too.
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull;
    }
    // Sixteen hex digits and the terminating null; the zero padding keeps the length fixed.
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
    return buf;
}

fs::path RecordedDir(const std::string& name) { return fs::path(BB_SCENARIOS_DIR) / "recorded" / name; }

// Whether the variable asks for this scenario: "all", or a comma-separated list.
bool Asks(const char* variable, const std::string& name) {
    // Unset and empty both mean no. Items are compared exactly, spaces included: "sale, room" asks
    // for "sale" and " room", and the second matches no scenario called "room".
    const char* v = std::getenv(variable);
    if (!v || !*v) return false;
    std::stringstream list(v);
    for (std::string item; std::getline(list, item, ',');)
        if (item == "all" || item == name) return true;
    return false;
}

// A 4 x 4 picture of one colour.
test_support::ServerReply PictureReply() {
    engine::media::Image image;
    image.width = 4;
    image.height = 4;
    // The pixel count has to equal width times height, here 4 x 4 = 16.
    image.pixels.assign(16, engine::Color32{50, 130, 230, 255});
    const auto bytes = engine::media::EncodePng(image);
    test_support::ServerReply reply;
    reply.body.assign(bytes.begin(), bytes.end());
    reply.contentType = "image/png";
    return reply;
}

// A request as one block of text: the method and path, then each form field in the order sent.
std::string RequestText(const test_support::RecordedRequest& r) {
    std::string out = r.method + " " + r.path + (r.query.empty() ? "" : "?" + r.query) + "\n";
    for (const auto& [key, value] : r.form) out += "  " + key + "=" + value + "\n";
    // The raw body is written only when no form fields were parsed, so a form is not listed twice.
    if (r.form.empty() && !r.body.empty()) out += "  (body) " + r.body + "\n";
    return out;
}

// Waits for the child; kills it past the bound. Its exit status, or -1 when it was killed.
int WaitBounded(pid_t pid) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(Runner::kRunBoundSeconds);
    int status = 0;
    // With WNOHANG, waitpid returns 0 while the child is still running, which is what allows the
    // time bound to be checked between polls. After a kill the second, blocking waitpid reaps the
    // child so that no zombie stays behind.
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > end) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // A child ended by a signal is reported as 128 plus the signal number, so SIGKILL (9) gives
    // 137. RunUntil relies on this to recognise its own kill.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// The threads of this process, from the kernel's list of them.
int ThreadCount() {
    // If the list cannot be opened the count stays 0, which RunUntil refuses just as it refuses 2,
    // because it forks only at exactly 1.
    std::error_code ec;
    int count = 0;
    for (auto it = fs::directory_iterator("/proc/self/task", ec); !ec && it != fs::directory_iterator();
         it.increment(ec))
        ++count;
    return count;
}

}  // namespace

std::string StoredRecord(const std::string& dataDir) {
    const fs::path path = fs::path(dataDir) / "DB" / "UserDB.bytes";
    if (!fs::exists(path)) return "(no user database)\n";
    engine::db::DatabaseManager db(path);
    if (!db.Open()) return "(the user database does not open)\n";
    std::string out;
    out += "Tbl_Data_Int\n";
    if (auto rows = db.Query<Tbl_Data_Int>("SELECT Id, Data FROM Tbl_Data_Int ORDER BY Id"); rows.ok())
        for (const auto& r : *rows) out += "  " + std::to_string(r.Id) + " " + std::to_string(r.Data) + "\n";
    out += "Tbl_Data_Str\n";
    // NULL is written bare and strings in quotes, so a missing value and an empty one ("") stay
    // distinct in the record.
    if (auto rows = db.Query<Tbl_Data_Str>("SELECT Id, Data FROM Tbl_Data_Str ORDER BY Id"); rows.ok())
        for (const auto& r : *rows)
            out += "  " + std::to_string(r.Id) + " " + (r.Data ? "\"" + *r.Data + "\"" : std::string("NULL")) + "\n";
    out += "Tbl_Stage\n";
    if (auto rows = db.Query<Tbl_Stage>(
            "SELECT Game_Mode, Stage_Id, Stage_Data FROM Tbl_Stage ORDER BY Game_Mode, Stage_Id, Stage_Data");
        rows.ok())
        for (const auto& r : *rows)
            out += "  " + std::to_string(r.Game_Mode) + " " + std::to_string(r.Stage_Id) + " " +
                   std::to_string(r.Stage_Data) + "\n";
    return out;
}

// Applies the SQL first and the settings second. Each failure is reported to the test and returns
// false, which makes RunUntil stop before it forks. Statements run in order, and those before a
// failing one have already been run.
bool Runner::SeedDataFolder(const Scenario& scenario) {
    if (!scenario.sqlBefore.empty()) {
        const fs::path path = fs::path(dataDir_) / "DB" / "UserDB.bytes";
        engine::db::DatabaseManager db(path);
        // Opening alone is not enough: the file must exist already, so SQL seeding only works once
        // a previous run on the same data folder has created the database.
        if (!fs::exists(path) || !db.Open()) {
            ADD_FAILURE() << scenario.name << ": no user database to seed (an earlier run of the runner makes it)";
            return false;
        }
        for (const std::string& sql : scenario.sqlBefore)
            if (!db.ExecuteScript(sql).ok()) {
                ADD_FAILURE() << scenario.name << ": the seed statement failed: " << sql;
                return false;
            }
    }
    if (!scenario.storedBefore.empty()) {
        engine::SettingsStore store(dataDir_ + "/settings.json");
        for (const auto& [key, value] : scenario.storedBefore) store.SetInt(key, value);
        if (!store.Save()) {
            ADD_FAILURE() << scenario.name << ": the seeded settings could not be saved";
            return false;
        }
    }
    return true;
}

// dataDir_ is built from dir_, so the class has to declare dir_ first; members are initialised in
// declaration order.
Runner::Runner() : dir_(testsupport::MakeTempDir("bbscenario")), dataDir_(dir_ + "/data") {
    fs::create_directories(dataDir_);
}

Runner::~Runner() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    fs::remove_all(dir_, ec);
}

// A killFrame of 0 turns the kill off, since the code that arms it tests for values above 0.
Result Runner::Run(const Scenario& scenario) { return RunUntil(scenario, 0, 0); }

namespace {

const fs::path kServerDir = fs::path(BB_SCENARIOS_DIR) / "server";

// What the game asked that the scenario server cannot stand for: requests outside the catalogue or
// whose fields do not fit it, and in a world, requests none of its files answer.
std::vector<std::string> ServerFaults(const Scenario& scenario,
                                      const std::vector<test_support::RecordedRequest>& requests, const World* world) {
    // Declared before the catalogue because Load writes into it while the catalogue is being
    // initialised. Both are static: the file is loaded once per process, and a load error is
    // returned again for each later run.
    static std::string catalogueError;
    static const std::optional<Catalogue> catalogue =
        Catalogue::Load((kServerDir / "requests.txt").string(), &catalogueError);
    std::vector<std::string> faults;
    if (!catalogue) return {catalogueError};
    // A repeated fault is kept once, at the place where it first occurred.
    std::set<std::string> seen;
    const auto add = [&](const std::string& fault) {
        if (!fault.empty() && seen.insert(fault).second) faults.push_back(fault);
    };
    for (const auto& r : requests) add(catalogue->Check(r));
    // The world's handler sees only what the scenario's own replies left to it.
    if (world)
        for (const std::string& request : world->Unanswered())
            add(request + ": no reply file of the world \"" + scenario.world + "\" answers it");
    return faults;
}

}  // namespace

// With killFrame above 0, the child is killed killAfterMicros microseconds after it reports that
// frame as done. Setup failures are added to the test as failures and return the Result with only
// its name filled in.
Result Runner::RunUntil(const Scenario& scenario, long killFrame, int killAfterMicros) {
    Result result;
    result.name = scenario.name;
    // Captures and the log go into a folder of their own for each run (run1, run2), while the data
    // folder stays shared.
    const fs::path runDir = fs::path(dir_) / ("run" + std::to_string(++runs_));
    fs::create_directories(runDir);

    // The game speaks https only: the server holds a throw-away certificate that the run trusts.
    static const std::optional<test_support::TestCertificates> certs = test_support::TestCertificates::Make();
    if (!certs) {
        ADD_FAILURE() << "no openssl tool for the test certificates";
        return result;
    }
    std::optional<World> world;
    if (!scenario.world.empty()) {
        std::string error;
        world = World::Load(kServerDir.string(), scenario.world, &error);
        if (!world) {
            ADD_FAILURE() << scenario.name << ": " << error;
            return result;
        }
    }

    // This has to precede the fork, so that the child finds the seeded database and settings when
    // it starts.
    if (!SeedDataFolder(scenario)) return result;

    app::Options options;
    options.dataDir = dataDir_;
    options.frames = scenario.frames;
    options.seed = scenario.seed;
    // "scripts/..." names the game's own committed scripts (scripts/play plays them); others are the scenarios'.
    if (scenario.script.rfind("scripts/", 0) == 0)
        options.script = (fs::path(BB_SCENARIOS_DIR) / ".." / ".." / scenario.script).lexically_normal().string();
    else if (!scenario.script.empty())
        options.script = (fs::path(BB_SCENARIOS_DIR) / "scripts" / scenario.script).string();
    // A set, so a frame wanted both as listing and as picture is captured once: listings 380 and
    // 480 with a picture at 480 give two captures.
    std::set<long> captured(scenario.listingFrames.begin(), scenario.listingFrames.end());
    for (const auto& [frame, screen] : scenario.pictureFrames) captured.insert(frame);
    for (long frame : captured)
        options.captures.emplace_back(frame, (runDir / ("frame_" + std::to_string(frame) + ".png")).string());

    const std::string logPath = (runDir / "stderr").string();
    // The child is forked while this process has one thread: a fork beside running threads (the
    // server's) inherits their locks held, the allocator's among them, and can hang in the child.
    // The server starts after the fork and hands its address over a pipe.
    if (const int threads = ThreadCount(); threads != 1) {
        ADD_FAILURE() << "the run of " << scenario.name << " would fork beside " << threads - 1 << " other threads";
        return result;
    }
    int address[2];
    int reached[2];  // the child writes one byte once it finished killFrame
    if (::pipe(address) != 0) {
        ADD_FAILURE() << "no pipe for the run of " << scenario.name;
        return result;
    }
    if (::pipe(reached) != 0) {
        ::close(address[0]);
        ::close(address[1]);
        ADD_FAILURE() << "no pipe for the run of " << scenario.name;
        return result;
    }
    // Text still buffered at the fork would be copied into the child and written a second time by
    // the child's own flush.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    // The child must close its copy of the address pipe's write end, or its read loop below would
    // never see the end of the data.
    if (child == 0) {
        ::close(address[1]);
        ::close(reached[0]);
        std::string url;
        char buffer[256];
        // The address may arrive in pieces, so it is read until the parent closes its end. That
        // close also tells the child that the replies are set up.
        for (ssize_t n; (n = ::read(address[0], buffer, sizeof buffer)) > 0;)
            url.append(buffer, static_cast<std::size_t>(n));
        ::close(address[0]);
        // _exit skips the exit handlers and static destructors copied from the test process, which
        // belong to the parent.
        if (url.empty()) ::_exit(120);  // the server did not start
        options.server = url;
        std::map<std::string, std::string> settings;
        // The settings are filled in here because the address they may need is known only after
        // the fork.
        for (const auto& [key, value] : scenario.settings) settings[key] = WithServer(value, url);
        // A new start of the app: the child's own process, as the executable's would be.
        const int fd = ::open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // Both streams share one descriptor and so one file offset, which keeps their output from
        // overwriting each other. If the log cannot be opened, the output goes where the parent's
        // goes.
        if (fd >= 0) {
            ::dup2(fd, 2);
            ::dup2(fd, 1);
            ::close(fd);
        }
        app::RunHooks hooks;
        hooks.clock = std::make_shared<engine::ManualClock>(scenario.clock, true);
        // ca_file is set after the scenario's settings, so a setting of the same name cannot
        // replace the certificate this run needs.
        hooks.started = [caFile = certs->caFile(), settings](engine::Engine& eng) {
            for (const auto& [key, value] : settings) eng.app().config[key] = value;
            eng.app().config["ca_file"] = caFile;
            engine::Clock::SetTimeZoneOffsetMinutes(0);
            engine::net::EngineHttp::Current().SetTransport(std::make_shared<SettledTransport>());
        };
        if (killFrame > 0)
            hooks.frameDone = [killFrame, fd = reached[1]](engine::Engine&, long frame) {
                if (frame == killFrame && ::write(fd, "k", 1) != 1) ::_exit(121);
            };
        const int status = app::Run(options, hooks);
        // _exit does not flush stdio, so without this the end of the log could be lost.
        std::fflush(nullptr);
        ::_exit(status);
    }
    ::close(address[0]);
    ::close(reached[1]);
    if (child < 0) {
        ::close(address[1]);
        ::close(reached[0]);
        ADD_FAILURE() << "cannot fork the run of " << scenario.name;
        return result;
    }
    // Declared outside the try block so that it lives on until the requests have been read. It is
    // also declared after world, and is therefore destroyed first; the default handler holds a
    // reference into world.
    std::optional<test_support::LocalHttpServer> server;
    try {
        server.emplace(certs->loopback());
        const std::string url = server->baseUrl();
        for (const auto& [path, body] : scenario.replies)
            server->On(path, test_support::ServerReply::Json(WithServer(body, url)));
        // Answers the paths that the scenario's own replies leave over. A request the world has no
        // reply for gets a 404 and is later reported by ServerFaults.
        if (world)
            server->SetDefault([&world = *world, url](const test_support::RecordedRequest& r) {
                if (auto reply = world.Reply(r, url)) return *reply;
                return test_support::ServerReply::Json("not found", 404);
            });
        for (const auto& path : scenario.pictures) server->On(path, PictureReply());
        // Sent only after the replies and pictures are registered, so the child cannot ask for one
        // too early.
        if (::write(address[1], url.data(), url.size()) != static_cast<ssize_t>(url.size()))
            ADD_FAILURE() << "the server address did not reach the run of " << scenario.name;
    } catch (const std::exception& e) {
        // No address has to be cleaned up here: when the server fails to start, closing the pipe
        // gives the child an empty address, and it exits with 120.
        ADD_FAILURE() << "no test server for the run of " << scenario.name << ": " << e.what();
    }
    ::close(address[1]);
    if (killFrame > 0) {
        // If the child ends before killFrame, the closed pipe wakes the poll, the read returns 0
        // bytes and no kill is sent.
        pollfd ready{reached[0], POLLIN, 0};
        char byte = 0;
        if (::poll(&ready, 1, kRunBoundSeconds * 1000) == 1 && ::read(reached[0], &byte, 1) == 1) {
            std::this_thread::sleep_for(std::chrono::microseconds(killAfterMicros));
            ::kill(child, SIGKILL);
        }
    }
    ::close(reached[0]);
    result.exitStatus = WaitBounded(child);
    // Only a SIGKILL in a run that asked for one counts as killed. A run stopped by WaitBounded's
    // time bound also has exit status -1, but killed is not set here.
    if (killFrame > 0 && result.exitStatus == 128 + SIGKILL) {
        result.killed = true;
        result.exitStatus = -1;
    }
    if (!server) return result;
    result.log = ReadFile(logPath);
    for (const std::string& fault : ServerFaults(scenario, server->requests(), world ? &*world : nullptr))
        ADD_FAILURE() << scenario.name << ": " << fault;

    // Read after the child has ended, so it shows what really reached the disk, including after a
    // kill.
    result.record = StoredRecord(dataDir_);
    std::vector<std::string> requests;
    for (const auto& r : server->requests()) requests.push_back(RequestText(r));
    // Sorting makes the recorded text independent of the order in which the requests arrived.
    std::sort(requests.begin(), requests.end());
    for (const auto& r : requests) result.requests += r;
    for (long frame : scenario.listingFrames)
        result.listings[frame] = ReadFile(runDir / ("frame_" + std::to_string(frame) + ".txt"));
    const char* keep = std::getenv("BURROWBAY_KEEP_PICTURES");
    for (const auto& [frame, screen] : scenario.pictureFrames) {
        const fs::path png = runDir / ("frame_" + std::to_string(frame) + ".png");
        // The recorded line holds the screen's name and the hash, not the picture itself. Copying
        // the picture to the keep folder below ignores errors and does not affect the result.
        result.pictures[frame] = screen + " " + HashOf(ReadFile(png));
        if (keep && *keep) {
            std::error_code ec;
            fs::create_directories(keep, ec);
            fs::copy_file(png, fs::path(keep) / (scenario.name + "_" + std::to_string(frame) + ".png"),
                          fs::copy_options::overwrite_existing, ec);
        }
    }
    return result;
}

namespace {
void ExpectPictures(const Result& result) {
    // A scenario without pictures needs no recorded file.
    if (result.pictures.empty()) return;
    std::string text;
    for (const auto& [frame, picture] : result.pictures)
        text += "frame " + std::to_string(frame) + ": " + picture + "\n";
    const fs::path path = fs::path(BB_SCENARIOS_DIR) / "pictures" / (result.name + ".txt");
    if (Asks("BURROWBAY_RECORD_PICTURES", result.name)) {
        WriteFile(path, text);
        std::printf("pictures of %s re-recorded in %s\n", result.name.c_str(), path.string().c_str());
        return;
    }
    // A fatal assertion leaves this helper only, so ExpectRecorded still goes on to compare the
    // other files.
    ASSERT_TRUE(fs::exists(path)) << path << " is not recorded: run with BURROWBAY_RECORD_PICTURES=" << result.name
                                  << " and look at the pictures (BURROWBAY_KEEP_PICTURES=DIR)";
    EXPECT_EQ(text, ReadFile(path)) << result.name << ": the pictures differ from " << path
                                    << " (BURROWBAY_KEEP_PICTURES=DIR keeps them to look at)";
}
}  // namespace

// A bad exit status is reported with the log but does not stop the comparison. Pictures and the
// other files are re-recorded by separate variables, so renewing one leaves the other as it was.
void Runner::ExpectRecorded(const Result& result) {
    EXPECT_EQ(result.exitStatus, 0) << result.name << ": the run's log:\n" << result.log;
    std::vector<std::pair<std::string, std::string>> files = {{"record.txt", result.record},
                                                              {"requests.txt", result.requests}};
    for (const auto& [frame, listing] : result.listings)
        files.emplace_back("frame_" + std::to_string(frame) + ".txt", listing);
    for (const auto& [file, text] : result.extraFiles) files.emplace_back(file, text);
    ExpectPictures(result);
    const fs::path dir = RecordedDir(result.name);
    if (Asks("BURROWBAY_RECORD_SCENARIOS", result.name)) {
        std::error_code ec;
        // The whole folder is removed first, so a listing of a frame the scenario no longer asks
        // for does not stay behind.
        fs::remove_all(dir, ec);
        for (const auto& [file, text] : files) WriteFile(dir / file, text);
        std::printf("scenario %s re-recorded in %s\n", result.name.c_str(), dir.string().c_str());
        return;
    }
    // A missing file ends the comparison at once, whereas differing files are each reported.
    for (const auto& [file, text] : files) {
        const fs::path path = dir / file;
        ASSERT_TRUE(fs::exists(path)) << path << " is not recorded: run with BURROWBAY_RECORD_SCENARIOS=" << result.name
                                      << " and check what it writes";
        EXPECT_EQ(text, ReadFile(path)) << result.name << ": " << file << " differs from " << path;
    }
}

}  // namespace scenarios
