// The settings window: marks, toggles, languages, sliders, contact ID, row layout, policy page.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/Setting.h"
#include "engine/media/audio_player.h"
#include "engine/media/mixer.h"
#include "engine/media/sound_data.h"
#include "engine/resources/assets.h"
#include "engine/sdk/url_opener.h"
#include "engine/store/store.h"
#include "engine/ui/atlas.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/sprite.h"
#include "tests/app/app_fixture.h"

namespace {

using apptest::AppTest;
using engine::GameObject;
using engine::Vector3;
using engine::ui::Label;
using engine::ui::ProgressBar;
using engine::ui::Sprite;

// One row of the window as Build() makes it: catOnly and remove are copied into Setting::Contents
// as catOnly and delete_. A default row has both off and is expected to stay shown in each layout
// case below.
struct RowSpec {
    bool catOnly = false;
    bool remove = false;
};

// Builds a whole settings window out of plain objects. A test stores its options first, then calls
// Build() and runs a frame, because the window picks up texts, marks, volumes and row layout on
// its first frame.
class SettingTest : public AppTest {
protected:
    SettingTest() {
        atlasObject = GameObject::Create("SettingAtlas");
        atlas = atlasObject->AddComponent<engine::ui::Atlas>();
        // Each picture gets a size of its own, 100 + i by 20 + i, so tx_setting_3 is 103 by 23. A
        // size check on a label therefore also tells which picture it took.
        for (int i = 3; i <= 23; ++i) atlas->AddSprite("tx_setting_" + std::to_string(i), 100 + i, 20 + i);
    }

    // Starts at 10 by 10, a size no picture in the atlas has, so a sprite that was fitted to its
    // picture can be told from one that kept its size.
    Sprite* MakeSprite(GameObject* parent, const char* name) {
        Sprite* s = GameObject::Create(name, parent)->AddComponent<Sprite>();
        s->SetAtlas(atlas.get());
        s->SetDimensions(10, 10);
        return s;
    }
    Label* MakeLabel(GameObject* parent, const char* name, const char* text = "") {
        Label* l = GameObject::Create(name, parent)->AddComponent<Label>();
        l->SetText(text);
        return l;
    }
    // The handler is bound by name on the root object, so root has to exist before a slider is
    // made; Build() creates it first. Setting the bar's value then runs the Setting method of that
    // name.
    ProgressBar* MakeSlider(GameObject* parent, const char* name, const char* handler) {
        ProgressBar* bar = GameObject::Create(name, parent)->AddComponent<ProgressBar>();
        bar->onChange.Add(engine::ui::EventCall(root.get(), handler));
        return bar;
    }

    // The window with its rows 60 units apart, top to bottom.
    Setting* Build(const std::vector<RowSpec>& rows = {}) {
        // Stays in force until Build() returns, so the sprites, labels, sliders and rows are all
        // assigned before it ends.
        engine::BuildScope scope;
        root = GameObject::Create("Setting");
        GameObject* panel = GameObject::Create("Panel", root.get());
        Setting* s = root->AddComponent<Setting>();
        MessageWindow* w = root->AddComponent<MessageWindow>();
        w->window = panel;
        // Only the panel is switched off, not the root that carries Setting. The tests see texts
        // and marks written while the window is still closed.
        panel->SetActive(false);
        s->window = w;
        s->SoundCheckSprite = MakeSprite(panel, "SoundCheck");
        s->SECheckSprite = MakeSprite(panel, "SECheck");
        s->lifeNotificationCheckSprite = MakeSprite(panel, "LifeCheck");
        s->babyNotificationCheckSprite = MakeSprite(panel, "BabyCheck");
        s->pushNotificationCheckSprite = MakeSprite(panel, "PushCheck");
        s->nameDispCheckSprite = MakeSprite(panel, "NameCheck");
        s->LanguageJpCheckSprite = MakeSprite(panel, "LanguageJp");
        s->LanguageEnCheckSprite = MakeSprite(panel, "LanguageEn");
        s->ButtonLanguageJpCheckSprite = MakeSprite(panel, "ButtonJp");
        s->ButtonLanguageEnCheckSprite = MakeSprite(panel, "ButtonEn");
        s->NormalCheckSprite = MakeSprite(panel, "NormalCheck");
        s->ColorCheckSprite = MakeSprite(panel, "ColorCheck");
        s->lifeNotificationLabel = MakeSprite(panel, "LifeLabel");
        s->babyNotificationLabel = MakeSprite(panel, "BabyLabel");
        s->pushNotificationLabel = MakeSprite(panel, "PushLabel");
        s->languageLabel = MakeSprite(panel, "LanguageLabel");
        s->buttonLanguageLabel = MakeSprite(panel, "ButtonLanguageLabel");
        s->nameInputLabel = MakeSprite(panel, "NameInputLabel");
        s->catNameLabel = MakeSprite(panel, "CatNameLabel");
        s->helpLabel = MakeSprite(panel, "HelpLabel");
        s->blockSpriteLabel = MakeSprite(panel, "BlockSpriteLabel");
        s->nameInputButtonLabel = MakeLabel(panel, "NameInputButton");
        s->deviceChangeCodeTitleLabel = MakeLabel(panel, "TransferTitle");
        s->deviceChangeCodeDesLabel = MakeLabel(panel, "TransferText");
        // This text and "old id" on the next label are there to be recognised later: they tell a
        // label that was left alone from one that was emptied or rewritten.
        s->desLabel = MakeLabel(panel, "Des", "scene text");
        s->contactIDLabel = MakeLabel(panel, "ContactID", "old id");
        s->contactButtonLabel = MakeLabel(panel, "ContactButton");
        s->bgmVolume = MakeSlider(panel, "BGMSlider", "SetBGMVolume");
        s->seVolume = MakeSlider(panel, "SESlider", "SetSEVolume");
        for (size_t i = 0; i < rows.size(); ++i) {
            GameObject* col = GameObject::Create("Row" + std::to_string(i), panel);
            // Row 0 sits at 200, row 1 at 140, row 2 at 80, row 4 at -40. The expected positions
            // in the row test are counted from these.
            col->transform().localPosition = {0, 200.0f - 60.0f * static_cast<float>(i), 0};
            Setting::Contents c;
            c.col = col;
            c.catOnly = rows[i].catOnly;
            c.delete_ = rows[i].remove;
            s->contentsList.push_back(c);
        }
        // RowYs() and RowsShown() read this window. Another Build() replaces both root and
        // setting, so the earlier window has to be destroyed through root before that.
        setting = s;
        return s;
    }

    // Gives one position per entry of contentsList, hidden rows included, so the result lines up
    // index by index with RowsShown().
    std::vector<float> RowYs() const {
        std::vector<float> out;
        for (const auto& c : setting->contentsList) out.push_back(c.col->transform().localPosition.y);
        return out;
    }
    std::vector<bool> RowsShown() const {
        std::vector<bool> out;
        for (const auto& c : setting->contentsList) out.push_back(c.col->activeSelf());
        return out;
    }

    // Besides owning the window's place in the scene, root is the object the sliders' handlers are
    // called on and the one the row test destroys between cases.
    engine::Ref<GameObject> atlasObject, root;
    engine::Ref<engine::ui::Atlas> atlas;
    engine::Ref<Setting> setting;
};

// Texts and buttons have separate language settings, where 0 is Japanese and 1 is English.
// Choosing a different one for each shows that every label follows the right setting: the transfer
// title comes out in English, the two button labels in Japanese.
TEST_F(SettingTest, FirstFrameWritesTheTextsInTheChosenLanguages) {
    engine::Settings::SetInt(MainManager::settingLanguageKey, 1);
    engine::Settings::SetInt(MainManager::settingButtonLanguageKey, 0);
    Setting* s = Build();
    Frames(1);
    EXPECT_EQ(s->lifeNotificationLabel->spriteName(), "tx_setting_3");
    EXPECT_EQ(s->blockSpriteLabel->spriteName(), "tx_setting_22");
    // The notification labels take their pictures' size; the others keep theirs.
    EXPECT_EQ(s->lifeNotificationLabel->width(), 103);
    EXPECT_EQ(s->lifeNotificationLabel->height(), 23);
    // 120 is 100 + 20, so the push label shows tx_setting_20. The language label stays at the 10
    // it was made with.
    EXPECT_EQ(s->pushNotificationLabel->width(), 120);
    EXPECT_EQ(s->languageLabel->width(), 10);
    EXPECT_EQ(s->nameInputButtonLabel->text(), "確認・変更");
    EXPECT_EQ(s->deviceChangeCodeTitleLabel->text(), "Game data at device change");
    EXPECT_EQ(s->contactButtonLabel->text(), "お問い合わせ");
    EXPECT_FALSE(s->LanguageJpCheckSprite->enabled());
    EXPECT_TRUE(s->LanguageEnCheckSprite->enabled());
    EXPECT_TRUE(s->ButtonLanguageJpCheckSprite->enabled());
    EXPECT_FALSE(s->ButtonLanguageEnCheckSprite->enabled());
    // No block choice was made here, and the normal mark is the one that is on.
    EXPECT_TRUE(s->NormalCheckSprite->enabled());
    EXPECT_FALSE(s->ColorCheckSprite->enabled());
}

// The flags do not all point the same way. muteFlag and notificationFlag switch their marks off
// when true, while babyNotificationFlag and the name display option switch theirs off when false.
// That is why the values below differ although every mark is expected to go out.
TEST_F(SettingTest, MarksFollowTheStoredOptionsEveryFrameUnlessTheLogoFades) {
    Setting* s = Build();
    Frames(1);
    EXPECT_TRUE(s->SoundCheckSprite->enabled());
    EXPECT_TRUE(s->lifeNotificationCheckSprite->enabled());
    EXPECT_TRUE(s->babyNotificationCheckSprite->enabled());
    EXPECT_TRUE(s->nameDispCheckSprite->enabled());
    record().muteFlag = true;
    record().notificationFlag = true;
    record().babyNotificationFlag = false;
    // The name display option lives in the engine settings, not in the save record like its
    // neighbours.
    engine::Settings::SetInt(Setting::SettingNameDispKey, 0);
    // While this is set the frame leaves the marks as they were, even though the options beneath
    // them have already changed; the first frame after it is cleared catches up.
    s->settingLogoFade = true;
    Frames(1);
    EXPECT_TRUE(s->SoundCheckSprite->enabled()) << "held while the logo fades";
    s->settingLogoFade = false;
    Frames(1);
    EXPECT_FALSE(s->SoundCheckSprite->enabled());
    EXPECT_FALSE(s->lifeNotificationCheckSprite->enabled());
    EXPECT_FALSE(s->babyNotificationCheckSprite->enabled());
    EXPECT_FALSE(s->nameDispCheckSprite->enabled());
}

// The marks are checked straight after each call, with no frame in between, so a toggle has to
// refresh its own mark and not wait for the per-frame pass.
TEST_F(SettingTest, TogglesFlipTheirOptionAndMark) {
    Setting* s = Build();
    Frames(1);
    s->ToggleNotification();
    s->ToggleBabyNotification();
    s->TogglePushNotification();
    // notificationFlag means "off" when true, so one toggle from the fresh state gives true here
    // and false for the other two, and the life mark goes out all the same.
    EXPECT_TRUE(record().notificationFlag);
    EXPECT_FALSE(record().babyNotificationFlag);
    EXPECT_FALSE(record().pushNotificationFlag);
    EXPECT_FALSE(s->lifeNotificationCheckSprite->enabled());
    EXPECT_FALSE(s->pushNotificationCheckSprite->enabled());
    // With nothing stored yet the name display counts as on, so the first toggle has to write 0.
    EXPECT_TRUE(Setting::SettingNameDispFlag());
    s->ToggleNameDisp();
    // The fallback of -1 separates a stored 0 from a key that was never written.
    EXPECT_EQ(engine::Settings::GetInt(Setting::SettingNameDispKey, -1), 0);
    EXPECT_FALSE(Setting::SettingNameDispFlag());
    EXPECT_FALSE(s->nameDispCheckSprite->enabled());
    s->ToggleNameDisp();
    EXPECT_EQ(engine::Settings::GetInt(Setting::SettingNameDispKey, -1), 1);
    // The two block sprite buttons choose a value instead of flipping one: 1 for colour, 0 for
    // normal. Each call also moves the mark, so exactly one of the pair is on.
    s->SetColorBlockSprite();
    EXPECT_EQ(record().blockSprite, 1);
    EXPECT_TRUE(s->ColorCheckSprite->enabled());
    EXPECT_FALSE(s->NormalCheckSprite->enabled());
    s->SetNormalBlockSprite();
    EXPECT_EQ(record().blockSprite, 0);
    EXPECT_TRUE(s->NormalCheckSprite->enabled());
}

// The track and the effect are started before the window exists, so the test shows that the
// toggles act on sources already sounding and not just on later calls.
TEST_F(SettingTest, MutingStopsTheMusicAndTheSoundingEffects) {
    // Has to come first: SetBGM(), PlaySound(), track() and effect() all work on the sources this
    // puts into the lists.
    FillLists();
    main->SetBGM(MainManager::BgmType::BgmMap);
    main->PlaySound(MainManager::SoundType::StageClear);
    Setting* s = Build();
    Frames(1);
    s->ToggleMuteSE();
    EXPECT_TRUE(record().muteSEFlag);
    EXPECT_FALSE(effect(MainManager::SoundType::StageClear)->isPlaying());
    EXPECT_FALSE(s->SECheckSprite->enabled());
    s->ToggleMute();
    EXPECT_TRUE(record().muteFlag);
    EXPECT_FALSE(track(MainManager::BgmType::BgmMap)->isPlaying());
    // Unmuting starts the selected track again by itself, without another SetBGM(). An effect that
    // was cut off is not checked for a comeback.
    s->ToggleMute();
    EXPECT_FALSE(record().muteFlag);
    EXPECT_TRUE(track(MainManager::BgmType::BgmMap)->isPlaying());
    EXPECT_TRUE(s->SoundCheckSprite->enabled());
}

// The toggles and sliders heard: every source plays a steady hum through a mixer at 1000 frames
// a second; each check renders past the fades (a track's second, an effect's few frames).
TEST_F(SettingTest, TogglesAndSlidersReachTheMixer) {
    engine::media::SoundData hum;
    hum.rate = 1000;
    // A constant level makes the sums easy: what is heard is 0.5 times the volume, added up over
    // the sources that are sounding.
    hum.samples.assign(3000, 0.5f);
    engine::Assets::RegisterBytes("Sound/setting_hum", engine::media::EncodeWav(hum));
    engine::media::Mixer mixer(1000, 1);
    engine::media::AudioPlayer player(mixer);
    player.Attach();
    FillLists();
    // Both lists get the same hum, but only the tracks are put into the Music group; the effects
    // keep the group they had. The music and effect fades differ, which is why the checks below
    // render different lengths.
    for (auto& list : {&main->bgmList, &main->soundList})
        for (auto& source : *list) {
            source->clip->samplesPath = "Sound/setting_hum";
            if (list == &main->bgmList) source->group = engine::media::AudioGroup::Music;
        }
    // Update() comes first so that the mixer learns of the sources' latest state before it
    // renders. Only the last value is returned, so a fade earlier in the buffer does not matter as
    // long as the buffer is longer than the fade.
    auto heard = [&](int frames) {
        player.Update();
        std::vector<float> out(static_cast<size_t>(frames));
        mixer.Render(out.data(), frames);
        return out.back();
    };
    Setting* s = Build();
    Frames(1);

    main->SetBGM(MainManager::BgmType::BgmMap);
    // 1100 frames at 1000 a second are 1.1 seconds, just past the track's one-second fade. At full
    // volume the hum reads 0.5.
    EXPECT_NEAR(heard(1100), 0.5f, 1e-3) << "the track, faded in";
    s->bgmVolume->SetValue(0.5f);
    // 0.5 times the slider's 0.5 is 0.25. Fifty frames are enough, since a volume change does not
    // go through the one-second fade.
    EXPECT_NEAR(heard(50), 0.25f, 1e-3) << "the music slider";
    s->ToggleMute();
    EXPECT_NEAR(heard(1100), 0.0f, 1e-3) << "music muted";
    // The muted track is gone from the mixer once its fade is over, not merely turned down to
    // nothing.
    EXPECT_EQ(mixer.sounding(), 0);
    s->ToggleMute();
    EXPECT_NEAR(heard(1100), 0.25f, 1e-3) << "music back at its volume";

    s->seVolume->SetValue(0.5f);
    main->PlaySound(MainManager::SoundType::Star);
    // The track gives 0.5 x 0.5 = 0.25 and the effect the same, together 0.5. Stopping the effect
    // therefore has to bring the sum back to 0.25.
    EXPECT_NEAR(heard(50), 0.5f, 1e-3) << "the track and the effect at half each";
    s->ToggleMuteSE();
    EXPECT_NEAR(heard(50), 0.25f, 1e-3) << "the sounding effect stopped";
    main->PlaySound(MainManager::SoundType::Bomb);
    EXPECT_NEAR(heard(50), 0.25f, 1e-3) << "no effect while muted";
    // One source is left, the track; the refused Bomb did not take a place in the mixer.
    EXPECT_EQ(mixer.sounding(), 1);
    // The player and the mixer are locals, so the player is detached before the test returns, and
    // the registered sound is taken out again for the tests that follow.
    player.Detach();
    engine::Assets::Unregister("Sound/setting_hum");
}

TEST_F(SettingTest, LanguageButtonsStoreTranslateAndRewriteOnlyOnAChange) {
    engine::Settings::SetInt(MainManager::settingLanguageKey, 0);
    engine::Settings::SetInt(MainManager::settingButtonLanguageKey, 0);
    // Logo and Menu stand outside the window: a language change has to reach sprites elsewhere in
    // the scene as well. A Japanese picture carries the ending "_jp" and its English one lacks it,
    // as in title_logo_jp and title_logo.
    Sprite* logo = engine::GameObject::Create("Logo")->AddComponent<Sprite>();
    logo->SetSpriteName("title_logo_jp");
    Sprite* menu = engine::GameObject::Create("Menu")->AddComponent<Sprite>();
    menu->SetSpriteName("menu_jp");
    Setting* s = Build();
    Frames(1);
    // A name the window would not write itself. If the texts were redone without need, it would be
    // overwritten, and the check after SetJpLanguage() would show it.
    s->languageLabel->SetSpriteName("moved by hand");
    const uint64_t logoChanges = logo->changeCount();

    s->SetJpLanguage();  // already Japanese: nothing
    EXPECT_EQ(logo->changeCount(), logoChanges);
    EXPECT_EQ(s->languageLabel->spriteName(), "moved by hand");

    s->SetEnLanguage();
    EXPECT_EQ(engine::Settings::GetInt(MainManager::settingLanguageKey, -1), 1);
    EXPECT_EQ(logo->spriteName(), "title_logo");
    EXPECT_EQ(menu->spriteName(), "menu_jp") << "buttons stay Japanese";
    // The name written by hand is replaced, so a real change rewrites the window's labels within
    // the call, before another frame runs.
    EXPECT_EQ(s->languageLabel->spriteName(), "tx_setting_10");
    EXPECT_EQ(s->deviceChangeCodeTitleLabel->text(), "Game data at device change");
    EXPECT_TRUE(s->LanguageEnCheckSprite->enabled());
    EXPECT_FALSE(s->LanguageJpCheckSprite->enabled());

    s->SetEnButtonLanguage();
    EXPECT_EQ(engine::Settings::GetInt(MainManager::settingButtonLanguageKey, -1), 1);
    // The menu picture belongs to the buttons' language. It ignored SetEnLanguage() above and
    // follows only this setting.
    EXPECT_EQ(menu->spriteName(), "menu");
    EXPECT_EQ(s->nameInputButtonLabel->text(), "Change");
    EXPECT_TRUE(s->ButtonLanguageEnCheckSprite->enabled());
    // Goes back the other way: the ending is put on again, so a picture name can be switched in
    // both directions.
    s->SetJpButtonLanguage();
    EXPECT_EQ(menu->spriteName(), "menu_jp");
}

// The stored volumes differ from each other and from the default of 1, so a slider that read the
// wrong key or none would show at once.
TEST_F(SettingTest, SlidersStartAtTheStoredVolumesAndPassTheirOwnValue) {
    FillLists();
    engine::Settings::SetFloat(MainManager::AllBGMVolumeSaveKey, 0.4f);
    engine::Settings::SetFloat(MainManager::AllSEVolumeSaveKey, 0.9f);
    Setting* s = Build();
    Frames(1);
    EXPECT_FLOAT_EQ(s->bgmVolume->value(), 0.4f);
    EXPECT_FLOAT_EQ(s->seVolume->value(), 0.9f);
    // The handler takes no argument; it gets the value from the slider whose event is running.
    // Moving the effect slider to 0.3 must leave the music at 0.4, or the handler has read the
    // wrong bar.
    s->seVolume->SetValue(0.3f);
    EXPECT_FLOAT_EQ(MainManager::SEVolume(), 0.3f);
    EXPECT_FLOAT_EQ(MainManager::BGMVolume(), 0.4f);
    // The new volume is both stored and applied to the sources, here checked on an effect that is
    // not even playing.
    EXPECT_FLOAT_EQ(effect(MainManager::SoundType::Bomb)->volume(), 0.3f);
    s->bgmVolume->SetValue(0.7f);
    EXPECT_FLOAT_EQ(MainManager::BGMVolume(), 0.7f);
    EXPECT_FLOAT_EQ(track(MainManager::BgmType::BgmGame)->volume(), 0.7f);
    EXPECT_FLOAT_EQ(MainManager::SEVolume(), 0.3f);
    // Called outside a slider's event, nothing fired it: nothing changes.
    s->SetBGMVolume();
    EXPECT_FLOAT_EQ(MainManager::BGMVolume(), 0.7f);
}

TEST_F(SettingTest, ContactIdShowsTheRegisteredIdOrEmptiesItsLabel) {
    Setting* s = Build();
    Frames(1);
    // The label started as "old id" and is cleared on the first frame although no ID was set. An
    // empty ID below gives the same result as none, and the description is left alone in both
    // cases.
    EXPECT_EQ(s->contactIDLabel->text(), "");
    EXPECT_EQ(s->desLabel->text(), "scene text") << "kept without an ID";
    record().resisteredId = "";
    Frames(1);
    EXPECT_EQ(s->contactIDLabel->text(), "");
    EXPECT_EQ(s->desLabel->text(), "scene text");
    record().resisteredId = "A1B2C3";
    Frames(1);
    EXPECT_EQ(s->contactIDLabel->text(), "A1B2C3");
    EXPECT_EQ(s->desLabel->text(), "・ お問い合わせID");
    // The setting is written directly, without SetEnLanguage(), so the description can only change
    // because the window reads the language anew each frame while an ID is shown.
    engine::Settings::SetInt(MainManager::settingLanguageKey, 1);
    Frames(1);
    EXPECT_EQ(s->desLabel->text(), "・ Contact ID");
    // With the save state gone the label is emptied; the last ID does not stay on screen.
    SaveData::instance = nullptr;
    Frames(1);
    EXPECT_EQ(s->contactIDLabel->text(), "");
}

// A catOnly row is hidden while catFlag is false, a delete_ row while it is true, and each shown
// row moves up 60 for every hidden row above it. Each case builds a fresh window because the
// layout runs only once per window.
TEST_F(SettingTest, RowsCloseUpOverTheHiddenOnesOnce) {
    struct Case {
        const char* name;
        // Copied into main->catFlag before the window is built, since the first frame decides the
        // layout from it.
        bool dogs;
        std::vector<RowSpec> rows;
        std::vector<bool> shown;
        std::vector<float> ys;  // of the shown rows; hidden ones keep theirs
    };
    // In the first case five rows start at 200, 140, 80, 20 and -40. Rows 1 and 3 are hidden and
    // stay at 140 and 20; row 2 moves up one step from 80 to 140, row 4 two steps from -40 to 80.
    const Case cases[] = {
        {"dogs off",
         false,
         {{}, {true, false}, {}, {true, false}, {}},
         {true, false, true, false, true},
         {200, 140, 140, 20, 80}},
        {"dogs on, no delete row", true, {{}, {true, false}, {}}, {true, true, true}, {200, 140, 80}},
        {"dogs on, a delete row", true, {{true, false}, {false, true}, {}}, {true, false, true}, {200, 140, 140}},
        {"first row hidden", false, {{true, false}, {}, {}}, {false, true, true}, {200, 200, 140}},
    };
    for (const Case& c : cases) {
        main->catFlag = c.dogs;
        Setting* s = Build(c.rows);
        Frames(1);
        // Set once the layout is done.
        EXPECT_TRUE(s->create) << c.name;
        EXPECT_EQ(RowsShown(), c.shown) << c.name;
        EXPECT_EQ(RowYs(), c.ys) << c.name;
        // A language change later redoes the texts only.
        s->contentsList[0].col->transform().localPosition.y = 500;
        // Redoes the texts in another language. If it laid the rows out again as well, the first
        // row would not be found at 500 afterwards.
        s->SetEnLanguage();
        EXPECT_FLOAT_EQ(s->contentsList[0].col->transform().localPosition.y, 500) << c.name;
        // Clears the language stored by SetEnLanguage(). Left in place, the next case would find
        // English already chosen, its call would do nothing and the check on the row would prove
        // nothing.
        engine::Settings::DeleteAll();
        // Removes the whole window, and the frame after it lets the removal take effect before the
        // next Build().
        engine::Destroy(root.get());
        Frames(1);
    }
}

TEST_F(SettingTest, PrivacyPolicyOpensOverHttpsOnTheConfiguredHost) {
    Setting* s = Build();
    Frames(1);
    s->OpenPlivacyPolicy();
    EXPECT_TRUE(engine::sdk::UrlOpener::Current().requests().empty()) << "no host configured";
    for (const char* host : {"www.example.com", "http://www.example.com/"}) {
        // Changed after the window was built, so the host is looked up at each call and not
        // remembered from the start.
        eng().app().config[Setting::PolicyHostConfigKey] = host;
        s->OpenPlivacyPolicy();
    }
    EXPECT_EQ(engine::sdk::UrlOpener::Current().opened(),
              (std::vector<std::string>{"https://www.example.com/policy.html", "https://www.example.com/policy.html"}));
}

TEST_F(SettingTest, OpenAndCloseDriveTheWindowAndMissingPartsAreSkipped) {
    Setting* s = Build();
    Frames(1);
    s->Open();
    EXPECT_TRUE(s->window->openFlag());
    // Lets the opening movement run to its end before closing; the wait gives up after kFrameBound
    // frames.
    ASSERT_TRUE(eng().RunUntil([&] { return !engine::tween::IsRunning(s->window->window.get()); }, kFrameBound));
    s->Close();
    // The flag falls within the call itself, no frame is needed.
    EXPECT_FALSE(s->window->openFlag());

    // A window built without its parts, and no main manager or save state.
    MainManager::instance = nullptr;
    SaveData::instance = nullptr;
    engine::Ref<Setting> bare;
    {
        engine::BuildScope scope;
        // Its sprites, labels, sliders and window are never assigned. The frames and calls below
        // mostly just have to get through without them, and the first window keeps running beside
        // it, also without a manager or save state.
        bare = GameObject::Create("Bare")->AddComponent<Setting>();
    }
    Frames(2);
    bare->Open();
    bare->ToggleMute();
    bare->ToggleMuteSE();
    bare->ToggleNotification();
    bare->SetEnLanguage();
    bare->SetColorBlockSprite();
    bare->OpenNameInputWindow();
    Frames(1);
    // The language can still be asked for with no manager instance, and it is not Japanese after
    // SetEnLanguage().
    EXPECT_FALSE(MainManager::Japanese(false));
}

}  // namespace
