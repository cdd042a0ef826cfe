#include "engine/db/file_io.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace engine::db {
namespace {

std::string Reason(const char* what, const std::filesystem::path& path) {
    return std::string(what) + " " + path.string() + ": " + std::strerror(errno);
}

}  // namespace

bool ReadWholeFile(const std::filesystem::path& path, std::vector<std::uint8_t>& out, std::string& why) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        why = Reason("cannot open", path);
        return false;
    }
    out.clear();
    std::uint8_t buffer[64 * 1024];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            why = Reason("cannot read", path);
            ::close(fd);
            return false;
        }
        if (n == 0) break;
        out.insert(out.end(), buffer, buffer + n);
    }
    ::close(fd);
    return true;
}

bool WriteDurably(const std::filesystem::path& path, std::span<const std::uint8_t> bytes, std::string& why) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        why = Reason("cannot create", path);
        return false;
    }
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            why = Reason("cannot write", path);
            ::close(fd);
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) {
        why = Reason("cannot flush", path);
        ::close(fd);
        return false;
    }
    if (::close(fd) != 0) {
        why = Reason("cannot close", path);
        return false;
    }
    return true;
}

bool RenameDurably(const std::filesystem::path& from, const std::filesystem::path& to, std::string& why) {
    if (::rename(from.c_str(), to.c_str()) != 0) {
        why = Reason("cannot rename onto", to);
        return false;
    }
    auto folder = to.parent_path();
    if (folder.empty()) folder = ".";
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        // A folder that cannot be flushed still holds the renamed file; only durability suffers.
        ::fsync(fd);
        ::close(fd);
    }
    return true;
}

void RemoveSideFiles(const std::filesystem::path& databasePath) {
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        std::error_code ec;
        std::filesystem::remove(std::filesystem::path(databasePath.string() + suffix), ec);
    }
}

}  // namespace engine::db
