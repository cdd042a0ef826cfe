/*
 * Checks a server certificate against a host with OpenSSL, apart from any connection.
 * SetCertificateHandler cuts the host out of a request's address and pairs it with the configured
 * CA file. ValidateCertificate then parses the bytes, loads the roots and runs one verification
 * that covers chain and host together. A certificate that cannot be parsed, or roots that cannot
 * be loaded, give false.
 */
#include "foundation/net/CustomCertificateHandler.h"

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509_vfy.h>
#include <openssl/x509v3.h>

#include <memory>
#include <string_view>

#include "foundation/android/AndroidApiLevel.h"
#include "foundation/core/Debug.h"
#include "foundation/net/ServerSettings.h"

namespace {

template <auto Free>
struct Deleter {
    template <class T>
    void operator()(T* p) const {
        Free(p);
    }
};
template <class T, auto Free>
using Owned = std::unique_ptr<T, Deleter<Free>>;

void FreeCertStack(STACK_OF(X509) * stack) { sk_X509_pop_free(stack, X509_free); }

// The host of a URL, without scheme, user, port or path; brackets of an IPv6 address removed.
std::string UrlHost(std::string_view url) {
    url.remove_prefix(engine::net::WebSchemeLength(url));
    // Cutting the path first keeps a later '@' or ':' out of the searches below: user@host:81/a@b
    // becomes user@host:81, then host:81, then host.
    url = url.substr(0, url.find_first_of("/?#"));
    if (const std::size_t at = url.rfind('@'); at != std::string_view::npos) url.remove_prefix(at + 1);
    // In [::1]:443 the ']' is at position 4, so three characters from position 1 give ::1.
    if (!url.empty() && url.front() == '[') return std::string(url.substr(1, url.find(']') - 1));
    return std::string(url.substr(0, url.find(':')));
}

}  // namespace

CustomCertificateHandler::CustomCertificateHandler(std::string host, std::string caFile)
    : host_(std::move(host)), caFile_(std::move(caFile)) {}

std::shared_ptr<CustomCertificateHandler> CustomCertificateHandler::SetCertificateHandler(
    const engine::net::Request& request) {
    try {
        AndroidApiLevel::Initialize();
        if (AndroidApiLevel::androidVersion > 25) return nullptr;
        return std::make_shared<CustomCertificateHandler>(UrlHost(request.url()),
                                                          foundation::net::GameRequestOptions().caFile);
    } catch (const std::exception& e) {
        Debug::LogError(e.what());
        return nullptr;
    }
}

bool CustomCertificateHandler::ValidateCertificate(std::span<const std::uint8_t> certificateData) const {
    // With an empty host OpenSSL would skip the name check and a valid chain for some other host
    // would pass, so it is refused here.
    if (certificateData.empty() || host_.empty()) return false;
    Owned<BIO, BIO_free> in(BIO_new_mem_buf(certificateData.data(), static_cast<int>(certificateData.size())));
    if (!in.get()) return false;
    Owned<STACK_OF(X509), FreeCertStack> chain(sk_X509_new_null());
    Owned<X509, X509_free> leaf(PEM_read_bio_X509(in.get(), nullptr, nullptr, nullptr));
    // PEM is tried first. Each further certificate is handed to chain, which then owns it, until a
    // read gives null; DER is tried only when no PEM leaf was found.
    if (leaf.get()) {
        while (X509* next = PEM_read_bio_X509(in.get(), nullptr, nullptr, nullptr)) sk_X509_push(chain.get(), next);
    } else {
        // d2i_X509 advances the pointer it is given, hence the local copy.
        const unsigned char* der = certificateData.data();
        leaf.reset(d2i_X509(nullptr, &der, static_cast<long>(certificateData.size())));
    }
    // Running out of PEM blocks also queues an error, which would otherwise linger for later
    // OpenSSL calls on this thread.
    ERR_clear_error();
    if (!leaf.get()) return false;

    Owned<X509_STORE, X509_STORE_free> store(X509_STORE_new());
    if (!store.get()) return false;
    const bool roots = caFile_.empty() ? X509_STORE_set_default_paths(store.get()) == 1
                                       : X509_STORE_load_locations(store.get(), caFile_.c_str(), nullptr) == 1;
    if (!roots) {
        ERR_clear_error();
        return false;
    }
    // Declared last so that it is destroyed first: it refers to the store, leaf and chain without
    // owning them.
    Owned<X509_STORE_CTX, X509_STORE_CTX_free> context(X509_STORE_CTX_new());
    if (!context || X509_STORE_CTX_init(context.get(), store.get(), leaf.get(), chain.get()) != 1) return false;
    X509_VERIFY_PARAM* param = X509_STORE_CTX_get0_param(context.get());
    X509_VERIFY_PARAM_set_purpose(param, X509_PURPOSE_SSL_SERVER);
    // An address is matched against the certificate's IP entries, a name against its DNS names.
    if (X509_VERIFY_PARAM_set1_ip_asc(param, host_.c_str()) != 1) {
        ERR_clear_error();
        X509_VERIFY_PARAM_set1_host(param, host_.c_str(), host_.size());
    }
    // X509_verify_cert can also return a negative value on an internal error, so only 1 counts as
    // valid.
    const bool valid = X509_verify_cert(context.get()) == 1;
    ERR_clear_error();
    return valid;
}
