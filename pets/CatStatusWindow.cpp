/*
 * Shows one dog's profile, refreshes it from the store while the window is open, and plays the
 * goodbye that gives a puppy away for diamonds. Open dresses the figure in iconSprite, and
 * UpdateStatus looks up the row by that figure's breed and identity. The goodbye is a chain of
 * tweens in which a step names the next method as its completion message, from
 * StartGoodByeAnimation through walk, look and heart to EndAnimation. The store is not touched
 * until EndAnimation calls BabySell, which marks the row as sold, credits the diamonds and reloads
 * the scene.
 */
#include "pets/CatStatusWindow.h"

#include <string>
#include <vector>

#include "app/MainManager.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/message/message.h"
#include "engine/tween/tween.h"
#include "foundation/core/Debug.h"
#include "foundation/core/Global.h"
#include "foundation/net/JsonManager.h"
#include "foundation/net/URL.h"
#include "foundation/ui/MessageWindow.h"
#include "foundation/ui/SceneManager2.h"
#include "online/NameInputWindow.h"
#include "pets/CageManager.h"
#include "pets/CatIcon.h"
#include "pets/CatManager.h"
#include "storage/ORMAccess.h"
#include "storage/SaveData.h"
#include "storage/SaveScope.h"

namespace {
using engine::Vector3;
using engine::tween::Ease;
using M = CatManager::MotionType;
using UseFlag = ORMAccess::UseFlagType;

// Accepts a null widget, so scene references that were left unset need no test at the call.
template <class W>
void Show(W* widget, bool shown) {
    if (widget) widget->gameObject()->SetActive(shown);
}

void Text(engine::ui::Label* label, const std::string& text) {
    if (label) label->SetText(text);
}

std::string Pick(bool button, const char* japanese, const char* english) {
    return MainManager::Japanese(button) ? japanese : english;
}

// Negative counts are shown as zero: -3 gives "0" and 12 gives "12".
std::string Count(int n) { return n <= 0 ? "0" : std::to_string(n); }

// A puppy has a size of 1 to 99 percent. Both 0 and values from 100 up mean a grown dog.
bool Puppy(const Tbl_User_Item& row) { return row.state04 >= 1 && row.state04 <= 99; }
}  // namespace

// The animation names here are the same strings the tweens below pass as onComplete. Renaming one
// without the other breaks the chain at that step, and the compiler cannot notice because the link
// is only text.
void CatStatusWindow::RegisterMessages(engine::MessageTable& t) {
    t.Add("OpenCatNameInputWindow", &CatStatusWindow::OpenCatNameInputWindow);
    t.Add("OpenCheckWindow", &CatStatusWindow::OpenCheckWindow);
    t.Add("OepnGoodByeWindow", &CatStatusWindow::OepnGoodByeWindow);
    t.Add("StartGoodByeAnimation", &CatStatusWindow::StartGoodByeAnimation);
    t.Add("MoveCenterAnimation", &CatStatusWindow::MoveCenterAnimation);
    t.Add("MoveLookAnimation", &CatStatusWindow::MoveLookAnimation);
    t.Add("MoveOtherHouseAnimation", &CatStatusWindow::MoveOtherHouseAnimation);
    t.Add("ScaleAnimation", &CatStatusWindow::ScaleAnimation);
    t.Add("HeartAnimation", &CatStatusWindow::HeartAnimation);
    t.Add("EndAnimation", &CatStatusWindow::EndAnimation);
    t.Add("MyHouseScaleEnd", &CatStatusWindow::MyHouseScaleEnd);
    t.Add("OtherHouseScaleEnd", &CatStatusWindow::OtherHouseScaleEnd);
}

// ---- The profile ----

void CatStatusWindow::Open(int catNo, int identityNo, float scale, CatIcon* icon) {
    // Any scale under 1 marks a puppy, so 0.5 does and 1 does not. It is set first because
    // InitText and UpdateStatus both read it.
    babyFlag = scale < 1;
    if (CatManager* figure = iconSprite.get()) {
        // The figure must be dressed before UpdateStatus runs, since that method takes the breed
        // and identity for its lookup from this figure.
        figure->ChangeAtlas(catNo, identityNo);
        figure->SetScale(scale);
    }
    // Kept so that UpdateStatus can write the dog's name to the icon the profile was opened from
    // as well.
    catIcon = icon;
    InitText();
    UpdateStatus();
    if (MessageWindow* window = catStatusWindow.get()) window->Open();
}

void CatStatusWindow::InitText() {
    Text(titleLabel.get(), Pick(false, "プロフィール", "・Profile"));
    Text(catNameDesLabel.get(), Pick(false, "・犬種", "・Breed"));
    Text(strokeNumDesLabel.get(), Pick(false, "・なで回数", "・Stroke"));
    Text(eatNumDesLabel.get(), Pick(false, "・えさ回数", "・Eat"));
    Text(loveDesLabel.get(), Pick(false, "・愛情度", "・Love"));
    Text(nameButtonLabel.get(), Pick(false, "変更", "Change"));
    Text(desLabel.get(), Pick(true, "お別れする", "Good bye"));
    // A puppy's panel is 38 units taller, 612 against 574. It comes with the sell button, the
    // reward text and the baby mark, which a grown dog does not get.
    if (engine::ui::Sprite* back = background.get()) back->SetDimensions(480, babyFlag ? 612 : 574);
    if (engine::GameObject* sell = sellButton.get()) sell->SetActive(babyFlag);
    if (babyFlag) Text(numLabel.get(), "+" + std::to_string(SellDiamond));
    Show(babyIconSprite.get(), babyFlag);
}

void CatStatusWindow::UpdateStatus() {
    // The timer is set again before any early return, so a refresh that finds no row is tried
    // again later. OnFrame ignores a timer at 0 or below, and without this line the refreshing
    // would stop for good.
    updateTimer = UpdateTime;
    SaveData* save = SaveData::instance.get();
    ORMAccess* orm = save ? save->oRMAccess.get() : nullptr;
    const CatManager* figure = iconSprite.get();
    if (!orm || !figure) return;
    // Read afresh from the store each time, so strokes, meals or a new name stored elsewhere turn
    // up at the next refresh. BabySell later takes the dog's breed and identity from this copy.
    catData = orm->GetDataItemOne(ORMAccess::CategoryType::Cat, figure->catNo, figure->identityNo);
    if (!catData) return;
    const Tbl_User_Item& row = *catData;
    catMst = save->SearchCat(row.item_id);
    if (catMst) {
        Text(breedLabel.get(), MainManager::Japanese(false) ? catMst->name : catMst->name_en);
        // The ids count from 1 and the descriptions from 0, so skill_id 3 asks for description 2.
        // The blank line between the two texts is added only when the first one is not empty.
        std::string skills = save->GetSkillDescription(catMst->skill_id - 1);
        if (!skills.empty()) skills += "\n\n";
        skills += save->GetSkillDescription(catMst->skill_score_id - 1);
        Text(skillLabel.get(), skills);
    } else {
        Text(breedLabel.get(), "");
    }
    Text(catNameLabel.get(), row.name);
    if (CatIcon* icon = catIcon.get()) Text(icon->nameLabel.get(), row.name);
    if (engine::ui::Label* noName = noNameLabel.get()) {
        // The prompt to enter a name takes the place of an empty name and disappears at the first
        // refresh after one is stored.
        noName->gameObject()->SetActive(row.name.empty());
        if (row.name.empty()) noName->SetText(Pick(true, "名前をつけよう！", "Input Name!"));
    }
    Text(strokeNumLabel.get(), Count(row.state01));
    Text(eatNumLabel.get(), Count(row.state02));
    // Without a master row the needs are passed as 0, and CheckLoveFillAmount decides what the bar
    // shows.
    const int needStroke = catMst ? catMst->need_stroke : 0;
    const int needEat = catMst ? catMst->need_eat : 0;
    const float love =
        CatManager::CheckLoveFillAmount(row.state01, row.state02, row.item_id, row.state03, needStroke, needEat);
    Show(loveMaxLabel.get(), love >= 1);
    if (engine::ui::Sprite* bar = loveBarSprite.get()) bar->SetFillAmount(love);
    // The button looks active only for a grown dog with a full bar: a puppy at 1.0 and a grown dog
    // at 0.99 both get the off picture. Only the sprite's name changes here.
    if (engine::ui::Sprite* mix = mixButtonSprite.get())
        mix->SetSpriteName(babyFlag || love < 1 ? "bt_mix_off" : "bt_mix_on");
}

void CatStatusWindow::OnFrame() {
    MessageWindow* window = catStatusWindow.get();
    // The countdown stands still while the window is closed and does not begin before the first
    // UpdateStatus has set the timer.
    if (!window || !window->openFlag() || updateTimer <= 0) return;
    updateTimer -= engine::Time::deltaTime();
    if (updateTimer <= 0) UpdateStatus();
}

void CatStatusWindow::OpenCatNameInputWindow() {
    NameInputWindow* name = catNameInputWindow.get();
    const CatManager* figure = iconSprite.get();
    if (!name || !figure) return;
    const engine::ui::Label* label = catNameLabel.get();
    // The breed and identity go along with the current name, so the input window knows which dog
    // the new name belongs to.
    name->OpenCatName(label ? label->text() : std::string(), figure->catNo, figure->identityNo);
}

// ---- Goodbye ----

void CatStatusWindow::OpenCheckWindow() {
    if (MessageWindow* check = checkWindow.get()) {
        check->SetText(Pick(false, "本当によろしいですか？", "Are you sure?"));
        check->Open();
    }
}

void CatStatusWindow::OepnGoodByeWindow() {
    if (CatManager* baby = babySprite.get())
        if (const CatManager* figure = iconSprite.get()) {
            // The puppy in the goodbye scene is a separate figure, so it takes breed, identity and
            // size from the profile's figure before its window opens.
            baby->ChangeAtlas(figure->catNo, figure->identityNo);
            baby->SetScale(figure->Scale);
        }
    if (MessageWindow* goodBye = goodByeWindow.get()) goodBye->Open();
    if (MessageWindow* check = checkWindow.get()) check->Close();
}

// Sets the icon flag, then the motion, then turns the picture to face the way the puppy travels.
// ChangeMotion called directly, as ScaleAnimation does, leaves flag and flip to whatever the last
// call here set.
void CatStatusWindow::BabyMotion(int motion, bool icon) {
    CatManager* baby = babySprite.get();
    if (!baby) return;
    baby->iconFlag = icon;
    baby->ChangeMotion(static_cast<M>(motion));
    if (engine::ui::Sprite* picture = baby->catSprite.get()) picture->flip = engine::ui::Sprite::Flip::Horizontally;
}

void CatStatusWindow::StartGoodByeAnimation() {
    // A second tap while the puppy walks would pay twice.
    if (goodByeRunning) return;
    // Stays set for the whole chain. Only EndAnimation clears it, and only when nothing was sold;
    // after a sale the scene is loaded anew instead.
    goodByeRunning = true;
    if (CatManager* baby = babySprite.get()) {
        for (M m : {M::Walk, M::None}) {
            const auto at = static_cast<std::size_t>(m);
            // The motion's enum value serves as an index into catMotion, and the list may be
            // shorter than the enum, hence the test.
            if (at < baby->catMotion.size()) {
                // The long time and the loop keep standing and walking going for as long as the
                // tweens need, so the motion does not run out in the middle of a step.
                baby->catMotion[at].motionTime = 999;
                baby->catMotion[at].loop = true;
            }
        }
        BabyMotion(static_cast<int>(M::None), true);
        baby->transform().localPosition = Vector3(0, -baby->GetScaleGap(), 0);
    }
    if (engine::GameObject* scale = babyScale.get()) {
        // Growing starts from zero, because ScaleTo begins at the scale the object has. This tween
        // carries the chain on to MoveCenterAnimation; the move below has the same length and only
        // runs beside it.
        scale->transform().localScale = Vector3(0, 0, 0);
        engine::tween::ScaleTo(scale, {.x = 1,
                                       .y = 1,
                                       .z = 1,
                                       .time = scaleTime,
                                       .ease = Ease::OutBack,
                                       .onComplete = "MoveCenterAnimation",
                                       .onCompleteTarget = gameObject()});
    }
    if (engine::GameObject* move = babyMove.get()) {
        // Scale and position sit on two objects, babyScale and babyMove, so the puppy can grow and
        // move out of the house at the same time without the tweens sharing a target.
        move->transform().localPosition = babyStartPosMy;
        engine::tween::MoveTo(
            move,
            {.x = babyEndPosMy.x, .y = babyEndPosMy.y, .time = scaleTime, .ease = Ease::OutBack, .isLocal = true});
    }
    HouseBounce(myHouseSprite.get(), "MyHouseScaleEnd");
}

void CatStatusWindow::MoveCenterAnimation() {
    BabyMotion(static_cast<int>(M::Walk), true);
    // The chain waits for this move: MoveLookAnimation starts only when the puppy has arrived at x
    // = 0.
    engine::tween::MoveTo(babyMove.get(), {.x = 0,
                                           .time = moveTime,
                                           .ease = Ease::Linear,
                                           .isLocal = true,
                                           .onComplete = "MoveLookAnimation",
                                           .onCompleteTarget = gameObject()});
}

void CatStatusWindow::MoveLookAnimation() {
    if (CatManager* baby = babySprite.get()) {
        const auto at = static_cast<std::size_t>(M::Look);
        if (at < baby->catMotion.size()) {
            // The look motion gets the same length as the tween below, so it fills the pause
            // exactly before the puppy walks on.
            baby->catMotion[at].motionTime = lookTime;
            baby->catMotion[at].loop = true;
        }
    }
    BabyMotion(static_cast<int>(M::Look), false);
    // A look: the scale it already has, for the look's time.
    engine::tween::ScaleTo(babyMove.get(), {.x = 1,
                                            .time = lookTime,
                                            .ease = Ease::Linear,
                                            .onComplete = "MoveOtherHouseAnimation",
                                            .onCompleteTarget = gameObject()});
}

void CatStatusWindow::MoveOtherHouseAnimation() {
    BabyMotion(static_cast<int>(M::Walk), true);
    // Ends in front of the other house, at babyStartPosOther, which is where ScaleAnimation starts
    // its move to babyEndPosOther.
    engine::tween::MoveTo(babyMove.get(), {.x = babyStartPosOther.x,
                                           .y = babyStartPosOther.y,
                                           .time = moveTime,
                                           .ease = Ease::Linear,
                                           .isLocal = true,
                                           .onComplete = "ScaleAnimation",
                                           .onCompleteTarget = gameObject()});
}

void CatStatusWindow::ScaleAnimation() {
    if (CatManager* baby = babySprite.get()) baby->ChangeMotion(M::None);
    // The entry played backwards: the puppy shrinks to nothing while it moves into the other
    // house, with InBack in place of OutBack. As before, the scaling carries the chain and the
    // move only accompanies it.
    engine::tween::ScaleTo(babyScale.get(), {.x = 0,
                                             .y = 0,
                                             .z = 0,
                                             .time = scaleTime,
                                             .ease = Ease::InBack,
                                             .onComplete = "HeartAnimation",
                                             .onCompleteTarget = gameObject()});
    engine::tween::MoveTo(
        babyMove.get(),
        {.x = babyEndPosOther.x, .y = babyEndPosOther.y, .time = scaleTime, .ease = Ease::InBack, .isLocal = true});
}

void CatStatusWindow::HeartAnimation() {
    if (engine::GameObject* heart = heartObject.get()) {
        heart->SetActive(true);
        // Place and scale are set before the tweens start, since both run from the object's
        // current values.
        heart->transform().localPosition = heartStartPos;
        heart->transform().localScale = Vector3(0, 0, 0);
        engine::tween::ScaleTo(heart, {.x = 1,
                                       .y = 1,
                                       .z = 1,
                                       .time = scaleTime,
                                       .ease = Ease::OutBack,
                                       .onComplete = "EndAnimation",
                                       .onCompleteTarget = gameObject()});
        engine::tween::MoveTo(
            heart, {.x = heartEndPos.x, .y = heartEndPos.y, .time = scaleTime, .ease = Ease::OutBack, .isLocal = true});
    } else {
        // The sale hangs on the end of the heart's tween. With no heart object EndAnimation is
        // called directly, so the goodbye is still stored.
        EndAnimation();
    }
    HouseBounce(otherHouseSprite.get(), "OtherHouseScaleEnd");
}

void CatStatusWindow::EndAnimation() {
    // A goodbye that stored nothing may be tried again.
    if (!BabySell()) goodByeRunning = false;
}

void CatStatusWindow::HouseBounce(engine::GameObject* house, const char* end) {
    if (!house) return;
    // One field holds the resting scale for both houses, and HouseBack returns to it. The first
    // house must be back at rest before the second bounce starts, or it would return to the other
    // house's scale.
    houseScale = house->transform().localScale;
    engine::tween::ScaleTo(house, {.x = houseScale.x * heartScaleUp,
                                   .y = houseScale.y * heartScaleUp,
                                   .z = houseScale.z * heartScaleUp,
                                   .time = houseScaleTime,
                                   .ease = Ease::OutQuart,
                                   .onComplete = end,
                                   .onCompleteTarget = gameObject()});
}

void CatStatusWindow::HouseBack(engine::GameObject* house) {
    if (!house) return;
    // Goes back to the scale HouseBounce noted, so it must follow a bounce. It names no completion
    // message, which ends the house's part; the puppy's chain does not wait for it.
    engine::tween::ScaleTo(
        house,
        {.x = houseScale.x, .y = houseScale.y, .z = houseScale.z, .time = houseScaleTime, .ease = Ease::InQuart});
}

void CatStatusWindow::MyHouseScaleEnd() { HouseBack(myHouseSprite.get()); }
void CatStatusWindow::OtherHouseScaleEnd() { HouseBack(otherHouseSprite.get()); }

// Returns true only when the sale is stored. Without a loaded profile row, a save or its database
// it does nothing and returns false.
bool CatStatusWindow::BabySell() {
    SaveData* save = SaveData::instance.get();
    ORMAccess* orm = save ? save->oRMAccess.get() : nullptr;
    if (!catData || !orm) return false;
    // The stored row decides: one already gone, or a grown dog, gets no goodbye.
    const std::optional<Tbl_User_Item> row =
        orm->GetDataItemOne(ORMAccess::CategoryType::Cat, catData->item_id, catData->state03);
    if (!row || row->use_flag == static_cast<int>(UseFlag::Sell) || !Puppy(*row)) return false;
    // Noted before the update below turns the flag into Sell, because the room's count at the end
    // depends on where the dog was.
    const bool placed = row->use_flag == static_cast<int>(UseFlag::Cage1);
    const int breed = row->item_id, identity = row->state03;

    // The flag change and the diamonds belong to one scope, so that a failed save does not leave a
    // puppy gone without its reward or a reward for a puppy still there.
    SaveScope scope(save);
    orm->UpdateDataItem(ORMAccess::CategoryType::Cat, breed, identity, UseFlag::Sell);
    SaveData::Credit(save->data.diamondPoint, SellDiamond);
    const bool saved = save->Save();
    if (!saved) scope.Cancel();
    // Breed and identity are captured by value, because the function may run when the locals here
    // are gone. The form lists names and values in turn, so an entry has to be added as a pair.
    SaveScope::AfterCommit([breed, identity] {
        using Brightvale::Runtime::Web::Json::JsonManager;
        using Brightvale::Runtime::Web::Json::URL;
        const std::vector<std::string> form{"device_id",       Global::deviceId,
                                            "action_state01",  "1",
                                            "action_state02",  std::to_string(breed),
                                            "action_state03",  std::to_string(identity),
                                            "action_category", "102",
                                            "app_ver",         "1"};
        // When no operation is created, nothing is sent and the sale still stands; the result of
        // the request is not waited for.
        if (auto operation = JsonManager::Create(URL::InsertUserAction(), form)) operation->Start();
    });
    // Commit comes first in the condition, so it is called even when the save has failed.
    // Everything after this block relies on the sale being stored.
    if (!scope.Commit() || !saved) {
        Debug::LogWarning("CatStatusWindow.BabySell: the goodbye was not stored");
        return false;
    }
    save->LoadUserCat();
    // Only a dog in Cage1 was counted in the room; one sold from elsewhere must not lower the
    // number.
    if (placed) --CageManager::catNum;
    catData->use_flag = static_cast<int>(UseFlag::Sell);
    // Loading the current scene again rebuilds it without the sold puppy, through SceneManager2
    // when there is one and directly otherwise.
    if (const engine::Scene* active = engine::SceneManager::GetActiveScene()) {
        if (SceneManager2* loader = SceneManager2::instance())
            loader->Load(active->name);
        else
            engine::SceneManager::LoadScene(active->name);
    }
    return true;
}
