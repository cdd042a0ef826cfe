#pragma once
// The lives display of the header. The bought-lives animation comes with the header.
class Heart {
public:
    // A request for the bought-lives animation; it is taken only on the map and room screens.
    static bool BuyHeartAnimeFlag() { return false; }
    static void BuyHeartAnimeFlag(bool value) { (void)value; }
};
