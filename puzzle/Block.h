#pragma once
// One board cell. A cell's Block never changes place: a move exchanges the contents of two cells
// (kind, colour, life...) and animates the pictures from where they were.
//
// Properties are a getter of the property's name and a setter Set<Name>; plain ones are fields.
// Split by concern: Block.cpp (state, kind, life, appearance), Block_Motion.cpp (idle wobble,
// fall, refused-swap bounce, emitter material, loop plate frames, lock mark easing),
// Block_Release.cpp, Block_Special.cpp (special effects and swap combinations).
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/tween/tween.h"
#include "puzzle/BlockAttribute.h"
#include "puzzle/BlockManager.h"

namespace engine::media {
class ParticleSystem;
}
namespace engine::ui {
class Sprite;
}

class Block : public engine::Behaviour {
    ENGINE_COMPONENT(Block)
public:
    using Status = BlockStatus;
    using Attribute = BlockAttribute;

    static void RegisterMessages(engine::MessageTable& t);

    // ---- Fields, in declaration order.
    engine::Ref<BlockManager> blockManager;
    int indexX = 0;
    int indexY = 0;
    // Scratch value shared by all blocks.
    static inline engine::Vector3 pos;
    Status statusValue = Status::Wait;
    bool swapSuccess = false;  // the running swap is a legal one
    float swapTimer = 0;       // seconds into a refused swap's motion
    engine::Ref<Block> swapBlock;
    engine::Vector3 blockPosValue;  // offset of the picture from the cell's place
    float posMoveY = 0;             // falling speed, units per second
    engine::tween::Settings tweenSwapTable;
    engine::tween::Settings tweenSwapLineTable;
    int waitAnimationType = -1;
    float waitAnimationTimer = 0;
    float fallWaitTimer = 0;  // delay before a fall starts moving
    static constexpr float waitRotateZ = 15;
    static constexpr float waitScale1 = 0.055f;
    static constexpr float waitScale2 = 0.277f;
    static constexpr float waitScale3 = 0.018f;
    std::vector<engine::Vector3> nadareMoveList;  // world path of a diagonal slide
    bool releaseFlag = false;
    engine::tween::Settings tweenScaletable;
    engine::tween::Settings tweenRotatetable;
    bool xReleaseFlag = false;
    int specialCreateSameXType = -1;
    static constexpr int RandomReleaseNum = 7;
    bool bombReleaseFlag = false;
    bool nineBombFlag = false;
    int type = 0;  // a BlockManager::Type value
    engine::Ref<engine::ui::Sprite> sprite;
    int blockColor = 0;
    int changeType = 0;      // kind the block becomes at the end of its release
    int changeTypeTemp = 0;  // pending kind change; 0 none
    engine::Ref<engine::GameObject> background;
    engine::Ref<engine::ui::Sprite> hideSprite;  // the overlay, 2 units nearer the viewer
    engine::Ref<engine::GameObject> life;
    engine::Ref<engine::GameObject> lifeValue;  // its x scale is the fraction of life left
    int lifePoint = 0;
    int timeBombCount = 0;  // moves left on a countdown; −1 none
    bool catchForgive = true;
    engine::Ref<engine::media::ParticleSystem> particle;
    engine::Ref<engine::media::ParticleSystem> bonusParticle;
    engine::Ref<engine::media::ParticleSystem> bigParticle;
    bool particleFlagValue = true;
    engine::Ref<engine::ui::Sprite> plateSprite;
    engine::Ref<engine::media::ParticleSystem> plateExplosion;
    int plateLife = 0;
    bool loopPlateFlag = false;
    float loopAnimeTimer = 0;
    static constexpr float LoopAnimeTime = 0.1f;  // seconds per loop plate frame
    int loopAnimeIndex = 0;
    bool loopInit = false;
    engine::Ref<engine::ui::Sprite> lock2Sprite;
    bool lock2FlagValue = false;
    int lock2AngleTypeValue = 0;  // the lock mark's angle in quarter turns, 0 to 3
    engine::Ref<engine::ui::Sprite> lineSprite;
    engine::Ref<engine::ui::Sprite> lineXSprite;
    engine::Ref<engine::ui::Sprite> lineYSprite;
    bool lineFlagValue = false;
    bool lineXFlag = false;
    bool lineYFlag = false;
    bool lineDispFlag = false;
    engine::Ref<engine::GameObject> blackHoleObject;
    engine::Ref<engine::GameObject> moveObject;  // shrinks and turns in a black hole
    bool blackHoleAnimeFlag = false;
    static constexpr float blackHoleScaleTime = 0.5f;
    static constexpr float blackHoleRotValue = 180;
    static constexpr engine::tween::Ease sclEaseType = engine::tween::Ease::OutQuad;
    static constexpr engine::tween::Ease sclEndEaseType = engine::tween::Ease::OutBack;
    static constexpr engine::tween::Ease rotEaseType = engine::tween::Ease::Linear;
    engine::Vector3 defaultScaleMoveObject;
    BlockManager::Type blackHoleChangeType = BlockManager::Type::Normal;
    engine::Ref<engine::ui::Sprite> rebornLockSprite;
    int rebornCount = 0;  // reborn-lock stage 0 to 3; 3 is a full lock
    bool rebornLockFlag = false;
    bool fallFlagCustom = true;
    bool swapPossibleCustom = true;
    bool releasePossibleStop = false;
    bool sideReleaseFlagStop = false;
    bool sameCheckFlagStop = false;
    bool specialTypeChange = false;
    bool lockDoorFlag = false;   // the plate picture shows a lock door
    int colorFlower = 0;         // a colour seed's colour + 1; 0 not a colour seed
    bool swapComboWait = false;  // its swap combinations wait for the partner's animation to end

    // ---- Start.
    void OnFirstFrame() override;
    void InitMove();
    void InitRelease();
    void InitPlate();
    void InitLock2();
    void InitBlackHole();
    void InitRebornCount();

    // ---- Properties.
    Status status() const { return statusValue; }
    // Any value but Swap stops the picture's tweens; Fall arms the 0.1 s start delay.
    void SetStatus(Status value);
    engine::Vector3 blockPos() const { return blockPosValue; }
    // Moves the picture there and the overlay to the same x, y with z 2 less.
    void SetBlockPos(engine::Vector3 value);
    float blockPosX() const { return blockPosValue.x; }
    float blockPosY() const { return blockPosValue.y; }
    float blockPosZ() const { return blockPosValue.z; }
    void SetBlockPosX(float x);
    void SetBlockPosY(float y);
    void SetBlockPosZ(float z);
    bool particleFlag() const { return particleFlagValue; }
    void SetParticleFlag(bool value) { particleFlagValue = value; }
    bool lock2Flag() const { return lock2FlagValue; }
    void SetLock2Flag(bool value);
    int lock2AngleType() const { return lock2AngleTypeValue; }
    void SetLock2AngleType(int value);
    // The lock allows vertical swaps (same column) when the angle type is even.
    bool lock2IsXFlag() const { return lock2AngleTypeValue % 2 == 0; }
    void SetLock2IsXFlag(bool value);
    bool lineFlag() const { return lineFlagValue; }
    void SetLineFlag(bool value);
    int RebornCount() const { return rebornCount; }

    // ---- Kind, colour, life.
    void ChangeBlockColor(int color);
    void SetType(int type_);
    void SetType(int type_, bool spriteChangeFlag, bool initLifeFlag);
    void SetLife(int point);
    // SetLife(lifePoint + point).
    void AddLife(int point);
    void SetLineSprite();
    // A Normal block, then each kind with an auto-create chance may take it (a later kind wins).
    void TypeRandom();
    void TypeChangeTweenStart(int changeType_);
    void TypeChangeTweenStart(int changeType_, bool specialReleaseFlag);
    void TypeChangeTweenEnd() {}
    void ResetTweenStart();
    void ResetTweenEnd();

    // ---- Plates, locks, doors.
    void UpdatePlateSprite();
    void SetPlateLife(int point);
    // A release breaks one layer of a plate (point −1) and toggles a loop plate lit or unlit.
    void AddPlateLife(int point);
    // Sets the reborn lock stage, clamped to 0..3; at 3 the cell is locked.
    void SetRebornCount(int value);
    bool Lock2SwapSuccessCheck(Block* swapBlock_) const;
    static bool Lock2SwapSuccessCheck(Block* blockA, Block* blockB);
    void SetLockDoorSprite(const std::string& spriteName);

    // ---- Motion.
    void OnFrame() override;
    void OnFixedStep() override;
    void UpdateMove();
    void UpdateParticle();
    void UpdateLoopPlateAnimation();
    void UpdateLock2();
    // Starts this block's swap animation with swapBlock_ (the short form: ease-in-out cubic, no
    // conveyor, no wrap, no slide). The picture is drawn where the content came from; a legal swap
    // moves it home in swapTime, a refused one bounces toward the partner and back.
    void SwapStart(Block* swapBlock_, bool swapSuccess_);
    // lineFlag_: the conveyor arrow moves along; lastFlag: the content came from lastPos (a block
    // that wraps round a conveyor); nadare: a diagonal slide along path (world points).
    void SwapStart(Block* swapBlock_, bool swapSuccess_, engine::tween::Ease ease, bool lineFlag_, bool lastFlag,
                   engine::Vector3 lastPos, bool nadare, const std::vector<engine::Vector3>& path);
    // End of a swap animation: the tween's completion, or the end of a refused swap's bounce.
    void SwapFinish();
    // Dog food on an exit leaves the board.
    void ClearBlockTweenStart();
    void ClearBlockTweenEnd() {}

    // ---- Release (Block_Release.cpp).
    // Releases this block: a hit that leaves life only damages it. specialReleaseFlag also sets
    // off its special effect; forcing skips the releasability and status tests.
    void ReleaseTweenStart(bool specialReleaseFlag, bool forcing);
    void ReleaseTweenStart() { ReleaseTweenStart(true, false); }
    // The end of the block's release effect (ReleaseEffect.TweenEnd): the finish action of the kind the
    // block has now, if any.
    void ReleaseTweenEnd();

    // ---- Special blocks and combinations (Block_Special.cpp).
    // The block's own special effect by its kind: row, column, own colour, the colour of its last
    // swap partner, 3 x 3, random blocks, the four neighbours. Hit blocks are released with their
    // own effects; a stone ends a line or the plus and shields what lies behind it.
    void SpecialRelease();
    // Turns block and the plain blocks of the 3 x 3 around it into auto bombs (a bomb pair).
    void NineBomb(Block* block);
    // A stone that a special may still break.
    static bool CheckStone(Block* block);
    // The block of a cell; null outside the board.
    Block* GetBlock(int x, int y) const;
    // A key that reached the bottom is sent round again.
    void CheckKeyBottom();

    // ---- The swallow by a black hole (Block_BlackHole.cpp): steps chained by tween completions.
    void StartBlackHoleTween(engine::GameObject* blackHoleObject_, BlockManager::Type changeType_);
    void BlackHoleTweenFirst();
    void MoveObjectTweenScaleEnd();
    void MoveObjectTweenRotateEnd();
    void BlackHoleTweenRotateEnd();
    void EndBlackHoleTween();
    // The new look: a random colour, the hole's kind (a lock stays a lock).
    void ChangeOtherColorType();
    // Shrinks the hole object away; nothing calls it.
    void BlackHoleTweenScaleEnd();

    // The rule record of this block's kind, or null while the board has no table.
    const Attribute* attribute() const {
        BlockManager* board = blockManager.get();
        return board ? board->Attribute(type) : nullptr;
    }

private:
    void ApplyBlockPos();
    // The combinations a finished swap sets off with its partner (SwapFinish), once both blocks
    // of a pair are at rest.
    void SwapCombos();
    void RunSwapCombos();
};
