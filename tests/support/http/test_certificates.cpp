/*
 * Makes the test certificates by running the openssl tool in a new temporary folder. Make first
 * creates the authority, then calls MakeLeaf for each server, which signs with the ca.pem and
 * ca.key left there. The object owns the folder through dir_: whichever object holds a non-empty
 * dir_ deletes it when destroyed.
 */
#include "tests/support/http/test_certificates.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace test_support {
namespace {

bool Run(const std::string& command, const std::string& dir, std::string* error) {
    // The command runs inside dir, so its file names can be relative. Each run overwrites
    // openssl.log, which leaves the output of the last command for the error text.
    const std::string full = "cd '" + dir + "' && " + command + " >openssl.log 2>&1";
    if (std::system(full.c_str()) == 0) return true;
    if (error) {
        std::ifstream log(dir + "/openssl.log");
        std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
        *error = "openssl failed: " + command + "\n" + text;
    }
    return false;
}

bool MakeLeaf(const std::string& dir, const std::string& name, const std::string& altName, std::string* error) {
    {
        // The inner block closes the file, so its text is on disk before openssl reads it.
        std::ofstream ext(dir + "/" + name + ".ext");
        ext << "subjectAltName=" << altName << "\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n";
    }
    // The first command makes the key and the signing request, the second signs it with the
    // authority. The extensions are given at signing, through the .ext file, and the second
    // command runs only if the first succeeded.
    return Run("openssl req -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout " + name + ".key -out " +
                   name + ".csr -subj /CN=" + name,
               dir, error) &&
           Run("openssl x509 -req -in " + name + ".csr -CA ca.pem -CAkey ca.key -CAcreateserial -days 2 -out " + name +
                   ".pem -extfile " + name + ".ext",
               dir, error);
}

}  // namespace

std::optional<TestCertificates> TestCertificates::Make(std::string* error) {
    std::error_code ec;
    const auto base = std::filesystem::temp_directory_path(ec);
    if (ec) {
        if (error) *error = "no temporary folder";
        return std::nullopt;
    }
    std::string pattern = (base / "bb-tls-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern then holds the real folder name.
    if (!mkdtemp(pattern.data())) {
        if (error) *error = "cannot make a temporary folder";
        return std::nullopt;
    }
    TestCertificates c;
    // Set before the first command, so a failure below still removes the folder.
    c.dir_ = pattern;
    if (!Run(
            "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout ca.key -out ca.pem -days 2 "
            "-subj '/CN=Test CA' -addext basicConstraints=critical,CA:TRUE -addext keyUsage=critical,keyCertSign,cRLSign",
            c.dir_, error) ||
        !MakeLeaf(c.dir_, "loopback", "IP:127.0.0.1", error) || !MakeLeaf(c.dir_, "other", "DNS:other.test", error)) {
        return std::nullopt;  // the destructor removes the folder
    }
    c.caFile_ = c.dir_ + "/ca.pem";
    c.loopback_ = {c.dir_ + "/loopback.pem", c.dir_ + "/loopback.key"};
    c.otherHost_ = {c.dir_ + "/other.pem", c.dir_ + "/other.key"};
    return c;
}

TestCertificates::TestCertificates(TestCertificates&& other) noexcept
    : dir_(std::move(other.dir_)),
      caFile_(std::move(other.caFile_)),
      loopback_(std::move(other.loopback_)),
      otherHost_(std::move(other.otherHost_)) {
    // A moved-from string need not be empty; without this the old object could delete the folder
    // its new owner uses.
    other.dir_.clear();
}

TestCertificates& TestCertificates::operator=(TestCertificates&& other) noexcept {
    // After the swap, other holds this object's former folder and removes it when destroyed.
    std::swap(dir_, other.dir_);
    std::swap(caFile_, other.caFile_);
    std::swap(loopback_, other.loopback_);
    std::swap(otherHost_, other.otherHost_);
    return *this;
}

TestCertificates::~TestCertificates() {
    if (dir_.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
}

}  // namespace test_support
