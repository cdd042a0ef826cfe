/*
 * Shows the captured screen in an SDL window and feeds the window's events to the engine.
 * PollEvents drains SDL's queue, passes mouse and keys to LiveInput and tells the caller whether
 * to run a frame; Present then draws the canvas, uploads it to the texture and calls Redraw. Fit
 * is shared by drawing and by mouse mapping, so a click lands on the picture point seen under it.
 * The background and closed flags decide which events count and whether input is released.
 */
#include "engine/display/window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/capture/canvas.h"
#include "engine/ui/capture/screen_capture.h"
#include "engine/ui/input_field.h"

namespace engine::display {

using ui::ScreenCapture;

namespace {
constexpr int kW = ScreenCapture::kWidth;
constexpr int kH = ScreenCapture::kHeight;

// The height that fits the desktop: whole multiples of the picture when they fit, for even pixels.
int FittedHeight() {
    SDL_Rect usable{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0) return kH;
    // Leaves a tenth of the desktop for the window's frame. With a picture 800 high, a usable
    // height of 2160 gives 1944 and so 1600, while 768 gives 691, which is used as it is.
    int room = usable.h * 9 / 10;
    if (room >= kH) return room / kH * kH;
    return std::max(room, kH / 4);
}

std::optional<input::Key> KeyOf(SDL_Keycode sym) {
    switch (sym) {
        case SDLK_ESCAPE:
        case SDLK_BACKSPACE:
        case SDLK_AC_BACK: return input::Key::Back;
        case SDLK_F1:
        case SDLK_m:
        case SDLK_MENU: return input::Key::Menu;
        default: return std::nullopt;
    }
}
// Escape and F1 are left out, so they still act as back and menu while a field is selected.
bool TypingKey(SDL_Keycode sym) { return (sym == SDLK_BACKSPACE || sym == SDLK_m) && ui::InputField::AnySelected(); }
}  // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string* error) {
    // SDL's message is copied before the half-built window is destroyed on return, as its
    // destructor makes further SDL calls.
    auto fail = [&](const std::string& what) {
        if (error) *error = what + ": " + SDL_GetError();
        return nullptr;
    };
    // The program keeps its own handling of SIGINT and SIGTERM.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("no video");
    // Created only after the subsystem has started, because the destructor quits it. From here
    // each failed step can simply return, and the destructor releases whatever exists.
    std::unique_ptr<Window> w(new Window());
    int h = options.height > 0 ? options.height : FittedHeight();
    int width = std::max(1, static_cast<int>(std::lround(h * static_cast<double>(kW) / kH)));
    w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, h,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w->window_) return fail("no window");
    w->renderer_ = SDL_CreateRenderer(w->window_, -1, 0);
    if (!w->renderer_) return fail("no renderer");
    // The canvas's words are ARGB, as this format reads them: uploaded without a conversion.
    w->texture_ = SDL_CreateTexture(w->renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, kW, kH);
    if (!w->texture_) return fail("no texture");
    SDL_SetWindowMinimumSize(w->window_, kW / 4, kH / 4);
    // Read the pictures and the fonts now rather than on the first frame that shows them.
    ScreenCapture::LoadPictures();
    w->canvas_ = std::make_unique<ui::capture::Canvas>(kW, kH, ScreenCapture::kBackground);
    return w;
}

// Goes from dependent to owner: the texture belongs to the renderer, and the renderer to the
// window.
Window::~Window() {
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

unsigned Window::id() const { return SDL_GetWindowID(window_); }

// The smaller ratio wins and the rest is split into equal bars. For a 480 × 800 picture in a 600 ×
// 800 area the scale is 1 with 60 pixels on each side. An empty area gets scale 1, so ToDevice
// never divides by zero.
Window::Placement Window::Fit(int w, int h) {
    float scale = std::min(static_cast<float>(w) / kW, static_cast<float>(h) / kH);
    if (scale <= 0) scale = 1;
    return {(w - kW * scale) / 2, (h - kH * scale) / 2, scale};
}

std::optional<Vector2> Window::ToDevice(float x, float y, bool clamp) const {
    int ww = 0, wh = 0;
    // Mouse events come in window units, which can differ from renderer pixels on a high-density
    // display, so this takes the window size where Redraw takes the output size.
    SDL_GetWindowSize(window_, &ww, &wh);
    Placement p = Fit(ww, wh);
    // The picture point under the pixel's centre, from the top-left corner.
    float px = (x + 0.5f - p.x) / p.scale;
    float py = (y + 0.5f - p.y) / p.scale;
    if (px < 0 || px > kW || py < 0 || py > kH) {
        if (!clamp) return std::nullopt;
        px = std::clamp(px, 0.0f, static_cast<float>(kW));
        py = std::clamp(py, 0.0f, static_cast<float>(kH));
    }
    // Rescales from picture to device size and flips y, since SDL counts down from the top.
    return Vector2{px * Screen::width() / kW, (kH - py) * Screen::height() / kH};
}

bool Window::PollEvents() {
    SDL_Event e;
    const Uint32 mine = id();
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: closed_ = true; break;
            case SDL_WINDOWEVENT:
                if (e.window.windowID == mine) HandleWindowEvent(e.window.event);
                break;
            case SDL_MOUSEBUTTONDOWN:
                // A press on the bars beside the picture is ignored. Drags and releases are
                // clamped instead, so a finger that leaves the picture still moves along its edge
                // and can be lifted; with clamp set ToDevice always has a value, which makes the
                // dereference valid.
                if (e.button.windowID == mine && e.button.button == SDL_BUTTON_LEFT && !background_)
                    if (auto at = ToDevice(static_cast<float>(e.button.x), static_cast<float>(e.button.y), false))
                        input_.Press(*at);
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.windowID == mine && input_.pointerDown())
                    input_.Drag(*ToDevice(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y), true));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.windowID == mine && e.button.button == SDL_BUTTON_LEFT)
                    input_.Release(*ToDevice(static_cast<float>(e.button.x), static_cast<float>(e.button.y), true));
                break;
            case SDL_KEYDOWN:
                if (background_) break;
                // While a text field takes the typing, Backspace erases and M is a letter.
                if (TypingKey(e.key.keysym.sym)) {
                    // SDL sends no text event for Backspace, so it is passed on as a character.
                    // The letter M arrives through SDL_TEXTINPUT.
                    if (e.key.keysym.sym == SDLK_BACKSPACE) input_.Type("\b");
                    break;
                }
                // Comes after the typing check so that a held Backspace goes on erasing.
                if (e.key.repeat) break;
                if (auto k = KeyOf(e.key.keysym.sym)) input_.KeyDown(*k);
                break;
            case SDL_KEYUP:
                if (TypingKey(e.key.keysym.sym)) break;
                if (auto k = KeyOf(e.key.keysym.sym)) input_.KeyUp(*k);
                break;
            case SDL_TEXTINPUT:
                if (e.text.windowID == mine && !background_) input_.Type(e.text.text);
                break;
            default: break;
        }
    }
    Engine& eng = Engine::Current();
    if (closed_ && !eng.quitting()) eng.Quit();
    // Returning before QueueFrame leaves waiting events in LiveInput until a frame runs again.
    if (eng.quitting() || background_) return false;
    input_.QueueFrame();
    return true;
}

void Window::HandleWindowEvent(int event) {
    switch (event) {
        case SDL_WINDOWEVENT_CLOSE: closed_ = true; break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED: GoToBackground(); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED: ComeBack(); break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // Before the first Present the texture holds no picture to show.
            if (drawn_) Redraw();
            break;
        default: break;
    }
}

void Window::GoToBackground() {
    // Minimising can report both a lost focus and the minimising itself; the flag lets
    // EnterBackground run once for the pair. ComeBack guards its own pair the same way.
    if (background_ || closed_) return;
    background_ = true;
    // A phone takes the fingers away when the app leaves the screen.
    input_.Cancel();
    Engine::Current().EnterBackground();
}

void Window::ComeBack() {
    if (!background_) return;
    background_ = false;
    Engine::Current().LeaveBackground();
}

void Window::Present() {
    ScreenCapture::RenderInto(*canvas_);
    SDL_UpdateTexture(texture_, nullptr, canvas_->Pixels(), canvas_->stride());
    drawn_ = true;
    Redraw();
}

// Draws from the texture alone, so an exposed or resized window is repainted without a new frame,
// even in the background.
void Window::Redraw() {
    int ow = 0, oh = 0;
    if (SDL_GetRendererOutputSize(renderer_, &ow, &oh) != 0) return;
    Placement p = Fit(ow, oh);
    // Whole multiples keep the font's pixels sharp; anything else is smoothed.
    bool whole = std::fabs(p.scale - std::round(p.scale)) < 1e-3f;
    SDL_SetTextureScaleMode(texture_, whole ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    SDL_Rect dst{static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y)),
                 static_cast<int>(std::lround(kW * p.scale)), static_cast<int>(std::lround(kH * p.scale))};
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    // Clearing paints the bars black and is needed every time, as the back buffer's contents are
    // not kept after a present.
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, &dst);
    SDL_RenderPresent(renderer_);
}

}  // namespace engine::display
