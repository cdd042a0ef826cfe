#pragma once
// The key-value settings store: int, float and text values by key, kept in one file.
#include <map>
#include <string>
#include <variant>

namespace engine {

class SettingsStore {
public:
    // Loads the file if it exists; a damaged one is set aside ("<file>.damaged", earlier copies
    // moved to ".damaged.2" .. ".damaged.5") and the store starts empty. A value the store cannot
    // hold (a whole number beyond int, a float beyond float) is dropped with a warning.
    explicit SettingsStore(std::string path);
    void SetInt(const std::string& key, int v);
    void SetFloat(const std::string& key, float v);
    void SetString(const std::string& key, const std::string& v);
    int GetInt(const std::string& key, int def = 0) const;
    float GetFloat(const std::string& key, float def = 0) const;
    std::string GetString(const std::string& key, const std::string& def = "") const;
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();
    // Writes every value to the file. What it guarantees:
    //   - the file is whole: the values go to "<path>.tmp", are flushed and fsync'ed, and only then
    //     renamed over the old file, so a crash or a full disk leaves the old file or the new one,
    //     never a part of either;
    //   - on false (logged) the old file is untouched, the values stay in memory and dirty() stays
    //     true, so a later Save can try again.
    // What it does not: the folder is not fsync'ed, so a power cut just after a true result may
    // still bring back the previous file; texts that are not well-formed UTF-8 are written with
    // U+FFFD in their place (as engine/core/utf8.h reads them); nothing saves on its own except
    // Engine::Pause and Engine::Quit; one store is for the main thread only.
    [[nodiscard]] bool Save();
    const std::string& path() const { return path_; }
    bool dirty() const { return dirty_; }

private:
    using Value = std::variant<int, float, std::string>;
    std::string path_;
    std::map<std::string, Value> values_;
    bool dirty_ = false;
};

// Reads and writes the current engine's store.
struct Settings {
    static void SetInt(const std::string& key, int v);
    static void SetFloat(const std::string& key, float v);
    static void SetString(const std::string& key, const std::string& v);
    static int GetInt(const std::string& key, int def = 0);
    static float GetFloat(const std::string& key, float def = 0);
    static std::string GetString(const std::string& key, const std::string& def = "");
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    [[nodiscard]] static bool Save();
    static SettingsStore& store();
};

}  // namespace engine
