#pragma once
// The settings window of the menu screens: check marks for the player's options, two volume
// sliders, the contact ID, the data-transfer text, the privacy-policy page and the name input.
// Its handlers are bound to buttons and sliders in the scene; the option values live in the save
// record and the settings store, read every frame and written when a button is pressed.
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/sprite.h"
#include "foundation/ui/MessageWindow.h"
#include "online/NameInputWindow.h"

class Setting : public engine::Behaviour {
    ENGINE_COMPONENT(Setting)
public:
    // One row of the window.
    struct Contents {
        engine::Ref<engine::GameObject> col;
        // Shown only while the dog features are on.
        bool catOnly = false;
        bool androidOnly = false;  // set in the scene; nothing reads it
        bool delete_ = false;      // "delete": the row is removed
        // Offset from the row above in the scene layout; computed when the rows are laid out.
        engine::Vector3 distance{};
    };

    // Settings-store key of the dog-name display (1 shown, else hidden; 1 when absent).
    static inline const std::string SettingNameDispKey = "SettingNameDispKey";
    static bool SettingNameDispFlag();
    static void SettingNameDispFlag(int value);

    // Start-up setting: the host of the privacy-policy page, opened over https at "/policy.html".
    static inline const std::string PolicyHostConfigKey = "policy_host";
    static std::string PrivacyPolicyUrl();

    // ---- Scene fields.
    engine::Ref<MessageWindow> window;
    // Check marks: each is enabled while its option reads as on.
    engine::Ref<engine::ui::Sprite> SoundCheckSprite, SECheckSprite, lifeNotificationCheckSprite,
        babyNotificationCheckSprite, pushNotificationCheckSprite, nameDispCheckSprite, LanguageJpCheckSprite,
        LanguageEnCheckSprite, ButtonLanguageJpCheckSprite, ButtonLanguageEnCheckSprite, NormalCheckSprite,
        ColorCheckSprite;
    // Label pictures in the text language.
    engine::Ref<engine::ui::Sprite> lifeNotificationLabel, babyNotificationLabel, pushNotificationLabel, languageLabel,
        buttonLanguageLabel, nameInputLabel, catNameLabel, helpLabel, blockSpriteLabel;
    engine::Ref<engine::ui::Label> nameInputButtonLabel, deviceChangeCodeTitleLabel, deviceChangeCodeDesLabel, desLabel,
        contactIDLabel, contactButtonLabel;
    engine::Ref<engine::ui::ProgressBar> bgmVolume, seVolume;
    engine::Ref<NameInputWindow> nameInputWindow;
    std::vector<Contents> contentsList;
    // While set, no check mark is refreshed.
    bool settingLogoFade = false;
    // The rows were laid out.
    bool create = false;

    // ---- Handlers.
    void Open();
    void Close();
    void ToggleMute();
    void ToggleMuteSE();
    void ToggleNotification();
    void ToggleBabyNotification();
    void TogglePushNotification();
    void ToggleNameDisp();
    void SetJpLanguage() { SetLanguage(false, true); }
    void SetEnLanguage() { SetLanguage(false, false); }
    void SetJpButtonLanguage() { SetLanguage(true, true); }
    void SetEnButtonLanguage() { SetLanguage(true, false); }
    void SetNormalBlockSprite() { SetBlockSprite(0); }
    void SetColorBlockSprite() { SetBlockSprite(1); }
    // Bound to a slider's change: the value of the slider that fired goes to the main manager.
    void SetBGMVolume();
    void SetSEVolume();
    void OpenPlivacyPolicy();
    void OpenNameInputWindow();
    void InitLanguage();
    void InitButtonLanguage();
    void InitBlockSprite();

    void OnFirstFrame() override;
    void OnFrame() override;

    static void RegisterMessages(engine::MessageTable& t);

private:
    void SetLanguage(bool buttonFlag, bool japanese);
    void SetBlockSprite(int value);
    void InitText();
    void InitContents();
    void RefreshMarks();
    void RefreshContactId();
    void Mark(const engine::Ref<engine::ui::Sprite>& sprite, bool shown) const;
};
