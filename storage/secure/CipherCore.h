#pragma once
// The byte-level building blocks of the encrypted stores: AES-256-CBC with PKCS#7 padding, PBKDF2
// over HMAC-SHA1, Base64, and the UTF-16LE text form one of the stores encrypts. All through OpenSSL.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace storage::secure {

using Bytes = std::vector<uint8_t>;

// An argument the caller got wrong, with the argument's name, as the stores report them.
class ArgumentError : public std::invalid_argument {
public:
    ArgumentError(const std::string& message, std::string param)
        : std::invalid_argument(message), paramName(std::move(param)) {}
    std::string paramName;
};

// key: 32 bytes, iv: 16 bytes. Decryption of damaged data (bad padding, wrong key) gives nothing.
Bytes AesCbcEncrypt(const Bytes& plain, const uint8_t* key, const uint8_t* iv);
std::optional<Bytes> AesCbcDecrypt(const Bytes& cipher, const uint8_t* key, const uint8_t* iv);

// PBKDF2 with HMAC-SHA1 (RFC 2898), `length` bytes.
Bytes Pbkdf2Sha1(std::string_view password, const Bytes& salt, int iterations, size_t length);

std::string Base64Encode(const Bytes& bytes);
// Nothing for text that is not Base64.
std::optional<Bytes> Base64Decode(std::string_view text);

// UTF-8 text as UTF-16 little-endian bytes, and back (ill-formed input becomes U+FFFD).
Bytes ToUtf16Le(std::string_view utf8);
std::string FromUtf16Le(const Bytes& bytes);

inline Bytes ToBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }
inline std::string ToText(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

}  // namespace storage::secure
