// Rasterises one sheet of pictures (a folder of SVG files, one sprite each, named by the file) into
// a PNG atlas and its JSON index: {"sprites": {"name": {"x", "y", "w", "h", "border": [L, T, R, B]}}}.
// A sprite's size is the SVG's own width and height in pixels; a frame or button gives its
// nine-slice borders as the root element's data-slice="L T R B".
//
//   bb_make_atlas SHEET_FOLDER OUT.png OUT.json
//
// Both files are written beside their names and moved into place, so a failed run leaves no atlas a
// later build would take as up to date.
#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Picture {
    std::string name;
    int w = 0, h = 0;
    std::array<int, 4> border{0, 0, 0, 0};  // left, top, right, bottom
    cairo_surface_t* pixels = nullptr;
    int x = 0, y = 0;
};

// Room between pictures so a smoothed edge never takes in its neighbour.
constexpr int kGap = 2;
constexpr int kMaxWidth = 1024;

std::string ReadText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The root element's data-slice, when it has one: four whole numbers.
bool ReadSlice(const std::string& svg, std::array<int, 4>& border, std::string& error) {
    size_t root = svg.find("<svg");
    if (root == std::string::npos) return true;
    size_t end = svg.find('>', root);
    std::string tag = svg.substr(root, end == std::string::npos ? std::string::npos : end - root);
    size_t at = tag.find("data-slice=");
    if (at == std::string::npos) return true;
    at += 11;
    if (at >= tag.size() || (tag[at] != '"' && tag[at] != '\'')) {
        error = "data-slice must be quoted";
        return false;
    }
    char quote = tag[at];
    size_t close = tag.find(quote, at + 1);
    if (close == std::string::npos) {
        error = "data-slice is not closed";
        return false;
    }
    std::istringstream values(tag.substr(at + 1, close - at - 1));
    for (int& v : border)
        if (!(values >> v) || v < 0) {
            error = "data-slice needs four whole numbers, left top right bottom";
            return false;
        }
    std::string rest;
    if (values >> rest) {
        error = "data-slice has more than four numbers";
        return false;
    }
    return true;
}

bool Rasterise(const fs::path& file, Picture& pic, std::string& error) {
    GError* gerr = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_file(file.c_str(), &gerr);
    if (!handle) {
        error = gerr ? gerr->message : "cannot read";
        if (gerr) g_error_free(gerr);
        return false;
    }
    double w = 0, h = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &w, &h) || w <= 0 || h <= 0) {
        g_object_unref(handle);
        error = "the svg element needs a width and a height in pixels";
        return false;
    }
    pic.w = static_cast<int>(std::ceil(w));
    pic.h = static_cast<int>(std::ceil(h));
    pic.pixels = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pic.w, pic.h);
    cairo_t* cr = cairo_create(pic.pixels);
    RsvgRectangle viewport{0, 0, w, h};
    bool ok = rsvg_handle_render_document(handle, cr, &viewport, &gerr);
    cairo_destroy(cr);
    g_object_unref(handle);
    if (!ok) {
        error = gerr ? gerr->message : "cannot draw";
        if (gerr) g_error_free(gerr);
        return false;
    }
    const auto& b = pic.border;
    if (b[0] + b[2] > pic.w || b[1] + b[3] > pic.h) {
        error = "data-slice borders are wider or higher than the picture";
        return false;
    }
    return true;
}

// Shelves, tallest pictures first; returns the sheet's size.
std::pair<int, int> Pack(std::vector<Picture*> order) {
    std::stable_sort(order.begin(), order.end(), [](const Picture* a, const Picture* b) { return a->h > b->h; });
    int widest = kGap;
    for (const Picture* p : order) widest = std::max(widest, p->w + 2 * kGap);
    const int limit = std::max(kMaxWidth, widest);
    int x = kGap, y = kGap, shelf = 0, width = 1;
    for (Picture* p : order) {
        if (x + p->w + kGap > limit) {
            x = kGap;
            y += shelf + kGap;
            shelf = 0;
        }
        p->x = x;
        p->y = y;
        x += p->w + kGap;
        shelf = std::max(shelf, p->h);
        width = std::max(width, x);
    }
    return {width, y + shelf + kGap};
}

bool MoveIntoPlace(const std::string& temp, const std::string& target) {
    std::error_code ec;
    fs::rename(temp, target, ec);
    if (ec) std::cerr << "bb_make_atlas: cannot move " << temp << " to " << target << "\n";
    return !ec;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: bb_make_atlas SHEET_FOLDER OUT.png OUT.json\n";
        return 2;
    }
    const fs::path folder = argv[1];
    const std::string outPng = argv[2], outJson = argv[3];
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec))
        if (e.is_regular_file() && e.path().extension() == ".svg") files.push_back(e.path());
    if (ec) {
        std::cerr << "bb_make_atlas: cannot read " << folder << ": " << ec.message() << "\n";
        return 1;
    }
    std::sort(files.begin(), files.end());

    std::vector<Picture> pictures(files.size());
    for (size_t i = 0; i < files.size(); ++i) {
        Picture& p = pictures[i];
        p.name = files[i].stem().string();
        std::string error;
        if (!ReadSlice(ReadText(files[i]), p.border, error) || !Rasterise(files[i], p, error)) {
            std::cerr << files[i].string() << ": " << error << "\n";
            return 1;
        }
    }
    std::vector<Picture*> order;
    for (auto& p : pictures) order.push_back(&p);
    auto [width, height] = Pack(order);

    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(sheet);
    nlohmann::json index = {{"sprites", nlohmann::json::object()}};
    for (const Picture& p : pictures) {
        cairo_set_source_surface(cr, p.pixels, p.x, p.y);
        cairo_paint(cr);
        cairo_surface_destroy(p.pixels);
        index["sprites"][p.name] = {{"x", p.x}, {"y", p.y}, {"w", p.w}, {"h", p.h}, {"border", p.border}};
    }
    cairo_destroy(cr);

    fs::create_directories(fs::path(outPng).parent_path(), ec);
    fs::create_directories(fs::path(outJson).parent_path(), ec);
    const std::string tempPng = outPng + ".part", tempJson = outJson + ".part";
    cairo_status_t status = cairo_surface_write_to_png(sheet, tempPng.c_str());
    cairo_surface_destroy(sheet);
    if (status != CAIRO_STATUS_SUCCESS) {
        std::cerr << "bb_make_atlas: cannot write " << tempPng << ": " << cairo_status_to_string(status) << "\n";
        return 1;
    }
    {
        std::ofstream out(tempJson, std::ios::binary);
        out << index.dump(1) << "\n";
        if (!out) {
            std::cerr << "bb_make_atlas: cannot write " << tempJson << "\n";
            return 1;
        }
    }
    return MoveIntoPlace(tempPng, outPng) && MoveIntoPlace(tempJson, outJson) ? 0 : 1;
}
