#pragma once
// Where a database asset's working copy lives: beside the app's "files" folder, in "DB".
#include <filesystem>
#include <string_view>

namespace engine::db {

// persistentDataPath with its last path component named "files" turned into "DB", then
// "/<assetName>.bytes". Only that one component changes, so a "files" elsewhere in the path
// (a user or mount folder) is left alone; a path without such a component is used as it is.
std::filesystem::path WorkingCopyPath(const std::filesystem::path& persistentDataPath, std::string_view assetName);

}  // namespace engine::db
