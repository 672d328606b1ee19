// The material drop tables by level band, from which random material drops are drawn.
#pragma once

class CMtrlDropTable {
public:
    static CMtrlDropTable* sharedData();
    // Picks the band of the player's level and shuffles its material codes.
    void shakeMtrlRandom();
    // A material code drawn from the current band.
    int getRandomMtrlCD();
};
