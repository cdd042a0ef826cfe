// Draws the sample help pages listed in a text file into PNG assets:
//   make_help_pages LIST OUT_DIR STAMP
// Each line of LIST is "name width height red green blue"; blank lines and lines starting with
// '#' are skipped. Each page is written beside its final name and moved there once complete.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "engine/media/image_codec.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: make_help_pages LIST OUT_DIR STAMP\n";
        return 2;
    }
    std::ifstream list(argv[1]);
    if (!list) {
        std::cerr << "make_help_pages: cannot read " << argv[1] << "\n";
        return 1;
    }
    const fs::path outDir = argv[2];
    fs::create_directories(outDir);
    std::string line;
    int lineNo = 0;
    while (std::getline(list, line)) {
        ++lineNo;
        if (line.empty() || line[0] == '#') continue;
        std::istringstream in(line);
        std::string name;
        int width = 0, height = 0, r = 0, g = 0, b = 0;
        if (!(in >> name >> width >> height >> r >> g >> b) || width <= 0 || height <= 0 ||
            width > engine::media::kMaxImageDimension || height > engine::media::kMaxImageDimension) {
            std::cerr << argv[1] << ":" << lineNo << ": not a page line\n";
            return 1;
        }
        engine::media::Image image;
        image.width = width;
        image.height = height;
        const engine::Color32 colour{static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b), 255};
        image.pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), colour);
        const std::vector<uint8_t> png = engine::media::EncodePng(image);
        const fs::path out = outDir / (name + ".bytes");
        const fs::path tmp = outDir / (name + ".bytes.tmp");
        {
            std::ofstream file(tmp, std::ios::binary | std::ios::trunc);
            file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
            if (png.empty() || !file) {
                std::cerr << "make_help_pages: cannot write " << tmp << "\n";
                return 1;
            }
        }
        fs::rename(tmp, out);
    }
    std::ofstream(argv[3]) << "done\n";
    return 0;
}
