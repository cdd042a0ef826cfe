#pragma once
// The dog list of the room: a scrolling grid of one icon per dog the player has and a locked icon
// per breed not owned yet, built once per room scene from the template icon; taps put dogs into the
// room or take them out, and a locked breed tells how it is got or is offered for purchase. The
// breeding mode of the same window comes with breeding.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/core/static_reset.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "storage/Tbl_User_Item.h"

class BuyDiamondButton;
class CageManager;
class CatIcon;
class Header;
class MessageWindow;
namespace Brivo::Android {
class BillingControllerCustom;
}
namespace engine {
class MessageTable;
}

class CatSelectWindow : public engine::Behaviour {
    ENGINE_COMPONENT(CatSelectWindow)
public:
    static constexpr int DesLimit = 3;
    static inline const std::string CatSelectDesKey = "CatSelectDesKey";
    static constexpr int Row = 3;
    static constexpr float ScaleX = 100, ScaleY = 100, DistanceX = 130, DistanceY = 130;
    // Breeds the list shows, 1 to this.
    static constexpr int BreedMax = 31;

    // Open the list as soon as the room scene starts (set before the room is loaded or reloaded).
    static inline bool CatSelectOpenFlag = false;
    ENGINE_STATIC_RESET_MEMBER([] { CatSelectOpenFlag = false; });

    // ---- Set in the scene.
    engine::Ref<CageManager> cageManager;
    engine::Ref<Header> header;
    engine::Ref<MessageWindow> catSelectWindow;
    engine::Ref<CatIcon> catIconBase;
    engine::Ref<engine::ui::ScrollView> catDraggablePanel;
    engine::Ref<engine::GameObject> dragFillter;
    engine::Ref<engine::GameObject> newFilterBuff;
    engine::Ref<engine::ui::Label> titleLabel, desLabel;
    engine::Ref<Brivo::Android::BillingControllerCustom> catBuyButton;
    engine::Ref<BuyDiamondButton> diamondButton;
    engine::Ref<engine::ui::Label> diamondValueLavel;
    engine::Ref<engine::GameObject> catBuyButtonObject;
    engine::Ref<engine::ui::Label> valueLabel;
    engine::Ref<engine::GameObject> selectButtonObject;
    engine::Ref<engine::ui::Label> selectButtonLabel;

    // ---- State.
    std::vector<engine::Ref<CatIcon>> catIconList;
    engine::Vector4 defaultClipRange;
    float heartTimer = 0, heartTime = 4, sclAmplitude = 0.1f;
    engine::Vector3 heartScale;
    bool normalOpen = true;
    float specialDistance = 150;
    int openCouplingReserve = 0, openNormalReserve = 0;
    bool catselectOpenInit = false;

    void OnFirstFrame() override;
    void OnFrame() override;
    static void RegisterMessages(engine::MessageTable& t);

    // Opens the list in normal mode.
    void Open();
    // Builds the icons from the template (the argument is not used).
    void CreateCatIcon();
    void CreateCatIcon(const engine::GameObject* copy) {
        (void)copy;
        CreateCatIcon();
    }
    // One icon for a dog row, or a locked one for a breed without rows (tbl_cat empty).
    void CheckAddCatIconList(const engine::GameObject* copy, const std::optional<Tbl_User_Item>& tbl_cat, int catNo,
                             bool openFlag, float iconStartX, float iconStartY);
    // Check marks of the dogs in the room, hearts of the breeding ones, names by the setting.
    void SetCheckMark();
    // The icon showing that dog, or none (a locked icon has identity 0).
    CatIcon* GetCatIcon(int catNo, int identityNo) const;
    // The diamond button's price while the buy controls are shown.
    void UpdateDiamondButton();
    // The long-press hint: shown until the third long press.
    bool CatSelectDesFlag() const;
    void CatSelectDesFlag(bool value);
    void SetDesLabel();
    // Builds the room again with the list open.
    void ReloadScene();
    // Called once the list window has closed: the list reopens two frames later.
    void OpenCouplingReserve();
    void OpenNormalReserve();
    void SetNewFilterBuff();

    // ---- Breeding (comes with breeding).
    bool couplingFlag = false;
    engine::Ref<engine::GameObject> coupleInfo, babyButton, babyBackButton;
    void OpenCoupling() {}
    void SetCouplingFlag(bool value) { (void)value; }

private:
    void UpdateReserve();
};
