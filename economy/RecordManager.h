#pragma once
// The records screen: the player's overall figures on one tab (play time, log-ins, stages cleared,
// endless score) and 45 trophies on the other, all computed from the record when the screen
// starts; only the play time keeps counting while it is open. Titles are English only.
#include <string>
#include <vector>

#include "economy/RecordIndex.h"
#include "economy/TrophyIndex.h"
#include "engine/core/engine.h"
#include "engine/core/math.h"

namespace engine {
class MessageTable;
}

class RecordManager : public engine::Behaviour {
    ENGINE_COMPONENT(RecordManager)
public:
    // ---- Scene fields.
    // The content that scrolls the lists (a dragged panel).
    engine::Ref<engine::GameObject> draggableCamera;
    engine::Ref<engine::GameObject> recordTabFilter, trophyTabFilter;
    engine::Ref<engine::GameObject> recordWindow, trophyWindow;
    engine::Ref<RecordIndex> recordIndexOriginal;
    float recordIndexHeight = 0;
    engine::Ref<TrophyIndex> trophyIndexOriginal;
    float trophyIndexHeight = 0;
    engine::Ref<engine::GameObject> cameraDragCollider_record, cameraDragCollider_trophy;

    // ---- State.
    bool recordWindowFlag = false;
    std::vector<engine::Ref<RecordIndex>> recordIndexList;
    std::vector<engine::Ref<TrophyIndex>> trophyIndexList;
    float cameraDragColliderDefHeight = 0;
    engine::Vector3 tempVec;

    // Whole seconds as "hh:mm:ss", with the whole days and "." before when there is one.
    static std::string TimeText(double seconds);

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override { UpdateRecord(); }
    static void RegisterMessages(engine::MessageTable& t);

    // "Record" or "Trophy": scrolls back and makes the tab current; another name keeps the tab.
    void SwitchTab(const std::string& tabName);
    void AddRecordIndex(const std::string& titleText, const std::string& valueText);
    void AddTrophyIndex(const std::string& titleText, bool trophyFlag);
    // Sizes the drag area of the list being laid out (the trophies' once the records are laid out).
    void UpdateCameraDragColliderHeight(int indexCount);

private:
    void InitCameraDragCollider();
    void InitTab() { SwitchTab("Record"); }
    void InitRecord();
    void InitTrophy();
    void UpdateRecord();
    // UpdateCameraDragColliderHeight sizes the trophies' drag area (else the records').
    bool layingOutTrophies = false;
};
