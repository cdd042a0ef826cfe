#pragma once
// The room's achievements: a fixed table of thresholds per counter, each with a reward, claimed
// strictly in table order (the record keeps, per type, the id of the next claimable row), and the
// list window of the dog room, whose at most 20 row objects are recycled while it scrolls.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"

class AchieveBase;
class MessageWindow;
namespace engine {
class MessageTable;
}

class AchieveManager : public engine::Behaviour {
    ENGINE_COMPONENT(AchieveManager)
public:
    enum class AchieveType : int {
        Stroke = 0,
        Eat = 1,
        Love = 2,
        LoginDay = 3,
        CatNum = 4,
        StageNum = 5,
        StageClear = 6,
        StageGameOver = 7,
        ItemUse = 8,
        Level = 9,
        PlayTime = 10,
        Badge = 11,
        Max = 12,
    };
    enum class AchieveState : int { Visible = 0, Clear = 1, Get = 2 };
    // One row of the table.
    struct Achieve {
        int id = 0;  // from 0 within its type, in table order
        AchieveType achieveType = AchieveType::Stroke;
        int itemCategory = 0;  // BuyDiamondWindow::Category
        int itemId = 0;
        int itemNum = 0;
        int conditionNum = 0;
        friend bool operator==(const Achieve&, const Achieve&) = default;
    };

    static constexpr int Limit = 20;
    static constexpr float DistanceY = -95;

    // The table, one list per type, gathered in type order into AchieveAll.
    static const std::vector<Achieve> StrokeAchieveList, EatAchieveList, LoveAchieveList, LoginDayAchieveList,
        CatNumAchieveList, StageNumAchieveList, StageClearAchieveList, StageGameOverAchieveList, ItemUseAchieveList,
        LevelAchieveList, PlayTimeAchieveList, BadgeAchieveList;
    static const std::vector<std::vector<Achieve>> AchieveAll;

    // ---- Scene fields.
    engine::Ref<AchieveBase> achieveBase;  // the row template
    engine::Ref<MessageWindow> achieveWindow, getItemWindow;
    engine::Ref<engine::ui::Sprite> getItemSprite;
    // The badges announcing unclaimed achievements, and their count labels.
    std::vector<engine::Ref<engine::GameObject>> achieveNumObjectList;
    std::vector<engine::Ref<engine::ui::Label>> achieveNumLabelList;
    engine::Ref<engine::ui::Panel> panel;
    engine::Ref<engine::GameObject> limitTop, limitBottom;

    // ---- State.
    std::vector<engine::Ref<AchieveBase>> achieveFrameList;
    std::vector<Achieve> achieveAllDirect;
    int limit = 0;
    int frameListCount = 0;
    int clearNotGetNum = 0;
    int topIndex = 0;
    engine::Vector3 oldPnaelPosition;
    engine::Vector3 offset{0, DistanceY, 0};
    engine::Vector4 clipRange;
    engine::Vector3 pos;

    // The row of that type whose threshold is exactly conditionNum; none otherwise.
    static std::optional<Achieve> CheckAchieve(AchieveType achieveType, int conditionNum);
    // That type's rows; null outside the table.
    static const std::vector<Achieve>* GetAchieveList(AchieveType type);
    // The claim id of the type (0 outside 0-11). A stored id below 0 (a damaged record or server
    // copy) reads as 0, so the type is not hidden for good.
    static int GetAchieveSaveId(AchieveType type);
    static void SetAchieveSaveId(AchieveType type, int id);
    // The type's progress counter; 0 outside 0-11.
    static int GetAchieveConditionNum(AchieveType type);
    // Sets the condition text in the text language on the label and returns it; empty outside 0-11.
    static std::string SetAchieveConditionText(AchieveType type, engine::ui::Label* label);

    void OnFirstFrame() override;
    void OnFrame() override;
    static void RegisterMessages(engine::MessageTable& t);

    // The achievements button: builds the rows' contents and opens the window unless it is open.
    void Open();
    void InitPanel();
    void InitClipRange();
    void CreateAchieve();
    void Switch(bool immediate);
    void SetAchieveFrameContents(AchieveBase& row, const Achieve& achieve);
    // A row's claim (its get button): claim id raised and reward granted as one stored action.
    // False when nothing was claimed (not claimable now, or the save failed).
    bool Claim(AchieveBase& row);

private:
    void ShowBadges();
    AchieveBase* NewRow();
    engine::Vector2 clipOffsetStart;
};
