/*
 * Runs one dog icon of the list or of the skill chooser. Each frame it redraws the icon from the
 * state of the room, the list and the saves, and a tap acts on that same state. In the list a tap
 * goes to SelectCat, which passes a locked breed on to the buying or description window, a parent
 * choice to the list and a free dog to the room. In the chooser a tap goes to SelectCatSkill. The
 * links decide which half works: without a skill window the skill part is skipped, and without a
 * room or figure SelectCat does nothing.
 */
#include "pets/CatIcon.h"

#include "app/MainManager.h"
#include "economy/BuyDiamondButton.h"
#include "engine/message/message.h"
#include "foundation/ui/MessageWindow.h"
#include "pets/CageManager.h"
#include "pets/CatManager.h"
#include "pets/CatSelectWindow.h"
#include "pets/CatSkillSelectWindow.h"
#include "pets/CatSkillUnlockWindow.h"
#include "pets/CatStatusWindow.h"
#include "services/purchase/BillingControllerCustom.h"
#include "storage/SaveData.h"

namespace {
using UseFlag = ORMAccess::UseFlagType;

// Either coupling state counts, so a dog whose coupling has ended but whose row still carries that
// flag is refused by SelectCat as well.
bool Breeding(int useFlag) {
    return useFlag == static_cast<int>(UseFlag::Coupling) || useFlag == static_cast<int>(UseFlag::CouplingEnd);
}

// The diamond catalogue's row that sells this breed, or none. The row's name does not tell the
// breed (the dog rows are numbered in shop order), its amount does.
std::optional<BuyDiamondButton::ItemType> DiamondItemOf(int breed) {
    // A row's position in the catalogue is taken as its ItemType, so the list and the enum must
    // keep the same order. The first matching row wins.
    const std::vector<BuyDiamondButton::Item>& rows = BuyDiamondButton::itemList();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].category == BuyDiamondWindow::Category::Cat && rows[i].addNum == breed)
            return static_cast<BuyDiamondButton::ItemType>(i);
    return std::nullopt;
}
}  // namespace

void CatIcon::RegisterMessages(engine::MessageTable& t) {
    t.Add("SelectCat", &CatIcon::SelectCat);
    t.Add("SelectCatSkill", &CatIcon::SelectCatSkill);
}

// Keeps the heart's resting scale. OnFrame sets resting scale plus the list's pulse afresh each
// time, so the pulse never adds up.
void CatIcon::OnFirstFrame() {
    if (const engine::ui::Sprite* heart = heartSprite.get()) defaultHeartScale = heart->transform().localScale;
}

// The lock picture itself holds the state; an icon without one counts as unlocked.
bool CatIcon::Locked() const {
    const engine::ui::Sprite* lock = lockSprite.get();
    return lock && lock->gameObject()->activeSelf();
}

// A missing link on the way to the window reads as closed, so the icon stays usable.
bool CatIcon::ProfileOpen() const {
    const CageManager* cage = cageManager.get();
    CatStatusWindow* status = cage ? cage->catStatusWindow.get() : nullptr;
    MessageWindow* window = status ? status->catStatusWindow.get() : nullptr;
    return window && window->GetWindowActiveInHierarchy();
}

void CatIcon::OnFrame() {
    const CageManager* cage = cageManager.get();
    // With a room and no open profile the icon drags. Otherwise only a chooser icon does, so the
    // list cannot be scrolled from a room icon while a profile covers it.
    if (engine::ui::DragScrollView* drag = dragContents.get()) drag->SetEnabled(cage && !ProfileOpen() ? true : skill);
    const CatSelectWindow* list = cage ? cage->catSelectWindow.get() : nullptr;
    if (engine::ui::Sprite* heart = heartSprite.get(); heart && heart->gameObject()->activeSelf())
        heart->transform().localScale = defaultHeartScale + (list ? list->heartScale : engine::Vector3());
    if (!Locked())
        if (engine::ui::Sprite* picture = iconSprite.get()) {
            // While parents are being chosen, a dog below full size or without its love badge is
            // greyed. Outside that mode the colour returns to white. Locked icons are skipped and
            // keep the colour they have.
            const CatManager* figure = catManager.get();
            const engine::ui::Sprite* love = loveSprite.get();
            const bool unready = (figure && figure->Scale < 1) || !(love && love->gameObject()->activeSelf());
            const bool grey = list && list->couplingFlag && unready;
            picture->SetColor(grey ? engine::Color(0.5f, 0.5f, 0.5f, 1) : engine::Color(1, 1, 1, 1));
        }
    UpdateSkill();
}

// ---- Skills ----

void CatIcon::UpdateSkill() {
    if (!catSkillSelectWindow) return;
    // An icon without a saved row counts as locked, the same as a row whose state07 is 0 or less.
    const bool locked = !item || item->state07 <= 0;
    if (engine::ui::Sprite* lock = skillLockSprite.get()) lock->gameObject()->SetActive(locked);
    if (engine::GameObject* lockObject = skillLockObject.get()) lockObject->SetActive(locked);
    if (engine::GameObject* hint = baloon.get(); hint && catSkillUnlockWindow)
        hint->SetActive(!CatSkillUnlockWindow::SaveSkillCatTap());
    const SaveData* save = SaveData::instance.get();
    const auto text = [](const engine::Ref<engine::ui::Label>& label, const std::string& value) {
        if (engine::ui::Label* l = label.get()) l->SetText(value);
    };
    // Clears the texts rather than leaving the values of a dog shown earlier.
    if (!save || save->skillList.empty() || !mstCat || !item) {
        text(skillNormalLabel, "");
        text(skillScoreLabel, "");
        text(skillRestTimeLabel, "");
        if (engine::GameObject* rest = skillRestTimeObject.get()) rest->SetActive(false);
        return;
    }
    // The skill ids count from 1 and the descriptions are asked for from 0: skill_id 3 asks for 2.
    text(skillNormalLabel, save->GetSkillDescription(mstCat->skill_id - 1));
    text(skillScoreLabel, save->GetSkillDescription(mstCat->skill_score_id - 1));
    const float rest = save->GetSkillCoolTime(item->item_id, item->state03);
    text(skillRestTimeLabel, rest > 0 ? CatSkillSelectWindow::FormatTime(rest) : "");
    if (engine::GameObject* restObject = skillRestTimeObject.get()) restObject->SetActive(rest > 0);
}

void CatIcon::SelectCatSkill() {
    CatSkillSelectWindow* chooser = catSkillSelectWindow.get();
    if (!chooser || !item) return;
    // The lock the player sees decides; the row is asked only when the icon has no lock picture.
    const engine::ui::Sprite* lock = skillLockSprite.get();
    const bool locked = lock ? lock->gameObject()->activeSelf() : item->state07 <= 0;
    if (!locked) {
        chooser->Choose(*item);
        return;
    }
    if (CatSkillUnlockWindow* unlock = catSkillUnlockWindow.get()) unlock->OpenUnlockWindow(this);
}

void CatIcon::SelectCat() {
    CageManager* cage = cageManager.get();
    CatManager* figure = catManager.get();
    // Holding an icon opens the profile through CatManager, so the tap is dropped while that
    // window is open and does not also move the dog in or out.
    if (!cage || !figure || ProfileOpen()) return;
    if (Locked()) {
        SelectLocked();
        return;
    }
    CatSelectWindow* list = cage->catSelectWindow.get();
    // Parent choice comes before the coupling check, so in that mode the list itself has to deal
    // with a dog that is already coupling.
    if (list && list->couplingFlag) {
        list->SelectCouplingCat(this);
        return;
    }
    if (Breeding(useFlag)) {
        cage->DispCatOpenDescription(MainManager::Japanese(false) ? "ミックス中だよ！" : "Coupling!", false);
        return;
    }
    // The player's room info is marked for an update only when the room reports that the change
    // went through.
    if (cage->ChangeCatAtlas(figure->catNo, figure->identityNo, figure->Scale))
        if (MainManager* main = MainManager::instance.get()) main->updateUserOuchiInfo = true;
}

void CatIcon::SelectLocked() {
    CageManager* cage = cageManager.get();
    const SaveData* save = SaveData::instance.get();
    // Read without a check: SelectCat has already made sure that both the room and the figure
    // exist.
    const int breedNo = catManager->catNo;
    const std::optional<Mst_Cat> breed = save ? save->SearchCat(breedNo) : std::nullopt;
    if (!breed) return;
    const bool buyable = breed->stage_no == -2;
    const std::optional<BuyDiamondButton::ItemType> item = buyable ? DiamondItemOf(breedNo) : std::nullopt;
    // The store product is found by name, so breed 7 looks for "cat7". A breed with a stage_no
    // other than -2 skips both lookups and only shows its description.
    const std::optional<BillingProductId> product =
        buyable ? ParseBillingProductId("cat" + std::to_string(breedNo)) : std::nullopt;
    // A breed neither the catalogue nor the store sells tells how it is got, as the others do.
    if (!item && !product) {
        cage->DispCatOpenDescription(MainManager::Japanese(false) ? breed->description : breed->description_en, false);
        return;
    }
    CatSelectWindow* list = cage->catSelectWindow.get();
    if (!list) return;
    const bool japanese = MainManager::Japanese(true);
    // Each buy button shows only with something to sell, rather than sell another product or row.
    if (Brivo::Android::BillingControllerCustom* store = list->catBuyButton.get()) {
        if (product) store->billingProductId = *product;
        store->gameObject()->SetActive(product.has_value());
    }
    if (BuyDiamondButton* diamonds = list->diamondButton.get()) {
        if (item) diamonds->itemType = *item;
        diamonds->gameObject()->SetActive(item.has_value());
    }
    if (engine::ui::Label* price = list->valueLabel.get()) price->SetText(japanese ? "￥99" : "＄0.99");
    cage->DispCatOpenDescription(japanese ? "わんこと交換しますか？" : "Buy new dog?", true);
}
