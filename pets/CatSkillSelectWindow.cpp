/*
 * Picks one dog of the room as the skill dog and shows it on a button, half transparent while its
 * skill is locked or resting. On the first frame CheckLoveMax settles the choice among the rows
 * Candidates lets through, and the result goes into the static UseCat, which OnFrame reads from
 * then on. The choice is also kept in the settings store as a pair of breed and identity, so that
 * a later run finds the same dog. Open builds the icon list on its first call, and Choose replaces
 * the button's dog, the stored pair and UseCat together.
 */
#include "pets/CatSkillSelectWindow.h"

#include <cmath>
#include <cstdio>

#include "app/MainManager.h"
#include "engine/message/message.h"
#include "engine/store/store.h"
#include "foundation/ui/MessageWindow.h"
#include "pets/CageManager.h"
#include "pets/CatIcon.h"
#include "pets/CatManager.h"
#include "storage/ORMAccess.h"
#include "storage/SaveData.h"

namespace {
using engine::Vector3;
using UseFlag = ORMAccess::UseFlagType;

// Takes a null widget and does nothing, so callers can pass the result of get() on an unset
// reference directly.
template <class W>
void Show(W* widget, bool shown) {
    if (widget) widget->gameObject()->SetActive(shown);
}

// Full affection by the breed found through the master list; the first dog always.
bool LoveMax(const Tbl_User_Item& row, const std::optional<Mst_Cat>& breed) {
    // This test comes before the breed is looked at, so breed 1 with identity 0 passes even when
    // the master list has no row for it.
    if (row.item_id == 1 && row.state03 == 0) return true;
    return breed && CatManager::CheckLoveMax(row.state01, row.state02, row.item_id, row.state03, breed->need_stroke,
                                             breed->need_eat);
}

// Returns a copy, so an icon can keep the row without depending on the lifetime of the save's
// list. Empty when there is no save or the id is not listed.
std::optional<Mst_Cat> BreedRow(int id) {
    if (const SaveData* save = SaveData::instance.get())
        for (const Mst_Cat& row : save->mst_catList)
            if (row.id == id) return row;
    return std::nullopt;
}
}  // namespace

void CatSkillSelectWindow::RegisterMessages(engine::MessageTable& t) { t.Add("Open", &CatSkillSelectWindow::Open); }

int CatSkillSelectWindow::SaveSkillCatNo() { return engine::Settings::GetInt(SaveSkillCatNoKey, -1); }
void CatSkillSelectWindow::SaveSkillCatNo(int value) { engine::Settings::SetInt(SaveSkillCatNoKey, value); }
int CatSkillSelectWindow::SaveSkillCatIdentity() { return engine::Settings::GetInt(SaveSkillCatIdentityKey, -1); }
void CatSkillSelectWindow::SaveSkillCatIdentity(int value) { engine::Settings::SetInt(SaveSkillCatIdentityKey, value); }

// The cast drops the fraction: 59.9 seconds reads "00:00:59". The last part of a second therefore
// shows as "00:00:00" while the dog still counts as resting.
std::string CatSkillSelectWindow::FormatTime(float seconds) {
    const auto whole = static_cast<long long>(seconds);
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", (whole / 3600) % 60, (whole / 60) % 60, whole % 60);
    return text;
}

// ---- The skill dog ----

void CatSkillSelectWindow::OnFirstFrame() {
    // UseCat is static and can still hold a dog from an earlier instance of this window, so it is
    // emptied before the checks below can leave without setting it.
    UseCat.reset();
    const SaveData* save = SaveData::instance.get();
    // With StarredStagesMin at 9, nine entries are too few and ten are enough. Below that
    // CheckLoveMax is not called, so no choice gets stored either.
    if (save && save->data.stageStars.size() > static_cast<std::size_t>(StarredStagesMin))
        if (std::optional<Tbl_User_Item> row = CheckLoveMax()) {
            UseCat = *row;
            // The area may be built hidden, so that a screen without a skill dog draws no figure.
            if (engine::GameObject* area = catSkillObject.get()) area->SetActive(true);
            Show(catSkillButton.get(), true);
            ShowButton(*row);
            return;
        }
    Show(catSkillButton.get(), false);
    if (engine::GameObject* area = catSkillObject.get()) area->SetActive(false);
}

std::vector<Tbl_User_Item> CatSkillSelectWindow::Candidates() const {
    std::vector<Tbl_User_Item> rows = CageManager::GetCageCats(cageNo);
    if (!loveMaxOnly) return rows;
    const SaveData* save = SaveData::instance.get();
    std::vector<Tbl_User_Item> kept;
    for (const Tbl_User_Item& row : rows) {
        if (row.use_flag == static_cast<int>(UseFlag::Sell)) continue;
        // Without a save there is no breed row, and only the first dog's exception in LoveMax can
        // still pass.
        if (LoveMax(row, save ? save->SearchCat(row.item_id) : std::nullopt)) kept.push_back(row);
    }
    return kept;
}

// Keeps the stored dog as long as it is still a candidate; otherwise takes the first one with an
// unlocked skill, or failing that the first candidate. For example, if the stored dog has left the
// room and the rest have state07 of 0, 1, 1, the second of them is chosen and stored. With no
// candidates the stored pair is left untouched, so that dog is found again once it returns.
std::optional<Tbl_User_Item> CatSkillSelectWindow::CheckLoveMax() {
    const std::vector<Tbl_User_Item> candidates = Candidates();
    const int storedNo = SaveSkillCatNo(), storedIdentity = SaveSkillCatIdentity();
    // Breed alone does not name a dog, because several of one breed can differ in state03. Both
    // halves must be set and both must match.
    if (storedNo != -1 && storedIdentity != -1)
        for (const Tbl_User_Item& row : candidates)
            if (row.item_id == storedNo && row.state03 == storedIdentity) return row;
    if (candidates.empty()) return std::nullopt;
    const Tbl_User_Item* chosen = &candidates.front();
    for (const Tbl_User_Item& row : candidates)
        if (row.state07 >= 1) {
            chosen = &row;
            break;
        }
    SaveSkillCatNo(chosen->item_id);
    SaveSkillCatIdentity(chosen->state03);
    return *chosen;
}

void CatSkillSelectWindow::ShowButton(const Tbl_User_Item& row) {
    if (CatManager* button = catSkillButton.get()) button->SetCat(row, true);
}

void CatSkillSelectWindow::Choose(const Tbl_User_Item& row) {
    ShowButton(row);
    if (MessageWindow* window = catSelectWindow.get()) window->Close();
    SaveSkillCatNo(row.item_id);
    SaveSkillCatIdentity(row.state03);
    // UseCat is a copy of the row. A later change to the dog, such as an unlock, has to be written
    // into UseCat as well or OnFrame goes on drawing the old state.
    UseCat = row;
}

void CatSkillSelectWindow::OnFrame() {
    CatManager* button = catSkillButton.get();
    if (!button || !UseCat) return;
    if (MessageWindow* window = catSelectWindow.get())
        window->SetText(MainManager::Japanese(false) ? "お部屋にいると使えるよ"
                                                     : "Can be used when the pet is in the house.");
    const SaveData* save = SaveData::instance.get();
    const float rest = save ? save->GetSkillCoolTime(UseCat->item_id, UseCat->state03) : 0;
    coolTime = rest > 0;
    // Half alpha covers two cases: the skill is resting, or it is not unlocked (state07 of 0 or
    // less). The label below tells them apart, since it shows a time only while resting.
    if (engine::ui::Sprite* picture = button->catSprite.get())
        picture->SetAlpha(coolTime || UseCat->state07 <= 0 ? 0.5f : 1);
    if (engine::ui::Label* label = restTimeLabel.get()) label->SetText(coolTime ? FormatTime(rest) : "");
}

// ---- The icon list ----

void CatSkillSelectWindow::Open() {
    // The list is built once per window and reused on later opens, so the icons keep the rows
    // copied at that moment. Code that changes a dog must update the icon's own item too.
    if (!create) {
        create = true;
        CreateCatIcon();
    }
    if (MessageWindow* window = catSelectWindow.get()) window->Open();
}

void CatSkillSelectWindow::CreateCatIcon() {
    catIconList.clear();
    CatIcon* base = catIconBase.get();
    if (!base) return;
    engine::GameObject* templ = base->gameObject();
    const float startY = templ->transform().localPosition.y;
    templ->SetActive(true);
    const std::vector<Tbl_User_Item> rows = CageManager::GetCageCats(cageNo);
    // Going through the breeds from 1 up sorts the list by breed, and dogs of one breed keep the
    // room's order. Rows of breeds 3, 1, 3 are listed as 1, 3, 3.
    for (int breed = 1; breed <= CatManager::CatMax; ++breed)
        for (const Tbl_User_Item& row : rows)
            if (row.item_id == breed)
                CheckAddCatIconList(templ, row, breed, true, templ->transform().localPosition.x, startY);
    // The template goes off again after the copying, or it would stand in the list as an extra
    // icon.
    templ->SetActive(false);
}

void CatSkillSelectWindow::CheckAddCatIconList(const engine::GameObject*, const Tbl_User_Item& tbl_cat, int catNo, bool,
                                               float iconStartX, float iconStartY) {
    // Tested apart from the affection filter, so a sold dog gets no icon even with loveMaxOnly
    // off.
    if (tbl_cat.use_flag == static_cast<int>(UseFlag::Sell)) return;
    const std::optional<Mst_Cat> breed = BreedRow(catNo);
    const bool love = (catNo == 1 && tbl_cat.state03 == 0) ||
                      (breed && CatManager::CheckLoveMax(tbl_cat.state01, tbl_cat.state02, catNo, tbl_cat.state03,
                                                         breed->need_stroke, breed->need_eat));
    if (loveMaxOnly && !love) return;
    CatIcon* base = catIconBase.get();
    if (!base) return;
    engine::GameObject* templ = base->gameObject();
    engine::GameObject* go = engine::Instantiate(templ, templ->parent());
    go->name = "CatIcon" + std::to_string(catNo) + "_" + std::to_string(tbl_cat.state03);
    go->transform().localScale = templ->transform().localScale;
    go->transform().SetLocalEulerAngles(templ->transform().localEulerAngles());
    // The position counts icons already added, not rows visited, so a dog that was filtered out
    // leaves no gap. The third icon has n = 2 and sits 2 * 140 = 280 below the start.
    const int n = static_cast<int>(catIconList.size());
    go->transform().localPosition =
        Vector3(iconStartX, iconStartY - DistanceY * static_cast<float>(n), templ->transform().localPosition.z);
    CatIcon* icon = go->GetComponent<CatIcon>();
    CatManager* figure = icon ? icon->catManager.get() : nullptr;
    if (!icon || !figure) return;
    figure->catNo = catNo;
    figure->identityNo = tbl_cat.state03;
    figure->iconFlag = true;
    // state04 is a size in percent: 50 gives a scale of 0.5. At 0 the figure keeps the scale it
    // was copied with.
    if (tbl_cat.state04 > 0) figure->SetScale(static_cast<float>(tbl_cat.state04) / 100.0f);
    figure->ChangeAtlas(catNo, tbl_cat.state03);
    // A waiting dog is given to the icon as Get; the other flags pass through unchanged.
    icon->useFlag =
        tbl_cat.use_flag == static_cast<int>(UseFlag::Waiting) ? static_cast<int>(UseFlag::Get) : tbl_cat.use_flag;
    if (engine::ui::Label* name = icon->nameLabel.get()) name->SetText(tbl_cat.name);
    Show(icon->babySprite.get(), tbl_cat.state04 >= 1 && tbl_cat.state04 <= 99);
    Show(icon->loveSprite.get(), love);
    Show(icon->loveMaxLabel.get(), love);
    if (engine::ui::Sprite* meter = icon->loveMeterSprite.get())
        meter->SetFillAmount(CatManager::CheckLoveFillAmount(tbl_cat.state01, tbl_cat.state02, catNo, tbl_cat.state03,
                                                             breed ? breed->need_stroke : 0,
                                                             breed ? breed->need_eat : 0));
    icon->mstCat = breed;
    icon->item = tbl_cat;
    icon->catSkillSelectWindow = this;
    go->SetActive(true);
    catIconList.emplace_back(icon);
}
