/*
 * Encrypts text with AES under a password-derived key, returning Base64, and reverses it. Both
 * directions derive the key and IV afresh from the password and Security::Salt, so neither has to
 * be stored with the value.
 */
#include "storage/secure/Security.h"

#include <stdexcept>

#include "storage/secure/CipherCore.h"

namespace Brightvale::Basic {
namespace {

using storage::secure::Bytes;

// Part of the stored format: another count derives another key, and existing values would no
// longer decrypt.
constexpr int kIterations = 1000;

Bytes DeriveKeyAndIv(std::string_view password) {
    if (password.empty()) throw storage::secure::ArgumentError("The password is not set", "password");
    Bytes salt = storage::secure::ToBytes(Security::Salt);
    if (salt.size() < 8) throw storage::secure::ArgumentError("The salt is not at least eight bytes", "salt");
    // One derivation yields both parts: bytes 0 to 31 are the AES key and 32 to 47 the IV, hence
    // the + 32 in the callers.
    return storage::secure::Pbkdf2Sha1(password, salt, kIterations, 48);
}

}  // namespace

std::string Security::EncryptString(std::string_view sourceString, std::string_view password) {
    Bytes keyIv = DeriveKeyAndIv(password);
    Bytes cipher =
        storage::secure::AesCbcEncrypt(storage::secure::ToBytes(sourceString), keyIv.data(), keyIv.data() + 32);
    return storage::secure::Base64Encode(cipher);
}

std::string Security::DecryptString(std::string_view sourceString, std::string_view password) {
    Bytes keyIv = DeriveKeyAndIv(password);
    auto cipher = storage::secure::Base64Decode(sourceString);
    if (!cipher) throw std::runtime_error("Encrypted data is not Base64");
    auto plain = storage::secure::AesCbcDecrypt(*cipher, keyIv.data(), keyIv.data() + 32);
    if (!plain) throw std::runtime_error("Encrypted data is damaged or was made with another password");
    return storage::secure::ToText(*plain);
}

}  // namespace Brightvale::Basic
