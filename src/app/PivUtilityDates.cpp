// Date and time arithmetic on the server's YYMMDDhhmmss texts, and the event notice of the day.
#include <cmath>
#include <ctime>

#include "app/PivGameData.h"
#include "app/PivUtility.h"

namespace {

// Every field up to the seconds' offset must be there; the seconds themselves may be missing (read as 0).
constexpr std::size_t kShortestDateTime = 10;
constexpr std::size_t kDayLength = 6;  // YYMMDD

// Two characters read as a number. An offset at or past the end gives 0, which is how a
// 10-character text gets 0 seconds.
int field(const std::string& text, std::size_t offset) {
    return offset < text.size() ? std::atoi(text.substr(offset, 2).c_str()) : 0;
}

bool isDateTime(const engine::String* text) {
    return text && text->length() >= kShortestDateTime;
}

// "240315093000" splits into 24, 03, 15, 09, 30, 00 and becomes tm_year 124, tm_mon 2 (months
// count from 0), tm_mday 15: 15 March 2024, 09:30:00 local time.
std::int64_t secondsOf(const std::string& text) {
    std::tm local{};
    local.tm_year = field(text, 0) + 100;  // years since 1900; the texts hold years of the 2000s
    local.tm_mon = field(text, 2) - 1;
    local.tm_mday = field(text, 4);
    local.tm_hour = field(text, 6);
    local.tm_min = field(text, 8);
    local.tm_sec = field(text, 10);
    // Lets mktime decide whether daylight saving applies on that date; the 0 left by the
    // initialiser would claim standard time and put summer times off by the clock change.
    local.tm_isdst = -1;
    return std::int64_t(std::mktime(&local));
}

}  // namespace

std::int64_t PivUtility::getCurrentTime() {
    return std::int64_t(std::floor(engine::Clock::get().wallTime() * 1000.0));
}

std::int64_t PivUtility::getCurrentTimeSecond() {
    return std::int64_t(std::floor(engine::Clock::get().wallTime()));
}

namespace {
constexpr double kRunningOriginSeconds = 1'000'000'000;
}  // namespace

// The origin is added in seconds before scaling, so both running-time readings share it: a clock
// at 2.5 s gives 1000000002500 here and 1000000002 in whole seconds.
std::int64_t PivUtility::getRunningTime() {
    return std::int64_t(std::floor((kRunningOriginSeconds + engine::Clock::get().now()) * 1000.0));
}

std::int64_t PivUtility::getRunningTimeSecond() {
    return std::int64_t(std::floor(kRunningOriginSeconds + engine::Clock::get().now()));
}

std::int64_t PivUtility::calcTotalSec(const engine::String* dateTime) {
    return isDateTime(dateTime) ? secondsOf(dateTime->text()) : 0;
}

// "Now" is the date text held in the game data, not the device clock, so the result changes only
// when that text or the argument does.
std::int64_t PivUtility::calcRemainTime(const engine::String* dateTime) {
    const engine::String* today = PivGameData::sharedData()->getTodayDate();
    if (!isDateTime(dateTime) || !isDateTime(today)) return 0;
    return secondsOf(dateTime->text()) - secondsOf(today->text());
}

int PivUtility::calcDateTimeInterval(const engine::String* first, const engine::String* second) {
    if (!isDateTime(first) || !isDateTime(second)) return 0;
    return int(secondsOf(second->text()) - secondsOf(first->text()));
}

bool PivUtility::IsSameTodayWithOtherDay(const engine::String* date) {
    const engine::String* today = PivGameData::sharedData()->getTodayDate();
    // Six characters are enough here, where the date arithmetic needs ten, because just the YYMMDD
    // prefixes are compared as text.
    if (!date || !today || date->length() < kDayLength || today->length() < kDayLength) return false;
    return date->text().compare(0, kDayLength, today->text(), 0, kDayLength) == 0;
}

int PivUtility::CheckEventNoticShow() {
    auto& defaults = engine::UserDefault::shared();
    PivGameData* state = PivGameData::sharedData();
    if (defaults.getBoolForKey("TodayBlindEventNotice", false)) {
        // The mark counts only for the day stored beside it. Once the game's day is another one,
        // or null, the mark is cleared and saved, so later calls go straight to the promotion
        // value.
        const engine::String* day = state->getM_sYYMMDD();
        if (day && defaults.getStringForKey("TodayDate", "") == day->text()) return 0;
        defaults.setBoolForKey("TodayBlindEventNotice", false);
        defaults.flush();
    }
    return state->getM_eventPromotion();
}
