/*
 * Holds typed settings in memory and moves them to and from one JSON file, where each value is an
 * object with a single type tag, such as {"int": 3}. The constructor reads the file, sets a
 * damaged document aside and drops single values it cannot hold. Setters and deletes change only
 * the map and the dirty flag; Save writes the whole map through a temporary file and clears the
 * flag once the rename has worked. The static Settings functions pass each call on to the current
 * engine's store.
 */
#include "engine/store/store.h"

#include <unistd.h>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {

namespace {
// Set-aside copies kept: "<file>.damaged" is the newest, then ".damaged.2" up to this number.
constexpr int kDamagedCopies = 5;

std::string DamagedName(const std::string& path, int n) {
    return path + ".damaged" + (n == 1 ? std::string() : "." + std::to_string(n));
}

void SetAside(const std::string& path, const std::string& why) {
    // Each damaged file may be what someone needs to recover the settings: older copies move
    // down a number instead of being replaced, and only the oldest beyond the limit goes.
    std::error_code ec;
    // The oldest copy goes first to free its name, then the loop runs from high to low so that no
    // rename lands on a copy still to be moved: 4 becomes 5, 3 becomes 4, 2 becomes 3, and the
    // plain ".damaged" becomes ".damaged.2".
    std::filesystem::remove(DamagedName(path, kDamagedCopies), ec);
    for (int n = kDamagedCopies - 1; n >= 1; --n) {
        if (std::filesystem::exists(DamagedName(path, n), ec))
            std::filesystem::rename(DamagedName(path, n), DamagedName(path, n + 1), ec);
    }
    const std::string aside = DamagedName(path, 1);
    std::filesystem::rename(path, aside, ec);
    Log::Warning("the settings file " + path + " is damaged (" + why + "); it was set aside as " + aside +
                 " and the settings start empty");
}
// Expects a JSON integer. The parser keeps non-negative numbers as unsigned, and those are
// compared unsigned: 18446744073709551615 read as a signed 64-bit number would turn into -1 and
// seem to fit. Negative numbers take the signed path, so -3000000000 is refused by the lower
// limit.
bool FitsInt(const nlohmann::json& n) {
    if (n.is_number_unsigned())
        return n.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    const std::int64_t i = n.get<std::int64_t>();
    return i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max();
}
}  // namespace

SettingsStore::SettingsStore(std::string path) : path_(std::move(path)) {
    std::ifstream in(path_, std::ios::binary);
    if (!in) return;
    std::stringstream ss;
    ss << in.rdbuf();
    in.close();
    // With exceptions turned off, broken JSON comes back as a discarded value, which the next
    // check treats like a document of the wrong shape.
    nlohmann::json doc = nlohmann::json::parse(ss.str(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("values") || !doc["values"].is_object()) {
        SetAside(path_, "not a settings document");
        return;
    }
    // Loading fills the map directly instead of through the setters, so a freshly read store is
    // not dirty, even when values were dropped.
    for (auto& [key, v] : doc["values"].items()) {
        // A value of a shape or type the store does not hold is left out and gone with the next
        // save: say which, once, as the file is read.
        if (!v.is_object() || v.size() != 1) {
            Log::Warning("the settings value " + key + " is not a typed value and was dropped");
            continue;
        }
        if (v.contains("int") && v["int"].is_number_integer()) {
            // Read wide and checked: a number beyond int would wrap to another value and be saved so.
            const auto& n = v["int"];
            if (FitsInt(n))
                values_[key] = static_cast<int>(n.get<std::int64_t>());
            else
                Log::Warning("the settings value " + key + " is out of range and was dropped");
        } else if (v.contains("float") && v["float"].is_number()) {
            // A whole number under "float" is accepted too. The range is checked as a double,
            // before the narrowing.
            double d = v["float"].get<double>();
            // A value a float cannot hold would come back as infinity and be lost on the next save.
            if (std::isfinite(d) && std::fabs(d) <= std::numeric_limits<float>::max())
                values_[key] = static_cast<float>(d);
            else
                Log::Warning("the settings value " + key + " is out of range and was dropped");
        } else if (v.contains("text") && v["text"].is_string()) {
            values_[key] = v["text"].get<std::string>();
        } else {
            Log::Warning("the settings value " + key + " has the wrong type and was dropped");
        }
    }
}

void SettingsStore::SetInt(const std::string& key, int v) {
    values_[key] = v;
    dirty_ = true;
}
// JSON has no infinity or NaN, so such a value could not survive a save. A refused call leaves the
// earlier value under the key and the dirty flag as they were.
void SettingsStore::SetFloat(const std::string& key, float v) {
    if (!std::isfinite(v)) {
        Log::Warning("the settings value " + key + " is not a finite number and was not stored");
        return;
    }
    values_[key] = v;
    dirty_ = true;
}
void SettingsStore::SetString(const std::string& key, const std::string& v) {
    values_[key] = v;
    dirty_ = true;
}

// The getters do not convert between types: a key holding the float 2.0 gives the default here,
// just as a missing key does. HasKey still reports such a key as present.
int SettingsStore::GetInt(const std::string& key, int def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    if (auto* i = std::get_if<int>(&it->second)) return *i;
    return def;
}
float SettingsStore::GetFloat(const std::string& key, float def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    if (auto* f = std::get_if<float>(&it->second)) return *f;
    return def;
}
std::string SettingsStore::GetString(const std::string& key, const std::string& def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    return def;
}
bool SettingsStore::HasKey(const std::string& key) const { return values_.count(key) > 0; }
// Deleting a key that is not there does not mark the store dirty, and does not clear a mark set
// earlier.
void SettingsStore::DeleteKey(const std::string& key) { dirty_ |= values_.erase(key) > 0; }
void SettingsStore::DeleteAll() {
    values_.clear();
    dirty_ = true;
}

bool SettingsStore::Save() {
    nlohmann::json values = nlohmann::json::object();
    for (auto& [k, v] : values_) {
        if (auto* i = std::get_if<int>(&v))
            values[k] = {{"int", *i}};
        else if (auto* f = std::get_if<float>(&v))
            values[k] = {{"float", *f}};
        else
            values[k] = {{"text", std::get<std::string>(v)}};
    }
    nlohmann::json doc = {{"version", 1}, {"values", values}};
    // Text that is not valid UTF-8 is kept with replacement characters rather than failing the save.
    std::string text = doc.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
    // The temporary file sits beside the real one, so the rename stays within one folder and can
    // replace the old file in a single step.
    std::string tmp = path_ + ".tmp";
    FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) {
        Log::Error("cannot write the settings file " + tmp);
        return false;
    }
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    // The call stands before "&& ok" in these lines so that it runs even after an earlier failure;
    // the other way round, a short write would skip fclose and leak the handle.
    ok = std::fflush(f) == 0 && ok;
    ok = ::fsync(fileno(f)) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    // After a failed write the rename is not tried, so the old file stays in place and only the
    // temporary one is removed.
    if (!ok || std::rename(tmp.c_str(), path_.c_str()) != 0) {
        Log::Error("cannot save the settings file " + path_);
        std::remove(tmp.c_str());
        return false;
    }
    dirty_ = false;
    return true;
}

SettingsStore& Settings::store() { return Engine::Current().store(); }
void Settings::SetInt(const std::string& key, int v) { store().SetInt(key, v); }
void Settings::SetFloat(const std::string& key, float v) { store().SetFloat(key, v); }
void Settings::SetString(const std::string& key, const std::string& v) { store().SetString(key, v); }
int Settings::GetInt(const std::string& key, int def) { return store().GetInt(key, def); }
float Settings::GetFloat(const std::string& key, float def) { return store().GetFloat(key, def); }
std::string Settings::GetString(const std::string& key, const std::string& def) { return store().GetString(key, def); }
bool Settings::HasKey(const std::string& key) { return store().HasKey(key); }
void Settings::DeleteKey(const std::string& key) { store().DeleteKey(key); }
void Settings::DeleteAll() { store().DeleteAll(); }
bool Settings::Save() { return store().Save(); }

}  // namespace engine
