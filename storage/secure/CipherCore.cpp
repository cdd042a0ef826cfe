/*
 * Wraps OpenSSL's EVP calls in functions over byte vectors and converts text between UTF-8 and
 * UTF-16LE. Both AES directions run through one helper that reports a failure as nothing;
 * encryption turns that into an exception, while decryption passes it on for the caller to judge.
 * No state is kept between calls.
 */
#include "storage/secure/CipherCore.h"

#include <openssl/evp.h>

#include <memory>

#include "engine/core/utf8.h"

namespace storage::secure {
namespace {

using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

std::optional<Bytes> RunCipher(const Bytes& in, const uint8_t* key, const uint8_t* iv, bool encrypt) {
    CipherCtx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx) return std::nullopt;
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key, iv, encrypt ? 1 : 0) != 1) return std::nullopt;
    // Padding makes the encrypted form longer than the input, by a whole block when the input
    // already fills its blocks: 16 bytes become 32. The buffer therefore has spare room and is cut
    // to the written length at the end.
    Bytes out(in.size() + EVP_MAX_BLOCK_LENGTH);
    int written = 0;
    int tail = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &written, in.data(), static_cast<int>(in.size())) != 1)
        return std::nullopt;
    // When decrypting, this is where the padding is checked and stripped, so a wrong key or
    // damaged data usually fails here and not in the update.
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &tail) != 1) return std::nullopt;
    out.resize(static_cast<size_t>(written + tail));
    return out;
}

}  // namespace

Bytes AesCbcEncrypt(const Bytes& plain, const uint8_t* key, const uint8_t* iv) {
    auto out = RunCipher(plain, key, iv, true);
    if (!out) throw std::runtime_error("AES encryption failed");
    return *out;
}

std::optional<Bytes> AesCbcDecrypt(const Bytes& cipher, const uint8_t* key, const uint8_t* iv) {
    return RunCipher(cipher, key, iv, false);
}

Bytes Pbkdf2Sha1(std::string_view password, const Bytes& salt, int iterations, size_t length) {
    Bytes out(length);
    if (PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()), salt.data(),
                               static_cast<int>(salt.size()), iterations, static_cast<int>(length), out.data()) != 1)
        throw std::runtime_error("key derivation failed");
    return out;
}

std::string Base64Encode(const Bytes& bytes) {
    // Each started group of 3 bytes takes 4 characters: 4 bytes give 4 * (6 / 3) = 8.
    // EVP_EncodeBlock also writes a closing NUL, which falls on the string's own terminator.
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(), static_cast<int>(bytes.size()));
    out.resize(static_cast<size_t>(n));
    return out;
}

std::optional<Bytes> Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    // EVP_DecodeBlock tolerates some surrounding whitespace, so the alphabet is checked first; a
    // space or line break makes the text invalid.
    for (char c : text) {
        bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/' ||
                  c == '=';
        if (!ok) return std::nullopt;
    }
    Bytes out(text.size() / 4 * 3);
    int n =
        EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (n < 0) return std::nullopt;
    // EVP_DecodeBlock counts the padding as zero bytes: take them off.
    size_t pad = 0;
    // "QQ==" decodes to 3 bytes, of which 2 are padding, leaving the one byte 0x41.
    if (!text.empty() && text.back() == '=') pad = (text.size() >= 2 && text[text.size() - 2] == '=') ? 2 : 1;
    out.resize(static_cast<size_t>(n) - pad);
    return out;
}

Bytes ToUtf16Le(std::string_view utf8) {
    Bytes out;
    auto put = [&out](char16_t unit) {
        out.push_back(static_cast<uint8_t>(unit & 0xFF));
        out.push_back(static_cast<uint8_t>(unit >> 8));
    };
    for (char32_t cp : engine::utf8::Decode(utf8)) {
        // Code points above U+FFFF need two units: U+1F600 less 0x10000 is 0xF600, which splits
        // into 0xD83D and 0xDE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            put(static_cast<char16_t>(0xD800 + (cp >> 10)));
            put(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            put(static_cast<char16_t>(cp));
        }
    }
    return out;
}

std::string FromUtf16Le(const Bytes& bytes) {
    std::string out;
    size_t n = bytes.size() / 2;
    for (size_t i = 0; i < n; ++i) {
        char32_t unit = bytes[2 * i] | (bytes[2 * i + 1] << 8);
        // A high surrogate is joined only with a low one directly after it, and the extra ++i
        // skips that second unit. Otherwise the unit falls through and is handled alone.
        if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < n) {
            char32_t low = bytes[2 * i + 2] | (bytes[2 * i + 3] << 8);
            if (low >= 0xDC00 && low < 0xE000) {
                engine::utf8::Append(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
                ++i;
                continue;
            }
        }
        engine::utf8::Append(out, unit);  // a lone surrogate becomes U+FFFD
    }
    // An odd last byte is half a unit and leaves one U+FFFD in the text.
    if (bytes.size() % 2) engine::utf8::Append(out, engine::utf8::kReplacement);
    return out;
}

}  // namespace storage::secure
