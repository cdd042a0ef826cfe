#pragma once
// The board of the play scene: the grid of cells (one Block each, row 0 at the top), the rule table
// of the block kinds, the objective counters the board can see, the working state of the turn
// machinery and the scene's windows, templates and materials.
//
// Split by concern:
//   BlockManager.cpp              the model and its accessors
//   BlockManager_Attributes.cpp   the rule table as data
//   BlockManager_LayoutCodes.cpp  the layout codes and the layout decoder
//   BlockManager_Create.cpp       the build from a stage record, start-up, the move guarantee
//   BlockManager_Checks.cpp       run and swap legality checks
//   BlockManager_Turn.cpp         the per-frame step and the player's input
//   BlockManager_Judge.cpp        waiting for rest and finding the runs
//   BlockManager_Release.cpp      the release wave and its scoring
//   BlockManager_Refill.cpp       the refill and the diagonal slide
//   BlockManager_Queries.cpp      the stage flow's questions, the random special, the moves-left banner
// and the cell's own behaviour in Block.cpp, Block_Motion.cpp, Block_Release.cpp, Block_Swap.cpp.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/engine.h"
#include "engine/core/enum_names.h"
#include "engine/core/static_reset.h"
#include "foundation/core/CallMethod.h"
#include "puzzle/Array2D.h"
#include "puzzle/BlockAttribute.h"
#include "stage/LockDoor.h"

namespace engine::media {
class Material;
class ParticleSystem;
}  // namespace engine::media
namespace engine::ui {
class Sprite;
}
namespace engine::input {
class Camera;
}
class Block;
class BlackHole;
class BossGauge;
class BreathMoveColor;
class DamageEffect;
class LineReleaseEffect;
class LockDoor;
class MessageWindow;
class NineReleaseEffect;
class RainbowBlockEffect;
class ReleaseEffect;
class StageModeManager;
class TimeBombBlockEffect;
class TimeGauge;
class TypeChangeEffect;

class BlockManager : public engine::Behaviour {
    ENGINE_COMPONENT(BlockManager)
public:
    // The block kinds: the index of the rule table, also the item ids of the pre-stage items.
    enum class Type : int {
        Normal = 0,
        Slow = 1,
        SameColorRelease = 2,
        AutoReleaseSameColorRelease = 3,
        Bomb = 4,
        AutoReleaseBomb = 5,
        LineXRelease = 6,
        LineYRelease = 7,
        AutoReleaseLineXRelease = 8,
        AutoReleaseLineYRelease = 9,
        CrossRelease = 10,
        AutoReleaseCrossRelease = 11,
        AddTime = 12,
        Clear = 13,
        Hinder = 14,
        Hinder2 = 15,
        Empty = 16,
        Lock = 17,
        Hide = 18,
        Wall = 19,
        SameColorReleaseBox = 20,
        Enemy1 = 21,
        RandomBox = 22,
        SpecialBlockToHinder = 23,
        AutoColorChangeBlock = 24,
        Enemy2 = 25,
        Enemy1_Boss = 26,
        Enemy2_Boss = 27,
        ColorEnemy = 28,
        ColorEnemy2 = 29,
        ColorEnemyBoss1 = 30,
        ColorEnemyBoss2 = 31,
        ColorEnemyBoss3 = 32,
        ColorEnemyBoss4 = 33,
        ColorEnemyBoss5 = 34,
        EatBlock = 35,
        RandomRelease = 36,
        RestTouchTimeBomb3 = 37,
        RestTouchTimeBomb5 = 38,
        RestTouchTimeBomb7 = 39,
        RestTouchEnemy = 40,
        EatCreateBlock = 41,
        Seed = 42,
        Sprout = 43,
        Flower = 44,
        Ribbon1 = 45,
        Ribbon2 = 46,
        LockDoor = 47,
        LockDoorKey = 48,
        Stone = 49,
        StoneBreak = 50,
        PlusRelease = 51,
        Total = 52,
    };
    // The kinds by name, as logs print them and item names parse.
    static const engine::EnumNames<Type>& TypeNames();

    // Indexes of spriteNamesRebornLock (by lock count), spriteNamesSeed and spriteNamesRibbon.
    enum class RebornLockType : int { Break = 0, Wait = 1, Half = 2, Normal = 3, Total = 4 };
    enum class SeedType : int { Seed = 0, Sprout = 1, Flower = 2, Total = 3 };
    enum class RibbonType : int { Life1 = 0, Life2 = 1, Total = 2 };

    // One door cell of a lock door.
    struct DoorBlock {
        engine::Ref<Block> block;
        int refNum = 0;
        DoorBlock(Block* block_, int refNum_);
    };
    // A line conveyor (moveX: its row moves, else its column; move +1 or −1) or a ring conveyor
    // around block (moveX: clockwise on screen; move: the ring's radius 1 to 4).
    struct LineBlock {
        engine::Ref<Block> block;
        bool moveX = false;
        int move = -1;
        LineBlock(Block* block_, bool moveX_, int move_);
    };

    // ---- Named constants.
    static inline const std::string lockDoorSpriteName = "block_38_2";
    static inline const std::string lockDoorKeySpriteName = "block_38_3";
    static inline const std::string scoreLockDoorSpriteName = "block_39_1";
    static inline const std::string stoneSpriteName = "block_40_1";
    static inline const std::string stoneBreakSpriteName = "block_40_2";
    static constexpr float swapTime = 0.175f;   // seconds
    static constexpr float gravity = -3000.0f;  // units per second squared
    static constexpr float bossGaugeSpanX = 90.0f;
    static constexpr float BlackHoleMoveTimeMin = 1.0f;
    static constexpr float BlackHoleMoveTimeAdd = 9.0f;
    static constexpr float BlackHoleMoveSpeed = 100.0f;
    static constexpr float BlackHoleRotSpeed = 2.5f;
    static constexpr float WallX = 240.0f;
    static constexpr float WallY = 400.0f;
    static constexpr int EventBlockTotal = 9;

    // ---- Static state: it outlives the scene.
    // The endless event's board size; its server values replace them.
    static inline int EventStageWidth = 9;
    static inline int EventStageHeight = 9;
    // The pre-stage items chosen on the stage map, consumed and emptied by the next build.
    static inline std::vector<Type> startCreateBlocks;
    ENGINE_STATIC_RESET_MEMBER([] {
        EventStageWidth = 9;
        EventStageHeight = 9;
        startCreateBlocks.clear();
    });

    // ---- Board size and geometry.
    int blockTotalX = 9;
    int blockTotalY = 11;
    float blockOffsetX = 10;  // cell pitch in local units
    float blockOffsetY = 10;
    float blockCreateHeight = 180;               // height above the board at which new blocks start
    engine::Ref<engine::GameObject> blockScale;  // its local scale sizes the whole board
    // blocks(y, x); not allocated until the first build.
    Array2D<engine::Ref<Block>> blocks;

    // ---- Colours and runs.
    int blockColorTotal = 5;
    int blockReleaseCount = 5;  // minimum run length of a match
    std::vector<int> colorList;

    // ---- Rule table and pictures.
    std::vector<BlockAttribute> blockAttributeList;
    std::vector<std::string> spriteNamesValue{"block_1_1", "block_2_1", "block_3_1", "block_4_1", "block_5_1"};
    std::vector<std::string> spriteNamesValue2{"block_1_2", "block_2_2", "block_3_2", "block_4_2", "block_5_2"};
    std::vector<std::string> spriteNamesClearBlock{"block_8_1", "block_9_1", "block_10_1"};
    std::vector<std::string> plateSpriteNames{"block_6_1", "block_6_2"};
    std::string onSpriteNameLineXRelease = "block_18_1";
    std::string onSpriteNameLineYRelease = "block_17_1";
    std::string onSpriteNameCrossRelease = "block_14_1";
    std::string onSpriteNamePlusRelease = "block_41_1";
    std::string onSpriteNameBomb = "block_16_1";
    std::string spriteNameAddTime = "block_15_1";
    std::string spriteNameHinderBlock = "block_11_1";
    std::string spriteNameHinderBlock2 = "block_20_1";
    std::string spriteNameLockBlock = "block_12_1";
    std::string spriteNameHideBlock = "block_7_1";
    std::string spriteNameSameColorRelease = "block_19_1";
    std::string spriteNameBox = "block_22_1";
    std::string spriteNameAutoMoveBlock = "block_23_1";
    std::string spriteNameRandomBox = "block_24_1";
    std::string spriteNameSlowBlock = "block_21_1";
    std::string spriteNameSpecialBlockToHinder = "block_25_1";
    std::string spriteNameAutoLongSwapBlock = "block_26_1";
    std::string spriteNameCountDown = "num_";
    std::string spriteNameEatBlock = "block_23_1";
    std::string spriteNameEatCreateBlock = "block_31_1";
    std::string spriteNameRandomRelease = "block_30_1";
    std::string spriteNameSquareLine = "block_32_1";
    std::string spriteNameSquareLineArrow = "direction_2";
    std::string spriteNameBlackHole = "block_33_1";
    std::vector<std::string> spriteNamesRebornLock{"block_34_3", "block_34_3", "block_34_2", "block_34_1"};
    std::vector<std::string> spriteNamesSeed{"block_35_1", "block_35_2", "block_35_3"};
    std::string spriteNamesSeedNo = "35";
    std::string spriteNamesColorSeedNo = "41";
    std::vector<std::string> spriteNamesRibbon{"block_36_1", "block_36_2"};
    std::vector<std::string> spriteNamesLoopPlate{"block_37_1", "block_37_2", "block_37_3", "block_37_4",
                                                  "block_37_5", "block_37_6", "block_37_7", "block_37_8"};
    std::vector<std::string> colorEnemySpriteNames{"chara_normal_1", "chara_normal_2", "chara_normal_3",
                                                   "chara_normal_4", "chara_normal_5"};
    std::string colorEnemy2SpriteName = "chara_normal2_1";
    std::vector<std::string> colorEnemyBossSpriteNames{"chara_3", "chara_1", "chara_2", "chara_5", "chara_4"};
    std::vector<std::string> colorRestTouchTimeBombSpriteNames{"block_29_1", "block_29_2", "block_29_3", "block_29_4",
                                                               "block_29_5"};
    bool plateChangeFlag = true;  // plates are shown and counted
    // Read-only; only specialBlockScale2 is used.
    static constexpr engine::Vector3 specialBlockScale{67, 67, 1};
    static constexpr engine::Vector3 specialBlockScale2{90, 90, 1};
    static constexpr engine::Vector3 specialBlockScale3{30, 40, 1};

    // ---- Materials (scene): burst materials by colour, index 5 the eaters'.
    std::vector<engine::Ref<engine::media::Material>> particleMaterials;
    engine::Ref<engine::media::Material> sameColorReleaseParticeMaterial;
    engine::Ref<engine::media::Material> plateExplosionMaterial;
    engine::Ref<engine::media::Material> hinderExplosionMaterial;
    engine::Ref<engine::media::Material> hinder2ExplosionMaterial;
    engine::Ref<engine::media::Material> lockExplosionMaterial;
    engine::Ref<engine::media::Material> boxExplosionMaterial;
    engine::Ref<engine::media::Material> autoMoveBlockExplosionMaterial;
    engine::Ref<engine::media::Material> slowBlockExplosionMaterial;
    engine::Ref<engine::media::Material> autoColorChangeBlockExplosionMaterial;
    engine::Ref<engine::media::Material> autoLongSwapBlockExplosionMaterial;
    engine::Ref<engine::media::Material> randomReleaseBlockExplosionMaterial;
    engine::Ref<engine::media::Material> flowerParticeMaterial;
    engine::Ref<engine::media::Material> stoneExplosionMaterial;

    // ---- Objective counters: the build sets them, play updates them, the stage flow reads them.
    int plateTotal = 0;
    int clearBlockATotal = 0;
    int clearBlockBTotal = 0;
    int clearBlockCTotal = 0;
    int clearBlockAExist = 0;
    int clearBlockBExist = 0;
    int clearBlockCExist = 0;
    int clearBlockExist = 0;
    int clearBlockExistMax = 0;
    int enemyTotal = 0;
    int flowerCurrent = 0;
    int flowerNeed = 0;
    int ribbonTotal = 0;
    int loopPlateTotal = 0;
    bool loopPlateExist = false;
    bool bossFlag = false;

    // ---- Build state.
    bool firstCreate = true;  // the next build is the first
    int tutorialIndex = -1;   // index of the stage's tutorial layout; −1 none
    std::vector<int> tutorialNextColor;

    // ---- Reach and hint.
    std::vector<engine::Ref<Block>> reachBlockList;
    std::vector<int> reachColorList;
    engine::Ref<Block> sideReachBlockLeft;
    engine::Ref<Block> sideReachBlockRight;
    engine::Ref<Block> lengthReachBlockUp;
    engine::Ref<Block> lengthReachBlockDown;
    bool cantSameCheckFlag = true;  // a new hint search is due
    float hintTime = 3;             // seconds
    float hintTimer = 0;
    engine::Ref<engine::ui::Sprite> hintMark;
    engine::Ref<Block> hintBlockA;
    engine::Ref<Block> hintBlockB;
    std::vector<engine::Ref<Block>> hintBlockAList;
    std::vector<engine::Ref<Block>> hintBlockBList;
    int resetBlockCount = 0;  // blocks still in the reshuffle animation
    engine::Ref<MessageWindow> stalemateTextWindow;
    bool stalemateFlag = false;
    // The stalemate message in the two text languages.
    static inline const std::string stalemateTextJp = "もう移動できません！";
    static inline const std::string stalemateTextEn = "Impossible!";

    // ---- Turn machinery.
    engine::Ref<Block> catchBlock;
    engine::Ref<Block> swapBlock;
    engine::Ref<Block> catchBlockPrev;
    engine::Ref<Block> swapBlockPrev;
    engine::Vector3 catchPos;
    float catchCurve = 0;
    int swapTotal = 0;  // swap or swallow animations running
    bool judgeFlag = false;
    int fallTotal = 0;  // blocks falling
    float fallWaitTime = 0;
    float releaseWaitTime = 0;
    float judgeSpan = 1;  // seconds
    float judgeTimer = 0;
    // Per row, the columns (as bits) of the cells at rest on an empty kind: the refill sweep's
    // slide goes only into one of them, so the blocks above none pass untried.
    std::vector<uint64_t> emptyAtRestColumns;
    float changeTime = 0;
    bool changeFlag = false;
    // Run at every wave end; the stage flow registers its scoring step here.
    engine::MethodList<void()> blockReleaseFuncs;
    float blockReleaseTime = 0.2f;
    bool releaseFlag = false;
    int releaseFinish = 0;
    int releaseTotal = 0;
    int releaseScore = 0;
    int comboCount = 0;
    std::vector<int> colorReleaseCountsValue;  // blocks released per colour
    bool eatBlockBreakFlag = false;
    int timeBlockBreakFlag = 0;
    bool stopFlag = false;
    bool swapEndFlag = false;
    engine::Vector3 vecTemp;
    int intTemp = 0;
    BlockStatus statusTemp = BlockStatus::Wait;
    engine::Ref<BossGauge> bossGaugeTemp;

    // ---- Hook lists (scene).
    std::vector<CallMethod> swapSuccessCallMethodList;
    std::vector<CallMethod> restTouchTimeBombCallMethodList;
    std::vector<CallMethod> judgeTimingCallMethodList;
    std::vector<CallMethod> comboFinishCallMethodList;

    // ---- Slow effect.
    float slowTime = 0;
    float slowTimer = 0;
    bool showSlowGauge = false;
    engine::Ref<engine::media::ParticleSystem> slowParticle;
    engine::Ref<engine::ui::Sprite> slowTimeLogo;
    engine::Ref<engine::GameObject> slowGauge;
    engine::Ref<engine::GameObject> slowUI;
    engine::Vector3 defSlowGaugeScale;

    // ---- Banner and gauges.
    engine::Ref<engine::GameObject> Moves5Left;
    bool moves5LeftFlag = false;
    engine::Ref<BossGauge> bossGaugeOriginal;
    std::vector<engine::Ref<BossGauge>> bossGauges;
    engine::Ref<engine::GameObject> missionWindowWindow;

    // ---- Conveyors and black holes.
    bool lineFlag = false;
    bool userSwapFlag = false;
    std::vector<LineBlock> lineBlockList;
    std::vector<LineBlock> squareBlockList;
    engine::Vector3 pos;
    engine::Ref<BreathMoveColor> lineMoveColor;
    engine::Ref<BlackHole> blackHoleSpriteBase;
    std::vector<engine::Ref<BlackHole>> blackHoleList;
    bool blackHoleFlag = false;
    int blackHoleNum = 0;
    int blackHoleAnimeNum = 0;

    // ---- Lock doors and keys.
    int keyCreateNum = 0;
    engine::Ref<LockDoor> lockDoorBase;
    std::vector<engine::Ref<LockDoor>> lockDoorList;
    std::vector<DoorBlock> doorBlockAll;

    // ---- Other scene references.
    engine::Ref<StageModeManager> stageModeManager;
    engine::Ref<engine::input::Camera> eyeCamera;
    engine::Ref<TimeGauge> timeGauge;
    engine::Ref<engine::GameObject> restTouch;  // the moves display
    engine::Ref<Block> blockBase;               // the template block
    engine::Ref<TypeChangeEffect> typeChangeEffect;
    engine::Ref<ReleaseEffect> releaseEffect;
    engine::Ref<LineReleaseEffect> lineXReleaseEffect;
    engine::Ref<LineReleaseEffect> lineYReleaseEffect;
    engine::Ref<NineReleaseEffect> nineReleaseEffect;
    engine::Ref<RainbowBlockEffect> rainbowBlockEffect;
    engine::Ref<DamageEffect> damageEffect;
    engine::Ref<TimeBombBlockEffect> timeBombBlockEffect;

    // ---- Item tuning.
    int addTimeBlockProbability = 0;  // copied into the AddTime rule
    float addTimeBlockBonus = 20;     // seconds added when an AddTime block is cleared
    int lineReleaseBlockProbability = 0;
    int sameColorReleaseBlockProbability = 0;
    int bombBlockProbability = 0;

    static void RegisterMessages(engine::MessageTable& t);

    // The active colour sprite set: the second one when the save state exists and its record
    // chose a block picture set other than 0.
    const std::vector<std::string>& spriteNames() const;
    const std::vector<std::string>& GetSpriteNamesRebornLock() const { return spriteNamesRebornLock; }
    const std::vector<std::string>& LoopPanelSprite() const { return spriteNamesLoopPlate; }

    // Appends, in order, every element of blockListB that is not null and not yet in blockListA;
    // returns blockListA.
    template <class T>
    static std::vector<T>& AddRangeNoContains(std::vector<T>& blockListA, const std::vector<T>& blockListB);

    // The rule record of a kind, or null for a value outside the table. Inline: every per-frame
    // step of every block looks at its kind.
    const BlockAttribute* Attribute(int type) const {
        return type < 0 || static_cast<size_t>(type) >= blockAttributeList.size()
                   ? nullptr
                   : &blockAttributeList[static_cast<size_t>(type)];
    }
    BlockAttribute* Attribute(int type) {
        return type < 0 || static_cast<size_t>(type) >= blockAttributeList.size()
                   ? nullptr
                   : &blockAttributeList[static_cast<size_t>(type)];
    }
    // Builds the rule table: one record per kind in value order, from the active colour set and
    // the scene's materials. The first build calls it.
    void CreateBlockAttributeList();

    // Builds or rebuilds the board from the current stage.
    void CreateBlocks();
    // A new boss gauge for the kind of block, shared by every block of that kind.
    void CreateBossGauge(const std::string& faceSpriteName, Block* block);
    // "num_" followed by the count: the countdown overlay of a time bomb.
    std::string GetTimeBombSprite(int timeBombCount) const;
    // True when the block cannot ride a conveyor.
    bool CheckNotLineMoveType(Block* block) const;
    // The time block's bonus: its seconds go to the stage timer.
    void AddTimeBlockBonus();
    // The flower kinds' release pictures.
    void FlowerReleaseStart(Block* block);
    void FlowerReleaseFinish(Block* block);

    // ---- The stage flow's questions and small jobs (BlockManager_Queries.cpp). Lists read the
    // grid in rows from the top, each row from the left.
    // Whether the board is at rest; with typeChangeCheck also no kind-change flash still plays.
    bool CheckFree(bool typeChangeCheck) const;
    // The specials that go off when swapped or released: colour bombs, bombs, line and cross blocks.
    std::vector<Block*> GetNotExplosionSpecialBlock() const;
    // Every run cell.
    std::vector<Block*> GetColorBlock() const;
    std::vector<Block*> GetNormalBlock() const;
    // Up to num random Normal blocks, none sharing a column (xCheck) or a row (yCheck) with one
    // chosen before; none at all without a Normal block on the board.
    std::optional<std::vector<Block*>> GetNormalBlock(int num, bool xCheck, bool yCheck) const;
    // The block whose cell projects nearest to the screen point through eyeCamera, scanning by
    // column, then row; the first of equal distances wins. With skipEmpty the cells of an empty kind
    // (holes) are passed over too. Null without a camera or blocks; distance gets the best distance
    // (1000000 when none).
    Block* NearestBlock(engine::Vector3 screen, float* distance, bool skipEmpty = false) const;
    std::vector<Block*> GetFlowerBlock() const;
    // Turns a random releasable Normal block into a bomb, a line or a colour bomb; false without one.
    bool SetSpecialBlock();
    // The moves-left banner: shown once until its animation's end calls FinishMoves5Left.
    void SetMoves5Left();
    void FinishMoves5Left();

    // ---- Board creation from a stage record (BlockManager_Create.cpp).
    // What one layout character places on its cell. A code with no entry leaves the cell a Normal
    // block without plate.
    struct LayoutCode {
        enum class Gimmick : int {
            None = 0,
            LineConveyor,  // AddLineBlock(block, moveX, move)
            RingConveyor,  // AddSquareBlock(block, moveX, move)
            BlackHole,     // SetBlackHole(holes, kind, spriteName)
            LockDoor,      // SetLockDoor(block, x, y, needScore, lockType, fieldType)
            ColorSeed,     // a Seed that needs the colour drawn for it
        };
        char32_t code = 0;
        int kind = -1;   // SetType(kind); −1 keeps the kind
        int plate = -1;  // SetPlateLife(plate); −1 leaves the plate alone
        int color = -1;  // ChangeBlockColor(color) before the kind; −1 keeps the colour
        bool rebornLock = false;
        bool loopPlate = false;
        int lock2 = -1;       // one-axis lock: 1 vertical swaps only, 0 horizontal only; −1 none
        int clearBlock = -1;  // dog food of colour 0, 1 or 2 counted; −1 none
        bool boss = false;
        bool ribbon = false;
        int flowerNeed = 0;
        int flowerCurrent = 0;
        Gimmick gimmick = Gimmick::None;
        bool moveX = false;  // conveyors
        int move = 0;
        int holes = 0;  // black holes: their number, kind and picture
        Type holeKind = Type::Normal;
        std::string spriteName;
        int needScore = 0;  // lock doors
        LockDoor::LockType lockType = LockDoor::LockType::Key;
        LockDoor::FieldType fieldType = LockDoor::FieldType::Square2;
    };
    // The table of layout codes, and the entry of one code (null for a code without effect).
    static const std::vector<LayoutCode>& LayoutCodes();
    static const LayoutCode* FindLayoutCode(char32_t code);
    // The layout text as one code per cell, read by engine/core/utf8.h. Each maximal ill-formed
    // subsequence stands for one cell of U+FFFD (no effect); invalidCount, when given, receives how
    // many there were.
    static std::u32string DecodeLayout(std::string_view layout, int* invalidCount = nullptr);
    // A stage field as a whole number: decimal digits only, within int. False for anything else.
    static bool ParseStageNumber(std::string_view text, int& value);

    // The endless board's sides the board accepts from the game server; other sizes fall back
    // to the default 9 x 9.
    static constexpr int EventStageSizeMin = 3;
    static constexpr int EventStageSizeMax = 18;
    static constexpr int EventStageSizeDefault = 9;
    static bool EventStageSizeValid(int cells) { return cells >= EventStageSizeMin && cells <= EventStageSizeMax; }

    void OnFirstFrame() override;
    // Builds the board and resets the turn machinery. The stage flow calls it too, so it runs at
    // least twice at stage start; the later calls find the grid built and only re-colour it.
    void Init();
    void InitStop();
    void InitSwap();
    void InitJudge();
    void InitCombo();
    // Ends the release wave; appends one count per colour picture (every call appends again).
    void InitBlockRelease();
    void InitSlow();
    void InitBossGauge();

    // ---- Conveyors and black holes (BlockManager_Conveyor.cpp).
    // Register a conveyor from the layout; one that would cross or touch a registered one is
    // dropped (the first wins).
    void AddLineBlock(Block* block, bool moveX, int move);
    void AddSquareBlock(Block* block, bool moveX, int move);
    // Whether a new conveyor would cross one of the other shape in list: square true means list
    // holds line conveyors and block is the centre of a new ring of radius move; false, list holds
    // rings and block is on a new line conveyor (moveX: a row).
    bool CheckSquareAndLine(const std::vector<LineBlock>& list, Block* block, bool moveX, int move, bool square);
    // The conveyor arrows, once after the first build.
    void SetLineSprite();
    void SetLineSpriteX(int y, bool left);
    void SetLineSpriteY(int x, bool up);
    void SetSquareSprite(Block* catchBlock, bool movex, int move);
    // The row arrow of one cell: left reverses it (it points right unreversed); the leading end of
    // the line gets none.
    void SetLineSpriteLeftRight(bool left, Block* block);
    // The column arrow of one cell: up (a column moving down) reverses it (it points up
    // unreversed) and gives the last row none; otherwise the first row gets none.
    void SetLineSpriteUpDown(bool up, Block* block);
    void SetSquareLineSprite(Block* block);
    // The block of the cell (null outside the board); appended to blockList when it rides.
    Block* GetAroundBlock(std::vector<Block*>& blockList, int x, int y);
    void LineMove(Block* catchBlock, bool movex, int move);
    void SquareMove(Block* catchBlock, bool movex, int move);
    // Moves every listed content one place toward the list's start, the first to the end.
    void MoveStart(const std::vector<Block*>& blockList);
    void LineSwap(Block* catchBlock_, Block* swapBlock_, bool lastFlag, engine::Vector3 firstPos);
    // Creates num black holes that turn what they swallow into changeType. Their placement, like
    // their wandering, draws from the engine's looks stream: it decides no rule.
    void SetBlackHole(int num, Type changeType, const std::string& spriteName);
    // Keep a hole within the board area, its velocity reversed at a wall; true when it was out.
    bool CheckCollisionWallX(engine::GameObject* go, float scaleHalf);
    bool CheckCollisionWallY(engine::GameObject* go, float scaleHalf);

    // ---- Lock doors, keys and flowers (BlockManager_LockDoor.cpp).
    void SetLockDoor(Block* startBlock, int x, int y, int needScore, LockDoor::LockType lockType,
                     LockDoor::FieldType fieldType);
    // Lays the doors' areas, merges touching doors into earlier ones and locks them all.
    void SetLockDoorFinish();
    void CreateLockDoorField(LockDoor* lockDoor);
    // Whether a cell of A and a cell of B are neighbours (diagonals too); a shared cell is not.
    static bool CheckNeighborBlock(const std::vector<engine::Ref<Block>>& blockListA,
                                   const std::vector<engine::Ref<Block>>& blockListB);
    static void CheckSpriteListParent(engine::Transform* parent,
                                      const std::vector<engine::Ref<engine::ui::Sprite>>& list);
    // Hides every picture whose name an earlier one of the list has.
    static std::vector<engine::Ref<engine::ui::Sprite>>& RemoveContainsName(
        std::vector<engine::Ref<engine::ui::Sprite>>& spriteList);
    void ChangeLockDoorFlag(LockDoor* lockDoor, bool lockFlag);
    void ChangeLockDoorBlock(LockDoor* lockDoor, bool lockFlag);
    // Opens the doors of lockType that keyBlock (a door cell swapped with a key) or score opens.
    void BreakDoor(Block* keyBlock, int score, LockDoor::LockType lockType);
    // At a clear or game over (true) flowers can no longer be released or damaged and plates no
    // longer change; continuing (false) restores them.
    void ResultAction(bool resultFlag);
    static constexpr float flowerPopTime = 0.3f;  // seconds

    // ---- Possible moves, reach, hints and reshuffle (BlockManager_Reach.cpp).
    // Makes sure a move exists after a build: the move test, then the reach cells of the build, then
    // the repair around any block; when none gives a move, the stalemate message. True when a move
    // exists at the end.
    bool SetReach();
    // Tries the repairs around every run cell that can move, in random order; true at the first
    // that gives a move.
    bool SetReachAbsolute();
    // The sixteen recolourings around the block at (x, y) that would line up three of its colour
    // after one swap: the twelve slant ones in random order, then the four side ones.
    bool SetReachImmediate(int x, int y);
    // One recolouring: the slant and change cells take block's colour unless that makes a run that
    // their neighbours cannot be recoloured out of. False leaves every cell as it was.
    bool CheckSlantingAndSide(Block* block, int slantX, int slantY, int changeX, int changeY, int swapX, int swapY,
                              int swapX2, int swapY2, bool exception);
    // Recolours the neighbours of centerBlock that share its colour (beyond mainBlock when the
    // neighbour is mainBlock itself, never exceptionBlock). True when one of them could not be.
    bool CheckNotExplosionColorAll(Block* centerBlock, Block* mainBlock, Block* exceptionBlock);
    // Gives blockBuff a colour that puts it in no run; true when done, false with its colour back.
    bool CheckNotExplosionColor(Block* blockBuff, Block* mainBlock);
    // Ends any hint; a new search is due.
    void InitHint();
    // The reshuffle when no move is left: every Normal block flashes and the board is coloured anew
    // (with the move guarantee). Nothing after a stalemate or while the result shows.
    void Reset();
    void DebugBlockColor() {}

    // ---- Turn end (BlockManager_TurnEnd.cpp).
    // Lets the eaters eat: at most one block per turn end. True when the eaters were examined (also
    // when there are none); false while eating rests or without a player swap.
    bool EatBlockCheck(std::vector<engine::Ref<Block>>& eatBlockList, bool eatCreateFrag);
    // Advances the rest after a time bomb went off: the turn after one, nothing counts down or eats.
    void CheckEatBlockBreakFlag();
    // Conveyors shift and black holes swallow, once per player swap (not after a combo changed kinds).
    void LineMove();
    void BlackHoleMove();

    // ---- Run and legality checks (BlockManager_Checks.cpp).
    // Whether center lies in a run of at least blockReleaseCount equal colours in its row or
    // column (the window includes center itself).
    bool SameCheck(Block* center);
    // Whether any legal swap exists on the board.
    bool SameCheckAll();
    // The block at (x, y) when it takes part in runs; null otherwise, also outside the board.
    Block* CheckSameCheckBlock(int x, int y);
    // The block at (x, y) when it can be swapped; null otherwise, also outside the board.
    Block* CheckswapPossible(int x, int y);
    // Offers (x, y) as a reach cell that should take color: kept once, and only when its block
    // takes part in runs and can be swapped.
    void CheckSameCheckAndSwapPossibleBlockAdd(int color, int x, int y);
    // Whether swapping the two is a legal move: both can move, and the swap makes a run or is a
    // listed pair (specials, door and key). Leaves both cells as they were.
    bool SwapSuccess(Block* blockA, Block* blockB);
    // Exchanges the two cells' contents; with spriteChangeFlag false the pictures are not touched.
    void BlockSwap(Block* blockA, Block* blockB);
    void BlockSwap(Block* blockA, Block* blockB, bool spriteChangeFlag);

    // ---- Turn loop and swap input (BlockManager_Turn.cpp).
    // The per-frame step, skipped while stopFlag is set: input, judge, release wave, turn end, hint,
    // slow motion, black holes, in that order. The stages wait for each other only through the
    // counters (swapTotal, fallTotal, releaseTotal, releaseFinish, comboCount) and the flags
    // judgeFlag and releaseFlag: each returns at once while an earlier one is busy.
    void OnFrame() override;
    // Input of one frame: the caught block's pulse, a press, a drag or a second tap. Ignored while
    // swapEndFlag or stalemateFlag is set or the objective pop-up is shown.
    void UpdateSwap();
    // A press: catches the swappable block nearest the pointer, or, with a block caught, takes a
    // neighbour of it as the partner (a second tap).
    void Catch();
    // Picks the partner from the drag unless a tap chose it, then swaps a legal pair or bounces a
    // refused one back; the catch ends either way and the pair is kept in catchBlockPrev and
    // swapBlockPrev.
    void SwapJudge();
    // Kinds were changed by a special combo: the judge waits and this turn's eaters do not spread.
    void SetChangeFlagTrue();
    // Fires a hook list in order over a copy of it, so a receiver that takes its own record off
    // (the tutorial's swap hook does) neither skips nor repeats another.
    static void SendCallMethodList(const std::vector<CallMethod>& list);
    // Fourth stage: the turn end, once the turn's waves have settled (comboCount above 0 and
    // nothing moving): enemies, colour changers and jumpers move; after a player swap countdowns
    // count, eaters eat and reborn locks grow; then conveyors, black holes and the hook lists.
    void UpdateCombo();
    // Fifth stage: the hint search once the board has settled, the mark after hintTime seconds,
    // or the reshuffle when no move is left.
    void UpdateHint();
    // Seventh stage: the slow motion's countdown (nothing starts it).
    void UpdateSlow();
    // Last stage: black holes wander, all but the first blackHoleAnimeNum (they are swallowing).
    void UpdateBlackHole();

    // ---- Match judging and special-block creation (BlockManager_Judge.cpp).
    // Second stage of the step. Every judgeSpan seconds, and every frame a judge is wanted, empty
    // cells are refilled and diagonal slides tried. Once nothing falls or swaps (and 0.5 s after a
    // combo changed kinds) one judge pass runs and judgeTimingCallMethodList fires. A board still
    // moving after 20 s of waiting is forced to rest.
    void UpdateJudge();
    // One judge pass: pending kind changes and auto kinds, row runs, column runs, the row runs'
    // results, clear blocks.
    void Judge();
    // The row run of `same` cells that ends just before column x of row y: marks its cells and
    // chooses the cell and kind of its special.
    void BlockReleaseStartX(int x, int y, int same);
    // The column run of `same` cells that ends just above row y of column x: converts the meeting
    // cells with row runs and its own special at once, releases the rest.
    void BlockReleaseStartY(int x, int y, int same);

    // ---- Release, cascade and scoring (BlockManager_Release.cpp).
    // Blocks released per colour, by colour index; read by the stage flow.
    std::vector<int>& colorReleaseCounts() { return colorReleaseCountsValue; }
    const std::vector<int>& colorReleaseCounts() const { return colorReleaseCountsValue; }
    // Per-frame stage: closes the open wave once every release of it has finished and no swap runs.
    void UpdateBlockRelease();
    // Ends the wave: side damage, particles, objective counters, refill, the scoring step.
    void ReleaseFinish();
    // Whether the released sideBlock damages the obstacle myBlock beside it.
    bool CheckSideRelease(Block* sideBlock, Block* myBlock) const;
    // Adds the block's points to releaseScore.
    void AddReleaseScore(Block* block);
    // Slow motion, asked for by the slow block, the hinder maker and some combos: it has no effect.
    void SlowStart(float timeScale, float time) { SlowStart(timeScale, time, false); }
    void SlowStart(float timeScale, float time, bool showSlowGauge_);

    // ---- Refill, gravity pull and diagonal slide (BlockManager_Refill.cpp).
    // Refills one released or empty cell: a kind change in place, or the pull of the column above
    // with a new block at the top.
    void BlockReleaseAndCreate(int idxX, int idxY);
    // Slides changeBlock, standing at (x, y), down and sideways into an empty cell; true when a
    // slide was started.
    bool Nadare(int x, int y, Block* changeBlock);
    // Fills emptyAtRestColumns from the cells; whether any cell is empty at rest.
    bool MapEmptyAtRest();

private:
    // The colours one repair pattern gave for real (the block and its colour before), so a pattern
    // that fails can put every one of them back.
    std::vector<std::pair<engine::Ref<Block>, int>> reachRecolours;
    // Gives the block colour for real and notes what it had.
    void ReachRecolour(Block* block, int color);
};

namespace puzzle::detail {
template <class T>
bool IsNullElement(const T&) {
    return false;
}
template <class T>
bool IsNullElement(const engine::Ref<T>& r) {
    return !r;
}
template <class T>
bool IsNullElement(T* const& p) {
    return p == nullptr;
}
}  // namespace puzzle::detail

template <class T>
std::vector<T>& BlockManager::AddRangeNoContains(std::vector<T>& blockListA, const std::vector<T>& blockListB) {
    for (const T& item : blockListB) {
        if (puzzle::detail::IsNullElement(item)) continue;
        bool found = false;
        for (const T& have : blockListA)
            if (have == item) {
                found = true;
                break;
            }
        if (!found) blockListA.push_back(item);
    }
    return blockListA;
}
