/*
 * Connects the settings window to the save record, the settings store and the main manager. A
 * handler changes the stored option first and then updates what depends on it: a mark, the sound
 * or the translated pictures. OnFirstFrame fills in texts, marks and sliders and lays out the rows
 * once, and OnFrame keeps the option marks and the contact ID in step with the record. Check marks
 * go through Mark, which settingLogoFade can hold still.
 */
#include "app/Setting.h"

#include "app/MainManager.h"
#include "engine/core/log.h"
#include "engine/sdk/url_opener.h"
#include "engine/store/store.h"
#include "foundation/net/ServerSettings.h"
#include "storage/SaveData.h"

namespace {

using engine::ui::Sprite;

// A label picture per text language: the Japanese and the English sprite name.
struct LabelPicture {
    // A pointer to member rather than an object, so one constant table serves any Setting;
    // InitText resolves it against its own instance.
    engine::Ref<Sprite> Setting::*label;
    const char* japanese;
    const char* english;
    bool pixelPerfect;  // the notification labels take their picture's size
};

constexpr LabelPicture kLabelPictures[] = {
    {&Setting::lifeNotificationLabel, "tx_setting_5", "tx_setting_3", true},
    {&Setting::babyNotificationLabel, "tx_setting_19", "tx_setting_18", true},
    {&Setting::pushNotificationLabel, "tx_setting_21", "tx_setting_20", true},
    {&Setting::languageLabel, "tx_setting_11", "tx_setting_10", false},
    {&Setting::buttonLanguageLabel, "tx_setting_9", "tx_setting_8", false},
    {&Setting::nameInputLabel, "tx_setting_13", "tx_setting_12", false},
    {&Setting::catNameLabel, "tx_setting_15", "tx_setting_14", false},
    {&Setting::helpLabel, "tx_setting_17", "tx_setting_16", false},
    {&Setting::blockSpriteLabel, "tx_setting_23", "tx_setting_22", false},
};

// Null while no save record exists. Handlers that need the record then do nothing, and the refresh
// methods skip it or fall back to a default.
SaveData::Data* Record() { return SaveData::instance ? &SaveData::instance->data : nullptr; }

void SetText(const engine::Ref<engine::ui::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// There are two separate language choices: buttonFlag true asks for the one of the buttons, false
// for the one of the texts.
const char* ByLanguage(bool buttonFlag, const char* japanese, const char* english) {
    return MainManager::Japanese(buttonFlag) ? japanese : english;
}

// Counts as on while there is no main manager, so no catOnly row is hidden for that reason.
bool DogFeaturesOn() { return !MainManager::instance || MainManager::instance->catFlag; }

}  // namespace

bool Setting::SettingNameDispFlag() { return engine::Settings::GetInt(SettingNameDispKey, 1) == 1; }
void Setting::SettingNameDispFlag(int value) { engine::Settings::SetInt(SettingNameDispKey, value); }

std::string Setting::PrivacyPolicyUrl() {
    // An empty host gives an empty result instead of a broken address; OpenPlivacyPolicy tests for
    // that before opening anything.
    const std::string host = foundation::net::HostSetting(PolicyHostConfigKey);
    return host.empty() ? std::string() : "https://" + host + "/policy.html";
}

void Setting::Open() {
    if (window) window->Open();
}

void Setting::Close() {
    if (window) window->Close();
}

// The record is changed before the player is looked up, so the choice holds even when no track is
// set. Unmuting plays whatever main->bgm holds, including a track that SetBGM chose while muted.
void Setting::ToggleMute() {
    SaveData::Data* d = Record();
    if (!d) return;
    d->muteFlag = !d->muteFlag;
    Mark(SoundCheckSprite, !d->muteFlag);
    MainManager* main = MainManager::instance.get();
    engine::media::AudioSource* bgm = main ? main->bgm.get() : nullptr;
    if (!bgm) return;
    if (d->muteFlag)
        bgm->Stop();
    else
        bgm->Play();
}

void Setting::ToggleMuteSE() {
    SaveData::Data* d = Record();
    if (!d) return;
    d->muteSEFlag = !d->muteSEFlag;
    Mark(SECheckSprite, !d->muteSEFlag);
    // Only muting needs an action here: it cuts off effects already sounding. After unmuting, the
    // next PlaySound reads the flag for itself.
    if (d->muteSEFlag)
        if (MainManager* main = MainManager::instance.get()) main->StopSoundAll();
}

// notificationFlag runs opposite to its mark: the mark shows while the flag is false. The baby and
// push flags show theirs while true. RefreshMarks must use the same senses, or the mark would flip
// back on the next frame.
void Setting::ToggleNotification() {
    if (SaveData::Data* d = Record()) {
        d->notificationFlag = !d->notificationFlag;
        Mark(lifeNotificationCheckSprite, !d->notificationFlag);
    }
}

void Setting::ToggleBabyNotification() {
    if (SaveData::Data* d = Record()) {
        d->babyNotificationFlag = !d->babyNotificationFlag;
        Mark(babyNotificationCheckSprite, d->babyNotificationFlag);
    }
}

void Setting::TogglePushNotification() {
    if (SaveData::Data* d = Record()) {
        d->pushNotificationFlag = !d->pushNotificationFlag;
        Mark(pushNotificationCheckSprite, d->pushNotificationFlag);
    }
}

void Setting::ToggleNameDisp() {
    // The setter takes the stored number, not a bool, hence the explicit 0 and 1.
    SettingNameDispFlag(SettingNameDispFlag() ? 0 : 1);
    Mark(nameDispCheckSprite, SettingNameDispFlag());
}

// Shared by the four language buttons. Choosing the language already in use returns early and
// spares the translation of all sprites. The store is written before the Init calls, because they
// ask MainManager::Japanese again for their texts and marks.
void Setting::SetLanguage(bool buttonFlag, bool japanese) {
    if (MainManager::Japanese(buttonFlag) == japanese) return;
    const std::string& key = buttonFlag ? MainManager::settingButtonLanguageKey : MainManager::settingLanguageKey;
    engine::Settings::SetInt(key, japanese ? MainManager::languageJapanese : MainManager::languageEnglish);
    if (japanese)
        MainManager::AllSpriteTranslationJapanese(buttonFlag);
    else
        MainManager::AllSpriteTranslationEnglish(buttonFlag);
    InitText();
    InitLanguage();
    InitButtonLanguage();
}

// The marks are set again even without a record; InitBlockSprite then shows the normal choice.
void Setting::SetBlockSprite(int value) {
    if (SaveData::Data* d = Record()) d->blockSprite = value;
    InitBlockSprite();
}

// The main manager both stores the value and applies it to its music sources. Nothing happens when
// no slider is current.
void Setting::SetBGMVolume() {
    engine::ui::ProgressBar* slider = engine::ui::ProgressBar::current();
    MainManager* main = MainManager::instance.get();
    if (slider && main) main->SetBGMVolume(slider->value());
}

void Setting::SetSEVolume() {
    engine::ui::ProgressBar* slider = engine::ui::ProgressBar::current();
    MainManager* main = MainManager::instance.get();
    if (slider && main) main->SetSEVolume(slider->value());
}

void Setting::OpenPlivacyPolicy() {
    const std::string url = PrivacyPolicyUrl();
    if (url.empty()) {
        engine::Log::Warning("Setting: no privacy-policy host is configured (\"" + PolicyHostConfigKey + "\")");
        return;
    }
    engine::sdk::UrlOpener::Current().Open(url);
}

void Setting::OpenNameInputWindow() {
    if (nameInputWindow) nameInputWindow->Open();
}

void Setting::InitLanguage() {
    const bool japanese = MainManager::Japanese(false);
    Mark(LanguageJpCheckSprite, japanese);
    Mark(LanguageEnCheckSprite, !japanese);
}

void Setting::InitButtonLanguage() {
    const bool japanese = MainManager::Japanese(true);
    Mark(ButtonLanguageJpCheckSprite, japanese);
    Mark(ButtonLanguageEnCheckSprite, !japanese);
}

// Any value other than 0 counts as the colour choice, so exactly one of the two marks is asked
// for.
void Setting::InitBlockSprite() {
    const SaveData::Data* d = Record();
    const bool normal = !d || d->blockSprite == 0;
    Mark(NormalCheckSprite, normal);
    Mark(ColorCheckSprite, !normal);
}

void Setting::OnFirstFrame() {
    InitText();
    InitLanguage();
    InitButtonLanguage();
    InitBlockSprite();
    if (bgmVolume) bgmVolume->SetValue(MainManager::BGMVolume());
    if (seVolume) seVolume->SetValue(MainManager::SEVolume());
}

// Read every frame, so changes made elsewhere in the record show up without a notice. The language
// and block marks are not part of this; their own Init methods set them.
void Setting::OnFrame() {
    RefreshMarks();
    RefreshContactId();
}

// Runs at the start and after each language change, so it must stay repeatable; only the row
// layout at its end is guarded to happen once.
void Setting::InitText() {
    const bool japanese = MainManager::Japanese(false);
    for (const LabelPicture& p : kLabelPictures) {
        Sprite* label = (this->*p.label).get();
        if (!label) continue;
        label->SetSpriteName(japanese ? p.japanese : p.english);
        // Resized after the new name is set, so that the size comes from the picture now showing.
        if (p.pixelPerfect) label->MakePixelPerfect();
    }
    SetText(nameInputButtonLabel, ByLanguage(true, "確認・変更", "Change"));
    SetText(deviceChangeCodeTitleLabel, ByLanguage(false, "データ引き継ぎ", "Game data at device change"));
    SetText(deviceChangeCodeDesLabel,
            ByLanguage(false, "機種変更を行う際に、ゲームデータを引き継いでプレイすることができます。",
                       "Game data is preserved. User can continue playing after changing device model!"));
    if (!create) InitContents();
}

void Setting::InitContents() {
    // Set before any early return: the layout is tried once only. A second pass would measure
    // offsets between rows that had already moved.
    create = true;
    const bool dogs = DogFeaturesOn();
    bool anyDelete = false;
    for (const Contents& c : contentsList) anyDelete = anyDelete || c.delete_;
    // With no row to hide, the scene's own layout stays untouched.
    if (dogs && !anyDelete) return;

    // Offsets as the scene set them, before any row moves.
    for (size_t i = contentsList.size(); i-- > 1;) {
        // The index runs from the last row down to 1, as the first has none above it. Three rows
        // give 2 and 1; an empty list gives no pass.
        Contents& row = contentsList[i];
        const Contents& above = contentsList[i - 1];
        if (row.col && above.col)
            row.distance = row.col->transform().localPosition - above.col->transform().localPosition;
    }
    // The first row's place anchors the column, so without its object nothing is moved.
    if (contentsList.empty() || !contentsList.front().col) return;
    const engine::Vector3 first = contentsList.front().col->transform().localPosition;

    // Each shown row goes below the last shown one by its own offset, which closes the gaps. With
    // rows at y 0, -100 and -180 and the second hidden, the third has an offset of -80 and lands
    // at -80. If the first is hidden, the next shown row takes its place.
    bool placed = false;
    engine::Vector3 previous{};
    for (Contents& row : contentsList) {
        engine::GameObject* go = row.col.get();
        if (!go) continue;
        const bool shown = (!row.catOnly || dogs) && !row.delete_;
        go->SetActive(shown);
        if (!shown) continue;
        previous = placed ? previous + row.distance : first;
        go->transform().localPosition = previous;
        placed = true;
    }
}

void Setting::RefreshMarks() {
    if (const SaveData::Data* d = Record()) {
        Mark(SoundCheckSprite, !d->muteFlag);
        Mark(SECheckSprite, !d->muteSEFlag);
        Mark(lifeNotificationCheckSprite, !d->notificationFlag);
        Mark(babyNotificationCheckSprite, d->babyNotificationFlag);
        Mark(pushNotificationCheckSprite, d->pushNotificationFlag);
    }
    // Outside the record check, because this option lives in the settings store.
    Mark(nameDispCheckSprite, SettingNameDispFlag());
}

void Setting::RefreshContactId() {
    const SaveData::Data* d = Record();
    if (d && d->resisteredId && !d->resisteredId->empty()) {
        SetText(contactIDLabel, *d->resisteredId);
        SetText(desLabel, ByLanguage(false, "・ お問い合わせID", "・ Contact ID"));
    } else {
        // Clears an ID shown earlier; desLabel keeps its text, as it is written only together with
        // an ID.
        SetText(contactIDLabel, "");
    }
    SetText(contactButtonLabel, ByLanguage(true, "お問い合わせ", "Contact"));
}

// The one gate for settingLogoFade. Options can still change while it is set, and RefreshMarks
// brings their marks up to date once it is cleared.
void Setting::Mark(const engine::Ref<Sprite>& sprite, bool shown) const {
    if (sprite && !settingLogoFade) sprite->SetEnabled(shown);
}

// The strings are separate from the method names, so renaming a method does not rename its
// message. The language and block entries point to the small wrappers that fix the arguments of
// SetLanguage and SetBlockSprite.
void Setting::RegisterMessages(engine::MessageTable& t) {
    t.Add("Open", &Setting::Open);
    t.Add("Close", &Setting::Close);
    t.Add("ToggleMute", &Setting::ToggleMute);
    t.Add("ToggleMuteSE", &Setting::ToggleMuteSE);
    t.Add("ToggleNotification", &Setting::ToggleNotification);
    t.Add("ToggleBabyNotification", &Setting::ToggleBabyNotification);
    t.Add("TogglePushNotification", &Setting::TogglePushNotification);
    t.Add("ToggleNameDisp", &Setting::ToggleNameDisp);
    t.Add("SetJpLanguage", &Setting::SetJpLanguage);
    t.Add("SetEnLanguage", &Setting::SetEnLanguage);
    t.Add("SetJpButtonLanguage", &Setting::SetJpButtonLanguage);
    t.Add("SetEnButtonLanguage", &Setting::SetEnButtonLanguage);
    t.Add("SetNormalBlockSprite", &Setting::SetNormalBlockSprite);
    t.Add("SetColorBlockSprite", &Setting::SetColorBlockSprite);
    t.Add("SetBGMVolume", &Setting::SetBGMVolume);
    t.Add("SetSEVolume", &Setting::SetSEVolume);
    t.Add("OpenPlivacyPolicy", &Setting::OpenPlivacyPolicy);
    t.Add("OpenNameInputWindow", &Setting::OpenNameInputWindow);
    t.Add("InitLanguage", &Setting::InitLanguage);
    t.Add("InitButtonLanguage", &Setting::InitButtonLanguage);
    t.Add("InitBlockSprite", &Setting::InitBlockSprite);
}
