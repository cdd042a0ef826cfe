/*
 * Fills a fixed pool of dog slots from the saved rows or from a visited friend's room, then each
 * frame sorts the drawing depths and advances the stroke counter, the love banner and the tutorial
 * finger. A slot is in use while its object is active, and catNum has to change together with that
 * state. The save is loaded before the pool is built, and the tutorial and banner steps afterwards
 * depend on the finished pool. Catching, throwing and stopping furniture comes in through actions
 * hooked on the items. Scene references may be empty, so they are tested before use.
 */
#include "pets/CageManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include "app/DiamondShop.h"
#include "app/HelpManager.h"
#include "app/MainManager.h"
#include "economy/BuyDiamondButton.h"
#include "economy/UnlockManager.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/message/message.h"
#include "engine/store/store.h"
#include "foundation/ui/MessageWindow.h"
#include "online/NameInputWindow.h"
#include "online/VisitManager.h"
#include "pets/CatAtlasList.h"
#include "pets/CatIcon.h"
#include "pets/CatManager.h"
#include "pets/CatSelectWindow.h"
#include "pets/CatStatusWindow.h"
#include "services/ads/BannerAdBalance.h"
#include "storage/SaveData.h"

namespace {
using engine::Vector3;
using M = CatManager::MotionType;
using Category = ORMAccess::CategoryType;

bool Japanese(bool button) { return MainManager::Japanese(button); }

std::string LoveMaxText() { return Japanese(false) ? "愛情度MAX！" : "Love Max!"; }

void Show(engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

bool Active(const engine::GameObject* go) { return go && go->activeInHierarchy(); }

SaveData* Save() { return SaveData::instance.get(); }

// Without a save the capacity is 0, so outside a visit no slot may show a dog.
int Capacity() {
    const SaveData* save = Save();
    return save ? save->data.catCapacityCurrent : 0;
}

// The breed of a saved row or a friend's dog can be shown.
bool KnownBreed(int breed) { return breed >= 1 && breed <= CatManager::CatMax; }
}  // namespace

void CageManager::RegisterMessages(engine::MessageTable& t) {
    t.Add("OpenCatSelectWindow", &CageManager::OpenCatSelectWindow);
    t.Add("OpenMenuWindow", &CageManager::OpenMenuWindow);
    // SetFinger has two overloads. The cast picks the one taking a string, as the bare name would
    // be ambiguous here.
    t.Add("SetFinger", static_cast<void (CageManager::*)(const std::string&)>(&CageManager::SetFinger));
    t.Add("EndPaper", &CageManager::EndPaper);
    t.Add("CheckCatDisp", &CageManager::CheckCatDisp);
    t.Add("DebugCatButton", &CageManager::DebugCatButton);
    t.Add("DebugAchieveButton", &CageManager::DebugAchieveButton);
    t.Add("CreateBackground", &CageManager::CreateBackground);
}

// ---- Saved dogs ----

bool CageManager::CatTutorialFlag() { return engine::Settings::GetInt(CatTutorialFlagKey, 0) == 1; }

// Works one way only: false is ignored, so a finished tutorial cannot be reopened through this
// call.
void CageManager::CatTutorialFlag(bool value) {
    if (value) engine::Settings::SetInt(CatTutorialFlagKey, 1);
}

// A row belongs to a cage when its use_flag equals the cage number, the value ChangeCatAtlas
// stores when it shows a dog. The result keeps the order of the save and stops at CreateCatMax,
// the number of slots CreateCat makes.
std::vector<Tbl_User_Item> CageManager::GetCageCats(int cageNo) {
    std::vector<Tbl_User_Item> cats;
    const SaveData* save = Save();
    if (!save) return cats;
    for (const Tbl_User_Item& row : save->tbl_user_catList) {
        if (row.use_flag != cageNo) continue;
        cats.push_back(row);
        if (static_cast<int>(cats.size()) == CreateCatMax) break;
    }
    return cats;
}

// Draws a random row from those left and moves it to the result until none remain. With three dogs
// the index comes from 0 to 2, then 0 to 1, then 0. The upper bound must be exclusive, since the
// number indexes the list directly.
std::vector<Tbl_User_Item> CageManager::GetCageCatsShuffle(int cageNo) {
    std::vector<Tbl_User_Item> rest = GetCageCats(cageNo);
    std::vector<Tbl_User_Item> shuffled;
    while (!rest.empty()) {
        const auto at = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(rest.size())));
        shuffled.push_back(std::move(rest[at]));
        rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(at));
    }
    return shuffled;
}

// ---- Start ----

void CageManager::OnCreate() {
    MainManager::AllSpriteTranslationInit();
    if (MainManager* main = MainManager::instance.get()) main->SetBGM(MainManager::BgmType::BgmCage);
}

// The order matters: CreateCat reads the loaded rows, InitTutorial reads the catNum it leaves
// behind, and InitBannerAdBalance walks the finished catList.
void CageManager::OnFirstFrame() {
    if (SaveData* save = Save()) save->LoadUserCat();
    CreateCat();
    InitTutorial();
    HookItems();
    CollectMessageWindows();
    if (engine::ui::Sprite* banner = loveMaxSprite.get()) {
        // The scene position is the banner's resting place and has to be read before the banner is
        // moved. The start lies loveMaxDiffX to the side of it, and alpha 0 keeps the banner
        // unseen until PlayLoveMax.
        loveMaxDefaultPos = banner->transform().localPosition;
        loveMaxStartPos = loveMaxDefaultPos + Vector3(loveMaxDiffX, 0, 0);
        banner->transform().localPosition = loveMaxStartPos;
        banner->SetAlpha(0);
    }
    InitBannerAdBalance();
}

void CageManager::OnFrame() {
    UpdateCatDepth();
    UpdateStrokeNum();
    UpdateLoveMax();
    UpdateFinger();
}

void CageManager::HookItems() {
    if (FurnitureManager* item = bed.get())
        if (StationaryMove* move = item->stationaryMove.get()) move->catchAction = {this, &CageManager::CatchBed};
    if (FurnitureManager* item = toy.get())
        if (StationaryMove* move = item->stationaryMove.get()) {
            // The three actions follow one play: catching finds a dog to watch the toy, throwing
            // sends the watching dogs after it and starts the spin, stopping ends the spin.
            move->catchAction = {this, &CageManager::CatchToy};
            move->throwAction = {this, &CageManager::ThrowToy};
            move->stopAction = {this, &CageManager::StopToy};
        }
}

void CageManager::CollectMessageWindows() {
    messageWindowList.clear();
    engine::Scene* mine = gameObject()->scene();
    // The search is not limited to this scene, so windows of other scenes are filtered out.
    // CheckWindowOpen looks only at this list, so a window created later is not noticed until the
    // list is collected again.
    for (MessageWindow* window : engine::FindObjectsOfTypeAll<MessageWindow>())
        if (window->gameObject()->scene() == mine) messageWindowList.emplace_back(window);
}

// ---- Dogs ----

void CageManager::CreateCat() {
    catNum = 0;
    catList.clear();
    CatManager* base = catBase.get();
    if (!base) return;
    engine::GameObject* templ = base->gameObject();
    // The template is active only while it is being copied. It is switched off again after the
    // loop, or it would stand in the room as an extra dog.
    templ->SetActive(true);
    // GetRandomPosition uses this half width to keep the picture inside the room, so it is set
    // before the first slot is placed.
    if (const engine::ui::Sprite* picture = base->catSprite.get())
        catScaleHalf = static_cast<float>(picture->width()) * 0.5f;
    const std::vector<Tbl_User_Item> rows = GetCageCats(cageNo);
    const SaveData* save = Save();
    const bool visiting = VisitManager::VisitMode;
    // Null outside a visit and also when the friend's data is absent. In the latter case every
    // slot stays hidden, and the player's own dogs are not shown instead.
    const std::vector<VisitManager::Cats>* friends =
        visiting && VisitManager::userOuchiInfo ? &VisitManager::userOuchiInfo->cats : nullptr;
    std::size_t k = 0;
    // All slots are created, even those without a dog. The hidden ones are the spares that
    // ChangeCatAtlas later fills.
    for (int i = 0; i < CreateCatMax; ++i) {
        engine::GameObject* go = engine::Instantiate(templ, templ->parent());
        auto* cat = go->GetComponent<CatManager>();
        bool hasDog = false;
        if (visiting) {
            if (friends) {
                // A friend's dog of an unknown breed is passed over, as a damaged row is.
                while (k < friends->size() && !KnownBreed((*friends)[k].id)) ++k;
                if (k < friends->size()) {
                    const VisitManager::Cats& dog = (*friends)[k++];
                    cat->catNo = dog.id;
                    cat->identityNo = -1;
                    cat->ChangeInfo(-1, -1, 0, 0);
                    // The size is a percentage: 85 gives 0.85, and anything below 1 falls back to
                    // full size.
                    cat->Scale = dog.s >= 1 ? static_cast<float>(dog.s) / 100.0f : 1.0f;
                    hasDog = true;
                }
            }
        } else {
            // A row of a breed outside the table would hide every later dog: it is skipped.
            while (k < rows.size() && !KnownBreed(rows[k].item_id)) ++k;
            if (k < rows.size()) {
                const Tbl_User_Item& row = rows[k++];
                cat->catNo = row.item_id;
                cat->identityNo = row.state03;
                const std::optional<Mst_Cat> breed = save ? save->SearchCat(row.item_id) : std::nullopt;
                cat->ChangeInfo(row.state01, row.state02, breed ? breed->need_stroke : 0, breed ? breed->need_eat : 0);
                // state04 is a percentage as well: 120 gives 1.2, while 0 or less means normal
                // size.
                cat->Scale = row.state04 > 0 ? static_cast<float>(row.state04) / 100.0f : 1.0f;
                hasDog = true;
            }
        }
        if (!hasDog) {
            // Filler values for a spare slot. It stays hidden because hasDog is false, whatever
            // the capacity allows.
            cat->catNo = 1;
            cat->identityNo = 0;
            cat->Scale = 1;
        }
        go->name = "Cat" + std::to_string(cat->catNo);
        go->transform().localScale = templ->transform().localScale;
        go->transform().SetLocalEulerAngles(templ->transform().localEulerAngles());
        go->transform().localPosition = GetRandomPosition();
        // The capacity is compared with the slot number and not the row number. With capacity 3,
        // slots 0 to 2 may show, even if a damaged row was skipped on the way.
        const bool shown = hasDog && CheckCatCapacity(i);
        go->SetActive(shown);
        if (shown) ++catNum;
        catList.emplace_back(cat);
    }
    templ->SetActive(false);
}

// Picks a point around the template's place, kept inside by the half width h. With h = 40, x moves
// by -200 to 200 and y by -360 plus WallYUnderGap up to 260. The draw comes from the Looks source,
// separate from the one the shuffle uses.
Vector3 CageManager::GetRandomPosition() {
    const CatManager* base = catBase.get();
    if (!base) return {};
    const float h = catScaleHalf;
    const Vector3 at = base->transform().localPosition;
    engine::RandomSource& looks = engine::Random::Looks();
    const float x = at.x + looks.Range(h - 240, 240 - h);
    const float y = at.y + looks.Range(h - 400 + base->WallYUnderGap, 400 - h - 100);
    return {x, y, at.z};
}

// While visiting a friend who has dogs, the friend's count decides, so the visitor's own capacity
// does not cut the room short. In other cases the saved capacity applies.
bool CageManager::CheckCatCapacity(int num) const {
    if (VisitManager::VisitMode && VisitManager::userOuchiInfo && !VisitManager::userOuchiInfo->cats.empty())
        return num < static_cast<int>(VisitManager::userOuchiInfo->cats.size());
    return num < Capacity();
}

// Keeps slot order, on which the stable depth sort and the choice of the first watching dog rely.
// Dogs under a hidden parent are left out as well.
std::vector<CatManager*> CageManager::ShownCats() const {
    std::vector<CatManager*> shown;
    for (const engine::Ref<CatManager>& ref : catList)
        if (CatManager* cat = ref.get(); cat && cat->gameObject()->activeInHierarchy()) shown.push_back(cat);
    return shown;
}

// Acts as a switch for one dog, known by breed and identity together: a shown dog is taken out,
// another one is put in. True means the room changed. False means that there is no icon for the
// dog, the capacity is used up or no slot is free.
bool CageManager::ChangeCatAtlas(int catNo, int identityNo, float scale) {
    CatSelectWindow* list = catSelectWindow.get();
    CatIcon* icon = list ? list->GetCatIcon(catNo, identityNo) : nullptr;
    if (!icon) return false;
    SaveData* save = Save();
    // Taking a dog out comes before the capacity test, so it still works in a full room. Its row
    // goes back to Get, and GetCageCats for this cage then no longer returns it.
    for (CatManager* cat : ShownCats()) {
        if (cat->catNo != catNo || cat->identityNo != identityNo) continue;
        cat->gameObject()->SetActive(false);
        if (engine::ui::Sprite* check = icon->checkSprite.get()) check->gameObject()->SetActive(false);
        --catNum;
        if (save) save->UpdateItemUseFlag(Category::Cat, catNo, identityNo, ORMAccess::UseFlagType::Get);
        return true;
    }
    if (catNum >= Capacity()) {
        OpenCatMaxUp();
        return false;
    }
    // The test is activeSelf and not activeInHierarchy: when a parent is hidden, a slot in use
    // would otherwise look free and its dog would be overwritten.
    CatManager* slot = nullptr;
    for (const engine::Ref<CatManager>& ref : catList)
        if (CatManager* cat = ref.get(); cat && !cat->gameObject()->activeSelf()) {
            slot = cat;
            break;
        }
    // Every slot shows a dog already: nothing is hidden to fill.
    if (!slot) return false;
    // A slot that still holds this very dog keeps its old position, so taking a dog out and
    // putting it back does not move it. A different dog gets a new random place.
    const bool same = slot->catNo == catNo && slot->identityNo == identityNo;
    if (!same) slot->transform().localPosition = GetRandomPosition();
    slot->gameObject()->SetActive(true);
    slot->catNo = catNo;
    slot->identityNo = identityNo;
    slot->SetScale(scale);
    slot->ChangeAtlas(catNo, identityNo);
    slot->ChangeMotion(M::None);
    ORMAccess* orm = save ? save->oRMAccess.get() : nullptr;
    const std::optional<Tbl_User_Item> row = orm ? orm->GetDataItemOne(Category::Cat, catNo, identityNo) : std::nullopt;
    const std::optional<Mst_Cat> breed = save ? save->SearchCat(catNo) : std::nullopt;
    slot->ChangeInfo(row ? row->state01 : 0, row ? row->state02 : 0, breed ? breed->need_stroke : 0,
                     breed ? breed->need_eat : 0);
    if (engine::ui::Sprite* check = icon->checkSprite.get()) check->gameObject()->SetActive(true);
    ++catNum;
    // The use_flag column holds either a UseFlagType or a cage number, hence the cast. This is the
    // value that brings the dog back on the next CreateCat.
    if (save) save->UpdateItemUseFlag(Category::Cat, catNo, identityNo, static_cast<ORMAccess::UseFlagType>(cageNo));
    // Moves the tutorial on to its next hint. Once the tutorial is finished the call does nothing.
    SetFinger(2);
    return true;
}

void CageManager::OpenCatMaxUp() {
    const int capacity = Capacity();
    // At CreateCatMax there is no slot left to sell, so a plain message replaces the purchase
    // window.
    if (capacity > CreateCatMax - 1) {
        OpenCatOverWindow(Japanese(false) ? "わんこがいっぱいです。\nこれ以上拡張出来ません。" : "Dog is full!");
        return;
    }
    CatSelectWindow* list = catSelectWindow.get();
    BuyDiamondButton* buy = list ? list->diamondButton.get() : nullptr;
    if (!buy) return;
    // A damaged record's capacity below 1 would name the row before the first place offer.
    const int item = std::max(capacity + 17, static_cast<int>(BuyDiamondButton::ItemType::CatCapacity2));
    // The offer follows from the current capacity: capacity 3 gives item 20 and capacity 4 gives
    // item 21.
    buy->itemType = static_cast<BuyDiamondButton::ItemType>(item);
    buy->OpenBuyWindow();
}

int CageManager::CompareCatObjectY(const CatObject& a, const CatObject& b) {
    return static_cast<int>(std::trunc(b.pos.y)) - static_cast<int>(std::trunc(a.pos.y));
}

void CageManager::UpdateCatDepth() {
    const std::vector<CatManager*> shown = ShownCats();
    std::vector<CatObject> objects;
    for (CatManager* cat : shown) objects.push_back({cat->transform().localPosition, cat->catSprite});
    for (FurnitureManager* item : {toy.get(), hurdle.get()})
        if (item) objects.push_back({item->transform().localPosition, item->itemSprite});
    // Stable: equal heights keep slot order, so a seeded run draws the same.
    std::stable_sort(objects.begin(), objects.end(),
                     [](const CatObject& a, const CatObject& b) { return CompareCatObjectY(a, b) < 0; });
    // Sorted sprites take the depths 0 to n - 1. Hearts and exclamation marks go to 2n and a held
    // dog to 2n + 1, above everything sorted. With three dogs, the toy and the hurdle, n is 5,
    // which gives 0 to 4, then 10 and 11.
    const int n = static_cast<int>(objects.size());
    for (int i = 0; i < n; ++i)
        if (engine::ui::Sprite* sprite = objects[static_cast<std::size_t>(i)].sprite.get()) sprite->SetDepth(i);
    // Has to run after the sorted pass, because it overwrites the depth that a held dog has just
    // received there.
    for (CatManager* cat : shown) {
        if (cat->catchFlag)
            if (engine::ui::Sprite* sprite = cat->catSprite.get()) sprite->SetDepth(2 * n + 1);
        if (engine::ui::Sprite* heart = cat->heartSprite.get()) heart->SetDepth(2 * n);
        if (engine::ui::Sprite* mark = cat->exclamationSprite.get()) mark->SetDepth(2 * n);
    }
    const CatManager* base = catBase.get();
    const float z0 = base ? base->catPosZ : 0;
    for (FurnitureManager* item : {toy.get(), hurdle.get()})
        if (item) {
            Vector3& p = item->transform().localPosition;
            // Turns height into z on a straight line: y = WallY gives z0, y = 0 gives z0 -
            // DepthMax / 2, and y = -WallY gives z0 - DepthMax. Lower items therefore get a
            // smaller z.
            p.z = z0 + (p.y - CatManager::WallY) / (CatManager::WallY * 2) * CatManager::DepthMax;
        }
}

void CageManager::DoubleTouch(Vector3 touchPos) {
    std::vector<CatManager*> callable;
    for (CatManager* cat : ShownCats())
        if (cat->CheckDoubleTouchCome()) callable.push_back(cat);
    // Must come before the draw, since an empty list has no valid index to pick.
    if (callable.empty()) return;
    const int at = engine::Random::Looks().Range(0, static_cast<int>(callable.size()));
    callable[static_cast<std::size_t>(at)]->SetTouchVelocity(touchPos, true);
}

// ---- Furniture and the dogs ----

void CageManager::CatchBed(Vector3 movePos) {
    // Only dogs asleep on the bed are carried along with it.
    for (CatManager* cat : ShownCats())
        if (cat->bedSleepFlag) cat->SetItemPos(movePos);
}

// Called with the toy's position while it is held. A dog already watching the toy keeps it, so the
// attention does not jump between dogs as the toy moves. Only without such a dog is the nearest
// one that can be called chosen, and on equal distance the earlier slot wins.
void CageManager::CatchToy(Vector3 toyPos) {
    std::vector<CatManager*> shown = ShownCats();
    CatManager* watcher = nullptr;
    for (CatManager* cat : shown)
        if (cat->toySeeFlag) {
            watcher = cat;
            break;
        }
    if (!watcher) {
        float nearest = 99999;
        for (CatManager* cat : shown) {
            if (!cat->CheckDoubleTouchCome()) continue;
            const Vector3 at = cat->transform().localPosition;
            const float d = std::hypot(toyPos.x - at.x, toyPos.y - at.y);
            if (d < nearest) {
                nearest = d;
                watcher = cat;
            }
        }
    }
    if (watcher) watcher->SetToy(toyPos);
}

void CageManager::ThrowToy(Vector3 toyPos) {
    for (CatManager* cat : ShownCats())
        if (cat->toySeeFlag) cat->SetTouchVelocityToy(toyPos);
    // The z part of the argument does not serve as a depth here: it is scaled into the value
    // handed to SetRotate, so 100 becomes -50.
    if (FurnitureManager* item = toy.get()) item->SetRotate(true, -0.5f * toyPos.z);
}

void CageManager::StopToy(Vector3) {
    if (FurnitureManager* item = toy.get()) item->SetRotate(false, 0);
}

// Bowl and Food both go to the bowl object, which has its own method for each, and return early.
// The remaining known categories share the common ChangeSprite call, and an unknown one or an
// empty slot changes nothing.
void CageManager::ChangeFurnitureSprite(BuyDiamondWindow::Category category, int itemId) {
    using C = BuyDiamondWindow::Category;
    FurnitureManager* slot = nullptr;
    switch (category) {
        case C::Bed: slot = bed.get(); break;
        case C::Pool: slot = pool.get(); break;
        case C::Ground: slot = ground.get(); break;
        case C::Toy: slot = toy.get(); break;
        case C::Fence: slot = fence.get(); break;
        case C::Hurdle: slot = hurdle.get(); break;
        case C::Bowl:
            if (BowlManager* b = bowl.get()) b->ChangeSprite(itemId);
            return;
        case C::Food:
            if (BowlManager* b = bowl.get()) b->ChangeFoodSprite(itemId);
            return;
        default: return;
    }
    if (slot) slot->ChangeSprite(itemId);
}

// ---- Questions ----

bool CageManager::CheckWindowOpen() const {
    for (const engine::Ref<MessageWindow>& ref : messageWindowList)
        if (MessageWindow* window = ref.get(); window && window->GetWindowActiveInHierarchy()) return true;
    return false;
}

bool CageManager::CheckCatsCatch() const {
    CatManager* base = catBase.get();
    return base && base->CheckCatchAll();
}

bool CageManager::CheckItemCatch() const {
    // The flag counts only on a visible item, so one hidden while still marked as caught does not
    // block the room.
    for (const engine::Ref<StationaryMove>& ref : moveItemList)
        if (const StationaryMove* move = ref.get(); move && Active(move->gameObject()) && move->catchFlag) return true;
    return false;
}

// ---- Windows ----

void CageManager::OpenCatSelectWindow() {
    if (CatSelectWindow* list = catSelectWindow.get()) list->Open();
}

void CageManager::OpenMenuWindow() {
    if (MessageWindow* window = menuWindow.get()) window->Open();
}

// Opening the window hides both of its buttons, so the buy button has to be switched on
// afterwards.
void CageManager::DispCatOpenDescription(const std::string& openDescription, bool catBuyButtonActive) {
    OpenCatOverWindow(openDescription);
    if (!catBuyButtonActive) return;
    SetCatOverWindow(true);
    if (CatSelectWindow* list = catSelectWindow.get()) Show(list->catBuyButtonObject.get(), true);
}

void CageManager::BabyCatMaxOpenDescription(const std::string& openDescription) {
    OpenCatOverWindow(openDescription);
    CatSelectWindow* list = catSelectWindow.get();
    if (!list) return;
    // When the dog list is already open, the message alone is enough. Otherwise the window also
    // offers the select button with a farewell caption.
    if (MessageWindow* window = list->catSelectWindow.get(); window && window->GetWindowActiveInHierarchy()) return;
    SetCatOverWindow(true);
    engine::GameObject* select = list->selectButtonObject.get();
    Show(select, true);
    if (select)
        if (engine::ui::Label* label = select->GetComponentInChildren<engine::ui::Label>(true))
            label->SetText(Japanese(true) ? "お別れする" : "Good bye");
}

// The window is shared by several messages. Resetting it first removes a button left over from the
// previous one.
void CageManager::OpenCatOverWindow(const std::string& text) {
    SetCatOverWindow(false);
    if (MessageWindow* window = catOverWindow.get()) {
        window->SetText(text);
        window->Open();
    }
}

// Lifts the text to 30 to make room for a button, or puts it back to 0. It never shows a button
// itself: with true the caller must switch on the one it wants, with false both are hidden.
void CageManager::SetCatOverWindow(bool buttonActive) {
    MessageWindow* window = catOverWindow.get();
    if (engine::ui::Label* text = window ? window->textMesh.get() : nullptr)
        text->transform().localPosition.y = buttonActive ? 30.0f : 0.0f;
    if (buttonActive) return;
    if (CatSelectWindow* list = catSelectWindow.get()) {
        Show(list->catBuyButtonObject.get(), false);
        Show(list->selectButtonObject.get(), false);
    }
}

void CageManager::OpenCatStatusWindow(int catNo, int identityNo, float scale) {
    CatSelectWindow* list = catSelectWindow.get();
    CatIcon* icon = list ? list->GetCatIcon(catNo, identityNo) : nullptr;
    if (!icon) return;
    // A dog whose lock picture is showing has no status window to open.
    if (const engine::ui::Sprite* lock = icon->lockSprite.get(); lock && Active(lock->gameObject())) return;
    list->SetDesLabel();
    if (CatStatusWindow* status = catStatusWindow.get()) status->Open(catNo, identityNo, scale, icon);
}

void CageManager::OpenUserTiredWindow() {
    const SaveData* save = Save();
    // With no chance points left, the long explanation takes the place of the short notice as long
    // as TiredFirst is set. Later calls fall through to the short one.
    if (save && save->data.chancePoint <= 0 && TiredFirst) {
        OpenUserTiredMaxWindow();
        return;
    }
    if (MessageWindow* max = userTiredMaxWindow.get(); max && max->openFlag()) return;
    if (MessageWindow* window = userTiredWindow.get()) {
        window->SetText(Japanese(false) ? "わんこが疲れました。" : "Dog was tired.");
        window->Open();
    }
}

void CageManager::OpenUserTiredMaxWindow() {
    if (!TiredFirst) return;
    // The two tired windows never open over each other, as each opener checks the other first.
    // Returning here leaves TiredFirst set, so the long explanation can still come at a later
    // call.
    if (MessageWindow* tired = userTiredWindow.get(); tired && tired->openFlag()) return;
    TiredFirst = false;
    const bool jp = Japanese(false);
    if (MessageWindow* window = userTiredMaxWindow.get()) {
        window->SetText(
            jp ? "わんこの元気がないよ。\nライフ回復までもう少し待ってね。\n回復しないと撫で数は増えないよ。"
               : "Dog was tired.\nPlease wait until life recovery.\nWill not increase the number of "
                 "times you have stroked until recovery.");
        if (engine::ui::Label* label = buyLifeLabel.get()) label->SetText(jp ? "今すぐ撫でる" : "Let's stroked");
        window->Open();
    }
}

void CageManager::PlayStrokeNum() { strokeNumDispTimer = StrokeNumDispTime; }

void CageManager::UpdateStrokeNum() {
    engine::ui::Sprite* sprite = strokeNumSprite.get();
    engine::ui::Label* label = strokeNumLabel.get();
    if (!sprite || !label) return;
    // Returns before the timer is reduced, so while the roulette button is visible the remaining
    // display time stands still and the counter reappears afterwards.
    if (Active(rouletteButton.get()) || strokeNumDispTimer <= 0) {
        sprite->SetAlpha(0);
        strokeNumStartClearDsipTimer = 0;
        return;
    }
    const float dt = engine::Time::deltaTime();
    strokeNumDispTimer = std::max(strokeNumDispTimer - dt, 0.0f);
    float alpha;
    // Fades in at twice the elapsed seconds: 0.25 s gives alpha 0.5, and the cap of 0.95 is
    // reached at 0.475 s. The first condition ends the fade-in, the second keeps it from starting
    // when too little display time is left.
    if (strokeNumStartClearDsipTimer < StrokeNumStartClearlyDispTime &&
        strokeNumDispTimer >= StrokeNumClearlyDispTime) {
        strokeNumStartClearDsipTimer += dt;
        alpha = 2 * strokeNumStartClearDsipTimer;
    } else {
        alpha = 2 * strokeNumDispTimer;
        // Copies the remaining time into the fade-in timer. If a stroke restarts the display
        // during the fade-out, with 0.2 s left and alpha 0.4, the fade-in can go on from there and
        // does not have to flash from zero.
        strokeNumStartClearDsipTimer = strokeNumDispTimer;
    }
    label->SetText(std::to_string(CatManager::StrokeNum));
    sprite->SetAlpha(std::min(alpha, 0.95f));
}

void CageManager::PlayLoveMax(int catNo, int identityNo) {
    engine::ui::Sprite* banner = loveMaxSprite.get();
    engine::ui::Label* label = loveMaxLabel.get();
    engine::ui::Sprite* dog = loveMaxDogSprite.get();
    engine::ui::Label* name = loveMaxDogNameLabel.get();
    // All four parts are checked before anything changes, so the banner is never left half filled.
    // It also does not start while the roulette button is visible.
    if (!banner || !label || !dog || !name || Active(rouletteButton.get())) return;
    loveMaxDispTimer = LoveMaxDispTime;
    // The banner is made fully opaque at its start position. UpdateLoveMax does the slide and the
    // fade, driven by the two timers set here.
    banner->transform().localPosition = loveMaxStartPos;
    banner->SetAlpha(1);
    loveMaxSpriteAlphaTimer = LoveMaxSpriteAlphaTime;
    label->SetText(LoveMaxText());
    float scale = 1;
    for (const Tbl_User_Item& row : GetCageCats(0))
        if (row.item_id == catNo && row.state03 == identityNo) {
            name->SetText(row.name);
            if (row.state04 > 0) scale = static_cast<float>(row.state04) / 100.0f;
            break;
        }
    dog->transform().localScale = Vector3(scale, scale, scale);
    loveMaxCatNo = catNo;
    const MainManager* main = MainManager::instance.get();
    if (const CatAtlasList* atlases = main ? main->catAtlasList.get() : nullptr)
        if (engine::ui::Atlas* atlas = atlases->GetAtlas(catNo)) dog->SetAtlas(atlas);
    // An empty frame list falls back to frame 1. The modulo keeps the index inside the list, as it
    // carries over from the previous banner.
    const int frame = loveMaxSpriteList.empty()
                          ? 1
                          : loveMaxSpriteList[static_cast<std::size_t>(loveMaxSpriteIndex) % loveMaxSpriteList.size()];
    dog->SetSpriteName(CatManager::GetImageName(catNo, frame));
}

void CageManager::UpdateLoveMax() {
    engine::ui::Sprite* banner = loveMaxSprite.get();
    engine::ui::Label* label = loveMaxLabel.get();
    engine::ui::Sprite* dog = loveMaxDogSprite.get();
    if (!banner || !label || !dog || !loveMaxDogNameLabel) return;
    const float dt = engine::Time::deltaTime();
    if (loveMaxDispTimer > 0) {
        loveMaxDispTimer = std::max(loveMaxDispTimer - dt, 0.0f);
        // Holds the banner at the start until 0.25 s remain, then slides it in: 0.25 s left gives
        // t = 0, 0.125 s gives 0.5 and 0 gives 1. The clamp covers the waiting time, when the
        // formula is negative.
        const float t = std::clamp(1 - 4 * loveMaxDispTimer, 0.0f, 1.0f);
        banner->transform().localPosition = loveMaxStartPos + (loveMaxDefaultPos - loveMaxStartPos) * t;
    }
    // The picture changes only while the banner is visible and there are frames to cycle, which
    // also keeps the modulo below from dividing by zero.
    if (banner->alpha() > 0 && !loveMaxSpriteList.empty()) {
        loveMaxSpriteChangeTimer += dt;
        if (loveMaxSpriteChangeTimer >= LoveMaxSpriteChangeTime) {
            loveMaxSpriteChangeTimer = 0;
            loveMaxSpriteIndex = (loveMaxSpriteIndex + 1) % static_cast<int>(loveMaxSpriteList.size());
            dog->SetSpriteName(CatManager::GetImageName(
                loveMaxCatNo, loveMaxSpriteList[static_cast<std::size_t>(loveMaxSpriteIndex)]));
        }
    }
    // The fade waits until the slide is over. Alpha stays at 1 until 0.5 s remain and then falls,
    // so 0.25 s left gives 0.5.
    if (loveMaxDispTimer <= 0 && loveMaxSpriteAlphaTimer > 0) {
        loveMaxSpriteAlphaTimer = std::max(loveMaxSpriteAlphaTimer - dt, 0.0f);
        banner->SetAlpha(std::min(1.0f, 2 * loveMaxSpriteAlphaTimer));
    }
    // The caption follows a language switch while the banner shows.
    if (banner->alpha() > 0) label->SetText(LoveMaxText());
}

void CageManager::DebugAchieveButton() {
    if (UnlockManager* unlock = unlockManager.get())
        unlock->UnlockAchieve(static_cast<int>(BuyDiamondWindow::Category::Diamond), 1, 1);
}

// ---- Tutorial ----

void CageManager::InitTutorial() {
    // Three cases. If the help was seen, the finger starts unless the tutorial is done. With no
    // dog and no strokes the help opens, and the finger is left to EndPaper. A player who has dogs
    // or strokes but no help flag counts as experienced, so both flags are set and only the name
    // input is run.
    HelpManager* help = catHelpManager.get();
    if (help && help->HelpFlag()) {
        if (!CatTutorialFlag()) InitFinger();
        return;
    }
    if (catNum == 0 && CatManager::StrokeNum <= 0) {
        if (help) help->OpenHelp();
        return;
    }
    CatTutorialFlag(true);
    if (help) help->HelpFlag(true);
    if (NameInputWindow* name = nameInputWindow.get()) name->OnFirstFrame();
}

void CageManager::EndPaper() {
    // A finished tutorial or an entered name makes the message a no-op, so repeating it does not
    // start the finger over.
    if (CatTutorialFlag() || NameInputWindow::AlreadyNameInputFlag()) return;
    if (NameInputWindow* name = nameInputWindow.get()) name->OnFirstFrame();
    InitFinger();
}

void CageManager::InitFinger() {
    // Must be set before SetFinger, which does nothing without it. The scroll view stays locked
    // until CheckCatDisp finds a dog in the room.
    tutorialFlag = true;
    SetFinger(0);
    if (engine::ui::ScrollView* scroll = catDraggablePanel.get()) scroll->SetEnabled(false);
}

// Accepts the text only if all of it is a number: "2" selects step 2, while "2a", " 2" and an
// empty text are ignored. "-1" can be read, but the range check of the other overload rejects it.
void CageManager::SetFinger(const std::string& index) {
    int value = 0;
    const auto [end, error] = std::from_chars(index.data(), index.data() + index.size(), value);
    if (error != std::errc() || end != index.data() + index.size()) return;
    SetFinger(value);
}

void CageManager::SetFinger(int index) {
    if (!tutorialFlag || CatTutorialFlag()) return;
    // Positions and rotations are separate lists, so the step has to exist in both. A rejected
    // step leaves the current one in place.
    if (index < 0 || index >= static_cast<int>(fingerPos.size()) || index >= static_cast<int>(fingerRot.size())) return;
    fingerIndex = index;
    if (engine::ui::Sprite* f = finger.get()) {
        f->gameObject()->SetActive(true);
        f->transform().localPosition = fingerPos[static_cast<std::size_t>(index)];
        f->transform().SetLocalEulerAngles(fingerRot[static_cast<std::size_t>(index)]);
    }
}

void CageManager::UpdateFinger() {
    if (!tutorialFlag) return;
    engine::ui::Sprite* f = finger.get();
    if (!f || fingerIndex < 0) return;
    MessageWindow* name = nameInputMessageWindowPanel.get();
    // Hides the finger while the name window is open and brings it back in the first frame after
    // it closes.
    f->gameObject()->SetActive(!(name && name->GetWindowActiveInHierarchy()));
}

// Without a dog the tutorial goes back to its first step, otherwise it ends here.
void CageManager::CheckCatDisp() {
    if (catNum == 0) {
        SetFinger(0);
        return;
    }
    // Has to precede the saving of the flag, because SetFinger ignores every step once the
    // tutorial is marked as done.
    SetFinger(3);
    if (engine::ui::ScrollView* scroll = catDraggablePanel.get()) scroll->SetEnabled(true);
    CatTutorialFlag(true);
    if (initBannerAdBalance)
        if (engine::ui::Sprite* f = finger.get())
            if (const BannerAdBalance* shift = bannerAdBalance.get())
                f->transform().localPosition += shift->differencePos;
}

// ---- Without a banner ad ----

void CageManager::InitBannerAdBalance() {
    const BannerAdBalance* shift = bannerAdBalance.get();
    // Runs at most once, since the gaps are added to and a second run would widen them again.
    // Nothing is marked as done when the shift is not ready or a banner is showing, so a later
    // call can still do the work.
    if (initBannerAdBalance || !shift || !shift->success || DiamondShop::BannerDisp()) return;
    initBannerAdBalance = true;
    // The list needs one common pointer type, so the bowl is converted to its base class.
    for (FurnitureManager* item :
         {static_cast<FurnitureManager*>(bowl.get()), bed.get(), pool.get(), hurdle.get(), toy.get()})
        InitFurnitureBannerAdBalance(item);
    // Covers the hidden slots too, so a dog put into a spare slot later meets the same lower wall.
    for (const engine::Ref<CatManager>& ref : catList) InitCatBannerAdBalance(ref.get());
}

void CageManager::InitFurnitureBannerAdBalance(FurnitureManager* furnitureManager) {
    StationaryMove* move = furnitureManager ? furnitureManager->stationaryMove.get() : nullptr;
    if (!move) return;
    // The gap is changed first, then the walls are set up again so that they take the new value
    // into account.
    move->WallYUnderGap += WallYUnderCap;
    move->InitWallReset();
}

void CageManager::InitCatBannerAdBalance(CatManager* catManager) {
    if (!catManager) return;
    catManager->WallYUnderGap += WallYUnderCap;
    catManager->InitWall();
}
