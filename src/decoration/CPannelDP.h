// The item catalogue model that the shop scene keeps: what the placed furniture gives (hanger capacity, the
// action-point bonus of sewing machines) and the catalogue lists of decoration mode.
#pragma once

#include <string>

#include "engine/Engine.h"

class CPannelDP : public engine::Node {
public:
    CPannelDP();
    ~CPannelDP() override;

    bool initWithLevel(int level, int friendCount, const std::string& text, int unused, int level2, int gold,
                       unsigned cash);
    // The number of clothes that hangers of these item types ("%d" texts) hold.
    int getCapacityWithHangers(engine::Array* hangerTypes);
    // The action-point-limit bonus of sewing machines of these item codes ("%d" texts).
    int getAddedAPWithSMs(engine::Array* machineCodes);
    // The ability of a sewing machine's item code, 0 when it has none.
    int getAbilityWithNum(int itemCode);
    // Which list the catalogue shows; 3 is the shop extension.
    void setM_listMode(int mode);
};
