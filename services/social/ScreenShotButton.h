#pragma once
// The screenshot button: captures the screen into "SS/" under the data folder (only the last
// capture is kept), shows it in the screenshot window with a zoom, and prepares its share button.
// A capture that does not land within CaptureWaitSeconds of real time gives up: the overlay comes
// back and the button works again.
#include <string>

#include "engine/core/engine.h"
#include "engine/routine/routine.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/texture_widget.h"

class MessageWindow;
class ScreenShotShareButton;

class ScreenShotButton : public engine::Behaviour {
    ENGINE_COMPONENT(ScreenShotButton)
public:
    static inline const std::string folderName = "SS";
    static inline const std::string extension = ".png";
    static constexpr float PanelOffsetY = 10000.0f;
    static constexpr double CaptureWaitSeconds = 3.0;
    static inline const std::string line1Jp = "可愛いわんこがいっぱいだよ！";
    static inline const std::string line2Jp = "いっしょにあそぼう！！";
    static inline const std::string line1En = "Cute Paws Moor!";
    static inline const std::string line2En = "Let's play together!";
    static inline const std::string tag = "#pawmoor_game";
    static inline const std::string AndroidURL =
        "http://play.google.com/store/apps/details?id=com.brightvale.burrowbay&referrer=utm_source%3D20";

    engine::Ref<engine::ui::TextureWidget> targetTexture;
    engine::Ref<engine::ui::Panel> frontPanel;
    engine::Ref<MessageWindow> screenShotWindow;
    engine::Ref<ScreenShotShareButton> screenShotShareButton;
    engine::Ref<engine::ui::Label> screenShotShareButtonLabel;
    engine::Ref<engine::GameObject> zoomFilter;

    std::string path, fileName;
    bool click = false;
    float textureHeight = 0;
    bool zoom = false, zoomAnim = false;

    static std::string FolderPath();
    std::string AbsolutePath() const;

    void OnFirstFrame() override;
    void OnClick();
    void TextureZoom();
    void ZoomEnd();
    void ZoomBackEnd();

    // The widget size for a picture: its longer side becomes `height`, the aspect kept (truncated).
    struct Size {
        int width = 0, height = 0;
        friend bool operator==(const Size&, const Size&) = default;
    };
    static Size FitSize(int width, int height, float textureHeight);

    static void RegisterMessages(engine::MessageTable& t);

private:
    engine::Routine Capture();
    void MoveOverlay(float dy);
    void ShowPicture();
};
