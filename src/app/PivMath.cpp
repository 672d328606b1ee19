/*
 * Fills two angle tables once, when the shared instance is created, and answers sine and cosine
 * from them; random draws and distances don't use the tables.
 */
#include "app/PivMath.h"

#include <cmath>

namespace {
constexpr double kRadiansPerDegree = 0.0174532925;
}

PivMath* PivMath::sharedMath() {
    static PivMath* math = [] {
        auto* made = new PivMath();  // lives until the process ends
        made->init();
        return made;
    }();
    return math;
}

bool PivMath::init() {
    createVectorMoveTable();
    return true;
}

void PivMath::createVectorMoveTable() {
    // The end is included because entry 360 also serves larger angles.
    for (int degrees = 0; degrees <= kTableDegrees; ++degrees) {
        m_sin[degrees] = std::sin(degrees * kRadiansPerDegree);
        m_cos[degrees] = std::cos(degrees * kRadiansPerDegree);
    }
}

int PivMath::randomWithMinMax(int min, int max) {
    if (max <= min) return min;  // an empty range has only its start
    // Widened first, since max - min can exceed an int: -2e9 to 2e9 spans 4e9.
    const long long span = (long long)max - min;
    // With min 5 and max 8, a raw 10 gives 5 + 10 % 3 = 6.
    return int(min + engine::Random::shared().nextRaw() % span);
}

double PivMath::getSin(unsigned degrees) const {
    return m_sin[degrees > unsigned(kTableDegrees) ? kTableDegrees : degrees];
}

double PivMath::getCos(unsigned degrees) const {
    return m_cos[degrees > unsigned(kTableDegrees) ? kTableDegrees : degrees];
}

float PivMath::getDistance(engine::Point a, engine::Point b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}
