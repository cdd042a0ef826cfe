#pragma once
// File helpers of the library. The text-file pair keeps its files in the data folder: a path that is
// absolute or climbs out with ".." is refused, so a caller's name can never reach another file.
#include <fstream>
#include <memory>
#include <string>

namespace Brivo {

class FileCustom {
public:
    // An open stream, or nothing (logged). Creates the folder; an existing file is deleted and made
    // anew when `force`, else opened as it is.
    static std::unique_ptr<std::fstream> Create(const std::string& path) { return Create(path, true); }
    static std::unique_ptr<std::fstream> Create(const std::string& path, bool force);
};

}  // namespace Brivo

namespace BV {

class FileExtensions {
public:
    static std::unique_ptr<std::fstream> CreateFile(const std::string& path) { return CreateFile(path, true); }
    // As FileCustom::Create, with the failure, the path, the reason and a hint in one log line.
    static std::unique_ptr<std::fstream> CreateFile(const std::string& path, bool force);

    // <data folder>/<path>, with ".txt" added when the path has none; written as UTF-8.
    static void WriteTextFile(const std::string& path, const std::string& text);
    // The whole file; "" when it does not exist or the path is refused.
    static std::string ReadTextFile(const std::string& path);
};

}  // namespace BV
