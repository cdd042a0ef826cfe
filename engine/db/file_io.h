#pragma once
// File helpers of the database layer: whole-file reads and durable, all-or-nothing writes.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace engine::db {

// False with the reason when the file cannot be read.
bool ReadWholeFile(const std::filesystem::path& path, std::vector<std::uint8_t>& out, std::string& why);

// Writes the bytes to `path` and flushes them to the disk; no atomicity of its own.
bool WriteDurably(const std::filesystem::path& path, std::span<const std::uint8_t> bytes, std::string& why);

// Renames `from` over `to` and flushes the folder, so the new name survives a power cut.
bool RenameDurably(const std::filesystem::path& from, const std::filesystem::path& to, std::string& why);

// Removes the rollback journal and WAL side files SQLite may have left beside a database file.
void RemoveSideFiles(const std::filesystem::path& databasePath);

}  // namespace engine::db
