// The platform facade: the device services of the Java part and the analytics reports.
#pragma once

#include <string>

class PMPManagerAndroid {
public:
    static PMPManagerAndroid* getInstance();

    // Reports a text to the analytics cohort variable `index`.
    void cohortVariable(int index, const std::string& text);
    void fiveRocksLevel(int level);
    // Shows the platform's placement content; false when there is none.
    bool fivePlacementContent();
};
