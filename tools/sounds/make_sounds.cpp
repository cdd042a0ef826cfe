// Renders the sound clips described in a folder of text files into WAV assets:
//   make_sounds DESCRIPTIONS_DIR OUT_DIR STAMP
// Each NAME.txt (see engine/media/clip_synth.h) becomes OUT_DIR/NAME.wav, written beside its final
// name and moved there once complete.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/media/clip_synth.h"

namespace fs = std::filesystem;

// Collects the .txt files directly inside the first directory, then parses, renders and encodes
// them one at a time, stopping at the first that fails. Clips finished before a failure stay in
// the output directory, but the stamp is written only after the last rename, so an early return
// leaves it untouched. Bad usage returns 2, the reported failures 1.
int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: make_sounds DESCRIPTIONS_DIR OUT_DIR STAMP\n";
        return 2;
    }
    std::vector<fs::path> sources;
    std::error_code ec;
    // Passing ec makes a missing or unreadable directory yield an empty loop instead of an
    // exception, so the check below reports it.
    for (const auto& entry : fs::directory_iterator(argv[1], ec))
        if (entry.is_regular_file() && entry.path().extension() == ".txt") sources.push_back(entry.path());
    if (ec || sources.empty()) {
        std::cerr << "make_sounds: no clip descriptions in " << argv[1] << "\n";
        return 1;
    }
    // Directory iteration order is unspecified; sorting fixes the processing order and therefore
    // which bad description is reported first.
    std::sort(sources.begin(), sources.end());
    const fs::path outDir = argv[2];
    fs::create_directories(outDir);
    for (const fs::path& src : sources) {
        std::ifstream in(src, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        std::string error;
        auto clip = engine::media::ParseClipDescription(text.str(), &error);
        if (!in || !clip) {
            std::cerr << src.string() << ": " << (in ? error : "cannot be read") << "\n";
            return 1;
        }
        const std::vector<uint8_t> wav = engine::media::EncodeWav(engine::media::RenderClip(*clip));
        // stem() drops only the last extension, so door.open.txt becomes door.open.wav.
        const fs::path out = outDir / (src.stem().string() + ".wav");
        // The temporary file shares the output directory so that the rename stays within one
        // filesystem.
        const fs::path tmp = outDir / (src.stem().string() + ".wav.tmp");
        {
            std::ofstream file(tmp, std::ios::binary | std::ios::trunc);
            file.write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
            if (!file) {
                std::cerr << "make_sounds: cannot write " << tmp.string() << "\n";
                return 1;
            }
        }
        fs::rename(tmp, out);
    }
    std::ofstream(argv[3]) << "done\n";
    return 0;
}
