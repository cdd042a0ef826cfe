#include "foundation/core/FileUtility.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>
#include <system_error>

#include "engine/core/application.h"
#include "foundation/core/Debug.h"

namespace fs = std::filesystem;

namespace {

using Report = std::function<void(const std::string& title, const std::string& path, const std::string& reason)>;

std::unique_ptr<std::fstream> OpenStream(const std::string& path, std::ios::openmode mode) {
    auto stream = std::make_unique<std::fstream>(path, mode);
    if (!stream->is_open()) return nullptr;
    return stream;
}

std::unique_ptr<std::fstream> CreateWith(const std::string& path, bool force, const Report& report) {
    if (path.empty()) return nullptr;
    std::error_code ec;
    fs::path parent = fs::path(path).parent_path();
    if (!parent.empty() && !fs::exists(parent, ec)) {
        fs::create_directories(parent, ec);
        if (ec) {
            report("フォルダ作成失敗", path, ec.message());
            return nullptr;
        }
    }
    const auto rw = std::ios::in | std::ios::out | std::ios::binary;
    if (fs::exists(path, ec)) {
        if (!force) {
            auto stream = OpenStream(path, rw);
            if (!stream) report("ファイルオープン", path, "the file cannot be opened");
            return stream;
        }
        fs::remove(path, ec);
        if (ec) {
            report("ファイル削除失敗", path, ec.message());
            return nullptr;
        }
    }
    auto stream = OpenStream(path, rw | std::ios::trunc);
    if (!stream) report("ファイル作成失敗", path, "the file cannot be created");
    return stream;
}

// The data folder's file for a caller's relative name, or nothing for a name that would leave it.
std::optional<std::string> TextFilePath(const std::string& path) {
    fs::path relative(path);
    bool climbs = false;
    for (const auto& part : relative)
        if (part == "..") climbs = true;
    if (path.empty() || relative.is_absolute() || relative.has_root_name() || climbs) {
        Debug::LogError("text file path refused (absolute or leaving the data folder): " + path);
        return std::nullopt;
    }
    std::string full = engine::Application::persistentDataPath() + "/" + path;
    if (path.find(".txt") == std::string::npos) full += ".txt";
    return full;
}

}  // namespace

namespace Brivo {

std::unique_ptr<std::fstream> FileCustom::Create(const std::string& path, bool force) {
    return CreateWith(path, force,
                      [](const std::string& title, const std::string&, const std::string&) { Debug::Log(title); });
}

}  // namespace Brivo

namespace BV {

std::unique_ptr<std::fstream> FileExtensions::CreateFile(const std::string& path, bool force) {
    return CreateWith(path, force, [](const std::string& title, const std::string& p, const std::string& reason) {
        Debug::LogError(
            title + "\nPath : " + p + "\nException : " + reason +
            "\nストレージの書き込み権限が許可されていないか、外部ストレージへの書き込みが有効になっていない可能性があります。");
    });
}

void FileExtensions::WriteTextFile(const std::string& path, const std::string& text) {
    auto full = TextFilePath(path);
    if (!full) return;
    Debug::Log(*full);
    auto stream = CreateFile(*full, true);
    if (!stream) return;
    *stream << text;
}

std::string FileExtensions::ReadTextFile(const std::string& path) {
    auto full = TextFilePath(path);
    if (!full) return "";
    Debug::Log(*full);
    std::error_code ec;
    if (!fs::exists(*full, ec)) return "";
    std::ifstream in(*full, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    Debug::Log(text.str());
    return text.str();
}

}  // namespace BV
