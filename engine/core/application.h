#pragma once
// Facts about the application and the device it runs on, as the platform reports them.
#include <map>
#include <string>

namespace engine {

enum class RuntimePlatform { Android = 11, LinuxPlayer = 13 };
enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2
};
enum class SystemLanguage { English = 10, Japanese = 22, Other = 42 };

struct AppFacts {
    RuntimePlatform platform = RuntimePlatform::Android;
    bool isDevelopmentBuild = false;
    SystemLanguage systemLanguage = SystemLanguage::Japanese;
    std::string operatingSystem = "Android OS 13 / API-33";
    std::string deviceModel = "Headless Phone";
    std::string productName = "burrowbay";
    std::string identifier = "com.brightvale.burrowbay";
    std::string version = "1.0.5";
    std::string deviceUniqueIdentifier = "0000000000000000";
    NetworkReachability internetReachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    int sleepTimeout = -2;  // system setting
    int targetFrameRate = -1;
    int screenWidth = 480;  // device pixels; the layout is the 480 x 800 virtual screen
    int screenHeight = 800;
    std::string dataDir;  // resolved by the engine
    // Settings given at start ("server": the game server base URL, ...).
    std::map<std::string, std::string> config;
};

struct Application {
    static RuntimePlatform platform();
    static bool isDevelopmentBuild();
    static bool isEditor() { return false; }
    static SystemLanguage systemLanguage();
    static const std::string& operatingSystem();
    static const std::string& deviceModel();
    static const std::string& productName();
    static const std::string& identifier();
    static const std::string& version();
    static const std::string& deviceUniqueIdentifier();
    static NetworkReachability internetReachability();
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static int sleepTimeout();
    static void SetSleepTimeout(int v);
    // The data folder and, as on the phone, its subfolder "files".
    static const std::string& dataDir();
    static std::string persistentDataPath();
    static void Quit();
    static bool isQuitting();
    static AppFacts& facts();
    // A start-up setting, or "" when it was not given.
    static std::string config(const std::string& key);
};

struct Screen {
    static int width();
    static int height();
    static constexpr int kVirtualWidth = 480;
    static constexpr int kVirtualHeight = 800;
};

}  // namespace engine
