#pragma once
// The skill chooser: picks the dog whose skill the puzzle offers (the skill dog) from the dogs at full
// affection in the room, remembers the choice in the settings store, shows the skill dog with its
// cool-down, and lists the candidates with their skills for the player to choose from.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/static_reset.h"
#include "engine/ui/label.h"
#include "storage/Tbl_User_Item.h"

class CatIcon;
class CatManager;
class MessageWindow;
namespace engine {
class MessageTable;
}

class CatSkillSelectWindow : public engine::Behaviour {
    ENGINE_COMPONENT(CatSkillSelectWindow)
public:
    static inline const std::string SaveSkillCatNoKey = "SaveSkillCatNoKey";
    static inline const std::string SaveSkillCatIdentityKey = "SaveSkillCatIdentityKey";
    static constexpr int Row = 1;
    static constexpr float DistanceX = 0, DistanceY = 140;
    // Normal stages with stars needed before a skill dog is chosen: more than this.
    static constexpr int StarredStagesMin = 9;

    // The dog chosen for skills, or none.
    static inline std::optional<Tbl_User_Item> UseCat;
    ENGINE_STATIC_RESET_MEMBER([] { UseCat.reset(); });

    // ---- Set in the scene.
    engine::Ref<CatManager> catSkillButton;
    engine::Ref<engine::GameObject> catSkillObject;
    engine::Ref<MessageWindow> catSelectWindow;
    engine::Ref<CatIcon> catIconBase;
    engine::Ref<engine::ui::Label> restTimeLabel;
    bool loveMaxOnly = true;
    int cageNo = 0;

    // ---- State.
    std::vector<engine::Ref<CatIcon>> catIconList;
    bool create = false;
    bool coolTime = false;

    // The stored choice: breed and identity of the skill dog, -1 when none.
    static int SaveSkillCatNo();
    static void SaveSkillCatNo(int value);
    static int SaveSkillCatIdentity();
    static void SaveSkillCatIdentity(int value);
    // "01:02:05" for 3725 seconds.
    static std::string FormatTime(float seconds);

    void OnFirstFrame() override;
    void OnFrame() override;
    static void RegisterMessages(engine::MessageTable& t);

    // The skill dog among the candidates, the stored one first; stores a new choice.
    std::optional<Tbl_User_Item> CheckLoveMax();
    void Open();
    void CreateCatIcon();
    void CheckAddCatIconList(const engine::GameObject* copy, const Tbl_User_Item& tbl_cat, int catNo, bool openFlag,
                             float iconStartX, float iconStartY);
    // A chosen dog: the button shows it, the choice is stored and becomes the skill dog.
    void Choose(const Tbl_User_Item& row);

private:
    std::vector<Tbl_User_Item> Candidates() const;
    void ShowButton(const Tbl_User_Item& row);
};
