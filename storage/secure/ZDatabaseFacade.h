#pragma once
// The static face of the encrypted store, plain values only, with JSON records by field name.
#include <optional>
#include <string>
#include <type_traits>

#include "engine/core/log.h"
#include "engine/json/json.h"
#include "storage/secure/ZDatabase.h"

namespace Brightvale::Basic::Data {

class ZDatabase {
public:
    using Bytes = storage::secure::Bytes;
    using Store = ::ZDatabase;

    static bool LoadBool(const std::string& key, bool defaultValue) { return Store::ReadBool(key, defaultValue); }
    static std::optional<Bytes> LoadBytes(const std::string& key) { return Store::ReadBytes(key); }
    static float LoadFloat(const std::string& key, float defaultValue) { return Store::ReadFloat(key, defaultValue); }
    static int LoadInt(const std::string& key, int defaultValue) { return Store::ReadInt(key, defaultValue); }
    static std::string LoadString(const std::string& key) { return Store::ReadString(key); }
    static engine::media::Texture* LoadEngineTexture(const std::string& key) { return Store::ReadTexture(key); }
    static engine::Vector2 LoadVector2(const std::string& key) { return Store::ReadVector2(key); }
    static engine::Vector3 LoadVector3(const std::string& key) { return Store::ReadVector3(key); }
    static engine::Vector4 LoadVector4(const std::string& key) { return Store::ReadVector4(key); }

    // The plain text under the key read as JSON into a T; defaultValue when empty, missing or unreadable.
    template <class T>
    static T Load(const std::string& key, const T& defaultValue) {
        std::string text = Store::ReadString(key);
        if (text.empty()) return defaultValue;
        T value{};
        if (!engine::json::Read(text, value)) {
            engine::Log::Info("読み込みに失敗しました。");
            return defaultValue;
        }
        return value;
    }

    // Writes a plain value, or any other record as JSON. The log line names the key only: stored
    // values may be secrets.
    template <class T>
    static void Save(const std::string& key, const T* data) {
        if (key.empty()) engine::Log::Info("keyが設定されていません。");
        if (!data) {
            engine::Log::Info("dataが設定されていません。");
            return;
        }
        try {
            if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, float> || std::is_same_v<T, int> ||
                          std::is_same_v<T, std::string> || std::is_same_v<T, Bytes> ||
                          std::is_same_v<T, engine::Vector2> || std::is_same_v<T, engine::Vector3> ||
                          std::is_same_v<T, engine::Vector4> || std::is_same_v<T, engine::media::Texture>) {
                if constexpr (std::is_same_v<T, std::string>)
                    Store::Write(key, std::string_view(*data));
                else
                    Store::Write(key, *data);
            } else if constexpr (engine::json::Record<T>) {
                std::string json = engine::json::Write(*data);
                if (json.empty()) {
                    engine::Log::Info("jsonの生成に失敗しました。");
                    return;
                }
                Store::Write(key, std::string_view(json));
            } else {
                return;  // a kind the store does not keep
            }
            engine::Log::Info("Key : " + key);
        } catch (const std::exception&) {
            engine::Log::Info("dataの保存に失敗しました。");
        }
    }
    template <class T>
    static void Save(const std::string& key, const T& data) {
        Save(key, &data);
    }
};

}  // namespace Brightvale::Basic::Data
