// The typed getters: how each wire type becomes a game value. The wire type of each field is the contract, so an
// integer sent as digits reads 0 through an integer getter, and a real is never read as an integer by mistake.
#include <climits>
#include <cmath>
#include <cstring>

#include "app/OutsideNumbers.h"
#include "replies/PivCallBack.h"
#include "replies/ReplyValues.h"

namespace {

// Formatted and passed-through texts keep at most this many bytes, as the shared format buffers do.
constexpr std::size_t kTextLimit = 1151;

// msgpack marks an integer by its sign and not by the sender's type, so a signed field holding 5
// arrives as positive and one holding -5 as negative. Both have to be accepted.
bool isInteger(const msgpack::object& value) {
    return value.type == msgpack::type::POSITIVE_INTEGER || value.type == msgpack::type::NEGATIVE_INTEGER;
}
bool isReal(const msgpack::object& value) {
    return value.type == msgpack::type::FLOAT32 || value.type == msgpack::type::FLOAT64;
}
// Text may arrive as a string or as binary, depending on how the sender packed it; both are read
// as text.
bool isRaw(const msgpack::object& value) {
    return value.type == msgpack::type::STR || value.type == msgpack::type::BIN;
}
// Only for a value that passed isRaw: any other type would be read as binary through the wrong
// union member. The length comes from the wire, so zero bytes inside the text are kept.
std::string rawText(const msgpack::object& value) {
    if (value.type == msgpack::type::STR) return {value.via.str.ptr, value.via.str.size};
    return {value.via.bin.ptr, value.via.bin.size};
}

// Null for a null map and for a missing key alike, with one log line, so getters can be chained on
// a map that was never found. A key whose value has the wrong type counts as found. The result
// points into the map and is valid as long as the map is.
const msgpack::object* find(const ReplyMap* map, const std::string& key, const char* missingLine) {
    if (map) {
        if (const auto found = map->find(key); found != map->end()) return &found->second;
    }
    engine::log("%s", missingLine);
    return nullptr;
}

// Null for a null list or an index past the end, without the log line that find writes.
const msgpack::object* at(const ReplyList* list, unsigned index) {
    if (!list || index >= list->size()) return nullptr;
    auto element = list->begin();
    std::advance(element, index);
    return &*element;
}

// A number is not turned into text: 5 reads as an empty text, the same as a missing value.
std::string asString(const msgpack::object& value) {
    return isRaw(value) ? rawText(value) : std::string();
}
long long asLongLong(const msgpack::object& value) {
    return isInteger(value) ? value.as<std::int64_t>() : 0;
}
// A wrong type reads 0, but an integer that does not fit 32 bits, such as 3000000000, makes the
// conversion throw msgpack::type_error. It is not wrapped; the dispatcher's catch then treats the
// reply as failed.
int asInteger(const msgpack::object& value) {
    return isInteger(value) ? value.as<std::int32_t>() : 0;
}

// An integer is refused with a type error, even a whole number that a real could hold. Both float
// widths are read through the same member because msgpack widens a 32-bit real to a double when
// unpacking.
double realOnly(const msgpack::object& value) {
    if (!isReal(value)) throw msgpack::type_error();
    return value.via.f64;
}

// The text of a number or raw value, or no text (null) for any other type.
bool objectText(const msgpack::object& value, std::string& text) {
    if (isInteger(value)) {
        text = std::to_string(value.as<std::int32_t>());
    } else if (isReal(value)) {
        char buffer[kTextLimit + 1];
        // Six digits follow the point: 2.5 becomes "2.500000". The largest double has 309 digits
        // before the point, so the buffer holds any value.
        std::snprintf(buffer, sizeof buffer, "%lf", value.via.f64);
        text = buffer;
    } else if (isRaw(value)) {
        text = rawText(value);
        text.resize(std::strlen(text.c_str()));  // up to its first zero byte
    } else {
        return false;
    }
    return true;
}

// The pool's later release takes the place of the one held here, which is why the reference is
// detached and not released. A caller that wants to keep the string beyond the pool's next
// emptying must retain it.
engine::String* autoreleased(std::string text) {
    auto string = engine::String::create(std::move(text));
    string->autorelease();
    return string.detach();
}

// Differs from objectText in two ways: a real gives an empty text, and a raw value is cut by
// length but not at a zero byte.
std::string objectValue(const msgpack::object& value) {
    if (isInteger(value)) return std::to_string(value.as<std::int32_t>());
    if (isRaw(value)) return rawText(value).substr(0, kTextLimit);
    return {};
}

// A text of decimal digits with an optional minus sign and nothing else, when a signed 64-bit integer holds it.
std::optional<long long> decimalNumber(std::string_view text) {
    return outside::decimalNumber(text);
}

// The number a value stands for, if it is one that a signed 64-bit integer holds: an integer, a finite real
// (toward zero) or a text of decimal digits with an optional minus sign and nothing else.
std::optional<long long> numberOf(const msgpack::object& value) {
    if (value.type == msgpack::type::POSITIVE_INTEGER) {
        // An unsigned value of 2^63 or more would turn negative in the cast, so it counts as no
        // number.
        if (value.via.u64 > static_cast<std::uint64_t>(LLONG_MAX)) return std::nullopt;
        return static_cast<long long>(value.via.u64);
    }
    if (value.type == msgpack::type::NEGATIVE_INTEGER) return static_cast<long long>(value.via.i64);
    if (isReal(value)) {
        // 2^63 and above, -2^63 and below, and NaN have no integer.
        constexpr double kLimit = 9223372036854775808.0;
        const double real = value.via.f64;
        // Written as a negated "inside the limits" because every comparison with NaN is false: NaN
        // fails the inner test and is refused. The cast below is undefined for anything outside,
        // so this must come first.
        if (!(real > -kLimit && real < kLimit)) return std::nullopt;
        return static_cast<long long>(real);
    }
    if (isRaw(value)) return decimalNumber(rawText(value));
    return std::nullopt;
}

// Both ends belong to the range, and nothing is clamped: from 0 to 100, 100 passes and 101 gives
// no number. The caller then keeps its old value or picks a default.
std::optional<long long> inRange(std::optional<long long> number, ReplyRange range, std::string_view where) {
    if (number && *number >= range.low && *number <= range.high) return number;
    engine::log(">> checked number [%.*s]: no number from %lld to %lld, left as it was", int(where.size()),
                where.data(), range.low, range.high);
    return std::nullopt;
}

// A missing value returns without the range message, as the lookup has already dealt with it.
std::optional<long long> checked(const msgpack::object* value, ReplyRange range, const std::string& where) {
    if (!value) return std::nullopt;
    return inRange(numberOf(*value), range, where);
}

}  // namespace

// The same rules for a text that does not sit in a reply value: digits with an optional minus
// sign, then the range.
std::optional<long long> checkedNumberOfText(std::string_view text, ReplyRange range, std::string_view where) {
    return inRange(decimalNumber(text), range, where);
}

std::optional<long long> PivCallBack::getCheckedNumberFromMap(const ReplyMap* map, const std::string& key,
                                                              ReplyRange range) {
    return checked(find(map, key, ">> getValueIntegerFromMap: NO_MATCH_FOR_KEY!"), range, key);
}

// Gives the same result as getCheckedNumberFromMap, which also accepts digits; only the log line
// for a missing key differs.
std::optional<long long> PivCallBack::getCheckedNumberOfTextFromMap(const ReplyMap* map, const std::string& key,
                                                                    ReplyRange range) {
    return checked(find(map, key, ">> getValueObjectPointFromMap: NO_MATCH_FOR_KEY!"), range, key);
}

std::optional<long long> PivCallBack::getCheckedNumberFromList(const ReplyList* list, unsigned index,
                                                               ReplyRange range) {
    return checked(at(list, index), range, "element " + std::to_string(index));
}

// A missing key, a value of another type and a text that is really empty all read the same here.
// Use getValueObjectPointFromMap where the difference matters.
std::string PivCallBack::getValueStringFromMap(const ReplyMap* map, const std::string& key) {
    const auto* value = find(map, key, ">> getValueStringFromMap: NO_MATCH_FOR_KEY!");
    return value ? asString(*value) : std::string();
}

long long PivCallBack::getValueLongLongFromMap(const ReplyMap* map, const std::string& key) {
    const auto* value = find(map, key, ">> getValueIntegerFromMap: NO_MATCH_FOR_KEY!");
    return value ? asLongLong(*value) : -1;
}

// Missing reads -1 and a wrong type 0, so a field that can itself be -1 cannot be told from a
// missing one.
int PivCallBack::getValueIntegerFromMap(const ReplyMap* map, const std::string& key) {
    const auto* value = find(map, key, ">> getValueIntegerFromMap: NO_MATCH_FOR_KEY!");
    return value ? asInteger(*value) : -1;
}

// A missing key gives -1, but a key that holds anything other than a real throws, so one mistyped
// field ends the handler.
double PivCallBack::getValueDoubleFromMap(const ReplyMap* map, const std::string& key) {
    const auto* value = find(map, key, ">> getValueFloatFromMap: NO_MATCH_FOR_KEY!");
    return value ? realOnly(*value) : -1.0;
}

float PivCallBack::getValueFloatFromMap(const ReplyMap* map, const std::string& key) {
    const auto* value = find(map, key, ">> getValueFloatFromMap: NO_MATCH_FOR_KEY!");
    return value ? static_cast<float>(realOnly(*value)) : -1.0f;
}

// The lenient getter for a number that may come as an integer or a real. It returns -1 for a
// missing key and -2 for any other type, digits included.
int PivCallBack::covertIntFromNumber(const ReplyMap* map, const std::string& key) {
    const auto* value = find(map, key, ">> getValueNumberFromMap: NO_MATCH_FOR_KEY!");
    if (!value) return -1;
    if (isInteger(*value)) return value->as<std::int32_t>();
    if (isReal(*value)) {
        const float single = static_cast<float>(value->via.f64);
        // NaN has to be caught first: it would pass both limit tests below and reach the cast,
        // which is undefined for it.
        if (std::isnan(single)) return 0;
        // INT_MAX has no exact float and rounds up to 2147483648, so "greater or equal" catches
        // every value that the cast could not hold.
        if (single >= static_cast<float>(INT_MAX)) return INT_MAX;
        if (single <= static_cast<float>(INT_MIN)) return INT_MIN;
        return static_cast<int>(single);  // toward zero
    }
    engine::log(">> getValueNumberFromMap: NO_MATCH_FOR_TYPE!");
    return -2;
}

// Null stands for a missing key and for a type without text (nil, boolean, array, map), while an
// empty text still gives a string. The string is autoreleased, so the caller does not own it.
engine::String* PivCallBack::getValueObjectPointFromMap(const ReplyMap* map, const std::string& key) {
    const auto* value = find(map, key, ">> getValueObjectPointFromMap: NO_MATCH_FOR_KEY!");
    std::string text;
    if (!value || !objectText(*value, text)) return nullptr;
    return autoreleased(std::move(text));
}

std::string PivCallBack::getValueObjectFromMap(const ReplyMap* map, const std::string& key) {
    const auto* value = find(map, key, ">> getValueObjectFromMap: NO_MATCH_FOR_KEY!");
    return value ? objectValue(*value) : std::string();
}

std::unique_ptr<ReplyList> PivCallBack::getValueListFromMap(const ReplyMap* map, const std::string& key) {
    const auto* value = find(map, key, ">> getValueListFromMap: NO_MATCH_FOR_KEY!");
    // The type is tested first because the conversion below throws on anything but an array; here
    // a wrong type gives null like a missing key.
    if (!value || value->type != msgpack::type::ARRAY) return nullptr;
    // The list belongs to the caller, but its elements still refer to the reply's memory, so it
    // must not outlive the reply.
    return std::make_unique<ReplyList>(*value);
}

std::unique_ptr<ReplyMap> PivCallBack::getValueMapFromMap(const ReplyMap* map, const std::string& key) {
    const auto* value = find(map, key, ">> getValueMapFromMap: NO_MATCH_FOR_KEY!");
    if (!value || value->type != msgpack::type::MAP) return nullptr;
    return std::make_unique<ReplyMap>(*value);
}

std::unique_ptr<ReplyNumberMap> PivCallBack::getValueLMapFromMap(const ReplyMap* map, const std::string& key) {
    const auto* value = find(map, key, ">> getValueMapFromMap: NO_MATCH_FOR_KEY!");
    if (!value) return nullptr;
    return std::make_unique<ReplyNumberMap>(*value);  // no map: a type error
}

engine::String* PivCallBack::getValuelongFromMap(const ReplyNumberMap* map, std::int64_t key) {
    if (map) {
        if (const auto found = map->find(key); found != map->end()) {
            const auto& value = found->second;
            // A value that is not text gives an empty string, a number too; null is left for a
            // missing key.
            return autoreleased(isRaw(value) ? rawText(value).substr(0, kTextLimit) : std::string());
        }
    }
    engine::log(">> getValueMapFromMap: NO_MATCH_FOR_KEY!");
    return nullptr;
}

// Stricter than the overload for text keys: a value that is not a map throws here instead of
// giving null.
std::unique_ptr<ReplyMap> PivCallBack::getValueMapFromMap(const ReplyNumberMap* map, std::int64_t key) {
    if (map) {
        if (const auto found = map->find(key); found != map->end()) return std::make_unique<ReplyMap>(found->second);
    }
    engine::log(">> getValueMapFromMap: NO_MATCH_FOR_KEY!");
    return nullptr;
}

std::string PivCallBack::getElementStringFromList(const ReplyList* list, unsigned index) {
    const auto* value = at(list, index);
    return value ? asString(*value) : std::string();
}

long long PivCallBack::getElementLongLongFromList(const ReplyList* list, unsigned index) {
    const auto* value = at(list, index);
    return value ? asLongLong(*value) : 0;
}

// A missing element reads 0, not -1 as in the map getters, so it looks like a real 0.
// callBackSaveActivity therefore tests the element with getElementObjectPointFromList first.
int PivCallBack::getElementIntergerFromList(const ReplyList* list, unsigned index) {
    const auto* value = at(list, index);
    return value ? asInteger(*value) : 0;
}

// A missing element gives 0, but an integer element throws, as in the map getters.
double PivCallBack::getElementDoubleFromList(const ReplyList* list, unsigned index) {
    const auto* value = at(list, index);
    return value ? realOnly(*value) : 0.0;
}

float PivCallBack::getElementFloatFromList(const ReplyList* list, unsigned index) {
    const auto* value = at(list, index);
    return value ? static_cast<float>(realOnly(*value)) : 0.0f;
}

engine::String* PivCallBack::getElementObjectPointFromList(const ReplyList* list, unsigned index) {
    const auto* value = at(list, index);
    std::string text;
    if (!value || !objectText(*value, text)) return nullptr;
    return autoreleased(std::move(text));
}

std::string PivCallBack::getElementObjectFromList(const ReplyList* list, unsigned index) {
    const auto* value = at(list, index);
    return value ? objectValue(*value) : std::string();
}

std::unique_ptr<ReplyList> PivCallBack::getElementListFromList(const ReplyList* list, unsigned index) {
    const auto* value = at(list, index);
    return value ? std::make_unique<ReplyList>(*value) : nullptr;  // no array: a type error
}

std::unique_ptr<ReplyMap> PivCallBack::getElementMapFromList(const ReplyList* list, unsigned index) {
    const auto* value = at(list, index);
    return value ? std::make_unique<ReplyMap>(*value) : nullptr;  // no map: a type error
}

// Flattens one map into texts for the game's own lists: {"r": 0, "x": 2.5} becomes "r" with "0"
// and "x" with "2.500000". The caller receives a counted reference, not an autoreleased one as
// with the strings.
engine::RefPtr<engine::Dictionary> PivCallBack::getElementDictFromList(const ReplyList* list, unsigned index) {
    const auto* value = at(list, index);
    if (!value) return nullptr;
    const ReplyMap map(*value);  // no map: a type error
    auto dictionary = engine::Dictionary::create();
    for (const auto& [key, member] : map) {
        // Declared inside the loop so that each member starts empty; objectText leaves it alone
        // for a type without text, and an outer variable would carry over the previous member's
        // value.
        std::string text;
        objectText(member, text);  // nil, boolean, array and map become an empty text
        dictionary->setString(std::move(text), key);
    }
    return dictionary;
}
