#pragma once
// The AES cipher of the encrypted key-value store. The key is the first 32 bytes of the password and
// the IV its first 16 bytes: that is the format of stored values (every value of one password
// shares its IV), so it stays as it is; the store is dormant and no secret depends on it.
#include <optional>
#include <string>
#include <string_view>

#include "storage/secure/CipherCore.h"

class RijndaelCrypt {
public:
    using Bytes = storage::secure::Bytes;

    // At least 16 bytes, else ArgumentError "Password must be at least 16 bytes long"; then SetPassword.
    explicit RijndaelCrypt(const Bytes& password);
    // A text of at least 16 characters, taken as its UTF-16LE bytes; shorter: "Password must be at least 16 char long".
    explicit RijndaelCrypt(std::string_view password);

    // Fewer than 32 bytes: "Password must be at least 32 byte in length" (also logged as an error).
    void SetPassword(const Bytes& password);

    Bytes EncryptToBytes(const Bytes& plaintext) const;
    // The text's UTF-16LE bytes, encrypted, as Base64.
    std::string EncryptToString(std::string_view plaintext) const;
    std::string EncryptToString(const Bytes& plaintext) const;

    Bytes DecryptToBytes(const Bytes& encdata) const;
    // Base64-decodes, decrypts and reads UTF-16LE text. Damaged data raises std::runtime_error.
    std::string DecryptToString(std::string_view encdata) const;
    std::string DecryptToString(const Bytes& encdata) const;

private:
    void RequireKey() const;
    std::optional<Bytes> m_Password;  // 32 bytes
    Bytes m_IV;                       // 16 bytes
};
