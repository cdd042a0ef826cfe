// The layout codes: the character of a stage layout cell and what it puts in the cell.
#include <string>
#include <vector>

#include "engine/core/utf8.h"
#include "puzzle/BlockManager.h"
#include "stage/LockDoor.h"

namespace {
using Type = BlockManager::Type;
using Code = BlockManager::LayoutCode;
using Gimmick = BlockManager::LayoutCode::Gimmick;

constexpr int Kind(Type t) { return static_cast<int>(t); }

// Builds the whole table through the local helpers, which all end in add. The order of calls is
// the search order of FindLayoutCode, so if a character were added twice, the earlier entry would
// win and the later one would never be found.
std::vector<Code> MakeLayoutCodes() {
    std::vector<Code> codes;
    // Starts from a default Code, so a field that fill leaves alone keeps its default. fill runs
    // before add returns, which is why the callers can capture their arguments and loop variables
    // by reference.
    auto add = [&](char32_t ch, auto fill) {
        Code c;
        c.code = ch;
        fill(c);
        codes.push_back(c);
    };
    auto plate = [&](char32_t ch, int p, int kind) {
        add(ch, [&](Code& c) {
            c.plate = p;
            c.kind = kind;
        });
    };
    auto kind = [&](char32_t ch, Type t) { add(ch, [&](Code& c) { c.kind = Kind(t); }); };

    // One character run per kind, the offset being the plate value: p = 1 gives '1' (plate only,
    // kind -1), '4' (Hinder), '7' (Lock) and 'e' (Hinder2). '9' stays without an entry.
    for (int p = 0; p < 3; ++p) {
        plate(static_cast<char32_t>(U'0' + p), p, -1);
        plate(static_cast<char32_t>(U'3' + p), p, Kind(Type::Hinder));
        plate(static_cast<char32_t>(U'6' + p), p, Kind(Type::Lock));
        plate(static_cast<char32_t>(U'd' + p), p, Kind(Type::Hinder2));
    }
    kind(U' ', Type::Empty);
    kind(U'!', Type::RestTouchTimeBomb3);
    kind(U'#', Type::RestTouchTimeBomb5);
    kind(U'$', Type::RestTouchTimeBomb7);
    kind(U'%', Type::EatCreateBlock);
    kind(U'&', Type::RandomRelease);
    kind(U'*', Type::Hide);
    // '=', '(' and '[' set the same flag and differ only in plate: the default, 1 and 2. None of
    // them sets a kind.
    add(U'=', [](Code& c) { c.rebornLock = true; });
    add(U'(', [](Code& c) {
        c.rebornLock = true;
        c.plate = 1;
    });
    add(U'[', [](Code& c) {
        c.rebornLock = true;
        c.plate = 2;
    });
    // 'a' to 'c' store the same index in color and clearBlock. The range can't simply grow: a
    // fourth would land on 'd', which the plate loop above has already taken.
    for (int food = 0; food < 3; ++food)
        add(static_cast<char32_t>(U'a' + food), [&](Code& c) {
            c.color = food;
            c.kind = Kind(Type::Clear);
            c.clearBlock = food;
        });
    kind(U'g', Type::Wall);
    kind(U'h', Type::SameColorReleaseBox);
    kind(U'i', Type::Enemy1);
    kind(U'j', Type::RandomBox);
    kind(U'k', Type::Slow);
    kind(U'l', Type::SpecialBlockToHinder);
    kind(U'm', Type::AutoColorChangeBlock);
    kind(U'n', Type::Enemy2);
    add(U'o', [](Code& c) {
        c.kind = Kind(Type::Enemy1_Boss);
        c.boss = true;
    });
    add(U'p', [](Code& c) {
        c.kind = Kind(Type::Enemy2_Boss);
        c.boss = true;
    });
    // 'q' to 'w' map to seven consecutive enumerators starting at ColorEnemy ('s' is ColorEnemy +
    // 2), so inserting or reordering values in that stretch of Type changes what these characters
    // lay.
    for (int i = 0; i < 7; ++i) kind(static_cast<char32_t>(U'q' + i), static_cast<Type>(Kind(Type::ColorEnemy) + i));
    add(U'x', [](Code& c) {
        c.kind = Kind(Type::Normal);
        c.lock2 = 1;
    });
    add(U'y', [](Code& c) {
        c.kind = Kind(Type::Normal);
        c.lock2 = 0;
    });
    kind(U'z', Type::EatBlock);

    // move depends on the gimmick: for a line it is a signed step, +1 for left and up, -1 for
    // right and down; for a ring it is the radius. moveX is the axis of a line, but for a ring it
    // only tells the filled glyph (true) from the outlined one (false).
    auto conveyor = [&](char32_t ch, Gimmick g, bool moveX, int move) {
        add(ch, [&](Code& c) {
            c.gimmick = g;
            c.moveX = moveX;
            c.move = move;
        });
    };
    conveyor(U'\u2190', Gimmick::LineConveyor, true, 1);    // ←
    conveyor(U'\u2191', Gimmick::LineConveyor, false, 1);   // ↑
    conveyor(U'\u2192', Gimmick::LineConveyor, true, -1);   // →
    conveyor(U'\u2193', Gimmick::LineConveyor, false, -1);  // ↓
    // The row is radius - 1 and the column picks filled or outlined, so U+25B2 is radius 3 with
    // moveX true.
    const char32_t rings[4][2] = {
        {U'\u25A0', U'\u25A1'}, {U'\u25C6', U'\u25C7'}, {U'\u25B2', U'\u25B3'}, {U'\u25BC', U'\u25BD'}};
    for (int radius = 1; radius <= 4; ++radius) {
        conveyor(rings[radius - 1][0], Gimmick::RingConveyor, true, radius);
        conveyor(rings[radius - 1][1], Gimmick::RingConveyor, false, radius);
    }

    struct Hole {
        int holes;
        Type kind;
        const char* sprite;
    };
    const Hole holes[8] = {{1, Type::EatBlock, "block_33_2"}, {2, Type::EatBlock, "block_33_2"},
                           {3, Type::Normal, "block_33_1"},   {4, Type::Normal, "block_33_1"},
                           {5, Type::Normal, "block_33_1"},   {1, Type::Hinder, "block_33_4"},
                           {2, Type::Hinder, "block_33_4"},   {2, Type::RestTouchTimeBomb5, "block_33_3"}};
    // The row index is the offset from U+2460, so row order is part of the layout format: i = 5 is
    // U+2465, one hole of kind Hinder with sprite block_33_4.
    for (int i = 0; i < 8; ++i)
        add(static_cast<char32_t>(U'\u2460' + i), [&](Code& c) {  // ① to ⑧
            c.gimmick = Gimmick::BlackHole;
            c.holes = holes[i].holes;
            c.holeKind = holes[i].kind;
            c.spriteName = holes[i].sprite;
        });

    using LockType = LockDoor::LockType;
    using FieldType = LockDoor::FieldType;
    // Key doors pass 0 as needScore; only Score doors carry a threshold. The hiragana and katakana
    // forms of a letter are separate codes with different fields.
    auto door = [&](char32_t ch, int needScore, LockType lockType, FieldType fieldType) {
        add(ch, [&](Code& c) {
            c.gimmick = Gimmick::LockDoor;
            c.needScore = needScore;
            c.lockType = lockType;
            c.fieldType = fieldType;
        });
    };
    door(U'\u304F', 0, LockType::Key, FieldType::Cross4);        // く
    door(U'\u3057', 0, LockType::Key, FieldType::Square2);       // し
    door(U'\u3059', 3000, LockType::Score, FieldType::Square2);  // す
    door(U'\u30AF', 0, LockType::Key, FieldType::Cross3);        // ク
    door(U'\u30B7', 0, LockType::Key, FieldType::Square3);       // シ
    door(U'\u30B9', 1500, LockType::Score, FieldType::Cross4);   // ス

    // This sets a block kind and no gimmick, whereas the door codes above set the LockDoor gimmick
    // and leave kind at its default.
    kind(U'\u6249', Type::LockDoor);         // 扉
    kind(U'\u9375', Type::LockDoorKey);      // 鍵
    kind(U'\u77F3', Type::Stone);            // 石
    plate(U'\u5CA9', 1, Kind(Type::Stone));  // 岩
    auto loop = [&](char32_t ch, int kind_) {
        add(ch, [&](Code& c) {
            c.loopPlate = true;
            c.kind = kind_;
        });
    };
    loop(U'\u56DE', -1);                   // 回
    loop(U'\u5805', Kind(Type::Hinder2));  // 堅
    loop(U'\u9396', Kind(Type::Lock));     // 鎖
    loop(U'\u969C', Kind(Type::Hinder));   // 障
    auto ribbon = [&](char32_t ch, Type t) {
        add(ch, [&](Code& c) {
            c.kind = Kind(t);
            c.ribbon = true;
        });
    };
    ribbon(U'\u308A', Type::Ribbon1);  // り
    ribbon(U'\u30EA', Type::Ribbon2);  // リ
    // flowerNeed is 1 for each of these; only the Flower entry starts with current equal to it,
    // while Seed and Sprout start at 0.
    auto flower = [&](char32_t ch, Type t, int current, Gimmick g) {
        add(ch, [&](Code& c) {
            c.kind = Kind(t);
            c.flowerNeed = 1;
            c.flowerCurrent = current;
            c.gimmick = g;
        });
    };
    flower(U'\u7A2E', Type::Seed, 0, Gimmick::None);       // 種
    flower(U'\u8272', Type::Seed, 0, Gimmick::ColorSeed);  // 色
    flower(U'\u82BD', Type::Sprout, 0, Gimmick::None);     // 芽
    flower(U'\u82B1', Type::Flower, 1, Gimmick::None);     // 花
    return codes;
}

}  // namespace

// The table is built on the first call and is const afterwards, so it never reallocates and
// pointers into it stay valid until program exit.
const std::vector<BlockManager::LayoutCode>& BlockManager::LayoutCodes() {
    static const std::vector<LayoutCode> codes = MakeLayoutCodes();
    return codes;
}

// Linear search, returning a pointer into the shared table that the caller must not free. A
// character without an entry, such as '9', gives nullptr.
const BlockManager::LayoutCode* BlockManager::FindLayoutCode(char32_t code) {
    for (const LayoutCode& c : LayoutCodes())
        if (c.code == code) return &c;
    return nullptr;
}

// Decodes to whole code points, so a kanji of several bytes becomes one element that can be passed
// to FindLayoutCode. invalidCount may be null; otherwise it is overwritten, not added to, with the
// number of replacements the decoder reports.
std::u32string BlockManager::DecodeLayout(std::string_view layout, int* invalidCount) {
    size_t replaced = 0;
    std::u32string out = engine::utf8::Decode(layout, &replaced);
    if (invalidCount) *invalidCount = static_cast<int>(replaced);
    return out;
}
