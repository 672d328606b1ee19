// Random integers in a range, sine and cosine tables by whole degrees, and distances.
//
// Chance comes from the engine's random source, so that a run replays from its seed.
#pragma once

#include <array>

#include "engine/Engine.h"

class PivMath : public engine::Object {
public:
    static constexpr int kTableDegrees = 360;  // the tables hold 0 to 360 degrees

    // The process-wide instance; its tables are filled on first use.
    static PivMath* sharedMath();

    bool init();
    // An integer from min to max - 1; callers pass max > min.
    int randomWithMinMax(int min, int max);
    // Degrees 0 to 360; larger values read the 360 entry.
    double getSin(unsigned degrees) const;
    double getCos(unsigned degrees) const;
    // Euclidean distance in single precision.
    static float getDistance(engine::Point a, engine::Point b);

private:
    void createVectorMoveTable();
    std::array<double, kTableDegrees + 1> m_sin{};
    std::array<double, kTableDegrees + 1> m_cos{};
};
