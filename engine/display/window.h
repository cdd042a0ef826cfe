#pragma once
// The screen in a window (SDL2): every presented frame shows the picture the screen capture draws,
// scaled to the window with the 480 × 800 aspect kept. The window is also the person's input:
// the left mouse button is finger 0 (press, drag, release, in device pixels), Escape or Backspace
// is the back key, F1 or M the menu key. Closing the window is the orderly quit (Engine::Quit);
// losing focus or being minimised sends the app to the background (Engine::EnterBackground) and
// regaining it brings it back, as a phone does.
//
// Optional: the engine runs headless without one. One window at a time; it acts on the current
// engine. The video driver is SDL's choice, or $SDL_VIDEODRIVER ("dummy" or "offscreen" need no
// display).
#include <memory>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/display/live_input.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace engine::ui::capture {
class Canvas;
}

namespace engine::display {

struct WindowOptions {
    std::string title = "burrowbay";
    // The window's height in screen pixels; 0 fits it to the desktop.
    int height = 0;
};

class Window {
public:
    // Null, with the reason, when no window can be opened (no display, no video driver).
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string* error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Takes the window's waiting events and hands the next frame's share of the input to the
    // engine. Returns whether the game runs a frame now: false while it is in the background and
    // once it quits.
    bool PollEvents();
    bool inBackground() const { return background_; }
    bool closed() const { return closed_; }

    // Draws the current screen into the window.
    void Present();

    // A window point (pixels from the top-left corner) in device pixels (origin at the bottom
    // left, y up); nothing when it lies outside the picture, unless clamp brings it to the edge.
    std::optional<Vector2> ToDevice(float x, float y, bool clamp) const;
    // The window's SDL id, for events aimed at it.
    unsigned id() const;
    LiveInput& input() { return input_; }

private:
    Window() = default;
    struct Placement {
        float x = 0, y = 0, scale = 1;
    };
    // Where the picture sits in an area of w × h pixels.
    static Placement Fit(int w, int h);
    void Redraw();
    void HandleWindowEvent(int event);
    void GoToBackground();
    void ComeBack();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    // Kept from frame to frame: the picture is drawn into it and uploaded as it stands.
    std::unique_ptr<ui::capture::Canvas> canvas_;
    LiveInput input_;
    bool background_ = false;
    bool closed_ = false;
    bool drawn_ = false;
};

}  // namespace engine::display
