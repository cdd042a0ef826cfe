// Draws the help book's pages described in a text file into PNG assets:
//   make_help_pages LIST ART_DIR OUT_DIR STAMP
// A page is paper with a title ribbon, a picture made of the game's own sprites (the SVG files under
// ART_DIR, drawn by librsvg at the size the line gives) and a few lines of text. Blank lines and
// lines starting with '#' are skipped; the other lines are, in drawing order:
//   page NAME WIDTH HEIGHT           starts the page written as OUT_DIR/NAME.bytes
//   title TEXT                       the heading on the ribbon
//   panel X Y WIDTH HEIGHT COLOUR    a rounded backdrop for the picture (top-left corner, y down)
//   sprite SHEET/NAME X Y WIDTH HEIGHT  a sprite centred at (X, Y)
//   arrow X1 Y1 X2 Y2                a dashed arrow, for a tap or a drag
//   caption X Y SIZE TEXT            a short white caption with an outline, centred at (X, Y)
//   text TEXT                        the next line of the explanation, under the lowest panel
// Each page is written beside its final name and moved there once complete; the stamp is written
// last, so a failed run leaves nothing a later build would take as done.
#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr const char* kInk = "#4a3a34";
constexpr const char* kPaper = "#fdf1dc";
constexpr const char* kRibbon = "#c98f55";
constexpr const char* kFont = "'M PLUS Rounded 1c', 'M+ 1c', 'Noto Sans CJK JP', 'Noto Sans JP', sans-serif";
constexpr int kMaxSide = 2048;
constexpr double kTextSize = 18, kLineStep = 28;

std::string Escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&apos;"; break;
            default: out += c;
        }
    }
    return out;
}

std::string Num(double v) {
    std::ostringstream s;
    s << std::round(v * 100) / 100;
    return s.str();
}

// The rest of the line after the words already read, blanks before it skipped.
std::string Rest(std::istringstream& in) {
    std::string rest;
    std::getline(in >> std::ws, rest);
    return rest;
}

class Page {
public:
    Page(std::string name, int w, int h) : name_(std::move(name)), w_(w), h_(h) {
        surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        cr_ = cairo_create(surface_);
        Svg("<rect x='3' y='3' width='" + Num(w - 6) + "' height='" + Num(h - 6) + "' rx='22' fill='" + kPaper +
            "' stroke='" + kInk + "' stroke-width='4'/>");
    }
    ~Page() {
        cairo_destroy(cr_);
        cairo_surface_destroy(surface_);
    }
    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;

    const std::string& name() const { return name_; }
    const std::string& error() const { return error_; }

    bool Title(const std::string& text) {
        const double x = 18, w = w_ - 36;
        return Svg("<rect x='" + Num(x) + "' y='16' width='" + Num(w) + "' height='48' rx='24' fill='" + kRibbon +
                   "' stroke='" + kInk + "' stroke-width='3'/><rect x='" + Num(x + 10) + "' y='21' width='" +
                   Num(w - 20) + "' height='14' rx='7' fill='#fff' opacity='0.25'/>" + Caption(w_ / 2.0, 40, 24, text));
    }
    // The picture drawn after a panel stays inside it (its outline aside), up to the text.
    bool Panel(double x, double y, double w, double h, const std::string& fill) {
        textTop_ = std::max(textTop_, y + h + 34);
        cairo_reset_clip(cr_);
        const bool ok = Svg("<rect x='" + Num(x) + "' y='" + Num(y) + "' width='" + Num(w) + "' height='" + Num(h) +
                            "' rx='14' fill='" + Escape(fill) + "' stroke='" + kInk + "' stroke-width='2.5'/>");
        RoundedRect(x + 1.5, y + 1.5, w - 3, h - 3, 12.5);
        cairo_clip(cr_);
        return ok;
    }
    bool Arrow(double x1, double y1, double x2, double y2) {
        const double angle = std::atan2(y2 - y1, x2 - x1), head = 12;
        auto end = [&](double turn) {
            return Num(x2 - head * std::cos(angle + turn)) + " " + Num(y2 - head * std::sin(angle + turn));
        };
        const std::string line = "<path d='M" + Num(x1) + " " + Num(y1) + " L" + Num(x2) + " " + Num(y2) +
                                 "' fill='none' stroke-width='%' stroke-dasharray='8 6' stroke-linecap='round'/>";
        const std::string tip = "<path d='M" + end(0.5) + " L" + Num(x2) + " " + Num(y2) + " L" + end(-0.5) +
                                "' fill='none' stroke-width='%' stroke-linecap='round' stroke-linejoin='round'/>";
        auto stroked = [](std::string shape, const char* colour, const char* width) {
            shape.replace(shape.find('%'), 1, width);
            return "<g stroke='" + std::string(colour) + "'>" + shape + "</g>";
        };
        return Svg(stroked(line, kInk, "7") + stroked(tip, kInk, "7") + stroked(line, "#ffffff", "3.5") +
                   stroked(tip, "#ffffff", "3.5"));
    }
    bool CaptionAt(double x, double y, double size, const std::string& text) { return Svg(Caption(x, y, size, text)); }
    bool Text(const std::string& text) {
        cairo_reset_clip(cr_);
        const double y = textTop_ + kLineStep * static_cast<double>(lines_++);
        if (y > h_ - 10) {
            error_ = "the text runs off the page";
            return false;
        }
        return Svg("<text x='" + Num(w_ / 2.0) + "' y='" + Num(y) + "' font-family=\"" + kFont + "\" font-size='" +
                   Num(kTextSize) + "' text-anchor='middle' fill='" + kInk + "'>" + Escape(text) + "</text>");
    }
    // Draws the SVG file into the rectangle centred at (x, y).
    bool Sprite(const fs::path& file, double x, double y, double w, double h) {
        GError* gerr = nullptr;
        RsvgHandle* handle = rsvg_handle_new_from_file(file.c_str(), &gerr);
        if (!handle) return Fail(file.string() + ": ", gerr);
        RsvgRectangle viewport{x - w / 2, y - h / 2, w, h};
        const bool ok = rsvg_handle_render_document(handle, cr_, &viewport, &gerr);
        g_object_unref(handle);
        return ok || Fail(file.string() + ": ", gerr);
    }

    bool Write(const fs::path& outDir) {
        cairo_surface_flush(surface_);
        const fs::path out = outDir / (name_ + ".bytes");
        const fs::path tmp = outDir / (name_ + ".bytes.tmp");
        const cairo_status_t status = cairo_surface_write_to_png(surface_, tmp.c_str());
        if (status != CAIRO_STATUS_SUCCESS) {
            error_ = "cannot write " + tmp.string() + ": " + cairo_status_to_string(status);
            return false;
        }
        std::error_code ec;
        fs::rename(tmp, out, ec);
        if (ec) error_ = "cannot move " + tmp.string() + ": " + ec.message();
        return !ec;
    }

private:
    static std::string Caption(double x, double y, double size, const std::string& text) {
        const std::string common = "x='" + Num(x) + "' y='" + Num(y + size * 0.36) + "' font-family=\"" + kFont +
                                   "\" font-size='" + Num(size) + "' font-weight='bold' text-anchor='middle'";
        return "<text " + common + " fill='none' stroke='" + kInk + "' stroke-width='" + Num(size * 0.22) +
               "' stroke-linejoin='round'>" + Escape(text) + "</text><text " + common + " fill='#ffffff'>" +
               Escape(text) + "</text>";
    }
    void RoundedRect(double x, double y, double w, double h, double r) {
        cairo_new_path(cr_);
        cairo_arc(cr_, x + w - r, y + r, r, -M_PI / 2, 0);
        cairo_arc(cr_, x + w - r, y + h - r, r, 0, M_PI / 2);
        cairo_arc(cr_, x + r, y + h - r, r, M_PI / 2, M_PI);
        cairo_arc(cr_, x + r, y + r, r, M_PI, 3 * M_PI / 2);
        cairo_close_path(cr_);
    }
    bool Fail(const std::string& where, GError* gerr) {
        error_ = where + (gerr ? gerr->message : "cannot draw");
        if (gerr) g_error_free(gerr);
        return false;
    }
    // Draws an SVG fragment over the whole page.
    bool Svg(const std::string& body) {
        const std::string doc = "<svg xmlns='http://www.w3.org/2000/svg' width='" + std::to_string(w_) + "' height='" +
                                std::to_string(h_) + "'>" + body + "</svg>";
        GError* gerr = nullptr;
        RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(doc.data()), doc.size(), &gerr);
        if (!handle) return Fail("", gerr);
        RsvgRectangle viewport{0, 0, static_cast<double>(w_), static_cast<double>(h_)};
        const bool ok = rsvg_handle_render_document(handle, cr_, &viewport, &gerr);
        g_object_unref(handle);
        return ok || Fail("", gerr);
    }

    std::string name_;
    int w_, h_;
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
    double textTop_ = 100;
    int lines_ = 0;
    std::string error_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: make_help_pages LIST ART_DIR OUT_DIR STAMP\n";
        return 2;
    }
    std::ifstream list(argv[1]);
    if (!list) {
        std::cerr << "make_help_pages: cannot read " << argv[1] << "\n";
        return 1;
    }
    const fs::path artDir = argv[2], outDir = argv[3];
    fs::create_directories(outDir);
    std::optional<Page> page;
    auto finish = [&]() {
        if (!page) return true;
        const bool ok = page->Write(outDir);
        if (!ok) std::cerr << "make_help_pages: " << page->name() << ": " << page->error() << "\n";
        page.reset();
        return ok;
    };
    std::string line;
    int lineNo = 0;
    while (std::getline(list, line)) {
        ++lineNo;
        if (line.empty() || line[0] == '#') continue;
        std::istringstream in(line);
        std::string word;
        in >> word;
        bool ok = false;
        if (word == "page") {
            std::string name;
            int w = 0, h = 0;
            if (!finish()) return 1;
            if (in >> name >> w >> h && w > 0 && h > 0 && w <= kMaxSide && h <= kMaxSide &&
                name.find('/') == std::string::npos) {
                page.emplace(name, w, h);
                ok = true;
            }
        } else if (!page) {
            std::cerr << argv[1] << ":" << lineNo << ": a page line must come first\n";
            return 1;
        } else if (word == "title") {
            ok = page->Title(Rest(in));
        } else if (word == "panel") {
            double x, y, w, h;
            std::string fill;
            ok = in >> x >> y >> w >> h >> fill && page->Panel(x, y, w, h, fill);
        } else if (word == "sprite") {
            std::string sprite;
            double x, y, w, h;
            // A sheet and a name, nothing that climbs out of the art folder.
            ok = in >> sprite >> x >> y >> w >> h && std::count(sprite.begin(), sprite.end(), '/') == 1 &&
                 sprite.find("..") == std::string::npos && page->Sprite(artDir / (sprite + ".svg"), x, y, w, h);
        } else if (word == "arrow") {
            double x1, y1, x2, y2;
            ok = in >> x1 >> y1 >> x2 >> y2 && page->Arrow(x1, y1, x2, y2);
        } else if (word == "caption") {
            double x, y, size;
            ok = in >> x >> y >> size && page->CaptionAt(x, y, size, Rest(in));
        } else if (word == "text") {
            ok = page->Text(Rest(in));
        }
        if (!ok) {
            std::cerr << argv[1] << ":" << lineNo << ": not a page line";
            if (page && !page->error().empty()) std::cerr << " (" << page->error() << ")";
            std::cerr << "\n";
            return 1;
        }
    }
    if (!finish()) return 1;
    std::ofstream(argv[4]) << "done\n";
    return 0;
}
