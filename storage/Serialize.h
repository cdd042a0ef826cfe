#pragma once
// The serialise-and-encrypt store over a settings file of its own (dormant: nothing in the game stores
// in it). A record is written as JSON by field name, then Base64, then encrypted with Security's
// default password; so loading never runs a type-driven binary decoder over stored bytes.
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/json/json.h"
#include "engine/store/store.h"
#include "storage/secure/CipherCore.h"
#include "storage/secure/Security.h"

namespace Brightvale::Basic::Data {

class Serialize {
public:
    enum class Key : int { SaveData_Emberhoard = 0, StageStarsData = 1 };

    // The settings file: "serialize.settings" in the data folder, opened on first use.
    static engine::SettingsStore& File();

    template <class T>
    static void Save(const std::string& key, const T* serializableObject) {
        if (!serializableObject) {
            engine::Log::Info("serializableObjectが設定されていません。");
            return;
        }
        std::string json = engine::json::Write(*serializableObject);
        std::string base64 = storage::secure::Base64Encode(storage::secure::ToBytes(json));
        File().SetString(key, Security::EncryptString(base64));
    }
    template <class T>
    static void Save(const std::string& key, const T& serializableObject) {
        Save(key, &serializableObject);
    }

    // Nothing when the key is missing or its value does not decrypt and read as a T.
    template <class T>
    static std::optional<T> Load(const std::string& key) {
        if (!File().HasKey(key)) return std::nullopt;
        try {
            auto json = storage::secure::Base64Decode(Security::DecryptString(File().GetString(key)));
            T value{};
            std::string error;
            if (json && engine::json::Read(storage::secure::ToText(*json), value, &error)) return value;
            engine::Log::Warning("Serialize: " + key + " does not read: " + error);
        } catch (const std::exception& e) {
            engine::Log::Warning("Serialize: " + key + " does not decrypt: " + e.what());
        }
        return std::nullopt;
    }

    // Writes the settings file's pending values.
    static void Commit();
};

}  // namespace Brightvale::Basic::Data
