/*
 * Turns plain numbers and strings into the HUD's widths, stages, texts and yes/no answers. Time
 * comes in as arguments, so the same input gives the same result within one time zone. The gauge
 * and text functions keep no state between calls. The loading gauge animation does: start sets it
 * up, and each drawAndAdvance returns a value and moves on until the target is passed.
 */
#include "shopscene/hud/HudRules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "replies/PivCallBack.h"

namespace hudrules {

float gaugeWidth(float trackWidth, double value, double divisor) {
    if (divisor == 0) return 0;
    return std::trunc(float(trackWidth * (value / divisor)));
}

float clampedGaugeWidth(float trackWidth, double value, double divisor) {
    if (divisor == 0) return 0;
    return std::trunc(float(trackWidth * std::clamp(value / divisor, 0.0, 1.0)));
}

float popularityFillWidth(float percent) {
    return std::min(percent / 100 * kPopularityFillWidth, kPopularityFillWidth);
}

int popularityStage(int current, int maximum) {
    // Stops the division below for a zero maximum. A boundary belongs to the higher stage: 3 of 4
    // is 0.75 and gives stage 4, and stage 5 needs the full maximum.
    if (maximum <= 0) return 1;
    const double r = double(current) / maximum;
    if (r < 0.25) return 1;
    if (r < 0.5) return 2;
    if (r < 0.75) return 3;
    if (r < 1) return 4;
    return 5;
}

namespace {
std::string twoDigits(long long value) {
    char text[32];
    std::snprintf(text, sizeof text, "%lld", value);
    if (std::string(text).size() == 1) std::snprintf(text, sizeof text, "0%d", int(value));
    return text;
}
}  // namespace

ApCharge apChargeText(unsigned periodMs, unsigned perApMs, unsigned ap, unsigned limit, std::int64_t nowSeconds,
                      std::int64_t lastRechargeSeconds) {
    ApCharge result;
    unsigned gain = perApMs == 0 ? 0 : periodMs / perApMs;
    // Points beyond the limit are not announced: a period worth 3 points at 3 of 5 AP gives 2. The
    // ap < limit test also keeps the unsigned subtraction from wrapping.
    if (ap < limit) gain = std::min(gain, limit - ap);
    if (gain == 0 || ap >= limit) {
        result.text = kApFullText;
        return result;
    }
    // Seconds until the period that began at the last recharge ends. With a 900000 ms period and
    // 600 s passed, 300 remain and the text begins "05:00"; exactly 600 left does not ask for a
    // restart.
    const std::int64_t left = std::int64_t(periodMs / 1000) - nowSeconds + lastRechargeSeconds;
    result.restartPeriod = left > 600;
    char text[96];
    std::snprintf(text, sizeof text, "%s:%s setelah AP %d", twoDigits(left / 60).c_str(), twoDigits(left % 60).c_str(),
                  int(gain));
    result.text = text;
    return result;
}

std::string hangerTimeText(int minutes, int stockAmount, bool wings) {
    // Integer halving, so 5 minutes become 2 and 1 becomes 0. With stock left, 0 minutes still
    // gives the sale text.
    if (wings) minutes /= 2;
    if (minutes == 0 && stockAmount == 0) return "Mohon produksi baju";
    char text[96];
    std::snprintf(text, sizeof text, "Penjualan selesai sekitar %d menit.", minutes);
    return text;
}

namespace {
// Local time of a YYMMDD day at the given hour, minute and second.
std::int64_t localSeconds(int yymmdd, int hour, int minute, int second) {
    std::tm tm{};
    // tm counts years from 1900 and months from 0: 240315 becomes year 124, month 2, day 15.
    tm.tm_year = 100 + yymmdd / 10000;
    tm.tm_mon = yymmdd / 100 % 100 - 1;
    tm.tm_mday = yymmdd % 100;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    // Lets mktime decide whether daylight saving time applies on that day.
    tm.tm_isdst = -1;
    return std::int64_t(std::mktime(&tm));
}
}  // namespace

bool cashEventActive(int startYYMMDD, int endYYMMDD, std::int64_t nowSeconds) {
    if (startYYMMDD <= 0 || endYYMMDD <= 0) return false;
    // Both days must write as the server's 12-character date-times.
    if (startYYMMDD < 100000 || endYYMMDD < 100000) return false;
    const auto from = localSeconds(startYYMMDD, 0, 0, 0), to = localSeconds(endYYMMDD, 23, 59, 59);
    return from < nowSeconds && nowSeconds < to;
}

LetterReward parseLetterMessage(const std::string& msg) {
    const auto comma = msg.find(',');
    // The second test rejects "gold,", where nothing follows the comma.
    if (comma == std::string::npos || comma + 1 >= msg.size()) return {};
    const std::string kind = msg.substr(0, comma), value = msg.substr(comma + 1);
    LetterReward reward;
    if (kind == "gold")
        reward.kind = LetterKind::Gold;
    else if (kind == "exp")
        reward.kind = LetterKind::Exp;
    else if (kind == "mtrl")
        reward.kind = LetterKind::Material;
    else
        return {};
    // The server's letter: a value that is no reward count announces nothing.
    const auto amount = checkedNumberOfText(value.substr(0, value.find(',')), ReplyRanges::kCount, "letter reward");
    if (!amount) return {};
    reward.value = static_cast<int>(*amount);
    return reward;
}

std::string letterRewardText(const LetterReward& reward) {
    char text[96];
    switch (reward.kind) {
        case LetterKind::Gold: std::snprintf(text, sizeof text, "Dapat %d emas", reward.value); return text;
        case LetterKind::Exp: std::snprintf(text, sizeof text, "Dapat %d experience point", reward.value); return text;
        default: return {};
    }
}

int loadingGaugeWidth(int percent, float trackWidth) {
    // Both factors are cut to whole numbers: 50 percent of a 201.7 track is half of 201, drawn as
    // 100. loadingGaugePercent then shows 49 for that width.
    const int track = int(trackWidth);
    const int width = int(std::min(percent, 100) / 100.0f * float(track));
    return std::min(width, track);
}

int loadingGaugePercent(int width, float trackWidth) {
    if (trackWidth <= 0) return 0;
    return int(float(width) / trackWidth * 100);
}

bool LoadingGaugeAnimation::start(int from, int to, float seconds, int stepValue) {
    if (from >= to) return false;
    animating = true;
    current = from;
    target = to;
    // Time for one percent per tick: 20 to 60 in 2 seconds gives 0.05. A step above 1 therefore
    // ends sooner than the given seconds.
    interval = seconds / float(to - from);
    if (!(interval > 0)) interval = 0.1f;
    step = stepValue;
    return true;
}

void LoadingGaugeAnimation::advance() {
    current += step < 1 ? 1 : step;
    // The target itself is still drawn, since the test is strict. stop resets every field, current
    // included.
    if (current > target) stop();
}

int LoadingGaugeAnimation::drawAndAdvance() {
    if (current > 100) current = 100;
    // Copied before advance, which may reset current to 0 on the last tick.
    const int drawn = current;
    advance();
    return drawn;
}

}  // namespace hudrules
