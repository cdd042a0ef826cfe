#pragma once
// The dog list of the room: a scrolling grid of one icon per dog the player has and a locked icon
// per breed not owned yet, built once per room scene from the template icon; taps put dogs into the
// room or take them out, and a locked breed tells how it is got or is offered for purchase. In the
// breeding mode of the same window the taps choose two parents.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/core/static_reset.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "storage/SaveData.h"
#include "storage/Tbl_User_Item.h"

class BuyDiamondButton;
class CageManager;
class CatIcon;
class CatManager;
class CouplingCheckWindow;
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

    // ---- Breeding: two full-love adults chosen in the list's breeding mode, confirmed in the
    // breeding window, and the puppy collected once the timers have run out.
    static constexpr int MixOkLevel = 5;
    static constexpr float BabyCatScaleMin = 0.5f, BabyCatScaleDistance = 0.1f;
    static constexpr int BabyCatScaleMaxNum = 5;
    static constexpr int PuppyCapacityLimit = 30;

    bool couplingFlag = false;
    // Position 0 the left parent, 1 the right one; empty positions hold nothing.
    std::array<engine::Ref<CatIcon>, 2> couplingCatList;
    engine::Ref<engine::GameObject> catLeftObject, catRightObject;
    engine::Ref<CatManager> catLeftIcon, catRightIcon;
    engine::Ref<engine::ui::Label> catLeftName, catRightName;
    engine::Ref<engine::GameObject> coupleInfo, couplingButton;
    engine::Ref<engine::ui::Label> couplingLabel;
    engine::Ref<engine::GameObject> babyButton, babyBackButton;
    // Offers more puppy places.
    engine::Ref<BuyDiamondButton> button;
    engine::Ref<engine::ui::Label> menuCouplingDes, menuCouplingUpperLimit;
    engine::Ref<CouplingCheckWindow> couplingCheckWindow;

    void CloseNormalAndOpenCoupling();
    void CloseCouplingAndOpenNormal();
    void OpenCoupling();
    // The running or ended pair's breeding window (its countdown, or the control that collects the
    // puppy); false when no pair breeds. The room's breeding indicator opens it with a tap: a pair
    // that breeds needs no level check.
    bool OpenCouplingStatus();
    // True when the puppy places are full: the message or the offer of more places is shown.
    bool CheckBabyCapacity();
    // Fills the positions from a running or ended breeding; true when one exists and both are filled.
    bool CheckCoupling();
    void AddCouplingCatArray(CatIcon* catIcon);
    void RemoveCouplingCatArray(CatIcon* catIcon);
    void SetCouplingFlag(bool value);
    // A tap on an owned dog in breeding mode: choose it, or take it out again.
    void SelectCouplingCat(CatIcon* catIcon);
    void OpenCouplingDes();
    // The pair's rows start breeding as one stored action; the log leaves after it.
    void StartCoupling();
    // Only while a breeding has ended and no birth runs: the parents come back and the puppy is
    // granted as one stored action, then the birth plays.
    void FinishCoupling();
    void BuySuccessCoupling();
    // The pairs of the breeding table that both parents' patterns name, in order.
    static SaveData::Mix CouplingOutcomes(const SaveData& save, int leftBreed, int rightBreed);
    // The puppy's breed from the breeding table of both parents' patterns; 1 without an outcome.
    static int DrawBabyBreed(const SaveData& save, int leftBreed, int rightBreed);
    // The newborn's size: full for a breed new to the player, else 0.5 to 0.9.
    static float DrawBabyScale(int identityNo);

private:
    void UpdateReserve();
    void UpdateCoupling();
    // Shows the parent display of that side with the icon's dog, or hides it.
    void SetParentDisplay(int position, CatIcon* catIcon);
};
