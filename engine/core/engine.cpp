/*
 * Builds and tears down an engine, registers its services, and keeps the pointer through which
 * global calls find the current one. Engines nest: the constructor remembers the previous engine
 * and the destructor restores it, so they must be destroyed in the reverse order of making.
 * Services sit in one list that owns them in creation order and in another, sorted by rank, for
 * the frame phases.
 */
#include "engine/core/engine.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <random>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/main_thread.h"
#include "engine/core/static_reset.h"

namespace engine {

namespace {
Engine* g_current = nullptr;

// The first non-empty source wins; testing *v makes a variable set to nothing count as unset. The
// relative fallback means the result is never empty.
std::string ResolveDataDir(const std::string& given) {
    if (!given.empty()) return given;
    if (const char* v = std::getenv("BURROWBAY_DATA_DIR"); v && *v) return v;
    if (const char* v = std::getenv("XDG_DATA_HOME"); v && *v) return std::string(v) + "/burrowbay";
    if (const char* v = std::getenv("HOME"); v && *v) return std::string(v) + "/.local/share/burrowbay";
    return "./burrowbay-data";
}

// An installed program finds its assets beside it: <prefix>/bin/burrowbay reads
// <prefix>/share/burrowbay/assets. Empty when there is no such folder (a build tree, a test).
std::string InstalledAssetsDir() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    // The first parent_path drops the program's name, the second its bin folder.
    const std::filesystem::path dir = exe.parent_path().parent_path() / "share" / "burrowbay" / "assets";
    return std::filesystem::is_directory(dir, ec) ? dir.string() : std::string();
}

// tm_gmtoff is in seconds east of UTC and includes daylight saving in force now: 32400 becomes
// 540. The constructor reads it once, so a later zone change is not followed.
int SystemTimeZoneOffsetMinutes() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<int>(local.tm_gmtoff / 60);
}

}  // namespace

// Aborts instead of returning null, so callers can use the reference unchecked. Where there may be
// no engine, use TryCurrent.
Engine& Engine::Current() {
    if (!g_current) {
        Log::Error("no engine is running");
        std::abort();
    }
    return *g_current;
}

Engine* Engine::TryCurrent() { return g_current; }

void Engine::BecomeCurrent() { g_current = this; }

void Engine::RequireMainThreadToMake(const char* serviceType) {
    if (!MainThread::IsMainThread())
        throw std::logic_error(std::string("engine: the service ") + serviceType +
                               " is made on first use, which only the main thread may do");
}

void Engine::AddService(std::type_index key, std::unique_ptr<EngineService> service) {
    EngineService* s = service.get();
    {
        std::lock_guard<std::mutex> lock(servicesMutex_);
        // The size before the push is the slot the service will fill. Both changes happen under
        // one lock, so a lookup from another thread never meets an index without its slot.
        // Removing a slot from the middle would make later indexes name the wrong service.
        serviceIndex_[key] = services_.size();
        services_.push_back(std::move(service));
    }
    // The phase under way walks servicesByRank_; a service made inside it joins once it is over.
    if (inPhase_)
        servicesMadeInPhase_.push_back(s);
    else
        InsertByRank(s);
}

void Engine::InsertByRank(EngineService* s) {
    // upper_bound places the newcomer after those of equal rank, which keeps them in creation
    // order.
    auto at = std::upper_bound(servicesByRank_.begin(), servicesByRank_.end(), s,
                               [](const EngineService* a, const EngineService* b) { return a->rank() < b->rank(); });
    servicesByRank_.insert(at, s);
}

Engine::Engine(EngineOptions options) : app_(std::move(options.app)) {
    previous_ = g_current;
    g_current = this;
    MainThread::MarkMainThread();
    MainThread::Clear();
    StaticReset::ResetAll();

    // options.dataDir comes first, then the one in the app facts, then the environment.
    // options.app has been moved from, so app_ is read here.
    app_.dataDir = ResolveDataDir(options.dataDir.empty() ? app_.dataDir : options.dataDir);
    std::error_code ec;
    // A failure is only logged, and construction goes on.
    std::filesystem::create_directories(app_.dataDir + "/files", ec);
    if (ec) Log::Error("cannot create the data folder " + app_.dataDir + ": " + ec.message());
    store_ = std::make_unique<SettingsStore>(app_.dataDir + "/settings.json");

    // Ownership is shared, so a caller can keep its pointer to a ManualClock and move time from
    // outside.
    clock_ = options.clock ? options.clock : std::make_shared<SystemClock>();
    // Tests whether a seed was given, not its value, so 0 is a valid seed. Otherwise two 32-bit
    // draws fill the 64 bits.
    const uint64_t seed =
        options.seed ? *options.seed : (static_cast<uint64_t>(std::random_device{}()) << 32) ^ std::random_device{}();
    random_.Seed(seed);
    looksRandom_.Seed(RandomSource::LooksSeed(seed));
    timeZoneOffsetMinutes = SystemTimeZoneOffsetMinutes();

    assetRoots_ = options.assetRoots;
    // Roots given by the caller replace the defaults entirely. Among the defaults, each one found
    // is added, unlike the data folder, where the first wins.
    if (assetRoots_.empty()) {
        if (const char* v = std::getenv("BURROWBAY_ASSETS_DIR"); v && *v) assetRoots_.push_back(v);
        if (std::string installed = InstalledAssetsDir(); !installed.empty()) assetRoots_.push_back(installed);
#ifdef BB_GENERATED_ASSETS_DIR
        assetRoots_.push_back(BB_GENERATED_ASSETS_DIR);
#endif
#ifdef BB_ASSETS_DIR
        assetRoots_.push_back(BB_ASSETS_DIR);
#endif
    }

    routines_ = std::make_unique<RoutineScheduler>(*this);
    // The two special scenes stay out of scenes_, and their negative handles cannot clash with
    // ordinary ones, which count up from 1.
    survivors_ = std::make_unique<Scene>();
    survivors_->name = "DontDestroyOnLoad";
    survivors_->handle = -1;
    survivors_->isLoaded = true;
    assets_ = std::make_unique<Scene>();
    assets_->name = "";
    assets_->handle = -2;
    assets_->isAssets = true;
    auto first = std::make_unique<Scene>();
    first->name = "";
    first->handle = nextSceneHandle_++;
    first->isLoaded = true;
    active_ = first.get();
    scenes_.push_back(std::move(first));
}

Engine::~Engine() {
    // Like the process ending: objects go without game moments (Quit is the orderly way out).
    destroyingAll_ = true;
    routines_->StopEverything();
    // Every scene is emptied before any Scene is freed, and services go later still, so they
    // outlive the scenes' objects.
    for (auto& s : scenes_) s->roots.clear();
    survivors_->roots.clear();
    assets_->roots.clear();
    scenes_.clear();
    survivors_->roots.clear();
    servicesByRank_.clear();
    servicesMadeInPhase_.clear();
    // Reset explicitly from the back, since clear() promises no such order. Slots are emptied, not
    // removed, so the indexes of services still alive stay right.
    for (auto it = services_.rbegin(); it != services_.rend(); ++it) it->reset();
    services_.clear();
    MainThread::Clear();
    StaticReset::ResetAll();
    // Restored last, so that code run by the teardown above still finds this engine through
    // Current.
    g_current = previous_;
}

// ---- free functions ----

GameObject* Instantiate(const GameObject* original, GameObject* parent, bool worldPositionStays) {
    return Engine::Current().Instantiate(original, parent, worldPositionStays);
}
void Destroy(Object* obj, float delay) { Engine::Current().Destroy(obj, delay); }
void DestroyImmediate(Object* obj) { Engine::Current().DestroyImmediate(obj); }
void DontDestroyOnLoad(GameObject* go) { Engine::Current().DontDestroyOnLoad(go); }
// The task is queued on the engine current now, not on the one current when it falls due.
void DelayTask(double seconds, std::function<void()> fn) { Engine::Current().DelayTask(seconds, std::move(fn)); }

}  // namespace engine
