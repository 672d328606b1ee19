// The balance tables of the player state: fixed data indexed by player level (0 to 60) or by a small index.
#include <algorithm>
#include <array>
#include <initializer_list>
#include <utility>

#include "app/PivGameData.h"

namespace {

// Levels 0 to 60 make 61 entries. The tables written out in full need all 61 values: with fewer,
// the last levels would read 0 without any compile error.
constexpr int kLevels = PivGameData::kMaxLevel + 1;
using LevelTable = std::array<int, kLevels>;

// A level table written as steps: each pair is (first level, value), the value holding until the next step.
constexpr LevelTable byLevel(std::initializer_list<std::pair<int, int>> steps) {
    // Zero-filled first, so a level below the first step would read 0; a constexpr function before
    // C++20 also needs the initializer.
    LevelTable table{};
    for (auto step = steps.begin(); step != steps.end(); ++step) {
        // A step ends just before the next one starts, and the last runs through level 60. In
        // kMachineLimit, {2, 2} followed by {5, 3} gives levels 2, 3 and 4 the value 2. Steps have
        // to be listed by rising level: one followed by a lower or equal level fills nothing.
        const int until = std::next(step) == steps.end() ? kLevels : std::next(step)->first;
        for (int level = step->first; level < until; ++level) table[level] = step->second;
    }
    return table;
}

// Milliseconds of the regeneration period per action point gained.
constexpr LevelTable kAddAPinterval = {0,    14421, 11539, 10285, 9261, 7786, 7081, 6553, 6039, 5598, 5214, 4847, 4553,
                                       4269, 4018,  3793,  3715,  3524, 3339, 3162, 3012, 2962, 2824, 2697, 2656, 2539,
                                       2428, 2394,  2296,  2202,  2174, 2088, 2062, 1983, 1907, 1884, 1815, 1794, 1730,
                                       1710, 1650,  1632,  1576,  1559, 1507, 1490, 1442, 1426, 1381, 1367, 1324, 1310,
                                       1270, 1257,  1219,  1207,  1195, 1160, 1148, 1115, 1104};

// Milliseconds of one regeneration period.
constexpr LevelTable kAddAPWaitTime =
    byLevel({{0, 9'999'999}, {1, 600'000}, {2, 120'000}, {3, 180'000}, {4, 240'000}, {5, 300'000}, {6, 600'000}});

// Experience needed to leave the level.
constexpr LevelTable kExpList = {
    0,        800,      1000,     2000,     4000,     7000,     14000,    22000,    30000,    39000,    50000,
    86000,    148000,   215000,   287000,   366000,   451000,   544000,   643000,   752000,   869000,   996000,
    1134000,  1283000,  1444000,  1619000,  1809000,  2014000,  2237000,  2478000,  2739000,  3021000,  3328000,
    3660000,  4019000,  4408000,  4830000,  5287000,  5782000,  6319000,  6900000,  7529000,  8211000,  8949000,
    9749000,  10616000, 11555000, 12572000, 13673000, 14867000, 16160000, 17560000, 19078000, 20721000, 22502000,
    24430000, 26520000, 28783000, 31235000, 33891000, 36769000};

// The same 100 from level 1 up; level 0 has a limit of 0, as in the other limit tables.
constexpr LevelTable kAPLimit = byLevel({{0, 0}, {1, 100}});
// The value changes only at the listed levels: levels 2 to 4 read 700, levels 5 to 7 read 1150.
constexpr LevelTable kTotalAPLimit = byLevel({{0, 0},
                                              {1, 400},
                                              {2, 700},
                                              {5, 1150},
                                              {8, 1500},
                                              {10, 1700},
                                              {15, 2350},
                                              {20, 2600},
                                              {25, 2850},
                                              {30, 3700},
                                              {35, 4000},
                                              {40, 4300},
                                              {45, 4600},
                                              {50, 5700},
                                              {55, 6050},
                                              {60, 6400}});
constexpr LevelTable kExchangeRate = byLevel({{0, 0}, {1, 2819}});
// The step levels of this table and of the mannequin, clerk, dress room and hanger limits are
// repeated in the kLevel arrays below and in the bits of kLevelUpPopupState. Moving a step means
// changing all three places, since nothing checks that they agree.
constexpr LevelTable kMachineLimit = byLevel({{0, 0}, {1, 1}, {2, 2}, {5, 3}, {8, 4}, {15, 5}, {30, 6}, {50, 7}});
constexpr LevelTable kMannequinLimit = byLevel({{0, 0}, {1, 1}, {3, 2}, {7, 3}, {13, 4}, {25, 5}, {37, 6}, {48, 7}});
constexpr LevelTable kClerkLimit =
    byLevel({{0, 0}, {1, 2}, {2, 3}, {5, 4}, {8, 5}, {10, 6}, {15, 7}, {30, 8}, {42, 9}, {50, 10}});
constexpr LevelTable kDressRoomLimit = byLevel({{0, 0}, {1, 1}, {3, 2}, {9, 3}, {24, 4}, {39, 5}});
constexpr LevelTable kHangerLimit = byLevel({{0, 0}, {1, 1}, {2, 2}, {5, 3}, {10, 4}, {15, 5}, {30, 6}, {50, 7}});

// Bits for the level-up window: 1 plain level-up, else 2 new things, else 4 shop extension; bits 3-7 which things.
constexpr LevelTable kLevelUpPopupState =
    byLevel({{0, 0},   {2, 202}, {3, 50},  {4, 1},    {5, 202}, {6, 1},   {7, 18},  {8, 74}, {9, 34},   {10, 138},
             {11, 1},  {13, 18}, {14, 1},  {15, 202}, {16, 1},  {24, 34}, {25, 18}, {26, 1}, {30, 202}, {31, 1},
             {37, 18}, {38, 1},  {39, 34}, {40, 1},   {42, 10}, {43, 1},  {48, 18}, {49, 1}, {50, 202}, {51, 1}});

// The lowest level at which a limit reaches n + 1 (clerks: n).
constexpr int kLevelMachine[] = {1, 2, 5, 8, 15, 30, 50};
constexpr int kLevelMannequin[] = {1, 3, 7, 13, 25, 37, 48};
constexpr int kLevelHanger[] = {1, 2, 5, 10, 15, 30, 50};
constexpr int kLevelDressRoom[] = {1, 3, 9, 24, 39};
// Indexed by the clerk count itself, with 0 for no clerks. Level 1 already allows two clerks,
// hence the 1 at both n = 1 and n = 2; n = 3 gives level 2, where kClerkLimit becomes 3.
constexpr int kLevelClerk[] = {0, 1, 1, 2, 5, 8, 10, 15, 30, 42, 50};

// The size is index + 5, so 14 entries run from 5 to 18.
constexpr int kShopExtendMapSize[] = {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};  // tiles

// Cash price of a gold-exchange item by its exchange index.
constexpr int kFitemPrice[] = {99999, 6,   9,   15,  0,   0,   10,  20,  40,  80,  150, 280, 60,  99,  34,  60,
                               99,    999, 999, 999, 999, 999, 999, 999, 999, 999, 999, 999, 999, 999, 999, 999,
                               999,   999, 999, 999, 999, 999, 999, 999, 999, 2,   8,   15,  50,  70,  100};
// The array takes its size from its values, so a dropped or added price would shift the later
// items unnoticed; this check stops the build instead. The last index is 46.
static_assert(std::size(kFitemPrice) == 47);

// The coordination mini-game, by mini-game level 0 to 10.
constexpr int kDPGameLevelExp[] = {0, 3, 14, 24, 32, 39, 47, 54, 63, 71, 81};
// From level 1 on this is 320 + 80 * level, and the gold reward is half of it: level 3 gives 560
// experience and 280 gold.
constexpr int kDPGameRewardExp[] = {0, 400, 480, 560, 640, 720, 800, 880, 960, 1040, 1120};
constexpr int kDPGameRewardGold[] = {0, 200, 240, 280, 320, 360, 400, 440, 480, 520, 560};

constexpr int kOrderManageHours[] = {4, 8, 12};
constexpr int kOrderManageViral[] = {4, 5, 6};
// Twice the plain viral value at the same index: 8, 10 and 12 against 4, 5 and 6.
constexpr int kOrderManageCashViral[] = {8, 10, 12};
constexpr int kAllCleanReward = 400;

// Indexes outside a table read its nearest entry.
template <class Table>
int at(const Table& table, int index) {
    // The cast gives std::clamp three arguments of one type. For a level table last is 60, so
    // level 75 reads entry 60 and level -1 reads entry 0.
    const int last = int(std::size(table)) - 1;
    return table[std::clamp(index, 0, last)];
}

}  // namespace

// Level 0 and below give 0, so a caller that divides by the interval has to rule that out first.
unsigned PivGameData::getAddAPinterval(int level) {
    return unsigned(at(kAddAPinterval, level));
}
// Level 0 gives 9,999,999 ms, close to 2.8 hours. The period isn't monotonic: 10 minutes at level
// 1, 2 minutes at level 2, then a minute more per level to 5 minutes at level 5, and 10 minutes
// from level 6 on.
unsigned PivGameData::getAddAPWaitTime(int level) {
    return unsigned(at(kAddAPWaitTime, level));
}
int PivGameData::getExpList(int level) {
    return at(kExpList, level);
}
int PivGameData::getAPLimit(int level) {
    return at(kAPLimit, level);
}
int PivGameData::getTotalAPLimitWithLevel(int level) {
    return at(kTotalAPLimit, level);
}
int PivGameData::getExchangeRate(int level) {
    return at(kExchangeRate, level);
}
int PivGameData::getMachineLimit(int level) {
    return at(kMachineLimit, level);
}
int PivGameData::getMannequinLimit(int level) {
    return at(kMannequinLimit, level);
}
int PivGameData::getClerkLimit(int level) {
    return at(kClerkLimit, level);
}
int PivGameData::getDressRoomLimit(int level) {
    return at(kDressRoomLimit, level);
}
int PivGameData::getHangerLimit(int level) {
    return at(kHangerLimit, level);
}
// The bits follow the limit tables: 8 is set where the clerk limit rises, 16 mannequins, 32 dress
// rooms, 64 machines, 128 hangers. Level 8 raises machines and clerks, so it reads 64 + 8 + 2 =
// 74. As byLevel holds a value until the next step, a level with new things needs a following step
// back to 1, such as {16, 1} after {15, 202}. No entry sets bit 4.
int PivGameData::getLevelUpPopupState(int level) {
    return at(kLevelUpPopupState, level);
}
// n counts from 0: n = 4 gives level 15, where the machine limit becomes 5. Any n above 6 also
// reads 50, so the result doesn't tell that no such machine can be had.
int PivGameData::getLevelMachine(int n) {
    return at(kLevelMachine, n);
}
int PivGameData::getLevelMannequin(int n) {
    return at(kLevelMannequin, n);
}
int PivGameData::getLevelHanger(int n) {
    return at(kLevelHanger, n);
}
int PivGameData::getLevelDressRoom(int n) {
    return at(kLevelDressRoom, n);
}
int PivGameData::getLevelClerk(int n) {
    return at(kLevelClerk, n);
}
int PivGameData::shopExtendMapSIze(int index) {
    return at(kShopExtendMapSize, index);
}
int PivGameData::getFitemPrice(int index) {
    return at(kFitemPrice, index);
}
int PivGameData::getDPGameLevelExpTable(int level) {
    return at(kDPGameLevelExp, level);
}
int PivGameData::getDPGameRewardExp(int level) {
    return at(kDPGameRewardExp, level);
}
int PivGameData::getDPGameRewardGold(int level) {
    return at(kDPGameRewardGold, level);
}
// An unknown type gives 0 here, while the two viral getters below clamp their index to the nearest
// entry.
int PivGameData::getOrderManageTime(int type) {
    return type >= 0 && type <= 2 ? kOrderManageHours[type] : 0;
}
int PivGameData::getOrderManageViral(int, int index) {
    return at(kOrderManageViral, index);
}
int PivGameData::getOrderManageCashViral(int, int index) {
    return at(kOrderManageCashViral, index);
}
// Above level 60 the reward is 0 and not that of the nearest level; levels below 0 still get 400.
int PivGameData::getAllCleanReward(int level) {
    return level <= kMaxLevel ? kAllCleanReward : 0;
}
