/*
 * Static accessors that forward to the AppFacts held by the current engine. Nothing is stored
 * here, so each call reads or writes the record of whichever engine is current at that moment. A
 * running engine is required, because Engine::Current aborts the process when there is none.
 */
#include "engine/core/application.h"

#include "engine/core/engine.h"

namespace engine {

// The reference points into the engine, as do the strings returned by reference below, so none of
// them may be kept beyond that engine's life.
AppFacts& Application::facts() { return Engine::Current().app(); }
RuntimePlatform Application::platform() { return facts().platform; }
bool Application::isDevelopmentBuild() { return facts().isDevelopmentBuild; }
SystemLanguage Application::systemLanguage() { return facts().systemLanguage; }
const std::string& Application::operatingSystem() { return facts().operatingSystem; }
const std::string& Application::deviceModel() { return facts().deviceModel; }
const std::string& Application::productName() { return facts().productName; }
const std::string& Application::identifier() { return facts().identifier; }
const std::string& Application::version() { return facts().version; }
const std::string& Application::deviceUniqueIdentifier() { return facts().deviceUniqueIdentifier; }
NetworkReachability Application::internetReachability() { return facts().internetReachability; }
int Application::targetFrameRate() { return facts().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { facts().targetFrameRate = fps; }
int Application::sleepTimeout() { return facts().sleepTimeout; }
void Application::SetSleepTimeout(int v) { facts().sleepTimeout = v; }
const std::string& Application::dataDir() { return facts().dataDir; }
// The suffix must match the folder the Engine constructor creates.
std::string Application::persistentDataPath() { return facts().dataDir + "/files"; }
void Application::Quit() { Engine::Current().Quit(); }
bool Application::isQuitting() { return Engine::Current().quitting(); }

std::string Application::config(const std::string& key) {
    auto& c = facts().config;
    // Uses find because operator[] would add an empty entry for each unknown key.
    auto it = c.find(key);
    return it == c.end() ? std::string() : it->second;
}

int Screen::width() { return Application::facts().screenWidth; }
int Screen::height() { return Application::facts().screenHeight; }

}  // namespace engine
