#pragma once
// The rule record of one block kind, and a block's movement state. Both are reached as nested
// names of Block (Block::Attribute, Block::Status); they live here so the board can hold them
// without the block's whole definition.
#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "foundation/core/CallMethod.h"

namespace engine::media {
class Material;
}
class Block;
class BossGauge;

enum class BlockStatus : int {
    Wait = 0,  // at rest
    Swap = 1,  // moving in a swap
    Fall = 2,  // falling
};

// Fields in declaration order, with the defaults of a new record.
struct BlockAttribute {
    // Pictures by colour; four or more make the kind a colour kind.
    std::vector<std::string> spriteNames;
    engine::Vector3 spriteScale{1, 1, 1};
    engine::Vector3 onSpriteScale{1, 1, 1};
    engine::Ref<engine::media::Material> explosionMaterial;
    bool clearBlockFlag = false;
    bool emptyFlag = false;
    bool sideReleaseFlag = false;
    bool sideSpecialReleaseFlag = false;
    bool swapPossible = true;
    bool swapSuccess = true;
    bool releasePossible = true;
    bool lineXReleaseFlag = false;
    bool lineYReleaseFlag = false;
    bool sameColorReleaseFlag = false;
    bool nineReleaseFlag = false;
    bool plusReleaseFlag = false;
    bool sameCheckFlag = true;
    int specialCreateSameX = 100;
    int specialCreateSameY = 100;
    bool specialCreateCross = false;
    // A new block becomes this kind with chance 1 in this number; 0 never.
    int autoCreateProbability = 0;
    // Kinds it may turn into when released, instead of leaving.
    std::vector<int> releaseChangeType;
    bool fallFlag = true;
    // Overlay picture; empty for none.
    std::string onSpriteName;
    bool throughFlag = false;
    bool autoRelease = false;
    bool autoMoveFlag = false;
    bool autoLongSwapFlag = false;
    bool autoColorChangeFlag = false;
    bool backgroundUse = true;
    bool explosionParticlePlay = true;
    float slowScale = 1;
    float slowTime = 0;
    bool swapReleaseFlag = false;
    bool swapPossibleAllFlag = false;
    int lifePoint = 1;
    bool enemyFlag = false;
    bool bossFlag = false;
    bool eatFlag = false;
    bool inedibleFlag = false;
    bool inBlackHoleFlag = false;
    bool inRebornLockFlag = false;
    bool randomReleaseFlag = false;
    bool restTouchTimeBombFlag = false;
    bool restTouchEnemyFlag = false;
    // Starting countdown of a new block; −1 none.
    int timeBombCount = -1;
    // Fixed colour of the kind; −1 any.
    int onlyColor = -1;
    std::vector<int> swapPossibleTypeList;
    std::vector<int> swapReleaseTypeCrossReleaseList;
    std::vector<int> swapReleaseTypeNineCrossReleaseList;
    std::vector<int> swapReleaseTypeNineBombList;
    std::vector<int> swapReleaseTypeSameColorList;
    std::vector<int> swapReleaseTypeSameColorLineReleaseList;
    std::vector<int> swapReleaseTypeDoubleSameColorReleaseList;
    std::vector<int> swapReleaseTypeAllReleaseList;
    std::vector<int> specialBlockToHinderList;
    std::vector<engine::Ref<engine::media::Material>> particleMaterialList;
    std::vector<engine::Ref<engine::media::Material>> bonusParticleMaterialList;
    std::vector<engine::Ref<engine::media::Material>> bigParticleMaterialList;
    std::vector<CallMethod> releaseTweenStartMethodList;
    std::vector<CallMethod> releaseFinishMethodList;
    engine::MethodRef<void(Block*)> releaseTweenStartMethodListBlock;
    engine::MethodRef<void(Block*)> releaseTweenFinishMethodListBlock;
    // The one gauge shared by every block of a boss kind.
    engine::Ref<BossGauge> bossGauge;
};
