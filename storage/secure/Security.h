#pragma once
// Password-based string encryption: PBKDF2 (HMAC-SHA1, 1000 iterations) over a salt gives the AES-256
// key (32 bytes) and IV (next 16); UTF-8 text in, Base64 out. The default password and the salt are
// settings: they start empty and whoever uses the one-argument forms sets them first.
#include <string>
#include <string_view>

namespace Brightvale::Basic {

class Security {
public:
    // A 16-character text of ASCII letters and digits.
    static inline std::string Password;
    // A 13-character text; its UTF-8 bytes are the salt (at least 8 bytes).
    static inline std::string Salt;

    static std::string EncryptString(std::string_view sourceString, std::string_view password);
    static std::string DecryptString(std::string_view sourceString, std::string_view password);
    static std::string EncryptString(std::string_view sourceString) { return EncryptString(sourceString, Password); }
    static std::string DecryptString(std::string_view sourceString) { return DecryptString(sourceString, Password); }
};

}  // namespace Brightvale::Basic
