/*
 * A click starts a routine that moves the front panel away, hides the old picture, requests a
 * capture and polls for its file; the file is then loaded into the widget and the share button
 * filled in. `click` stays set for the whole routine and is cleared on every way out, so captures
 * do not overlap. `path` is relative to the data folder, and the file calls here go through
 * AbsolutePath. The zoom is a separate toggle whose tweens report their end by message name.
 */
#include "services/social/ScreenShotButton.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "app/MainManager.h"
#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/media/texture.h"
#include "engine/tween/tween.h"
#include "engine/ui/capture/screen_capture.h"
#include "foundation/core/Debug.h"
#include "foundation/ui/MessageWindow.h"
#include "services/social/ScreenShotShareButton.h"

namespace fs = std::filesystem;

namespace {

// Zero-padded fields, so month 3 gives "03". The result is 19 characters for a four-digit year,
// well within the buffer.
std::string Stamp(const engine::DateTime& t) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d-%02d-%02d-%02d", t.Year(), t.Month(), t.Day(), t.Hour(),
                  t.Minute(), t.Second());
    return text;
}

bool ReadFile(const std::string& file, std::vector<uint8_t>& bytes) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

}  // namespace

std::string ScreenShotButton::FolderPath() { return engine::Application::persistentDataPath() + "/" + folderName; }

std::string ScreenShotButton::AbsolutePath() const { return engine::Application::persistentDataPath() + "/" + path; }

// With `textureHeight` 500, a 1920x1080 picture gives 500x281 (281.25 cut off) and a 1080x1920 one
// gives 281x500. A square takes the second return and gets 500 on both sides. A side of zero or
// less gives 0x0 and avoids dividing by zero.
ScreenShotButton::Size ScreenShotButton::FitSize(int width, int height, float textureHeight) {
    if (width <= 0 || height <= 0) return {};
    if (height < width)
        return {static_cast<int>(textureHeight), static_cast<int>(textureHeight * static_cast<float>(height) / width)};
    return {static_cast<int>(textureHeight * static_cast<float>(width) / height), static_cast<int>(textureHeight)};
}

void ScreenShotButton::OnFirstFrame() {
    // Read once, before ShowPicture resizes the widget. Read later, a landscape picture would have
    // lowered the height to 281 in the example above, and each further one would shrink the frame
    // again.
    if (const engine::ui::TextureWidget* widget = targetTexture.get())
        textureHeight = static_cast<float>(widget->height());
}

void ScreenShotButton::OnClick() {
    if (click) return;
    click = true;
    StartRoutine(Capture());
}

// A relative move: each shift away needs exactly one shift back, or the panel ends up off its
// place.
void ScreenShotButton::MoveOverlay(float dy) {
    if (engine::ui::Panel* panel = frontPanel.get()) panel->gameObject()->transform().localPosition.y += dy;
}

engine::Routine ScreenShotButton::Capture() {
    engine::ui::TextureWidget* widget = targetTexture.get();
    if (!widget) {
        click = false;
        co_return;
    }
    fileName = folderName + "/" + Stamp(engine::Clock::Now()) + extension;
    path = fileName;
    // Hidden so that the previous picture is not part of the new one. Each later exit has to show
    // the widget again.
    widget->gameObject()->SetActive(false);
    // Only the last screenshot is kept; file errors leave the folder as it is.
    std::error_code ec;
    // Names are exact to the second, so a file left from a capture in the same second could pass
    // for the new one in the wait below.
    fs::remove(AbsolutePath(), ec);
    fs::remove_all(FolderPath(), ec);
    fs::create_directories(FolderPath(), ec);
    MoveOverlay(-PanelOffsetY);
    const bool started = engine::ui::ScreenCapture::CaptureScreenshot(path);
    Debug::Log("path:" + path);

    // A capture that never lands must not leave the overlay away and the button dead.
    const double giveUp = engine::Time::realtimeSinceStartup() + CaptureWaitSeconds;
    bool landed = false;
    // If the capture did not start, the loop is skipped and the routine goes straight to the
    // failure branch.
    while (started) {
        if (fs::is_regular_file(AbsolutePath(), ec)) {
            landed = true;
            break;
        }
        // Tested after the file check, so a file that is there at the last look still counts.
        if (engine::Time::realtimeSinceStartup() >= giveUp) break;
        co_await engine::NextFrame{};
    }
    // The file's existence does not prove that its writing is finished, so three more frame ends
    // pass before it is read.
    if (landed)
        for (int i = 0; i < 3; ++i) co_await engine::EndOfFrame{};
    MoveOverlay(PanelOffsetY);
    if (!landed) {
        engine::Log::Warning("screenshot: the capture \"" + path + "\" did not land; given up");
        // Fetched anew, because the widget may have gone during the frames waited; the pointer
        // from the start is not reused.
        if (engine::ui::TextureWidget* w = targetTexture.get()) w->gameObject()->SetActive(true);
        click = false;
        co_return;
    }
    ShowPicture();
    click = false;
}

// Loads into a fresh texture and swaps it in only on success, so a bad file costs nothing but a
// warning. The new texture is destroyed here on failure, the replaced one on success.
void ScreenShotButton::ShowPicture() {
    engine::ui::TextureWidget* widget = targetTexture.get();
    if (!widget) return;
    std::vector<uint8_t> bytes;
    engine::media::Texture* picture =
        engine::media::Texture::Create(1, 1, engine::media::TextureFormat::RGB24, /*mipmap=*/false);
    if (!ReadFile(AbsolutePath(), bytes) || !picture->LoadImage(bytes)) {
        // The old picture stays.
        engine::media::Texture::Destroy(picture);
        engine::Log::Warning("screenshot: \"" + path + "\" could not be read as a picture");
        widget->gameObject()->SetActive(true);
        return;
    }
    picture->name = fileName;
    // Taken before the swap and destroyed after it, so the widget is not left pointing at a
    // destroyed texture.
    engine::media::Texture* old = widget->mainTexture();
    widget->SetMainTexture(picture);
    engine::media::Texture::Destroy(old);
    widget->MakePixelPerfect();
    const Size size = FitSize(picture->width(), picture->height(), textureHeight);
    widget->SetDimensions(size.width, size.height);
    widget->gameObject()->SetActive(true);

    const bool japanese = MainManager::Japanese(false);
    if (MessageWindow* window = screenShotWindow.get()) {
        window->SetText(japanese ? line1Jp + "\n" + line2Jp : line1En + "\n" + line2En);
        window->Open();
    }
    if (ScreenShotShareButton* share = screenShotShareButton.get()) {
        // The store link travels inside `text`, hence the empty `url`.
        share->url = "";
        share->textureUrl = AbsolutePath();
        share->text = (japanese ? line1Jp + "\n\n" + line2Jp : line1En + "\n\n" + line2En) + "\n\nAndroid\n" +
                      AndroidURL + "\n\n" + tag;
    }
    if (engine::ui::Label* label = screenShotShareButtonLabel.get())
        label->SetText(MainManager::Japanese(true) ? "シェアする！" : "SHARE");
}

// From the normal state the picture goes to y 46, z -200 at scale 2; the next call brings it back
// to y 133, z 0 at scale 1. Calls during the movement are ignored.
void ScreenShotButton::TextureZoom() {
    if (zoomAnim) return;
    engine::ui::TextureWidget* widget = targetTexture.get();
    if (!widget) return;
    zoomAnim = true;
    if (engine::GameObject* filter = zoomFilter.get()) filter->SetActive(true);
    engine::GameObject* go = widget->gameObject();
    const float y = zoom ? 133.0f : 46.0f;
    const float z = zoom ? 0.0f : -200.0f;
    const float scale = zoom ? 1.0f : 2.0f;
    // The completion message hangs on the move, which at 0.5 s outlasts the 0.4 s scaling, so
    // `zoomAnim` is not cleared before both are over.
    engine::tween::MoveTo(go, {.y = y,
                               .z = z,
                               .time = 0.5f,
                               .ease = engine::tween::Ease::OutQuart,
                               .isLocal = true,
                               .onComplete = zoom ? "ZoomBackEnd" : "ZoomEnd",
                               .onCompleteTarget = gameObject()});
    engine::tween::ScaleTo(go,
                           {.x = scale, .y = scale, .z = scale, .time = 0.4f, .ease = engine::tween::Ease::OutQuart});
    // Flipped last, since the targets and the choice of completion message above read the old
    // state.
    zoom = !zoom;
}

void ScreenShotButton::ZoomEnd() { zoomAnim = false; }

void ScreenShotButton::ZoomBackEnd() {
    zoomAnim = false;
    // The filter stays up while zoomed in and goes only when the way back is finished.
    if (engine::GameObject* filter = zoomFilter.get()) filter->SetActive(false);
}

void ScreenShotButton::RegisterMessages(engine::MessageTable& t) {
    t.Add("OnClick", &ScreenShotButton::OnClick);
    t.Add("TextureZoom", &ScreenShotButton::TextureZoom);
    t.Add("ZoomEnd", &ScreenShotButton::ZoomEnd);
    t.Add("ZoomBackEnd", &ScreenShotButton::ZoomBackEnd);
}
