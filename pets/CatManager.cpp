/*
 * Drives one dog, either walking in the room or standing as an icon, as a state machine over a
 * table of motions. ChangeMotion is the gate: it resets the timers, picks the picture and derives
 * the step and the flags from the new motion, and OnFrame then runs that step until its time is
 * up. When a standing dog's time ends it tries the furniture before drawing a random motion.
 * Touches and toys enter through the same gate, while strokes and meals lead on to the saved
 * counts, love and rewards. Dogs find each other through the room's slots and those flags.
 */
#include "pets/CatManager.h"

#include <algorithm>
#include <cmath>

#include "app/ActiveScene.h"
#include "app/MainManager.h"
#include "economy/AchieveManager.h"
#include "economy/UnlockManager.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/message/message.h"
#include "engine/tween/ease.h"
#include "foundation/core/Debug.h"
#include "online/VisitManager.h"
#include "pets/CageManager.h"
#include "pets/CatAtlasList.h"
#include "pets/CatIcon.h"
#include "pets/CatSelectWindow.h"
#include "storage/SaveData.h"

namespace {
using M = CatManager::MotionType;
using Step = CatManager::MoveAction;
using engine::Vector3;

// Row() uses the MotionType value as the index, so the rows must stay in the order of the enum.
// Catch has a time of 0 that is never reached, because Step::None does not run the timer. The 9999
// of the hurdle row keeps time from ending the jump; UpdateHurdle ends it.
std::vector<CatManager::Motion> MotionTable() {
    // name, s per frame, motion time, random, loop, next, suffixes, per-frame step
    return {
        {"なでなで", 0.25f, 1, false, true, M::None, {"_4", "_5"}, Step::Heart},
        {"食べる", 0.25f, 2.5f, true, true, M::None, {"_8", "_9"}, Step::Eat},
        {"起きる", 0.5f, 0.5f, true, false, M::None, {"_12"}, Step::Time},
        {"お腹なでなで", 0.25f, 1, false, true, M::None, {"_13", "_14"}, Step::Heart},
        {"水飲み", 0.25f, 2.5f, true, true, M::None, {"_15", "_16"}, Step::DrinkWater},
        {"お散歩", 0.25f, 2, false, true, M::None, {"_23", "_24"}, Step::Time},
        {"怒る", 0.5f, 1, true, false, M::None, {"_19"}, Step::Time},
        {"タッチされた場所へ歩く", 0.5f, 1.5f, false, true, M::Stroke, {"_2", "_3"}, Step::WalkRun},
        {"タッチされた場所へ走る", 0.125f, 1.5f, false, true, M::Stroke, {"_6", "_7"}, Step::WalkRun},
        {"おもちゃを見てる", 0.5f, 2, false, true, M::SeeToy, {"_17", "_18"}, Step::Time},
        {"おもちゃを追いかける", 0.125f, 1.5f, false, true, M::Stroll, {"_6", "_7"}, Step::WalkRun},
        {"ハードルを飛び越える", 0.125f, 9999, false, true, M::None, {"_7", "_6"}, Step::Time},
        {"掴まれとる", 1, 0, false, false, M::None, {"_20"}, Step::None},
        {"立ち姿", 1, 2, true, false, M::RandomType, {"_1"}, Step::Time},
        {"きょろきょろ", 1, 2, true, true, M::None, {"_2"}, Step::Look},
        {"歩く", 0.5f, 1, true, true, M::None, {"_2", "_3"}, Step::WalkRandom},
        {"走る", 0.125f, 1, true, true, M::None, {"_6", "_7"}, Step::RunRandom},
        {"眠る", 0.75f, 9, true, true, M::WakeUp, {"_10", "_11"}, Step::Time},
        {"伏せ", 0.5f, 2, true, true, M::None, {"_17", "_18"}, Step::Time},
        {"かきかき", 0.5f, 2, true, true, M::None, {"_21", "_22"}, Step::Time},
        {"ほりほり", 0.4f, 2, true, true, M::None, {"_25", "_26"}, Step::Time},
    };
}

engine::RandomSource& Looks() { return engine::Random::Looks(); }
// A roll of 0 to 99.
int Roll() { return Looks().Range(0, 100); }

void Play(MainManager::SoundType type) {
    if (MainManager* main = MainManager::instance.get()) main->PlaySound(type);
}

bool Is(M m, std::initializer_list<M> set) { return std::find(set.begin(), set.end(), m) != set.end(); }

Vector3& Local(engine::Component& c) { return c.transform().localPosition; }
}  // namespace

// Each dog owns a copy of the table, because the touch and toy walks rewrite the next motion or
// the time in their rows. A shared table would let one dog change another's walk.
CatManager::CatManager() : catMotion(MotionTable()) {}

void CatManager::RegisterMessages(engine::MessageTable& t) {
    t.Add("TouchEventDown", &CatManager::TouchEventDown);
    t.Add("TouchEventStationary", &CatManager::TouchEventStationary);
    t.Add("TouchEventMove", &CatManager::TouchEventMove);
    t.Add("TouchEventUp", &CatManager::TouchEventUp);
    t.Add("HeartTweenEnd", &CatManager::HeartTweenEnd);
}

// ---- Lifecycle ----

void CatManager::OnFirstFrame() {
    // Icons are set up in InitOnEnable instead, again at each activation.
    if (iconFlag) return;
    ChangeAtlas(catNo, identityNo);
    if (!moveIconFlag) {
        // The scale has to be set before InitWall, which works out the half width from the width
        // remembered there.
        SetDefaultScale();
        ChangeMotionRandom();
    }
    InitWall();
    CheckCollisionWall();
}

void CatManager::OnActivate() { InitOnEnable(); }

// The jump has to be undone first: InitStationary changes the motion, which clears hurdleFlag, and
// InitHurdle would then return without freeing the hurdle.
void CatManager::OnDeactivate() {
    InitHurdle();
    InitStationary();
}

void CatManager::InitOnEnable() {
    if (iconFlag) {
        ChangeAtlas(catNo, identityNo);
        if (!moveIconFlag) {
            SetDefaultScale();
            ChangeMotionRandom();
        }
    } else if (!moveIconFlag) {
        // A room dog comes back standing, not held and fully opaque, whatever it was doing when it
        // was hidden.
        InitStationary();
    }
    SetDefaultPosZ();
}

// The base depth comes from the template dog, since UpdateMove rewrites this dog's own z and a
// later activation would take over a shifted value.
void CatManager::SetDefaultPosZ() {
    const CageManager* cage = cageManager.get();
    const CatManager* base = cage ? cage->catBase.get() : nullptr;
    catPosZ = base ? base->transform().localPosition.z : transform().localPosition.z;
}

void CatManager::OnFrame() {
    // Taken before anything moves the dog, so that posStopFlag can put it back at the end while
    // its motions and timers still run.
    beforePos_ = transform().localPosition;
    if (iconFlag) {
        UpdateAnime();
        return;
    }
    // A held dog only follows the finger; its animation, motion time and heart stand still until
    // it is let go.
    if (catchFlag) {
        UpdateCatch();
        return;
    }
    UpdateAnime();
    UpdateMove();
    UpdateHeart();
    UpdateHurdle();
    if (posStopFlag) transform().localPosition = beforePos_;
}

// ---- Rows and pictures ----

void CatManager::SetCat(const Tbl_User_Item& item, bool change) {
    // Takes breed, identity and size from a saved row. state04 is a percentage: 80 gives a Scale
    // of 0.8, and 0 or less gives full size. Without change the picture stays, so the caller has
    // to call ChangeAtlas itself.
    catNo = item.item_id;
    identityNo = item.state03;
    Scale = item.state04 <= 0 ? 1.0f : static_cast<float>(item.state04) / 100.0f;
    SetDefaultScale();
    if (change) {
        ChangeAtlas(catNo, identityNo);
        SetDefaultScale();
    }
}

// Without a separate object for the scale the dog's own object is scaled, and the choice is kept.
engine::GameObject* CatManager::CatScale() {
    if (!catScale) catScale = gameObject();
    return catScale.get();
}

void CatManager::SetDefaultScale() {
    const engine::ui::Sprite* sprite = catSprite.get();
    // The width is read once and then kept as the unscaled size. A width of 160 at Scale 0.5 gives
    // a catScaleHalf of 160 * 0.5 * 0.5 = 40.
    if (catDefaultScaleX == 0 && sprite) catDefaultScaleX = static_cast<float>(sprite->width());
    catScaleX = catDefaultScaleX;
    if (engine::GameObject* s = CatScale()) s->transform().localScale = Vector3(Scale, Scale, Scale);
    catScaleHalf = catDefaultScaleX * Scale * 0.5f;
    // Dividing by Scale makes up for a box that shrinks with the dog: 160 / 0.5 = 320, which is
    // 160 again at half size. A Scale of 0 would divide by zero and is left out.
    if (iconFlag && boxCollider && Scale != 0)
        boxCollider->size = Vector3(catDefaultScaleX / Scale, catDefaultScaleX / Scale, 0);
}

void CatManager::ChangeAtlas(int no, int identity) {
    catNo = no;
    identityNo = identity;
    const MainManager* main = MainManager::instance.get();
    const CatAtlasList* atlases = main ? main->catAtlasList.get() : nullptr;
    // Without the breed's atlas the picture keeps the one it has.
    if (engine::ui::Atlas* atlas = atlases ? atlases->GetAtlas(catNo) : nullptr)
        if (engine::ui::Sprite* sprite = catSprite.get()) sprite->SetAtlas(atlas);
    ChangeSprite();
}

// None for a motion outside the table; callers must check before using the row.
const CatManager::Motion* CatManager::Row() const {
    const auto at = static_cast<std::size_t>(motionType);
    return at < catMotion.size() ? &catMotion[at] : nullptr;
}

void CatManager::ChangeSprite() {
    engine::ui::Sprite* sprite = catSprite.get();
    const Motion* row = Row();
    if (!sprite || !row || row->spriteNameList.empty()) return;
    // The frame is clamped to the row, so an index left over from a longer motion still names a
    // picture. Breed 3 standing gives "dog_3_1".
    const auto frame = std::min(static_cast<std::size_t>(std::max(spriteIndex, 0)), row->spriteNameList.size() - 1);
    sprite->SetSpriteName("dog_" + std::to_string(catNo) + row->spriteNameList[frame]);
}

void CatManager::UpdateAnime() {
    const Motion* row = Row();
    // A full timer marks a motion without loop that has reached its last frame. It stays there
    // until Init clears the timer for a different motion.
    if (!animeFlag || !row || changeTimer >= row->changeTime) return;
    changeTimer += engine::Time::deltaTime();
    if (changeTimer < row->changeTime) return;
    // The surplus time is dropped, so a slow frame advances the picture by one step at most.
    changeTimer = 0;
    ++spriteIndex;
    const int frames = static_cast<int>(row->spriteNameList.size());
    if (spriteIndex >= frames) {
        if (row->loop) {
            spriteIndex = 0;
        } else {
            spriteIndex = std::max(frames - 1, 0);
            // Leaves the timer full so that the check at the top stops further steps. A row with
            // one picture, such as waking up, gets here after its first 0.5 s.
            changeTimer = row->changeTime;
        }
    }
    ChangeSprite();
}

// ---- Motions ----

void CatManager::Init(bool differentMotion) {
    motionTimer = 0;
    animeFlag = true;
    // Repeating the same motion restarts its time but not its pictures, so a loop runs on without
    // a jump.
    if (differentMotion) {
        spriteIndex = 0;
        changeTimer = 0;
    }
    ChangeSprite();
    SetMoveAction();
}

void CatManager::SetMoveAction() {
    const Motion* row = Row();
    if (!row) {
        moveAction_ = Step::None;
        return;
    }
    motionTime = row->motionTime;
    // The extra time is added to the row's time, so dogs that start the same motion together drift
    // apart.
    if (row->motionTimeRandom) motionTime += Looks().Range(0.0f, motionTime * RandomMotionTimeRatio);
    motionDeltaTimer = 0;
    // These flags are what the other dogs ask for. Deriving them here means that any change of
    // motion also frees the toy, the hurdle or the place at the water.
    toySeeFlag = Is(motionType, {M::SeeToy, M::ChaseToy});
    hurdleFlag = motionType == M::Hurdle;
    toyFlag = motionType == M::Stroll;
    drinkWaterFlag = motionType == M::DrinkWater;
    // The bed stays taken while its sleeper wakes up. The flag is only cleared here; CheckSleep
    // sets it, so a sleep drawn at random away from the bed does not occupy the bed.
    if (!Is(motionType, {M::WakeUp, M::Sleep})) bedSleepFlag = false;
    moveAction_ = row->moveAction;
    // A run uses the same draw as a walk at four times the speed.
    if (moveAction_ == Step::WalkRandom) SetRandomVelocity(1);
    if (moveAction_ == Step::RunRandom) SetRandomVelocity(4);
}

void CatManager::ChangeMotion() { Init(false); }

void CatManager::ChangeMotion(MotionType type) {
    // Compared before the new motion is stored; afterwards the two would always be equal.
    const bool different = type != motionType;
    motionType = type;
    Init(different);
}

void CatManager::ChangeMotionNext() {
    const int next = static_cast<int>(motionType) + 1;
    ChangeMotion(next > static_cast<int>(M::Dig) ? M::None : static_cast<M>(next));
}

// The upper bound of the integer Range is excluded, hence the + 1 to include Dig. Sleep is in the
// span too, so a dog may fall asleep without a bed.
void CatManager::ChangeMotionRandom() {
    ChangeMotion(static_cast<M>(Looks().Range(static_cast<int>(M::None), static_cast<int>(M::Dig) + 1)));
}

void CatManager::UpdateMove() {
    if (moveAction_ == Step::None) return;
    // UpdateWalkRun needs the time before this frame to cut its last step short.
    prevMotionTimer = motionTimer;
    motionTimer += engine::Time::deltaTime();
    switch (moveAction_) {
        case Step::Heart:
            HeartTweenStart();
            UpdateMotionTime();
            break;
        case Step::Eat: UpdateEat(false); break;
        case Step::DrinkWater: UpdateEat(true); break;
        case Step::WalkRun:
        case Step::WalkRandom:
        case Step::RunRandom: UpdateWalkRun(); break;
        case Step::Look: UpdateLook(); break;
        default: UpdateMotionTime(); break;
    }
    if (!moveIconFlag) {
        Vector3& p = transform().localPosition;
        // Depth follows height: at y = WallY the dog is at catPosZ, at y = 0 it is half of
        // DepthMax less, and at y = -WallY the whole of DepthMax less.
        p.z = catPosZ + (p.y - WallY) / (WallY * 2) * DepthMax;
    }
}

void CatManager::UpdateMotionTime() {
    if (motionTimer < motionTime) return;
    const Motion* row = Row();
    M next = row ? row->nextMotionType : M::None;
    if (next == M::RandomType) {
        // Tried in this order, and the first to succeed wins. It has already changed the motion,
        // so another change here would overwrite it. Only the standing row leads here, so a dog
        // has to stand before it uses the furniture by itself.
        if (CheckEat() || CheckSleep() || CheckDrinkWater() || CheckHurdle() || CheckDangleToy()) return;
        next = static_cast<M>(Looks().Range(static_cast<int>(M::None), static_cast<int>(M::Dig) + 1));
    }
    ChangeMotion(next);
}

// With a motion time of 1.5, a frame going from 1.49 to 1.52 moves the dog for only 0.01 s. The
// box is applied before the time check, so the next motion starts from a place inside it.
void CatManager::UpdateWalkRun() {
    // On the last frame only the rest of the motion's time, so a walk covers velocity × motionTime.
    const float step = motionTimer >= motionTime ? motionTime - prevMotionTimer : engine::Time::deltaTime();
    transform().localPosition += velocity * step;
    CheckCollisionWall();
    UpdateMotionTime();
}

void CatManager::UpdateLook() {
    motionDeltaTimer += engine::Time::deltaTime();
    // The dog turns each quarter of its motion time, every 0.5 s for a time of 2 s. The check for
    // more than 0 keeps a zero time from turning it on every frame.
    const float turn = motionTime * 0.25f;
    if (turn > 0 && motionDeltaTimer >= turn) {
        motionDeltaTimer = 0;
        if (engine::ui::Sprite* sprite = catSprite.get())
            sprite->flip = sprite->flip == engine::ui::Sprite::Flip::Horizontally
                               ? engine::ui::Sprite::Flip::Nothing
                               : engine::ui::Sprite::Flip::Horizontally;
    }
    UpdateMotionTime();
}

void CatManager::UpdateEat(bool drink) {
    motionDeltaTimer += engine::Time::deltaTime();
    if (motionDeltaTimer >= 0.6f) {
        motionDeltaTimer = 0;
        Play(MainManager::SoundType::EatFood);
    }
    const CageManager* cage = cageManager.get();
    // Taking the bowl or the pool away during the meal makes the dog angry. The meal was counted
    // when it began, so this does not take it back.
    const FurnitureManager* item = cage ? (drink ? cage->pool.get() : cage->bowl.get()) : nullptr;
    if (item && item->IsCatch()) {
        ChangeMotion(M::Angry);
        return;
    }
    UpdateMotionTime();
}

// The pictures are used unflipped for leftward movement; a speed of exactly 0 also counts as left.
void CatManager::SetDirection(float velX) {
    if (engine::ui::Sprite* sprite = catSprite.get())
        sprite->flip = velX > 0 ? engine::ui::Sprite::Flip::Horizontally : engine::ui::Sprite::Flip::Nothing;
}

void CatManager::SetRandomVelocity(float multiple) {
    // Pushes a draw away from zero so that the dog does not creep: with a least speed of 10, a
    // draw of -3 becomes -13. An exact 0 stays 0 on that axis.
    const auto away = [](float v, float least) { return v > 0 ? v + least : v < 0 ? v - least : 0.0f; };
    const float vx = away(Looks().Range(-MaxSpeedX, MaxSpeedX), MinSpeedX);
    const float vy = away(Looks().Range(-MaxSpeedY, MaxSpeedY), MinSpeedY);
    // Smaller dogs are slower in proportion to their Scale.
    velocity = Vector3(vx * Scale * multiple, vy * Scale * multiple, 0);
    SetDirection(velocity.x);
}

void CatManager::SetTouchVelocity(Vector3 touchPos, bool checkLoveMax) {
    const Vector3 at = transform().localPosition;
    const float dx = touchPos.x - at.x;
    const float dy = touchPos.y - at.y;
    const M motion = std::sqrt(dx * dx + dy * dy) > DistanceRun ? M::TouchRun : M::TouchWalk;
    // Changes this dog's own table. Without checkLoveMax the row keeps the next motion it was last
    // given.
    Motion& row = catMotion[static_cast<std::size_t>(motion)];
    if (checkLoveMax) row.nextMotionType = loveMax ? M::StrokeStomach : M::Stroke;
    const float time = row.motionTime;
    // The speed is chosen to arrive just as the motion ends: 300 units in 1.5 s give 200 a second.
    // That holds because the touch rows have no random extra time, which would carry the dog past
    // the point.
    velocity = time > 0 ? Vector3(dx / time, dy / time, 0) : Vector3();
    SetDirection(velocity.x);
    ChangeMotion(motion);
}

// ---- Love ----

void CatManager::ChangeInfo(int strokeNum, int eatNum, int needStrokeNum, int needEatNum) {
    // Sets loveMax straight from the numbers, without the banner, count and reward that CheckLove
    // gives when love fills up during play.
    thisStrokeNum = strokeNum;
    thisEatNum = eatNum;
    strokeLoveNum = needStrokeNum;
    eatLoveNum = needEatNum;
    loveMax = CheckLoveMax(strokeNum, eatNum, catNo, identityNo, needStrokeNum, needEatNum);
}

bool CatManager::CheckLoveMax(int strokeNum, int eatNum, int no, int identity, int loveNeedStrokeNum,
                              int loveNeedEatNum) {
    // Breed 1 with identity 0 is at full love whatever its numbers say.
    if (no == 1 && identity == 0) return true;
    return eatNum >= loveNeedEatNum && strokeNum >= loveNeedStrokeNum;
}

float CatManager::CheckLoveFillAmount(int strokeNum, int eatNum, int no, int identity, int loveNeedStrokeNum,
                                      int loveNeedEatNum) {
    if (no == 1 && identity == 0) return 1;
    // Strokes and meals each fill one half, and a surplus in one does not help the other: 30 of 60
    // strokes and 12 of 10 meals give 0.25 + 0.5 = 0.75. A need of 0 or less counts as met and
    // avoids dividing by zero.
    const auto half = [](int done, int need) {
        if (need <= 0) return 0.5f;
        return 0.5f * static_cast<float>(std::min(done, need)) / static_cast<float>(need);
    };
    return half(strokeNum, loveNeedStrokeNum) + half(eatNum, loveNeedEatNum);
}

void CatManager::CheckLove() {
    if (loveMax) return;
    // The first dog is at full love from the start and already among the totals: no banner, no count.
    if (catNo == 1 && identityNo == 0) {
        loveMax = true;
        return;
    }
    if (thisStrokeNum < strokeLoveNum || thisEatNum < eatLoveNum) return;
    // Set before the rewards, so later strokes and meals stop at the first line and this dog is
    // counted once.
    loveMax = true;
    const int before = LoveMaxNum;
    ++LoveMaxNum;
    Debug::Log("愛情度がMAXになった！ " + std::to_string(before) + " → " + std::to_string(LoveMaxNum));
    CheckAchieve(AchieveManager::CheckAchieve(AchieveManager::AchieveType::Love, LoveMaxNum));
    CageManager* cage = cageManager.get();
    if (const CatSelectWindow* list = cage ? cage->catSelectWindow.get() : nullptr)
        for (const engine::Ref<CatIcon>& ref : list->catIconList) {
            // The list holds its own figures of the dogs, so the badge is found by breed and
            // identity rather than by this object.
            const CatIcon* icon = ref.get();
            const CatManager* dog = icon ? icon->catManager.get() : nullptr;
            if (dog && dog->catNo == catNo && dog->identityNo == identityNo)
                if (engine::ui::Sprite* love = icon->loveSprite.get()) love->gameObject()->SetActive(true);
        }
    if (cage) cage->PlayLoveMax(catNo, identityNo);
}

// ---- Room dogs ----

bool CatManager::ChangeCatCage() {
    SetScale(1);
    const std::vector<Tbl_User_Item> cats = CageManager::GetCageCats(0);
    if (cats.empty()) {
        ChangeAtlas(1, 0);
        return false;
    }
    SetCat(cats[static_cast<std::size_t>(Looks().Range(0, static_cast<int>(cats.size())))], false);
    ChangeAtlas(catNo, identityNo);
    return true;
}

bool CatManager::ChangeCatCage(const Tbl_User_Item* cat) {
    // Without a row the dog is left as it was.
    if (!cat) return false;
    SetScale(1);
    SetCat(*cat, false);
    ChangeAtlas(catNo, identityNo);
    return true;
}

// Asks the saved rows, not the live slots, so it also works where no room is linked.
bool CatManager::CheckCageCat(int cageNo, int no, int identity) {
    for (const Tbl_User_Item& row : CageManager::GetCageCats(cageNo))
        if (row.item_id == no && row.state03 == identity) return true;
    return false;
}

// Visits the shown dogs of the room, this one included, until f returns true. Without a room
// nothing is visited, so the questions below answer false, none or 0.
template <class F>
void CatManager::ForEachActiveCat(F f) {
    CageManager* cage = cageManager.get();
    if (!cage) return;
    for (const engine::Ref<CatManager>& ref : cage->catList) {
        CatManager* cat = ref.get();
        if (cat && cat->gameObject()->activeInHierarchy() && f(*cat)) return;
    }
}

bool CatManager::AnyActiveCat(bool CatManager::*flag) {
    bool any = false;
    // The assignment is meant: it keeps the answer and also stops the walk at the first dog that
    // has the flag.
    ForEachActiveCat([&](CatManager& c) { return any = c.*flag; });
    return any;
}

bool CatManager::CheckCatchAll() { return AnyActiveCat(&CatManager::catchFlag); }

bool CatManager::CheckBedSleepCat() { return AnyActiveCat(&CatManager::bedSleepFlag); }

bool CatManager::CheckToyCat() { return AnyActiveCat(&CatManager::toyFlag); }

bool CatManager::CheckHurdleCat() { return AnyActiveCat(&CatManager::hurdleFlag); }

CatManager* CatManager::CheckSeeToyCat() {
    CatManager* found = nullptr;
    ForEachActiveCat([&](CatManager& c) {
        if (c.toySeeFlag) found = &c;
        return found != nullptr;
    });
    return found;
}

int CatManager::CheckDrinkWaterCat() {
    int drinkers = 0;
    ForEachActiveCat([&](CatManager& c) {
        if (c.drinkWaterFlag) ++drinkers;
        // Never stops early, because the drinkers have to be counted to the end.
        return false;
    });
    return drinkers;
}

bool CatManager::CheckCatSelectWindowOpen() {
    const CageManager* cage = cageManager.get();
    // Icons are themselves shown in such windows, so an open window must not block their touches.
    return cage && cage->CheckWindowOpen() && !iconFlag;
}

bool CatManager::CheckDoubleTouchCome() const {
    // Motions that a double touch on the floor does not interrupt.
    return !Is(motionType,
               {M::Stroke, M::Eat, M::WakeUp, M::StrokeStomach, M::DrinkWater, M::Angry, M::Sleep, M::Hurdle});
}

bool CatManager::CheckStroke() const {
    // Motions in which a touch is ignored. Eating, drinking and sleeping are left out because
    // SetStroke answers them with anger or waking up.
    return Is(motionType, {M::Stroke, M::WakeUp, M::StrokeStomach, M::Angry, M::Hurdle});
}

bool CatManager::CheckCollisionRect(Vector3 pos1, engine::Vector2 scl1, Vector3 pos2, engine::Vector2 scl2) {
    // Positions are centres and sizes are full widths, and touching edges count: widths of 100 and
    // 60 meet up to 80 apart.
    return std::abs(pos1.x - pos2.x) <= (scl1.x + scl2.x) * 0.5f &&
           std::abs(pos1.y - pos2.y) <= (scl1.y + scl2.y) * 0.5f;
}

bool CatManager::Meets(const FurnitureManager& item) const {
    const engine::input::BoxCollider* mine = boxCollider.get();
    const engine::input::BoxCollider* its = item.boxCollider.get();
    if (!mine || !its) return false;
    // Both positions are local, so the dog and the item have to share the same parent space. A
    // missing box never meets anything.
    return CheckCollisionRect(transform().localPosition, {mine->size.x, mine->size.y}, item.transform().localPosition,
                              {its->size.x, its->size.y});
}

// ---- Choosing a behaviour ----

bool CatManager::CheckEat() {
    CageManager* cage = cageManager.get();
    BowlManager* bowl = cage ? cage->bowl.get() : nullptr;
    if (!bowl || bowl->IsCatch() || !bowl->CanEat() || !bowl->IsShown() || !Meets(*bowl)) return false;
    // The roll comes after the conditions. With a percentage of 30, rolls 0 to 29 let the dog eat.
    if (Roll() >= EatPercentage) return false;
    Play(MainManager::SoundType::EatFood);
    SetDirection(Local(*bowl).x - transform().localPosition.x);
    ChangeMotion(M::Eat);
    bowl->EatFood();
    // Counted last, when the motion and the bowl are already settled, because the count can open a
    // reward or the love banner.
    CountEat();
    return true;
}

bool CatManager::CheckSleep() {
    CageManager* cage = cageManager.get();
    FurnitureManager* bed = cage ? cage->bed.get() : nullptr;
    if (!bed || bed->IsCatch() || !bed->IsShown() || !Meets(*bed)) return false;
    if (Roll() >= SleepPercentage) return false;
    // The dog is put right onto the bed, not walked there.
    Vector3& p = transform().localPosition;
    p.x = Local(*bed).x;
    p.y = Local(*bed).y;
    // A second sleeper lies beside the first.
    if (CheckBedSleepCat()) {
        p.x += static_cast<float>(Looks().Range(SleepDisplacePosXMin, SleepDisplacePosXMax));
        p.y += static_cast<float>(Looks().Range(SleepDisplacePosYMin, SleepDisplacePosYMax));
    }
    ChangeMotion(M::Sleep);
    // Set only after CheckBedSleepCat has been asked; otherwise this dog would find itself and
    // always lie to the side.
    bedSleepFlag = true;
    return true;
}

bool CatManager::CheckDrinkWater() {
    CageManager* cage = cageManager.get();
    FurnitureManager* pool = cage ? cage->pool.get() : nullptr;
    if (!pool) return false;
    // The count does not include this dog, which is still standing. Two may drink at once; the
    // first takes the side with d = 1, the second the other side, facing the opposite way.
    const int drinkers = CheckDrinkWaterCat();
    if (drinkers >= 2 || pool->IsCatch() || !pool->IsShown() || !Meets(*pool)) return false;
    if (Roll() >= DrinkWaterPercentage) return false;
    const float d = drinkers == 0 ? 1.0f : -1.0f;
    Vector3& p = transform().localPosition;
    p.x = Local(*pool).x + DrinkWaterDisplacePosX * d;
    p.y = Local(*pool).y + DrinkWaterDisplacePosY;
    SetDirection(d);
    ChangeMotion(M::DrinkWater);
    return true;
}

bool CatManager::CheckHurdle() {
    CageManager* cage = cageManager.get();
    FurnitureManager* hurdle = cage ? cage->hurdle.get() : nullptr;
    if (!hurdle || CheckHurdleCat() || hurdle->IsCatch() || !hurdle->IsShown()) return false;
    // The jump runs to the left, so only a dog to the right of the hurdle can start it, and only
    // one dog jumps at a time.
    if (!(Local(*hurdle).x < transform().localPosition.x) || !Meets(*hurdle)) return false;
    // Without the jump's controller nothing would ever end the jump.
    const engine::media::Animator* room = cage->hurdleAnimator.get();
    if (!room || !room->controller() || !hurdleAnimator) return false;
    if (Roll() >= HurdlePercentage) return false;
    Vector3& p = transform().localPosition;
    p.x = Local(*hurdle).x;
    // The drawing order takes a higher y first, so one unit above the hurdle draws the dog behind
    // it. UpdateHurdle brings it to the front in mid-jump.
    p.y = Local(*hurdle).y + 1;
    if (engine::ui::Sprite* sprite = catSprite.get()) sprite->flip = engine::ui::Sprite::Flip::Nothing;
    // The motion has to come first: it sets the hurdleFlag that UpdateHurdle and InitHurdle depend
    // on.
    ChangeMotion(M::Hurdle);
    PlayHurdleAnimation();
    return true;
}

bool CatManager::CheckDangleToy() {
    CageManager* cage = cageManager.get();
    FurnitureManager* toy = cage ? cage->toy.get() : nullptr;
    // One dog at a time has the toy, whether it plays with it or only watches it.
    if (!toy || CheckToyCat() || CheckSeeToyCat() || toy->IsCatch() || !toy->gameObject()->activeInHierarchy() ||
        !Meets(*toy))
        return false;
    if (Roll() >= ToyPercentage) return false;
    const Vector3 at = Local(*toy);
    // The dog keeps the side it is on: standing left of the toy gives d = 1, a place to the left
    // of it and a turn to the right.
    const float d = at.x > transform().localPosition.x ? 1.0f : -1.0f;
    const Vector3 s = CatScale()->transform().localScale;
    Vector3& p = transform().localPosition;
    p.x = at.x - d * ToyDisplacePosX * GetGap(s.x, 0.5f);
    p.y = at.y + ToyDisplacePosY * GetGap(s.y, 0.5f);
    ChangeMotion(M::Stroll);
    SetDirection(d);
    return true;
}

// ---- Toys and the bed ----

void CatManager::SetToy(Vector3 toyPos) {
    // Turns towards the toy on each call, but starts the motion and shows the mark only once;
    // starting it again would keep resetting the motion time. SeeToy follows itself, so the dog
    // watches until something else changes its motion.
    SetDirection(toyPos.x - transform().localPosition.x);
    if (motionType == M::SeeToy) return;
    ChangeMotion(M::SeeToy);
    SetExclamationLabel(true);
}

void CatManager::SetExclamationLabel(bool disp) {
    engine::ui::Sprite* mark = exclamationSprite.get();
    if (!mark) return;
    mark->SetAlpha(disp ? 1.0f : 0.0f);
}

void CatManager::SetTouchVelocityToy(Vector3 toyPos) {
    const Vector3 at = transform().localPosition;
    const float d = toyPos.x > at.x ? 1.0f : -1.0f;
    const Vector3 s = CatScale()->transform().localScale;
    // The goal is the same place beside the toy that CheckDangleToy uses, so the Stroll that
    // follows starts where the dog arrives.
    const float x = toyPos.x - d * ToyDisplacePosX * GetGap(s.x, 0.5f);
    const float y = toyPos.y + ToyDisplacePosY * GetGap(s.y, 0.5f);
    Motion& row = catMotion[static_cast<std::size_t>(M::ChaseToy)];
    row.nextMotionType = M::Stroll;
    // The row's time and the divisor of the speed have to stay equal: 60 units in 0.3 s are 200 a
    // second and end exactly at the goal.
    row.motionTime = 0.3f;
    velocity = Vector3((x - at.x) / 0.3f, (y - at.y) / 0.3f, 0);
    SetDirection(d);
    ChangeMotion(M::ChaseToy);
    SetExclamationLabel(false);
}

// Moves the dog by an offset; movePos is not a target position.
void CatManager::SetItemPos(Vector3 movePos) { transform().localPosition += movePos; }

float CatManager::GetScaleGap() {
    // Half of the width lost to scaling: a width of 160 at scale 0.5 gives (160 - 80) * 0.5 = 40.
    return (catDefaultScaleX - catDefaultScaleX * CatScale()->transform().localScale.x) * 0.5f;
}

// ---- Heart ----

void CatManager::HeartTweenStart() {
    engine::ui::Sprite* heart = heartSprite.get();
    // Called on every frame of a stroking motion, so a heart already on its way is left alone.
    // Without a life no heart rises.
    if (heartFlag || !userLife || !heart) return;
    heartFlag = true;
    heartTimer = 0;
    heart->SetAlpha(1);
    Vector3& p = heart->transform().localPosition;
    p = Vector3(0, catScaleX * 0.5f, p.z);
    heartStartY_ = p.y;
}

void CatManager::UpdateHeart() {
    // Runs outside the motion step, so a heart that has started finishes even when the stroking
    // ends earlier.
    if (!heartFlag) return;
    heartTimer += engine::Time::deltaTime();
    engine::ui::Sprite* heart = heartSprite.get();
    if (!heart) return;
    heart->SetAlpha(HeartAlphaInit - HeartAlphaMinus * heartTimer / HeartTime);
    // Held at 1 so that a long last frame does not run the easing past its end.
    const float t = std::min(heartTimer / HeartTime, 1.0f);
    heart->transform().localPosition.y =
        heartStartY_ + HeartMoveY * engine::tween::Evaluate(engine::tween::Ease::OutBack, t);
    if (heartTimer >= HeartTime) HeartTweenEnd();
}

void CatManager::HeartTweenEnd() {
    // Clearing the flag lets the next heart start while the dog is still being stroked.
    heartFlag = false;
    if (engine::ui::Sprite* heart = heartSprite.get()) heart->SetAlpha(0);
}

// ---- Hurdle ----

void CatManager::PlayHurdleAnimation() {
    CageManager* cage = cageManager.get();
    engine::media::Animator* mine = hurdleAnimator.get();
    const engine::media::Animator* room = cage ? cage->hurdleAnimator.get() : nullptr;
    if (!mine || !room) return;
    // The room's animator only supplies the controller; each dog plays the jump on its own
    // animator.
    mine->SetController(room->controller());
    mine->SetEnabled(true);
    // The hurdle cannot be moved during the jump. InitHurdle must run afterwards, or it stays
    // fixed.
    if (FurnitureManager* hurdle = cage->hurdle.get())
        if (StationaryMove* move = hurdle->stationaryMove.get()) move->SetEnabled(false);
}

void CatManager::UpdateHurdle() {
    engine::media::Animator* animator = hurdleAnimator.get();
    CageManager* cage = cageManager.get();
    FurnitureManager* hurdle = cage ? cage->hurdle.get() : nullptr;
    if (!hurdleFlag || !animator || !animator->controller() || !hurdle) return;
    // The share of the jump played so far; 1 means it has run through once.
    const float t = animator->GetCurrentStateInfo(0).normalizedTime;
    const Vector3 at = Local(*hurdle);
    Vector3& p = transform().localPosition;
    if (t >= 1) {
        // The jump moves the animator's own transform. Its final offset is handed to the dog
        // before InitHurdle sets it back to zero, or the dog would land back at the hurdle.
        const Vector3 jump = animator->transform().localPosition;
        p.x = jump.x + at.x;
        p.y = jump.y + at.y - 1;
        // Has to come before ChangeMotion, which clears the hurdleFlag that InitHurdle checks.
        InitHurdle();
        ChangeMotion(M::Stroke);
    } else if (t >= 0.7f) {
        animeFlag = true;
    } else if (t >= 0.4f) {
        // From 0.4 the dog is one unit below the hurdle and so drawn in front of it. The picture
        // stays frozen until 0.7.
        p.x = at.x;
        p.y = at.y - 1;
        animeFlag = false;
    } else if (t >= 0.136f) {
        // In the air the row's last picture is held instead of running on.
        if (const Motion* row = Row(); row && !row->spriteNameList.empty())
            spriteIndex = static_cast<int>(row->spriteNameList.size()) - 1;
        ChangeSprite();
        animeFlag = false;
    } else {
        animeFlag = true;
    }
}

void CatManager::InitHurdle() {
    // Does nothing outside a jump, so OnDeactivate may call it at any time. The flag stays set
    // here; the next change of motion clears it.
    if (!hurdleFlag) return;
    if (engine::media::Animator* animator = hurdleAnimator.get()) {
        animator->SetEnabled(false);
        engine::GameObject* jump = animator->gameObject();
        jump->transform().localPosition = Vector3();
        jump->transform().localScale = Vector3(1, 1, 1);
        jump->transform().SetLocalEulerAngles(Vector3());
    }
    animeFlag = true;
    CageManager* cage = cageManager.get();
    if (FurnitureManager* hurdle = cage ? cage->hurdle.get() : nullptr)
        if (StationaryMove* move = hurdle->stationaryMove.get()) move->SetEnabled(true);
}

// ---- Box ----

void CatManager::InitWall() {
    // Only the room has this fixed box. Elsewhere the other InitWall has to give one, or
    // CheckCollisionWall leaves the dog free.
    if (!app::ActiveSceneIs("Cage")) return;
    wallX = WallX;
    wallY = WallY;
    // A dog below full size stays 16 units further from the top.
    wallYTopGap = Scale < 1 ? WallYTopGap + 16 : WallYTopGap;
    wallYUnderGap = WallYUnderGap;
    catScaleHalf = catDefaultScaleX * Scale * 0.5f;
    wallSet_ = true;
}

void CatManager::InitWall(float x, float y, float topGap, float underGap) {
    wallX = x;
    wallY = y;
    wallYTopGap = topGap;
    wallYUnderGap = underGap;
    catScaleHalf = catDefaultScaleX * Scale * 0.5f;
    // A top gap of 0 is left alone, because CheckCollisionWall reads it as a box without a gap and
    // uses another formula for the top.
    if (wallYTopGap != 0 && Scale < 1) wallYTopGap += 16;
    wallSet_ = true;
}

void CatManager::CheckCollisionWall() {
    // Without a box there is nothing to stay inside.
    if (nonWall || !wallSet_) return;
    // Half the scaled width keeps the whole dog inside: wallX 240 and a half of 40 allow x from
    // -200 to 200.
    const float h = catScaleHalf;
    Vector3& p = transform().localPosition;
    // A dog wider than its box keeps its x: the range would be empty.
    if (h - wallX <= wallX - h) p.x = std::clamp(p.x, h - wallX, wallX - h);
    // With wallY 300, h 40 and an under gap of 20 the bottom is -240. A top gap of 0 puts the top
    // at 260; a gap of 30 and an unscaled width of 160 put it at 300 - 80 - 30 = 190.
    const float bottom = h - wallY + wallYUnderGap;
    const float top = wallYTopGap == 0 ? wallY - h : wallY - catDefaultScaleX * 0.5f - wallYTopGap;
    // The bottom is tested first and so wins when the box is too low for the dog; std::clamp must
    // not be given such a reversed range.
    if (p.y <= bottom)
        p.y = bottom;
    else if (p.y >= top)
        p.y = top;
}

// ---- Touches ----

void CatManager::TouchEventDown() {
    const CageManager* cage = cageManager.get();
    if (CheckStroke() || !cage || cage->CheckEmptyCollisionCatch() || CheckCatSelectWindowOpen()) return;
    // A new touch starts the hold time again, and the dog is stroked at once without waiting for
    // the release.
    count = 0;
    if (!iconFlag) SetStroke();
}

void CatManager::TouchEventMove() {
    const CageManager* cage = cageManager.get();
    if (!cage || CheckCatchAll()) return;
    // Since a running stroke is ignored here, a finger rubbing the dog counts once for each stroke
    // motion and not for each move event. A held dog or item passing over it does not count as
    // stroking.
    if (CheckStroke() || cage->CheckEmptyCollisionCatch() || CheckCatSelectWindowOpen() || cage->CheckItemCatch())
        return;
    count = 0;
    if (!iconFlag) SetStroke();
}

void CatManager::TouchEventStationary() {
    const CageManager* cage = cageManager.get();
    // CheckStroke is not asked here: touching down has already started a stroke, and a finger that
    // stays must still be able to pick the dog up. Only the jump is shut out. Each obstacle also
    // sets the hold time back to 0.
    if (catchFlag || !cage || CheckCatchAll() || cage->CheckEmptyCollisionCatch() || cage->CheckItemCatch() ||
        CheckCatSelectWindowOpen() || motionType == M::Hurdle) {
        count = 0;
        return;
    }
    count += engine::Time::deltaTime();
    if (count >= CatchLimit) SetStationary();
}

void CatManager::TouchEventUp() {
    const CageManager* cage = cageManager.get();
    // A stroke or a waking dog plays on after the finger has left; a held dog is put down.
    if (CheckStroke() || !cage || cage->CheckEmptyCollisionCatch() || cage->CheckWindowOpen()) return;
    InitStationary();
}

void CatManager::SetStationary() {
    count = 0;
    // Holding an icon opens its profile instead of lifting the dog.
    if (iconFlag) {
        if (CageManager* cage = cageManager.get()) cage->OpenCatStatusWindow(catNo, identityNo, Scale);
        return;
    }
    catchFlag = true;
    if (engine::ui::Sprite* sprite = catSprite.get()) sprite->SetAlpha(0.5f);
    ChangeMotion(M::Catch);
}

void CatManager::UpdateCatch() {
    // The release is polled, so the dog is let go even when the finger leaves the screen away from
    // it.
    if (engine::input::Input::touchCount() == 0) {
        InitStationary();
        return;
    }
    if (const engine::input::Camera* cam = camera.get()) {
        const engine::Vector2 screen = engine::input::Input::GetTouch(0).position;
        transform().SetPosition(cam->ScreenToWorldPoint(Vector3(screen.x, screen.y, 0)));
    }
    // Set after SetPosition, which overwrites the depth too. The box then stops the dog at its
    // edge while the finger may go further.
    transform().localPosition.z = catPosZ * 2;
    CheckCollisionWall();
}

void CatManager::InitStationary() {
    count = 0;
    // An icon only loses its hold time; its motion goes on.
    if (iconFlag) return;
    catchFlag = false;
    if (engine::ui::Sprite* sprite = catSprite.get()) sprite->SetAlpha(1);
    ChangeMotion(M::None);
}

void CatManager::CancelStationary() {
    // Ends the hold with a stroke, where InitStationary would leave the dog standing.
    count = 0;
    if (!iconFlag) SetStroke();
}

// ---- Strokes and feedings ----

void CatManager::SetStroke() {
    CageManager* cage = cageManager.get();
    // The floor must let go first, because its hold makes the touch events ignore the dogs.
    if (cage) cage->InitStationaryNotCat();
    catchFlag = false;
    if (engine::ui::Sprite* sprite = catSprite.get()) sprite->SetAlpha(1);
    // Disturbing a meal, a drink or a sleep only changes the motion and is not counted as a
    // stroke. A stroke already running is left as it is.
    switch (motionType) {
        case M::Stroke: return;
        case M::Eat:
        case M::DrinkWater: ChangeMotion(M::Angry); return;
        case M::Sleep: ChangeMotion(M::WakeUp); return;
        default: break;
    }
    const SaveData* save = SaveData::instance.get();
    // Read before the motion starts, because the heart of this stroke depends on it.
    userLife = save && save->data.chancePoint > 0;
    ChangeMotion(M::Stroke);
    Play(MainManager::SoundType::Stroke);
    // Strokes in a friend's room go to the friend's values; the player's own counts and lives stay
    // untouched.
    if (VisitManager::VisitMode) {
        VisitManager::AddFriendStrokeValue(static_cast<int>(AchieveManager::AchieveType::Stroke));
        return;
    }
    // Without a life the dog still reacts with motion and sound, but nothing is counted.
    if (!userLife) {
        if (cage) cage->OpenUserTiredMaxWindow();
        return;
    }
    CountStroke();
    if (cage) cage->PlayStrokeNum();
}

void CatManager::CountStroke() {
    ++StrokeNum;
    // Looked up with the new total; the reward itself waits until the dog's own row has been
    // counted.
    const auto achieve = AchieveManager::CheckAchieve(AchieveManager::AchieveType::Stroke, StrokeNum);
    SaveData* save = SaveData::instance.get();
    ORMAccess* orm = save ? save->oRMAccess.get() : nullptr;
    // CheckLove compares this number, so the row has to be updated before it runs. Without storage
    // it becomes -1.
    thisStrokeNum = orm ? orm->AddDataState(ORMAccess::CategoryType::Cat, catNo, identityNo, 1, 1) : -1;
    if (save) ++save->loginStrokeNum;
    Debug::Log("猫ちゃんの撫で総数" + std::to_string(StrokeNum));
    CheckAchieve(achieve);
    CheckLove();
    // Last, because it may use up a life and open a window.
    CheckUserStroke();
}

void CatManager::CountEat() {
    if (VisitManager::VisitMode) {
        VisitManager::AddFriendStrokeValue(static_cast<int>(AchieveManager::AchieveType::Eat));
        return;
    }
    // Runs like CountStroke but without CheckUserStroke: a meal never costs a life.
    ++EatNum;
    const auto achieve = AchieveManager::CheckAchieve(AchieveManager::AchieveType::Eat, EatNum);
    SaveData* save = SaveData::instance.get();
    ORMAccess* orm = save ? save->oRMAccess.get() : nullptr;
    thisEatNum = orm ? orm->AddDataState(ORMAccess::CategoryType::Cat, catNo, identityNo, 2, 1) : -1;
    if (save) ++save->loginEatNum;
    Debug::Log("猫ちゃんの食事総数" + std::to_string(EatNum));
    CheckAchieve(achieve);
    CheckLove();
}

void CatManager::CheckAchieve(const std::optional<AchieveManager::Achieve>& achieve) {
    CageManager* cage = cageManager.get();
    // Most counts reach no reward and stop here, as does one that gives no items.
    if (!achieve || achieve->itemNum <= 0 || !cage) return;
    if (UnlockManager* unlock = cage->unlockManager.get())
        unlock->UnlockAchieve(achieve->itemCategory, achieve->itemId, achieve->itemNum);
}

void CatManager::CheckUserStroke() {
    SaveData* save = SaveData::instance.get();
    if (!save) return;
    ++save->data.strokeNum;
    if (save->data.strokeNum < StrokeTiredNum) return;
    // Subtracting keeps any strokes beyond the limit for the next round.
    save->data.strokeNum -= StrokeTiredNum;
    // SetStroke counts only with a life left, so this does not go below 0. The life is taken
    // before the window opens, because the window shown depends on the lives that remain.
    --save->data.chancePoint;
    if (CageManager* cage = cageManager.get()) cage->OpenUserTiredWindow();
}
