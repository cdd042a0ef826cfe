/*
 * Builds a grid of dog icons, one per stored dog that is not sold plus locked ones for breeds
 * without rows, and opens it as the normal dog list. OnFirstFrame builds the icons, and OnFrame
 * then drives the timed work: the automatic opening, the heart wave, the delayed reopening and the
 * breeding part. Switching modes goes through a window close that calls a reserve method, which
 * counts down in OnFrame before Open or OpenCoupling runs. Both modes share the icon list, the
 * parent positions and the panel layout, with normalOpen telling which layout is in place.
 */
#include "pets/CatSelectWindow.h"

#include <cmath>
#include <numbers>

#include "app/HelpManager.h"
#include "app/MainManager.h"
#include "app/Setting.h"
#include "economy/BuyDiamondButton.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/message/message.h"
#include "engine/store/store.h"
#include "foundation/ui/MessageWindow.h"
#include "foundation/ui/SceneManager2.h"
#include "pets/CageManager.h"
#include "pets/CatIcon.h"
#include "pets/CatManager.h"
#include "storage/ORMAccess.h"
#include "storage/SaveData.h"

namespace {
using engine::Vector3;
using Category = ORMAccess::CategoryType;

// Scene references may be unset, so a null object is simply ignored. A plain GameObject* picks
// this overload over the template below, because a non-template wins an equal match.
void Show(engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

template <class W>
void Show(W* widget, bool shown) {
    if (widget) widget->gameObject()->SetActive(shown);
}

std::string Text(const char* japanese, const char* english) {
    return MainManager::Japanese(false) ? japanese : english;
}

// The breed row of the master table whose id is the breed.
std::optional<Mst_Cat> BreedRow(int id) {
    // The row is returned as a copy, so the caller's value does not depend on the list staying as
    // it is. Without save data, every breed counts as having no row.
    if (const SaveData* save = SaveData::instance.get())
        for (const Mst_Cat& row : save->mst_catList)
            if (row.id == id) return row;
    return std::nullopt;
}

// The lock badge of a breed not owned yet, by how the breed is got.
void SetLockBadge(engine::ui::Sprite& lock, int stageNo) {
    // The picture at its own size (known once the sprite has its atlas), drawn smaller.
    const auto resize = [&lock](const char* name, float factor) {
        lock.SetSpriteName(name);
        lock.MakePixelPerfect();
        lock.transform().localScale = Vector3(factor, factor, 1);
    };
    // The two special pictures replace the sprite, while -5 to -2 keep the template's picture and
    // only tint it. Any other stage number, positive ones included, leaves the badge as the
    // template has it.
    switch (stageNo) {
        case -7: resize("add_life", 0.5f); break;
        case -6: resize("event_badge", 0.7f); break;
        case -5:
        case -4: lock.SetColor(engine::Color(0, 0.4f, 1, 1)); break;
        case -3: lock.SetColor(engine::Color(1, 0.4f, 0, 1)); break;
        case -2: lock.SetColor(engine::Color(0, 1, 0, 1)); break;
        default: break;
    }
}
}  // namespace

// The close callbacks name their target by these strings, for example "OpenCouplingReserve" in
// closeFinishMethodList. A renamed method must keep its string here or the callers must change
// with it.
void CatSelectWindow::RegisterMessages(engine::MessageTable& t) {
    t.Add("Open", &CatSelectWindow::Open);
    t.Add("ReloadScene", &CatSelectWindow::ReloadScene);
    t.Add("OpenCouplingReserve", &CatSelectWindow::OpenCouplingReserve);
    t.Add("OpenNormalReserve", &CatSelectWindow::OpenNormalReserve);
    t.Add("OpenCouplingStatus", &CatSelectWindow::OpenCouplingStatus);
    t.Add("CloseNormalAndOpenCoupling", &CatSelectWindow::CloseNormalAndOpenCoupling);
    t.Add("CloseCouplingAndOpenNormal", &CatSelectWindow::CloseCouplingAndOpenNormal);
    t.Add("OpenCouplingDes", &CatSelectWindow::OpenCouplingDes);
    t.Add("StartCoupling", &CatSelectWindow::StartCoupling);
    t.Add("FinishCoupling", &CatSelectWindow::FinishCoupling);
    t.Add("BuySuccessCoupling", &CatSelectWindow::BuySuccessCoupling);
}

// ---- Building ----

void CatSelectWindow::OnFirstFrame() {
    // Only marks the automatic opening as due; the first OnFrame decides on it, when the icons
    // below already exist.
    catselectOpenInit = true;
    CreateCatIcon();
}

void CatSelectWindow::CreateCatIcon() {
    // The parent positions refer to icons of the list that is about to be rebuilt, so they are
    // emptied first.
    for (engine::Ref<CatIcon>& parent : couplingCatList) parent = nullptr;
    // Keeps the clip region of the normal layout. Open restores it and OpenCoupling derives the
    // shorter one from it, so it must be read before any mode has changed the panel.
    if (const engine::ui::ScrollView* scroll = catDraggablePanel.get())
        if (const engine::ui::Panel* panel = scroll->panel()) defaultClipRange = panel->baseClipRegion();
    catIconList.clear();
    CatIcon* base = catIconBase.get();
    if (!base) return;
    engine::GameObject* templ = base->gameObject();
    const float startY = templ->transform().localPosition.y;
    // Scales the template so that its picture comes out ScaleX wide: a picture 200 wide gives a
    // factor of 100 / 200 = 0.5. The width test avoids a division by zero, and the clones take
    // over this scale.
    if (const engine::ui::Sprite* picture = base->iconSprite.get(); picture && picture->width() > 0)
        templ->transform().localScale *= ScaleX / static_cast<float>(picture->width());
    templ->SetActive(true);
    const SaveData* save = SaveData::instance.get();
    ORMAccess* orm = save ? save->oRMAccess.get() : nullptr;
    // Without storage the row list is empty, and the loop below then treats every breed as not
    // owned.
    const std::vector<Tbl_User_Item> rows = orm ? orm->GetDataItemList(Category::Cat) : std::vector<Tbl_User_Item>{};
    for (int breed = 1; breed <= BreedMax; ++breed) {
        bool any = false;
        for (const Tbl_User_Item& row : rows) {
            if (row.item_id != breed) continue;
            // Set before the row is judged: a breed whose rows are all sold gets neither a dog
            // icon nor a locked one.
            any = true;
            CheckAddCatIconList(templ, row, breed, true, -DistanceX, startY);
        }
        if (!any) CheckAddCatIconList(templ, std::nullopt, breed, false, -DistanceX, startY);
    }
    // The template is only a pattern for the clones and must not show up as a dog itself.
    templ->SetActive(false);
}

void CatSelectWindow::CheckAddCatIconList(const engine::GameObject*, const std::optional<Tbl_User_Item>& tbl_cat,
                                          int catNo, bool openFlag, float iconStartX, float iconStartY) {
    // Sold dogs keep their row in the table but get no icon.
    if (tbl_cat && tbl_cat->use_flag == static_cast<int>(ORMAccess::UseFlagType::Sell)) return;
    const std::optional<Mst_Cat> breed = BreedRow(catNo);
    // Stage -1 keeps a breed out of the list until the player owns it; other breeds not owned
    // appear as locked icons.
    if (!openFlag && breed && breed->stage_no == -1) return;
    CatIcon* base = catIconBase.get();
    if (!base) return;
    engine::GameObject* templ = base->gameObject();
    engine::GameObject* go = engine::Instantiate(templ, templ->parent());
    go->name = "CatIcon" + std::to_string(catNo);
    go->transform().localScale = templ->transform().localScale;
    go->transform().SetLocalEulerAngles(templ->transform().localEulerAngles());
    const int n = static_cast<int>(catIconList.size());
    go->transform().localPosition =
        Vector3(iconStartX + static_cast<float>(n % Row) * DistanceX,
                iconStartY - static_cast<float>(n / Row) * DistanceY, templ->transform().localPosition.z);
    CatIcon* icon = go->GetComponent<CatIcon>();
    CatManager* figure = icon ? icon->catManager.get() : nullptr;
    if (!icon || !figure) return;
    figure->catNo = catNo;
    figure->iconFlag = true;
    if (engine::ui::Label* name = icon->nameLabel.get()) name->SetText("");
    if (tbl_cat) {
        const Tbl_User_Item& row = *tbl_cat;
        figure->identityNo = row.state03;
        go->name += "_" + std::to_string(row.state03);
        // state04 holds the size in percent, so 70 becomes a scale of 0.7. Zero or less leaves the
        // scale the clone came with.
        if (row.state04 > 0) figure->SetScale(static_cast<float>(row.state04) / 100.0f);
        // A waiting dog is treated by the list like any owned one; the stored row keeps its own
        // flag in icon->item.
        icon->useFlag = row.use_flag == static_cast<int>(ORMAccess::UseFlagType::Waiting)
                            ? static_cast<int>(ORMAccess::UseFlagType::Get)
                            : row.use_flag;
        if (engine::ui::Label* name = icon->nameLabel.get()) name->SetText(row.name);
        // Sizes of 1 to 99 percent mark a puppy; 100 is full grown, and 0 means no size was
        // stored.
        Show(icon->babySprite.get(), row.state04 >= 1 && row.state04 <= 99);
        // Without its breed row a dog has no affection data: no badge.
        const bool love = (catNo == 1 && row.state03 == 0) ||
                          (breed && CatManager::CheckLoveMax(row.state01, row.state02, catNo, row.state03,
                                                             breed->need_stroke, breed->need_eat));
        Show(icon->loveSprite.get(), love);
        icon->item = row;
    } else {
        // A locked icon has identity 0, full size and a black picture, so only the outline of the
        // breed shows.
        figure->identityNo = 0;
        figure->SetScale(1);
        if (engine::ui::Sprite* picture = icon->iconSprite.get()) picture->SetColor(engine::Color(0, 0, 0, 1));
        if (engine::ui::Sprite* lock = icon->lockSprite.get()) {
            lock->gameObject()->SetActive(true);
            if (breed) SetLockBadge(*lock, breed->stage_no);
        }
    }
    icon->mstCat = breed;
    go->SetActive(true);
    catIconList.emplace_back(icon);
}

// ---- Marks ----

void CatSelectWindow::SetCheckMark() {
    // This pass only switches check marks on. It must run before the second pass, which replaces
    // the mark of a breeding dog with a heart.
    if (const CageManager* cage = cageManager.get())
        for (const engine::Ref<CatManager>& ref : cage->catList) {
            const CatManager* cat = ref.get();
            if (!cat || !cat->gameObject()->activeSelf()) continue;
            if (CatIcon* icon = GetCatIcon(cat->catNo, cat->identityNo)) Show(icon->checkSprite.get(), true);
        }
    const bool names = Setting::SettingNameDispFlag();
    for (const engine::Ref<CatIcon>& ref : catIconList) {
        CatIcon* icon = ref.get();
        if (!icon) continue;
        if (icon->useFlag == static_cast<int>(ORMAccess::UseFlagType::Coupling) ||
            icon->useFlag == static_cast<int>(ORMAccess::UseFlagType::CouplingEnd)) {
            Show(icon->checkSprite.get(), false);
            Show(icon->heartSprite.get(), true);
        }
        Show(icon->nameLabel.get(), names);
    }
}

// Breed and identity together name a dog. Identity 0 stays unambiguous, as a breed gets a locked
// icon only when it has no rows at all.
CatIcon* CatSelectWindow::GetCatIcon(int catNo, int identityNo) const {
    for (const engine::Ref<CatIcon>& ref : catIconList) {
        CatIcon* icon = ref.get();
        const CatManager* cat = icon ? icon->catManager.get() : nullptr;
        if (cat && cat->catNo == catNo && cat->identityNo == identityNo) return icon;
    }
    return nullptr;
}

// ---- Opening ----

void CatSelectWindow::Open() {
    MessageWindow* window = catSelectWindow.get();
    CageManager* cage = cageManager.get();
    if (window) {
        // Drops callbacks left from an earlier close, such as a queued mode switch, which would
        // otherwise run again when this window closes.
        window->closeFinishMethodList.clear();
        if (cage) window->closeFinishMethodList.emplace_back(cage->gameObject(), "CheckCatDisp");
    }
    Show(babyButton.get(), CageManager::CatTutorialFlag());
    Show(babyBackButton.get(), false);
    // Undoes the shift made by OpenCoupling: the cover goes back up by 75 and grows by 150. These
    // are relative steps, so normalOpen must guard them or each opening would add another shift.
    if (!normalOpen) {
        if (engine::ui::ScrollView* scroll = catDraggablePanel.get()) {
            if (engine::ui::Panel* panel = scroll->panel()) {
                panel->SetBaseClipRegion(defaultClipRange);
                panel->SetClipOffset({});
            }
            scroll->transform().localPosition = Vector3(0, 0, 0);
        }
        if (engine::GameObject* cover = dragFillter.get()) {
            cover->transform().localPosition.y += specialDistance * 0.5f;
            cover->transform().localScale.y += specialDistance;
        }
        normalOpen = true;
    }
    // Hides the hearts of chosen parents and empties the positions. SetCheckMark has to follow,
    // since it puts the hearts of dogs that really breed back.
    SetCouplingFlag(false);
    if (engine::ui::Label* title = titleLabel.get()) title->SetText(Text("わんこ選択", "Dog Select"));
    if (engine::ui::Label* des = desLabel.get()) {
        const bool hint = CatSelectDesFlag();
        des->gameObject()->SetActive(hint);
        if (hint) des->SetText(Text("わんこ長押しで名前をつけよう！", "Long press to appear \nname input screen"));
    }
    Show(coupleInfo.get(), false);
    SetCheckMark();
    if (window) window->Open();
}

// ---- Every frame ----

void CatSelectWindow::OnFrame() {
    // Runs on one frame per scene. The static request is used up even when the help or tutorial
    // condition below refuses the opening.
    if (catselectOpenInit) {
        catselectOpenInit = false;
        if (CatSelectOpenFlag) {
            CatSelectOpenFlag = false;
            const CageManager* cage = cageManager.get();
            const HelpManager* help = cage ? cage->catHelpManager.get() : nullptr;
            if (help && help->HelpFlag() && CageManager::CatTutorialFlag()) Open();
        }
    }
    heartTimer += engine::Time::deltaTime();
    // With the default values the wave runs between -0.1 and 0.1 over four seconds: 0.1 at 1 s, 0
    // at 2 s and -0.1 at 3 s.
    const float wave = sclAmplitude * std::sin(2 * std::numbers::pi_v<float> * heartTimer / heartTime);
    heartScale = Vector3(wave, wave, wave);
    // Subtracting the period instead of setting zero keeps the leftover time, so the wave does not
    // jump.
    if (heartTimer >= heartTime) heartTimer -= heartTime;
    UpdateReserve();
    UpdateCoupling();
    UpdateDiamondButton();
}

void CatSelectWindow::UpdateReserve() {
    bool pending = false;
    // Returns true only on the frame where the counter reaches 0. A reserve of 2 goes to 1 on the
    // first frame and opens on the second; pending is true on both, and zero means nothing is
    // waiting.
    const auto step = [&pending](int& reserve) {
        if (reserve <= 0) return false;
        pending = true;
        return --reserve == 0;
    };
    if (step(openCouplingReserve)) OpenCoupling();
    if (step(openNormalReserve)) Open();
    engine::GameObject* cover = newFilterBuff.get();
    if (!cover) return;
    const MessageWindow* window = catSelectWindow.get();
    // The extra cover fills the time between two windows, but only while the window's own filter
    // is not showing. It goes off on the first frame without a pending reserve.
    cover->SetActive(pending && !(window && window->fillterFlag()));
}

void CatSelectWindow::UpdateDiamondButton() {
    const engine::GameObject* controls = catBuyButtonObject.get();
    const BuyDiamondButton* button = diamondButton.get();
    engine::ui::Label* price = diamondValueLavel.get();
    if (!controls || !controls->activeInHierarchy() || !button || !price) return;
    price->SetText("x" + std::to_string(BuyDiamondButton::GetPrice(static_cast<int>(button->itemType))));
}

// ---- The long-press hint ----

bool CatSelectWindow::CatSelectDesFlag() const { return engine::Settings::GetInt(CatSelectDesKey, 0) < DesLimit; }

// The counter stops at DesLimit, so long presses beyond the third write nothing more.
void CatSelectWindow::CatSelectDesFlag(bool value) {
    if (!value) return;
    const int used = engine::Settings::GetInt(CatSelectDesKey, 0);
    if (used <= DesLimit - 1) engine::Settings::SetInt(CatSelectDesKey, used + 1);
}

void CatSelectWindow::SetDesLabel() {
    // Counts first and tests afterwards: the third press raises the counter from 2 to 3, and the
    // hint disappears on that same press.
    CatSelectDesFlag(true);
    if (!CatSelectDesFlag()) Show(desLabel.get(), false);
}

// ---- Reopening ----

void CatSelectWindow::ReloadScene() {
    // The flag is static and so outlives this window; the first OnFrame of the reloaded scene
    // reads it.
    CatSelectOpenFlag = true;
    const engine::Scene* active = engine::SceneManager::GetActiveScene();
    if (!active) return;
    if (SceneManager2* loader = SceneManager2::instance())
        loader->Load(active->name);
    else
        engine::SceneManager::LoadScene(active->name);
}

void CatSelectWindow::OpenCouplingReserve() {
    openCouplingReserve = 2;
    // Puts the cover up right away instead of waiting for the next UpdateReserve.
    SetNewFilterBuff();
}

void CatSelectWindow::OpenNormalReserve() {
    openNormalReserve = 2;
    SetNewFilterBuff();
}

void CatSelectWindow::SetNewFilterBuff() {
    engine::GameObject* cover = newFilterBuff.get();
    const MessageWindow* window = catSelectWindow.get();
    if (!cover || !window || !window->fillter) return;
    cover->SetActive(!window->fillterFlag());
}
