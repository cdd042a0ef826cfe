#pragma once
// An RGBA picture in memory, rows from the top, and its PNG file.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine::ui::capture {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // width × height × 4 bytes, rows from the top

    Image() = default;
    Image(int w, int h, Color32 fill);
    // (x, y) counted from the top-left corner; outside the picture: transparent black.
    Color32 At(int x, int y) const;
    void Set(int x, int y, Color32 c);
};

// Writes an 8-bit RGBA PNG (media::EncodePng); on failure returns false with the reason in error.
bool WritePng(const Image& image, const std::string& path, std::string* error);

}  // namespace engine::ui::capture
