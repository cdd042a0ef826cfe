#pragma once
// A throw-away certificate authority and two server certificates it signed, made with the openssl
// command line in a temporary folder: one for 127.0.0.1 and one for another host name, so a test
// can show that the client checks both the chain and the name.
#include <optional>
#include <string>

namespace test_support {

struct TlsIdentity {
    std::string certFile;
    std::string keyFile;
};

class TestCertificates {
public:
    // nullopt (with the reason in `error`) when the openssl tool is missing or fails.
    static std::optional<TestCertificates> Make(std::string* error = nullptr);

    TestCertificates(TestCertificates&& other) noexcept;
    TestCertificates& operator=(TestCertificates&& other) noexcept;
    ~TestCertificates();

    const std::string& caFile() const { return caFile_; }
    const TlsIdentity& loopback() const { return loopback_; }    // names 127.0.0.1
    const TlsIdentity& otherHost() const { return otherHost_; }  // names other.test only

private:
    TestCertificates() = default;
    std::string dir_;
    std::string caFile_;
    TlsIdentity loopback_;
    TlsIdentity otherHost_;
};

}  // namespace test_support
