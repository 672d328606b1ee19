/*
 * Turns MessagePack lists into rows of strings. The two lookups by key go through listAt, wrap the
 * array they find in a temporary ReplyList and pass it to textsOf or rowsOf, and rowsOf hands each
 * inner array back to textsOf. The strings are copies, so a result outlives the reply's decoding
 * memory. A null input gives an empty result.
 */
#include "replies/ReplyRows.h"

#include "replies/ReplyValues.h"

namespace replyrows {
namespace {

std::string textOf(const msgpack::object& value) {
    switch (value.type) {
        // Read unsigned, so 18446744073709551615 keeps its value instead of turning negative.
        case msgpack::type::POSITIVE_INTEGER: return std::to_string(value.via.u64);
        case msgpack::type::NEGATIVE_INTEGER: return std::to_string(value.via.i64);
        case msgpack::type::STR: return {value.via.str.ptr, value.via.str.size};
        case msgpack::type::BIN: return {value.via.bin.ptr, value.via.bin.size};
        default: return {};
    }
}

const msgpack::object* listAt(const ReplyMap* map, const char* key) {
    if (!map) return nullptr;
    const auto found = map->find(key);
    // The type check matters to the callers: the ReplyList they build throws on anything but an
    // array.
    if (found == map->end() || found->second.type != msgpack::type::ARRAY) return nullptr;
    return &found->second;
}

}  // namespace

Row textsOf(const ReplyList* list) {
    Row row;
    if (list)
        for (const msgpack::object& element : *list) row.push_back(textOf(element));
    return row;
}

std::vector<Row> rowsOf(const ReplyList* list) {
    std::vector<Row> rows;
    if (!list) return rows;
    for (const msgpack::object& element : *list) {
        if (element.type == msgpack::type::ARRAY) {
            const ReplyList inner(element);
            rows.push_back(textsOf(&inner));
        } else {
            // The empty row holds the place, so row indexes match the reply: [[1,"a"],7] gives
            // {"1","a"} and {}.
            rows.emplace_back();
        }
    }
    return rows;
}

Row textsAt(const ReplyMap* map, const char* key) {
    const msgpack::object* list = listAt(map, key);
    if (!list) return {};
    const ReplyList elements(*list);
    return textsOf(&elements);
}

std::vector<Row> rowsAt(const ReplyMap* map, const char* key) {
    const msgpack::object* list = listAt(map, key);
    if (!list) return {};
    const ReplyList elements(*list);
    return rowsOf(&elements);
}

}  // namespace replyrows
