// The rule table against the kinds' rules written out as data: every field of every record is
// compared with the record defaults overlaid by the kind's row below.
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "storage/SaveData.h"
#include "tests/puzzle/board_fixture.h"

namespace {

using Fields = std::map<std::string, std::string>;

// The %g form keeps at most six significant digits and drops trailing zeros, so 1.0f becomes "1",
// 0.2f becomes "0.2" and 90.0f becomes "90". The rows and defaults must spell their numbers this
// way, because the comparison is between strings. A difference beyond the sixth digit does not
// show.
std::string Num(float v) {
    // The longest %g text of a float, such as -1.17549e-38, takes 12 characters and its
    // terminator, so 32 bytes hold any value without truncation.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}
// Gives the components in x y z order with single spaces, so a scale of (90, 90, 1) reads "90 90
// 1" in a row.
std::string Vec(engine::Vector3 v) { return Num(v.x) + " " + Num(v.y) + " " + Num(v.z); }
std::string Bool(bool b) { return b ? "true" : "false"; }
// Turns a list into one string, with text supplying the wording of an item as a std::string. An
// empty list gives "". Order and duplicates are kept, so an expected list must name its items in
// the same order as the record.
template <class T, class F>
std::string Join(const std::vector<T>& items, F text) {
    std::string out;
    // The separator depends on whether out is still empty, not on the index. Leading items whose
    // text is "" would therefore vanish without a trace: "" followed by "a" gives "a". The
    // formatters used here avoid this by giving non-empty text for an item, such as "-" or a
    // bracketed name.
    for (const T& item : items) out += (out.empty() ? "" : " ") + text(item);
    return out;
}
// Kind lists go through here, so {2, 4, 10} becomes "2 4 10", and the same kinds in another order
// count as a difference.
std::string Ints(const std::vector<int>& v) {
    return Join(v, [](int i) { return std::to_string(i); });
}
// A null reference is written as "-" instead of being skipped, so the position and number of slots
// stay visible. Five slots with the last three empty end in "- - -".
std::string Materials(const std::vector<engine::Ref<engine::media::Material>>& v) {
    return Join(v, [](const engine::Ref<engine::media::Material>& m) { return m ? m->name : std::string("-"); });
}

// Every field of a record, by name.
Fields Describe(const BlockAttribute& a) {
    // Writes a callback as target name, method name and string parameter, joined by slashes. The
    // target appears by name alone, so two objects with the same name look alike here; the
    // callback test below compares the object itself.
    auto calls = [](const std::vector<CallMethod>& v) {
        return Join(v, [](const CallMethod& c) {
            // An empty string parameter still leaves its slash, which is why the AddTime row
            // expects "Board/AddTimeBlockBonus/". A null target reads "-" in place of its name.
            return (c.target ? c.target->name : std::string("-")) + "/" + c.methodName + "/" + c.stringParam;
        });
    };
    // The keys are the vocabulary shared with kDefaults and the rows. A field added to the record
    // needs an entry both here and in kDefaults, since the size check compares just these two
    // maps. Sprite names are bracketed so that a list holding one empty name, "[]" as in LockDoor,
    // differs from an empty list, "". The block callbacks and bossGauge are reduced to "set" or
    // "-", which tells whether they are present but not what they refer to.
    return {
        {"spriteNames", Join(a.spriteNames, [](const std::string& s) { return "[" + s + "]"; })},
        {"spriteScale", Vec(a.spriteScale)},
        {"onSpriteScale", Vec(a.onSpriteScale)},
        {"explosionMaterial", a.explosionMaterial ? a.explosionMaterial->name : "-"},
        {"clearBlockFlag", Bool(a.clearBlockFlag)},
        {"emptyFlag", Bool(a.emptyFlag)},
        {"sideReleaseFlag", Bool(a.sideReleaseFlag)},
        {"sideSpecialReleaseFlag", Bool(a.sideSpecialReleaseFlag)},
        {"swapPossible", Bool(a.swapPossible)},
        {"swapSuccess", Bool(a.swapSuccess)},
        {"releasePossible", Bool(a.releasePossible)},
        {"lineXReleaseFlag", Bool(a.lineXReleaseFlag)},
        {"lineYReleaseFlag", Bool(a.lineYReleaseFlag)},
        {"sameColorReleaseFlag", Bool(a.sameColorReleaseFlag)},
        {"nineReleaseFlag", Bool(a.nineReleaseFlag)},
        {"plusReleaseFlag", Bool(a.plusReleaseFlag)},
        {"sameCheckFlag", Bool(a.sameCheckFlag)},
        {"specialCreateSameX", std::to_string(a.specialCreateSameX)},
        {"specialCreateSameY", std::to_string(a.specialCreateSameY)},
        {"specialCreateCross", Bool(a.specialCreateCross)},
        {"autoCreateProbability", std::to_string(a.autoCreateProbability)},
        {"releaseChangeType", Ints(a.releaseChangeType)},
        {"fallFlag", Bool(a.fallFlag)},
        {"onSpriteName", a.onSpriteName},
        {"throughFlag", Bool(a.throughFlag)},
        {"autoRelease", Bool(a.autoRelease)},
        {"autoMoveFlag", Bool(a.autoMoveFlag)},
        {"autoLongSwapFlag", Bool(a.autoLongSwapFlag)},
        {"autoColorChangeFlag", Bool(a.autoColorChangeFlag)},
        {"backgroundUse", Bool(a.backgroundUse)},
        {"explosionParticlePlay", Bool(a.explosionParticlePlay)},
        {"slowScale", Num(a.slowScale)},
        {"slowTime", Num(a.slowTime)},
        {"swapReleaseFlag", Bool(a.swapReleaseFlag)},
        {"swapPossibleAllFlag", Bool(a.swapPossibleAllFlag)},
        {"lifePoint", std::to_string(a.lifePoint)},
        {"enemyFlag", Bool(a.enemyFlag)},
        {"bossFlag", Bool(a.bossFlag)},
        {"eatFlag", Bool(a.eatFlag)},
        {"inedibleFlag", Bool(a.inedibleFlag)},
        {"inBlackHoleFlag", Bool(a.inBlackHoleFlag)},
        {"inRebornLockFlag", Bool(a.inRebornLockFlag)},
        {"randomReleaseFlag", Bool(a.randomReleaseFlag)},
        {"restTouchTimeBombFlag", Bool(a.restTouchTimeBombFlag)},
        {"restTouchEnemyFlag", Bool(a.restTouchEnemyFlag)},
        {"timeBombCount", std::to_string(a.timeBombCount)},
        {"onlyColor", std::to_string(a.onlyColor)},
        {"swapPossibleTypeList", Ints(a.swapPossibleTypeList)},
        {"swapReleaseTypeCrossReleaseList", Ints(a.swapReleaseTypeCrossReleaseList)},
        {"swapReleaseTypeNineCrossReleaseList", Ints(a.swapReleaseTypeNineCrossReleaseList)},
        {"swapReleaseTypeNineBombList", Ints(a.swapReleaseTypeNineBombList)},
        {"swapReleaseTypeSameColorList", Ints(a.swapReleaseTypeSameColorList)},
        {"swapReleaseTypeSameColorLineReleaseList", Ints(a.swapReleaseTypeSameColorLineReleaseList)},
        {"swapReleaseTypeDoubleSameColorReleaseList", Ints(a.swapReleaseTypeDoubleSameColorReleaseList)},
        {"swapReleaseTypeAllReleaseList", Ints(a.swapReleaseTypeAllReleaseList)},
        {"specialBlockToHinderList", Ints(a.specialBlockToHinderList)},
        {"particleMaterialList", Materials(a.particleMaterialList)},
        {"bonusParticleMaterialList", Materials(a.bonusParticleMaterialList)},
        {"bigParticleMaterialList", Materials(a.bigParticleMaterialList)},
        {"releaseTweenStartMethodList", calls(a.releaseTweenStartMethodList)},
        {"releaseFinishMethodList", calls(a.releaseFinishMethodList)},
        {"releaseTweenStartMethodListBlock", a.releaseTweenStartMethodListBlock ? "set" : "-"},
        {"releaseTweenFinishMethodListBlock", a.releaseTweenFinishMethodListBlock ? "set" : "-"},
        {"bossGauge", a.bossGauge ? "set" : "-"},
    };
}

// A record's defaults.
const Fields kDefaults = {
    {"spriteNames", ""},
    {"spriteScale", "1 1 1"},
    {"onSpriteScale", "1 1 1"},
    {"explosionMaterial", "-"},
    {"clearBlockFlag", "false"},
    {"emptyFlag", "false"},
    {"sideReleaseFlag", "false"},
    {"sideSpecialReleaseFlag", "false"},
    {"swapPossible", "true"},
    {"swapSuccess", "true"},
    {"releasePossible", "true"},
    {"lineXReleaseFlag", "false"},
    {"lineYReleaseFlag", "false"},
    {"sameColorReleaseFlag", "false"},
    {"nineReleaseFlag", "false"},
    {"plusReleaseFlag", "false"},
    {"sameCheckFlag", "true"},
    {"specialCreateSameX", "100"},
    {"specialCreateSameY", "100"},
    {"specialCreateCross", "false"},
    {"autoCreateProbability", "0"},
    {"releaseChangeType", ""},
    {"fallFlag", "true"},
    {"onSpriteName", ""},
    {"throughFlag", "false"},
    {"autoRelease", "false"},
    {"autoMoveFlag", "false"},
    {"autoLongSwapFlag", "false"},
    {"autoColorChangeFlag", "false"},
    {"backgroundUse", "true"},
    {"explosionParticlePlay", "true"},
    {"slowScale", "1"},
    {"slowTime", "0"},
    {"swapReleaseFlag", "false"},
    {"swapPossibleAllFlag", "false"},
    {"lifePoint", "1"},
    {"enemyFlag", "false"},
    {"bossFlag", "false"},
    {"eatFlag", "false"},
    {"inedibleFlag", "false"},
    {"inBlackHoleFlag", "false"},
    {"inRebornLockFlag", "false"},
    {"randomReleaseFlag", "false"},
    {"restTouchTimeBombFlag", "false"},
    {"restTouchEnemyFlag", "false"},
    {"timeBombCount", "-1"},
    {"onlyColor", "-1"},
    {"swapPossibleTypeList", ""},
    {"swapReleaseTypeCrossReleaseList", ""},
    {"swapReleaseTypeNineCrossReleaseList", ""},
    {"swapReleaseTypeNineBombList", ""},
    {"swapReleaseTypeSameColorList", ""},
    {"swapReleaseTypeSameColorLineReleaseList", ""},
    {"swapReleaseTypeDoubleSameColorReleaseList", ""},
    {"swapReleaseTypeAllReleaseList", ""},
    {"specialBlockToHinderList", ""},
    {"particleMaterialList", ""},
    {"bonusParticleMaterialList", ""},
    {"bigParticleMaterialList", ""},
    {"releaseTweenStartMethodList", ""},
    {"releaseFinishMethodList", ""},
    {"releaseTweenStartMethodListBlock", "-"},
    {"releaseTweenFinishMethodListBlock", "-"},
    {"bossGauge", "-"},
};

// Shorthands of the rows: the first colour set, the burst materials of its colours, and the
// fields of a fixed kind.
const std::string COLORS = "[block_1_1] [block_2_1] [block_3_1] [block_4_1] [block_5_1]";
// Slot i belongs to colour i of COLORS, so the order matters as much as the names. Both strings
// are built at run time and read by kRows, so they must stay defined above it: globals in one
// source file are initialised in order of definition.
const std::string CP = "particleMaterials0 particleMaterials1 particleMaterials2 particleMaterials3 particleMaterials4";
// Adds the three flags shared by kinds that do not match, fall or swap. Taking f by value lets a
// row pass a braced list and get the completed map back. The Empty row, for instance, goes in with
// two fields and comes out with five.
Fields Fixed(Fields f) {
    // insert leaves a key alone if it is already present, so a flag that a row states itself would
    // win over the shared value. Assigning through operator[] would reverse that precedence.
    f.insert({{"sameCheckFlag", "false"}, {"fallFlag", "false"}, {"swapPossible", "false"}});
    return f;
}
// Completes the rows of the ColorEnemy family. Their sprite lists have five entries, so the same
// material is repeated five times to fill the matching particle slots, and it also serves as the
// explosion material.
Fields ColorEnemyBurst(Fields f) {
    const std::string m = "autoLongSwapBlockExplosionMaterial";
    // The single spaces have to match what Join puts between items, because the whole list is
    // compared as one string.
    f.insert({{"particleMaterialList", m + " " + m + " " + m + " " + m + " " + m}, {"explosionMaterial", m}});
    return f;
}
// Builds the fields shared by the Seed, Sprout and Flower rows. The next argument is the kind
// number a stage turns into, passed as text because releaseChangeType is compared as text. The
// three rows form a loop: 42 gives 43, 43 gives 44, and 44 gives 42 again.
Fields FlowerStage(const std::string& picture, const std::string& next) {
    // The seven fields listed here plus the three added by Fixed make ten. For the two callbacks,
    // "set" asks only that something is bound; the callback test below checks the bound methods on
    // the Seed record.
    return Fixed({{"spriteNames", "[" + picture + "]"},
                  {"sideReleaseFlag", "true"},
                  {"releaseChangeType", next},
                  {"explosionParticlePlay", "false"},
                  {"explosionMaterial", "flowerParticeMaterial"},
                  {"releaseTweenStartMethodListBlock", "set"},
                  {"releaseTweenFinishMethodListBlock", "set"}});
}

// One kind's expected rules, given as differences from kDefaults. A field that a row leaves out is
// still checked, against its default.
struct Row {
    // Serves both as the enum value looked up in TypeNames and as the index of the record in
    // blockAttributeList, so the two numberings have to agree.
    int kind;
    // Compared with the registered name of the kind, and also used to label failures, so it must
    // match the enum's spelling exactly, as in "Enemy1_Boss".
    const char* name;
    // Keys must exist in kDefaults, and values must use the text form that Describe produces, such
    // as "true", "0.2" or "6 7 10".
    Fields fields;
};

// The kinds run from 0 to 51, once each. The test finds a record by kind and not by position in
// this list, so a repeated number would keep the count at 52 while leaving another record
// unchecked. A new kind needs a row here and an increase of the expected count in the test.
const std::vector<Row> kRows = {
    {0,
     "Normal",
     {{"spriteNames", COLORS},
      {"particleMaterialList", CP},
      {"inBlackHoleFlag", "true"},
      {"inRebornLockFlag", "true"}}},
    {1,
     "Slow",
     {{"spriteNames", "[block_21_1]"},
      {"sameCheckFlag", "false"},
      {"specialCreateSameX", "9999"},
      {"specialCreateSameY", "9999"},
      {"slowScale", "0.2"},
      {"slowTime", "2"},
      {"swapReleaseFlag", "true"},
      {"swapPossibleAllFlag", "true"},
      {"bonusParticleMaterialList", "sameColorReleaseParticeMaterial"},
      {"bigParticleMaterialList", "slowBlockExplosionMaterial"}}},
    {2,
     "SameColorRelease",
     {{"spriteNames", "[block_19_1]"},
      {"specialCreateSameX", "5"},
      {"specialCreateSameY", "5"},
      {"sameCheckFlag", "false"},
      {"swapPossibleTypeList", "0 12 6 7 10 4 2"},
      {"swapReleaseTypeSameColorList", "0 12"},
      {"swapReleaseTypeSameColorLineReleaseList", "6 7 10"},
      {"swapReleaseTypeDoubleSameColorReleaseList", "4"},
      {"swapReleaseTypeAllReleaseList", "2"},
      {"particleMaterialList", "sameColorReleaseParticeMaterial"},
      {"bonusParticleMaterialList", "sameColorReleaseParticeMaterial"}}},
    {3,
     "AutoReleaseSameColorRelease",
     {{"spriteNames", "[block_19_1]"},
      {"sameColorReleaseFlag", "true"},
      {"autoRelease", "true"},
      {"sameCheckFlag", "false"},
      {"particleMaterialList", "sameColorReleaseParticeMaterial"},
      {"bonusParticleMaterialList", "sameColorReleaseParticeMaterial"}}},
    {4,
     "Bomb",
     {{"spriteNames", COLORS},
      {"onSpriteName", "block_16_1"},
      {"specialCreateCross", "true"},
      {"nineReleaseFlag", "true"},
      {"releaseChangeType", "5"},
      {"swapPossibleTypeList", "6 7 4"},
      {"swapReleaseTypeNineCrossReleaseList", "6 7"},
      {"swapReleaseTypeNineBombList", "4"},
      {"particleMaterialList", CP},
      {"inRebornLockFlag", "true"}}},
    {5,
     "AutoReleaseBomb",
     {{"spriteNames", COLORS},
      {"onSpriteName", "block_16_1"},
      {"nineReleaseFlag", "true"},
      {"autoRelease", "true"},
      {"particleMaterialList", CP},
      {"bonusParticleMaterialList", CP},
      {"inRebornLockFlag", "true"}}},
    {6,
     "LineXRelease",
     {{"spriteNames", COLORS},
      {"onSpriteName", "block_18_1"},
      {"specialCreateSameY", "4"},
      {"lineXReleaseFlag", "true"},
      {"swapPossibleTypeList", "6 7"},
      {"swapReleaseTypeCrossReleaseList", "6 7"},
      {"particleMaterialList", CP},
      {"inRebornLockFlag", "true"}}},
    {7,
     "LineYRelease",
     {{"spriteNames", COLORS},
      {"onSpriteName", "block_17_1"},
      {"specialCreateSameX", "4"},
      {"lineYReleaseFlag", "true"},
      {"swapPossibleTypeList", "6 7"},
      {"swapReleaseTypeCrossReleaseList", "6 7"},
      {"particleMaterialList", CP},
      {"inRebornLockFlag", "true"}}},
    {8,
     "AutoReleaseLineXRelease",
     {{"spriteNames", COLORS},
      {"onSpriteName", "block_18_1"},
      {"lineXReleaseFlag", "true"},
      {"autoRelease", "true"},
      {"particleMaterialList", CP},
      {"bonusParticleMaterialList", CP},
      {"inRebornLockFlag", "true"}}},
    {9,
     "AutoReleaseLineYRelease",
     {{"spriteNames", COLORS},
      {"onSpriteName", "block_17_1"},
      {"lineYReleaseFlag", "true"},
      {"autoRelease", "true"},
      {"particleMaterialList", CP},
      {"bonusParticleMaterialList", CP},
      {"inRebornLockFlag", "true"}}},
    {10,
     "CrossRelease",
     {{"spriteNames", COLORS},
      {"onSpriteName", "block_14_1"},
      {"lineXReleaseFlag", "true"},
      {"lineYReleaseFlag", "true"},
      {"particleMaterialList", CP},
      {"inRebornLockFlag", "true"}}},
    {11,
     "AutoReleaseCrossRelease",
     {{"spriteNames", COLORS},
      {"onSpriteName", "block_14_1"},
      {"lineXReleaseFlag", "true"},
      {"lineYReleaseFlag", "true"},
      {"autoRelease", "true"},
      {"particleMaterialList", CP},
      {"bonusParticleMaterialList", CP},
      {"inRebornLockFlag", "true"}}},
    {12,
     "AddTime",
     {{"spriteNames", COLORS},
      {"onSpriteName", "block_15_1"},
      {"autoCreateProbability", "7"},
      {"releaseFinishMethodList", "Board/AddTimeBlockBonus/"},
      {"particleMaterialList", CP}}},
    {13,
     "Clear",
     {{"spriteNames", "[block_8_1] [block_9_1] [block_10_1]"},
      {"clearBlockFlag", "true"},
      {"sameCheckFlag", "false"},
      {"releasePossible", "false"}}},
    {14, "Hinder",
     Fixed({{"spriteNames", "[block_11_1]"},
            {"sideReleaseFlag", "true"},
            {"explosionMaterial", "hinderExplosionMaterial"}})},
    {15, "Hinder2",
     Fixed({{"spriteNames", "[block_20_1]"},
            {"sideReleaseFlag", "true"},
            {"releaseChangeType", "14"},
            {"explosionMaterial", "hinder2ExplosionMaterial"}})},
    {16, "Empty", Fixed({{"emptyFlag", "true"}, {"throughFlag", "true"}})},
    {17,
     "Lock",
     {{"spriteNames", COLORS},
      {"onSpriteName", "block_12_1"},
      {"fallFlag", "false"},
      {"swapPossible", "false"},
      {"releaseChangeType", "0"},
      {"explosionMaterial", "lockExplosionMaterial"},
      {"inBlackHoleFlag", "true"}}},
    {18, "Hide", Fixed({{"releasePossible", "false"}, {"throughFlag", "true"}, {"onSpriteName", "block_7_1"}})},
    {19, "Wall", Fixed({{"releasePossible", "false"}, {"throughFlag", "true"}, {"backgroundUse", "false"}})},
    {20, "SameColorReleaseBox",
     Fixed({{"spriteNames", "[block_19_1]"},
            {"sideReleaseFlag", "true"},
            {"releaseChangeType", "2"},
            {"onSpriteName", "block_22_1"},
            {"explosionMaterial", "boxExplosionMaterial"}})},
    {21,
     "Enemy1",
     {{"spriteNames", "[block_23_1]"},
      {"autoMoveFlag", "true"},
      {"sideReleaseFlag", "true"},
      {"enemyFlag", "true"},
      {"sameCheckFlag", "false"},
      {"swapPossible", "false"},
      {"particleMaterialList", "autoMoveBlockExplosionMaterial"}}},
    {22, "RandomBox",
     Fixed({{"spriteNames", "[block_24_1]"},
            {"sideReleaseFlag", "true"},
            {"releaseChangeType", "2 4 10 21 15 17"},
            {"particleMaterialList", "sameColorReleaseParticeMaterial"}})},
    {23,
     "SpecialBlockToHinder",
     {{"spriteNames", "[block_25_1]"},
      {"sideReleaseFlag", "true"},
      {"sameCheckFlag", "false"},
      {"specialBlockToHinderList", "6 7 10 4 2 20 1"}}},
    {24,
     "AutoColorChangeBlock",
     {{"spriteNames", COLORS},
      {"autoColorChangeFlag", "true"},
      {"particleMaterialList", CP},
      {"bonusParticleMaterialList",
       "autoColorChangeBlockExplosionMaterial autoColorChangeBlockExplosionMaterial "
       "autoColorChangeBlockExplosionMaterial autoColorChangeBlockExplosionMaterial "
       "autoColorChangeBlockExplosionMaterial"}}},
    {25,
     "Enemy2",
     {{"spriteNames", "[block_26_1]"},
      {"autoLongSwapFlag", "true"},
      {"sideReleaseFlag", "true"},
      {"enemyFlag", "true"},
      {"swapPossible", "false"},
      {"sameCheckFlag", "false"},
      {"lifePoint", "2"},
      {"particleMaterialList", "autoLongSwapBlockExplosionMaterial"},
      {"explosionMaterial", "autoLongSwapBlockExplosionMaterial"}}},
    {26,
     "Enemy1_Boss",
     {{"spriteNames", "[block_23_1]"},
      {"spriteScale", "90 90 1"},
      {"autoMoveFlag", "true"},
      {"sideReleaseFlag", "true"},
      {"enemyFlag", "true"},
      {"sameCheckFlag", "false"},
      {"swapPossible", "false"},
      {"lifePoint", "5"},
      {"particleMaterialList", "autoMoveBlockExplosionMaterial"}}},
    {27,
     "Enemy2_Boss",
     {{"spriteNames", "[block_26_1]"},
      {"spriteScale", "90 90 1"},
      {"autoLongSwapFlag", "true"},
      {"sideReleaseFlag", "true"},
      {"enemyFlag", "true"},
      {"swapPossible", "false"},
      {"sameCheckFlag", "false"},
      {"lifePoint", "10"},
      {"particleMaterialList", "autoLongSwapBlockExplosionMaterial"},
      {"explosionMaterial", "autoLongSwapBlockExplosionMaterial"}}},
    {28, "ColorEnemy",
     ColorEnemyBurst(
         {{"spriteNames", "[chara_normal_1] [chara_normal_2] [chara_normal_3] [chara_normal_4] [chara_normal_5]"},
          {"autoMoveFlag", "true"},
          {"lifePoint", "3"},
          {"enemyFlag", "true"}})},
    {29, "ColorEnemy2",
     ColorEnemyBurst(
         {{"spriteNames", "[chara_normal2_1] [chara_normal2_1] [chara_normal2_1] [chara_normal2_1] [chara_normal2_1]"},
          {"autoMoveFlag", "true"},
          {"throughFlag", "true"},
          {"onlyColor", "3"},
          {"lifePoint", "5"},
          {"enemyFlag", "true"},
          {"bossFlag", "true"}})},
    {30, "ColorEnemyBoss1",
     ColorEnemyBurst({{"spriteNames", "[chara_3] [chara_1] [chara_2] [chara_5] [chara_4]"},
                      {"autoMoveFlag", "true"},
                      {"onlyColor", "1"},
                      {"lifePoint", "10"},
                      {"enemyFlag", "true"},
                      {"bossFlag", "true"}})},
    {31, "ColorEnemyBoss2",
     ColorEnemyBurst({{"spriteNames", "[chara_3] [chara_1] [chara_2] [chara_5] [chara_4]"},
                      {"autoMoveFlag", "true"},
                      {"fallFlag", "false"},
                      {"onlyColor", "2"},
                      {"lifePoint", "10"},
                      {"enemyFlag", "true"},
                      {"bossFlag", "true"}})},
    {32, "ColorEnemyBoss3",
     ColorEnemyBurst({{"spriteNames", "[chara_3] [chara_1] [chara_2] [chara_5] [chara_4]"},
                      {"autoMoveFlag", "true"},
                      {"swapPossible", "false"},
                      {"onlyColor", "0"},
                      {"lifePoint", "10"},
                      {"enemyFlag", "true"},
                      {"bossFlag", "true"}})},
    {33, "ColorEnemyBoss4",
     ColorEnemyBurst({{"spriteNames", "[chara_3] [chara_1] [chara_2] [chara_5] [chara_4]"},
                      {"autoLongSwapFlag", "true"},
                      {"onlyColor", "4"},
                      {"lifePoint", "10"},
                      {"enemyFlag", "true"},
                      {"bossFlag", "true"}})},
    {34, "ColorEnemyBoss5",
     ColorEnemyBurst({{"spriteNames", "[chara_3] [chara_1] [chara_2] [chara_5] [chara_4]"},
                      {"autoLongSwapFlag", "true"},
                      {"swapPossible", "false"},
                      {"fallFlag", "false"},
                      {"onlyColor", "3"},
                      {"lifePoint", "15"},
                      {"enemyFlag", "true"},
                      {"bossFlag", "true"}})},
    {35, "EatBlock",
     Fixed({{"spriteNames", "[block_23_1]"},
            {"sideReleaseFlag", "true"},
            {"eatFlag", "true"},
            {"particleMaterialList", "particleMaterials5"},
            {"explosionMaterial", "particleMaterials5"}})},
    {36,
     "RandomRelease",
     {{"spriteNames", "[block_30_1]"},
      {"randomReleaseFlag", "true"},
      {"sideReleaseFlag", "true"},
      {"sideSpecialReleaseFlag", "true"},
      {"sameCheckFlag", "false"}}},
    {37,
     "RestTouchTimeBomb3",
     {{"spriteNames", "[block_29_1] [block_29_2] [block_29_3] [block_29_4] [block_29_5]"},
      {"restTouchTimeBombFlag", "true"},
      {"timeBombCount", "3"},
      {"onSpriteName", "num_3"},
      {"inRebornLockFlag", "true"}}},
    {38,
     "RestTouchTimeBomb5",
     {{"spriteNames", "[block_29_1] [block_29_2] [block_29_3] [block_29_4] [block_29_5]"},
      {"restTouchTimeBombFlag", "true"},
      {"timeBombCount", "5"},
      {"onSpriteName", "num_5"},
      {"inRebornLockFlag", "true"}}},
    {39,
     "RestTouchTimeBomb7",
     {{"spriteNames", "[block_29_1] [block_29_2] [block_29_3] [block_29_4] [block_29_5]"},
      {"restTouchTimeBombFlag", "true"},
      {"timeBombCount", "7"},
      {"onSpriteName", "num_7"},
      {"inRebornLockFlag", "true"}}},
    {40,
     "RestTouchEnemy",
     {{"spriteNames", "[block_23_1]"},
      {"autoMoveFlag", "true"},
      {"sideReleaseFlag", "true"},
      {"restTouchEnemyFlag", "true"},
      {"enemyFlag", "true"},
      {"sameCheckFlag", "false"},
      {"timeBombCount", "3"},
      {"onSpriteName", "num_3"},
      {"particleMaterialList", "randomReleaseBlockExplosionMaterial"},
      {"explosionMaterial", "randomReleaseBlockExplosionMaterial"}}},
    {41, "EatCreateBlock",
     Fixed({{"spriteNames", "[block_31_1]"},
            {"eatFlag", "true"},
            {"releasePossible", "false"},
            {"particleMaterialList", "particleMaterials5"},
            {"explosionMaterial", "particleMaterials5"}})},
    {42, "Seed", FlowerStage("block_35_1", "43")},
    {43, "Sprout", FlowerStage("block_35_2", "44")},
    {44, "Flower",
     [] {
         // A lambda called on the spot lets this row start from the shared stage fields and add
         // one more, which a plain initialiser cannot do. Passing "42" sends the last stage back
         // to Seed.
         Fields f = FlowerStage("block_35_3", "42");
         // Flower is the one stage of the three with a bonus material; Seed and Sprout keep the
         // default empty list.
         f["bonusParticleMaterialList"] = "flowerParticeMaterial";
         return f;
     }()},
    {45,
     "Ribbon1",
     {{"spriteNames", COLORS}, {"particleMaterialList", CP}, {"inedibleFlag", "true"}, {"onSpriteName", "block_36_1"}}},
    {46,
     "Ribbon2",
     {{"spriteNames", COLORS},
      {"particleMaterialList", CP},
      {"inedibleFlag", "true"},
      {"onSpriteName", "block_36_2"},
      {"releaseChangeType", "45"}}},
    {47,
     "LockDoor",
     {{"spriteNames", "[]"},
      {"sameCheckFlag", "false"},
      {"fallFlag", "false"},
      {"swapSuccess", "false"},
      {"releasePossible", "false"},
      {"inedibleFlag", "true"},
      {"swapPossibleTypeList", "48"}}},
    {48,
     "LockDoorKey",
     {{"spriteNames", "[block_38_3]"},
      {"sameCheckFlag", "false"},
      {"releasePossible", "false"},
      {"inedibleFlag", "true"},
      {"swapPossibleTypeList", "47"}}},
    {49, "Stone",
     Fixed({{"spriteNames", "[block_40_1]"},
            {"releasePossible", "false"},
            {"releaseChangeType", "50"},
            {"particleMaterialList", "stoneExplosionMaterial"},
            {"explosionMaterial", "stoneExplosionMaterial"}})},
    {50, "StoneBreak",
     Fixed({{"spriteNames", "[block_40_2]"},
            {"sideReleaseFlag", "true"},
            {"particleMaterialList", "stoneExplosionMaterial"},
            {"explosionMaterial", "stoneExplosionMaterial"}})},
    {51,
     "PlusRelease",
     {{"spriteNames", COLORS},
      {"onSpriteName", "block_41_1"},
      {"plusReleaseFlag", "true"},
      {"particleMaterialList", CP},
      {"inRebornLockFlag", "true"}}},
};

// Gives the tests below their own suite name while the board, the root object and BuildRules come
// from the shared fixture.
class RuleTableTest : public puzzletest::BoardTest {};

// Checks the sizes first, then the bare record, then the kinds one by one. The size checks are
// fatal because the loop indexes the table by kind, while the field comparisons are not, so one
// run can report several wrong fields.
TEST_F(RuleTableTest, EveryKindHasTheRulesOfItsRow) {
    // This has to be set before the table is built. As 7 differs from the default
    // autoCreateProbability of 0, the AddTime row can match only if the board's value really
    // reached the record.
    board->addTimeBlockProbability = 7;  // copied into the AddTime rule
    BuildRules();
    // The highest kind is 51, so a shorter table would make the indexing in the loop run past its
    // end. Stopping here prevents that.
    ASSERT_EQ(board->blockAttributeList.size(), 52u);
    // Without this, a table kind that has no row would go unnoticed, since the loop visits just
    // the rows.
    ASSERT_EQ(kRows.size(), 52u);
    ASSERT_EQ(kDefaults.size(), Describe(BlockAttribute{}).size()) << "the expected defaults name every field";
    // Checks the defaults on their own, so a changed default is reported here directly as well as
    // through the rows that rely on it.
    EXPECT_EQ(Describe(BlockAttribute{}), kDefaults);

    for (const Row& row : kRows) {
        // Adds the kind's name to any failure reported during this pass; the field messages alone
        // would not tell which record was wrong.
        SCOPED_TRACE(row.name);
        EXPECT_EQ(BlockManager::TypeNames().Name(static_cast<BlockManager::Type>(row.kind)), row.name);
        // A fresh copy for each row keeps the overrides of one kind from leaking into the next.
        Fields expected = kDefaults;
        for (const auto& [field, value] : row.fields) {
            // Guards the assignment that follows, since operator[] would quietly create an entry
            // for a misspelled field. A failure ends the whole test, so the rows after it are not
            // compared.
            ASSERT_TRUE(expected.count(field)) << "no field " << field;
            expected[field] = value;
        }
        // Looked up by the row's own number, so reordering kRows does not change which record is
        // compared.
        const Fields actual = Describe(board->blockAttributeList[static_cast<size_t>(row.kind)]);
        // Walks the full overlaid map and not just the row's fields, so a rule set by mistake
        // fails too. For Slow, swapReleaseFlag must be "true" as listed, and timeBombCount must
        // still be "-1" although the row does not mention it.
        for (const auto& [field, value] : expected) EXPECT_EQ(actual.at(field), value) << field;
    }
}

// Covers what the text comparison cannot tell apart: which method a block callback is bound to,
// and which object a release hook targets.
TEST_F(RuleTableTest, FlowerCallbacksAndTimeBlockHookReachTheBoard) {
    BuildRules();
    const auto& seed = board->blockAttributeList[static_cast<size_t>(BlockManager::Type::Seed)];
    // Equality is tested against a reference built from the same board and method, so a callback
    // bound to another board or to the finish method would not pass for the start one.
    EXPECT_TRUE(seed.releaseTweenStartMethodListBlock ==
                engine::MethodRef<void(Block*)>(board, &BlockManager::FlowerReleaseStart));
    EXPECT_TRUE(seed.releaseTweenFinishMethodListBlock ==
                engine::MethodRef<void(Block*)>(board, &BlockManager::FlowerReleaseFinish));
    const auto& addTime = board->blockAttributeList[static_cast<size_t>(BlockManager::Type::AddTime)];
    // Must be fatal, because the next line reads element 0.
    ASSERT_EQ(addTime.releaseFinishMethodList.size(), 1u);
    // Compares the object by pointer. The row for AddTime sees just the name "Board", which
    // another object could also carry.
    EXPECT_EQ(addTime.releaseFinishMethodList[0].target.get(), root);
}

// The colour set follows the save record's block picture setting when the table is built, and a
// built table keeps it.
TEST_F(RuleTableTest, ColourSetFollowsTheBlockPictureSettingAtBuildTime) {
    // Has to come before SaveData::instance is assigned below, as it pins down the fallback:
    // without a save record the board returns its own spriteNamesValue.
    EXPECT_EQ(board->spriteNames(), board->spriteNamesValue) << "no save state yet";

    // The save state stays on an inactive object: only its record is wanted here.
    engine::GameObject* saveGo = engine::GameObject::Create("SaveData");
    // The object is deactivated before the component is added, so SaveData is never attached to an
    // active object.
    saveGo->SetActive(false);
    SaveData* save = saveGo->AddComponent<SaveData>();
    // Assigned by hand, after which spriteNames() follows this record instead of the fallback.
    SaveData::instance = save;
    // Nothing has written blockSprite yet, so this also relies on a new record starting at 0. The
    // second number in the sprite name is the setting plus one: 0 gives block_1_1 and 1 gives
    // block_1_2.
    EXPECT_EQ(board->spriteNames()[0], "block_1_1") << "setting 0";

    save->data.blockSprite = 1;
    // Called before any table is built, which shows that spriteNames() reads the setting at the
    // time of the call.
    EXPECT_EQ(board->spriteNames(),
              (std::vector<std::string>{"block_1_2", "block_2_2", "block_3_2", "block_4_2", "block_5_2"}));
    // The setting must already be 1 here, because the records take their sprite names during this
    // call.
    BuildRules();
    // Samples a plain kind, a special one and the last in the table. Index 4 is the fifth colour,
    // so reaching it also shows that the list was filled to the end.
    for (BlockManager::Type t : {BlockManager::Type::Normal, BlockManager::Type::Bomb, BlockManager::Type::PlusRelease})
        EXPECT_EQ(board->blockAttributeList[static_cast<size_t>(t)].spriteNames[4], "block_5_2");

    // Going back to 0 without rebuilding makes the live setting and the built table disagree,
    // which is the state the next check needs.
    save->data.blockSprite = 0;
    // With the setting at 0 again, spriteNames() would start with block_1_1, so finding block_1_2
    // shows that the record holds its own names and does not look them up afresh.
    EXPECT_EQ(board->blockAttributeList[0].spriteNames[0], "block_1_2") << "a built table keeps its set";
}

// A scene with fewer burst materials than colours leaves the missing slots empty.
TEST_F(RuleTableTest, ShortMaterialListLeavesEmptySlots) {
    // Must happen before the build, since the records pick up their materials there. Entries 0 and
    // 1 remain for five colours.
    board->particleMaterials.resize(2);
    BuildRules();
    const auto& normal = board->blockAttributeList[0];
    // The list keeps its full length of five, so a colour index from 0 to 4 stays valid even where
    // no material exists.
    ASSERT_EQ(normal.particleMaterialList.size(), 5u);
    // The two remaining materials keep their positions and slots 2 to 4 hold null references,
    // written as "-". Anything that reads these slots has to allow for null.
    EXPECT_EQ(Materials(normal.particleMaterialList), "particleMaterials0 particleMaterials1 - - -");
    // EatBlock normally uses particleMaterials5, which lies beyond a list of two. The build must
    // leave the reference null in that case instead of reading past the end, and this covers the
    // single material as the checks above cover the list.
    EXPECT_FALSE(board->blockAttributeList[static_cast<size_t>(BlockManager::Type::EatBlock)].explosionMaterial);
}

}  // namespace
