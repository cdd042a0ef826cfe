#pragma once
// The run-long main manager and save state as the menu screens see them: both objects stay inactive
// so no start-up runs, and are reached through their instances. The audio sources sit on active
// objects of their own, as the Start scene's sources do.
#include <string>

#include <gtest/gtest.h>

#include "app/MainManager.h"
#include "engine/core/engine.h"
#include "engine/media/audio.h"
#include "storage/SaveData.h"
#include "tests/support/engine_fixture.h"

namespace apptest {

class AppTest : public testsupport::EngineTest {
protected:
    static constexpr int kFrameBound = 600;

    AppTest() {
        engine::GameObject* mainObject = engine::GameObject::Create("MainManager");
        mainObject->SetActive(false);
        main = mainObject->AddComponent<MainManager>();
        MainManager::instance = main;
        engine::GameObject* saveObject = engine::GameObject::Create("SaveData");
        saveObject->SetActive(false);
        save = saveObject->AddComponent<SaveData>();
        SaveData::instance = save;
    }

    SaveData::Data& record() { return save->data; }

    engine::media::AudioSource* MakeSource(const std::string& name, float seconds, bool loop = false) {
        auto* source = engine::GameObject::Create(name)->AddComponent<engine::media::AudioSource>();
        source->clip = engine::media::AudioClip::Create(name, seconds);
        source->loop = loop;
        return source;
    }

    // Three looping tracks of 60 s and every effect, 2 s each; `missing` is left empty in both lists.
    void FillLists(int missing = -1) {
        main->bgmList.clear();
        main->soundList.clear();
        for (int i = 0; i < 3; ++i)
            main->bgmList.push_back(i == missing ? nullptr : MakeSource("bgm" + std::to_string(i), 60, true));
        for (int i = 0; i < static_cast<int>(MainManager::SoundType::Max); ++i)
            main->soundList.push_back(i == missing ? nullptr : MakeSource("se" + std::to_string(i), 2));
    }

    engine::media::AudioSource* track(MainManager::BgmType t) { return main->bgmList[static_cast<size_t>(t)].get(); }
    engine::media::AudioSource* effect(MainManager::SoundType t) {
        return main->soundList[static_cast<size_t>(t)].get();
    }

    engine::Ref<MainManager> main;
    engine::Ref<SaveData> save;
};

}  // namespace apptest
