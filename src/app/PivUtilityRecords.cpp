// Typed reads of game records and the sorts of record arrays.
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "app/OutsideNumbers.h"
#include "app/PivUtility.h"
#include "social/tFriendInfo.h"

namespace {

// Reads numbers and texts out of string-valued dictionaries and sorts arrays of such records.
// Integer reads pass through a range-checked parser, and a missing key, a null record or an object
// that is no dictionary counts as 0. The comparison functions rely on that, so they can be given
// odd entries without a check of their own. The array sorts share one routine and differ in their
// comparison and log format, while friends are sorted directly by their fields.
const engine::Dictionary* asRecord(const engine::Object* object) {
    return dynamic_cast<const engine::Dictionary*>(object);
}

// The leading decimal number of a record's text (blanks and a sign before it, anything after it left out), or 0,
// logged, for one outside [low, high]: tables and replies are read from outside and never wrap.
long long leadingNumber(const char* key, const char* text, long long low, long long high) {
    // "12abc" gives 12. For an int read, "99999999999" lies outside the range and gives 0 instead
    // of a wrapped value.
    if (const auto number = outside::leadingNumber(text, low, high)) return *number;
    // A text without a number (an empty field, most often) is 0 too, but says nothing.
    if (std::strpbrk(text, "0123456789")) engine::log(">> record value %s = %s cannot be held, read as 0", key, text);
    return 0;
}

int intOf(const engine::Object* record, const char* key) {
    return PivUtility::valueForKeyInt(key, asRecord(record));
}

// Copies out, sorts (unstable, like the introsort it replaces), empties and refills the array, then logs each
// record's value under the key (the key chooses nothing: the order is fixed per sort).
void sortRecords(engine::Array* records, bool (*before)(const engine::Object*, const engine::Object*),
                 const char* logFormat, const char* key) {
    if (!records) return;
    // The copies hold references, which keeps the records alive while the array is emptied below.
    std::vector<engine::RefPtr<engine::Object>> items(records->begin(), records->end());
    // A comparison must return false for equal records, or std::sort has undefined behaviour.
    // Records that tie may come out in any order.
    std::sort(items.begin(), items.end(), [before](const auto& a, const auto& b) { return before(a.get(), b.get()); });
    records->removeAllObjects();
    for (auto& item : items) {
        // The value has to be logged before the item is moved into the array, since the reference
        // is empty afterwards.
        engine::log(logFormat, key ? key : "", PivUtility::valueForKeyInt(key ? key : "", asRecord(item.get())));
        records->addObject(std::move(item));
    }
}

}  // namespace

engine::String* PivUtility::valueForKeyString(const char* key, const engine::Dictionary* record) {
    if (!key || !record) return nullptr;
    // The result belongs to the record and must not be used after the record has dropped it.
    return record->get<engine::String>(key);
}

const char* PivUtility::valueForKey(const char* key, const engine::Dictionary* record) {
    const engine::String* value = valueForKeyString(key, record);
    return value ? value->c_str() : nullptr;
}

int PivUtility::numberOfText(const std::string& text, const char* where) {
    // The second parameter only names the source in the log line for a number that cannot be held.
    return static_cast<int>(leadingNumber(where, text.c_str(), INT_MIN, INT_MAX));
}

int PivUtility::valueForKeyInt(const char* key, const engine::Dictionary* record) {
    const char* text = valueForKey(key, record);
    return text ? static_cast<int>(leadingNumber(key, text, INT_MIN, INT_MAX)) : 0;
}

unsigned PivUtility::valueForKeyUInt(const char* key, const engine::Dictionary* record) {
    // The text is read as an int first: "-1" turns into 4294967295, and anything above 2147483647
    // reads as 0.
    return unsigned(valueForKeyInt(key, record));
}

long long PivUtility::valueForKeyLongLong(const char* key, const engine::Dictionary* record) {
    const char* text = valueForKey(key, record);
    return text ? leadingNumber(key, text, LLONG_MIN, LLONG_MAX) : 0;
}

float PivUtility::valueForKeyFloat(const char* key, const engine::Dictionary* record) {
    const char* text = valueForKey(key, record);
    // Floats skip the range check and its log; a text without a number still gives 0.
    return text ? float(std::strtod(text, nullptr)) : 0.0f;
}

bool PivUtility::valueForKeyBool(const char* key, const engine::Dictionary* record) {
    // Only a nonzero number is true, so the text "true" reads as false.
    return valueForKeyInt(key, record) != 0;
}

engine::Object* PivUtility::valueForArrayKey(const char* key, const engine::Dictionary* record) {
    if (!key || !record) return nullptr;
    // The object comes back with no check of its type, so the caller must cast it and test the
    // result.
    return record->objectForKey(key);
}

bool orderLevelSortingCompare(const engine::Object* a, const engine::Object* b) {
    // Later keys count only when the earlier ones tie, and the highest value comes first each
    // time. A record with lcType 2 and Level 1 stands before one with lcType 1 and Level 9.
    if (intOf(a, "lcType") != intOf(b, "lcType")) return intOf(a, "lcType") > intOf(b, "lcType");
    if (intOf(a, "Level") != intOf(b, "Level")) return intOf(a, "Level") > intOf(b, "Level");
    return intOf(a, "LicenseNum") > intOf(b, "LicenseNum");
}

bool sewingLevelSortingCompare(const engine::Object* a, const engine::Object* b) {
    if (intOf(a, "Level") != intOf(b, "Level")) return intOf(a, "Level") > intOf(b, "Level");
    return intOf(a, "LicenseNum") > intOf(b, "LicenseNum");
}

bool FilterLicenseCompareIsascending(const engine::Object* a, const engine::Object* b) {
    // Despite the name, the greater Level comes first; FilterLicense picks this one when
    // descending is set.
    return intOf(a, "Level") > intOf(b, "Level");
}

bool FilterLicenseCompare(const engine::Object* a, const engine::Object* b) {
    return intOf(a, "Level") < intOf(b, "Level");
}

bool coodigameCompare(const engine::Object* a, const engine::Object* b) {
    return intOf(a, "Kind") < intOf(b, "Kind");
}

bool mannequinCompare(const engine::Object* a, const engine::Object* b) {
    // The lowest score comes first.
    return intOf(a, "score") < intOf(b, "score");
}

bool drop7compare(const engine::Object* a, const engine::Object* b) {
    return intOf(a, "Level") > intOf(b, "Level");
}

void PivUtility::orderSorting(engine::Array* records, const char* key) {
    sortRecords(records, orderLevelSortingCompare, "PivUtility::orderSorting -> %s : %d", key);
}

void PivUtility::sewingSorting(engine::Array* records, const char* key) {
    sortRecords(records, sewingLevelSortingCompare, "PivUtility::sewingSorting -> %s : %d", key);
}

void PivUtility::FilterLicense(engine::Array* records, const char* key, bool descending) {
    sortRecords(records, descending ? FilterLicenseCompareIsascending : FilterLicenseCompare, " %s : %d", key);
}

void PivUtility::coodigame(engine::Array* records, const char* key) {
    sortRecords(records, coodigameCompare, " %s : %d", key);
}

void PivUtility::mannequinSorting(engine::Array* records, const char* key) {
    sortRecords(records, mannequinCompare, " %s : %d", key);
}

void PivUtility::drop7LeveSorting(engine::Array* records, const char* key) {
    sortRecords(records, drop7compare, " %s : %d", key);
}

bool friendRankingCompareIsascending(const tFriendInfo* a, const tFriendInfo* b) {
    // Experience decides only between friends of the same level. Neither pointer is checked, so
    // the list must not contain null.
    if (a->m_level != b->m_level) return a->m_level > b->m_level;
    return a->m_exp > b->m_exp;
}

void PivUtility::friendRankingSorting(std::vector<tFriendInfo*>* friends) {
    if (!friends) return;
    // Only the pointers change places; the friend objects stay where they are and other pointers
    // to them remain valid.
    std::sort(friends->begin(), friends->end(), friendRankingCompareIsascending);
}
