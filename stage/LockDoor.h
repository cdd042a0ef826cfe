#pragma once
// A lock door on the board: a cover over a shape of cells, opened by a key or a score.
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/sprite.h"

class Block;

class LockDoor : public engine::Behaviour {
    ENGINE_COMPONENT(LockDoor)
public:
    enum class LockType : int { Key = 0, Score = 1 };
    enum class FieldType : int { Square2 = 0, Square3 = 1, Cross3 = 2, Cross4 = 3 };
    // A shape: rows from the top, 1 where the door covers the cell.
    using Field = std::vector<std::vector<int>>;

    LockType lockType = LockType::Key;
    // Template of the picture laid on each covered cell, and the pictures laid.
    engine::Ref<engine::ui::Sprite> lockFieldSpriteBase;
    std::vector<engine::Ref<engine::ui::Sprite>> lockFieldSpriteList;
    FieldType fieldType = FieldType::Square2;
    int x = 0;  // top-left cell
    int y = 0;
    engine::Ref<Block> startBlock;
    int needScore = 0;
    std::vector<engine::Ref<Block>> effectBlockList;
    std::vector<engine::Ref<Block>> doorBlockList;

    static inline const Field square2Field{{1, 1}, {1, 1}};
    static inline const Field square3Field{{1, 1, 1}, {1, 1, 1}, {1, 1, 1}};
    static inline const Field cross3Field{{0, 1, 0}, {1, 1, 1}, {0, 1, 0}};
    static inline const Field cross4Field{
        {1, 0, 1, 0, 1}, {0, 1, 1, 1, 0}, {1, 1, 1, 1, 1}, {0, 1, 1, 1, 0}, {1, 0, 1, 0, 1}};
    // In FieldType order.
    static inline const std::vector<Field> fieldList{square2Field, square3Field, cross3Field, cross4Field};
};
