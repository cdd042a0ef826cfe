/*
 * Holds the small accessors of the board model: kind names, the active picture set, boss gauges,
 * and the test of which blocks a conveyor may carry. Rules that depend on a block's kind go
 * through Attribute(), which returns null for a value outside the rule table, so the methods here
 * test the record before using it. Creating a boss gauge writes to that same table as well as to
 * bossGauges, so the table has to be built first. Scene objects such as the time gauge and the
 * gauge template are held by reference and may be absent, in which case the methods that use them
 * do nothing.
 */
#include "puzzle/BlockManager.h"

#include "engine/tween/tween.h"
#include "engine/ui/sprite.h"
#include "puzzle/Block.h"
#include "stage/BossGauge.h"
#include "stage/TimeGauge.h"
#include "storage/SaveData.h"

// The table is a function-local static, built on the first call and shared by reference
// afterwards. A kind added to the enum needs its own entry here, since nothing derives the names
// from the enum.
const engine::EnumNames<BlockManager::Type>& BlockManager::TypeNames() {
    static const engine::EnumNames<Type> names{
        {Type::Normal, "Normal"},
        {Type::Slow, "Slow"},
        {Type::SameColorRelease, "SameColorRelease"},
        {Type::AutoReleaseSameColorRelease, "AutoReleaseSameColorRelease"},
        {Type::Bomb, "Bomb"},
        {Type::AutoReleaseBomb, "AutoReleaseBomb"},
        {Type::LineXRelease, "LineXRelease"},
        {Type::LineYRelease, "LineYRelease"},
        {Type::AutoReleaseLineXRelease, "AutoReleaseLineXRelease"},
        {Type::AutoReleaseLineYRelease, "AutoReleaseLineYRelease"},
        {Type::CrossRelease, "CrossRelease"},
        {Type::AutoReleaseCrossRelease, "AutoReleaseCrossRelease"},
        {Type::AddTime, "AddTime"},
        {Type::Clear, "Clear"},
        {Type::Hinder, "Hinder"},
        {Type::Hinder2, "Hinder2"},
        {Type::Empty, "Empty"},
        {Type::Lock, "Lock"},
        {Type::Hide, "Hide"},
        {Type::Wall, "Wall"},
        {Type::SameColorReleaseBox, "SameColorReleaseBox"},
        {Type::Enemy1, "Enemy1"},
        {Type::RandomBox, "RandomBox"},
        {Type::SpecialBlockToHinder, "SpecialBlockToHinder"},
        {Type::AutoColorChangeBlock, "AutoColorChangeBlock"},
        {Type::Enemy2, "Enemy2"},
        {Type::Enemy1_Boss, "Enemy1_Boss"},
        {Type::Enemy2_Boss, "Enemy2_Boss"},
        {Type::ColorEnemy, "ColorEnemy"},
        {Type::ColorEnemy2, "ColorEnemy2"},
        {Type::ColorEnemyBoss1, "ColorEnemyBoss1"},
        {Type::ColorEnemyBoss2, "ColorEnemyBoss2"},
        {Type::ColorEnemyBoss3, "ColorEnemyBoss3"},
        {Type::ColorEnemyBoss4, "ColorEnemyBoss4"},
        {Type::ColorEnemyBoss5, "ColorEnemyBoss5"},
        {Type::EatBlock, "EatBlock"},
        {Type::RandomRelease, "RandomRelease"},
        {Type::RestTouchTimeBomb3, "RestTouchTimeBomb3"},
        {Type::RestTouchTimeBomb5, "RestTouchTimeBomb5"},
        {Type::RestTouchTimeBomb7, "RestTouchTimeBomb7"},
        {Type::RestTouchEnemy, "RestTouchEnemy"},
        {Type::EatCreateBlock, "EatCreateBlock"},
        {Type::Seed, "Seed"},
        {Type::Sprout, "Sprout"},
        {Type::Flower, "Flower"},
        {Type::Ribbon1, "Ribbon1"},
        {Type::Ribbon2, "Ribbon2"},
        {Type::LockDoor, "LockDoor"},
        {Type::LockDoorKey, "LockDoorKey"},
        {Type::Stone, "Stone"},
        {Type::StoneBreak, "StoneBreak"},
        {Type::PlusRelease, "PlusRelease"},
        {Type::Total, "Total"},
    };
    return names;
}

BlockManager::DoorBlock::DoorBlock(Block* block_, int refNum_) : block(block_), refNum(refNum_) {}

BlockManager::LineBlock::LineBlock(Block* block_, bool moveX_, int move_) : block(block_), moveX(moveX_), move(move_) {}

// The strings are the keys that senders use, separate from the method names: renaming a method
// leaves its key as it was, while changing a key cuts off whoever sends it.
void BlockManager::RegisterMessages(engine::MessageTable& t) {
    t.Add("AddTimeBlockBonus", &BlockManager::AddTimeBlockBonus);
    // The moves-left banner's animation calls it when it ends.
    t.Add("FinishMoves5Left", &BlockManager::FinishMoves5Left);
}

// The choice is made afresh on each call and returned as a reference to a member. A caller that
// keeps the reference stays on the old set if the save record changes later.
const std::vector<std::string>& BlockManager::spriteNames() const {
    SaveData* save = SaveData::instance.get();
    if (save && save->data.blockSprite != 0) return spriteNamesValue2;
    return spriteNamesValue;
}

void BlockManager::CreateBossGauge(const std::string& faceSpriteName, Block* block) {
    BossGauge* original = bossGaugeOriginal.get();
    // This points into blockAttributeList, so the list must not grow or be rebuilt before the
    // gauge is stored through it at the end.
    BlockAttribute* attr = block ? Attribute(block->type) : nullptr;
    // Tested before anything is cloned, so a missing template, a null block or a kind without a
    // record leaves no stray gauge in the scene.
    if (!original || !attr) return;
    engine::Transform& templ = original->transform();
    engine::GameObject* parent = original->gameObject()->parent();

    // Cloned under the template's own parent, so the local scale and position copied from the
    // template mean the same for the clone.
    BossGauge* gauge = engine::Instantiate(original, parent);
    if (!gauge) return;
    gauge->gameObject()->SetActive(true);
    gauge->transform().localScale = templ.localScale;
    // The new gauge is not yet in the list, so only earlier ones are moved. With two present, they
    // go to x = 0 and x = 90, and the third stays out of the row until a fourth is made.
    if (bossGauges.empty()) {
        gauge->transform().localPosition = templ.localPosition;
    } else {
        // Earlier gauges line up from the parent's origin; the new one keeps the template's place.
        for (size_t i = 0; i < bossGauges.size(); ++i)
            if (BossGauge* g = bossGauges[i].get())
                g->transform().localPosition = {static_cast<float>(i) * bossGaugeSpanX, 0, 0};
    }
    if (engine::ui::Sprite* face = gauge->face.get()) face->SetSpriteName(faceSpriteName);
    bossGauges.push_back(gauge);
    // Stored on the kind's record rather than on the block, which is how all blocks of the kind
    // reach the same gauge.
    attr->bossGauge = gauge;
}

// The count is neither padded nor range-checked: with the default prefix, 3 gives "num_3", and a
// picture of that name has to exist.
std::string BlockManager::GetTimeBombSprite(int timeBombCount) const {
    return spriteNameCountDown + std::to_string(timeBombCount);
}

// The answer is negative: true means the block stays put, and a null block counts as such. Hinder,
// Hinder2, Lock and EatBlock ride whatever their swapPossible says; other kinds need a record that
// allows swapping.
bool BlockManager::CheckNotLineMoveType(Block* block) const {
    if (!block) return true;
    const BlockAttribute* attr = Attribute(block->type);
    const auto t = static_cast<Type>(block->type);
    // A door block is swappable (with its key) but stays in its door: a door block carried off would
    // leave its door without a handle to open it.
    bool rides = (attr && attr->swapPossible && t != Type::LockDoor) || t == Type::Hinder || t == Type::Hinder2 ||
                 t == Type::Lock || t == Type::EatBlock;
    // A rebornCount of 3 holds even a riding kind in place, while any other count does not: a
    // swappable Normal block at 2 gives false and rides, at 3 it gives true.
    return !(rides && block->rebornCount != 3);
}

// Registered as a message, so it can be called by name. Without a time gauge in the scene the
// bonus is simply dropped.
void BlockManager::AddTimeBlockBonus() {
    if (TimeGauge* gauge = timeGauge.get()) gauge->AddTime(addTimeBlockBonus, false);
}
