// The layout check of the journeys (support/ScreenLayout.h), over what the engine draws in the test's own window:
// the same listing that a script's `list` reads.
#pragma once

#include <string>
#include <vector>

#include "engine/HostInterface.h"
#include "support/Player.h"
#include "support/ScreenLayout.h"

namespace uitest {

inline std::vector<journey::ScreenItem> listScreen() {
    std::string listing(glimoraEngineDescribeScreen(nullptr, 0), '\0');
    glimoraEngineDescribeScreen(listing.data(), listing.size() + 1);
    return journey::parseListing(listing);
}

// The faults of the running scene against the frame of the check; empty when it is laid out well.
inline std::vector<std::string> layoutFaultsOnScreen(const journey::LayoutCheck& check) {
    return journey::layoutFaults(listScreen(), check);
}

}  // namespace uitest
