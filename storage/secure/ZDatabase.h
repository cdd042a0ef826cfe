#pragma once
// An encrypted key-value store over the engine's settings store (dormant: no scene carries it). Each
// value kind has a plain and an encrypted form under the same keys; vectors use one key per component
// ("V1_" + name ...), pictures three (name, "T2DW_" + name, "T2DH_" + name). Every write saves the
// settings store at once; a read of a missing key gives its default, never an error.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/media/texture.h"
#include "storage/secure/Guid.h"
#include "storage/secure/RijndaelCrypt.h"
#include "storage/secure/SceneSingleton.h"

class ZDatabase : public SceneSingleton<ZDatabase> {
    ENGINE_COMPONENT(ZDatabase)
public:
    using Bytes = storage::secure::Bytes;
    using Guid = storage::secure::Guid;

    // The store's password, a setting: the built-in form is two GUIDs written in braces (76
    // characters). Empty until the game sets it; without it the encrypted forms raise.
    static inline std::string DBKeyStr;

    static inline const std::string STR_PrefixFormat = "{0}{1}";
    static inline const std::string PrefixV1 = "V1_";
    static inline const std::string PrefixV2 = "V2_";
    static inline const std::string PrefixV3 = "V3_";
    static inline const std::string PrefixV4 = "V4_";
    static inline const std::string PrefixT2DHeight = "T2DH_";
    static inline const std::string PrefixT2DWidth = "T2DW_";

    void OnCreate() override;
    void OnFirstFrame() override;

    // Fewer than 32 bytes: "Database key must be at least 32 bytes".
    void ChangeDBKey(const Bytes& newKey);

    void WriteEnc(const std::string& fieldName, std::string_view value);
    void WriteEnc(const std::string& fieldName, const char* value) { WriteEnc(fieldName, std::string_view(value)); }
    void WriteEnc(const std::string& fieldName, int value);
    void WriteEnc(const std::string& fieldName, float value);
    void WriteEnc(const std::string& fieldName, bool value);
    void WriteEnc(const std::string& fieldName, engine::Vector2 value);
    void WriteEnc(const std::string& fieldName, engine::Vector3 value);
    void WriteEnc(const std::string& fieldName, engine::Vector4 value);
    void WriteEnc(const std::string& fieldName, const Bytes& value);
    void WriteEnc(const std::string& fieldName, const Guid& value);

    std::string ReadEncString(const std::string& fieldName) const;
    int ReadEncInt(const std::string& fieldName, int defaultValue) const;
    float ReadEncFloat(const std::string& fieldName, float defaultValue) const;
    bool ReadEncBool(const std::string& fieldName, bool defaultValue) const;
    engine::Vector2 ReadEncVector2(const std::string& fieldName) const;
    engine::Vector3 ReadEncVector3(const std::string& fieldName) const;
    engine::Vector4 ReadEncVector4(const std::string& fieldName) const;
    std::optional<Bytes> ReadEncBytes(const std::string& fieldName) const;
    std::optional<Guid> ReadEncGuid(const std::string& fieldName) const;

    static void Write(const std::string& fieldName, std::string_view value);
    static void Write(const std::string& fieldName, const char* value) { Write(fieldName, std::string_view(value)); }
    static void Write(const std::string& fieldName, int value);
    static void Write(const std::string& fieldName, float value);
    static void Write(const std::string& fieldName, bool value);
    static void Write(const std::string& fieldName, engine::Vector2 value);
    static void Write(const std::string& fieldName, engine::Vector3 value);
    static void Write(const std::string& fieldName, engine::Vector4 value);
    static void Write(const std::string& fieldName, const Bytes& value);
    static void Write(const std::string& fieldName, const Guid& value);
    // The picture's PNG as Base64, with its width and height.
    static void Write(const std::string& fieldName, const engine::media::Texture& value);

    static std::string ReadString(const std::string& fieldName);
    static int ReadInt(const std::string& fieldName, int defaultValue);
    static float ReadFloat(const std::string& fieldName, float defaultValue);
    static bool ReadBool(const std::string& fieldName, bool defaultValue);
    static engine::Vector2 ReadVector2(const std::string& fieldName);
    static engine::Vector3 ReadVector3(const std::string& fieldName);
    static engine::Vector4 ReadVector4(const std::string& fieldName);
    static std::optional<Bytes> ReadBytes(const std::string& fieldName);
    static std::optional<Guid> ReadGuid(const std::string& fieldName);
    // A new texture of the stored size with the stored picture; nothing when any key is missing or the picture is damaged.
    static engine::media::Texture* ReadTexture(const std::string& fieldName);

private:
    const RijndaelCrypt& Crypt() const;
    void WriteCipher(const std::string& key, std::string_view plain);
    std::optional<std::string> ReadCipher(const std::string& key) const;
    std::optional<float> ReadCipherFloat(const std::string& key) const;

    std::optional<RijndaelCrypt> crypt;
};
