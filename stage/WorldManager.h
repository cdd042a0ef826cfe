#pragma once
// World modes of stage play.

class WorldManager {
public:
    // Also the game mode stored with each stage result.
    enum class Mode : int {
        Normal = 0,
        Difficult = 1,
        Event1 = 2,
        Saturday_Sunday = 3,
        Monday = 4,
        Tuesday = 5,
        Wednesday = 6,
        Thursday = 7,
        Friday = 8,
    };
};
