/*
 * Copies the entries of one decoded map or array into the standard containers that handlers walk.
 * A value of the wrong outer type throws a type error before anything is inserted. The copies are
 * shallow: text and nested arrays still point into the reply's decoding memory.
 */
#include "replies/ReplyValues.h"

ReplyMap::ReplyMap(const msgpack::object& map) {
    if (map.type != msgpack::type::MAP) throw msgpack::type_error();
    for (const auto& entry : map.via.map) {
        std::string key;
        if (entry.key.type == msgpack::type::STR) key.assign(entry.key.via.str.ptr, entry.key.via.str.size);
        if (entry.key.type == msgpack::type::BIN) key.assign(entry.key.via.bin.ptr, entry.key.via.bin.size);
        // Plain insert would keep the first of two equal keys; this keeps the last.
        insert_or_assign(std::move(key), entry.val);
    }
}

ReplyNumberMap::ReplyNumberMap(const msgpack::object& map) {
    if (map.type != msgpack::type::MAP) throw msgpack::type_error();
    for (const auto& entry : map.via.map) {
        std::int64_t key = 0;
        if (entry.key.type == msgpack::type::POSITIVE_INTEGER || entry.key.type == msgpack::type::NEGATIVE_INTEGER) {
            key = entry.key.as<std::int64_t>();  // above the signed range: a type error
        }
        // All non-integer keys share 0 with a real 0, so the last of them in the map wins.
        insert_or_assign(key, entry.val);
    }
}

ReplyList::ReplyList(const msgpack::object& array) {
    if (array.type != msgpack::type::ARRAY) throw msgpack::type_error();
    for (const auto& element : array.via.array) push_back(element);
}
