#pragma once
// Screen capture: the one place where the widget state becomes pixels. It draws the visible widgets
// into a 480 × 800 RGBA picture, view by view, in depth order and clipped by their panels: a sprite
// is its picture from the sprite sheets (canvas.h), tinted, or without one a rectangle in a colour
// made from its sprite name and tint; a label its text in the outline font (outline_font.h), or
// without that font file in the built-in font with the other characters from the Unifont glyphs
// of hex_font.h (boxes where the font lacks them or none is installed); a texture widget its
// texture's pixels (without one, a rectangle in a colour made from its object's name). What a person looks at to see a screen, and
// what screenshots save.
//
// The views are the active cameras (input::Camera::allCameras(), in drawing order), each drawing
// what its culling mask and clip planes let through into its viewport; the device screen is
// scaled onto the picture. The lowest camera first fills its viewport with its background
// colour; the cameras above draw over it. With no camera the picture shows the virtual screen
// (VirtualScreenView).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/input/camera.h"
#include "engine/ui/capture/hex_font.h"
#include "engine/ui/capture/image.h"

namespace engine::ui::capture {
class Canvas;
class OutlineFont;
class SpriteSheets;
}  // namespace engine::ui::capture

namespace engine::ui {

// A view onto the world that the capture draws through, as a camera does.
class CaptureView {
public:
    virtual ~CaptureView() = default;
    // Whether the view draws the object (a camera's culling).
    virtual bool Shows(const GameObject& go) const {
        (void)go;
        return true;
    }
    // A world point in picture pixels, origin at the bottom-left corner.
    virtual Vector2 WorldToScreen(Vector3 world) const = 0;
    // The part of the picture the view draws into, in picture pixels from the bottom-left corner;
    // the whole picture by default.
    virtual Rect area() const;
    // The colour the view fills its area with before it draws; nothing to draw over what is there.
    virtual std::optional<Color> clearColor() const { return std::nullopt; }
    // What the listing calls the view.
    virtual std::string Describe() const { return "view"; }
};

// The virtual screen as an orthographic camera: 480 × 800 units around `centre`, the world origin in
// the middle of the picture when centre is (0, 0). orthographicSize is half the height seen.
class VirtualScreenView : public CaptureView {
public:
    Vector2 centre;
    float orthographicSize = 400.0f;
    Vector2 WorldToScreen(Vector3 world) const override;
    std::string Describe() const override { return "virtual screen"; }
};

// A camera as the capture sees it: its culling mask and clip planes, its viewport scaled from
// the device screen to the picture, and its background colour when it clears.
class CameraView : public CaptureView {
public:
    CameraView(input::Camera* camera, bool clears);
    bool Shows(const GameObject& go) const override;
    Vector2 WorldToScreen(Vector3 world) const override;
    Rect area() const override;
    std::optional<Color> clearColor() const override;
    std::string Describe() const override;

private:
    Ref<input::Camera> camera_;
    bool clears_;
};

struct ScreenCapture {
    static constexpr int kWidth = 480;
    static constexpr int kHeight = 800;

    using ViewSource = std::function<std::vector<std::shared_ptr<const CaptureView>>()>;
    // The views the capture draws through, in order. The default is CameraViews(), or one
    // VirtualScreenView when there is no camera. Kept per engine.
    static void SetViewSource(ViewSource source);
    static void ResetViewSource();
    // A view for each active camera, in drawing order; the first one clears.
    static std::vector<std::shared_ptr<const CaptureView>> CameraViews();

    // The font of the characters outside ASCII: by default capture::HexFont::System(). Kept per
    // engine; null draws them all as boxes.
    static void SetFont(std::shared_ptr<const capture::HexFont> font);
    static void ResetFont();
    // The outline font of the labels: by default capture::OutlineFont::System(). Kept per engine;
    // null draws the labels in the built-in font and the one above.
    static void SetOutlineFont(std::shared_ptr<capture::OutlineFont> font);
    static void ResetOutlineFont();
    // The sprite sheets the sprites are drawn from: by default those under "art" of the engine's
    // asset roots, loaded on first use. Kept per engine; a sprite whose name no sheet has is drawn
    // as a rectangle of its hashed colour.
    static void SetSpriteSheets(std::shared_ptr<capture::SpriteSheets> sheets);
    static void ResetSpriteSheets();
    static capture::SpriteSheets* Sheets();
    // Loads the sheets and the fonts now rather than on the first drawn frame.
    static void LoadPictures();

    // The current screen.
    static capture::Image Render();
    // The same picture drawn into a canvas of kWidth × kHeight, as the window shows it.
    static void RenderInto(capture::Canvas& canvas);
    // Draws the screen now and writes it as PNG to any path (the executable's --capture). The
    // parent folders are made; the file appears whole (written beside it, then renamed).
    static bool WriteFile(const std::string& path, std::string* error = nullptr);
    // What the picture is drawn from, as text: for each view a line "view N: ..." and then one line
    // per widget it draws, in drawing order: "sprite", "label" or "texture", the object's path
    // (names from its root, joined by "/"), "at X,Y" (its centre in picture pixels from the bottom
    // left, which are device pixels on the 480 x 800 screen) and, quoted, the sprite name, the label
    // text or the texture's name. A widget that draws nothing (hidden, clipped away, a sprite without a name,
    // an empty label) is not listed.
    static std::string Listing();
    // Where the listing of a picture goes: the path with the extension ".txt" (a path that already
    // ends in ".txt" gets a second one).
    static std::string ListingPath(const std::string& picturePath);
    // Writes Listing() to the path, whole (written beside it, then renamed); parent folders are made.
    static bool WriteListingFile(const std::string& path, std::string* error = nullptr);
    // The game's capture: the path is relative to the persistent data folder and must stay inside
    // it (no absolute path, no ".."). The picture is taken at the end of the frame, as the frame
    // shows. Returns false, and logs, when the path is refused.
    static bool CaptureScreenshot(const std::string& path);
    // Where a game path lands, or nothing when it is refused.
    static std::optional<std::string> ResolveGamePath(std::string_view path);

    // The colours the capture uses.
    static Color32 SpriteColor(std::string_view spriteName);
    static constexpr Color32 kBackground{0, 0, 0, 255};
};

}  // namespace engine::ui
