/*
 * Rebuilds the data path component by component, swapping one folder name, and appends the asset's
 * file name.
 */
#include "engine/db/working_path.h"

#include <string>
#include <vector>

namespace engine::db {

std::filesystem::path WorkingCopyPath(const std::filesystem::path& persistentDataPath, std::string_view assetName) {
    std::vector<std::filesystem::path> parts;
    for (const auto& part : persistentDataPath) {
        if (!part.empty()) parts.push_back(part);  // a trailing separator yields an empty part
    }
    // Searches from the end: "/files/app/files" becomes "/files/app/DB", and the earlier match
    // stays.
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
        if (*it == "files") {
            *it = "DB";
            break;
        }
    }
    std::filesystem::path folder;
    for (const auto& part : parts) folder /= part;
    return folder / (std::string(assetName) + ".bytes");
}

}  // namespace engine::db
