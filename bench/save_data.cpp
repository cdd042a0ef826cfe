// The save-record write: SaveData.Save (all 72 rows in one transaction, through the object-mapping
// layer, on the real user-database file) beside a bare SQLite transaction that writes the same 72
// rows with prepared statements to a file of the same schema, in the same folder, with the same
// journal and sync settings. The paired run reports the ratio of the two.
#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/engine.h"
#include "scenes/run_objects.h"
#include "storage/SaveData.h"

namespace {

std::filesystem::path BenchDir() {
    // Beside the build's other scratch files, on the disk the game's data folder uses.
    auto dir = std::filesystem::temp_directory_path() / "bb-bench-save";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

void Check(int rc, sqlite3* db, const char* what) {
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
        throw std::runtime_error(std::string(what) + ": " + sqlite3_errmsg(db));
}

// The record's two tables, written by hand.
class BareRecord {
public:
    explicit BareRecord(const std::filesystem::path& file) {
        Check(sqlite3_open(file.c_str(), &db_), db_, "open");
        Exec("PRAGMA journal_mode=DELETE");
        Exec("PRAGMA synchronous=FULL");
        Exec(
            "CREATE TABLE IF NOT EXISTS Tbl_Data_Int (Id INTEGER NOT NULL PRIMARY KEY, Data INTEGER NOT NULL DEFAULT 0)");
        Exec("CREATE TABLE IF NOT EXISTS Tbl_Data_Str (Id INTEGER NOT NULL PRIMARY KEY, Data TEXT)");
        Exec("BEGIN");
        for (int id = 0; id < 64; ++id)
            Exec("INSERT OR REPLACE INTO Tbl_Data_Int VALUES(" + std::to_string(id) + ", 0)");
        for (int id = 0; id < 8; ++id)
            Exec("INSERT OR REPLACE INTO Tbl_Data_Str VALUES(" + std::to_string(id) + ", '')");
        Exec("COMMIT");
        Check(sqlite3_prepare_v2(db_, "UPDATE Tbl_Data_Int SET Data = ? WHERE Id = ?", -1, &ints_, nullptr), db_,
              "prepare");
        Check(sqlite3_prepare_v2(db_, "UPDATE Tbl_Data_Str SET Data = ? WHERE Id = ?", -1, &strs_, nullptr), db_,
              "prepare");
    }
    ~BareRecord() {
        sqlite3_finalize(ints_);
        sqlite3_finalize(strs_);
        sqlite3_close(db_);
    }
    BareRecord(const BareRecord&) = delete;
    BareRecord& operator=(const BareRecord&) = delete;

    void Write(const std::array<int, 64>& intRows, const std::array<std::optional<std::string>, 8>& strRows) {
        Exec("BEGIN");
        for (int id = 0; id < 64; ++id) {
            sqlite3_bind_int(ints_, 1, intRows[static_cast<std::size_t>(id)]);
            sqlite3_bind_int(ints_, 2, id);
            Check(sqlite3_step(ints_), db_, "update");
            sqlite3_reset(ints_);
        }
        for (int id = 0; id < 8; ++id) {
            const auto& text = strRows[static_cast<std::size_t>(id)];
            if (text)
                sqlite3_bind_text(strs_, 1, text->c_str(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
            else
                sqlite3_bind_null(strs_, 1);
            sqlite3_bind_int(strs_, 2, id);
            Check(sqlite3_step(strs_), db_, "update");
            sqlite3_reset(strs_);
        }
        Exec("COMMIT");
    }

private:
    void Exec(const std::string& sql) {
        Check(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr), db_, sql.c_str());
    }
    sqlite3* db_ = nullptr;
    sqlite3_stmt* ints_ = nullptr;
    sqlite3_stmt* strs_ = nullptr;
};

// An engine on a fresh data folder with the start scene's run-long objects and a saved record.
struct SaveRun {
    std::filesystem::path dir = BenchDir();
    std::unique_ptr<engine::Engine> eng;
    scenes::RunObjects run;

    SaveRun() {
        engine::EngineOptions o;
        o.dataDir = dir.string();
        o.seed = 1;
        o.clock = std::make_shared<engine::ManualClock>();
        eng = std::make_unique<engine::Engine>(std::move(o));
        run = scenes::BuildRunObjects({.startMainManager = false});
        run.save->data.deviceId = "0123456789abcdef";
        run.save->data.userName = "player";
        if (!run.save->Save()) throw std::runtime_error("the first save failed");  // the rows exist from here
    }
    SaveData& save() { return *run.save; }
};

void BM_SaveDataSave(benchmark::State& state) {
    SaveRun r;
    int coins = 0;
    for (auto _ : state) {
        r.save().data.coinNum = ++coins;
        benchmark::DoNotOptimize(r.save().Save());
    }
    state.SetItemsProcessed(state.iterations() * 72);
}
BENCHMARK(BM_SaveDataSave)->Unit(benchmark::kMicrosecond);

void BM_BareSqliteTransaction(benchmark::State& state) {
    SaveRun r;
    BareRecord bare(r.dir / "bare.db");
    int coins = 0;
    for (auto _ : state) {
        r.save().data.coinNum = ++coins;
        bare.Write(SaveData::IntRows(r.save().data), SaveData::StrRows(r.save().data, coins));
    }
    state.SetItemsProcessed(state.iterations() * 72);
}
BENCHMARK(BM_BareSqliteTransaction)->Unit(benchmark::kMicrosecond);

// This thread's processor time in microseconds: the writes' own work, without the disk's sync wait.
double ThreadCpuMicros() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

// Both writes in each iteration, alternating, so disk and cache conditions are shared; the
// counters give each one's mean wall and processor time and their ratios.
void BM_SaveVsBarePaired(benchmark::State& state) {
    SaveRun r;
    BareRecord bare(r.dir / "bare.db");
    using Clock = std::chrono::steady_clock;
    Clock::duration saveWall{}, bareWall{};
    double saveCpu = 0, bareCpu = 0;
    int coins = 0;
    for (auto _ : state) {
        r.save().data.coinNum = ++coins;
        const auto t0 = Clock::now();
        const double c0 = ThreadCpuMicros();
        benchmark::DoNotOptimize(r.save().Save());
        const auto t1 = Clock::now();
        const double c1 = ThreadCpuMicros();
        bare.Write(SaveData::IntRows(r.save().data), SaveData::StrRows(r.save().data, coins));
        const auto t2 = Clock::now();
        const double c2 = ThreadCpuMicros();
        saveWall += t1 - t0;
        bareWall += t2 - t1;
        saveCpu += c1 - c0;
        bareCpu += c2 - c1;
    }
    const double n = static_cast<double>(state.iterations());
    const double saveUs = std::chrono::duration<double, std::micro>(saveWall).count() / n;
    const double bareUs = std::chrono::duration<double, std::micro>(bareWall).count() / n;
    state.counters["save_us"] = saveUs;
    state.counters["bare_us"] = bareUs;
    state.counters["ratio"] = bareUs > 0 ? saveUs / bareUs : 0;
    state.counters["save_cpu_us"] = saveCpu / n;
    state.counters["bare_cpu_us"] = bareCpu / n;
    state.counters["cpu_ratio"] = bareCpu > 0 ? saveCpu / bareCpu : 0;
}
BENCHMARK(BM_SaveVsBarePaired)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
