/*
 * Encrypts and decrypts bytes or text with AES under a key taken directly from a password. Both
 * constructors check the length and hand over to SetPassword, which sets the key and IV used by
 * later calls. The string forms wrap EncryptToBytes and DecryptToBytes, adding Base64 and UTF-16LE
 * conversion. Empty input raises ArgumentError in both directions.
 */
#include "storage/secure/RijndaelCrypt.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/utf8.h"

using storage::secure::ArgumentError;

RijndaelCrypt::RijndaelCrypt(const Bytes& password) {
    if (password.size() < 16) throw ArgumentError("Password must be at least 16 bytes long", "password");
    // SetPassword asks for 32 bytes, so a password of 16 to 31 bytes passes the check above and is
    // refused there.
    SetPassword(password);
}

RijndaelCrypt::RijndaelCrypt(std::string_view password) {
    // A character takes 2 or 4 bytes in UTF-16LE, so 16 of them always reach the 32 bytes
    // SetPassword needs.
    if (engine::utf8::Count(password) < 16) throw ArgumentError("Password must be at least 16 char long", "password");
    SetPassword(storage::secure::ToUtf16Le(password));
}

void RijndaelCrypt::SetPassword(const Bytes& password) {
    if (password.size() < 32) {
        engine::Log::Error("Password must be at least 32 byte in length");
        throw ArgumentError("Password must be at least 32 byte in length", "password");
    }
    // Bytes after the 32nd have no effect; for a text password, only its first 16 UTF-16 units
    // count.
    m_Password = Bytes(password.begin(), password.begin() + 32);
    m_IV = Bytes(password.begin(), password.begin() + 16);
}

void RijndaelCrypt::RequireKey() const {
    if (!m_Password) throw std::logic_error("Password is null or is less than 16 bytes");
}

RijndaelCrypt::Bytes RijndaelCrypt::EncryptToBytes(const Bytes& plaintext) const {
    if (plaintext.empty()) throw ArgumentError("Plaintext is null", "plaintext");
    RequireKey();
    return storage::secure::AesCbcEncrypt(plaintext, m_Password->data(), m_IV.data());
}

std::string RijndaelCrypt::EncryptToString(std::string_view plaintext) const {
    if (plaintext.empty()) throw ArgumentError("Plaintext is null", "plaintext");
    return EncryptToString(storage::secure::ToUtf16Le(plaintext));
}

// Encrypts the bytes as given, whereas both DecryptToString overloads read the result as UTF-16LE.
// Bytes that are not such text must come back through Base64Decode and DecryptToBytes.
std::string RijndaelCrypt::EncryptToString(const Bytes& plaintext) const {
    return storage::secure::Base64Encode(EncryptToBytes(plaintext));
}

RijndaelCrypt::Bytes RijndaelCrypt::DecryptToBytes(const Bytes& encdata) const {
    if (encdata.empty()) throw ArgumentError("Plaintext is null", "encdata");
    RequireKey();
    auto plain = storage::secure::AesCbcDecrypt(encdata, m_Password->data(), m_IV.data());
    if (!plain) throw std::runtime_error("Encrypted data is damaged or was made with another key");
    return *plain;
}

std::string RijndaelCrypt::DecryptToString(std::string_view encdata) const {
    if (encdata.empty()) throw ArgumentError("Encrypted data is null", "encdata");
    auto bytes = storage::secure::Base64Decode(encdata);
    if (!bytes) throw std::runtime_error("Encrypted data is not Base64");
    return DecryptToString(*bytes);
}

std::string RijndaelCrypt::DecryptToString(const Bytes& encdata) const {
    if (encdata.empty()) throw ArgumentError("Encrypted data is null", "encdata");
    return storage::secure::FromUtf16Le(DecryptToBytes(encdata));
}
