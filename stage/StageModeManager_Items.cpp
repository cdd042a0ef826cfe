// The play items: the hammer and the rainbow, the diamond shop and its counters, the skill dog and
// the shuffle. Every price is checked again where it is taken: a buy window may have spent the
// diamonds since the item was armed or called.
#include <cstdio>
#include <string>

#include "app/DiamondShop.h"
#include "app/MainManager.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/message/message.h"
#include "engine/tween/tween.h"
#include "foundation/core/Debug.h"
#include "pets/CatSkillSelectWindow.h"
#include "puzzle/Block.h"
#include "puzzle/BlockManager.h"
#include "stage/StageModeManager.h"
#include "stage/WorldManager.h"
#include "storage/SaveData.h"
#include "storage/SaveScope.h"

namespace {
using engine::GameObject;
using engine::Vector3;
using Motion = CatManager::MotionType;
using Type = BlockManager::Type;

// Sway radii about z: wide while an item is armed, so that the player sees it is active, and
// barely moving at rest.
constexpr float kArmedSway = 20;
constexpr float kHammerRestSway = 0.01f;
constexpr float kRainbowRestSway = 0.1f;
constexpr int kHammerLogCategory = 11;
constexpr int kRainbowLogCategory = 12;

// A missing button gives 0, which lets the affordability tests pass; the steps that take payment
// test for the button themselves before charging.
int Price(const engine::Ref<BuyDiamondButton>& button) {
    const BuyDiamondButton* b = button.get();
    return b ? BuyDiamondButton::GetPrice(static_cast<int>(b->itemType)) : 0;
}

void SetText(const engine::Ref<engine::ui::Label>& label, const std::string& text) {
    if (engine::ui::Label* l = label.get()) l->SetText(text);
}

// The update methods call this over and over, so the object is touched only when its state really
// changes.
void SetShown(GameObject* go, bool shown) {
    if (go && go->activeSelf() != shown) go->SetActive(shown);
}

// The radius is stored even when the sway is switched off, so it is already right when the sway is
// enabled again.
void Sway(const engine::Ref<BreathMove>& sway, bool on, float radius) {
    if (BreathMove* m = sway.get()) {
        m->SetEnabled(on);
        m->rotMoveRadius.z = radius;
    }
}

// A tween of the hammer picture to (x, y), completing with a call by name on the controller.
engine::tween::Settings HammerStep(float x, float y, float time, engine::tween::Ease ease, const char* done,
                                   GameObject* controller, bool local = false) {
    // The flight to a block uses a world position; the return passes local as true because the
    // default position is a local one.
    return {.x = x,
            .y = y,
            .time = time,
            .ease = ease,
            .isLocal = local,
            .onComplete = done,
            .onCompleteTarget = controller};
}

// One block's move of the shuffle, in local space; the last one started reports by name when it ends.
void ShuffleMove(Block* b, Vector3 to, float time, float delay, const char* lastDone, GameObject* controller) {
    // Blocks other than the last pass a null lastDone and get an empty name and target, so a whole
    // pass of the shuffle reports exactly once.
    engine::tween::MoveTo(b->moveObject.get(), {.x = to.x,
                                                .y = to.y,
                                                .time = time,
                                                .delay = delay,
                                                .ease = engine::tween::Ease::InOutBack,
                                                .isLocal = true,
                                                .onComplete = lastDone ? lastDone : "",
                                                .onCompleteTarget = lastDone ? engine::Ref<GameObject>(controller)
                                                                             : engine::Ref<GameObject>()});
}

bool TouchEnded() { return engine::input::Input::pointerUp(); }

// The item logs of the hammer and the rainbow: the stock before (after + 1) and after the use.
void SendUseLog(int category, int restTouch, int after) {
    // For a stock of 4 after the use, the log carries 5 and then 4.
    BuyDiamondWindow::SendUserItemsData(category, static_cast<int>(BuyDiamondWindow::ItemId::Use),
                                        WorldManager::GetStageNumberAsServer(), restTouch, after + 1, after, 0, 0, 0);
}

// A cell of an empty kind is a hole: no block stands there.
bool HasBlock(const BlockManager& board, const Block* b) {
    // A null block and a kind without an attribute count as no block too.
    const BlockAttribute* a = b ? board.Attribute(b->type) : nullptr;
    return a && !a->emptyFlag;
}

bool Releasable(const BlockManager& board, const Block& b) {
    const BlockAttribute* a = board.Attribute(b.type);
    // HasBlock comes first on purpose: it is false when the attribute is null, so a is not
    // dereferenced in that case.
    return HasBlock(board, &b) && !b.releaseFlag && a->releasePossible && !b.releasePossibleStop;
}

// Dig counts as still under way, so the skill takes effect only after the dog has finished
// digging.
bool Moving(Motion m) { return m == Motion::TouchWalk || m == Motion::TouchRun || m == Motion::Dig; }

void SetArrival(CatManager& cat, Motion next) {
    // The dog may arrive by either gait, so both rows get the same follow-up motion.
    for (Motion m : {Motion::TouchWalk, Motion::TouchRun}) {
        const auto at = static_cast<std::size_t>(m);
        if (at < cat.catMotion.size()) cat.catMotion[at].nextMotionType = next;
    }
}
}  // namespace

// ---- Shared.

bool StageModeManager::PayFromStock(int& stock, BuyDiamondButton& buy, int price) {
    // Takes one item from stock or, with none left, buys and uses one for diamonds. stock must be
    // a counter inside the save data, and the caller must have tested the price, since nothing
    // here refuses a balance that is too low. True means the payment is stored.
    SaveData* save = SaveData::instance.get();
    if (!save) return false;
    SaveScope scope(save);
    if (stock >= 1) {
        --stock;
        (void)save->Save();  // joins the scope: a failure fails the commit
    } else {
        save->data.diamondPoint -= price;
        // Takes the unit being used before the purchase credits its amount. With stock 0, 120
        // diamonds and a price of 50, this leaves 70 diamonds and stock -1; an item sold singly
        // brings the stock back to 0, and a pack of three would leave 2.
        --stock;
        buy.BuySccessItem();  // credits the catalogue amount back, reports the purchase and saves
    }
    return scope.Commit();
}

// Returns the block nearest to the screen point, or nullptr when the tap is farther than
// TapDistance from it, so a tap beside the board selects nothing.
Block* StageModeManager::TappedBlock(Vector3 screen) const {
    const BlockManager* board = blockManager.get();
    if (!board) return nullptr;
    float distance = 0;
    Block* nearest = board->NearestBlock(screen, &distance, true);
    return distance <= TapDistance ? nearest : nullptr;
}

// Starts or stops the sparkle of the colour blocks. ownColour matters only when switching on: it
// picks the material of the block's colour, otherwise the shared explosion material is used.
void StageModeManager::HighlightColorBlocks(bool on, bool ownColour) {
    BlockManager* board = blockManager.get();
    if (!board) return;
    for (Block* b : board->GetColorBlock()) {
        engine::media::ParticleSystem* p = b->bonusParticle.get();
        if (!p) continue;
        if (!on) {
            p->Stop();
            continue;
        }
        if (ownColour) {
            const auto colour = static_cast<std::size_t>(b->blockColor);
            // A colour without a matching material keeps the one the particle already has; the
            // sign is tested first because the cast would turn a negative colour into a huge
            // index.
            if (b->blockColor >= 0 && colour < board->particleMaterials.size())
                p->material = board->particleMaterials[colour];
        } else {
            p->material = board->slowBlockExplosionMaterial;
        }
        p->Play();
    }
}

// For shop visits forced by missing diamonds: play is stopped as well. OpenDiamondShopWindow opens
// the same shop and leaves play as it is.
void StageModeManager::OpenShopStopped() {
    if (DiamondShop* shop = diamondShopWindow.get()) shop->OpenOrConnect();
    Stop();
}

void StageModeManager::OpenDiamondShopWindow() {
    if (DiamondShop* shop = diamondShopWindow.get()) shop->OpenOrConnect();
}

void StageModeManager::UpdateDiamond() {
    const SaveData* save = SaveData::instance.get();
    if (!save) return;
    const std::string text = std::to_string(save->data.diamondPoint);
    for (const engine::Ref<engine::ui::Label>& label : shopDiamondList) SetText(label, text);
}

// ---- Hammer.

void StageModeManager::OnClickHammerButton() {
    // A press during the strike or a result is ignored; otherwise the button toggles between armed
    // and disarmed.
    if (hammerAnimeFlag || resultFlag) return;
    const SaveData* save = SaveData::instance.get();
    if (!save) return;
    // The shop opens only when neither a hammer in stock nor enough diamonds can cover the use.
    if (save->data.hammerPoint <= 0 && save->data.diamondPoint < Price(hammerIcon)) {
        OpenShopStopped();
        return;
    }
    useHammerFlag(!useHammerFlagValue);
}

void StageModeManager::useHammerFlag(bool value) {
    // The skill and the shuffle own the board while they run, so the hammer changes nothing then.
    // A result blocks arming but not disarming, because UpdateHammer has to disarm when a result
    // arrives.
    if (skillTargetSelect || skillStart || shuffleAnime || (value && resultFlag)) return;
    BlockManager* board = blockManager.get();
    if (value) {
        if (hammerAnimeFlag) return;
        Sway(hammerBreathMove, true, kArmedSway);
        // The board stands still while a target is chosen; the disarming branch below releases it.
        if (board) board->stopFlag = true;
        HighlightColorBlocks(true, false);
        useHammerFlagValue = true;
        if (MessageWindow* w = hammerCheckWindow.get()) w->Open();
        return;
    }
    // During the strike the sway is left alone; HammerAnimeFinish restores it when the hammer is
    // back.
    if (!hammerAnimeFlag) Sway(hammerBreathMove, true, kHammerRestSway);
    // Only an armed hammer holds the board and the highlight: disarming one that was not armed (the
    // stage start, the strike's end) leaves a stop that a window or the shop holds, and the blocks'
    // own sparkle.
    if (useHammerFlagValue) {
        if (board) board->stopFlag = false;
        HighlightColorBlocks(false, false);
    }
    useHammerFlagValue = false;
    if (MessageWindow* w = hammerCheckWindow.get()) w->Close();
}

// Runs on each update: refreshes the stock or price display, reads the tap of an armed hammer and
// keeps the shared dark cover in step.
void StageModeManager::UpdateHammer() {
    const SaveData* save = SaveData::instance.get();
    // With no hammers left the price takes the place of the count; the two are never shown
    // together.
    if (save && save->data.hammerPoint <= 0) {
        if (engine::ui::Label* l = restHammerText.get()) SetShown(l->gameObject(), false);
        SetText(priceLabel, "x" + std::to_string(BuyDiamondButton::GetPriceButton(static_cast<int>(
                                      hammerIcon ? hammerIcon->itemType : BuyDiamondButton::ItemType::HammerOne))));
        SetShown(price.get(), true);
    } else if (save) {
        if (engine::ui::Label* l = restHammerText.get()) SetShown(l->gameObject(), true);
        SetText(restHammerText, "x" + std::to_string(save->data.hammerPoint));
        SetShown(price.get(), false);
    }

    if (useHammerFlagValue && !hammerAnimeFlag) {
        if (TouchEnded()) {
            // Forgets the previous target, so that a tap that hits nothing cannot leave an old
            // block to be struck.
            touchBlock = engine::Ref<Block>();
            Block* b = TappedBlock(engine::input::Input::pointerPosition());
            const BlockManager* board = blockManager.get();
            // A tap on a hole, or on a block that cannot be released, is ignored and the hammer
            // stays armed.
            if (b && board && Releasable(*board, *b)) {
                if (save && save->data.hammerPoint <= 0 && save->data.diamondPoint < Price(hammerIcon)) {
                    // Diamonds spent since arming: nothing is struck.
                    useHammerFlag(false);
                    // Comes after the disarming, which lets the board run; in the opposite order
                    // the shop's stop would be undone at once.
                    OpenShopStopped();
                } else {
                    touchBlock = b;
                    Sway(hammerBreathMove, false, kHammerRestSway);
                    // Raised before the check window closes: StopFinishCheckWindow tests it and
                    // does not restart play in the middle of the strike.
                    hammerAnimeFlag = true;
                    // Stays off until HammerAnimeFinish, so the hammer cannot be pressed while it
                    // flies.
                    if (engine::input::BoxCollider* c = hammerCollider.get()) c->SetEnabled(false);
                    if (MessageWindow* w = hammerCheckWindow.get()) w->Close();
                    // The number of doublings that SetHammerBigAnime still has to play.
                    scaleNum = ScaleNum;
                    SetHammerMoveAnime(b->transform().position());
                }
            }
        } else if (resultFlag) {
            useHammerFlag(false);
        }
    }

    const auto windowShown = [](const engine::Ref<MessageWindow>& w) { return w && w->GetWindowActiveInHierarchy(); };
    // One cover serves the hammer, the skill and the shuffle, so it is worked out from all their
    // states together; hiding it for one alone would uncover another.
    const bool cover = useHammerFlagValue || skillTargetSelect || windowShown(skillCheckWindow) ||
                       windowShown(shuffleCheckWindow) || shuffleAnime;
    if (engine::ui::Sprite* f = hammerFillter.get()) SetShown(f->gameObject(), cover);
}

// First link of the strike: fly, grow, shrink, strike, return. Each link names the next as its
// tween's end, and without a sprite it calls the next directly, so the payment and the strike do
// not depend on the picture.
void StageModeManager::SetHammerMoveAnime(Vector3 pos) {
    engine::ui::Sprite* s = hammerSprite.get();
    if (!s) {
        SetHammerBigAnime();
        return;
    }
    engine::tween::MoveTo(s->gameObject(), HammerStep(pos.x, pos.y, HammerAnimeTime, engine::tween::Ease::InOutQuad,
                                                      "SetHammerBigAnime", gameObject()));
}

void StageModeManager::SetHammerBigAnime() {
    engine::ui::Sprite* s = hammerSprite.get();
    // Repeats itself until the counter is used up: with ScaleNum 2 a scale of 1 goes to 2 and then
    // 4, after which the shrinking starts.
    if (scaleNum <= 0 || !s) {
        scaleNum = 0;
        SetHammerSmallAnime();
        return;
    }
    --scaleNum;
    const Vector3 now = s->transform().localScale;
    engine::tween::ScaleTo(s->gameObject(),
                           HammerStep(now.x * 2, now.y * 2, HammerGrowTime, engine::tween::Ease::OutBack,
                                      "SetHammerBigAnime", gameObject()));
}

// Shrinks to the stored default scale, whatever size the doublings reached; its end is the moment
// of impact.
void StageModeManager::SetHammerSmallAnime() {
    engine::ui::Sprite* s = hammerSprite.get();
    if (!s) {
        HammerAnimeFinishMoveAnime();
        return;
    }
    engine::tween::ScaleTo(s->gameObject(),
                           HammerStep(hammerSpriteDefaultScale.x, hammerSpriteDefaultScale.y, HammerAnimeTime,
                                      engine::tween::Ease::InBack, "HammerAnimeFinishMoveAnime", gameObject()));
}

void StageModeManager::HammerAnimeFinishMoveAnime() {
    // The moment of impact: the item is paid for here and not at the tap, so everything the strike
    // needs is tested again. If the block vanished during the flight, nothing is paid.
    SaveData* save = SaveData::instance.get();
    Block* block = touchBlock.get();
    BlockManager* board = blockManager.get();
    BuyDiamondButton* buy = hammerIcon.get();
    bool struck = false;
    bool shop = false;
    if (save && block && board && buy) {
        const int price = Price(hammerIcon);
        if (save->data.hammerPoint <= 0 && save->data.diamondPoint < price) {
            // Diamonds spent while the hammer flew: nothing is struck or paid.
            shop = true;
        } else {
            // The payment and the use count are one stored action; the block is struck only once it
            // is stored, and the purchase log then the use log leave after the commit.
            SaveScope scope(save);
            ++save->data.itemUseTotal;
            // Opens its own scope inside this one, so the payment and the use count above are
            // settled by the outer Commit.
            const bool paid = PayFromStock(save->data.hammerPoint, *buy, price);
            if (paid) SendUseLog(kHammerLogCategory, restTouchValue, save->data.hammerPoint);
            // Commit is reached only after a successful payment, and struck stays false if either
            // fails.
            struck = paid && scope.Commit();
            if (!struck) Debug::LogError("StageModeManager: the hammer could not be stored; nothing was struck");
        }
    }
    if (struck) {
        if (engine::media::ParticleSystem* p = hammerParticle.get()) {
            // Moved to the block before playing, because the same particle serves each strike and
            // the rainbow too.
            p->transform().SetPosition(block->transform().position());
            p->Play();
        }
        // Both of the board's references are pointed at the struck block before its release
        // begins.
        board->catchBlockPrev = block;
        board->swapBlockPrev = block;
        block->ReleaseTweenStart();
    }
    // hammerAnimeFlag is still up here, so this releases the board and the highlight without
    // touching the sway. It must come before the shop opens, whose stop it would otherwise lift.
    useHammerFlag(false);
    if (shop) OpenShopStopped();
    if (struck)
        if (MainManager* main = MainManager::instance.get()) main->PlaySound(MainManager::SoundType::UseHammer);

    engine::ui::Sprite* s = hammerSprite.get();
    if (!s) {
        HammerAnimeFinish();
        return;
    }
    // The only step of the strike in local space, since the remembered resting place is a local
    // position.
    engine::tween::MoveTo(s->gameObject(),
                          HammerStep(hammerSpriteDefaultPos.x, hammerSpriteDefaultPos.y, HammerAnimeTime,
                                     engine::tween::Ease::InOutQuad, "HammerAnimeFinish", gameObject(), true));
}

void StageModeManager::HammerAnimeFinish() {
    // Only now can the hammer be armed again, once it is back in its place.
    hammerAnimeFlag = false;
    if (engine::input::BoxCollider* c = hammerCollider.get()) c->SetEnabled(true);
    Sway(hammerBreathMove, true, kHammerRestSway);
}

void StageModeManager::BuySuccessHammer() {
    SaveData* save = SaveData::instance.get();
    if (!save) return;
    SaveScope scope(save);
    // Three hammers per purchase; the save joins the scope opened above and is settled by its
    // Commit.
    SaveData::Credit(save->data.hammerPoint, 3);
    (void)save->Save();
    (void)scope.Commit();
}

// ---- Rainbow.

void StageModeManager::OnClickRainbowButton() {
    const SaveData* save = SaveData::instance.get();
    if (!save) return;
    // Unlike the hammer, the rainbow is not paid in diamonds on use: an empty stock leads to the
    // buy window.
    if (save->data.rainbowPoint <= 0) {
        if (BuyDiamondButton* b = rainbowButton.get()) b->OpenBuyWindow();
        return;
    }
    useRainbowFlag(!useRainbowFlagValue);
}

void StageModeManager::useRainbowFlag(bool value) {
    // Armed, the rainbow holds the board and lights the blocks in their own colours; disarmed, it
    // undoes both.
    useRainbowFlagValue = value;
    if (BreathMove* m = rainbowSprite.get()) m->rotMoveRadius.z = value ? kArmedSway : kRainbowRestSway;
    if (BlockManager* board = blockManager.get()) board->stopFlag = value;
    HighlightColorBlocks(value, true);
}

void StageModeManager::UpdateRainbow() {
    SaveData* save = SaveData::instance.get();
    if (save) SetText(restRainbowText, "x" + std::to_string(save->data.rainbowPoint));
    BlockManager* board = blockManager.get();
    if (!useRainbowFlagValue || !TouchEnded() || !board || !save) return;
    // The tap only has to hit some block. Which block changes is drawn at random below.
    if (!TappedBlock(engine::input::Input::pointerPosition())) return;

    // Dimension 0 holds the rows and dimension 1 the columns, matching the (y, x) order used to
    // read a cell.
    const int h = board->blocks.GetLength(0);
    const int w = board->blocks.GetLength(1);
    if (w <= 0 || h <= 0) return;
    Block* target = nullptr;
    for (int draw = 1; draw <= RainbowDraws; ++draw) {
        const int x = engine::Random::Range(0, w);
        const int y = engine::Random::Range(0, h);
        Block* b = board->blocks(y, x).get();
        // Draws are repeated until a Normal block turns up. The last draw is taken whatever it
        // hits, so the loop always ends, and the test below then decides whether that cell can be
        // used.
        if ((b && b->type == static_cast<int>(Type::Normal)) || draw == RainbowDraws) {
            target = b;
            break;
        }
    }
    // The last draw may land on a cell without a block: nothing is used.
    if (!target || !Releasable(*board, *target)) return;

    // The use is stored like the hammer's, and its log leaves after the commit.
    SaveScope scope(save);
    --save->data.rainbowPoint;
    (void)save->Save();
    SendUseLog(kRainbowLogCategory, restTouchValue, save->data.rainbowPoint);
    // On failure the rainbow stays armed and the block unchanged; the change of type waits for the
    // stored payment.
    if (!scope.Commit()) {
        Debug::LogError("StageModeManager: the rainbow could not be stored; nothing was changed");
        return;
    }
    target->TypeChangeTweenStart(static_cast<int>(Type::SameColorRelease));
    if (engine::media::ParticleSystem* p = hammerParticle.get()) {
        p->transform().SetPosition(target->transform().position());
        p->Play();
    }
    // Disarmed only after a successful use, which also lets the board run again.
    useRainbowFlag(false);
}

// ---- The skill dog.

std::string StageModeManager::CoolTimeText(float seconds) {
    // Fractions are cut off and negative times count as 0: 3725.9 s becomes 3725 and reads
    // 01:02:05. Hours are not wrapped, so 360000 s reads 100:00:00.
    const long long c = seconds > 0 ? static_cast<long long>(seconds) : 0;
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", c / 3600, (c / 60) % 60, c % 60);
    return text;
}

// Maps the skill's block number to the kind its targets become. -1 means no conversion, and
// SkillEffect then simply releases the targets.
int StageModeManager::SkillBlockType(int block) {
    switch (block) {
        case 2: return static_cast<int>(Type::PlusRelease);
        case 3: return static_cast<int>(Type::LineYRelease);
        case 4: return static_cast<int>(Type::LineXRelease);
        case 5: return static_cast<int>(Type::Bomb);
        default: return -1;
    }
}

// True means the block may not be chosen. Null is accepted and counts as unusable, so empty cells
// can be passed straight in.
bool StageModeManager::CheckNotSkillTargetBlock(const Block* block) const {
    const BlockManager* board = blockManager.get();
    if (!block || !board) return true;
    const int t = block->type;
    if (t != static_cast<int>(Type::Normal) && t != static_cast<int>(Type::Ribbon1) &&
        t != static_cast<int>(Type::Ribbon2))
        return true;
    const BlockAttribute* a = board->Attribute(t);
    if (!a || block->releaseFlag) return true;
    // The kind must allow the swap and so must this particular block; the same pairing applies to
    // the release below.
    if (!a->swapPossible || !block->swapPossibleCustom) return true;
    return !a->releasePossible || block->releasePossibleStop;
}

// Switches target choosing on or off and sparkles just the blocks that may be chosen. It leaves
// stopFlag alone, so the caller has to stop or release the board.
void StageModeManager::SetSkillTargetSelect(bool flag) {
    skillTargetSelect = flag;
    BlockManager* board = blockManager.get();
    if (!board) return;
    for (const engine::Ref<Block>& ref : board->blocks) {
        Block* b = ref.get();
        if (CheckNotSkillTargetBlock(b)) continue;
        engine::media::ParticleSystem* p = b->bonusParticle.get();
        if (!p) continue;
        if (flag) {
            p->material = board->slowBlockExplosionMaterial;
            p->Play();
        } else {
            p->Stop();
        }
    }
}

void StageModeManager::CallCat() {
    if (skillEnd || resultFlag || useHammerFlagValue || shuffleAnime || !mstSkill || !callOK) return;
    const SaveData* save = SaveData::instance.get();
    // During the cool time a call costs diamonds, so a balance that is too low leads to the shop
    // before anything is asked.
    if (coolTime && save && save->data.diamondPoint < Price(buySkillButton)) {
        OpenShopStopped();
        return;
    }
    // skillOK goes up when the dog is waiting at home in Stroke; until then, or while a skill is
    // running, the call is ignored.
    if (!skillOK || skillStart) return;
    BlockManager* board = blockManager.get();
    // Calling the dog a second time while a target is being chosen cancels the choice and lets
    // play go on.
    if (skillTargetSelect) {
        SetSkillTargetSelect(false);
        if (board) board->stopFlag = false;
        return;
    }
    if (MessageWindow* w = skillCheckWindow.get()) w->Open();
    if (board) board->stopFlag = true;
}

void StageModeManager::CheckYes() {
    MessageWindow* window = skillCheckWindow.get();
    BlockManager* board = blockManager.get();
    const SaveData* save = SaveData::instance.get();
    if (!mstSkill || !board) {
        if (window) window->Close();
        return;
    }
    if (coolTime && save && save->data.diamondPoint < Price(buySkillButton)) {
        // Diamonds spent since the dog was called.
        if (window) window->Close();
        OpenShopStopped();
        return;
    }
    if (skillTargetRandom) {
        // A power of 0 or 1 still asks for one block; a power of 4 asks for four.
        const int n = mstSkill->power >= 2 ? mstSkill->power : 1;
        // The two flags are set for block numbers 3 and 4, the ones SkillBlockType maps to
        // LineYRelease and LineXRelease.
        std::optional<std::vector<Block*>> found = board->GetNormalBlock(n, mstSkill->block == 3, mstSkill->block == 4);
        skillTargetBlock.clear();
        if (found)
            for (Block* b : *found) skillTargetBlock.emplace_back(b);
        // With no suitable block the skill is not started and nothing is charged; the window just
        // closes.
        if (!skillTargetBlock.empty()) {
            Debug::Log("どっかーん！！");
            SkillStart();
        } else {
            Debug::Log("対象ブロックがありません！！");
        }
    } else {
        // The player picks the target: UpdateSkillCat reads the tap while the board stays stopped.
        SetSkillTargetSelect(!skillTargetSelect);
        board->stopFlag = true;
    }
    // Closed last, when skillStart or skillTargetSelect is already up, so that
    // StopFinishCheckWindow does not restart play.
    if (window) window->Close();
}

void StageModeManager::SkillStart() {
    CatManager* cat = skillCat.get();
    // The dog runs to the first target alone, though SkillEffect later treats every one in the
    // list.
    if (skillTargetBlock.empty() || !skillTargetBlock.front() || !cat) return;
    Vector3 p = skillTargetBlock.front()->transform().localPosition;
    // The banner's offset is taken off the block's position: a block at (100, 200) with the banner
    // object at (0, 50) sends the dog to (100, 150).
    if (BannerAdBalance* banner = bannerAdBalance.get()) p = p - banner->transform().localPosition;
    cat->SetTouchVelocity(p, false);
    // On arrival the dog digs, and UpdateSkillCat applies the skill when the digging is over.
    SetArrival(*cat, Motion::Dig);
    cat->posStopFlag = false;
    skillStart = true;
}

void StageModeManager::UpdateSkillCat() {
    CatManager* cat = skillCat.get();
    if (!skillCatObject || !cat) return;
    const std::optional<Tbl_User_Item>& use = CatSkillSelectWindow::UseCat;
    if (!use || use->state07 <= 0) return;
    SaveData* save = SaveData::instance.get();

    if (skillRestTimeLabel && save) {
        // Looked up by the same pair, item_id and state03, under which SkillEffect stores the cool
        // time.
        const float c = save->GetSkillCoolTime(use->item_id, use->state03);
        coolTime = c > 0;
        SetText(skillRestTimeLabel, coolTime ? CoolTimeText(c) : std::string());
    } else {
        coolTime = false;
    }
    SetShown(skillPriceObject.get(), coolTime);
    SetText(skillPriceLabel, "x" + std::to_string(Price(buySkillButton)));
    // The labels above keep running after this flag is set; the dog and the tap handling do not.
    if (skillEnd) return;

    // Targets are set and the dog is neither running nor digging any more, so this is the moment
    // to apply the skill.
    if (!skillTargetBlock.empty() && !Moving(cat->motionType)) {
        SkillEffect();
        return;
    }
    // The dog is back in its waiting motion: it may be called again and is held in place.
    if (cat->motionType == Motion::Stroke) {
        skillOK = true;
        cat->posStopFlag = true;
    }
    MessageWindow* window = skillCheckWindow.get();
    // The tap counts only once the check window is gone, so the press that answers it does not
    // also pick a block beneath it.
    if (skillTargetSelect && !(window && window->GetWindowActiveInHierarchy()) && TouchEnded()) {
        Block* b = TappedBlock(engine::input::Input::pointerPosition());
        skillTargetBlock.clear();
        if (b && !CheckNotSkillTargetBlock(b)) {
            SetSkillTargetSelect(false);
            if (coolTime && save && save->data.diamondPoint < Price(buySkillButton)) {
                // Choosing is over, so its stop is lifted first; the shop then sets its own.
                if (BlockManager* board = blockManager.get()) board->stopFlag = false;
                OpenShopStopped();
            } else {
                skillTargetBlock.emplace_back(b);
                SkillStart();
            }
        }
    }
    // A result ends the choosing and closes the question, so neither is left open over the result
    // window.
    if (resultFlag) {
        SetSkillTargetSelect(false);
        if (window) window->Close();
    }
}

void StageModeManager::SkillEffect() {
    CatManager* cat = skillCat.get();
    SaveData* save = SaveData::instance.get();
    BuyDiamondButton* buy = buySkillButton.get();
    // Copied, so the values stay the same through the payment and the log even if the selection
    // changes.
    const std::optional<Tbl_User_Item> use = CatSkillSelectWindow::UseCat;
    std::vector<engine::Ref<Block>> targets;
    // Takes the targets and empties the member in one step, so that the next update does not apply
    // the skill to them again.
    targets.swap(skillTargetBlock);

    bool applied = false;
    bool shop = false;
    if (save && buy && use && mstSkill) {
        const int price = Price(buySkillButton);
        if (coolTime && save->data.diamondPoint < price) {
            // Diamonds spent while the dog ran: nothing is applied or paid.
            shop = true;
            OpenShopStopped();
        } else {
            // Payment, log, cool-down and save are one stored action; the log leaves after it.
            SaveScope scope(save);
            // Free when the cool time has run out; otherwise the price is taken and the use is
            // logged as Buy instead of Use.
            if (coolTime) save->data.diamondPoint -= price;
            const auto itemId = coolTime ? BuyDiamondWindow::ItemId::Buy : BuyDiamondWindow::ItemId::Use;
            buy->BuySuccessSkill(*mstSkill, *use, stageNo, false, itemId);
            // The skill's time is multiplied by 60 before it is stored: 30 is passed on as 1800.
            save->UseSkill(use->item_id, use->state03, mstSkill->time * 60);
            (void)save->Save();
            applied = scope.Commit();
            if (!applied) Debug::LogError("StageModeManager: the skill could not be stored; nothing was applied");
        }
    }
    if (applied) {
        // Blocks are changed only after the commit; a target that has vanished in the meantime is
        // skipped.
        const int k = SkillBlockType(mstSkill->block);
        for (const engine::Ref<Block>& ref : targets) {
            Block* b = ref.get();
            if (!b) continue;
            if (k < 0) {
                b->ReleaseTweenStart();
            } else if (skillTypeChange) {
                b->TypeChangeTweenStart(k, false);
            } else {
                // The kind is set directly and the release follows at once, so the block goes off
                // as its new kind instead of staying on the board as one.
                b->type = k;
                b->ReleaseTweenStart();
            }
        }
    }
    // Reset whether or not the skill was applied. skillOK stays down until UpdateSkillCat sees the
    // dog back in Stroke, which the last two statements arrange by sending it home.
    skillStart = false;
    skillOK = false;
    cat->posStopFlag = false;
    // The shop keeps the board stopped until it is left.
    if (!shop)
        if (BlockManager* board = blockManager.get()) board->stopFlag = false;
    if (GameObject* home = offsetObject.get()) cat->SetTouchVelocity(home->transform().localPosition, false);
    SetArrival(*cat, Motion::Stroke);
}

void StageModeManager::StopFinishCheckWindow() {
    // A closing check window restarts play only when nothing else holds the board: no result, no
    // target choice, no running skill, strike or shuffle.
    if (resultFlag || skillTargetSelect || skillStart || hammerAnimeFlag || shuffleAnime) return;
    StopFinish();
}

// ---- Shuffle.

void StageModeManager::UpdateShuffle() {
    const SaveData* save = SaveData::instance.get();
    // As with the hammer, the price replaces the count when the stock is empty.
    if (save && save->data.shuffleNum <= 0) {
        if (engine::ui::Label* l = restShuffleLabel.get()) SetShown(l->gameObject(), false);
        SetText(shufflePriceLabel, "x" + std::to_string(Price(buyShuffleButton)));
        SetShown(shufflePriceObject.get(), true);
    } else if (save) {
        if (engine::ui::Label* l = restShuffleLabel.get()) SetShown(l->gameObject(), true);
        SetText(restShuffleLabel, "x" + std::to_string(save->data.shuffleNum));
        SetShown(shufflePriceObject.get(), false);
    }
}

void StageModeManager::OnClickShuffleButton() {
    // One item at a time: the shuffle cannot be called during a skill, with the hammer armed or
    // over a result.
    if (skillTargetSelect || skillStart || resultFlag || useHammerFlagValue || shuffleAnime) return;
    const SaveData* save = SaveData::instance.get();
    if (!save) return;
    if (save->data.shuffleNum <= 0 && save->data.diamondPoint < Price(buyShuffleButton)) {
        OpenShopStopped();
        return;
    }
    if (MessageWindow* w = shuffleCheckWindow.get()) w->Open();
    // Stopped while the question is open, so the board cannot change before the answer.
    if (BlockManager* board = blockManager.get()) board->stopFlag = true;
}

void StageModeManager::CheckYesShuffle() {
    // A second Yes while the blocks are already moving must not pay again.
    if (shuffleAnime) return;
    SaveData* save = SaveData::instance.get();
    BuyDiamondButton* buy = buyShuffleButton.get();
    MessageWindow* window = shuffleCheckWindow.get();
    if (!save || !buy) return;
    const int price = Price(buyShuffleButton);
    if (save->data.shuffleNum <= 0 && save->data.diamondPoint < price) {
        if (window) window->Close();
        OpenShopStopped();
        return;
    }
    bool paid = false;
    {
        // The inner block ends the scope before the window closes and the animation starts; the
        // use count and the payment are stored together.
        SaveScope scope(save);
        ++save->data.itemUseTotal;
        paid = PayFromStock(save->data.shuffleNum, *buy, price) && scope.Commit();
    }
    // Marked first, so that the window's dismissal does not let the board run under the shuffle.
    shuffleAnime = paid;
    if (window) window->Close();
    if (!paid) {
        Debug::LogError("StageModeManager: the shuffle could not be stored; the board stays as it is");
        return;
    }
    ShuffleAnimeStart();
}

void StageModeManager::ShuffleAnimeStart() {
    // Raised here as well, because the method can also be called by name without passing through
    // CheckYesShuffle.
    shuffleAnime = true;
    BlockManager* board = blockManager.get();
    if (!board) {
        ShuffleAnimeReturnMoveEnd();
        return;
    }
    const std::vector<Block*> list = board->GetColorBlock();
    board->InitHint();
    // With no block to move, no tween would report an end, so the closing step is called directly
    // to release the board.
    if (list.empty()) {
        ShuffleAnimeReturnMoveEnd();
        return;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        Block* b = list[i];
        if (engine::ui::Sprite* s = b->sprite.get()) s->SetDepth(20);
        if (engine::ui::Sprite* s = b->hideSprite.get()) s->SetDepth(20);
        const Vector3 at = b->transform().localPosition;
        const bool last = i + 1 == list.size();
        // Negating the block's own position gathers them all at one point: a block at (120, -80)
        // moves its picture by (-120, 80). Starts are staggered by index and all moves last
        // equally long, so the last index also finishes last and may carry the report.
        ShuffleMove(b, {-at.x, -at.y, 0}, ShuffleMoveTime, static_cast<float>(i) * ShuffleDelayTime,
                    last ? "ShuffleAnimeMoveEnd" : nullptr, gameObject());
    }
}

void StageModeManager::ShuffleAnimeMoveEnd() {
    BlockManager* board = blockManager.get();
    if (!board) {
        ShuffleAnimeReturnMoveEnd();
        return;
    }
    // The blocks are rebuilt while they lie gathered at the centre, and the list is fetched only
    // afterwards because it may hold other blocks than before.
    board->CreateBlocks();
    const std::vector<Block*> list = board->GetColorBlock();
    if (list.empty()) {
        ShuffleAnimeReturnMoveEnd();
        return;
    }
    for (std::size_t a = 0; a < list.size(); ++a) {
        // Runs backwards, so the block gathered last leaves first; list[0] is the last to start
        // and carries the report.
        Block* b = list[list.size() - 1 - a];
        const bool last = a + 1 == list.size();
        // A zero offset puts the picture back on its block's own cell.
        ShuffleMove(b, {0, 0, 0}, ShuffleReturnMoveTime, static_cast<float>(a) * ShuffleReturnDelayTime,
                    last ? "ShuffleAnimeReturnMoveEnd" : nullptr, gameObject());
    }
}

void StageModeManager::ShuffleAnimeReturnMoveEnd() {
    if (BlockManager* board = blockManager.get()) {
        const Block* base = board->blockBase.get();
        // The gathering raised the depths to 20; they return to those of the board's template
        // block, or to 0 where it has no such sprite.
        const int spriteDepth = base && base->sprite ? base->sprite->depth() : 0;
        const int hideDepth = base && base->hideSprite ? base->hideSprite->depth() : 0;
        for (Block* b : board->GetColorBlock()) {
            if (engine::ui::Sprite* s = b->sprite.get()) s->SetDepth(spriteDepth);
            if (engine::ui::Sprite* s = b->hideSprite.get()) s->SetDepth(hideDepth);
        }
    }
    // Called directly, because StopFinishCheckWindow would refuse while shuffleAnime is still up.
    StopFinish();
    shuffleAnime = false;
}

// The hammer and shuffle chains run through these names, so an entry dropped here breaks its chain
// and can leave the board stopped.
void StageModeManager::RegisterItemMessages(engine::MessageTable& t) {
    t.Add("OnClickHammerButton", &StageModeManager::OnClickHammerButton);
    t.Add("SetHammerBigAnime", &StageModeManager::SetHammerBigAnime);
    t.Add("SetHammerSmallAnime", &StageModeManager::SetHammerSmallAnime);
    t.Add("HammerAnimeFinishMoveAnime", &StageModeManager::HammerAnimeFinishMoveAnime);
    t.Add("HammerAnimeFinish", &StageModeManager::HammerAnimeFinish);
    t.Add("BuySuccessHammer", &StageModeManager::BuySuccessHammer);
    t.Add("OnClickRainbowButton", &StageModeManager::OnClickRainbowButton);
    t.Add("OpenDiamondShopWindow", &StageModeManager::OpenDiamondShopWindow);
    t.Add("CallCat", &StageModeManager::CallCat);
    t.Add("CheckYes", &StageModeManager::CheckYes);
    t.Add("SkillStart", &StageModeManager::SkillStart);
    t.Add("StopFinishCheckWindow", &StageModeManager::StopFinishCheckWindow);
    t.Add("OnClickShuffleButton", &StageModeManager::OnClickShuffleButton);
    t.Add("CheckYesShuffle", &StageModeManager::CheckYesShuffle);
    t.Add("ShuffleAnimeStart", &StageModeManager::ShuffleAnimeStart);
    t.Add("ShuffleAnimeMoveEnd", &StageModeManager::ShuffleAnimeMoveEnd);
    t.Add("ShuffleAnimeReturnMoveEnd", &StageModeManager::ShuffleAnimeReturnMoveEnd);
}
