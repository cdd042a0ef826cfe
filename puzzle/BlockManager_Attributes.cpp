// The rule table: one record per block kind, in kind order. Every field not set here keeps the
// record's default (BlockAttribute.h).
#include <functional>
#include <initializer_list>
#include <vector>

#include "engine/media/material.h"
#include "foundation/core/Debug.h"
#include "puzzle/BlockManager.h"

namespace {
using Material = engine::Ref<engine::media::Material>;
using Type = BlockManager::Type;

// The rule table keeps kinds as numbers; it is written with their names.
std::vector<int> Kinds(std::initializer_list<Type> types) {
    // Reserving the exact count first means the pushes never reallocate. The order of the names is
    // kept, and an empty list gives an empty vector.
    std::vector<int> out;
    out.reserve(types.size());
    for (Type t : types) out.push_back(static_cast<int>(t));
    return out;
}

// "Fixed": no runs, no fall, no swap.
void Fixed(BlockAttribute& a) {
    // Kinds that need only part of this, such as Lock or LockDoor, set the flags by hand instead,
    // because calling this clears all three.
    a.sameCheckFlag = false;
    a.fallFlag = false;
    a.swapPossible = false;
}
}  // namespace

// Builds the whole table from the manager's sprite names and materials. Rows are found by
// position, so the sequence of kind() calls below is part of the data: a new kind needs its row at
// the place that matches its number in Type.
void BlockManager::CreateBlockAttributeList() {
    // Clearing first makes a repeated call rebuild the table instead of appending to it. The order
    // check in kind() also depends on it, since it compares the current size with the kind's
    // number.
    blockAttributeList.clear();
    blockAttributeList.reserve(static_cast<size_t>(Type::Total));

    // The set is read once here: a later change of the setting leaves a built board as it is.
    const std::vector<std::string> colorSet = spriteNames();
    // The scene's burst material of colour c; a short list leaves the slot empty rather than
    // reading past its end.
    auto colorMaterial = [this](size_t c) { return c < particleMaterials.size() ? particleMaterials[c] : Material(); };
    // Adds one entry per name in colorSet, so both lists share the same colour index. With six
    // names and four materials, entries 4 and 5 are empty materials; materials beyond the number
    // of names are ignored.
    auto colorParticles = [&](BlockAttribute& a) {
        for (size_t c = 0; c < colorSet.size(); ++c) a.particleMaterialList.push_back(colorMaterial(c));
    };
    // Fills the bonus list with the same material per colour as the normal list. The coloured
    // AutoRelease kinds use this one, while their plain counterparts use colorParticles and leave
    // the bonus list alone.
    auto colorParticlesAndGlow = [&](BlockAttribute& a) {
        for (size_t c = 0; c < colorSet.size(); ++c) {
            a.particleMaterialList.push_back(colorMaterial(c));
            a.bonusParticleMaterialList.push_back(colorMaterial(c));
        }
    };
    // Appends one row. Before the append, the table size must equal the kind's number:
    // SameColorRelease is expected when two rows exist. If the Slow row were left out, the size
    // would be 1 there, and that row and the ones after it would each log an error.
    auto kind = [this](Type t, const std::function<void(BlockAttribute&)>& fill) {
        if (blockAttributeList.size() != static_cast<size_t>(t))
            Debug::LogError("rule table out of order at " + TypeNames().Name(t));
        // A fresh record for each kind, so nothing set for one kind leaks into the next. The fill
        // runs before kind() returns, which is why the callers' lambdas can capture locals by
        // reference.
        BlockAttribute a;
        fill(a);
        // The row is appended even after a logged mismatch, so its position in the table comes
        // from the call order and not from t.
        blockAttributeList.push_back(std::move(a));
    };
    // Shared by EatBlock and EatCreateBlock. It is the sixth entry of particleMaterials, or an
    // empty material when that list has five entries or fewer, whatever the size of colorSet.
    auto eaterMaterial = colorMaterial(5);

    kind(Type::Normal, [&](BlockAttribute& a) {
        a.spriteNames = colorSet;
        colorParticles(a);
        a.inBlackHoleFlag = true;
        a.inRebornLockFlag = true;
    });
    // Slow has a single picture and takes no part in runs, so its material lists hold one entry
    // each instead of one per colour.
    kind(Type::Slow, [&](BlockAttribute& a) {
        a.spriteNames = {spriteNameSlowBlock};
        a.sameCheckFlag = false;
        a.specialCreateSameX = 9999;
        a.specialCreateSameY = 9999;
        a.slowScale = 0.2f;
        a.slowTime = 2;
        a.swapReleaseFlag = true;
        a.swapPossibleAllFlag = true;
        a.bonusParticleMaterialList = {sameColorReleaseParticeMaterial};
        a.bigParticleMaterialList = {slowBlockExplosionMaterial};
    });
    kind(Type::SameColorRelease, [&](BlockAttribute& a) {
        a.spriteNames = {spriteNameSameColorRelease};
        a.specialCreateSameX = 5;
        a.specialCreateSameY = 5;
        a.sameCheckFlag = false;
        // These seven partners are split without overlap over the four swapRelease lists below:
        // two, three, one and one. A partner added here also needs a place in one of those lists,
        // or this row records no outcome for the swap.
        a.swapPossibleTypeList = Kinds({Type::Normal, Type::AddTime, Type::LineXRelease, Type::LineYRelease,
                                        Type::CrossRelease, Type::Bomb, Type::SameColorRelease});
        a.swapReleaseTypeSameColorList = Kinds({Type::Normal, Type::AddTime});
        a.swapReleaseTypeSameColorLineReleaseList = Kinds({Type::LineXRelease, Type::LineYRelease, Type::CrossRelease});
        a.swapReleaseTypeDoubleSameColorReleaseList = Kinds({Type::Bomb});
        a.swapReleaseTypeAllReleaseList = Kinds({Type::SameColorRelease});
        a.particleMaterialList = {sameColorReleaseParticeMaterial};
        a.bonusParticleMaterialList = {sameColorReleaseParticeMaterial};
    });
    // Looks the same as SameColorRelease because it uses the same sprite and materials, but it
    // carries the release flags itself and has no swap partners or creation counts.
    kind(Type::AutoReleaseSameColorRelease, [&](BlockAttribute& a) {
        a.spriteNames = {spriteNameSameColorRelease};
        a.sameColorReleaseFlag = true;
        a.autoRelease = true;
        a.sameCheckFlag = false;
        a.particleMaterialList = {sameColorReleaseParticeMaterial};
        a.bonusParticleMaterialList = {sameColorReleaseParticeMaterial};
    });
    kind(Type::Bomb, [&](BlockAttribute& a) {
        a.spriteNames = colorSet;
        a.onSpriteName = onSpriteNameBomb;
        a.specialCreateCross = true;
        a.nineReleaseFlag = true;
        // A released Bomb names AutoReleaseBomb as its successor. That row sets autoRelease and no
        // successor of its own, so the chain has one step.
        a.releaseChangeType = Kinds({Type::AutoReleaseBomb});
        // The partners divide into the two lists below: line kinds give the nine-cross result,
        // another Bomb the nine-bomb result. The pairing with SameColorRelease is recorded only in
        // that kind's row, not here.
        a.swapPossibleTypeList = Kinds({Type::LineXRelease, Type::LineYRelease, Type::Bomb});
        a.swapReleaseTypeNineCrossReleaseList = Kinds({Type::LineXRelease, Type::LineYRelease});
        a.swapReleaseTypeNineBombList = Kinds({Type::Bomb});
        colorParticles(a);
        a.inRebornLockFlag = true;
    });
    // Shares picture, overlay and nineReleaseFlag with Bomb, so the change from one to the other
    // keeps the look. It leaves out the creation rule and the partner lists.
    kind(Type::AutoReleaseBomb, [&](BlockAttribute& a) {
        a.spriteNames = colorSet;
        a.onSpriteName = onSpriteNameBomb;
        a.nineReleaseFlag = true;
        a.autoRelease = true;
        colorParticlesAndGlow(a);
        a.inRebornLockFlag = true;
    });
    kind(Type::LineXRelease, [&](BlockAttribute& a) {
        a.spriteNames = colorSet;
        a.onSpriteName = onSpriteNameLineXRelease;
        // The axes are crossed on purpose of the data: the kind that releases along X has its
        // count of 4 in the Y field, and LineYRelease below has its count in the X field. Keep the
        // pair opposite when editing either.
        a.specialCreateSameY = 4;
        a.lineXReleaseFlag = true;
        a.swapPossibleTypeList = Kinds({Type::LineXRelease, Type::LineYRelease});
        a.swapReleaseTypeCrossReleaseList = Kinds({Type::LineXRelease, Type::LineYRelease});
        colorParticles(a);
        a.inRebornLockFlag = true;
    });
    kind(Type::LineYRelease, [&](BlockAttribute& a) {
        a.spriteNames = colorSet;
        a.onSpriteName = onSpriteNameLineYRelease;
        a.specialCreateSameX = 4;
        a.lineYReleaseFlag = true;
        // Same partners and same cross result as in LineXRelease, so the two rows agree whichever
        // of the two blocks is looked up.
        a.swapPossibleTypeList = Kinds({Type::LineXRelease, Type::LineYRelease});
        a.swapReleaseTypeCrossReleaseList = Kinds({Type::LineXRelease, Type::LineYRelease});
        colorParticles(a);
        a.inRebornLockFlag = true;
    });
    kind(Type::AutoReleaseLineXRelease, [&](BlockAttribute& a) {
        a.spriteNames = colorSet;
        a.onSpriteName = onSpriteNameLineXRelease;
        a.lineXReleaseFlag = true;
        a.autoRelease = true;
        colorParticlesAndGlow(a);
        a.inRebornLockFlag = true;
    });
    kind(Type::AutoReleaseLineYRelease, [&](BlockAttribute& a) {
        a.spriteNames = colorSet;
        a.onSpriteName = onSpriteNameLineYRelease;
        a.lineYReleaseFlag = true;
        a.autoRelease = true;
        colorParticlesAndGlow(a);
        a.inRebornLockFlag = true;
    });
    // Combines both line flags in one row. It sets no creation count and no partner list; its
    // pairing with SameColorRelease is held in that kind's row.
    kind(Type::CrossRelease, [&](BlockAttribute& a) {
        a.spriteNames = colorSet;
        a.onSpriteName = onSpriteNameCrossRelease;
        a.lineXReleaseFlag = true;
        a.lineYReleaseFlag = true;
        colorParticles(a);
        a.inRebornLockFlag = true;
    });
    kind(Type::AutoReleaseCrossRelease, [&](BlockAttribute& a) {
        a.spriteNames = colorSet;
        a.onSpriteName = onSpriteNameCrossRelease;
        a.lineXReleaseFlag = true;
        a.lineYReleaseFlag = true;
        a.autoRelease = true;
        colorParticlesAndGlow(a);
        a.inRebornLockFlag = true;
    });
    kind(Type::AddTime, [&](BlockAttribute& a) {
        a.spriteNames = colorSet;
        a.onSpriteName = spriteNameAddTime;
        a.autoCreateProbability = addTimeBlockProbability;
        // The method is given as text, so the compiler does not check it: renaming
        // AddTimeBlockBonus means changing this string as well.
        a.releaseFinishMethodList = {CallMethod(gameObject(), "AddTimeBlockBonus", "")};
        colorParticles(a);
    });
    // Fixed is not used here because it would also switch off falling and swapping, which this
    // kind leaves at the record's defaults.
    kind(Type::Clear, [&](BlockAttribute& a) {
        a.spriteNames = spriteNamesClearBlock;
        a.clearBlockFlag = true;
        a.sameCheckFlag = false;
        a.releasePossible = false;
    });
    kind(Type::Hinder, [&](BlockAttribute& a) {
        a.spriteNames = {spriteNameHinderBlock};
        Fixed(a);
        a.sideReleaseFlag = true;
        a.explosionMaterial = hinderExplosionMaterial;
    });
    kind(Type::Hinder2, [&](BlockAttribute& a) {
        a.spriteNames = {spriteNameHinderBlock2};
        Fixed(a);
        a.sideReleaseFlag = true;
        // Hinder2 steps down to Hinder, and Hinder names no successor, so clearing this block
        // fully takes two releases.
        a.releaseChangeType = Kinds({Type::Hinder});
        a.explosionMaterial = hinder2ExplosionMaterial;
    });
    // Has no sprite names at all. Unlike Hide and Wall, which also set throughFlag, it leaves
    // releasePossible at its default.
    kind(Type::Empty, [&](BlockAttribute& a) {
        Fixed(a);
        a.emptyFlag = true;
        a.throughFlag = true;
    });
    kind(Type::Lock, [&](BlockAttribute& a) {
        a.spriteNames = colorSet;  // names only, no particles
        a.onSpriteName = spriteNameLockBlock;
        // Only two of the three flags of Fixed are cleared. sameCheckFlag stays at its default, so
        // a locked block is not taken out of the run check, and its release then turns it into
        // Normal.
        a.fallFlag = false;
        a.swapPossible = false;
        a.releaseChangeType = Kinds({Type::Normal});
        a.explosionMaterial = lockExplosionMaterial;
        a.inBlackHoleFlag = true;
    });
    kind(Type::Hide, [&](BlockAttribute& a) {
        Fixed(a);
        a.releasePossible = false;
        a.throughFlag = true;
        a.onSpriteName = spriteNameHideBlock;
    });
    kind(Type::Wall, [&](BlockAttribute& a) {
        Fixed(a);
        a.releasePossible = false;
        a.throughFlag = true;
        a.backgroundUse = false;
    });
    kind(Type::SameColorReleaseBox, [&](BlockAttribute& a) {
        // The picture is that of the content and the box is drawn as the overlay. When release
        // changes the kind to SameColorRelease, the base sprite name stays the same.
        a.spriteNames = {spriteNameSameColorRelease};
        Fixed(a);
        a.sideReleaseFlag = true;
        a.releaseChangeType = Kinds({Type::SameColorRelease});
        a.onSpriteName = spriteNameBox;
        a.explosionMaterial = boxExplosionMaterial;
    });
    kind(Type::Enemy1, [&](BlockAttribute& a) {
        a.spriteNames = {spriteNameAutoMoveBlock};
        a.autoMoveFlag = true;
        a.sideReleaseFlag = true;
        a.enemyFlag = true;
        a.sameCheckFlag = false;
        a.swapPossible = false;
        a.particleMaterialList = {autoMoveBlockExplosionMaterial};
    });
    kind(Type::RandomBox, [&](BlockAttribute& a) {
        a.spriteNames = {spriteNameRandomBox};
        Fixed(a);
        a.sideReleaseFlag = true;
        // The only row with more than one successor. Some of the six have successors themselves:
        // Hinder2 leads on to Hinder, Lock to Normal and Bomb to AutoReleaseBomb.
        a.releaseChangeType =
            Kinds({Type::SameColorRelease, Type::Bomb, Type::CrossRelease, Type::Enemy1, Type::Hinder2, Type::Lock});
        a.particleMaterialList = {sameColorReleaseParticeMaterial};
    });
    kind(Type::SpecialBlockToHinder, [&](BlockAttribute& a) {
        a.spriteNames = {spriteNameSpecialBlockToHinder};
        a.sideReleaseFlag = true;
        a.sameCheckFlag = false;
        // The special kinds this block acts on. A new special kind is not covered until it is
        // added here; the AutoRelease variants and PlusRelease are not in the list.
        a.specialBlockToHinderList = Kinds({Type::LineXRelease, Type::LineYRelease, Type::CrossRelease, Type::Bomb,
                                            Type::SameColorRelease, Type::SameColorReleaseBox, Type::Slow});
    });
    kind(Type::AutoColorChangeBlock, [&](BlockAttribute& a) {
        a.spriteNames = colorSet;
        a.autoColorChangeFlag = true;
        colorParticles(a);
        // One copy of the same material per colour, so this list has the length of
        // particleMaterialList and the same index fits both.
        a.bonusParticleMaterialList.assign(colorSet.size(), autoColorChangeBlockExplosionMaterial);
    });
    kind(Type::Enemy2, [&](BlockAttribute& a) {
        a.spriteNames = {spriteNameAutoLongSwapBlock};
        a.autoLongSwapFlag = true;
        a.sideReleaseFlag = true;
        a.enemyFlag = true;
        a.swapPossible = false;
        a.sameCheckFlag = false;
        a.lifePoint = 2;
        a.particleMaterialList = {autoLongSwapBlockExplosionMaterial};
        a.explosionMaterial = autoLongSwapBlockExplosionMaterial;
    });
    // Repeats every setting of Enemy1 and adds the scale and five life points. Nothing is shared
    // in code, so a change to Enemy1 has to be made here too.
    kind(Type::Enemy1_Boss, [&](BlockAttribute& a) {
        a.spriteNames = {spriteNameAutoMoveBlock};
        a.spriteScale = specialBlockScale2;
        a.autoMoveFlag = true;
        a.sideReleaseFlag = true;
        a.enemyFlag = true;
        a.sameCheckFlag = false;
        a.swapPossible = false;
        a.lifePoint = 5;
        a.particleMaterialList = {autoMoveBlockExplosionMaterial};
    });
    // Stands to Enemy2 as Enemy1_Boss does to Enemy1: the same settings plus the scale, with 10
    // life points in place of 2.
    kind(Type::Enemy2_Boss, [&](BlockAttribute& a) {
        a.spriteNames = {spriteNameAutoLongSwapBlock};
        a.spriteScale = specialBlockScale2;
        a.autoLongSwapFlag = true;
        a.sideReleaseFlag = true;
        a.enemyFlag = true;
        a.swapPossible = false;
        a.sameCheckFlag = false;
        a.lifePoint = 10;
        a.particleMaterialList = {autoLongSwapBlockExplosionMaterial};
        a.explosionMaterial = autoLongSwapBlockExplosionMaterial;
    });
    // The coloured enemies: one burst material per picture, all the long-swap enemy's.
    auto colorEnemyParticles = [&](BlockAttribute& a) {
        // The length comes from the record's own sprite names, so these must be set before this
        // helper is called; called earlier, it would leave the list empty.
        a.particleMaterialList.assign(a.spriteNames.size(), autoLongSwapBlockExplosionMaterial);
        a.explosionMaterial = autoLongSwapBlockExplosionMaterial;
    };
    // Unlike Enemy1 and Enemy2, the coloured enemies leave sameCheckFlag at its default and do not
    // set sideReleaseFlag.
    kind(Type::ColorEnemy, [&](BlockAttribute& a) {
        a.spriteNames = colorEnemySpriteNames;
        a.autoMoveFlag = true;
        a.lifePoint = 3;
        a.enemyFlag = true;
        colorEnemyParticles(a);
    });
    kind(Type::ColorEnemy2, [&](BlockAttribute& a) {
        // The same name five times, so indexes 0 to 4 all give one picture. colorEnemyParticles
        // then makes five material entries to match.
        a.spriteNames.assign(5, colorEnemy2SpriteName);
        a.autoMoveFlag = true;
        a.throughFlag = true;
        a.onlyColor = 3;
        a.lifePoint = 5;
        a.enemyFlag = true;
        a.bossFlag = true;
        colorEnemyParticles(a);
    });
    // Holds what the five coloured bosses share. Movement, falling and swapping differ between
    // them, so each row sets those after the call. The rows pass the onlyColor values 1, 2, 0, 4
    // and 3, each once.
    auto colorBoss = [&](BlockAttribute& a, int onlyColor, int lifePoint) {
        a.spriteNames = colorEnemyBossSpriteNames;
        a.onlyColor = onlyColor;
        a.lifePoint = lifePoint;
        a.enemyFlag = true;
        a.bossFlag = true;
        colorEnemyParticles(a);
    };
    kind(Type::ColorEnemyBoss1, [&](BlockAttribute& a) {
        colorBoss(a, 1, 10);
        a.autoMoveFlag = true;
    });
    kind(Type::ColorEnemyBoss2, [&](BlockAttribute& a) {
        colorBoss(a, 2, 10);
        a.autoMoveFlag = true;
        a.fallFlag = false;
    });
    kind(Type::ColorEnemyBoss3, [&](BlockAttribute& a) {
        colorBoss(a, 0, 10);
        a.autoMoveFlag = true;
        a.swapPossible = false;
    });
    kind(Type::ColorEnemyBoss4, [&](BlockAttribute& a) {
        colorBoss(a, 4, 10);
        a.autoLongSwapFlag = true;
    });
    // The most restricted of the five bosses: it neither swaps nor falls, and it has 15 life
    // points where the others have 10.
    kind(Type::ColorEnemyBoss5, [&](BlockAttribute& a) {
        colorBoss(a, 3, 15);
        a.autoLongSwapFlag = true;
        a.swapPossible = false;
        a.fallFlag = false;
    });
    // Differs from EatCreateBlock in how it can be removed: this one has sideReleaseFlag and keeps
    // the default releasePossible, while EatCreateBlock sets releasePossible to false.
    kind(Type::EatBlock, [&](BlockAttribute& a) {
        a.spriteNames = {spriteNameEatBlock};
        Fixed(a);
        a.sideReleaseFlag = true;
        a.eatFlag = true;
        a.particleMaterialList = {eaterMaterial};
        a.explosionMaterial = eaterMaterial;
    });
    kind(Type::RandomRelease, [&](BlockAttribute& a) {
        a.spriteNames = {spriteNameRandomRelease};
        a.randomReleaseFlag = true;
        a.sideReleaseFlag = true;
        a.sideSpecialReleaseFlag = true;
        a.sameCheckFlag = false;
    });
    auto timeBomb = [&](BlockAttribute& a, int count) {
        a.spriteNames = colorRestTouchTimeBombSpriteNames;
        a.restTouchTimeBombFlag = true;
        a.timeBombCount = count;
        // The overlay name is built from the same count as timeBombCount, so the first number
        // shown matches the counter. A count of 5 gives the countdown prefix followed by "5", and
        // a sprite of that name must exist.
        a.onSpriteName = spriteNameCountDown + std::to_string(count);
        a.inRebornLockFlag = true;
    };
    kind(Type::RestTouchTimeBomb3, [&](BlockAttribute& a) { timeBomb(a, 3); });
    kind(Type::RestTouchTimeBomb5, [&](BlockAttribute& a) { timeBomb(a, 5); });
    kind(Type::RestTouchTimeBomb7, [&](BlockAttribute& a) { timeBomb(a, 7); });
    kind(Type::RestTouchEnemy, [&](BlockAttribute& a) {
        a.spriteNames = {spriteNameAutoMoveBlock};
        a.autoMoveFlag = true;
        a.sideReleaseFlag = true;
        a.restTouchEnemyFlag = true;
        a.enemyFlag = true;
        a.sameCheckFlag = false;
        // This row does not go through timeBomb, so the count and the "3" in the overlay name
        // below must be changed together.
        a.timeBombCount = 3;
        a.onSpriteName = spriteNameCountDown + "3";
        a.particleMaterialList = {randomReleaseBlockExplosionMaterial};
        a.explosionMaterial = randomReleaseBlockExplosionMaterial;
    });
    kind(Type::EatCreateBlock, [&](BlockAttribute& a) {
        a.spriteNames = {spriteNameEatCreateBlock};
        Fixed(a);
        a.eatFlag = true;
        a.releasePossible = false;
        a.particleMaterialList = {eaterMaterial};
        a.explosionMaterial = eaterMaterial;
    });
    // Shared by the three stages of a cycle. next is a plain kind number, not a Type, so unlike
    // the rows written with Kinds it does not follow when the order of the kinds changes.
    auto flowerStage = [&](BlockAttribute& a, const std::string& picture, int next) {
        a.spriteNames = {picture};
        Fixed(a);
        a.sideReleaseFlag = true;
        // The braces make a list with one element, the number next; they do not make a list of
        // that length.
        a.releaseChangeType = {next};
        a.explosionParticlePlay = false;
        a.explosionMaterial = flowerParticeMaterial;
        // Both callbacks are bound to this manager and receive the released block, one when its
        // release tween starts and one when it finishes.
        a.releaseTweenStartMethodListBlock = engine::MethodRef<void(Block*)>(this, &BlockManager::FlowerReleaseStart);
        a.releaseTweenFinishMethodListBlock = engine::MethodRef<void(Block*)>(this, &BlockManager::FlowerReleaseFinish);
    };
    // The 42 rows above are numbered 0 to 41, so Seed is 42, Sprout 43 and Flower 44. The stages
    // run 42 to 43 to 44 and back to 42. Inserting a kind before Seed means raising all three
    // numbers. spriteNamesSeed needs at least three entries.
    kind(Type::Seed, [&](BlockAttribute& a) { flowerStage(a, spriteNamesSeed[0], 43); });
    kind(Type::Sprout, [&](BlockAttribute& a) { flowerStage(a, spriteNamesSeed[1], 44); });
    kind(Type::Flower, [&](BlockAttribute& a) {
        flowerStage(a, spriteNamesSeed[2], 42);
        a.bonusParticleMaterialList = {flowerParticeMaterial};
    });
    kind(Type::Ribbon1, [&](BlockAttribute& a) {
        a.spriteNames = colorSet;
        colorParticles(a);
        a.inedibleFlag = true;
        a.onSpriteName = spriteNamesRibbon[0];
    });
    // Ribbon2 wears off one layer at a time: release turns it into Ribbon1, which has no
    // successor. Both keep their colour pictures and differ in the overlay, taken from the first
    // two entries of spriteNamesRibbon.
    kind(Type::Ribbon2, [&](BlockAttribute& a) {
        a.spriteNames = colorSet;
        colorParticles(a);
        a.inedibleFlag = true;
        a.onSpriteName = spriteNamesRibbon[1];
        a.releaseChangeType = Kinds({Type::Ribbon1});
    });
    kind(Type::LockDoor, [&](BlockAttribute& a) {
        a.spriteNames = {""};
        a.sameCheckFlag = false;
        a.fallFlag = false;
        a.swapSuccess = false;
        a.releasePossible = false;
        a.inedibleFlag = true;
        // Door and key name each other as partner, so both rows must change together. swapPossible
        // is left at its default here, which is why Fixed is not called even though the door
        // neither falls nor joins runs.
        a.swapPossibleTypeList = Kinds({Type::LockDoorKey});
    });
    // The key leaves fallFlag at its default, so in contrast to the door it is not held in place.
    kind(Type::LockDoorKey, [&](BlockAttribute& a) {
        a.spriteNames = {lockDoorKeySpriteName};
        a.sameCheckFlag = false;
        a.releasePossible = false;
        a.inedibleFlag = true;
        a.swapPossibleTypeList = Kinds({Type::LockDoor});
    });
    kind(Type::Stone, [&](BlockAttribute& a) {
        a.spriteNames = {stoneSpriteName};
        Fixed(a);
        // Stone itself refuses release but still names StoneBreak as its successor. The StoneBreak
        // row leaves releasePossible at its default and adds sideReleaseFlag, so the broken stage
        // can be released from the side.
        a.releasePossible = false;
        a.releaseChangeType = Kinds({Type::StoneBreak});
        a.particleMaterialList = {stoneExplosionMaterial};
        a.explosionMaterial = stoneExplosionMaterial;
    });
    kind(Type::StoneBreak, [&](BlockAttribute& a) {
        a.spriteNames = {stoneBreakSpriteName};
        Fixed(a);
        a.sideReleaseFlag = true;
        a.particleMaterialList = {stoneExplosionMaterial};
        a.explosionMaterial = stoneExplosionMaterial;
    });
    // Coloured like Normal, with an overlay and its own release flag. It sets no creation count,
    // partner list or successor.
    kind(Type::PlusRelease, [&](BlockAttribute& a) {
        a.spriteNames = colorSet;
        a.onSpriteName = onSpriteNamePlusRelease;
        a.plusReleaseFlag = true;
        colorParticles(a);
        a.inRebornLockFlag = true;
    });
}
