// The HUD's arithmetic and texts, apart from its sprites: gauge widths, the AP countdown, the stock notice, the
// popularity stage, the loading gauge's steps, the letters' reward texts and the cash-event window.
#pragma once

#include <cstdint>
#include <string>

namespace hudrules {

// Width of a fill that shows value / divisor of its track, truncated to whole points. A divisor of 0 shows nothing.
// The fraction is not clamped, so a value above the divisor widens the fill past its track.
float gaugeWidth(float trackWidth, double value, double divisor);
// The same, held to 0..1 (the EXP gauge's first drawing).
float clampedGaugeWidth(float trackWidth, double value, double divisor);

// The popularity bubble's fill: percent of 87 points, at most 87.
constexpr float kPopularityFillWidth = 87;
float popularityFillWidth(float percent);

// The popularity stage 1..5 of current / maximum points, by quarters; a maximum of 0 counts as stage 1.
int popularityStage(int current, int maximum);

// The AP bubble's countdown. `periodMs` is one regeneration period, `perApMs` the time of one point.
struct ApCharge {
    std::string text;
    bool restartPeriod = false;  // more than 10 minutes were left: the period starts again now
};
ApCharge apChargeText(unsigned periodMs, unsigned perApMs, unsigned ap, unsigned limit, std::int64_t nowSeconds,
                      std::int64_t lastRechargeSeconds);
inline constexpr const char* kApFullText = "満タン";

// The stock notice for the minutes until the hanger stock sells out (halved while wings run).
std::string hangerTimeText(int minutes, int stockAmount, bool wings);

// True while now lies strictly inside the cash event window from the start day's 00:00:00 to the end day's
// 23:59:59 (days as YYMMDD). A missing window (either day 0 or below) is never active.
bool cashEventActive(int startYYMMDD, int endYYMMDD, std::int64_t nowSeconds);

// A letter's "msg": its kind before the comma and the amount (or material id) after it. A text without a comma,
// or without a value after the comma, is a letter of unknown kind.
enum class LetterKind { Unknown, Gold, Exp, Material };
struct LetterReward {
    LetterKind kind = LetterKind::Unknown;
    int value = 0;
};
LetterReward parseLetterMessage(const std::string& msg);
// The reward line of the inbox card; empty for a material (its name is looked up) and an unknown kind.
std::string letterRewardText(const LetterReward& reward);

// The loading gauge's drawn width and the percentage shown, computed from that width.
int loadingGaugeWidth(int percent, float trackWidth);
int loadingGaugePercent(int width, float trackWidth);

// The loading gauge's animation: from one percentage to the next, one step a tick.
struct LoadingGaugeAnimation {
    bool animating = false;
    int current = 0, target = 0;
    float interval = 0;  // seconds between ticks
    int step = 0;
    // False (and nothing changes) when from is not below to.
    bool start(int from, int to, float seconds, int step);
    void stop() { *this = {}; }
    // One step (at least 1); stops once past the target.
    void advance();
    // The value to draw now (held to 100); then advances.
    int drawAndAdvance();
};

}  // namespace hudrules
