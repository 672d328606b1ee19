// The road to a friend's shop, shared by the friend window's cards and the profile screen: the shop on screen
// is left (a friend's without passing through the own), the loading screen comes up, and the friend's shop is
// asked for half a second later.
#pragma once

#include <string>

namespace visitroad {

inline constexpr float kVisitDelay = 0.5f;  // seconds

void startVisit(const std::string& memberNo, int userID);

}  // namespace visitroad
