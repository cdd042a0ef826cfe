/*
 * Keeps game values in the engine's settings store along two parallel paths, one plain and one
 * encrypted. On the encrypted path a value is first turned into text, then WriteCipher encrypts
 * and stores it; ReadCipher reverses this and the typed readers parse the text. The plain path is
 * static and mostly uses the store's own typed setters, so a value has to be read back in the form
 * it was written in. Both paths share key names, so the later write to a name replaces the earlier
 * one. The cipher is built from DBKeyStr in OnCreate, so the password must be set before that, or
 * a key given later through ChangeDBKey.
 */
#include "storage/secure/ZDatabase.h"

#include <charconv>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/store/store.h"

namespace {

using engine::Settings;

std::string Key(const std::string& prefix, const std::string& name) { return prefix + name; }

// Without a precision argument to_chars writes the shortest text that parses back to the same
// float, whatever the locale, so ParseNumber restores the exact value. The longest such text fits
// easily in 32 characters.
std::string FloatText(float v) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// Accepts a text only when the number fills it completely: "12" gives 12, while "12x", " 12", an
// empty text and an out-of-range number give nothing.
template <class N>
std::optional<N> ParseNumber(std::string_view text) {
    N v{};
    auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    if (r.ec != std::errc() || r.ptr != text.data() + text.size()) return std::nullopt;
    return v;
}

// Index i is the prefix of component i (x, y, z, w). The order must stay, or vectors already
// stored would come back with their components swapped.
const std::string* const kPrefixes[] = {&ZDatabase::PrefixV1, &ZDatabase::PrefixV2, &ZDatabase::PrefixV3,
                                        &ZDatabase::PrefixV4};

void SaveStore() {
    // A failed save is only logged; the new value has already been handed to the settings store
    // and the caller is not told.
    if (!Settings::Save()) engine::Log::Warning("ZDatabase: the settings store could not be saved");
}

// Plain vector components: every component key present, else the zero vector.
template <size_t N>
std::optional<std::array<float, N>> ReadPlainComponents(const std::string& name) {
    std::array<float, N> out{};
    for (size_t i = 0; i < N; ++i) {
        std::string key = Key(*kPrefixes[i], name);
        // One absent component rejects the whole vector, so a two-component value read as three
        // gives zero instead of a mix.
        if (!Settings::HasKey(key)) return std::nullopt;
        out[i] = Settings::GetFloat(key);
    }
    return out;
}

template <size_t N>
void WritePlainComponents(const std::string& name, const std::array<float, N>& c) {
    // All components are set first and saved once afterwards, unlike the encrypted vectors, which
    // save after each component.
    for (size_t i = 0; i < N; ++i) Settings::SetFloat(Key(*kPrefixes[i], name), c[i]);
    SaveStore();
}

}  // namespace

void ZDatabase::OnCreate() {
    SceneSingleton<ZDatabase>::OnCreate();
    try {
        // A password the cipher refuses must not stop start-up. The error is logged, crypt stays
        // empty, and later encrypted writes raise in Crypt().
        crypt.emplace(std::string_view(DBKeyStr));
    } catch (const std::exception& e) {
        crypt.reset();
        engine::Log::Error(std::string("ZDatabase: no usable store password: ") + e.what());
    }
}

void ZDatabase::OnFirstFrame() { engine::DontDestroyOnLoad(gameObject()); }

void ZDatabase::ChangeDBKey(const Bytes& newKey) {
    // Raised before crypt is touched, so a short key leaves the former one in use. A successful
    // change does not re-encrypt what is already stored.
    if (newKey.size() < 32) throw storage::secure::ArgumentError("Database key must be at least 32 bytes", "newKey");
    crypt.emplace(newKey);
}

const RijndaelCrypt& ZDatabase::Crypt() const {
    // The single gate to the cipher. ReadCipher relies on the type being logic_error to tell a
    // missing key from damaged data.
    if (!crypt) throw std::logic_error("Password is null or is less than 16 bytes");
    return *crypt;
}

void ZDatabase::WriteCipher(const std::string& key, std::string_view plain) {
    // Encryption runs before SetString is entered, so when it raises, the value stored earlier is
    // untouched.
    Settings::SetString(key, Crypt().EncryptToString(plain));
    SaveStore();
}

std::optional<std::string> ZDatabase::ReadCipher(const std::string& key) const {
    if (!Settings::HasKey(key)) return std::nullopt;
    std::string stored = Settings::GetString(key);
    // An empty entry counts as missing. Both early returns come before Crypt(), so reading an
    // absent name works even without a password.
    if (stored.empty()) return std::nullopt;
    try {
        return Crypt().DecryptToString(std::string_view(stored));
    } catch (const std::logic_error&) {
        throw;  // no key: the caller's mistake, as for writes
    } catch (const std::exception& e) {
        engine::Log::Warning("ZDatabase: " + key + " is damaged: " + e.what());
        return std::nullopt;
    }
}

std::optional<float> ZDatabase::ReadCipherFloat(const std::string& key) const {
    auto text = ReadCipher(key);
    // Text that decrypts but is not a complete number gives nothing, just like a missing key.
    return text ? ParseNumber<float>(*text) : std::nullopt;
}

void ZDatabase::WriteEnc(const std::string& fieldName, std::string_view value) { WriteCipher(fieldName, value); }
void ZDatabase::WriteEnc(const std::string& fieldName, int value) { WriteCipher(fieldName, std::to_string(value)); }
void ZDatabase::WriteEnc(const std::string& fieldName, float value) { WriteCipher(fieldName, FloatText(value)); }
void ZDatabase::WriteEnc(const std::string& fieldName, bool value) { WriteCipher(fieldName, value ? "1" : "0"); }
void ZDatabase::WriteEnc(const std::string& fieldName, engine::Vector2 value) {
    WriteCipher(Key(PrefixV1, fieldName), FloatText(value.x));
    WriteCipher(Key(PrefixV2, fieldName), FloatText(value.y));
}
void ZDatabase::WriteEnc(const std::string& fieldName, engine::Vector3 value) {
    // Each size builds on the smaller one: (1, 2, 3) under "pos" becomes V1_pos "1", V2_pos "2"
    // and V3_pos "3", each encrypted and saved on its own.
    WriteEnc(fieldName, engine::Vector2(value.x, value.y));
    WriteCipher(Key(PrefixV3, fieldName), FloatText(value.z));
}
void ZDatabase::WriteEnc(const std::string& fieldName, engine::Vector4 value) {
    WriteEnc(fieldName, engine::Vector3(value.x, value.y, value.z));
    WriteCipher(Key(PrefixV4, fieldName), FloatText(value.w));
}
void ZDatabase::WriteEnc(const std::string& fieldName, const Bytes& value) {
    // The bytes become Base64 text before encryption, and ReadEncBytes decodes them after
    // decryption.
    WriteCipher(fieldName, storage::secure::Base64Encode(value));
}
void ZDatabase::WriteEnc(const std::string& fieldName, const Guid& value) { WriteCipher(fieldName, value.ToString()); }

std::string ZDatabase::ReadEncString(const std::string& fieldName) const { return ReadCipher(fieldName).value_or(""); }
int ZDatabase::ReadEncInt(const std::string& fieldName, int defaultValue) const {
    auto text = ReadCipher(fieldName);
    // The default covers a missing key, a damaged entry and a text that is not an int.
    return text ? ParseNumber<int>(*text).value_or(defaultValue) : defaultValue;
}
float ZDatabase::ReadEncFloat(const std::string& fieldName, float defaultValue) const {
    return ReadCipherFloat(fieldName).value_or(defaultValue);
}
bool ZDatabase::ReadEncBool(const std::string& fieldName, bool defaultValue) const {
    auto text = ReadCipher(fieldName);
    // Only "1" is true. Any other text that decrypts gives false, not the default.
    return text ? *text == "1" : defaultValue;
}
engine::Vector2 ZDatabase::ReadEncVector2(const std::string& fieldName) const {
    auto x = ReadCipherFloat(Key(PrefixV1, fieldName)), y = ReadCipherFloat(Key(PrefixV2, fieldName));
    return x && y ? engine::Vector2(*x, *y) : engine::Vector2::zero();
}
engine::Vector3 ZDatabase::ReadEncVector3(const std::string& fieldName) const {
    auto z = ReadCipherFloat(Key(PrefixV3, fieldName));
    // x and y are checked here because ReadEncVector2 turns a missing half into (0, 0), which
    // would otherwise come back as (0, 0, z) instead of the zero vector.
    if (!z || !ReadCipher(Key(PrefixV1, fieldName)) || !ReadCipher(Key(PrefixV2, fieldName)))
        return engine::Vector3::zero();
    auto xy = ReadEncVector2(fieldName);
    return {xy.x, xy.y, *z};
}
engine::Vector4 ZDatabase::ReadEncVector4(const std::string& fieldName) const {
    auto w = ReadCipherFloat(Key(PrefixV4, fieldName));
    // The same check one size up: without it a missing part would give (0, 0, 0, w).
    if (!w || !ReadCipher(Key(PrefixV3, fieldName)) || !ReadCipher(Key(PrefixV1, fieldName)) ||
        !ReadCipher(Key(PrefixV2, fieldName)))
        return engine::Vector4::zero();
    auto xyz = ReadEncVector3(fieldName);
    return {xyz.x, xyz.y, xyz.z, *w};
}
std::optional<ZDatabase::Bytes> ZDatabase::ReadEncBytes(const std::string& fieldName) const {
    auto text = ReadCipher(fieldName);
    return text ? storage::secure::Base64Decode(*text) : std::nullopt;
}
std::optional<ZDatabase::Guid> ZDatabase::ReadEncGuid(const std::string& fieldName) const {
    auto text = ReadCipher(fieldName);
    return text ? Guid::Parse(*text) : std::nullopt;
}

void ZDatabase::Write(const std::string& fieldName, std::string_view value) {
    Settings::SetString(fieldName, std::string(value));
    SaveStore();
}
void ZDatabase::Write(const std::string& fieldName, int value) {
    Settings::SetInt(fieldName, value);
    SaveStore();
}
void ZDatabase::Write(const std::string& fieldName, float value) {
    Settings::SetFloat(fieldName, value);
    SaveStore();
}
// Stored as the int 1 or 0, which ReadBool compares with 1.
void ZDatabase::Write(const std::string& fieldName, bool value) { Write(fieldName, value ? 1 : 0); }
void ZDatabase::Write(const std::string& fieldName, engine::Vector2 value) {
    WritePlainComponents<2>(fieldName, {value.x, value.y});
}
void ZDatabase::Write(const std::string& fieldName, engine::Vector3 value) {
    WritePlainComponents<3>(fieldName, {value.x, value.y, value.z});
}
void ZDatabase::Write(const std::string& fieldName, engine::Vector4 value) {
    WritePlainComponents<4>(fieldName, {value.x, value.y, value.z, value.w});
}
void ZDatabase::Write(const std::string& fieldName, const Bytes& value) {
    // The encoded temporary lives until the call ends, and the text form copies it, so the view
    // does not dangle.
    Write(fieldName, std::string_view(storage::secure::Base64Encode(value)));
}
void ZDatabase::Write(const std::string& fieldName, const Guid& value) {
    Write(fieldName, std::string_view(value.ToString()));
}
void ZDatabase::Write(const std::string& fieldName, const engine::media::Texture& value) {
    // Three keys are set before the one save; ReadTexture needs all of them.
    Settings::SetString(fieldName, storage::secure::Base64Encode(value.EncodeToPNG()));
    Settings::SetInt(Key(PrefixT2DWidth, fieldName), value.width());
    Settings::SetInt(Key(PrefixT2DHeight, fieldName), value.height());
    SaveStore();
}

std::string ZDatabase::ReadString(const std::string& fieldName) { return Settings::GetString(fieldName, ""); }
int ZDatabase::ReadInt(const std::string& fieldName, int defaultValue) {
    return Settings::GetInt(fieldName, defaultValue);
}
float ZDatabase::ReadFloat(const std::string& fieldName, float defaultValue) {
    return Settings::GetFloat(fieldName, defaultValue);
}
bool ZDatabase::ReadBool(const std::string& fieldName, bool defaultValue) {
    // The default applies only to an absent key; a stored int other than 1 reads as false.
    return Settings::HasKey(fieldName) ? Settings::GetInt(fieldName) == 1 : defaultValue;
}
engine::Vector2 ZDatabase::ReadVector2(const std::string& fieldName) {
    auto c = ReadPlainComponents<2>(fieldName);
    return c ? engine::Vector2((*c)[0], (*c)[1]) : engine::Vector2::zero();
}
engine::Vector3 ZDatabase::ReadVector3(const std::string& fieldName) {
    auto c = ReadPlainComponents<3>(fieldName);
    return c ? engine::Vector3((*c)[0], (*c)[1], (*c)[2]) : engine::Vector3::zero();
}
engine::Vector4 ZDatabase::ReadVector4(const std::string& fieldName) {
    auto c = ReadPlainComponents<4>(fieldName);
    return c ? engine::Vector4((*c)[0], (*c)[1], (*c)[2], (*c)[3]) : engine::Vector4::zero();
}
std::optional<ZDatabase::Bytes> ZDatabase::ReadBytes(const std::string& fieldName) {
    if (!Settings::HasKey(fieldName)) return std::nullopt;
    return storage::secure::Base64Decode(Settings::GetString(fieldName));
}
std::optional<ZDatabase::Guid> ZDatabase::ReadGuid(const std::string& fieldName) {
    if (!Settings::HasKey(fieldName)) return std::nullopt;
    return Guid::Parse(Settings::GetString(fieldName));
}
engine::media::Texture* ZDatabase::ReadTexture(const std::string& fieldName) {
    std::string wKey = Key(PrefixT2DWidth, fieldName), hKey = Key(PrefixT2DHeight, fieldName);
    if (!Settings::HasKey(fieldName) || !Settings::HasKey(wKey) || !Settings::HasKey(hKey)) return nullptr;
    auto png = storage::secure::Base64Decode(Settings::GetString(fieldName));
    if (!png) return nullptr;
    auto* texture = engine::media::Texture::Create(Settings::GetInt(wKey), Settings::GetInt(hKey));
    if (!texture->LoadImage(*png)) {
        // Nobody else holds this new texture yet, so it has to be destroyed here or it would leak.
        // On success the pointer goes to the caller.
        engine::media::Texture::Destroy(texture);
        return nullptr;
    }
    return texture;
}
