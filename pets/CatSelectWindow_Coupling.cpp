// The breeding mode of the dog list: choosing two full-love adults, the puppy capacity, starting
// the breeding and collecting the puppy with the draw of its breed and size.
#include <algorithm>
#include <cmath>
#include <limits>

#include "app/Header.h"
#include "app/MainManager.h"
#include "economy/BuyDiamondButton.h"
#include "economy/BuyDiamondWindow.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/ui/scroll_view.h"
#include "foundation/core/Global.h"
#include "foundation/net/JsonManager.h"
#include "foundation/net/URL.h"
#include "foundation/ui/MessageWindow.h"
#include "pets/CageManager.h"
#include "pets/CatIcon.h"
#include "pets/CatManager.h"
#include "pets/CatSelectWindow.h"
#include "pets/CouplingCheckWindow.h"
#include "pets/PetWidgets.h"
#include "storage/ORMAccess.h"
#include "storage/SaveData.h"
#include "storage/SaveScope.h"

namespace {
using engine::Vector3;
using Category = ORMAccess::CategoryType;
using UseFlag = ORMAccess::UseFlagType;

// A pair counts as breeding both while its time runs and after it has ended, until the puppy is
// collected.
bool Breeding(int useFlag) {
    return useFlag == static_cast<int>(UseFlag::Coupling) || useFlag == static_cast<int>(UseFlag::CouplingEnd);
}

using pets::Show;
using pets::Text;

// Looks at the widget's own switch and not at its parents, so a badge reads the same while the
// list window is closed.
bool Shown(const engine::ui::Widget* w) { return w && w->gameObject()->activeSelf(); }
}  // namespace

// ---- Switching modes ----

void CatSelectWindow::CloseNormalAndOpenCoupling() {
    if (Header* h = header.get(); h && !h->CheckLevel(MixOkLevel, true)) return;
    // Tested before the list closes, so that with full puppy places the list stays open behind the
    // message or the offer.
    if (CheckBabyCapacity()) return;
    if (MessageWindow* window = catSelectWindow.get()) {
        // Opening is chained to the end of the close: the callback sets the reserve, and
        // UpdateReserve calls OpenCoupling on the second frame after that.
        window->closeFinishMethodList.emplace_back(gameObject(), "OpenCouplingReserve");
        window->Close();
    }
}

void CatSelectWindow::CloseCouplingAndOpenNormal() {
    if (MessageWindow* window = catSelectWindow.get()) {
        window->closeFinishMethodList.emplace_back(gameObject(), "OpenNormalReserve");
        window->Close();
    }
}

bool CatSelectWindow::CheckBabyCapacity() {
    const SaveData* save = SaveData::instance.get();
    if (!save) return false;
    const int puppies = save->GetBabyCatNum();
    // With a capacity of 10, nine puppies pass and ten do not. Missing save data counts as not
    // full.
    if (puppies < save->data.babyCatCapacityCurrent) return false;
    // At 30 puppies no more places can be bought, so only a message appears; below that the
    // shortage comes from the current capacity and more places are offered.
    if (puppies >= PuppyCapacityLimit) {
        if (CageManager* cage = cageManager.get())
            cage->BabyCatMaxOpenDescription(
                Text("こどもがいっぱいです。\nこれ以上拡張出来ません。", "Infant is full!"));
    } else if (BuyDiamondButton* offer = button.get()) {
        offer->itemType = BuyDiamondButton::ItemType::BabyCapacity;
        offer->OpenBuyWindow();
    }
    // Reports full even if no message or offer could be shown, so the callers stop in any case.
    return true;
}

// Works through its exits in order: level, a pair already breeding, puppy capacity. Only when none
// applies does the list open for choosing parents.
void CatSelectWindow::OpenCoupling() {
    if (Header* h = header.get(); h && !h->CheckLevel(MixOkLevel, true)) return;
    MessageWindow* window = catSelectWindow.get();
    if (window) {
        window->closeFinishMethodList.clear();
        if (CageManager* cage = cageManager.get())
            window->closeFinishMethodList.emplace_back(cage->gameObject(), "CheckCatDisp");
    }
    Show(babyButton.get(), false);
    Show(babyBackButton.get(), CageManager::CatTutorialFlag());
    // Comes before the capacity test, so a pair already breeding can still be looked at and its
    // puppy collected while the places are full.
    if (OpenCouplingStatus()) return;
    if (CheckBabyCapacity()) return;
    // Makes room for the parent display. With a distance of 150, clip.y gains 75 and clip.w loses
    // 150; taking y as the centre and w as the height, the upper edge keeps its place inside the
    // panel, and the panel itself drops by 150. The cover moves down 75 and shrinks by 150 to
    // match. normalOpen keeps the relative steps from being applied twice.
    if (normalOpen) {
        if (engine::ui::ScrollView* scroll = catDraggablePanel.get()) {
            if (engine::ui::Panel* panel = scroll->panel()) {
                engine::Vector4 clip = defaultClipRange;
                clip.y += specialDistance * 0.5f;
                clip.w -= specialDistance;
                panel->SetBaseClipRegion(clip);
                panel->SetClipOffset({});
            }
            scroll->transform().localPosition = Vector3(0, -specialDistance, 0);
        }
        if (engine::GameObject* cover = dragFillter.get()) {
            cover->transform().localPosition.y -= specialDistance * 0.5f;
            cover->transform().localScale.y -= specialDistance;
        }
        normalOpen = false;
    }
    // Starts the choice from nothing, also dropping a parent that CheckCoupling may have put in
    // above. It hides hearts, so it must come before SetCheckMark.
    SetCouplingFlag(true);
    if (engine::ui::Label* title = titleLabel.get()) title->SetText(Text("わんこ選択", "Dog Select"));
    if (engine::ui::Label* des = desLabel.get()) {
        des->gameObject()->SetActive(true);
        des->SetText(Text("ミックスさせるわんこを選んでね", "Please choose a dog to be mix"));
    }
    Show(coupleInfo.get(), true);
    // Both positions were just emptied, and SetCouplingFlag does not touch the displays, so these
    // two lines hide whatever an earlier choice left showing.
    Show(catLeftObject.get(), couplingCatList[0].get() != nullptr);
    Show(catRightObject.get(), couplingCatList[1].get() != nullptr);
    SetCheckMark();
    if (window) window->Open();
}

bool CatSelectWindow::OpenCouplingStatus() {
    if (!CheckCoupling()) return false;
    // CheckCoupling returned true, so both positions hold an icon and can be used without a test.
    const CatManager* l = couplingCatList[0]->catManager.get();
    const CatManager* r = couplingCatList[1]->catManager.get();
    // The last argument is false for a pair that already breeds; OpenCouplingDes passes true for a
    // pair still to be confirmed.
    if (CouplingCheckWindow* check = couplingCheckWindow.get(); check && l && r)
        check->Open(l->catNo, l->identityNo, l->Scale, r->catNo, r->identityNo, r->Scale, false);
    // True even if the window could not open: a pair exists, and OpenCoupling must not go on to a
    // new choice.
    return true;
}

void CatSelectWindow::SetCouplingFlag(bool value) {
    couplingFlag = value;
    for (engine::Ref<CatIcon>& ref : couplingCatList) {
        // The heart has to go off before the reference is cleared, as the icon cannot be reached
        // through the position afterwards.
        if (CatIcon* icon = ref.get()) Show(icon->heartSprite.get(), false);
        ref = nullptr;
    }
}

// ---- The pair ----

bool CatSelectWindow::CheckCoupling() {
    // The positions may also hold dogs that were merely chosen, so filled positions alone prove
    // nothing; at least one icon must carry a breeding flag. Calling this again is harmless,
    // because a dog already placed is not added twice.
    bool any = false;
    for (const engine::Ref<CatIcon>& ref : catIconList) {
        CatIcon* icon = ref.get();
        if (!icon || !Breeding(icon->useFlag)) continue;
        any = true;
        AddCouplingCatArray(icon);
    }
    return any && couplingCatList[0].get() && couplingCatList[1].get();
}

// Takes the first free position. If the left parent was taken out and the right one stayed, the
// next dog becomes the left one; with both filled nothing changes.
void CatSelectWindow::AddCouplingCatArray(CatIcon* catIcon) {
    if (!catIcon) return;
    for (const engine::Ref<CatIcon>& ref : couplingCatList)
        if (ref.get() == catIcon) return;
    for (int position = 0; position < 2; ++position) {
        if (couplingCatList[static_cast<std::size_t>(position)].get()) continue;
        couplingCatList[static_cast<std::size_t>(position)] = catIcon;
        SetParentDisplay(position, catIcon);
        return;
    }
}

void CatSelectWindow::RemoveCouplingCatArray(CatIcon* catIcon) {
    for (int position = 0; position < 2; ++position) {
        engine::Ref<CatIcon>& ref = couplingCatList[static_cast<std::size_t>(position)];
        // The null test matters: an empty position would otherwise match a null icon and count as
        // a hit.
        if (!catIcon || ref.get() != catIcon) continue;
        ref = nullptr;
        SetParentDisplay(position, nullptr);
    }
}

// Must be called with each change of a single position, so that the display agrees with
// couplingCatList. When a side is hidden its old figure and name stay in it, and the next dog
// overwrites them.
void CatSelectWindow::SetParentDisplay(int position, CatIcon* catIcon) {
    engine::GameObject* side = (position == 0 ? catLeftObject : catRightObject).get();
    Show(side, catIcon != nullptr);
    if (!catIcon) return;
    const CatManager* from = catIcon->catManager.get();
    // The display has its own figure, which takes over breed, identity and size from the icon's
    // figure.
    if (CatManager* figure = (position == 0 ? catLeftIcon : catRightIcon).get(); figure && from) {
        figure->ChangeAtlas(from->catNo, from->identityNo);
        figure->SetScale(from->Scale);
        figure->InitOnEnable();
    }
    if (engine::ui::Label* name = (position == 0 ? catLeftName : catRightName).get()) {
        const engine::ui::Label* own = catIcon->nameLabel.get();
        name->SetText(own ? own->text() : "");
    }
}

void CatSelectWindow::SelectCouplingCat(CatIcon* catIcon) {
    if (!catIcon) return;
    const CatManager* figure = catIcon->catManager.get();
    // Only a full-size dog with the love badge can be a parent; a puppy at scale 0.9 is passed
    // over without a message.
    if (!figure || figure->Scale < 1 || !Shown(catIcon->loveSprite.get())) return;
    // The heart serves as the chosen state. It is tested before the limit of two, so a chosen dog
    // can still be taken out when both positions are filled.
    if (Shown(catIcon->heartSprite.get())) {
        RemoveCouplingCatArray(catIcon);
        Show(catIcon->heartSprite.get(), false);
        return;
    }
    if (couplingCatList[0].get() && couplingCatList[1].get()) {
        if (CageManager* cage = cageManager.get())
            cage->DispCatOpenDescription(Text("二匹までだよ！", "Up to two cats!"), false);
        return;
    }
    // Heart and position change together, here as in the removal above; if they came apart, the
    // next tap would take the wrong branch.
    Show(catIcon->heartSprite.get(), true);
    AddCouplingCatArray(catIcon);
}

// Shows the pair for confirmation and stores nothing; the breeding begins in StartCoupling. With
// fewer than two parents nothing happens.
void CatSelectWindow::OpenCouplingDes() {
    const CatIcon* left = couplingCatList[0].get();
    const CatIcon* right = couplingCatList[1].get();
    const CatManager* l = left ? left->catManager.get() : nullptr;
    const CatManager* r = right ? right->catManager.get() : nullptr;
    CouplingCheckWindow* check = couplingCheckWindow.get();
    if (!l || !r || !check) return;
    check->Open(l->catNo, l->identityNo, l->Scale, r->catNo, r->identityNo, r->Scale, true);
}

// ---- Every frame ----

void CatSelectWindow::UpdateCoupling() {
    // The confirm control follows the choice on each frame, so choosing and removing dogs need not
    // update it.
    if (engine::GameObject* control = couplingButton.get())
        control->SetActive(couplingFlag && couplingCatList[0].get() && couplingCatList[1].get());
    if (engine::ui::Label* label = couplingLabel.get()) {
        std::string caption = MainManager::Japanese(true) ? "ミックス" : "OK";
        // The text is set only when it differs, which spares the label a new text on every frame.
        if (label->text() != caption) label->SetText(std::move(caption));
    }
    const CageManager* cage = cageManager.get();
    MessageWindow* menu = cage ? cage->menuWindow.get() : nullptr;
    // All that follows belongs to the room menu and is skipped while that menu is not visible.
    if (!menu || !menu->GetWindowActiveInHierarchy()) return;
    if (engine::ui::Label* des = menuCouplingDes.get())
        des->SetText(Text("わんこを組み合わせると\nこどもが生まれるよ！", "Combining two Dogs will produce a puppy!"));
    if (engine::ui::Label* limit = menuCouplingUpperLimit.get())
        if (const SaveData* save = SaveData::instance.get())
            limit->SetText(std::to_string(save->GetBabyCatNum()) + "/" +
                           std::to_string(save->data.babyCatCapacityCurrent));
}

// ---- Starting ----

void CatSelectWindow::StartCoupling() {
    CatIcon* left = couplingCatList[0].get();
    CatIcon* right = couplingCatList[1].get();
    SaveData* save = SaveData::instance.get();
    ORMAccess* orm = save ? save->oRMAccess.get() : nullptr;
    if (!left || !right || !orm || !left->catManager || !right->catManager) return;
    // One pair at a time: a second confirm, or a pair already breeding, starts nothing.
    if (!save->couplingCatList.empty() || save->couplingFinish || Breeding(left->useFlag) || Breeding(right->useFlag))
        return;
    const CatManager& l = *left->catManager;
    const CatManager& r = *right->catManager;
    {
        // Both parents are written in one scope. If only one were stored as breeding,
        // CheckCoupling could never fill both positions from the stored flags, and the pair could
        // not be shown or finished.
        SaveScope scope(save);
        orm->UpdateRestTime(Category::Cat, l.catNo, l.identityNo, SaveData::CouplingTime, UseFlag::Coupling);
        orm->UpdateRestTime(Category::Cat, r.catNo, r.identityNo, SaveData::CouplingTime, UseFlag::Coupling);
        // A failed store returns before any icon, room figure or window has changed, so the choice
        // stays as it was.
        if (!scope.Commit()) {
            engine::Log::Error("CatSelectWindow: the breeding was not stored; nothing started");
            return;
        }
    }
    // The icons must carry the new flag before the room loop below, which finds the dogs to remove
    // through the flags of their icons.
    left->useFlag = static_cast<int>(UseFlag::Coupling);
    right->useFlag = static_cast<int>(UseFlag::Coupling);
    save->LoadUserCat();
    save->LoadCouplingCat();
    if (CageManager* cage = cageManager.get())
        for (const engine::Ref<CatManager>& ref : cage->catList) {
            CatManager* place = ref.get();
            if (!place || !place->gameObject()->activeSelf()) continue;
            const CatIcon* icon = GetCatIcon(place->catNo, place->identityNo);
            if (!icon || icon->useFlag != static_cast<int>(UseFlag::Coupling)) continue;
            // Breeding dogs leave the room. Only active figures get this far, so catNum falls by
            // one for each dog really taken out, by two if both parents were there.
            place->gameObject()->SetActive(false);
            --CageManager::catNum;
        }
    if (CouplingCheckWindow* check = couplingCheckWindow.get())
        if (MessageWindow* window = check->window.get()) {
            // After the confirm window has closed, the reserve leads to OpenCoupling, which finds
            // the new pair and opens its breeding window in place of the list.
            window->closeFinishMethodList.emplace_back(gameObject(), "OpenCouplingReserve");
            window->Close();
        }
    if (MessageWindow* window = catSelectWindow.get()) window->Close();

    using Brightvale::Runtime::Web::Json::JsonManager;
    using Brightvale::Runtime::Web::Json::URL;
    // Names and values alternate in this list, so entries must be added or removed in pairs. The
    // request goes out only after the store succeeded, and its answer is not used here.
    const std::vector<std::string> form{"device_id",       Global::deviceId,
                                        "action_state01",  std::to_string(l.catNo),
                                        "action_state02",  std::to_string(r.catNo),
                                        "action_category", "100",
                                        "app_ver",         "1"};
    if (auto operation = JsonManager::Create(URL::InsertUserAction(), form)) operation->Start();
}

void CatSelectWindow::BuySuccessCoupling() {
    if (SaveData* save = SaveData::instance.get())
        save->InitCouplingCat(static_cast<float>(SaveData::CouplingTime), true);
}

// ---- The puppy ----

SaveData::Mix CatSelectWindow::CouplingOutcomes(const SaveData& save, int leftBreed, int rightBreed) {
    // A breed outside the master list keeps pattern 1.
    int patterns[2] = {1, 1};
    for (std::size_t i = 0; i < save.mst_catList.size(); ++i) {
        const int at = static_cast<int>(i);
        // The breed is found by position, breed 3 at index 2, so this relies on the master list
        // being in breed order without gaps. BreedRow, in contrast, compares the id.
        if (at == leftBreed - 1) patterns[0] = save.mst_catList[i].pattern_id;
        if (at == rightBreed - 1) patterns[1] = save.mst_catList[i].pattern_id;
    }
    SaveData::Mix outcomes;
    for (int& pattern : patterns) {
        // Patterns count from 1: pattern 4 reads mixList[3]. Zero or less falls back to pattern 1,
        // and a pattern beyond the table adds no outcomes.
        if (pattern <= 0) pattern = 1;
        if (static_cast<std::size_t>(pattern) <= save.mixList.size())
            outcomes.Add(&save.mixList[static_cast<std::size_t>(pattern - 1)]);
    }
    return outcomes;
}

int CatSelectWindow::DrawBabyBreed(const SaveData& save, int leftBreed, int rightBreed) {
    if (save.mixList.empty()) return 1;
    const SaveData::Mix outcomes = CouplingOutcomes(save, leftBreed, rightBreed);
    // Summed in 64 bits so that many large probabilities cannot overflow; the bound is cut to the
    // int range only for the draw.
    long long total = 0;
    for (const SaveData::Mix::Born& pair : outcomes.born) total += pair.probability;
    int drawn = 0;
    for (const SaveData::Mix::Born& pair : outcomes.born) {
        const long long bound = std::clamp<long long>(total, 0, std::numeric_limits<int>::max());
        const int r = engine::Random::Range(0, static_cast<int>(bound));
        // Each pair is drawn against the weight still left. With 30, 50 and 20 the first hits at
        // 30 of 100, the second at 50 of the remaining 70, which is 50 percent overall, and the
        // third at 20 of 20.
        if (r < pair.probability) {
            drawn = pair.born_id;
            break;
        }
        // Without this step the later pairs would be drawn against the full sum and come up too
        // rarely, and the loop could end without a result.
        total -= pair.probability;
    }
    // A draw without a hit leaves 0, and the table may name a breed that the list does not show;
    // both become breed 1.
    return drawn >= 1 && drawn <= BreedMax ? drawn : 1;
}

float CatSelectWindow::DrawBabyScale(int identityNo) {
    // Identity 0 stands for a breed new to the player. Otherwise the step is 0 to 4, so step 2
    // gives 0.5 + 0.1 * 2 = 0.7.
    if (identityNo == 0) return 1.0f;
    const int step = engine::Random::Range(0, BabyCatScaleMaxNum);
    return BabyCatScaleMin + BabyCatScaleDistance * static_cast<float>(step);
}

void CatSelectWindow::FinishCoupling() {
    SaveData* save = SaveData::instance.get();
    ORMAccess* orm = save ? save->oRMAccess.get() : nullptr;
    CouplingCheckWindow* check = couplingCheckWindow.get();
    // A second tap, or one while the birth plays, must not bring a second puppy.
    if (!orm || !save->couplingFinish || (check && check->bornBabyAnimation)) return;
    // Fills the positions from the icon flags, as they may be empty when the puppy is collected.
    // The result is not needed, because both parents are tested right after.
    CheckCoupling();
    CatIcon* left = couplingCatList[0].get();
    CatIcon* right = couplingCatList[1].get();
    if (!left || !right || !left->catManager || !right->catManager) return;
    const CatManager& l = *left->catManager;
    const CatManager& r = *right->catManager;
    // The order is fixed by what each value needs: the identity depends on the breed, and the size
    // on the identity.
    const int breed = DrawBabyBreed(*save, l.catNo, r.catNo);
    MainManager* main = MainManager::instance.get();
    const int identity =
        main ? main->GetIdentityNo(Category::Cat, breed) : BuyDiamondWindow::NextIdentityNo(Category::Cat, breed);
    // The size is stored as a whole percentage. It is rounded because 0.7 as a float times 100 may
    // fall just short of 70, and cutting it off would store 69.
    const float scale = DrawBabyScale(identity);
    {
        // Freeing the parents and granting the puppy belong together: stored apart, a failure
        // between them could lose the puppy or allow a second one from the same breeding.
        SaveScope scope(save);
        orm->UpdateRestTime(Category::Cat, l.catNo, l.identityNo, 0, UseFlag::Get);
        orm->UpdateRestTime(Category::Cat, r.catNo, r.identityNo, 0, UseFlag::Get);
        (void)BuyDiamondWindow::GetItem(static_cast<int>(BuyDiamondWindow::Category::Cat), breed, 1,
                                        static_cast<int>(std::lround(scale * 100)), false);
        if (!scope.Commit()) {
            engine::Log::Error("CatSelectWindow: the puppy was not stored; the breeding stays ended");
            // Loads the dogs and the pair again after the failed store. The icons have not been
            // touched and still show the ended breeding.
            save->LoadUserCat();
            save->LoadCouplingCat();
            return;
        }
    }
    // Changed only after the store succeeded; from here on CheckCoupling no longer takes these two
    // for a breeding pair.
    left->useFlag = static_cast<int>(UseFlag::Get);
    right->useFlag = static_cast<int>(UseFlag::Get);
    save->LoadUserCat();
    save->LoadCouplingCat();
    // The birth gets the same breed, identity and scale that were drawn for the stored puppy, so
    // nothing is drawn twice. The last argument tells that the breed is new to the player.
    if (check) check->StartBabyAnimation(breed, identity, scale, left, right, identity == 0);
}
