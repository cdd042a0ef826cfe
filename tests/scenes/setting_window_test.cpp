// The settings-window prefab: its buttons and sliders reach the handlers, its headings take the
// sample atlas's sizes.
#include <gtest/gtest.h>

#include "app/Setting.h"
#include "engine/core/engine.h"
#include "engine/message/message.h"
#include "engine/resources/assets.h"
#include "engine/store/store.h"
#include "tests/app/app_fixture.h"

namespace {

using engine::GameObject;

class SettingWindowTest : public apptest::AppTest {
protected:
    // A copy of the prefab, as a menu scene makes it; opened when asked, and settled.
    Setting* Copy(bool open = false) {
        // Gives null when the prefab does not load or the opening movement has not ended within
        // kFrameBound frames, so each test asserts on the result before using it.
        GameObject* original = engine::Assets::LoadPrefab("Prefabs/SettingWindow");
        if (!original) return nullptr;
        Setting* s = engine::Instantiate(original, nullptr)->GetComponent<Setting>();
        Frames(1);
        if (open) {
            engine::SendMessage(s->gameObject(), "Open");
            if (!eng().RunUntil([&] { return !engine::tween::IsRunning(s->window->window.get()); }, kFrameBound))
                return nullptr;
        }
        return s;
    }
    // The check mark is a child of its button, so the click message goes to the parent object.
    static void Click(const engine::Ref<engine::ui::Sprite>& check) {
        engine::SendMessage(check->gameObject()->parent(), "OnClick");
    }
};

// Clicks go in as messages, so a button wired to the wrong handler shows up as an unchanged
// setting.
TEST_F(SettingWindowTest, ButtonsReachTheirHandlers) {
    // Starts from 0 so that the 1 read after the click can only come from the English button.
    engine::Settings::SetInt(MainManager::settingLanguageKey, 0);
    Setting* s = Copy(true);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->window->GetWindowActiveInHierarchy());
    Click(s->SECheckSprite);
    EXPECT_TRUE(save->data.muteSEFlag);
    Click(s->LanguageEnCheckSprite);
    EXPECT_EQ(engine::Settings::GetInt(MainManager::settingLanguageKey, -1), 1);
    EXPECT_EQ(s->languageLabel->spriteName(), "tx_setting_10");
    Click(s->ColorCheckSprite);
    EXPECT_EQ(save->data.blockSprite, 1);
    // The marks are compared one frame after the clicks. The sound effects' mark is off because
    // its click set the mute flag: the mark stands for sound on.
    Frames(1);
    EXPECT_TRUE(s->ColorCheckSprite->enabled());
    EXPECT_FALSE(s->SECheckSprite->enabled());
    engine::SendMessage(s->window->window->transform().Find("CloseButton")->gameObject(), "OnClick");
    EXPECT_FALSE(s->window->openFlag());
}

TEST_F(SettingWindowTest, HeadingsTakeTheSampleAtlasSizesAndSlidersSetVolumes) {
    Setting* s = Copy();
    ASSERT_NE(s, nullptr);
    const engine::ui::AtlasSprite* picture = s->lifeNotificationLabel->GetAtlasSprite();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(s->lifeNotificationLabel->width(), picture->width);
    EXPECT_EQ(s->lifeNotificationLabel->height(), picture->height);
    // Only the effects slider is moved; the music volume staying at 1 shows the two sliders are
    // not crossed.
    s->seVolume->SetValue(0.25f);
    EXPECT_FLOAT_EQ(MainManager::SEVolume(), 0.25f);
    EXPECT_FLOAT_EQ(MainManager::BGMVolume(), 1.0f);
}

TEST_F(SettingWindowTest, WithoutTheDogFeaturesTheirRowsCloseUp) {
    // The flag is cleared before the copy is made, because the rows are laid out while the window
    // sets itself up.
    main->catFlag = false;
    Setting* s = Copy();
    ASSERT_NE(s, nullptr);
    // A hidden row skips the position check and does not advance the count, so it takes up no
    // place: the first three shown rows must stand at 300, 254 and 208, whatever is hidden between
    // them.
    int shown = 0, hidden = 0;
    for (const Setting::Contents& c : s->contentsList) {
        EXPECT_EQ(c.col->activeSelf(), !c.catOnly) << c.col->name;
        if (!c.col->activeSelf()) {
            ++hidden;
            continue;
        }
        // The shown rows keep the scene's 46-unit pitch from the top row down.
        EXPECT_FLOAT_EQ(c.col->transform().localPosition.y, 300.0f - 46.0f * static_cast<float>(shown++))
            << c.col->name;
    }
    // Fixes the number of dog-only rows, so the loop cannot pass with nothing hidden.
    EXPECT_EQ(hidden, 3);
}

}  // namespace
