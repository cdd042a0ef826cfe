// The settings-store file: any file content opens (a damaged one is set aside and the store
// starts empty), and what was read is saved and read back alike.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/store/store.h"
#include "fuzz/engine/fuzz_support.h"

namespace {

std::string Read(const std::string& path) {
    std::string text;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return text;
    char buf[4096];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) text.append(buf, n);
    std::fclose(f);
    return text;
}

bool Write(const std::string& path, const uint8_t* data, size_t size) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(data, 1, size, f) == size;
    return std::fclose(f) == 0 && ok;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        return true;
    }();
    (void)quiet;
    namespace fs = std::filesystem;
    const std::string path = fuzzsupport::DataDir() + "/settings.json";
    std::error_code ec;
    fs::remove(path + ".damaged", ec);
    if (!Write(path, data, size)) fuzzsupport::Broken("the test file is written");

    engine::SettingsStore store(path);
    bool setAside = !fs::exists(path);
    if (setAside && !fs::exists(path + ".damaged")) fuzzsupport::Broken("a damaged file is kept aside, not lost");
    if (store.dirty()) fuzzsupport::Broken("a store just read has nothing to save");

    // What was kept is saved, read again and saved again to the same text: nothing is lost.
    store.SetString("fuzz.marker", "kept");
    if (!store.Save()) fuzzsupport::Broken("the store saves");
    const std::string first = Read(path);
    engine::SettingsStore again(path);
    if (!fs::exists(path)) fuzzsupport::Broken("a file the store wrote is never set aside");
    if (again.GetString("fuzz.marker") != "kept") fuzzsupport::Broken("a saved text reads back");
    again.SetInt("fuzz.touch", 1);
    again.DeleteKey("fuzz.touch");
    if (!again.Save()) fuzzsupport::Broken("the store saves again");
    if (Read(path) != first) fuzzsupport::Broken("a saved store reads back whole");
    return 0;
}
