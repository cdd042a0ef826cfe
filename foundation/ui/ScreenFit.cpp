/*
 * Computes a centred camera rectangle in fractions of the screen and writes it to cameras.
 * Component and object entry points narrow down to one camera pointer and end in
 * LetterboxViewport, so the arithmetic lives in one place. The custom viewport works separately:
 * each late frame it projects two corner objects to pixels and derives both its camera's rectangle
 * and its zoom from them.
 */
#include "foundation/ui/ScreenFit.h"

#include <algorithm>

#include "foundation/core/Debug.h"

namespace foundation {

engine::Rect LetterboxViewport(float W, float H, float width, float height) {
    float w = 1, h = 1;
    if (W <= 0 || H <= 0 || width <= 0 || height <= 0) return engine::Rect(0, 0, 1, 1);
    float designRatio = std::min(width, height) / std::max(width, height);
    float screenRatio = std::min(W, H) / std::max(W, H);
    // Both ratios are short side over long side, so they compare shape without orientation. A 1080
    // x 2400 screen (0.45) with a 9:16 design (0.5625) is too long, giving h = 1080 * 16 / (9 *
    // 2400) = 0.8 and bars above and below.
    if (screenRatio < designRatio) {
        if (W <= H)
            h = W * height / (width * H);
        else
            w = H * width / (height * W);
    } else if (width > height) {
        h = W * height / (width * H);
    } else if (width < height) {
        // A 1536 x 2048 screen gives w = 2048 * 9 / (16 * 1536) = 0.75, which leaves 0.125 on each
        // side.
        w = H * width / (height * W);
    }
    return engine::Rect((1 - w) / 2, (1 - h) / 2, w, h);
}

void AdjustCameraAspect(engine::input::Camera* camera, float width, float height) {
    if (!camera) {
        Debug::Log("cameraが設定されていません。");
        return;
    }
    camera->rect = LetterboxViewport(static_cast<float>(engine::Screen::width()),
                                     static_cast<float>(engine::Screen::height()), width, height);
}

void AdjustObjectAspect(engine::GameObject* sceneObject, float width, float height) {
    // A null object goes on as a null camera, so AdjustCameraAspect does the logging for that
    // case.
    auto* camera = sceneObject ? sceneObject->GetComponent<engine::input::Camera>() : nullptr;
    if (sceneObject && !camera) {
        Debug::Log(sceneObject->name + " has no camera component.");
        return;
    }
    AdjustCameraAspect(camera, width, height);
}

}  // namespace foundation

namespace Brivo {

void AdjustAspect::Reset() {
    engine::input::Camera* camera = target ? target.get() : gameObject()->GetComponent<engine::input::Camera>();
    Adjust(camera, width, height);
}

}  // namespace Brivo

void UIViewportCustom::OnLateFrame() {
    if (!topLeft || !bottomRight || !mCam) return;
    engine::input::Camera* source = sourceCamera ? sourceCamera.get() : engine::input::Camera::main();
    if (!source) return;
    float W = static_cast<float>(engine::Screen::width()), H = static_cast<float>(engine::Screen::height());
    engine::Vector3 a = source->WorldToScreenPoint(topLeft->transform().position());
    engine::Vector3 b = source->WorldToScreenPoint(bottomRight->transform().position());
    // Screen points count up from the bottom, so the lower corner b supplies the rectangle's y and
    // the height is a.y - b.y.
    engine::Rect view(a.x / W, b.y / H, (b.x - a.x) / W, (a.y - b.y) / H);
    if (!(mCam->rect == view)) mCam->rect = view;
    // The zoom follows the share of the source's visible height that the area takes: with H = 2000
    // and a source rectangle of 1 x 0.8, an area 400 pixels high gives fullSize * 400 / 1600, a
    // quarter of fullSize.
    float reference = source->rect.height > source->rect.width ? H : source->rect.height * H;
    if (reference <= 0) return;
    float size = fullSize * (a.y - b.y) / reference;
    if (mCam->orthographicSize != size) mCam->orthographicSize = size;
}
